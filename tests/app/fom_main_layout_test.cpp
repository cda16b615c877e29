/*
 * Checks where the main window puts its panel, its graph picture and its three buttons when the
 * client area changes, at 100, 150 and 200 % density. A test sets the fake window's client size,
 * calls the form's Resize itself, then compares the places read through Place and the drawing
 * recorded since. The panel's width and height follow the client area separately, and only above a
 * limit, so an outcome can depend on the layout before it. The step tests build on that memory,
 * and the last test reads the design from a form that was never loaded.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "tests/app/main_window_fixture.h"

namespace kovarine {
namespace {

using test::FakePicture;
using test::meter::MeterWindow;

// Left, top, width and height in display pixels. The comparison lets EXPECT_EQ check a whole place
// at once, and the stream operator makes a failure read like "112,0 218x105".
struct Rect {
  int left, top, width, height;
  friend bool operator==(const Rect&, const Rect&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << r.left << "," << r.top << " " << r.width << "x" << r.height;
  }
};

Rect Place(const FakePicture& picture) {
  return {picture.Left(), picture.Top(), picture.Width(), picture.Height()};
}

// The design places: the panel's border is 2 pixels on each side.
constexpr Rect kDesignView{0, 0, 337, 129};
// These figures do not come from the rule used while the panel follows the client: that rule would
// give 337 - 4 - 112 = 221 wide and 129 - 4 = 125 high. A side that is kept must therefore keep
// 218 or 105 and not be worked out anew. The same holds for the button top of 80.
constexpr Rect kDesignGraf{112, 0, 218, 105};
constexpr int kDesignButtonTop = 80;

struct LayoutCase {
  std::string_view name;
  int clientWidth, clientHeight;
  Rect view;  // outer place of picView
  // On a side that follows the client, the graph fills the panel's inner area from x = 112 on. A
  // client of 225 x 112 gives 225 - 4 - 112 = 109 wide and 112 - 4 = 108 high.
  Rect graf;
  // When the height follows, this is the inner height less 24, but not below 70: inner 95 gives
  // 71, inner 94 gives 70, and inner 65 still gives 70.
  int buttonTop;
};

// GoogleTest finds this by its name and signature and prints the case's name for a failing
// parameter instead of its raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }

class LayoutTest : public test::meter::MainWindowTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, FitsThePanelTheCanvasAndTheButtonsToTheClientArea) {
  const LayoutCase& c = GetParam();
  MeterWindow& window = Start();
  FakePicture& view = window.picture(fomMain::kPicView);
  // Drawing recorded before this point could satisfy the checks below, so both recordings are
  // emptied and only what Resize draws counts.
  view.recording().calls.clear();
  window.picture(fomMain::kPicGraf).recording().calls.clear();

  window.window().clientSize = {c.clientWidth, c.clientHeight};
  window.form.Resize();

  EXPECT_EQ(Place(view), c.view);
  // The drawing surface lies inside the border and has to follow the new size: 2 pixels go on each
  // side, so a panel 225 wide draws on 221.
  EXPECT_EQ(view.surface().Width(), c.view.width - 4);
  EXPECT_EQ(view.surface().Height(), c.view.height - 4);
  EXPECT_EQ(Place(window.picture(fomMain::kPicGraf)), c.graf);
  // The buttons stay 16 x 16 at fixed left edges 24 pixels apart; only their top depends on the
  // client's height.
  EXPECT_EQ(Place(window.picture(fomMain::kPicLeftButton)), (Rect{8, c.buttonTop, 16, 16}));
  EXPECT_EQ(Place(window.picture(fomMain::kPicRightButton)), (Rect{32, c.buttonTop, 16, 16}));
  EXPECT_EQ(Place(window.picture(fomMain::kPicPosOption)), (Rect{56, c.buttonTop, 16, 16}));
  // Redrawn from the records already loaded, whatever applied.
  EXPECT_TRUE(view.recording().TextCall(" 2000年 1月").has_value());
  EXPECT_FALSE(window.picture(fomMain::kPicGraf).recording().Calls(test::DrawCall::Kind::Line).empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(ClientSizes, LayoutTest, ::testing::Values(
  LayoutCase{"NarrowKeepsTheWidth", 224, 112, {0, 0, 337, 112}, {112, 0, 218, 108}, 84},
  LayoutCase{"WideEnoughFollowsTheWidth", 225, 112, {0, 0, 225, 112}, {112, 0, 109, 108}, 84},
  LayoutCase{"LowKeepsTheHeight", 338, 68, {0, 0, 338, 129}, {112, 0, 222, 105}, kDesignButtonTop},
  LayoutCase{"HighEnoughFollowsTheHeight", 338, 69, {0, 0, 338, 69}, {112, 0, 222, 65}, 70},
  LayoutCase{"InnerHeight94", 338, 98, {0, 0, 338, 98}, {112, 0, 222, 94}, 70},
  LayoutCase{"InnerHeight95", 338, 99, {0, 0, 338, 99}, {112, 0, 222, 95}, 71},
  LayoutCase{"InnerHeight120", 338, 124, {0, 0, 338, 124}, {112, 0, 222, 120}, 96},
  LayoutCase{"Maximized", 1024, 700, {0, 0, 1024, 700}, {112, 0, 908, 696}, 672},
  LayoutCase{"TooSmallForEitherRule", 224, 68, kDesignView, kDesignGraf, kDesignButtonTop}));
// clang-format on

class LayoutStepTest : public test::meter::MainWindowTest {};

// A client area of 0 x 0 must leave the places of the last real size alone. The design would be a
// wrong answer too, which is why the window first gets a size that differs from it.
TEST_F(LayoutStepTest, MinimizedMovesNothingAndStillRedraws) {
  MeterWindow& window = Start();
  window.window().clientSize = {500, 200};
  window.form.Resize();
  const Rect view = Place(window.picture(fomMain::kPicView));
  const Rect graf = Place(window.picture(fomMain::kPicGraf));
  // The first Resize has moved controls already, so the sum taken here is the base. Comparing
  // places alone would miss a control that was moved to the place it already had.
  int moves = 0;
  for (int id : {fomMain::kPicView, fomMain::kPicGraf, fomMain::kPicLeftButton, fomMain::kPicRightButton,
                 fomMain::kPicPosOption}) {
    moves += window.picture(id).moves;
  }
  window.picture(fomMain::kPicView).recording().calls.clear();

  window.window().clientSize = {0, 0};
  window.form.Resize();

  int movesAfter = 0;
  for (int id : {fomMain::kPicView, fomMain::kPicGraf, fomMain::kPicLeftButton, fomMain::kPicRightButton,
                 fomMain::kPicPosOption}) {
    movesAfter += window.picture(id).moves;
  }
  EXPECT_EQ(movesAfter, moves);
  EXPECT_EQ(Place(window.picture(fomMain::kPicView)), view);
  EXPECT_EQ(Place(window.picture(fomMain::kPicGraf)), graf);
  EXPECT_TRUE(window.picture(fomMain::kPicView).recording().TextCall(" 2000年 1月").has_value());
}

// Both sides fall under their limits at once. What is kept is the layout of 600 x 300, not the
// design: 600 - 4 - 112 = 484 and 300 - 4 = 296.
TEST_F(LayoutStepTest, ShrinkingBelowTheRulesKeepsTheLastLayout) {
  MeterWindow& window = Start();
  window.window().clientSize = {600, 300};
  window.form.Resize();
  window.window().clientSize = {200, 60};
  window.form.Resize();
  EXPECT_EQ(Place(window.picture(fomMain::kPicView)), (Rect{0, 0, 600, 300}));
  EXPECT_EQ(Place(window.picture(fomMain::kPicGraf)), (Rect{112, 0, 484, 296}));
  EXPECT_EQ(window.picture(fomMain::kPicLeftButton).Top(), 296 - 24);
}

// At 200 % every place and size of the design is twice as many display pixels, the rules' limits
// too, and the buttons show their frames with every pixel a 2 × 2 block.
TEST_F(LayoutStepTest, AtTwiceTheDensityTheDesignIsTwiceAsManyPixels) {
  // The density is given to the constructor, so this test builds and loads its own window instead
  // of calling Start.
  MeterWindow window(BothArguments(), test::meter::kPresent, files, 2.0);
  ASSERT_TRUE(window.Load());
  const struct {
    int clientWidth, clientHeight;
    Rect view, graf;
    int buttonTop;
  } cases[] = {
      {676, 224, {0, 0, 676, 224}, {224, 0, 444, 216}, 168},
      {448, 224, {0, 0, 676, 224}, {224, 0, 444, 216}, 168},  // 448 = 2 × 224: the width stays
      {900, 600, {0, 0, 900, 600}, {224, 0, 668, 592}, 544},
      {900, 136, {0, 0, 900, 600}, {224, 0, 668, 592}, 544},  // 136 = 2 × 68: the height stays
      {900, 137, {0, 0, 900, 137}, {224, 0, 668, 129}, 140},
  };
  // One window runs through all the cases, so their order matters: the second keeps the width 676
  // set by the first, and the fourth keeps the height 600 set by the third. The last shows the
  // lower bound of the button top doubled as well: 137 - 8 - 48 = 81 is less than 2 x 70 = 140.
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.clientWidth << " x " << c.clientHeight);
    window.window().clientSize = {c.clientWidth, c.clientHeight};
    window.form.Resize();
    EXPECT_EQ(Place(window.picture(fomMain::kPicView)), c.view);
    EXPECT_EQ(window.picture(fomMain::kPicView).surface().Width(), c.view.width - 8) << "a border of 4";
    EXPECT_EQ(Place(window.picture(fomMain::kPicGraf)), c.graf);
    EXPECT_EQ(Place(window.picture(fomMain::kPicLeftButton)), (Rect{16, c.buttonTop, 32, 32}));
    EXPECT_EQ(Place(window.picture(fomMain::kPicRightButton)), (Rect{64, c.buttonTop, 32, 32}));
    EXPECT_EQ(Place(window.picture(fomMain::kPicPosOption)), (Rect{112, c.buttonTop, 32, 32}));
  }
  const platform::Surface& left = window.picture(fomMain::kPicLeftButton).surface();
  const Image& strip = MinButtonStrip();
  int differing = 0;
  for (int y = 0; y < 32; ++y) {
    // Halving x and y maps each 2 x 2 block to one pixel of the strip, so (31, 31) compares with
    // (15, 15). Mismatches are counted to give one failure instead of up to 1024.
    for (int x = 0; x < 32; ++x) differing += left.GetPixel(x, y) != strip.At(x / 2, y / 2).value_or(kBlack);
  }
  EXPECT_EQ(differing, 0) << "frame 0, the left triangle at rest";
}

// Moved to a display of 150 %: the buttons are painted again at 24 × 24 and the view redrawn at
// the new places.
TEST_F(LayoutStepTest, AChangeOfScaleRepaintsTheButtonsAndRedraws) {
  MeterWindow& window = Start();
  window.host.ChangeScale(1.5, window.form);
  // The client area grows with the scale: 338 x 1.5 = 507 and 112 x 1.5 = 168. With a border of 3
  // the graph gets 507 - 6 - 168 = 333 by 168 - 6 = 162.
  EXPECT_EQ(window.window().ClientSize(), (platform::Size{507, 168}));
  EXPECT_EQ(Place(window.picture(fomMain::kPicGraf)), (Rect{168, 0, 333, 162}));
  for (const int id : {fomMain::kPicLeftButton, fomMain::kPicRightButton, fomMain::kPicPosOption}) {
    const FakePicture& button = window.picture(id);
    EXPECT_EQ(button.Width(), 24) << id;
    EXPECT_NE(button.surface().GetPixel(12, 12), kBlack) << id << ": painted";
  }
  EXPECT_EQ(window.picture(fomMain::kPicLeftButton).Left(), 12);
  EXPECT_TRUE(window.picture(fomMain::kPicView).recording().TextCall(" 2000年 1月").has_value());
}

// The window is built but Load is not called. Resize must then neither move the panel from its
// design place nor draw.
TEST_F(LayoutStepTest, ASizeChangeBeforeLoadIsIgnored) {
  MeterWindow window(BothArguments(), test::meter::kPresent, files);
  window.window().clientSize = {600, 300};
  window.form.Resize();
  EXPECT_EQ(Place(window.picture(fomMain::kPicView)), kDesignView);
  EXPECT_TRUE(window.picture(fomMain::kPicView).recording().calls.empty());
}

TEST(DesignTest, DescribesTheMeterWindow) {
  test::meter::FailingFiles files;
  platform::DefaultRandomSource random(1);
  // Design needs no loaded form and no readable file: the form here is const, and Load is never
  // called.
  const fomMain form("x", test::meter::kPresent, random, files);
  const platform::FormDesign design = form.Design();
  EXPECT_EQ(design.caption, "Kovarine");
  EXPECT_EQ(design.clientWidth, 338);
  EXPECT_EQ(design.clientHeight, 112);
  EXPECT_EQ(design.frame, platform::FrameKind::Sizable);
  EXPECT_TRUE(design.systemMenu);
  EXPECT_TRUE(design.maximizeBox);
  EXPECT_FALSE(design.minimizeBox);
  EXPECT_TRUE(design.closeBox);
  EXPECT_FALSE(design.showInTaskbar);
  ASSERT_EQ(design.controls.size(), 5U);
  const platform::ControlDesign& view = design.controls[0];
  EXPECT_EQ((Rect{view.left, view.top, view.width, view.height}), kDesignView);
  EXPECT_EQ(view.parent, -1);
  EXPECT_TRUE(view.border);
  // These four are children of the panel, so left and top count from the panel and not from the
  // window. The order has to match ids below, and controls[i + 1] skips the panel itself.
  const Rect inView[] = {kDesignGraf, {8, 80, 16, 16}, {32, 80, 16, 16}, {56, 80, 16, 16}};
  const int ids[] = {fomMain::kPicGraf, fomMain::kPicLeftButton, fomMain::kPicRightButton, fomMain::kPicPosOption};
  for (std::size_t i = 0; i < 4; ++i) {
    const platform::ControlDesign& control = design.controls[i + 1];
    EXPECT_EQ(control.id, ids[i]);
    EXPECT_EQ(control.parent, fomMain::kPicView);
    EXPECT_FALSE(control.border);
    EXPECT_TRUE(control.visible);
    EXPECT_EQ((Rect{control.left, control.top, control.width, control.height}), inView[i]);
  }
}

}  // namespace
}  // namespace kovarine
