/*
 * Draws a year of usage records through YearGrafView onto recording surfaces and compares the
 * recorded calls, as text, with calls built here from user positions. A fixture test fills the
 * table with Add, calls Draw and only then builds its expected graph calls, because Converter and
 * ExpectedFrame read the scale the drawing left in state.grafScale. ExpectedFrame covers the calls
 * up to the average line; the box and line helpers supply the bars after it. User y runs downward:
 * the zero line lies at the axis maximum f and v minutes lie at f - v, so 125 minutes on a
 * 180-minute axis are at y 55.
 */
#include "graph/year_graf_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "graph/axis_mins.h"
#include "graph/axis_view.h"
#include "graph/canvas.h"
#include "graph/no_data_view.h"
#include "tests/support/recording_surface.h"

namespace kovarine {
namespace {

using test::DrawCall;
using Kind = DrawCall::Kind;

constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();

// Turns a call into one line of text, so that a failed list comparison shows readable differences.
// Only what is printed takes part in a comparison: style and width count for lines alone, and a
// text has no second corner.
std::string Describe(const DrawCall& call) {
  std::ostringstream out;
  switch (call.kind) {
    case Kind::Clear: out << "Clear"; break;
    case Kind::Line: out << "Line"; break;
    case Kind::Box: out << "Box"; break;
    case Kind::FilledBox: out << "FilledBox"; break;
    case Kind::Circle: out << "Circle"; break;
    case Kind::Text: out << "Text"; break;
  }
  out << " (" << call.x1 << "," << call.y1 << ")";
  if (call.kind == Kind::Text) {
    out << " '" << call.text << "' " << call.font.points << "pt" << (call.font.bold ? " bold" : "");
  } else {
    out << "-(" << call.x2 << "," << call.y2 << ")";
  }
  // The conversion to int makes the components print as numbers even where their type would stream
  // as a character.
  out << " rgb(" << int{call.color.r} << "," << int{call.color.g} << "," << int{call.color.b} << ")";
  if (call.kind == Kind::Line) {
    out << (call.style == platform::LineStyle::Dotted ? " dotted" : " solid") << " w" << call.width;
  }
  return out.str();
}

std::vector<std::string> Describe(const std::vector<DrawCall>& calls) {
  std::vector<std::string> out;
  for (const DrawCall& call : calls) out.push_back(Describe(call));
  return out;
}

// head is taken by value, so the insertion changes a private copy and the caller's list stays as
// it was.
std::vector<std::string> Joined(std::vector<std::string> head, const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// Expected calls at user positions, converted to pixels by a canvas holding the drawn scale.
DrawCall LineAt(const Canvas& px, double x1, double y1, double x2, double y2, Rgb color,
                platform::LineStyle style = platform::LineStyle::Solid) {
  // The width keeps DrawCall's default. Describe prints it, so an expected line matches only a
  // drawn line of that same width.
  DrawCall call;
  call.kind = Kind::Line;
  call.x1 = px.PixelX(x1);
  call.y1 = px.PixelY(y1);
  call.x2 = px.PixelX(x2);
  call.y2 = px.PixelY(y2);
  call.color = color;
  call.style = style;
  return call;
}

DrawCall BoxAt(const Canvas& px, double x1, double y1, double x2, double y2, Rgb color, bool filled) {
  // A box shares the corner conversion with a line; the solid style it inherits is not printed for
  // boxes and so has no effect on a comparison.
  DrawCall call = LineAt(px, x1, y1, x2, y2, color);
  call.kind = filled ? Kind::FilledBox : Kind::Box;
  return call;
}

DrawCall TextAt(const Canvas& px, double x, double y, const std::string& text, Rgb color,
                const platform::Font& font) {
  DrawCall call;
  call.kind = Kind::Text;
  call.x1 = px.PixelX(x);
  call.y1 = px.PixelY(y);
  call.color = color;
  call.text = text;
  call.font = font;
  return call;
}

// A flat bar of a final month m from the zero line f up to v minutes.
DrawCall FlatBar(const Canvas& px, double m, double f, double v) {
  // Month m spans m - 1 to m, and the bar takes the middle 0.4 of it. For m 1, f 180 and v 125 the
  // box runs from x 0.3 to 0.7 and from y 180 up to y 55.
  return BoxAt(px, m - 0.7, f, m - 0.3, f - v, kBrightGreen, true);
}

// The year matches the fixture's ViewDate; month and minutes are what the tests vary, while plan
// and calls stay the same throughout.
UsageRecord Final(int month, std::int32_t minutes) {
  UsageRecord record;
  record.isFinal = true;
  record.date = Date{2000, month, 1};
  record.plan = "10時間コース";
  record.calls = 3;
  record.minutes = minutes;
  return record;
}

// The day matters here, unlike in a final record: the projection scales the minutes from this day
// to the length of the month.
UsageRecord Running(int month, int day, std::int32_t minutes) {
  UsageRecord record = Final(month, minutes);
  record.isFinal = false;
  record.date.day = day;
  return record;
}

// Compares the doubles exactly, without a tolerance: both scales are expected to come from the
// same computation on the same inputs, or to be an untouched copy.
bool SameScale(const CanvasScale& a, const CanvasScale& b) {
  return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
         a.pixelWidth == b.pixelWidth && a.pixelHeight == b.pixelHeight;
}

// The meter's default layout: the view panel, the canvas right of the text lines and the
// position-option button.
class YearGrafViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    state.ViewDate = Date{2000, 6, 15, 10, 30, 0};
    state.ViewMode = 0;
  }

