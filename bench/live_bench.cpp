// The meter on Qt Widgets following its billing file, in process: from a change of the file (a
// longer or shorter 3-year file renamed over it by the sample writer) to the main window's
// changed picture, through QFileSystemWatcher, the quiet period, the reload and the redraw.
// Most of it is the quiet period that lets a burst of writes settle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "platform/qt/gui_session.h"
#include "meter/qt/meter_start.h"
#include "tools/sample/sample_writer.h"

namespace {

using namespace kovarine;

constexpr Date kLastDay{2020, 12, 20, 0, 0, 0};
constexpr Date kNow{2020, 12, 20, 12, 0, 0};

sample::SampleOptions Through(const Date& to) {
  sample::SampleOptions options;
  options.from = AddYears(kLastDay, -3);
  options.to = to;
  options.seed = 7;
  return options;
}

void ChangeToRedraw(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "kovarine-bench-live";
  std::filesystem::create_directories(dir);
  const std::string path = platform::PathToUtf8(dir / "usage.log");
  if (sample::WriteSampleFiles(Through(kLastDay), path, std::nullopt) != kDone) {
    state.SkipWithError("cannot write the billing file");
    return;
  }
  platform::DefaultRandomSource random{3};
  MeterStart meter{"\"" + path + "\"", kNow, random};
  platform::QtFormWindow& window = meter.window();
  if (!meter.Start()) {
    state.SkipWithError("the window did not start");
    return;
  }
  if (!QTest::qWaitForWindowExposed(&window)) state.SkipWithError("the window was not exposed");
  bool longer = false;
  for (auto _ : state) {
    const QImage before = window.grab().toImage();
    const Date to = longer ? kLastDay : Date{2020, 12, 19, 0, 0, 0};
    longer = !longer;
    QElapsedTimer clock;
    clock.start();
    if (sample::WriteSampleFiles(Through(to), path, std::nullopt, nullptr, sample::WriteMode::Replace) != kDone) {
      state.SkipWithError("cannot write the billing file");
      break;
    }
    while (window.grab().toImage() == before) {
      if (clock.elapsed() > 5000) {
        state.SkipWithError("the window did not change within 5 s");
        break;
      }
      QTest::qWait(1);
    }
    state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
  }
  window.hide();
}

BENCHMARK(ChangeToRedraw)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  platform::PreferJapaneseFonts();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
