// The month and year loaders with a warm cache on files of 1, 10, 30 and 100 years of daily
// reports, each set beside one plain scan of the same text for a key that is not in it, and the
// first load from a cold reader (read, index, load) of two hostile files beside a benign file of
// the same size: one of blocks whose column fails to parse, one of header lines that each have a
// key of their own. Prints, after Google Benchmark's own table, each load's time as a multiple of
// that scan and of the same load on the 1-year file, and each hostile file's first load as a
// multiple of the benign one's, with the size of each file's header index.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <fstream>
#include <string>

#include "billing/loaders.h"
#include "platform/file_system.h"
#include "bench/bench_files.h"
#include "bench/scan_ratios.h"
#include "tests/billing/block_builder.h"

namespace {

using namespace kovarine;

using bench::GeneratedBillingFile;
using bench::kLastDay;
using bench::SilentMessages;
constexpr int kYears[] = {1, 10, 30, 100};
constexpr int kFirstLoadYears = 30;

// A file of the size of the kFirstLoadYears file made of copies of one report block of it whose
// column 1 calls cell reads "1x" instead of "1回": the month of that column fails at every block.
struct HostileFile {
  std::string path;
  Date month;  // the month of column 1
};

const HostileFile& Hostile() {
  static const HostileFile file = [] {
    const auto benignPath = platform::ToFsPath(GeneratedBillingFile(kFirstLoadYears));
    std::string benign(static_cast<std::size_t>(std::filesystem::file_size(benignPath)), '\0');
    std::ifstream(benignPath, std::ios::binary).read(benign.data(), static_cast<std::streamsize>(benign.size()));
    const auto openings = HeadOpenings(benign);
    if (openings.size() < 2) std::abort();
    std::string block = benign.substr(openings[0], openings[1] - openings[0]);
    block.replace(204, 16, std::string(14, ' ') + "1x");
    UsageRecord record;
    if (GetRecord(record, 0, block, 0) != kDone) std::abort();
    HostileFile hostile;
    hostile.month = AddMonths(FirstOfMonth(record.date), 1);
    std::string bytes;
    while (bytes.size() + block.size() <= benign.size()) bytes += block;
    hostile.path = platform::PathToUtf8(platform::ToFsPath(GeneratedBillingFile(kFirstLoadYears)).parent_path() / "hostile.log");
    std::ofstream(platform::ToFsPath(hostile.path), std::ios::binary) << bytes;
    return hostile;
  }();
  return file;
}

// A file of the size of the kFirstLoadYears file made of 80-byte header lines with distinct keys.
const std::string& DistinctKeys() {
  static const std::string path = [] {
    const auto benignPath = platform::ToFsPath(GeneratedBillingFile(kFirstLoadYears));
    const auto file = benignPath.parent_path() / "distinct-keys.log";
    std::ofstream(file, std::ios::binary) << test::DistinctHeaders(std::filesystem::file_size(benignPath) / 80);
    return platform::PathToUtf8(file);
  }();
  return path;
}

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

// The first load of a reader: the files read and indexed, then the month loaded.
void FirstLoad(benchmark::State& state, const std::string& path, const Date& month) {
  RecordTable table;
  for (auto _ : state) {
    SilentMessages messages;
    LogReader reader(messages);
    GetMonthDat(month, path, reader, table);
    benchmark::DoNotOptimize(table.DatCount);
  }
}

void BenignFirstLoad(benchmark::State& state) { FirstLoad(state, GeneratedBillingFile(kFirstLoadYears), kLastDay); }
void HostileFirstLoad(benchmark::State& state) { FirstLoad(state, Hostile().path, Hostile().month); }
void DistinctKeysFirstLoad(benchmark::State& state) { FirstLoad(state, DistinctKeys(), kLastDay); }

// The header index of a file as a share of the file's bytes.
double IndexShare(const std::string& path) {
  SilentMessages messages;
  LogReader reader(messages, platform::RealFileAccess(), TextLimits::HeldWhole());
  const auto text = reader.GetLogText(path).text;
  return static_cast<double>(text->index().MemoryBytes()) / static_cast<double>(text->bytes().size());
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
  std::printf("\nA step's load (warm cache) as a multiple of the same load on the 1-year file:\n");
  std::printf("%-8s %12s %12s %12s %12s\n", "years", "MiB", "month (us)", "month", "year");
  for (const int years : kYears) {
    const std::string suffix = "/" + std::to_string(years);
    const auto month = times.TimeOf("MonthLoad" + suffix);
    if (!month) continue;
    const double mib = static_cast<double>(std::filesystem::file_size(platform::ToFsPath(GeneratedBillingFile(years)))) / 1048576.0;
    std::printf("%-8d %12.1f %12.2f %12.2f %12.2f\n", years, mib, *month, times.Ratio("MonthLoad" + suffix, "MonthLoad/1"),
                times.Ratio("YearLoad" + suffix, "YearLoad/1"));
  }
  if (const auto benign = times.TimeOf("BenignFirstLoad")) {
    const double mib = static_cast<double>(std::filesystem::file_size(platform::ToFsPath(Hostile().path))) / 1048576.0;
    std::printf("\nFirst load (read, index, month) of files of %.1f MiB, and their header index:\n", mib);
    std::printf("%-28s %12s %10s %12s\n", "file", "time (us)", "x benign", "index/file");
    std::printf("%-28s %12.0f %10.2f %12.4f\n", "benign", *benign, 1.0, IndexShare(GeneratedBillingFile(kFirstLoadYears)));
    std::printf("%-28s %12.0f %10.2f %12.4f\n", "failing columns", times.TimeOf("HostileFirstLoad").value_or(0),
                times.Ratio("HostileFirstLoad", "BenignFirstLoad"), IndexShare(Hostile().path));
    std::printf("%-28s %12.0f %10.2f %12.4f\n", "distinct header keys", times.TimeOf("DistinctKeysFirstLoad").value_or(0),
                times.Ratio("DistinctKeysFirstLoad", "BenignFirstLoad"), IndexShare(DistinctKeys()));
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
  for (auto* bench : {benchmark::RegisterBenchmark("BenignFirstLoad", BenignFirstLoad),
                      benchmark::RegisterBenchmark("HostileFirstLoad", HostileFirstLoad),
                      benchmark::RegisterBenchmark("DistinctKeysFirstLoad", DistinctKeysFirstLoad)}) {
    bench->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  bench::TimeCollector times;
  benchmark::RunSpecifiedBenchmarks(&times);
  PrintRatios(times);
  benchmark::Shutdown();
  return 0;
}