  void Add(const UsageRecord& record) {
    // DatCount is both the index of the next free record and the count, so it must lie from 0 to
    // below the table size here. Tests that draw several times set it back to 0 first, and the new
    // records overwrite the old ones.
    state.table.records[static_cast<std::size_t>(state.table.DatCount)] = record;
    ++state.table.DatCount;
  }

  void Draw() { YearGrafView(state, panel); }

  // th and tw: "W" at 9 points on the panel, in pixels.
  double Th() { return view.recording().MeasureText("W", kViewFont).height; }
  double Tw() { return view.recording().MeasureText("W", kViewFont).width; }
  // The panel's pixel of a panel position.
  static int Px(double value) { return static_cast<int>(std::floor(value + 0.5)); }

  // A canvas of the canvas's size holding the drawn scale, for pixels and text widths.
  Canvas Converter() {
    // scratch has the same 222 by 108 pixels as graf; with another size the same user position
    // would convert to another pixel. Call this after Draw, since before it the scale is not yet
    // the drawn one.
    Canvas px(scratch);
    px.SetScale(state.grafScale);
    return px;
  }

  // The canvas calls of a drawing with maximum F and average Avg, up to the average line: the
  // clear, the time axis, the month columns with their numbers, the frame and the dotted line.
  std::vector<std::string> ExpectedFrame(std::int32_t f, double average) {
    // The expected axis calls come from running AxisView itself on a surface of the same size, so
    // this checks that the view passes the right arguments and not what the axis looks like.
    test::RecordingSurface twin(222, 108);
    twin.Clear(kBlack);
    Canvas axis(twin);
    // The width is what the panel leaves right of the text lines, 334 - 112 = 222. The returned k
    // is needed below to place the month numbers.
    const double k = AxisView(axis, 12, 0.4, f, AxisMetrics{Th(), Tw(), 108.0, 334.0 - 112.0});
    // A mismatch is reported without ending the helper, so the comparison of the calls still runs
    // and shows where they part.
    EXPECT_TRUE(SameScale(axis.scale(), state.grafScale));
    std::vector<DrawCall> calls = twin.calls;
    const Canvas px = Converter();
    for (int j = 0; j < 12; ++j) {
      // The column line comes before its number, month by month, because the lists are compared in
      // order. The number is centred on the middle of the month: for January that is 0.5 less half
      // the text's width, a third of k below the zero line.
      calls.push_back(LineAt(px, j, 0, j, f, kMediumGreen));
      const std::string label = std::to_string(j + 1);
      calls.push_back(TextAt(px, j + 0.5 - px.TextWidth(label) / 2.0, f + k / 3.0, label, kCyan, platform::Font{}));
    }
    // Twelve months need thirteen lines; this one closes December.
    calls.push_back(LineAt(px, 12, 0, 12, f, kMediumGreen));
    calls.push_back(LineAt(px, 0, f - average, 12, f - average, kBrightGreen, platform::LineStyle::Dotted));
    return Describe(calls);
  }

