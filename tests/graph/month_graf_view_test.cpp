/*
 * Draws month graphs on recording surfaces and compares the recorded calls with lists built by
 * hand. MonthGraph owns the state and the three fake pictures; a test picks the month, fills the
 * records, draws, and then reads the pictures and the state. Expected positions are given in days
 * and minutes and turned into pixels with the scale the drawing stored in the state, so Reference
 * and DataCalls have meaning only after Draw. The cases cover the text panel, the axis, the day
 * columns, the usage line with its projection and markers, and extreme input.
 */
#include "graph/month_graf_view.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/rounding.h"
#include "graph/axis_mins.h"
#include "graph/canvas.h"
#include "graph/no_data_view.h"
#include "graph/view_panel.h"
#include "tests/support/recording_surface.h"

namespace kovarine {
namespace {

using platform::LineStyle;
using test::DrawCall;
using Kind = test::DrawCall::Kind;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Leaves isFinal at its default; SetRecords sets it afterwards from the month's result flag.
UsageRecord Report(int year, int month, int day, std::int32_t minutes, std::string plan = "10時間コース") {
  UsageRecord record;
  record.date = Date{year, month, day};
  record.plan = std::move(plan);
  record.minutes = minutes;
  return record;
}

// A day and the month's running total on it.
struct DayMinutes {
  int day;
  std::int32_t minutes;
};

// The meter's default layout: the view panel, the canvas at its right, the position-option button.
class MonthGraph {
 public:
  // The graph canvas starts at x = 112 and is 222 wide, which fills the 334-pixel panel to its
  // right edge. The sizes are parameters so that empty canvases can be tried.
  explicit MonthGraph(int grafWidth = 222, int grafHeight = 108, int viewWidth = 334, int viewHeight = 108)
      : view_(0, 0, viewWidth, viewHeight), graf_(112, 0, grafWidth, grafHeight), posOption_(56, 70, 16, 16) {
    // The default month is April 2001, with 30 days, so 300 minutes on the 10th project to a round
    // 900.
    state.ViewDate = Date{2001, 4, 15, 12, 0, 0};
  }

  // Call this before SetRecords, which copies the year and month into each record it writes.
  void SetMonth(int year, int month) { state.ViewDate = Date{year, month, 15, 12, 0, 0}; }
  void SetRecords(const std::vector<DayMinutes>& points, bool resultFlg, const std::string& plan = "10時間コース") {
    // The points must fit in the record table. Entries past this count keep their old contents,
    // which ReadsOnlyTheValidRecords uses to plant a stale record.
    state.table.DatCount = static_cast<std::int16_t>(points.size());
    state.table.ResultFlg = resultFlg;
    for (std::size_t i = 0; i < points.size(); ++i) {
      state.table.records[i] = Report(state.ViewDate.year, state.ViewDate.month, points[i].day, points[i].minutes, plan);
      state.table.records[i].isFinal = resultFlg;
    }
  }
  // The state and the pictures outlive the call, so one graph can be drawn again after its state
  // is changed.
  void Draw() {
    ViewPanel panel{view_, graf_, posOption_};
    MonthGrafView(state, panel);
  }

  test::FakePicture& view() { return view_; }
  test::FakePicture& graf() { return graf_; }
  test::FakePicture& posOption() { return posOption_; }

  // A canvas over the graph's surface that holds the coordinate system the drawing stored.
  Canvas Reference() {
    // Built over the same recording surface, so that texts measure here as they do in the drawing.
    Canvas canvas(graf_.recording());
    // Without the stored scale one user unit would be one pixel, and days and minutes would not
    // land where the drawing put them.
    canvas.SetScale(state.grafScale);
    return canvas;
  }
  // th of the view panel: the height of "W" at 9 points, in pixels.
  double TextHeight() {
    Canvas canvas(view_.recording());
    // The font has to be set before measuring. No scale is set, so the height comes out in pixels.
    canvas.SetFont(kViewFont);
    return canvas.TextHeight("W");
  }

