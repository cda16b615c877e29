// The main window under test: fomMain on a fake host (MeterWindow, which every main-window test
// starts through), a folder with a billing file and settings files, and the helpers the
// start-up, layout and key tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "app/fom_main.h"
#include "platform/file_access.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "resources/images.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "tests/billing/block_builder.h"
#include "tests/support/fake_platform.h"
#include "tests/support/design_window.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine::test::meter {

// The present moment of every run unless a test says otherwise.
inline constexpr Date kPresent{2000, 1, 31, 12, 0, 0};
// The first and last report day of the billing file.
inline constexpr Date kFirstReport{1999, 1, 1};
inline constexpr Date kLastReport{2000, 3, 10};

// The real file system, except that the files named in `unreadable` cannot be read.
class FailingFiles final : public test::RealFiles {
 public:
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    if (unreadable.count(std::string(path)) != 0) return std::nullopt;
    return RealFiles::ReadBytes(path, length);
  }

  std::set<std::string> unreadable;
};

// fomMain with its fake host; Close on the window runs the form's Unload.
struct MeterWindow {
  // The window at the display's scale (display pixels per design pixel); with a clock, the
  // present moves on while the window is open.
  MeterWindow(std::string argumentText, Date now, platform::FileAccess& files, double scale = 1.0,
              platform::Clock* clock = nullptr)
      : MeterWindow(std::make_unique<FakeServices>(), nullptr, std::move(argumentText), now, files, scale, clock) {}
  // On services of the test's own, which it sets before the window starts and which outlive it
  // (what they recorded after the form has gone).
  MeterWindow(FakeServices& shared, std::string argumentText, Date now, platform::FileAccess& files,
              platform::Clock* clock = nullptr)
      : MeterWindow(nullptr, &shared, std::move(argumentText), now, files, 1.0, clock) {}

  bool Load() { return host.LoadForm(form); }
  FakeWindow& window() { return host.fakeWindow(); }
  FakePicture& picture(int id) { return host.picture(id); }
  const GraphState& graph() const { return form.state().graph; }
  GraphState& graph() { return form.state().graph; }
  PopupMenuState& menu() { return form.state().menu; }
  void Key(int key, platform::Modifiers modifiers = {}) {
    form.KeyDown(key, modifiers);
    form.KeyUp(key, modifiers);
  }

  // Forgets what the panel and the canvas showed, so that Redrawn() tells whether a command drew.
  void ForgetDrawing() {
    for (int id : {fomMain::kPicView, fomMain::kPicGraf}) {
      picture(id).recording().calls.clear();
      picture(id).repaints = 0;
    }
  }
  bool Redrawn() {
    for (int id : {fomMain::kPicView, fomMain::kPicGraf}) {
      if (!picture(id).recording().calls.empty() || picture(id).repaints > 0) return true;
    }
    return false;
  }

  std::unique_ptr<FakeServices> ownServices;  // none on shared services
  FakeServices& services;
  platform::DefaultRandomSource random{1};
  fomMain form;
  FakeFormHost host;

 private:
  MeterWindow(std::unique_ptr<FakeServices> own, FakeServices* shared, std::string argumentText, Date now,
              platform::FileAccess& files, double scale, platform::Clock* clock)
      : ownServices(std::move(own)), services(shared != nullptr ? *shared : *ownServices),
        form(std::move(argumentText), now, random, files, clock), host(form.Design(), services, scale) {
    host.fakeWindow().form = &form;
  }
};

// The 16 × 16 frame of the button strip that the button's surface shows, or -1 for none.
inline int ShownFrame(FakePicture& button) {
  const Image& strip = MinButtonStrip();
  const platform::Surface& surface = button.surface();
  if (surface.Width() != 16 || surface.Height() != 16) return -1;
  for (int frame = 0; frame < 8; ++frame) {
    bool same = true;
    for (int y = 0; y < 16 && same; ++y) {
      for (int x = 0; x < 16 && same; ++x) {
        const std::optional<Rgb> pixel = strip.At(16 * frame + x, y);
        same = surface.GetPixel(x, y) == pixel.value_or(kBlack);
      }
    }
    if (same) return frame;
  }
  return -1;
}

// Settings with every field given, as a file would hold them.
inline Settings SomeSettings() {
  return Settings{.State = 0, .Left = 11, .Top = 22, .Width = 400, .Height = 150, .PosMode = 0,
                  .AxisMode = 0, .AxisMins = 180, .AxisOver = true, .ViewMode = 1, .GrafType = 0};
}

inline Settings ReadSettings(std::string_view path) {
  Settings settings{};
  GetPara(settings, path, ScreenSize{1024, 768, test::kDesignWindow});
  return settings;
}

// A folder with the billing file ab123456.log (daily reports from kFirstReport to kLastReport)
// and the settings file Kovarine.ini beside it.
class MainWindowTest : public ::testing::Test {
 protected:
  MainWindowTest() : billing(dir.Write("ab123456.log", DailyReports(kFirstReport, kLastReport))) {}

  std::string WriteSettings(const Settings& settings, std::string_view name = "Kovarine.ini") {
    return dir.Write(name, FormatSettings(settings));
  }
  std::string SettingsPath() const { return dir.File("Kovarine.ini"); }
  std::string BothArguments() const { return "\"" + billing + "\" \"" + SettingsPath() + "\""; }

  // Starts the window on the billing file and Kovarine.ini; Load must succeed.
  MeterWindow& Start(Date now = kPresent) { return StartWith(BothArguments(), now); }
  MeterWindow& StartWith(std::string argumentText, Date now = kPresent) {
    main = std::make_unique<MeterWindow>(std::move(argumentText), now, files);
    EXPECT_TRUE(main->Load());
    return *main;
  }

  TempDir dir;
  std::string billing;
  FailingFiles files;
  std::unique_ptr<MeterWindow> main;
};

}  // namespace kovarine::test::meter
