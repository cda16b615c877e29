// The meter on Win32 and GDI with a generated billing file, in process: from creating the main window to
// the first WM_PAINT of its canvas (Form_Load, shown as placed, painted by UpdateWindow), and one
// right-arrow step (WM_KEYDOWN and WM_KEYUP sent to the window: reload from the warm cache,
// redraw and repaint). The same two figures as window_bench on Qt, set beside one plain scan of
// the billing text for a key that is not in it. No Google Benchmark for this target: each figure
// is the median of N timed repetitions on steady_clock, after one untimed warm-up.
//
// win32_window_bench [START_REPETITIONS [STEP_REPETITIONS [YEARS]]] (defaults 30, 200 and a
// file of 30 years); the scan is repeated as often as the step.
#include <algorithm>
#include <cstdint>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// The core's headers come first: <windows.h> defines macros (near, far) that are plain names there.
#include "app/fom_main.h"
#include "bench/bench_files.h"
#include "billing/log_reader.h"
#include "billing/report_format.h"
#include "platform/file_system.h"
#include "platform/random_source.h"

#include "meter/win32/meter_start.h"
#include "platform/win32/windows_api.h"
#include "tests/win32_e2e/window_pixels.h"

namespace {

using namespace kovarine;
using Clock = std::chrono::steady_clock;

// The present of every run: noon of the last report day.
constexpr Date kNow{bench::kLastDay.year, bench::kLastDay.month, bench::kLastDay.day, 12, 0, 0};

// Years of daily reports in the billing file (the third argument).
int years = 30;

const std::string& BillingFile() { return bench::GeneratedBillingFile(years); }

double Micros(Clock::duration elapsed) { return std::chrono::duration<double, std::micro>(elapsed).count(); }

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Dispatches whatever the windows have queued (outside the timed parts).
void PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// Counts the WM_PAINT messages that a window's own procedure has handled: a subclass of the
// canvas's window that calls the picture's procedure first.
class PaintCounter {
 public:
  explicit PaintCounter(HWND hwnd) : hwnd_(hwnd) {
    SetPropW(hwnd_, kProperty, this);
    original_ = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&PaintCounter::WindowProc)));
  }
  ~PaintCounter() {
    if (IsWindow(hwnd_)) {
      SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original_));
      RemovePropW(hwnd_, kProperty);
    }
  }
  PaintCounter(const PaintCounter&) = delete;
  PaintCounter& operator=(const PaintCounter&) = delete;

  int paints() const { return paints_; }

 private:
  static constexpr const wchar_t* kProperty = L"KovarineBenchPaintCounter";

  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* counter = static_cast<PaintCounter*>(GetPropW(hwnd, kProperty));
    if (counter == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    const LRESULT result = CallWindowProcW(counter->original_, hwnd, message, wParam, lParam);
    if (message == WM_PAINT) ++counter->paints_;
    return result;
  }

  HWND hwnd_;
  WNDPROC original_ = nullptr;
  int paints_ = 0;
};

// One run of the meter, as Kovarine.exe makes it (MeterStart). Its view starts on the month of
// kNow, the last of the file; as in window_bench the steps go right and left by turns, into the
// month after the file (no reports: the no-data view) and back.
struct Run {
  platform::DefaultRandomSource random{3};
  MeterStart meter{"\"" + BillingFile() + "\"", kNow, random};
  platform::Win32FormWindow& window = meter.window();
  PaintCounter canvasPaints{window.picture(fomMain::kPicGraf)->hwnd()};

  // True once the canvas's first WM_PAINT has been handled.
  bool StartAndPaint() {
    if (!meter.Start()) return false;  // ShowWindow, then UpdateWindow of the window and its children
    if (canvasPaints.paints() == 0) UpdateWindow(window.picture(fomMain::kPicGraf)->hwnd());
    return canvasPaints.paints() > 0;
  }