  // The canvas calls after the right frame line: the line, the projection and the markers.
  std::vector<DrawCall> DataCalls() {
    const Canvas ref = Reference();
    const double f = state.GrafAxisMins;
    const int days = MonthDays(state.ViewDate.year, state.ViewDate.month);
    const std::vector<DrawCall>& calls = graf_.recording().calls;
    std::size_t frame = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      const DrawCall& c = calls[i];
      if (c.kind == Kind::Line && c.color == kMediumGreen && c.x1 == ref.PixelX(days) && c.x2 == c.x1 &&
          c.y1 == ref.PixelY(0) && c.y2 == ref.PixelY(f)) {
        // The search keeps the last match on purpose. In a 30-day month the column of day 30 has
        // the same ends and colour as the right frame line, and stopping there would count the
        // number 30 and the frame as data.
        frame = i;
      }
    }
    // Without a frame line the result is empty, which fails a comparison instead of stepping past
    // the end of the calls.
    if (frame == calls.size()) return {};
    return {calls.begin() + static_cast<std::ptrdiff_t>(frame) + 1, calls.end()};
  }

  // Public so that tests can set the style, marker and axis options directly and read back what
  // the drawing stored.
  GraphState state;

 private:
  test::FakePicture view_;
  test::FakePicture graf_;
  test::FakePicture posOption_;
};

// Turns a call into text so that a failed comparison shows both sides in readable form. The font
// is left out, so tests that care about it check it separately.
std::string Describe(const DrawCall& c) {
  std::string kind;
  switch (c.kind) {
    case Kind::Clear: kind = "Clear"; break;
    case Kind::Line: kind = "Line"; break;
    case Kind::Box: kind = "Box"; break;
    case Kind::FilledBox: kind = "FilledBox"; break;
    case Kind::Circle: kind = "Circle"; break;
    case Kind::Text: kind = "Text"; break;
  }
  auto rgb = [](Rgb color) {
    return "(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + ")";
  };
  // The second pair is printed for every kind; for a circle its first number is the radius, as
  // CircleCall sets it.
  std::string out = kind + " " + std::to_string(c.x1) + "," + std::to_string(c.y1) + " " + std::to_string(c.x2) +
                    "," + std::to_string(c.y2) + " " + rgb(c.color);
  if (c.kind == Kind::Line) {
    out += c.style == LineStyle::Dotted ? " dotted" : " solid";
    out += " w" + std::to_string(c.width);
  }
  if (c.kind == Kind::Circle) out += c.fill ? " fill " + rgb(*c.fill) : " hollow";
  if (c.kind == Kind::Text) out += " '" + c.text + "'";
  return out;
}

std::vector<std::string> Describe(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& c : calls) out.push_back(Describe(c));
  return out;
}

// Takes days and minutes and converts them through the reference canvas, so that expected and
// drawn points are rounded to pixels in the same way.
DrawCall LineCall(const Canvas& ref, double x1, double y1, double x2, double y2, Rgb color, LineStyle style,
                  int width) {
  DrawCall c;
  c.kind = Kind::Line;
  c.x1 = ref.PixelX(x1);
  c.y1 = ref.PixelY(y1);
  c.x2 = ref.PixelX(x2);
  c.y2 = ref.PixelY(y2);
  c.color = color;
  c.style = style;
  c.width = width;
  return c;
}

// The centre is in user units, but the radius is in pixels and is not scaled.
DrawCall CircleCall(const Canvas& ref, double x, double y, int radius, Rgb outline, Rgb fill) {
  DrawCall c;
  c.kind = Kind::Circle;
  c.x1 = ref.PixelX(x);
  c.y1 = ref.PixelY(y);
  c.x2 = radius;
  c.color = outline;
  c.fill = fill;
  return c;
}

// ---------------------------------------------------------------------------------------------

