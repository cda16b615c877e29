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
#include "bench/scan_ratios.h"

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
  bench::RunPlainScan(state, *file.reader.GetLogText(file.path).text);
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

void PrintRatios(const bench::TimeCollector& times) {
  std::printf("\nLoad time as a multiple of one plain scan of the same text:\n");
  std::printf("%-8s %12s %12s %12s %12s\n", "years", "scan (us)", "month load", "year load", "cache hit");
  for (const int years : kYears) {
    const std::string suffix = "/" + std::to_string(years);
    const auto scan = times.TimeOf("PlainScan" + suffix);
    if (!scan) continue;
    std::printf("%-8d %12.1f %12.4f %12.4f %12.4f\n", years, *scan, times.Ratio("MonthLoad" + suffix, "PlainScan" + suffix),
                times.Ratio("YearLoad" + suffix, "PlainScan" + suffix), times.Ratio("CacheHit" + suffix, "PlainScan" + suffix));
  }
}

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
  bench::TimeCollector times;
  benchmark::RunSpecifiedBenchmarks(&times);
  PrintRatios(times);
  benchmark::Shutdown();
  return 0;
}
