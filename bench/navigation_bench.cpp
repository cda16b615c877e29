// One navigation step of the meter on a billing file of 30 years of daily reports, as the
// forward button or the right arrow key makes it: the month loader for the next month from the
// warm cache, then GrafView on QImage surfaces of the design size (panel inner area 334 × 108,
// canvas 222 × 108), and the same step at a display scale of 200 % (668 × 216, 444 × 216). Set
// beside one plain scan of the same text for a key that is not in it; prints, after Google
// Benchmark's own table, each time as a multiple of that scan and the step at 200 % as a
// multiple of the step at 100 %.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "billing/loaders.h"
#include "graph/graf_view.h"
#include "graph/panel_layout.h"
#include "platform/file_system.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/picture_border.h"
#include "platform/qt/qimage_picture.h"
#include "platform/scale.h"
#include "bench/bench_files.h"
#include "bench/scan_ratios.h"

namespace {

using namespace kovarine;

using bench::kLastDay;
using bench::SilentMessages;
constexpr int kYears = 30;

// The 30-year file, a reader whose cache holds it, and the view panel at its design size at the
// scale.
struct Meter {
  explicit Meter(double scale = 1.0)
      : layout(DefaultPanelLayout(platform::ScalePixels(338, scale), platform::ScalePixels(112, scale), scale,
                                  platform::PictureBorder(scale))),
        picView(0, 0, layout.innerWidth, layout.innerHeight, scale),
        picGraf(layout.grafLeft, 0, layout.grafWidth, layout.grafHeight, scale),
        picPosOption(layout.posOptionLeft, layout.buttonTop, layout.buttonSize, layout.buttonSize, scale) {
    path = bench::GeneratedBillingFile(kYears);
    reader.GetLogText(path);  // warm the cache
    first = FirstOfMonth(AddMonths(AddYears(kLastDay, -kYears), 1));
  }

  // The month after date, back to the first full month after the file's last one.
  Date NextMonth(const Date& date) const {
    const Date next = AddMonths(date, 1);
    return next.year > kLastDay.year || (next.year == kLastDay.year && next.month > kLastDay.month) ? first : next;
  }

