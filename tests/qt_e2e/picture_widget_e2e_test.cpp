// The Qt picture control's two ways to the screen: Repaint shows the surface as it stands and
// never runs the form's Paint; the window system's paint requests run Paint first for a control
// that does not keep its drawing.
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_services.h"
#include "platform/scale.h"
#include "tests/support/recording_form.h"

namespace kovarine::platform {
namespace {

constexpr int kOnRequest = 1;
constexpr int kKept = 2;

class PaintingForm : public FormHandlers {
 public:
  FormDesign Design() const override {
    FormDesign design;
    design.caption = "paint";
    design.clientWidth = 120;
    design.clientHeight = 60;
    design.controls = {test::Control(kOnRequest, -1, 0, 0, 50, 40, false, true, false),
                       test::Control(kKept, -1, 60, 0, 50, 40, false, true, true)};
    return design;
  }
  bool Load(FormHost& formHost) override {
    host = &formHost;
    return true;
  }
  void Paint(int control) override {
    painted.push_back(control);
    host->control(control).surface().Clear(Rgb{0, 255, 255});
    host->control(control).Repaint();  // inside Paint: the paint under way shows it
  }

  FormHost* host = nullptr;
  std::vector<int> painted;
};

TEST(QtPictureWidget, RepaintNeverRunsPaintButTheSystemsRequestsDo) {
  PaintingForm form;
  QtServices services;
  QtFormWindow window(form, services);
  ASSERT_TRUE(window.LoadForm());
  window.ShowAsPlaced();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::qWait(20);
  form.painted.clear();

  for (const int id : {kOnRequest, kKept}) {
    PictureControl& picture = window.control(id);
    picture.surface().Clear(Rgb{255, 0, 0});
    picture.Repaint();
    EXPECT_EQ(form.painted, std::vector<int>{}) << "control " << id;
    EXPECT_EQ(picture.surface().GetPixel(3, 3), (Rgb{255, 0, 0})) << "control " << id;
  }

  // A paint request of the window system (here: rendering the widgets) paints afresh only the
  // control that does not keep its drawing.
  const QImage shown = window.grab().toImage();
  EXPECT_EQ(form.painted, std::vector<int>{kOnRequest});
  // The grab has the display's pixels (QT_SCALE_FACTOR).
  const auto at = [&](int x, int y) { return shown.pixel(ScalePixels(x, window.Scale()), ScalePixels(y, window.Scale())); };
  EXPECT_EQ(at(3, 3) & 0xFFFFFFu, 0x00FFFFu);
  EXPECT_EQ(at(63, 3) & 0xFFFFFFu, 0xFF0000u);
}

}  // namespace
}  // namespace kovarine::platform
