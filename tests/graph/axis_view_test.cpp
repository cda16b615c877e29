#include "graph/axis_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "graph/axis_mins.h"
#include "tests/support/recording_surface.h"

namespace kovarine {
namespace {

using test::DrawCall;

constexpr Rgb kMajorLine{0, 127, 0};
constexpr Rgb kMinorLine{0, 63, 0};
constexpr Rgb kLabelColor{0, 255, 255};

std::string Describe(const DrawCall& call) {
  std::ostringstream out;
  switch (call.kind) {
    case DrawCall::Kind::Clear: out << "Clear"; break;
    case DrawCall::Kind::Line: out << "Line"; break;
    case DrawCall::Kind::Box: out << "Box"; break;
    case DrawCall::Kind::FilledBox: out << "FilledBox"; break;
    case DrawCall::Kind::Circle: out << "Circle"; break;
    case DrawCall::Kind::Text: out << "Text"; break;
  }
  out << " (" << call.x1 << "," << call.y1 << ")";
  if (call.kind == DrawCall::Kind::Text) {
    out << " '" << call.text << "' " << call.font.points << "pt" << (call.font.bold ? " bold" : "");
  } else {
    out << "-(" << call.x2 << "," << call.y2 << ")";
  }
  out << " rgb(" << int{call.color.r} << "," << int{call.color.g} << "," << int{call.color.b} << ")";
  if (call.kind == DrawCall::Kind::Line) {
    out << (call.style == platform::LineStyle::Dotted ? " dotted" : " solid") << " w" << call.width;
  }
  return out.str();
}

std::vector<std::string> Describe(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& call : calls) out.push_back(Describe(call));
  return out;
}

// The text metrics of the meter's default layout, measured as the graphs measure them.
AxisMetrics DefaultMetrics() {
  const test::RecordingSurface panel(334, 108);
  const platform::TextSize w = panel.MeasureText("W", platform::Font{9.0, false});
  return AxisMetrics{static_cast<double>(w.height), static_cast<double>(w.width), 108.0, 334.0 - 112.0};
}

TEST(ComputeGridStepsTest, LabelAndGridStepsFollowTheLinesThatFit) {
  struct Case {
    std::int32_t maxMinutes;
    double lineMinutes;  // K
    std::int64_t label;  // M
    std::int64_t grid;   // N
  };
  const Case cases[] = {
      {180, 60.0, 60, 30},     // n = 3, L = 60: grid every half hour, labels every hour
      {360, 120.0, 120, 60},   // n = 3, L = 120: grid every hour, labels every second hour
      {840, 420.0, 420, 420},  // n = 2, L = 420: every line labelled, no minor lines
      {300, 75.0, 120, 60},    // n = 4, L = 75 raised to the next whole hour
      {720, 240.0, 240, 60},
      {1440, 400.0, 360, 60},  // n = 4, L = 360: still hourly grid lines
      {2400, 800.0, 840, 840}, // n = 3, L = 800 -> 840
      {360, 0.5, 60, 30},      // many lines: L rounds to 0 and the label step is at least an hour
      {180, 1000.0, 180, 60},  // n = 0 counts as one line: L = F
      {420, 1000.0, 420, 420},
      {180, 0.0, 180, 60},     // a canvas without pixels: one line
      {180, -5.0, 180, 60},
  };
  for (const Case& c : cases) {
    const GridSteps steps = ComputeGridSteps(c.maxMinutes, c.lineMinutes);
    EXPECT_EQ(steps.label, c.label) << "F " << c.maxMinutes << " K " << c.lineMinutes;
    EXPECT_EQ(steps.grid, c.grid) << "F " << c.maxMinutes << " K " << c.lineMinutes;
  }
}

TEST(ComputeGridStepsTest, TheLargestAxisGivesFewWholeHourSteps) {
  const GridSteps steps = ComputeGridSteps(kLargestAxisMins, kLargestAxisMins / 7.0);
  EXPECT_EQ(steps.label % 60, 0);
  EXPECT_EQ(steps.grid, steps.label);
  EXPECT_LE(kLargestAxisMins / steps.grid, 7);
}

class AxisViewTest : public ::testing::Test {
 protected:
  test::FakePicture graf{112, 0, 222, 108};
  Canvas canvas{graf.surface()};
  AxisMetrics metrics = DefaultMetrics();

  // Draws the axis on a freshly cleared canvas and returns K.
  double Draw(int extent, double rightMargin, std::int32_t maxMinutes) {
    canvas.Clear(kBlack);
    return AxisView(canvas, extent, rightMargin, maxMinutes, metrics);
  }

  // A canvas over a surface of the same size holding the drawn scale: converts user positions
  // to pixels and measures texts the way the canvas under test does.
  Canvas Converter() {
    Canvas converter(scratch);
    converter.SetScale(canvas.scale());
    return converter;
  }

