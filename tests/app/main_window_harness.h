// A main window started on the fake platform over a billing file written in a fresh folder, for
// the tests of the popup menu, its commands and the canvas's pointer events: the shared
// MeterWindow, with the folder and the file access it starts on.
#pragma once

#include <chrono>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "app/fom_main.h"
#include "settings/settings_writer.h"
#include "tests/app/main_window_fixture.h"
#include "tests/billing/block_builder.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine::test {

// The moment every test window starts at.
inline constexpr Date kNow{2001, 5, 20, 12, 30, 0};

// One report a day from New Year to kNow: the year and the month of kNow both have records.
inline std::string ReportsThroughNow() { return DailyReports(Date{2001, 1, 1}, Date{2001, 5, 20}); }
// One report a day up to the end of April: the year of kNow has records, its month has none.
inline std::string ReportsThroughApril() { return DailyReports(Date{2001, 1, 1}, Date{2001, 4, 30}); }

// The real file system, until `failing` is set: then the billing file seems to have changed and
// cannot be read. A path in `hidden` is no ordinary file (as a hidden or system file is not).
class SwitchableFiles final : public test::RealFiles {
 public:
  bool IsOrdinaryFile(std::string_view path) override {
    return hidden.count(std::string(path)) == 0 && RealFiles::IsOrdinaryFile(path);
  }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) override {
    auto time = RealFiles::LastWriteTime(path);
    if (failing && time) *time += std::chrono::hours(1);
    return time;
  }
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    if (failing) return std::nullopt;
    return RealFiles::ReadBytes(path, length);
  }
  bool failing = false;
  std::set<std::string> hidden;
};

// The folder and the file access of a MainWindow, made before its window.
struct MainWindowFolder {
  TempDir dir;
  SwitchableFiles files;
};

class MainWindow : public MainWindowFolder, public meter::MeterWindow {
 public:
  // billingBytes: the billing file's content, or nothing for a path that names no file.
  // settings: written to a Kovarine.ini named as the second argument, or none.
  explicit MainWindow(const std::optional<std::string>& billingBytes,
                      const std::optional<Settings>& settings = std::nullopt, Date now = kNow)
      : MeterWindow(WriteArguments(dir, billingBytes, settings), now, files), loaded(Load()) {}

  // The defaults of a 1024 × 768 screen with the view options given.
  static Settings WithOptions(std::int32_t viewMode, std::int32_t axisMode, bool axisOver, std::int32_t grafType) {
    Settings settings{};
    RegDatInit(settings, ScreenSize{1024, 768, test::kDesignWindow});
    settings.ViewMode = viewMode;
    settings.AxisMode = axisMode;
    settings.AxisOver = axisOver;
    settings.GrafType = grafType;
    return settings;
  }

  // The pixel of the canvas at canvas position (x, y), as the last drawing laid the canvas out.
  int PixelX(double x) { return static_cast<int>(std::lround(graph().grafScale.ToPixelX(x))); }
  int PixelY(double y) { return static_cast<int>(std::lround(graph().grafScale.ToPixelY(y))); }

  bool loaded = false;

 private:
  // Writes the files into the folder; the command line that names them.
  static std::string WriteArguments(TempDir& dir, const std::optional<std::string>& billingBytes,
                                    const std::optional<Settings>& settings) {
    const std::string billingPath = dir.File("ab123456.log");
    if (billingBytes) dir.Write("ab123456.log", *billingBytes);
    std::string arguments = "\"" + billingPath + "\"";
    if (settings) arguments += " \"" + dir.Write("Kovarine.ini", FormatSettings(*settings)) + "\"";
    return arguments;
  }
};

}  // namespace kovarine::test
