// The rules by which the open main window follows the billing file and the calendar: whether
// the files differ from those the view was loaded from, and where the view goes when the date
// moves on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "base/date.h"
#include "billing/log_reader.h"
#include "platform/file_access.h"

namespace kovarine {

// What a refresh compares: every file's time stamp, length and identity (the reader's cache
// itself compares only the main file's time stamp and the number of continuation files, which
// misses a continuation file written in place and two writes within the time stamp's
// resolution), plus whether there is a file at all (a missing file leaves the cache as it was).
struct FileKey {
  bool present = false;          // an ordinary file at the billing path
  std::vector<FileStamp> stamps;  // the main file's, then each continuation file's; empty when
                                 // absent or when the system refuses the path
  friend bool operator==(const FileKey&, const FileKey&) = default;
};

// The billing file's key as the files stand now, taken as the reader takes it (Probe), or the
// key of no file. One probe of the main file and one per continuation file plus one; no file is
// opened.
FileKey CurrentFileKey(std::string_view path, platform::FileAccess& files, const LogReader& reader);

// The key of the text a load delivered: the stamps the cache's text was read with when a file
// was there, the key of no file otherwise.
FileKey LoadedFileKey(bool present, const LogCache& cache);

// Whether a view of this mode and date shows the period that contains `day`: its year in the
// yearly view (ViewMode 0), its month otherwise.
bool ShowsPeriodOf(std::int32_t viewMode, const Date& viewDate, const Date& day);

// Where the view goes when the present moves from `before` to `today`: to `today` when the view
// showed before's period and today lies in another one; nothing when the view stays (the date
// stayed in the period, or the view had been stepped away from it).
std::optional<Date> CalendarMove(std::int32_t viewMode, const Date& viewDate, const Date& before, const Date& today);

}  // namespace kovarine