  test::RecordingSurface scratch{222, 108};
};

TEST_F(AxisViewTest, CoordinateSystemLeavesRoomForLabelsHeadroomAndTwoTextLines) {
  struct Case {
    int extent;
    double rightMargin;
    std::int32_t maxMinutes;
  };
  const Case cases[] = {{12, 0.4, 180}, {12, 0.4, 960}, {31, 1.0, 600}, {28, 1.0, 200}};
  for (const Case& c : cases) {
    const double k = Draw(c.extent, c.rightMargin, c.maxMinutes);
    const CanvasScale& scale = canvas.scale();
    const double f = c.maxMinutes;
    const float left = static_cast<float>(-(c.extent * 3.5 * metrics.textWidth / metrics.availWidth));
    const float top = static_cast<float>(-0.05 * f);
    const double right = c.extent + c.rightMargin;
    const double bottom = f + 2.0 * f * metrics.textHeight / metrics.viewHeight;
    SCOPED_TRACE("extent " + std::to_string(c.extent) + " F " + std::to_string(c.maxMinutes));
    EXPECT_EQ(scale.left, left);
    EXPECT_EQ(scale.top, top);
    EXPECT_EQ(scale.width, static_cast<float>(right - static_cast<double>(left)));
    EXPECT_EQ(scale.height, static_cast<float>(bottom - static_cast<double>(top)));
    EXPECT_EQ(scale.pixelWidth, 222);
    EXPECT_EQ(scale.pixelHeight, 108);
    // K: the canvas font's "W" (12 pixels high at 9 points) in minutes.
    EXPECT_DOUBLE_EQ(k, 12.0 * scale.PixelSizeY());
  }
}

// The grid lines of the default canvas, from the zero line up: O values in minutes and which
// of them are labelled. That canvas holds F / K + 0.9 = 7.77 lines for every F, so n = 7.
TEST_F(AxisViewTest, DrawsMajorAndMinorLinesWithHourLabelsThenTheTopLine) {
  struct Case {
    const char* name;
    std::int32_t maxMinutes;
    std::int64_t gridStep;   // N
    std::int64_t labelStep;  // M
    std::int64_t lastLine;   // the highest O drawn
  };
  const Case cases[] = {
      {"M = 60: half-hour grid, hourly labels", 180, 30, 60, 180},
      {"L = 137 -> M = 180: hourly grid", 960, 60, 180, 960},
      {"M = 420: every line labelled", 2940, 420, 420, 2940},
      {"a fixed F of no whole grid steps", 200, 30, 60, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const double k = Draw(12, 0.4, c.maxMinutes);
    const double f = c.maxMinutes;
    ASSERT_EQ(static_cast<int>(std::floor(f / k + 0.9)), 7);
    Canvas px = Converter();

    std::vector<DrawCall> expected;
    DrawCall clear;
    clear.color = kBlack;
    expected.push_back(clear);
    for (std::int64_t o = 0; o <= c.lastLine; o += c.gridStep) {
      const double y = f - static_cast<double>(o);
      const bool major = o % c.labelStep == 0;
      DrawCall line;
      line.kind = DrawCall::Kind::Line;
      line.x1 = px.PixelX(0);
      line.y1 = px.PixelY(y);
      line.x2 = px.PixelX(12);
      line.y2 = line.y1;
      line.color = major ? kMajorLine : kMinorLine;
      expected.push_back(line);
      if (major) {
        const std::string label = std::to_string(o / 60);
        DrawCall text;
        text.kind = DrawCall::Kind::Text;
        text.x1 = px.PixelX(-px.TextWidth(label + " "));
        text.y1 = px.PixelY(y - 0.2 * k);
        text.color = kLabelColor;
        text.text = label;
        expected.push_back(text);
      }
    }
    DrawCall topLine;
    topLine.kind = DrawCall::Kind::Line;
    topLine.x1 = px.PixelX(0);
    topLine.y1 = px.PixelY(0);
    topLine.x2 = px.PixelX(12);
    topLine.y2 = topLine.y1;
    topLine.color = kMajorLine;
    expected.push_back(topLine);

    EXPECT_EQ(Describe(graf.recording().calls), Describe(expected));
  }
}

TEST_F(AxisViewTest, LabelsEndOneSpaceLeftOfThePlotAndStandAboveTheirLines) {
  const double k = Draw(12, 0.4, 180);
  Canvas px = Converter();
  const int space = graf.recording().MeasureText(" ", canvas.font()).width;
  for (const std::string label : {"0", "1", "2", "3"}) {
    const auto text = graf.recording().TextCall(label);
    ASSERT_TRUE(text.has_value()) << label;
    const int end = text->x1 + graf.recording().MeasureText(label, canvas.font()).width + space;
    EXPECT_LE(std::abs(end - px.PixelX(0)), 1) << label;
    const double lineY = 180.0 - 60.0 * std::stod(label);
    EXPECT_EQ(text->y1, px.PixelY(lineY - 0.2 * k)) << label;
    EXPECT_LT(text->y1, px.PixelY(lineY)) << label;
  }
  EXPECT_FALSE(graf.recording().TextCall("4").has_value());
}

TEST_F(AxisViewTest, ExtremeAxesAndEmptyCanvasesDrawAFewLines) {
  struct Case {
    int width;
    int height;
    std::int32_t maxMinutes;
  };
  const Case cases[] = {
      {222, 108, kLargestAxisMins}, {0, 0, 180},          {0, 0, kLargestAxisMins},
      {222, 1, 960},                {222, 10000, 180},    {222, 10000, kLargestAxisMins},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " F " + std::to_string(c.maxMinutes));
    test::FakePicture picture(112, 0, c.width, c.height);
    Canvas surfaceCanvas(picture.surface());
    picture.recording().Clear(kBlack);
    const double k = AxisView(surfaceCanvas, 12, 0.4, c.maxMinutes, metrics);
    EXPECT_TRUE(std::isfinite(k));
    const auto lines = picture.recording().Calls(DrawCall::Kind::Line);
    ASSERT_GE(lines.size(), 2u);  // at least the zero line and the top line
    EXPECT_LE(static_cast<double>(lines.size()), 8.0 + c.height / 4.0);
    const auto labels = picture.recording().Texts();
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "0");
  }
}

}  // namespace
}  // namespace kovarine
