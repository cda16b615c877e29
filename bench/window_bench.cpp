// The meter on Qt Widgets with the 30-year file, in process: from creating the main window to
// its first paint (Form_Load, show, exposed and painted), and one right-arrow step (key press and
// release through the window, reload from the warm cache, redraw and repaint). Set beside one
// plain scan of the billing text for a key that is not in it; prints each time as a multiple of
// that scan after Google Benchmark's table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/fom_main.h"
#include "billing/log_reader.h"
#include "platform/file_system.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_services.h"
#include "bench/bench_files.h"

namespace {

using namespace kovarine;

using bench::SilentMessages;

// The present of every run: noon of the last report day.
constexpr Date kNow{bench::kLastDay.year, bench::kLastDay.month, bench::kLastDay.day, 12, 0, 0};

const std::string& BillingFile() { return bench::GeneratedBillingFile(30); }

// One run of the meter, as the program makes it.
struct Run {
  platform::DefaultRandomSource random{3};
  fomMain form{"\"" + BillingFile() + "\"", kNow, random};
  platform::QtServices services;
  platform::QtFormWindow window{form, services};

  bool StartAndPaint() {
    services.SetMainWindow(&window);
    if (!window.LoadForm()) return false;
    window.ShowAsPlaced();
    if (!QTest::qWaitForWindowExposed(&window)) return false;
    window.repaint();
    return true;
  }
};

void PlainScan(benchmark::State& state) {
  SilentMessages messages;
  LogReader reader(messages);
  const auto text = reader.GetLogText(BillingFile()).text;
  const std::string key = MakeHeadKey(Date{1950, 1, 1}, 2);
  for (auto _ : state) benchmark::DoNotOptimize(text->bytes().find(key));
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

class RatioReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) micros_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatios() const {
    const auto scan = micros_.find("PlainScan");
    if (scan == micros_.end()) return;
    std::printf("\nOn the 30-year file, as a multiple of one plain scan (%.1f us):\n", scan->second);
    for (const char* name : {"StartToFirstPaint", "ArrowStep"}) {
      const auto it = micros_.find(name);
      if (it != micros_.end()) std::printf("  %-18s %10.1f us  %8.2f scans\n", name, it->second, it->second / scan->second);
    }
  }

 private:
  std::map<std::string, double> micros_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  for (auto* bench : {benchmark::RegisterBenchmark("PlainScan", PlainScan),
                      benchmark::RegisterBenchmark("StartToFirstPaint", StartToFirstPaint),
                      benchmark::RegisterBenchmark("ArrowStep", ArrowStep)}) {
    bench->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