  std::string path;
  SilentMessages messages;
  LogReader reader{messages};
  Date first;
  const PanelLayout layout;
  platform::QImagePicture picView;
  platform::QImagePicture picGraf;
  platform::QImagePicture picPosOption;
  ViewPanel panel{picView, picGraf, picPosOption};
};

Meter& TheMeter() {
  static Meter meter;
  return meter;
}

Meter& TheMeterAt200() {
  static Meter meter(2.0);
  return meter;
}

// The style of the run: 0 flat, 1 3-D with the data-point marks (the most drawing there is).
GraphState StateFor(const benchmark::State& bench, std::int32_t viewMode, const Date& viewDate) {
  GraphState state;
  state.ViewMode = viewMode;
  state.ViewDate = viewDate;
  state.GrafType = static_cast<std::int32_t>(bench.range(0));
  state.PosMode = state.GrafType;
  return state;
}

void PlainScan(benchmark::State& state) {
  Meter& meter = TheMeter();
  bench::RunPlainScan(state, *meter.reader.GetLogText(meter.path).text);
}

// The whole step: the next month's records, then the drawing.
void StepOn(benchmark::State& state, Meter& meter) {
  GraphState graph = StateFor(state, 1, meter.first);
  for (auto _ : state) {
    graph.ViewDate = meter.NextMonth(graph.ViewDate);
    GetMonthDat(graph.ViewDate, meter.path, meter.reader, graph.table);
    GrafView(graph, meter.panel);
    benchmark::DoNotOptimize(graph.GrafAxisMins);
  }
}

void NavigationStep(benchmark::State& state) { StepOn(state, TheMeter()); }
void NavigationStepAt200(benchmark::State& state) { StepOn(state, TheMeterAt200()); }

// Its two halves apart: the load alone, and the drawing of one loaded month.
void MonthLoad(benchmark::State& state) {
  Meter& meter = TheMeter();
  GraphState graph = StateFor(state, 1, meter.first);
  for (auto _ : state) {
    graph.ViewDate = meter.NextMonth(graph.ViewDate);
    GetMonthDat(graph.ViewDate, meter.path, meter.reader, graph.table);
    benchmark::DoNotOptimize(graph.table.DatCount);
  }
}

void MonthDraw(benchmark::State& state) {
  Meter& meter = TheMeter();
  GraphState graph = StateFor(state, 1, Date{2020, 11, 1, 0, 0, 0});
  GetMonthDat(graph.ViewDate, meter.path, meter.reader, graph.table);
  for (auto _ : state) {
    GrafView(graph, meter.panel);
    benchmark::DoNotOptimize(graph.GrafAxisMins);
  }
}

// The same step in the yearly view: the next year's records and the yearly graph.
void YearStep(benchmark::State& state) {
  Meter& meter = TheMeter();
  GraphState graph = StateFor(state, 0, meter.first);
  for (auto _ : state) {
    graph.ViewDate = AddYears(graph.ViewDate, 1);
    if (graph.ViewDate.year > kLastDay.year) graph.ViewDate = meter.first;
    GetYearDat(graph.ViewDate, meter.path, meter.reader, graph.table);
    GrafView(graph, meter.panel);
    benchmark::DoNotOptimize(graph.GrafAxisMins);
  }
}

// 200 one-pixel lines on the canvas's surface, the primitive a graph is made of most.
void SurfaceLines(benchmark::State& state) {
  platform::QImageSurface surface(222, 108);
  const platform::Pen pen{Rgb{0, 127, 0}};
  for (auto _ : state) {
    for (int i = 0; i < 200; ++i) surface.DrawLine(0, i % 108, 221, (i * 7) % 108, pen);
    benchmark::DoNotOptimize(surface.GetPixel(0, 0));
  }
}

void PrintRatios(const bench::TimeCollector& times) {
  const auto scan = times.TimeOf("PlainScan");
  if (!scan) return;
  std::printf("\nTime as a multiple of one plain scan of the %d-year text (%.1f us):\n", kYears, *scan);
  std::printf("%-16s %12s %12s %12s %12s\n", "style", "step", "month load", "month draw", "year step");
  for (const auto& [arg, name] : {std::pair{0, "flat"}, std::pair{1, "3-D, marks"}}) {
    const std::string suffix = "/" + std::to_string(arg);
    std::printf("%-16s %12.4f %12.4f %12.4f %12.4f\n", name, times.Ratio("NavigationStep" + suffix, "PlainScan"),
                times.Ratio("MonthLoad" + suffix, "PlainScan"), times.Ratio("MonthDraw" + suffix, "PlainScan"),
                times.Ratio("YearStep" + suffix, "PlainScan"));
  }
  std::printf("\nThe step at 200 %% as a multiple of the step at 100 %%:\n");
  for (const auto& [arg, name] : {std::pair{0, "flat"}, std::pair{1, "3-D, marks"}}) {
    const std::string suffix = "/" + std::to_string(arg);
    std::printf("%-16s %12.4f\n", name, times.Ratio("NavigationStepAt200" + suffix, "NavigationStep" + suffix));
  }
}

}  // namespace

int main(int argc, char** argv) {
  platform::GuiSession session;  // fonts for the surfaces
  benchmark::RegisterBenchmark("PlainScan", PlainScan)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("SurfaceLines", SurfaceLines)->Unit(benchmark::kMicrosecond);
  for (auto* bench : {benchmark::RegisterBenchmark("NavigationStep", NavigationStep),
                      benchmark::RegisterBenchmark("NavigationStepAt200", NavigationStepAt200),
                      benchmark::RegisterBenchmark("MonthLoad", MonthLoad),
                      benchmark::RegisterBenchmark("MonthDraw", MonthDraw),
                      benchmark::RegisterBenchmark("YearStep", YearStep)}) {
    bench->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
  }
  benchmark::Initialize(&argc, argv);
  bench::TimeCollector times;
  benchmark::RunSpecifiedBenchmarks(&times);
  PrintRatios(times);
  benchmark::Shutdown();
  return 0;
}
