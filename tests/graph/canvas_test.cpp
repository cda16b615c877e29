#include "graph/canvas.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/support/recording_surface.h"

namespace kovarine {
namespace {

using test::DrawCall;

struct BoxCase {
  double scale;
  bool reversed;  // corners given far corner first
  int widenedBy;  // display pixels one design pixel adds past the far corner
};

class CanvasBoxes : public ::testing::TestWithParam<BoxCase> {};

// A box covers whole design pixels: its far corner widens by the display pixels of one design
// pixel less one, as a line through that corner covers them, whichever corner comes first; lines
// keep their points.
TEST_P(CanvasBoxes, WidenTheirFarCornerToAWholeDesignPixel) {
  const BoxCase c = GetParam();
  test::RecordingSurface surface(40, 30, c.scale);
  Canvas canvas(surface);  // one user unit per display pixel
  if (c.reversed) {
    canvas.Box(9, 8, 2, 3, kBrightGreen, true);
  } else {
    canvas.Box(2, 3, 9, 8, kBrightGreen, false);
  }
  canvas.Line(2, 3, 9, 8, kBrightGreen);
  ASSERT_EQ(surface.calls.size(), 2u);
  const DrawCall& box = surface.calls[0];
  EXPECT_EQ(box.kind, c.reversed ? DrawCall::Kind::FilledBox : DrawCall::Kind::Box);
  const int far = c.widenedBy;
  if (c.reversed) {
    EXPECT_EQ((std::array{box.x1, box.y1, box.x2, box.y2}), (std::array{9 + far, 8 + far, 2, 3}));
  } else {
    EXPECT_EQ((std::array{box.x1, box.y1, box.x2, box.y2}), (std::array{2, 3, 9 + far, 8 + far}));
  }
  const DrawCall& line = surface.calls[1];
  EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}), (std::array{2, 3, 9, 8}));
}

INSTANTIATE_TEST_SUITE_P(Scales, CanvasBoxes,
                         ::testing::Values(BoxCase{1.0, false, 0}, BoxCase{1.0, true, 0}, BoxCase{1.25, false, 0},
                                           BoxCase{1.5, false, 1}, BoxCase{2.0, false, 1}, BoxCase{2.0, true, 1}));

}  // namespace
}  // namespace kovarine
