// The month and year loaders with a warm cache on files of 1, 10 and 30 years of daily reports,
// each set beside one plain scan of the same text for a key that is not in it. Prints, after
// Google Benchmark's own table, each load's time as a multiple of that scan.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "billing/loaders.h"
#include "platform/file_system.h"
#include "bench/bench_files.h"

namespace {

using namespace kovarine;

using bench::GeneratedBillingFile;
using bench::kLastDay;
using bench::SilentMessages;
constexpr int kYears[] = {1, 10, 30};

// One generated billing file and a reader whose cache holds it.
struct Fixture {
  std::string path;
  SilentMessages messages;
  LogReader reader{messages};
};

Fixture& FileOf(int years) {
  static std::map<int, Fixture> fixtures;
  auto [it, fresh] = fixtures.try_emplace(years);
  if (fresh) {
    it->second.path = GeneratedBillingFile(years);
    it->second.reader.GetLogText(it->second.path);  // warm the cache
  }
  return it->second;
}

void PlainScan(benchmark::State& state) {
  Fixture& file = FileOf(static_cast<int>(state.range(0)));
  const auto text = file.reader.GetLogText(file.path).text;
  const std::string key = MakeHeadKey(Date{1950, 1, 1}, 2);  // no report is that old
  for (auto _ : state) {
    benchmark::DoNotOptimize(text->bytes().find(key));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text->bytes().size()));
}

void MonthLoad(benchmark::State& state) {
  Fixture& file = FileOf(static_cast<int>(state.range(0)));
  RecordTable table;
  for (auto _ : state) {
    GetMonthDat(kLastDay, file.path, file.reader, table);
    benchmark::DoNotOptimize(table.DatCount);
  }
}

void YearLoad(benchmark::State& state) {
  Fixture& file = FileOf(static_cast<int>(state.range(0)));
  RecordTable table;
  const Date lastFullYear{kLastDay.year - 1, 6, 1, 0, 0, 0};
  for (auto _ : state) {
    GetYearDat(lastFullYear, file.path, file.reader, table);
    benchmark::DoNotOptimize(table.DatCount);
  }
}

void CacheHit(benchmark::State& state) {
  Fixture& file = FileOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(file.reader.GetLogText(file.path).text.get());
  }
}

// Keeps every run's time per iteration (in the runs' unit, microseconds), then prints the ratios.
class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) nanos_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void PrintRatios() const {
    std::printf("\nLoad time as a multiple of one plain scan of the same text:\n");
    std::printf("%-8s %12s %12s %12s %12s\n", "years", "scan (us)", "month load", "year load", "cache hit");
    for (const int years : kYears) {
      const std::string suffix = "/" + std::to_string(years);
      const auto scan = nanos_.find("PlainScan" + suffix);
      if (scan == nanos_.end()) continue;
      auto ratio = [&](const char* name) {
        const auto it = nanos_.find(name + suffix);
        return it == nanos_.end() ? 0.0 : it->second / scan->second;
      };
      std::printf("%-8d %12.1f %12.4f %12.4f %12.4f\n", years, scan->second, ratio("MonthLoad"),
                  ratio("YearLoad"), ratio("CacheHit"));
    }
  }

 private:
  std::map<std::string, double> nanos_;
};

}  // namespace

int main(int argc, char** argv) {
  for (auto* bench : {benchmark::RegisterBenchmark("PlainScan", PlainScan),
                      benchmark::RegisterBenchmark("MonthLoad", MonthLoad),
                      benchmark::RegisterBenchmark("YearLoad", YearLoad),
                      benchmark::RegisterBenchmark("CacheHit", CacheHit)}) {
    for (const int years : kYears) bench->Arg(years);
    bench->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