TEST(MonthGrafViewTest, NoRecordsKeepsTheTitleHidesTheCanvasAndShowsTheMessage) {
  MonthGraph graph;
  graph.SetMonth(2000, 3);
  // This odd value and the scale below are markers: they must survive, because a month without
  // records must not touch the stored axis or scale.
  graph.state.GrafAxisMins = 4321;
  graph.state.grafScale = CanvasScale::FromEdges(-1, -2, 3, 4, 222, 108);
  // Hidden beforehand, so the check at the end shows that a drawing without data does not bring
  // the button back.
  graph.posOption().SetVisible(false);
  graph.Draw();

  const double th = graph.TextHeight();
  const std::vector<DrawCall> texts = graph.view().recording().Calls(Kind::Text);
  ASSERT_EQ(texts.size(), 2U);
  EXPECT_EQ(texts[0].text, " 2000年 3月");
  EXPECT_EQ(texts[0].color, kWhite);
  EXPECT_EQ(texts[0].font, kTitleFont);
  EXPECT_EQ(texts[0].x1, 0);
  Canvas viewPixels(graph.view().recording());
  EXPECT_EQ(texts[0].y1, viewPixels.PixelY(0.2 * th));
  EXPECT_EQ(texts[1].text, kNoDataText);
  EXPECT_EQ(texts[1].color, kRed);

  EXPECT_FALSE(graph.graf().IsVisible());
  EXPECT_EQ(graph.graf().recording().calls.size(), 1U) << "the canvas is only cleared";
  EXPECT_EQ(graph.state.GrafAxisMins, 4321);
  EXPECT_EQ(graph.state.grafScale.left, -1.0F);
  // FromEdges gets left -1 and right 3, so the untouched width is 4.
  EXPECT_EQ(graph.state.grafScale.width, 4.0F);
  EXPECT_FALSE(graph.posOption().IsVisible());
}

// The panel's text lines, the axis maximum and the projection for a month's records.
struct PanelCase {
  std::string_view name;
  int year;
  int month;
  std::vector<DayMinutes> records;
  bool resultFlg;
  std::string plan;
  AxisSettings axis;
  // Texts after the title with their colours and rows (multiples of th).
  std::vector<std::string> texts;
  std::vector<Rgb> colors;
  // The lines stand 1.4 text heights apart: 1.7, 3.1 and, for a running month, 4.5.
  std::vector<double> rows;
  // Follows the projection of a running month and the usage of a final one, raised to whole hours:
  // 500 minutes give 540, and a final 650 gives 660.
  std::int32_t axisMins;
  std::optional<DayMinutes> projection;  // the dotted line's end: day and minutes
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.name; }

class MonthGrafViewPanelTest : public ::testing::TestWithParam<PanelCase> {};

TEST_P(MonthGrafViewPanelTest, PrintsThePlanUsageAndProjectionAndScalesTheAxis) {
  const PanelCase& c = GetParam();
  MonthGraph graph;
  graph.SetMonth(c.year, c.month);
  graph.state.axis = c.axis;
  graph.SetRecords(c.records, c.resultFlg, c.plan);
  // The button and the canvas start hidden, so that the visibility checks below prove the drawing
  // showed them.
  graph.posOption().SetVisible(false);
  graph.graf().SetVisible(false);
  graph.Draw();

  const double th = graph.TextHeight();
  Canvas viewPixels(graph.view().recording());
  const std::vector<DrawCall> texts = graph.view().recording().Calls(Kind::Text);
  // The extra text is the title, which comes first and has its own test.
  ASSERT_EQ(texts.size(), c.texts.size() + 1);
  for (std::size_t i = 0; i < c.texts.size(); ++i) {
    const DrawCall& t = texts[i + 1];
    EXPECT_EQ(t.text, c.texts[i]);
    EXPECT_EQ(t.color, c.colors[i]) << t.text;
    EXPECT_EQ(t.font, kViewFont) << t.text;
    EXPECT_EQ(t.x1, 0) << t.text;
    EXPECT_EQ(t.y1, viewPixels.PixelY(c.rows[i] * th)) << t.text;
  }

  EXPECT_EQ(graph.state.GrafAxisMins, c.axisMins);
  const Canvas ref = graph.Reference();
  const double f = c.axisMins;
  std::vector<DrawCall> dotted;
  for (const DrawCall& call : graph.graf().recording().Calls(Kind::Line)) {
    if (call.style == LineStyle::Dotted) dotted.push_back(call);
  }
  if (c.projection) {
    const DayMinutes& last = c.records.back();
    // User y runs downwards from 0 at the axis maximum, so minutes are subtracted from F. For the
    // running April the line goes from day 10 at 900 - 300 = 600 to day 30 at 900 - 900 = 0.
    const std::vector<DrawCall> expected = {LineCall(ref, last.day, f - last.minutes, c.projection->day,
                                                     f - c.projection->minutes, kMediumGreen, LineStyle::Dotted, 1)};
    EXPECT_EQ(Describe(dotted), Describe(expected));
  } else {
    EXPECT_TRUE(dotted.empty());
  }

  EXPECT_TRUE(graph.graf().IsVisible());
  EXPECT_TRUE(graph.posOption().IsVisible());
  // One drawing must repaint each picture once, however many calls it makes.
  EXPECT_EQ(graph.view().repaints, 1);
  EXPECT_EQ(graph.graf().repaints, 1);
}