  // One key press and release through the window, as the keyboard sends them, and the repaint.
  void Step(WPARAM key) {
    const HWND hwnd = window.hwnd();
    const auto scanCode = static_cast<LPARAM>(MapVirtualKeyW(static_cast<UINT>(key), MAPVK_VK_TO_VSC));
    const LPARAM down = 1 | (scanCode << 16) | (LPARAM{1} << 24);
    const LPARAM up = down | (LPARAM{1} << 30) | (LPARAM{1} << 31);
    SendMessageW(hwnd, WM_KEYDOWN, key, down);
    SendMessageW(hwnd, WM_KEYUP, key, up);
    UpdateWindow(hwnd);
  }

  // What the view panel shows, read back from its window. The panel keeps its drawing: a step
  // redraws it and shows it at once (Repaint), without a WM_PAINT; one only comes when the
  // canvas is hidden in front of it (a month without reports), so counting paints missed every
  // step back.
  std::vector<std::uint32_t> PanelPixels() const {
    return test::WindowPixels(window.picture(fomMain::kPicView)->hwnd()).bits;
  }
};

void Fail(const char* what) {
  std::fflush(stdout);
  std::fprintf(stderr, "win32_window_bench: %s\n", what);
  std::exit(1);
}

double PlainScan(int repetitions) {
  bench::SilentMessages messages;
  LogReader reader(messages, platform::RealFileAccess(), TextLimits::HeldWhole());
  const auto text = reader.GetLogText(BillingFile()).text;
  if (text == nullptr || text->bytes().empty()) Fail("the billing file could not be read");
  // A key in no billing file: a letter for a digit of its first year.
  std::string key = MakeHeadKey(Date{1950, 1, 1}, 2);
  key[HeadOpening().size() + 2] = 'X';
  std::vector<double> times;
  volatile std::size_t found = 0;
  for (int i = -1; i < repetitions; ++i) {
    const auto start = Clock::now();
    found = text->bytes().find(key);
    const auto elapsed = Clock::now() - start;
    if (i >= 0) times.push_back(Micros(elapsed));
  }
  if (found != std::string::npos) Fail("the plain scan found its key");
  return Median(times);
}

struct StartFigures {
  double startToFirstPaint;
  double closing;  // hiding is not timed; destroying the window and the form is
};

StartFigures StartToFirstPaint(int repetitions) {
  std::vector<double> starts;
  std::vector<double> closings;
  for (int i = -1; i < repetitions; ++i) {
    const auto start = Clock::now();
    auto run = std::make_unique<Run>();
    if (!run->StartAndPaint()) Fail("the window did not start and paint");
    const auto painted = Clock::now();
    run->window.Hide();
    PumpMessages();
    const auto closing = Clock::now();
    run.reset();
    const auto closed = Clock::now();
    PumpMessages();
    if (i >= 0) {
      starts.push_back(Micros(painted - start));
      closings.push_back(Micros(closed - closing));
    }
  }
  return StartFigures{Median(starts), Median(closings)};
}

