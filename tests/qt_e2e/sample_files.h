// The billing file and settings paths the end-to-end tests start the meter with.
#pragma once

#include <filesystem>
#include <array>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "base/date.h"
#include "billing/log_reader.h"
#include "platform/file_system.h"
#include "tests/support/temp_dir.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::test {

// The present of every run: a running March 2000.
inline constexpr Date kNow{2000, 3, 10, 12, 0, 0};

// Daily reports from 1 December 1999 to `to`.
inline sample::SampleOptions SampleThrough(const Date& to) {
  sample::SampleOptions options;
  options.from = Date{1999, 12, 1};
  options.to = to;
  options.seed = 11;
  return options;
}

// Daily reports from 1 December 1999 to 10 March 2000, written into dir as usage.log.
inline std::string WriteSample(const TempDir& dir) {
  const std::string path = dir.File("usage.log");
  if (sample::WriteSampleFiles(SampleThrough(Date{2000, 3, 10}), path, std::nullopt) != kDone) return {};
  return path;
}

// The argument text of a billing path and a settings path, both quoted.
inline std::string Arguments(const std::string& billing, const std::string& settings = {}) {
  std::string text = "\"" + billing + "\"";
  if (!settings.empty()) text += " \"" + settings + "\"";
  return text;
}

// How a writer adds days to the billing file while the meter is open, for both programs'
// end-to-end suites.
struct WriterCase {
  std::string_view name;
  sample::WriteMode mode;
  bool split;       // the new days go into a continuation file that appears, then grows
  bool holdStamps;  // every file keeps its time stamp (HeldTimeStamps)
};

inline void PrintTo(const WriterCase& c, std::ostream* os) { *os << c.name; }

inline constexpr std::array<WriterCase, 6> kWriterCases{{
    {"AppendedInPlace", sample::WriteMode::Append, false, false},
    {"RenamedOverTheOldFile", sample::WriteMode::Replace, false, false},
    {"InAContinuationFile", sample::WriteMode::Append, true, false},
    {"AppendedUnderOneTimeStamp", sample::WriteMode::Append, false, true},
    {"RenamedUnderOneTimeStamp", sample::WriteMode::Replace, false, true},
    {"InAContinuationFileUnderOneTimeStamp", sample::WriteMode::Append, true, true},
}};

// The time stamps of a billing file and its first continuation files when made, put back by
// Restore: two writes within one second on a file system of one-second time stamps (FAT, ext2
// with small inodes, many network shares), as the reader sees them.
class HeldTimeStamps {
 public:
  explicit HeldTimeStamps(const std::string& billing) : billing_(billing) { Restore(); }
  // Puts back the time stamps held; a file that has appeared since keeps the one it has now.
  void Restore() {
    for (int i = -1; i < 10; ++i) {
      const auto fsPath = platform::ToFsPath(i < 0 ? billing_ : ContinuationPath(billing_, i).value_or(""));
      std::error_code error;
      if (const auto it = held_.find(fsPath); it != held_.end()) {
        std::filesystem::last_write_time(fsPath, it->second, error);
      } else if (const auto time = std::filesystem::last_write_time(fsPath, error); !error) {
        held_[fsPath] = time;
      }
    }
  }

 private:
  std::string billing_;

  std::map<std::filesystem::path, std::filesystem::file_time_type> held_;
};

}  // namespace kovarine::test