const AxisSettings kAutomatic{};
// Mode 1 takes the axis from the plan, and with the over switch off the data cannot raise it: 20
// hours give 1200 although the projection is only 180.
const AxisSettings kPlanAxis{1, 180, false};

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MonthGrafViewPanelTest, ::testing::Values(
  PanelCase{"RunningApril", 2001, 4, {{3, 60}, {7, 200}, {10, 300}}, false, "10時間コース", kAutomatic,
            {" 制度：10時間コース", " 現在：5時間 0分", " 予想：15時間 0分"},
            {kCyan, kCyan, kYellow}, {1.7, 3.1, 4.5}, 900, DayMinutes{30, 900}},
  PanelCase{"RunningOnTheLastDayProjectsTheUsage", 2001, 4, {{12, 100}, {30, 500}}, false, "10時間コース",
            kAutomatic,
            {" 制度：10時間コース", " 現在：8時間 20分", " 予想：8時間 20分"},
            {kCyan, kCyan, kYellow}, {1.7, 3.1, 4.5}, 540, DayMinutes{30, 500}},
  PanelCase{"FinalMonthShowsTheResultOnly", 2001, 4, {{10, 300}, {30, 650}}, true, "10時間コース", kAutomatic,
            {" 制度：10時間コース", " 結果：10時間 50分"},
            {kCyan, kCyan}, {1.7, 3.1}, 660, std::nullopt},
  // The axis follows v, not a projection: 300 minutes on the 10th would project to 900.
  PanelCase{"FinalMonthScalesByTheUsage", 2001, 4, {{10, 300}}, true, "10時間コース", kAutomatic,
            {" 制度：10時間コース", " 結果：5時間 0分"},
            {kCyan, kCyan}, {1.7, 3.1}, 300, std::nullopt},
  PanelCase{"EmptyPlanIsPrintedAsItStands", 2001, 4, {{10, 0}}, false, "", kAutomatic,
            {" 制度：", " 現在：0時間 0分", " 予想：0時間 0分"},
            {kCyan, kCyan, kYellow}, {1.7, 3.1, 4.5}, 180, DayMinutes{30, 0}},
  // The plan of the last record sets the axis in mode 1.
  PanelCase{"PlanAxisFromTheLastRecord", 2001, 4, {{10, 60}}, false, "20時間コース", kPlanAxis,
            {" 制度：20時間コース", " 現在：1時間 0分", " 予想：3時間 0分"},
            {kCyan, kCyan, kYellow}, {1.7, 3.1, 4.5}, 1200, DayMinutes{30, 180}}),
  [](const ::testing::TestParamInfo<PanelCase>& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

TEST(MonthGrafViewTest, TitleNamesYearAndMonthWithoutLeadingZero) {
  struct Case {
    int year;
    int month;
    std::string_view title;
  };
  // The year is padded to four digits, so 987 prints as 0987, while the month stays unpadded.
  const Case cases[] = {{2000, 3, " 2000年 3月"}, {1999, 12, " 1999年 12月"}, {987, 1, " 0987年 1月"}};
  for (const Case& c : cases) {
    MonthGraph graph;
    graph.SetMonth(c.year, c.month);
    graph.SetRecords({{1, 10}}, false);
    graph.Draw();
    const std::vector<std::string> texts = graph.view().recording().Texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), c.title);
  }
}