// A bare window under the same Wine, the anchor of StartToFirstPaint: a top-level window of the
// meter's size with one Japanese label, from its creation to the label's first WM_PAINT.
double BareWindowFirstPaint(int repetitions) {
  static const ATOM windowClass = [] {
    WNDCLASSW bare{};
    bare.lpfnWndProc = DefWindowProcW;
    bare.hInstance = GetModuleHandleW(nullptr);
    bare.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    bare.lpszClassName = L"KovarineBenchBareWindow";
    return RegisterClassW(&bare);
  }();
  if (windowClass == 0) Fail("the bare window's class was not registered");
  std::vector<double> times;
  for (int i = -1; i < repetitions; ++i) {
    const auto start = Clock::now();
    const HWND window = CreateWindowExW(0, L"KovarineBenchBareWindow", L"Kovarine", WS_OVERLAPPEDWINDOW, 100, 100,
                                        338, 112, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    const HWND label = CreateWindowExW(0, L"STATIC", L"年間ｱｸｾｽ量ｸﾞﾗﾌ", WS_CHILD | WS_VISIBLE, 8, 8, 200, 20, window,
                                       nullptr, GetModuleHandleW(nullptr), nullptr);
    if (window == nullptr || label == nullptr) Fail("the bare window was not made");
    int paints = 0;
    {
      PaintCounter labelPaints(label);
      ShowWindow(window, SW_SHOWNORMAL);
      UpdateWindow(window);
      if (labelPaints.paints() == 0) UpdateWindow(label);
      paints = labelPaints.paints();
    }
    const auto painted = Clock::now();
    DestroyWindow(window);
    PumpMessages();
    if (paints == 0) Fail("the bare window's label was not painted");
    if (i >= 0) times.push_back(Micros(painted - start));
  }
  return Median(times);
}

double ArrowStep(int repetitions) {
  Run run;
  if (!run.StartAndPaint()) Fail("the window did not start and paint");
  PumpMessages();
  std::vector<double> times;
  bool forward = true;
  std::vector<std::uint32_t> shown = run.PanelPixels();
  for (int i = -1; i < repetitions; ++i) {
    const auto start = Clock::now();
    run.Step(forward ? VK_RIGHT : VK_LEFT);
    const auto elapsed = Clock::now() - start;
    // Each step shows another month: the title alone differs.
    std::vector<std::uint32_t> now = run.PanelPixels();
    if (now.empty() || now == shown) Fail("a step did not change what the view panel shows");
    shown = std::move(now);
    PumpMessages();
    forward = !forward;
    if (i >= 0) times.push_back(Micros(elapsed));
  }
  run.window.Hide();
  return Median(times);
}

int Repetitions(int argc, wchar_t** argv, int index, int fallback) {
  if (argc <= index) return fallback;
  const long value = std::wcstol(argv[index], nullptr, 10);
  return value > 0 && value < 1000000 ? static_cast<int>(value) : fallback;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const int startRepetitions = Repetitions(argc, argv, 1, 30);
  const int stepRepetitions = Repetitions(argc, argv, 2, 200);
  years = Repetitions(argc, argv, 3, 30);

  std::printf("Win32 window benchmark: %s\n", BillingFile().c_str());
  std::printf("File size: %.1f MiB\n",
              static_cast<double>(std::filesystem::file_size(platform::ToFsPath(BillingFile()))) / 1048576.0);
  const double scan = PlainScan(stepRepetitions);
  const StartFigures start = StartToFirstPaint(startRepetitions);
  const double step = ArrowStep(stepRepetitions);
  const double bare = BareWindowFirstPaint(startRepetitions);

  std::printf("Medians: PlainScan and ArrowStep of %d, StartToFirstPaint of %d repetitions.\n", stepRepetitions,
              startRepetitions);
  std::printf("  %-18s %10.1f us\n", "PlainScan", scan);
  std::printf("  %-18s %10.1f us\n", "StartToFirstPaint", start.startToFirstPaint);
  std::printf("  %-18s %10.1f us\n", "ArrowStep", step);
  std::printf("  %-18s %10.1f us  (a bare window with one Japanese label: the anchor of StartToFirstPaint)\n",
              "BareWindowPaint", bare);
  std::printf("  %-18s %10.1f us  (destroying the hidden window and its form; not in StartToFirstPaint)\n",
              "Closing", start.closing);
  std::printf("\nOn the %d-year file, as a multiple of one plain scan (%.1f us):\n", years, scan);
  std::printf("  %-18s %10.1f us  %8.2f scans\n", "StartToFirstPaint", start.startToFirstPaint,
              start.startToFirstPaint / scan);
  std::printf("  %-18s %10.1f us  %8.2f scans\n", "ArrowStep", step, step / scan);
  return 0;
}