  std::vector<std::string> GrafCalls() { return Describe(graf.recording().calls); }

  // The order of the members counts: panel is initialised from the three pictures, so they must be
  // declared before it.
  test::FakePicture view{0, 0, 334, 108};
  test::FakePicture graf{112, 0, 222, 108};
  test::FakePicture posOption{56, 70, 16, 16};
  ViewPanel panel{view, graf, posOption};
  GraphState state;
  test::RecordingSurface scratch{222, 108};
};

TEST_F(YearGrafViewTest, WithoutRecordsHidesTheCanvasAndShowsTheMessageUnderTheTitle) {
  struct Case {
    std::int16_t datCount;
    bool posOptionVisible;
  };
  // A negative count is handled like an empty table. The button is tried both shown and hidden
  // because this path must leave its visibility alone.
  for (const Case c : {Case{0, true}, Case{0, false}, Case{-1, true}}) {
    SCOPED_TRACE("DatCount " + std::to_string(c.datCount) + (c.posOptionVisible ? " shown" : " hidden"));
    state.table.DatCount = c.datCount;
    // The axis maximum and the scale get recognisable values beforehand, so that a write to either
    // on the path without records would show.
    state.GrafAxisMins = 4321;
    const CanvasScale before = CanvasScale::FromEdges(-1.5, -20, 12.4, 500, 222, 108);
    state.grafScale = before;
    posOption.SetVisible(c.posOptionVisible);
    graf.SetVisible(true);
    Draw();

    EXPECT_FALSE(graf.IsVisible());
    EXPECT_EQ(posOption.IsVisible(), c.posOptionVisible);
    EXPECT_EQ(state.GrafAxisMins, 4321);
    EXPECT_TRUE(SameScale(state.grafScale, before));
    ASSERT_EQ(graf.recording().calls.size(), 1u);
    EXPECT_EQ(graf.recording().calls.front().kind, Kind::Clear);
    EXPECT_EQ(graf.recording().calls.front().color, kBlack);

    const platform::TextSize message = view.recording().MeasureText(kNoDataText, kTitleFont);
    // Only the colour is set, since a default DrawCall already stands for a Clear at the origin.
    DrawCall clear;
    clear.color = kBlack;
    DrawCall title;
    title.kind = Kind::Text;
    title.x1 = 0;
    title.y1 = Px(0.2 * Th());
    title.color = kWhite;
    title.text = " 2000年";
    title.font = platform::Font{11.0, true};
    DrawCall text = title;
    // The message is centred on the whole panel, 334 by 108 pixels, and not on the hidden canvas.
    text.x1 = Px((334 - message.width) / 2.0);
    text.y1 = Px((108 - message.height) / 2.0);
    text.color = kRed;
    text.text = "表示情報はありません";
    EXPECT_EQ(Describe(view.recording().calls), Describe({clear, title, text}));
  }
}

TEST_F(YearGrafViewTest, OneFinalJanuaryRecordDrawsItsBarTotalsAndAverageLine) {
  Add(Final(1, 125));
  // Both controls start in the opposite of the state expected after the drawing, so the checks
  // below prove that the drawing switched them.
  posOption.SetVisible(true);
  graf.SetVisible(false);
  Draw();

  EXPECT_EQ(state.GrafAxisMins, 180);
  EXPECT_TRUE(graf.IsVisible());
  EXPECT_FALSE(posOption.IsVisible());
  EXPECT_EQ(view.repaints, 1);
  EXPECT_EQ(graf.repaints, 1);

  DrawCall clear;
  clear.color = kBlack;
  DrawCall title;
  title.kind = Kind::Text;
  title.y1 = Px(0.2 * Th());
  title.color = kWhite;
  title.text = " 2000年";
  title.font = kTitleFont;
  DrawCall total = title;
  total.y1 = Px(1.7 * Th());
  total.color = kCyan;
  total.text = " 合計：2時間 5分";
  total.font = platform::Font{9.0, false};
  // With a single record the average equals the total, so only the row and the label differ
  // between the two lines.
  DrawCall average = total;
  average.y1 = Px(3.1 * Th());
  average.text = " 平均：2時間 5分";
  EXPECT_EQ(Describe(view.recording().calls), Describe({clear, title, total, average}));

  const Canvas px = Converter();
  // The list comparison covers order as well as content: the frame and the average line first, the
  // bar on top of them last.
  EXPECT_EQ(GrafCalls(), Joined(ExpectedFrame(180, 125.0), {Describe(FlatBar(px, 1, 180, 125))}));

  // The bar over January's middle reaches 125 minutes, and so does the dotted average line.
  const DrawCall bar = graf.recording().calls.back();
  EXPECT_EQ(bar.kind, Kind::FilledBox);
  EXPECT_EQ(bar.color, kBrightGreen);
  EXPECT_EQ(bar.x1, px.PixelX(0.3));
  EXPECT_EQ(bar.x2, px.PixelX(0.7));
  EXPECT_EQ(bar.y1, px.PixelY(180));
  EXPECT_EQ(bar.y2, px.PixelY(180 - 125));
  // columns counts the vertical solid lines and also gives the user x expected for the next one,
  // so the lines must come from left to right, from 0 to 12. Horizontal solid lines belong to the
  // axis and are passed over.
  int columns = 0;
  int dotted = 0;
  for (const DrawCall& line : graf.recording().Calls(Kind::Line)) {
    if (line.style == platform::LineStyle::Dotted) {
      ++dotted;
      EXPECT_EQ(line.y1, bar.y2);
      EXPECT_EQ(line.y2, bar.y2);
    } else if (line.x1 == line.x2) {
      EXPECT_EQ(line.x1, px.PixelX(columns));
      EXPECT_EQ(line.color, kMediumGreen);
      ++columns;
    }
  }
  EXPECT_EQ(columns, 13);
  EXPECT_EQ(dotted, 1);
  const std::vector<std::string> texts = graf.recording().Texts();
  // The axis writes its own labels before the months do, so the month numbers are the last twelve
  // texts.
  const std::vector<std::string> months(texts.end() - 12, texts.end());
  EXPECT_EQ(months, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}));
}

