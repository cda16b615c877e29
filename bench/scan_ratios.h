// What the Google Benchmark programs share: the plain scan every figure is set beside, and a
// console reporter that keeps each run's time so the program can print its ratios afterwards.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "billing/log_reader.h"

namespace kovarine::bench {

// One plain scan of the whole text for a key that is in no billing file (a letter for a digit of
// its first year).
inline void RunPlainScan(benchmark::State& state, const LogText& text) {
  std::string key = MakeHeadKey(Date{1950, 1, 1}, 2);
  key[HeadOpening().size() + 2] = 'X';
  // A paged text is read whole once, for the scan to run over memory as a held one's does.
  std::string read;
  const std::string_view bytes =
      text.Paged() != nullptr ? text.Paged()->Bytes(0, text.Size(), text.Size(), read) : text.bytes();
  for (auto _ : state) benchmark::DoNotOptimize(bytes.find(key));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}

// Prints as the console reporter does and keeps each run's time per iteration, in the
// benchmark's own unit.
class TimeCollector final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  std::optional<double> TimeOf(const std::string& name) const {
    const auto it = times_.find(name);
    if (it == times_.end()) return std::nullopt;
    return it->second;
  }

  // The time of `name` as a multiple of the time of `scanName`; 0 when either is missing.
  double Ratio(const std::string& name, const std::string& scanName) const {
    const auto time = TimeOf(name);
    const auto scan = TimeOf(scanName);
    return time && scan && *scan > 0 ? *time / *scan : 0.0;
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace kovarine::bench
