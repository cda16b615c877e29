#include "app/live_rules.h"

namespace kovarine {

FileKey CurrentFileKey(std::string_view path, platform::FileAccess& files, const LogReader& reader) {
  const platform::PathProbe probe = files.Probe(path);
  switch (probe.kind) {
    case platform::PathKind::kMissing:
      return FileKey{};
    case platform::PathKind::kRejected:
      // A path the system refuses matches no loaded key: every look tries a load, which fails
      // quietly and opens nothing.
      return FileKey{true, {}};
    case platform::PathKind::kOrdinary:
      break;
  }
  return FileKey{true, reader.CurrentStamps(path, probe)};
}

FileKey LoadedFileKey(bool present, const LogCache& cache) {
  if (!present) return FileKey{};
  return FileKey{true, cache.stamps};
}

bool ShowsPeriodOf(std::int32_t viewMode, const Date& viewDate, const Date& day) {
  if (viewDate.year != day.year) return false;
  return viewMode == 0 || viewDate.month == day.month;
}

std::optional<Date> CalendarMove(std::int32_t viewMode, const Date& viewDate, const Date& before, const Date& today) {
  if (ShowsPeriodOf(viewMode, today, before)) return std::nullopt;
  if (!ShowsPeriodOf(viewMode, viewDate, before)) return std::nullopt;
  return today;
}

}  // namespace kovarine