TEST_F(YearGrafViewTest, RunningMonthDrawsItsProjectionBeforeTheBarInEitherStyle) {
  const double m = 3;
  const double f = 960;
  const double p = 930;  // 300 minutes by the 10th of a 31-day month
  const double v = 300;
  struct Case {
    const char* name;
    std::int32_t grafType;
    // A plain function pointer takes only lambdas without captures, which is why month, axis
    // maximum, projection and minutes are passed in as arguments.
    std::vector<DrawCall> (*bars)(const Canvas&, double, double, double, double);
  };
  const Case cases[] = {
      {"flat: a hollow projection box, then the bar", 0,
       [](const Canvas& px, double mm, double ff, double pp, double vv) {
         // The black fill first covers the frame and average line behind the projection, then the
         // outline is drawn, and the bar comes last to fill the lower part. On the 960 axis the
         // projection's top is at y 30 and the bar's at y 660.
         return std::vector<DrawCall>{
             BoxAt(px, mm - 0.7, ff, mm - 0.3, ff - pp, kBlack, true),
             BoxAt(px, mm - 0.7, ff, mm - 0.3, ff - pp, kBrightGreen, false),
             BoxAt(px, mm - 0.7, ff, mm - 0.3, ff - vv, kBrightGreen, true),
         };
       }},
      {"3-D: the shaded projection column, then the shaded bar", 1,
       [](const Canvas& px, double mm, double ff, double pp, double vv) {
         // The projection column is 0.2 wide against the bar's 0.4, so it stands out as a thinner
         // column above it. Each column is a dark right strip, a bright left strip, a medium
         // middle and a line along the top, in that order.
         return std::vector<DrawCall>{
             BoxAt(px, mm - 0.45, ff, mm - 0.4, ff - pp, kDarkGreen, true),
             BoxAt(px, mm - 0.6, ff, mm - 0.55, ff - pp, kBrightGreen, true),
             BoxAt(px, mm - 0.55, ff, mm - 0.45, ff - pp, kMediumGreen, true),
             LineAt(px, mm - 0.6, ff - pp, mm - 0.4, ff - pp, kBrightGreen),
             BoxAt(px, mm - 0.4, ff, mm - 0.3, ff - vv, kDarkGreen, true),
             BoxAt(px, mm - 0.7, ff, mm - 0.6, ff - vv, kBrightGreen, true),
             BoxAt(px, mm - 0.6, ff, mm - 0.4, ff - vv, kMediumGreen, true),
             LineAt(px, mm - 0.7, ff - vv, mm - 0.3, ff - vv, kBrightGreen),
         };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.table.DatCount = 0;
    Add(Running(3, 10, 300));
    state.GrafType = c.grafType;
    Draw();
    // The axis makes room for the projected 930 minutes, not just for the 300 used: 960 is the
    // next whole hour.
    EXPECT_EQ(state.GrafAxisMins, 960);
    const std::vector<std::string> texts = view.recording().Texts();
    // Total and average count the 300 minutes really used; the projection affects only the graph.
    EXPECT_EQ(texts, (std::vector<std::string>{" 2000年", " 合計：5時間 0分", " 平均：5時間 0分"}));
    const Canvas px = Converter();
    EXPECT_EQ(GrafCalls(), Joined(ExpectedFrame(960, v), Describe(c.bars(px, m, f, p, v))));
    // The projection rises above the bar.
    EXPECT_LT(px.PixelY(f - p), px.PixelY(f - v));
  }
}

TEST_F(YearGrafViewTest, TotalAndAverageLinesRoundTheAverageHalfToEven) {
  struct Case {
    const char* name;
    std::int32_t january;
    std::int32_t february;
    std::int32_t axisMins;
    const char* total;
    const char* average;
  };
  // The totals are 719, 717, 0 and 1 minutes over two months. A month of exactly 360 still fits an
  // axis of 360, and with little or no use the axis stays at 180.
  const Case cases[] = {
      {"359.5 rounds up to the even 360", 360, 359, 360, " 合計：11時間 59分", " 平均：6時間 0分"},
      {"358.5 rounds down to the even 358", 358, 359, 360, " 合計：11時間 57分", " 平均：5時間 58分"},
      {"nothing used", 0, 0, 180, " 合計：0時間 0分", " 平均：0時間 0分"},
      {"half a minute on average prints as 0", 1, 0, 180, " 合計：0時間 1分", " 平均：0時間 0分"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state.table.DatCount = 0;
    Add(Final(1, c.january));
    Add(Final(2, c.february));
    Draw();
    EXPECT_EQ(state.GrafAxisMins, c.axisMins);
    EXPECT_EQ(view.recording().Texts(), (std::vector<std::string>{" 2000年", c.total, c.average}));

    const double f = c.axisMins;
    // The average is formed in single precision and then widened. Halves such as 359.5 are exact
    // in float, so the expected line position carries no rounding error from this step.
    const float average = static_cast<float>(c.january + c.february) / 2.0F;
    const Canvas px = Converter();
    EXPECT_EQ(GrafCalls(), Joined(ExpectedFrame(c.axisMins, static_cast<double>(average)),
                                  Describe({FlatBar(px, 1, f, c.january), FlatBar(px, 2, f, c.february)})));
  }
}

TEST_F(YearGrafViewTest, ZeroMinutesGiveFlatBarsAndTheAverageLineOnTheZeroLine) {
  Add(Final(1, 0));
  Add(Final(2, 0));
  Draw();
  const Canvas px = Converter();
  const int zero = px.PixelY(180);
  // A month with no minutes still yields a box, one of no height, so the count stays at one per
  // record.
  const std::vector<DrawCall> bars = graf.recording().Calls(Kind::FilledBox);
  ASSERT_EQ(bars.size(), 2u);
  for (const DrawCall& bar : bars) {
    EXPECT_EQ(bar.y1, zero);
    EXPECT_EQ(bar.y2, zero);
  }
  for (const DrawCall& line : graf.recording().Calls(Kind::Line)) {
    if (line.style == platform::LineStyle::Dotted) {
      EXPECT_EQ(line.y1, zero);
    }
  }
}

TEST_F(YearGrafViewTest, AverageLineUsesTheUnroundedAverage) {
  // 29 minutes over two months: 14.5 on average, printed as 14 minutes, drawn at 14.5, which
  // on the default canvas lies a pixel off the line of 14.
  Add(Final(1, 15));
  Add(Final(2, 14));
  Draw();
  EXPECT_EQ(view.recording().Texts()[2], " 平均：0時間 14分");
  const Canvas px = Converter();
  // Guards the test itself: if both averages fell on the same pixel, the checks below would pass
  // for the rounded average too.
  ASSERT_NE(px.PixelY(180 - 14.5), px.PixelY(180 - 14));
  int dotted = 0;
  for (const DrawCall& line : graf.recording().Calls(Kind::Line)) {
    if (line.style != platform::LineStyle::Dotted) continue;
    ++dotted;
    EXPECT_EQ(line.y1, px.PixelY(180 - 14.5));
    EXPECT_EQ(line.y2, line.y1);
  }
  EXPECT_EQ(dotted, 1);
}

TEST_F(YearGrafViewTest, GrafTypeSwitchesOnlyTheBarFaces) {
  // February is the running month: 150 minutes by the 14th of 29 days project to about 311, above
  // the 200 of January, so the projection is the tallest figure.
  const UsageRecord records[] = {Final(1, 200), Running(2, 14, 150), Final(4, 90)};
  const auto drawWith = [&](std::int32_t grafType) {
    state.table.DatCount = 0;
    for (const UsageRecord& record : records) Add(record);
    state.GrafType = grafType;
    Draw();
    // The calls are returned as text copies, so the flat drawing's lists stay intact when later
    // drawings record over the same surfaces.
    return std::pair{Describe(view.recording().calls), GrafCalls()};
  };
  const auto [flatView, flatGraf] = drawWith(0);
  const std::int32_t flatAxis = state.GrafAxisMins;
  // The bars come last: the final months' one box each, the running month's three.
  const std::size_t flatBars = 5;
  ASSERT_GT(flatGraf.size(), flatBars);
  // Values other than 0, negative ones included, select the shaded faces; 1 is not special.
  for (const std::int32_t grafType : {1, 2, -1}) {
    SCOPED_TRACE("GrafType " + std::to_string(grafType));
    const auto [shadedView, shadedGraf] = drawWith(grafType);
    EXPECT_EQ(state.GrafAxisMins, flatAxis);
    EXPECT_EQ(shadedView, flatView);
    // Four calls per shaded column: three bars and one projection column.
    const std::size_t shadedBars = 16;
    // Checked before the iterators below step back by these counts, and it shows that both
    // drawings have a frame of the same length.
    ASSERT_EQ(shadedGraf.size() - shadedBars, flatGraf.size() - flatBars);
    const std::vector<std::string> flatFrame(flatGraf.begin(), flatGraf.end() - flatBars);
    const std::vector<std::string> shadedFrame(shadedGraf.begin(), shadedGraf.end() - shadedBars);
    EXPECT_EQ(shadedFrame, flatFrame);
    // The frame ends with the average line, so the bars are drawn over it and not under it.
    EXPECT_NE(flatFrame.back().find("dotted"), std::string::npos);
    const std::vector<DrawCall>& calls = graf.recording().calls;
    for (std::size_t i = calls.size() - shadedBars; i < calls.size(); ++i) {
      EXPECT_TRUE(calls[i].kind == Kind::FilledBox || calls[i].kind == Kind::Line) << Describe(calls[i]);
    }
  }
}

// Out-of-range figures draw clipped shapes and never crash or overflow: the axis is capped at
// the largest whole-hour maximum and every pixel position stays within int range.
TEST_F(YearGrafViewTest, ExtremeMinutesDrawWithoutOverflow) {
  struct Case {
    const char* name;
    std::vector<UsageRecord> records;
    std::int32_t axisMins;
    std::size_t flatBarCalls;    // one box per final month, three per running month
    std::size_t shadedBarCalls;  // four calls per shaded column
  };
  // The counts follow from the records: two running months give 2 × 3 = 6 flat calls and 2 × 8 =
  // 16 shaded ones, and the 32 of the full table give 96 and 256. That table's minutes add up to
  // 68,719,476,704, far beyond 32 bits. Negative figures leave the axis at 180.
  const std::vector<Case> cases = {
      {"the largest minutes", {Final(1, kInt32Max)}, kLargestAxisMins, 1, 4},
      {"a running month projecting past int32", {Running(1, 1, kInt32Max), Running(2, 2, kInt32Max)},
       kLargestAxisMins, 6, 16},
      {"negative minutes", {Final(1, -300)}, 180, 1, 4},
      {"the smallest minutes, running", {Running(2, 3, kInt32Min)}, 180, 3, 8},
      {"a full table of the largest minutes", std::vector<UsageRecord>(32, Running(12, 1, kInt32Max)),
       kLargestAxisMins, 96, 256},
  };
  for (const Case& c : cases) {
    for (const std::int32_t grafType : {0, 1}) {
      SCOPED_TRACE(std::string(c.name) + (grafType == 0 ? " flat" : " 3-D"));
      state.table.DatCount = 0;
      for (const UsageRecord& record : c.records) Add(record);
      state.GrafType = grafType;
      Draw();
      EXPECT_EQ(state.GrafAxisMins, c.axisMins);
      // Only the number of calls is used from this list, so an average of 0 serves for all cases;
      // the position of the dotted line is not compared.
      const std::vector<std::string> frame = ExpectedFrame(c.axisMins, 0.0);
      const std::size_t bars = grafType == 0 ? c.flatBarCalls : c.shadedBarCalls;
      EXPECT_EQ(graf.recording().calls.size(), frame.size() + bars);
      for (const DrawCall& call : graf.recording().calls) {
        // The bound is far inside int range yet tight enough to notice a missing limit: the
        // smallest minutes lie about 11.9 million axis heights from the zero line of a 180-minute
        // axis.
        EXPECT_LE(std::abs(call.y1), 10000000) << Describe(call);
        EXPECT_LE(std::abs(call.y2), 10000000) << Describe(call);
      }
    }
  }
  state.table.DatCount = 0;
  Add(Final(1, -300));
  Draw();
  EXPECT_EQ(view.recording().Texts()[1], " 合計：-5時間 0分");
}

TEST_F(YearGrafViewTest, DatCountBeyondTheTableDrawsTheTableOnly) {
  // The months repeat after December, so several records share a month, and each still gets its
  // own bar.
  for (std::size_t i = 0; i < kRecordTableSize; ++i) {
    state.table.records[i] = Final(static_cast<int>(i % 12) + 1, 10);
  }
  // The count claims 40 records where the table holds 32. The results show the limit in both sums:
  // 32 × 10 minutes are 5 hours 20, and the average is 320 / 32 = 10, where dividing by 40 would
  // give 8.
  state.table.DatCount = 40;
  Draw();
  EXPECT_EQ(graf.recording().Calls(Kind::FilledBox).size(), kRecordTableSize);
  EXPECT_EQ(view.recording().Texts()[1], " 合計：5時間 20分");
  EXPECT_EQ(view.recording().Texts()[2], " 平均：0時間 10分");
}

TEST(YearGrafViewEmptyTest, ControlsWithoutPixelsStillCompleteTheDrawing) {
  // The controls are built anew in each pass because the fixture's have fixed sizes. With no width
  // or height there is no pixel range to scale to, yet the axis maximum is still worked out from
  // the record as 960.
  for (const std::int32_t grafType : {0, 1}) {
    test::FakePicture view(0, 0, 0, 0);
    test::FakePicture graf(112, 0, 0, 0);
    test::FakePicture posOption(56, 70, 0, 0);
    ViewPanel panel{view, graf, posOption};
    GraphState state;
    state.ViewDate = Date{2000, 3, 20};
    state.ViewMode = 0;
    state.GrafType = grafType;
    state.table.records[0] = Running(3, 10, 300);
    state.table.DatCount = 1;
    YearGrafView(state, panel);
    EXPECT_EQ(state.GrafAxisMins, 960);
    EXPECT_EQ(state.grafScale.pixelWidth, 0);
    EXPECT_TRUE(graf.IsVisible());
    EXPECT_FALSE(posOption.IsVisible());
    EXPECT_EQ(graf.repaints, 1);
    // On a canvas without pixels, user positions all convert to pixel 0, so no stray value from a
    // division by the empty size may appear.
    for (const DrawCall& call : graf.recording().calls) {
      EXPECT_EQ(call.x1, 0) << Describe(call);
      EXPECT_EQ(call.y1, 0) << Describe(call);
    }
    const std::vector<std::string> texts = graf.recording().Texts();
    // Stops the test before back() could be called on an empty list; the final "12" shows that the
    // month loop ran to its end.
    ASSERT_GE(texts.size(), 12u);
    EXPECT_EQ(texts.back(), "12");
  }
}

}  // namespace
}  // namespace kovarine
