// The rules by which the open main window follows the billing file and the calendar: whether
// the files differ from those the view was loaded from, and where the view goes when the date
// moves on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "base/date.h"
#include "billing/log_reader.h"
#include "platform/file_access.h"

namespace kovarine {

// What the reader's cache compares, plus whether there is a file at all (a missing file leaves
// the cache as it was).
struct FileKey {
  bool present = false;  // an ordinary file at the billing path
  std::optional<std::filesystem::file_time_type> timeStamp;  // the main file's; nothing when absent
  decltype(LogCache::partCount) partCount = 0;               // continuation files; 0 when absent
  friend bool operator==(const FileKey&, const FileKey&) = default;
};

// The billing file's key as the files stand now, taken as the reader takes it (Probe): its time
// stamp and continuation count, or the key of no file. One probe of the main file and one per
// continuation file plus one; no file is opened.
FileKey CurrentFileKey(std::string_view path, platform::FileAccess& files, const LogReader& reader);

// The key of the text a load delivered: the cache's time stamp and part count when a file was
// there, the key of no file otherwise.
FileKey LoadedFileKey(bool present, const LogCache& cache);

// Whether a view of this mode and date shows the period that contains `day`: its year in the
// yearly view (ViewMode 0), its month otherwise.
bool ShowsPeriodOf(std::int32_t viewMode, const Date& viewDate, const Date& day);

// Where the view goes when the present moves from `before` to `today`: to `today` when the view
// showed before's period and today lies in another one; nothing when the view stays (the date
// stayed in the period, or the view had been stepped away from it).
std::optional<Date> CalendarMove(std::int32_t viewMode, const Date& viewDate, const Date& before, const Date& today);

}  // namespace kovarine
