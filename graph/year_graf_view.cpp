#include "graph/year_graf_view.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>

#include "graph/axis_mins.h"
#include "graph/axis_view.h"
#include "graph/canvas.h"
#include "graph/figures.h"
#include "base/minutes_text.h"
#include "graph/graph_frame.h"

namespace kovarine {
namespace {

constexpr int kMonths = 12;
constexpr double kRightMargin = 0.4;  // months right of December
constexpr double kTotalRow = 1.7;     // text rows of the panel, in heights of "W"
constexpr double kAverageRow = 3.1;

// " yyyy年": a blank, the year in four digits and 年.
std::string YearTitle(int year) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", year);
  return std::string(" ") + digits + "年";
}

// The edges of a 3-D column, left to right: the bright left face runs from left to lit, the
// medium middle from lit to shaded and the dark right face from shaded to right. Months.
struct ColumnEdges {
  double left;
  double lit;
  double shaded;
  double right;
};

// A 3-D column from the zero line zeroY up to `minutes`, with its top edge.
void ShadedColumn(Canvas& graf, const ColumnEdges& x, double zeroY, double minutes) {
  const double top = zeroY - minutes;
  graf.Box(x.shaded, zeroY, x.right, top, kDarkGreen, true);
  graf.Box(x.left, zeroY, x.lit, top, kBrightGreen, true);
  graf.Box(x.lit, zeroY, x.shaded, top, kMediumGreen, true);
  graf.Line(x.left, top, x.right, top, kBrightGreen);
}

// The bar of one month record, with the projection of a running month behind it. zeroY = F.
void MonthBar(Canvas& graf, const UsageRecord& record, double zeroY, bool flat) {
  const double m = record.date.month;
  const double minutes = record.minutes;
  const bool running = !record.isFinal;
  const double projection = running ? ProjectedMinutes(record) : 0.0;
  if (flat) {
    if (running) {
      // The black fill wipes the grid behind the hollow projection box.
      graf.Box(m - 0.7, zeroY, m - 0.3, zeroY - projection, kBlack, true);
      graf.Box(m - 0.7, zeroY, m - 0.3, zeroY - projection, kBrightGreen, false);
    }
    graf.Box(m - 0.7, zeroY, m - 0.3, zeroY - minutes, kBrightGreen, true);
    return;
  }
  if (running) {
    ShadedColumn(graf, {m - 0.6, m - 0.55, m - 0.45, m - 0.4}, zeroY, projection);
  }
  ShadedColumn(graf, {m - 0.7, m - 0.6, m - 0.4, m - 0.3}, zeroY, minutes);
}

}  // namespace

void YearGrafView(GraphState& state, ViewPanel& panel) {
  Canvas view(panel.picView.surface());
  Canvas graf(panel.picGraf.surface());
  const AxisMetrics metrics = BeginGraph(view, graf, panel, YearTitle(state.ViewDate.year));

  if (state.table.DatCount <= 0) {
    EndWithoutData(view, panel);
    return;
  }
  panel.picGraf.SetVisible(true);

  const std::span<const UsageRecord> records = ValidRecords(state.table);
  const std::size_t count = records.size();
  const YearFigures figures = ComputeYearFigures(records);
  const float average = figures.total / static_cast<float>(count);

  PrintPanelLine(view, panel, kTotalRow, metrics.textHeight, kCyan, " 合計：" + HoursAndMinutes(figures.totalMinutes));
  PrintPanelLine(view, panel, kAverageRow, metrics.textHeight, kCyan, " 平均：" + HoursAndMinutes(figures.averageMinutes));

  const std::int32_t axisMins = GetAxisMins(figures.largest, records.back().plan, state.axis);
  const double f = axisMins;
  const double k = AxisView(graf, kMonths, kRightMargin, axisMins, metrics);

  for (int j = 0; j < kMonths; ++j) {
    graf.Line(j, 0, j, f, kMediumGreen);
    const std::string label = std::to_string(j + 1);
    graf.Print(j + 0.5 - graf.TextWidth(label) / 2.0, f + k / 3.0, label);
  }
  graf.Line(kMonths, 0, kMonths, f, kMediumGreen);

  graf.SetLineStyle(platform::LineStyle::Dotted);
  graf.Line(0, f - static_cast<double>(average), kMonths, f - static_cast<double>(average), kBrightGreen);
  graf.SetLineStyle(platform::LineStyle::Solid);

  const bool flat = state.GrafType == 0;
  for (const UsageRecord& record : records) MonthBar(graf, record, f, flat);

  state.GrafAxisMins = axisMins;
  state.grafScale = graf.scale();
  panel.picPosOption.SetVisible(false);
  panel.picView.Repaint();
  panel.picGraf.Repaint();
}

}  // namespace kovarine
