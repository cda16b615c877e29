// The meter at the display's scale (QT_SCALE_FACTOR; the suite runs at 1, 1.5 and 2): the
// window's scale, the panel laid out in the display's pixels, and every picture shown one to
// one on the display's pixels, so nothing is stretched.
#include <QPixmap>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "graph/panel_layout.h"
#include "platform/scale.h"
#include "tests/qt_e2e/meter_run.h"
#include "tests/qt_e2e/sample_files.h"

namespace kovarine::test {
namespace {

// The scale the suite was started with.
double ExpectedScale() {
  const char* factor = std::getenv("QT_SCALE_FACTOR");
  return factor == nullptr || *factor == '\0' ? 1.0 : std::atof(factor);
}

// The pixels of the widget as the display shows them, its border cut off.
QImage ShownInner(platform::QtPictureWidget& widget) {
  const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const int border = widget.Border();
  return shown.copy(border, border, shown.width() - 2 * border, shown.height() - 2 * border);
}

// How many pixels of the two images differ where both have pixels; -1 when their sizes differ by
// more than the one pixel Qt's whole device-independent sizes may add at a fractional scale.
int Differing(const QImage& a, const QImage& b) {
  if (std::abs(a.width() - b.width()) > 1 || std::abs(a.height() - b.height()) > 1) return -1;
  int count = 0;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
      count += (a.pixel(x, y) & 0xFFFFFFu) != (b.pixel(x, y) & 0xFFFFFFu);
    }
  }
  return count;
}

TEST(ScaledMeterE2e, LaysOutAndShowsThePanelInTheDisplaysPixels) {
  TempDir dir;
  MeterRun run(Arguments(WriteSample(dir)), kNow);
  ASSERT_TRUE(run.Start());
  const double scale = ExpectedScale();
  EXPECT_DOUBLE_EQ(run.window().Scale(), scale);
  // The client area as Qt has it and as the display does.
  EXPECT_EQ(run.window().ClientSize(), (platform::Size{platform::ScalePixels(run.window().width(), scale),
                                                       platform::ScalePixels(run.window().height(), scale)}));

  auto& view = run.picture(fomMain::kPicView);
  const PanelLayout layout =
      DefaultPanelLayout(run.window().ClientSize().width, run.window().ClientSize().height, scale, view.Border());
  auto& graf = run.picture(fomMain::kPicGraf);
  EXPECT_EQ(view.surface().Width(), layout.innerWidth);
  EXPECT_EQ(graf.Left(), layout.grafLeft);
  EXPECT_EQ(graf.surface().Width(), layout.grafWidth);
  EXPECT_EQ(graf.surface().Height(), layout.grafHeight);
  EXPECT_EQ(graf.surface().Scale(), scale);
  auto& left = run.picture(fomMain::kPicLeftButton);
  EXPECT_EQ(left.Width(), layout.buttonSize);
  EXPECT_EQ(left.Top(), layout.buttonTop);

  // Shown one to one: the display's pixels of each picture are its surface's (the panel's text
  // strip above the buttons, as the canvas and the buttons lie over the rest of it).
  const QRect strip(0, 0, layout.grafLeft, layout.buttonTop);
  EXPECT_EQ(Differing(ShownInner(view).copy(strip), view.image().copy(strip)), 0) << "the text strip";
  for (const int id : {fomMain::kPicGraf, fomMain::kPicLeftButton, fomMain::kPicRightButton}) {
    auto& picture = run.picture(id);
    const QImage shown = ShownInner(picture);
    EXPECT_EQ(Differing(shown, picture.image()), 0) << "picture " << id << ": shown " << shown.width() << " x "
                                                    << shown.height() << ", surface " << picture.image().width()
                                                    << " x " << picture.image().height();
  }
}

TEST(ScaledMeterE2e, ThePointerIsReadInTheDisplaysPixels) {
  TempDir dir;
  MeterRun run(Arguments(WriteSample(dir)), kNow);
  ASSERT_TRUE(run.Start());
  // A press on the canvas stores the canvas position under the pointer, whatever the scale.
  QWidget* graf = &run.picture(fomMain::kPicGraf);
  const double day = 12.0;
  const double minutes = run.graph().GrafAxisMins / 2.0;
  const QPoint at = run.GrafPoint(day, minutes);
  QTest::mousePress(graf, Qt::LeftButton, Qt::NoModifier, at);
  QTest::mouseRelease(graf, Qt::LeftButton, Qt::NoModifier, at);
  const CanvasScale& scale = run.graph().grafScale;
  // Within a pixel of the display, in canvas units.
  EXPECT_NEAR(run.graph().GrafDownX, day, 1.5 * std::fabs(scale.PixelSizeX()));
  EXPECT_NEAR(run.graph().GrafDownY, minutes, 1.5 * std::fabs(scale.PixelSizeY()));
}

}  // namespace
}  // namespace kovarine::test
