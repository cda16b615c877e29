#include "graph/month_graf_view.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/date.h"
#include "platform/scale.h"
#include "graph/axis_view.h"
#include "graph/canvas.h"
#include "graph/figures.h"
#include "base/minutes_text.h"
#include "graph/graph_frame.h"

namespace kovarine {
namespace {

// Day columns stand every five days.
constexpr int kDayStep = 5;

// Marker radii in horizontal pixels.
constexpr double kRingRadius = 2.0;
constexpr double kBallRadius = 4.0;
constexpr double kGlintRadius = 1.0;

// A point of the line in canvas units: x in days, y in minutes (F − minutes).
struct Point {
  double x = 0.0;
  double y = 0.0;
};

// " yyyy年 m月": a blank, the year in four digits, 年, a blank, the month without a leading zero, 月.
std::string MonthTitle(const Date& date) {
  std::string year = std::to_string(date.year);
  if (date.year >= 0 && year.size() < 4) year.insert(0, 4 - year.size(), '0');
  return " " + year + "年 " + std::to_string(date.month) + "月";
}


// The origin (day 0, no minutes) followed by each record's point, in table order.
std::vector<Point> LinePoints(std::span<const UsageRecord> records, double axisMins) {
  std::vector<Point> points;
  points.reserve(records.size() + 1);
  points.push_back({0.0, axisMins});
  for (const UsageRecord& record : records) {
    points.push_back({static_cast<double>(record.date.day), axisMins - static_cast<double>(record.minutes)});
  }
  return points;
}

// The vertical line every five days with its day number below the zero line, the number's
// digits ending on the line; then the right frame at the month's last day.
void DrawDayColumns(Canvas& graf, int days, double axisMins, double lineMinutes) {
  for (int k = 0; k <= days; k += kDayStep) {
    graf.Line(k, 0.0, k, axisMins, kMediumGreen);
    if (k > 0) {
      const std::string text = std::to_string(k);
      graf.Print(k - graf.TextWidth(text), axisMins + lineMinutes / 3.0, text);
    }
  }
  graf.Line(days, 0.0, days, axisMins, kMediumGreen);
}

// The line through the points, each moved by (dx, dy), as one continuous path.
void DrawPath(Canvas& graf, const std::vector<Point>& points, double dx, double dy, Rgb color) {
  graf.MoveTo(points.front().x + dx, points.front().y + dy);
  for (std::size_t i = 1; i < points.size(); ++i) graf.LineTo(points[i].x + dx, points[i].y + dy, color);
}

void DrawFlat(Canvas& graf, const GraphState& state, const std::vector<Point>& points, const Point* target,
              double px) {
  graf.SetLineWidth(1);
  DrawPath(graf, points, 0.0, 0.0, kBrightGreen);
  if (target != nullptr) {
    graf.SetLineStyle(platform::LineStyle::Dotted);
    graf.Line(points.back().x, points.back().y, target->x, target->y, kMediumGreen);
    graf.SetLineStyle(platform::LineStyle::Solid);
  }
  if (state.PosMode == 1) {
    // Black-filled rings that cover the line beneath them.
    graf.SetLineStyle(platform::LineStyle::Solid);
    graf.SetFill(kBlack);
    for (const Point& point : points) graf.Circle(point.x, point.y, kRingRadius * px, kBrightGreen);
  }
}

// Lit from the upper left: a bright highlight one pixel up and left, a dark shadow one pixel down
// and right of a two-pixel middle line.
void Draw3D(Canvas& graf, const GraphState& state, const std::vector<Point>& points, const Point* target,
            double px, double py) {
  graf.SetLineWidth(2);
  DrawPath(graf, points, 0.0, 0.0, kMediumGreen);
  graf.SetLineWidth(1);
  DrawPath(graf, points, -px, -py, kBrightGreen);
  DrawPath(graf, points, px, py, kDarkGreen);
  if (target != nullptr) {
    const Point& from = points.back();
    graf.SetLineStyle(platform::LineStyle::Dotted);
    graf.Line(from.x - px, from.y - py, target->x - px, target->y - py, kBrightGreen);
    graf.Line(from.x, from.y, target->x, target->y, kMediumGreen);
    graf.Line(from.x + px, from.y + py, target->x + px, target->y + py, kDarkGreen);
    graf.SetLineStyle(platform::LineStyle::Solid);
  }
  if (state.PosMode == 1) {
    // A shaded ball with a glint at its upper left.
    graf.SetLineStyle(platform::LineStyle::Solid);
    for (const Point& point : points) {
      graf.SetFill(kMediumGreen);
      graf.Circle(point.x, point.y, kBallRadius * px, kDarkGreen);
      graf.SetFill(kBrightGreen);
      graf.Circle(point.x - px, point.y - py, kGlintRadius * px, kBrightGreen);
    }
  }
}

}  // namespace

void MonthGrafView(GraphState& state, ViewPanel& panel) {
  Canvas view(panel.picView.surface());
  Canvas graf(panel.picGraf.surface());
  const AxisMetrics metrics = BeginGraph(view, graf, panel, MonthTitle(state.ViewDate));

  const std::span<const UsageRecord> records = ValidRecords(state.table);
  if (records.empty()) {
    EndWithoutData(view, panel);
    return;
  }
  panel.picGraf.SetVisible(true);

  const bool resultFlg = state.table.ResultFlg;
  const int days = MonthDays(state.ViewDate.year, state.ViewDate.month);
  const MonthFigures figures = ComputeMonthFigures(records, resultFlg, days);
  const std::string& plan = records.back().plan;
  const double th = metrics.textHeight;

  PrintPanelLine(view, panel, 1.7, th, kCyan, " 制度：" + plan);
  if (resultFlg) {
    PrintPanelLine(view, panel, 3.1, th, kCyan, " 結果：" + HoursAndMinutes(figures.usage));
  } else {
    PrintPanelLine(view, panel, 3.1, th, kCyan, " 現在：" + HoursAndMinutes(figures.usage));
    PrintPanelLine(view, panel, 4.5, th, kYellow, " 予想：" + HoursAndMinutes(figures.projection.value_or(figures.usage)));
  }

  const std::int32_t axisMins = GetAxisMins(figures.basis, plan, state.axis);
  const double f = axisMins;
  const double lineMinutes = AxisView(graf, days, 1.0, axisMins, metrics);
  DrawDayColumns(graf, days, f, lineMinutes);

  // One design pixel in canvas units: whole display pixels, at least one, at the panel's scale.
  const double designPixel = platform::ScaleLineWidth(1, panel.picGraf.surface().Scale());
  const double px = graf.scale().PixelSizeX() * designPixel;
  const double py = graf.scale().PixelSizeY() * designPixel;
  const std::vector<Point> points = LinePoints(records, f);
  // While the month runs, the projection stands at the month's last day.
  Point projected;
  const Point* target = nullptr;
  if (figures.projection) {
    projected = {static_cast<double>(days), f - static_cast<double>(*figures.projection)};
    target = &projected;
  }
  if (state.GrafType == 0) {
    DrawFlat(graf, state, points, target, px);
  } else {
    Draw3D(graf, state, points, target, px, py);
  }

  state.GrafAxisMins = axisMins;
  state.grafScale = graf.scale();
  panel.picPosOption.SetVisible(true);
  panel.picView.Repaint();
  panel.picGraf.Repaint();
}

}  // namespace kovarine
