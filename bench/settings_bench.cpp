// Saving the settings file: PutPara (exclusive temporary, flush, rename, folder flush) in an
// empty folder and in one holding 150 temporaries an interrupted save left, beside a plain write
// and rename with no flush. Prints, after Google Benchmark's own table, each save's time as a
// multiple of the plain one: the price of the durable replacement.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "bench/scan_ratios.h"
#include "platform/file_system.h"
#include "settings/file_replace.h"
#include "settings/settings_writer.h"
#include "tests/support/design_window.h"

namespace {

using namespace kovarine;
namespace fs = std::filesystem;

// A fresh folder for one benchmark, removed when it ends.
struct Folder {
  Folder() {
    std::random_device random;
    path = fs::temp_directory_path() / ("kovarine-bench-" + std::to_string(random()));
    fs::create_directories(path);
  }
  ~Folder() {
    std::error_code error;
    fs::remove_all(path, error);
  }
  std::string File(const char* name) const { return platform::PathToUtf8(path / name); }
  fs::path path;
};

Settings SomeSettings() {
  Settings settings{};
  RegDatInit(settings, ScreenSize{1024, 768, kovarine::test::kDesignWindow});
  return settings;
}

void BM_PlainWriteAndRename(benchmark::State& state) {
  const Folder folder;
  const std::string text = FormatSettings(SomeSettings());
  const fs::path target = folder.path / "Kovarine.ini";
  const fs::path temporary = folder.path / "Kovarine.ini.tmp";
  for (auto _ : state) {
    {
      std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
      out << text;
    }
    fs::rename(temporary, target);
  }
}

void BM_PutPara(benchmark::State& state) {
  const Folder folder;
  const Settings settings = SomeSettings();
  const std::string path = folder.File("Kovarine.ini");
  for (auto _ : state) benchmark::DoNotOptimize(PutPara(settings, path));
}

void BM_PutParaClearing150Leftovers(benchmark::State& state) {
  const Folder folder;
  const Settings settings = SomeSettings();
  const std::string path = folder.File("Kovarine.ini");
  for (auto _ : state) {
    state.PauseTiming();
    for (std::uint64_t tag = 0; tag < 150; ++tag) {
      std::ofstream(folder.path / TemporaryName("Kovarine.ini", tag)) << "half";
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(PutPara(settings, path));
  }
}

BENCHMARK(BM_PlainWriteAndRename)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PutPara)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PutParaClearing150Leftovers)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::TimeCollector reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  for (const char* name : {"BM_PutPara", "BM_PutParaClearing150Leftovers"}) {
    std::printf("%-32s %6.2f x the plain write and rename\n", name, reporter.Ratio(name, "BM_PlainWriteAndRename"));
  }
  benchmark::Shutdown();
  return 0;
}
