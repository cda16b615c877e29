// The meter on Qt Widgets with the 30-year file, in process: from creating the main window to
// its first paint (Form_Load, show, exposed and painted), and one right-arrow step (key press and
// release through the window, reload from the warm cache, redraw and repaint). Set beside one
// plain scan of the billing text for a key that is not in it; prints each time as a multiple of
// that scan after Google Benchmark's table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "billing/log_reader.h"
#include "platform/file_system.h"
#include "platform/qt/gui_session.h"
#include "meter/qt/meter_start.h"
#include "bench/bench_files.h"
#include "bench/scan_ratios.h"

namespace {

using namespace kovarine;

using bench::SilentMessages;

// The present of every run: noon of the last report day.
constexpr Date kNow{bench::kLastDay.year, bench::kLastDay.month, bench::kLastDay.day, 12, 0, 0};

const std::string& BillingFile() { return bench::GeneratedBillingFile(30); }

// One run of the meter, as the program makes it (MeterStart).
struct Run {
  platform::DefaultRandomSource random{3};
  MeterStart meter{"\"" + BillingFile() + "\"", kNow, random};
  platform::QtFormWindow& window = meter.window();

  bool StartAndPaint() {
    if (!meter.Start()) return false;
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.repaint();
    return true;
  }
};

void PlainScan(benchmark::State& state) {
  SilentMessages messages;
  LogReader reader(messages);
  bench::RunPlainScan(state, *reader.GetLogText(BillingFile()).text);
}

void StartToFirstPaint(benchmark::State& state) {
  for (auto _ : state) {
    Run run;
    if (!run.StartAndPaint()) state.SkipWithError("the window did not start");
    state.PauseTiming();
    run.window.hide();
    state.ResumeTiming();
  }
}

void ArrowStep(benchmark::State& state) {
  Run run;
  if (!run.StartAndPaint()) state.SkipWithError("the window did not start");
  bool forward = true;
  for (auto _ : state) {
    QTest::keyClick(&run.window, forward ? Qt::Key_Right : Qt::Key_Left);
    run.window.repaint();
    forward = !forward;
  }
  run.window.hide();
}

void PrintRatios(const bench::TimeCollector& times) {
  const auto scan = times.TimeOf("PlainScan");
  if (!scan) return;
  std::printf("\nOn the 30-year file, as a multiple of one plain scan (%.1f us):\n", *scan);
  for (const char* name : {"StartToFirstPaint", "ArrowStep"}) {
    if (const auto time = times.TimeOf(name)) {
      std::printf("  %-18s %10.1f us  %8.2f scans\n", name, *time, times.Ratio(name, "PlainScan"));
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // A fixed threshold: glibc would otherwise raise it after the first large free, and later runs
  // would reuse pages already faulted in, which a real start never finds.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  for (auto* bench : {benchmark::RegisterBenchmark("PlainScan", PlainScan),
                      benchmark::RegisterBenchmark("StartToFirstPaint", StartToFirstPaint),
                      benchmark::RegisterBenchmark("ArrowStep", ArrowStep)}) {
    bench->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  bench::TimeCollector times;
  benchmark::RunSpecifiedBenchmarks(&times);
  PrintRatios(times);
  benchmark::Shutdown();
  return 0;
}
