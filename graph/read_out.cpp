#include "graph/read_out.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/date.h"
#include "base/rounding.h"
#include "graph/figures.h"
#include "base/minutes_text.h"
#include "graph/graph_frame.h"

namespace kovarine {
namespace {


// The month column (yearly graph) of canvas position x: the column from m − 1 to m gives m.
// Nothing for a position that names no integer (far outside the canvas, or not a number).
std::optional<std::int32_t> MonthColumn(float x) {
  return RoundToInt32(static_cast<double>(x) + 0.5);
}

// Minutes under the pointer: the zero line lies at y = GrafAxisMins.
float ValueAt(const GraphState& state, float y) {
  return static_cast<float>(static_cast<double>(state.GrafAxisMins) - static_cast<double>(y));
}

// A running month's count scaled to the whole month, as the yearly graph projects its minutes.
std::int32_t ProjectToMonth(std::int32_t value, const Date& date) {
  UsageRecord scaled;
  scaled.date = date;
  scaled.minutes = value;
  return ProjectedMinutes(scaled);
}

std::string MonthText(const UsageRecord& record) {
  return std::to_string(record.date.year) + "年" + std::to_string(record.date.month) + "月  " +
         record.plan + "  " + std::to_string(record.calls) + "回  " +
         HoursAndMinutes(record.minutes);
}

std::string ProjectedMonthText(const UsageRecord& record, std::int32_t calls,
                               std::int32_t minutes) {
  return std::to_string(record.date.year) + "年" + std::to_string(record.date.month) +
         "月（予想）  " + record.plan + "  " + std::to_string(calls) + "回  " +
         HoursAndMinutes(minutes);
}

// The usage a record added since the record before it (its own totals for the first).
std::string DayText(const UsageRecord& record, const UsageRecord* previous) {
  std::int64_t calls = record.calls;
  std::int64_t minutes = record.minutes;
  if (previous != nullptr) {
    calls -= previous->calls;
    minutes -= previous->minutes;
  }
  return std::to_string(record.date.month) + "月" + std::to_string(record.date.day) + "日  " +
         std::to_string(calls) + "回  " + std::to_string(minutes) + "分";
}

std::string YearReadOut(const GraphState& state, float x, float y) {
  const std::optional<std::int32_t> month = MonthColumn(x);
  if (!month) return {};
  const double value = static_cast<double>(ValueAt(state, y));
  for (const UsageRecord& record : ValidRecords(state.table)) {
    if (record.date.month > *month) break;
    if (record.date.month < *month) continue;
    if (value >= 0.0 && value <= static_cast<double>(record.minutes)) return MonthText(record);
    if (!record.isFinal) {
      const std::int32_t projectedMinutes = ProjectToMonth(record.minutes, record.date);
      if (value > static_cast<double>(record.minutes) &&
          value <= static_cast<double>(projectedMinutes)) {
        return ProjectedMonthText(record, ProjectToMonth(record.calls, record.date),
                                  projectedMinutes);
      }
    }
  }
  return {};
}

// Half of one day's pixel width, in minutes: the pointer touches a point inside a square of one
// day's width around it. 0 for a canvas without pixels.
float Tolerance(const CanvasScale& scale) {
  const double daysPerPixel = std::fabs(scale.PixelSizeX());
  if (daysPerPixel == 0.0) return 0.0F;
  const double dayPixels = 1.0 / daysPerPixel;
  return static_cast<float>(dayPixels * std::fabs(scale.PixelSizeY()) / 2.0);
}

std::string MonthReadOut(const GraphState& state, float x, float y) {
  const std::optional<std::int32_t> day = RoundToInt32(static_cast<double>(x));
  if (!day) return {};
  const float tolerance = Tolerance(state.grafScale);
  const float value = ValueAt(state, y);
  if (*day == 0) {
    if (!(std::fabs(value) <= tolerance)) return {};
    return std::to_string(state.ViewDate.month) + "月先頭  0回  0分";
  }
  const std::span<const UsageRecord> records = ValidRecords(state.table);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const UsageRecord& record = records[i];
    if (record.date.day > *day) break;
    if (record.date.day < *day) continue;
    if (!(std::fabs(static_cast<float>(record.minutes) - value) <= tolerance)) return {};
    return DayText(record, i == 0 ? nullptr : &records[i - 1]);
  }
  return {};
}

}  // namespace

std::string GrafToolTipText(const GraphState& state, float x, float y) {
  return state.ViewMode == 0 ? YearReadOut(state, x, y) : MonthReadOut(state, x, y);
}

std::vector<std::string> GrafRecordTexts(const GraphState& state) {
  std::vector<std::string> texts;
  const std::span<const UsageRecord> records = ValidRecords(state.table);
  for (std::size_t i = 0; i < records.size(); ++i) {
    const UsageRecord& record = records[i];
    if (state.ViewMode != 0) {
      texts.push_back(DayText(record, i == 0 ? nullptr : &records[i - 1]));
      continue;
    }
    texts.push_back(MonthText(record));
    if (!record.isFinal) {
      texts.push_back(ProjectedMonthText(record, ProjectToMonth(record.calls, record.date),
                                         ProjectToMonth(record.minutes, record.date)));
    }
  }
  return texts;
}

void GrafMouseDown(GraphState& state, float x, float y) {
  state.GrafDownX = x;
  state.GrafDownY = y;
}

GrafRequest GrafMouseUp(int button) {
  if (button == kRightButton) return {GrafRequest::Kind::PopupMenu, 0};
  return {};
}

GrafRequest GrafDblClick(GraphState& state) {
  if (state.ViewMode != 0) return {GrafRequest::Kind::ViewCommand, 0};
  const std::optional<std::int32_t> month = MonthColumn(state.GrafDownX);
  if (!month || *month < 1 || *month > 12) return {};
  state.ViewDate = FirstOfMonth(Date{state.ViewDate.year, *month, 1});
  return {GrafRequest::Kind::ViewCommand, 1};
}

}  // namespace kovarine
