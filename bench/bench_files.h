// What the benchmarks share: billing files of daily reports generated once per run, and a
// message service that says nothing.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/file_system.h"
#include "platform/message_service.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::bench {

// The last report day of every generated file, late enough that a file can span 100 years of
// two-digit report years (1930 to 2029).
inline constexpr Date kLastDay{2029, 12, 20, 0, 0, 0};
// The first day a report block can show with two-digit years (its column 0 is January 1930).
inline constexpr Date kFirstReportDay{1930, 3, 1, 0, 0, 0};

// A file of `years` years of daily reports ending on kLastDay (seed 7), written on first use into
// the temporary folder; its UTF-8 path.
inline const std::string& GeneratedBillingFile(int years) {
  static std::map<int, std::string> paths;
  auto [it, fresh] = paths.try_emplace(years);
  if (fresh) {
    const auto dir = std::filesystem::temp_directory_path() / "kovarine-bench";
    std::filesystem::create_directories(dir);
    it->second = platform::PathToUtf8(dir / ("usage" + std::to_string(years) + "y.log"));
    sample::SampleOptions options;
    options.to = kLastDay;
    options.from = std::max(AddYears(kLastDay, -years), kFirstReportDay);
    options.seed = 7;
    if (sample::WriteSampleFiles(options, it->second, std::nullopt) != kDone) std::abort();
  }
  return it->second;
}

class SilentMessages final : public platform::MessageService {
 public:
  void ShowMessage(std::string_view, platform::MessageIcon) override {}
};

}  // namespace kovarine::bench