TEST(MonthGrafViewTest, DayColumnsEveryFiveDaysWithNumbersEndingOnTheirLines) {
  struct Case {
    int year;
    int month;
    int days;
  };
  // These are the four possible month lengths. Only 30 is a multiple of five, so only there do the
  // last column and the frame line fall on the same place, and both are still expected.
  const Case cases[] = {{2000, 2, 29}, {2001, 2, 28}, {2001, 4, 30}, {2001, 3, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
    MonthGraph graph;
    graph.SetMonth(c.year, c.month);
    graph.SetRecords({{2, 20}}, true);
    graph.Draw();

    const Canvas ref = graph.Reference();
    const double f = graph.state.GrafAxisMins;
    // The text height in user units, here minutes, because the reference canvas carries the
    // drawing's scale.
    const double k = ref.TextHeight("W");
    const std::vector<DrawCall>& calls = graph.graf().recording().calls;

    // The columns and the frame follow the axis's top line, in that order.
    std::vector<DrawCall> expected;
    for (int day = 0; day <= c.days; day += 5) {
      expected.push_back(LineCall(ref, day, 0, day, f, kMediumGreen, LineStyle::Solid, 1));
      // Day 0 gets a column but no number.
      if (day > 0) {
        const std::string number = std::to_string(day);
        DrawCall text;
        text.kind = Kind::Text;
        // Starting one text width to the left makes the number end on its column.
        text.x1 = ref.PixelX(day - ref.TextWidth(number));
        // A third of a text height below the zero line, which lies at y = F.
        text.y1 = ref.PixelY(f + k / 3.0);
        text.color = kCyan;
        text.text = number;
        expected.push_back(text);
      }
    }
    expected.push_back(LineCall(ref, c.days, 0, c.days, f, kMediumGreen, LineStyle::Solid, 1));

    const DrawCall top = LineCall(ref, 0, 0, c.days, 0, kMediumGreen, LineStyle::Solid, 1);
    std::size_t start = calls.size();
    for (std::size_t i = 0; i < calls.size(); ++i) {
      // Keeps the call after the last match. If the top line is never found, start stays at the
      // end and the size check below fails before anything is sliced.
      if (Describe(calls[i]) == Describe(top)) start = i + 1;
    }
    ASSERT_LE(start + expected.size(), calls.size());
    const std::vector<DrawCall> actual(calls.begin() + static_cast<std::ptrdiff_t>(start),
                                       calls.begin() + static_cast<std::ptrdiff_t>(start + expected.size()));
    EXPECT_EQ(Describe(actual), Describe(expected));
    for (const DrawCall& call : actual) {
      if (call.kind == Kind::Text) {
        // Checked here because the described text of a call does not hold its font.
        EXPECT_EQ(call.font, platform::Font{}) << "the canvas keeps its font";
      }
    }

    // The coordinate system reaches one day past the month's end.
    const CanvasScale& scale = graph.state.grafScale;
    // The edges are stored as floats, hence the small tolerance.
    EXPECT_NEAR(static_cast<double>(scale.left) + static_cast<double>(scale.width), c.days + 1.0, 1e-4);
  }
}

// The drawing after the frame, assembled from the pieces the style, the month's state and the
// markers call for.
enum class Piece { FlatPath, Path3D, FlatProjection, Projection3D, Rings, Balls };

struct LineCase {
  std::string_view name;
  // Only 0 draws the flat style; the cases expect the three-dimensional one for 1, 2 and -1 alike.
  std::int32_t grafType;
  // Only 1 draws markers; the cases expect none for 0 and 2.
  std::int32_t posMode;
  bool resultFlg;
  std::vector<DayMinutes> records;
  // Listed in drawing order, since the recorded calls are compared as a sequence.
  std::vector<Piece> pieces;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class MonthGrafViewLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(MonthGrafViewLineTest, DrawsTheLineFromTheOriginThenProjectionThenMarkers) {
  const LineCase& c = GetParam();
  MonthGraph graph;
  graph.state.GrafType = c.grafType;
  graph.state.PosMode = c.posMode;
  graph.SetRecords(c.records, c.resultFlg);
  graph.Draw();

  const Canvas ref = graph.Reference();
  // One pixel in user units, used to shift the highlight and shadow lines by one pixel whatever
  // the axis is.
  const double px = graph.state.grafScale.PixelSizeX();
  const double py = graph.state.grafScale.PixelSizeY();
  const double f = graph.state.GrafAxisMins;
  const int days = MonthDays(graph.state.ViewDate.year, graph.state.ViewDate.month);

  // The origin, then each record's point.
  std::vector<std::pair<double, double>> points = {{0.0, f}};
  for (const DayMinutes& r : c.records) points.emplace_back(r.day, f - r.minutes);
  std::optional<std::pair<double, double>> target;
  if (!c.resultFlg) {
    const DayMinutes& last = c.records.back();
    // The projection is worked out afresh from the case's records, not read from the code under
    // test. The last day must not be 0 here.
    const double p = RoundHalfEven(static_cast<double>(last.minutes) * days / last.day);
    target = std::make_pair(static_cast<double>(days), f - p);
  }

  auto path = [&](double dx, double dy, Rgb color, int width, std::vector<DrawCall>& out) {
    // Starts at the second point and joins it to the one before, so the first segment leaves the
    // origin and n records give n segments.
    for (std::size_t i = 1; i < points.size(); ++i) {
      out.push_back(LineCall(ref, points[i - 1].first + dx, points[i - 1].second + dy, points[i].first + dx,
                             points[i].second + dy, color, LineStyle::Solid, width));
    }
  };
  auto projection = [&](double dx, double dy, Rgb color, std::vector<DrawCall>& out) {
    // ASSERT_TRUE leaves only this lambda, which must therefore return void. A missing target
    // fails the test and adds no line.
    ASSERT_TRUE(target.has_value());
    out.push_back(LineCall(ref, points.back().first + dx, points.back().second + dy, target->first + dx,
                           target->second + dy, color, LineStyle::Dotted, 1));
  };

  std::vector<DrawCall> expected;
  for (const Piece piece : c.pieces) {
    switch (piece) {
      case Piece::FlatPath:
        path(0, 0, kBrightGreen, 1, expected);
        break;
      case Piece::Path3D:
        // The two-pixel body comes first, so the one-pixel highlight up and to the left and the
        // shadow down and to the right are drawn over it.
        path(0, 0, kMediumGreen, 2, expected);
        path(-px, -py, kBrightGreen, 1, expected);
        path(px, py, kDarkGreen, 1, expected);
        break;
      case Piece::FlatProjection:
        projection(0, 0, kMediumGreen, expected);
        break;
      case Piece::Projection3D:
        // The order differs from the solid path: highlight, body, then shadow, each one pixel
        // wide.
        projection(-px, -py, kBrightGreen, expected);
        projection(0, 0, kMediumGreen, expected);
        projection(px, py, kDarkGreen, expected);
        break;
      case Piece::Rings:
        // The points include the origin, so it gets a marker too and there is one more ring than
        // records.
        for (const auto& [x, y] : points) expected.push_back(CircleCall(ref, x, y, 2, kBrightGreen, kBlack));
        break;
      case Piece::Balls:
        for (const auto& [x, y] : points) {
          // Each ball is finished before the next: a dark-rimmed disc of radius 4, then a bright
          // spot of radius 1 one pixel up and to the left.
          expected.push_back(CircleCall(ref, x, y, 4, kDarkGreen, kMediumGreen));
          expected.push_back(CircleCall(ref, x - px, y - py, 1, kBrightGreen, kBrightGreen));
        }
        break;
    }
  }
  EXPECT_EQ(Describe(graph.DataCalls()), Describe(expected));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MonthGrafViewLineTest, ::testing::Values(
  LineCase{"FlatRunning", 0, 0, false, {{3, 60}, {7, 200}, {10, 300}},
           {Piece::FlatPath, Piece::FlatProjection}},
  LineCase{"FlatFirstReportLateInTheMonth", 0, 0, true, {{20, 400}, {25, 480}, {30, 610}},
           {Piece::FlatPath}},
  LineCase{"FlatRunningOnTheLastDayProjectsToAPoint", 0, 0, false, {{12, 100}, {30, 500}},
           {Piece::FlatPath, Piece::FlatProjection}},
  LineCase{"FlatRings", 0, 1, false, {{3, 60}, {10, 300}},
           {Piece::FlatPath, Piece::FlatProjection, Piece::Rings}},
  LineCase{"FlatRingsOnAFinalMonth", 0, 1, true, {{15, 90}, {30, 200}},
           {Piece::FlatPath, Piece::Rings}},
  LineCase{"FlatNoMarkersForOtherPosModes", 0, 2, true, {{15, 90}}, {Piece::FlatPath}},
  LineCase{"ThreeDRunning", 1, 0, false, {{3, 60}, {7, 200}, {10, 300}},
           {Piece::Path3D, Piece::Projection3D}},
  LineCase{"ThreeDFirstReportLateInTheMonth", 2, 0, true, {{20, 400}, {30, 610}}, {Piece::Path3D}},
  LineCase{"ThreeDBalls", 1, 1, false, {{5, 100}, {10, 300}},
           {Piece::Path3D, Piece::Projection3D, Piece::Balls}},
  LineCase{"ThreeDBallsOnAFinalMonth", -1, 1, true, {{10, 300}, {30, 650}},
           {Piece::Path3D, Piece::Balls}}),
  [](const ::testing::TestParamInfo<LineCase>& caseInfo) { return std::string(caseInfo.param.name); });
// clang-format on

TEST(MonthGrafViewTest, ProjectionOfARunningAprilEndsOnTheTopLine) {
  MonthGraph graph;
  graph.SetRecords({{10, 300}}, false);
  graph.Draw();
  ASSERT_EQ(graph.state.GrafAxisMins, 900);
  const Canvas ref = graph.Reference();
  const std::vector<DrawCall> data = graph.DataCalls();
  // One segment from the origin to the only record, then the projection.
  ASSERT_EQ(data.size(), 2U);
  EXPECT_EQ(data[1].style, LineStyle::Dotted);
  EXPECT_EQ(data[1].x2, ref.PixelX(30));
  // The projection equals the axis maximum, 900, so its end lies at y = 900 - 900 = 0.
  EXPECT_EQ(data[1].y2, ref.PixelY(0));
}

TEST(MonthGrafViewTest, StoresTheAxisAndTheCanvasScaleOfTheDrawing) {
  MonthGraph graph;
  // A wrong starting value, so that the 900 below must have been written by the drawing.
  graph.state.GrafAxisMins = 1;
  graph.SetRecords({{10, 300}}, false);
  graph.Draw();
  const CanvasScale& scale = graph.state.grafScale;
  EXPECT_EQ(graph.state.GrafAxisMins, 900);
  EXPECT_EQ(scale.pixelWidth, 222);
  EXPECT_EQ(scale.pixelHeight, 108);
  // The headroom above the top line is a twentieth of the axis, 45 minutes here.
  EXPECT_NEAR(static_cast<double>(scale.top), -0.05 * 900, 1e-3);
  // The zero line at y = F and the top at y = 0 map inside the canvas.
  EXPECT_GT(scale.ToPixelY(900), scale.ToPixelY(0));
  EXPECT_LT(scale.ToPixelY(900), 108.0);
}

// Inputs the loader never gives, and a canvas without pixels, still draw a complete graph.
TEST(MonthGrafViewTest, ExtremeInputsDrawWithoutFault) {
  struct Case {
    std::string_view name;
    int grafWidth;
    int grafHeight;
    int viewWidth;
    int viewHeight;
    std::vector<DayMinutes> records;
    bool resultFlg;
    std::int32_t axisMins;
    std::string_view projectionText;  // the yellow line, empty for a final month
  };
  // Minutes are split into hours rounded down and a remainder that is not negative: -2147483648 is
  // -35791395 hours and 52 minutes. Day 99 gives 300 * 30 / 99 = 90.9, rounded to 91, and the axis
  // follows that 91 up to the 180 floor. With day 0 the usage itself is printed.
  const Case cases[] = {
      {"LargestMinutes", 222, 108, 334, 108, {{10, kInt32Max}}, false, kLargestAxisMins, " 予想：35791394時間 7分"},
      {"LargestFinalMinutes", 222, 108, 334, 108, {{30, kInt32Max}}, true, kLargestAxisMins, ""},
      {"NegativeMinutes", 222, 108, 334, 108, {{10, -300}}, false, 180, " 予想：-15時間 0分"},
      {"SmallestMinutes", 222, 108, 334, 108, {{1, kInt32Min}}, false, 180, " 予想：-35791395時間 52分"},
      {"DayZeroDoesNotDivide", 222, 108, 334, 108, {{0, 300}}, false, 300, " 予想：5時間 0分"},
      {"DayBeyondTheMonth", 222, 108, 334, 108, {{99, 300}}, false, 180, " 予想：1時間 31分"},
      {"EmptyCanvas", 0, 0, 334, 108, {{10, 300}}, false, 900, " 予想：15時間 0分"},
      {"EmptyCanvasAndPanel", 0, 0, 0, 0, {{10, 300}}, false, 900, " 予想：15時間 0分"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name));
    // Both styles run with markers on, so rings and balls each meet the extreme points.
    for (const std::int32_t grafType : {0, 1}) {
      MonthGraph graph(c.grafWidth, c.grafHeight, c.viewWidth, c.viewHeight);
      graph.state.GrafType = grafType;
      graph.state.PosMode = 1;
      graph.SetRecords(c.records, c.resultFlg);
      graph.Draw();
      EXPECT_EQ(graph.state.GrafAxisMins, c.axisMins);
      EXPECT_TRUE(graph.posOption().IsVisible());
      EXPECT_EQ(graph.graf().repaints, 1);
      const std::vector<std::string> texts = graph.view().recording().Texts();
      if (c.projectionText.empty()) {
        // A final month prints the title, the plan and the result; a running one prints usage and
        // projection in place of the result.
        ASSERT_EQ(texts.size(), 3U);
      } else {
        ASSERT_EQ(texts.size(), 4U);
        EXPECT_EQ(texts[3], c.projectionText);
      }
    }
  }
}

TEST(MonthGrafViewTest, ReadsOnlyTheValidRecords) {
  MonthGraph graph;
  graph.SetRecords({{5, 100}, {10, 300}}, false);
  // Index 2 lies just past the count of 2. Reading it would show the 99-hour plan and 9999
  // minutes.
  graph.state.table.records[2] = Report(2001, 4, 20, 9999, "99時間コース");  // stale entry
  graph.Draw();
  const std::vector<std::string> texts = graph.view().recording().Texts();
  ASSERT_EQ(texts.size(), 4U);
  EXPECT_EQ(texts[1], " 制度：10時間コース");
  EXPECT_EQ(texts[2], " 現在：5時間 0分");

  // A count beyond the table reads the whole table and no further.
  graph.state.table.records[kRecordTableSize - 1] = Report(2001, 4, 30, 600, "最後");
  graph.state.table.DatCount = 1000;
  graph.Draw();
  EXPECT_EQ(graph.view().recording().Texts()[1], " 制度：最後");
  // A negative count acts as an empty month: the canvas is hidden and the stored axis of 77 stays.
  graph.state.table.DatCount = -3;
  graph.state.GrafAxisMins = 77;
  graph.Draw();
  EXPECT_EQ(graph.state.GrafAxisMins, 77);
  EXPECT_FALSE(graph.graf().IsVisible());
}

}  // namespace
}  // namespace kovarine
