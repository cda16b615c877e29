// What every form host must do, the fake platform's as much as the adapters' (platform/form.h,
// platform/picture_control.h): one table of call sequences with the events and states they must
// give, run on each host with the way its events arrive (a real event loop, or the fake's timers).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/form.h"
#include "platform/scale.h"
#include "platform/services.h"
#include "tests/support/recording_form.h"

namespace kovarine::test {

struct FormRig {
  // Builds the form's window, loads it and shows it as the program's start-up does; the host,
  // alive until the rig goes.
  std::function<platform::FormHost&(RecordingForm& form)> open;
  // Runs events until done() or until `milliseconds` of the event loop's time have passed.
  std::function<bool(const std::function<bool()>& done, int milliseconds)> runUntil;
  // Makes the window of `main` the program's main window and runs the program's event loop, as
  // the program's main does, until it ends: its status, or nothing when it still ran after
  // `milliseconds`.
  std::function<std::optional<int>(platform::FormHost& main, int milliseconds)> runProgram;
};

inline constexpr int kFormArrivesWithin = 2000;
inline constexpr int kFormQuietFor = 150;
inline constexpr int kContractPicture = 1;  // bordered, painted on request
inline constexpr int kContractHidden = 2;   // designed invisible

// A sizable window with a ticking timer, a bordered picture painted on request and a hidden one.
inline platform::FormDesign ContractDesign() {
  platform::FormDesign design;
  design.caption = "contract";
  design.clientWidth = 200;
  design.clientHeight = 100;
  design.frame = platform::FrameKind::Sizable;
  design.maximizeBox = true;
  design.minimizeBox = true;
  design.timerMilliseconds = 20;
  design.controls = {Control(kContractPicture, -1, 10, 10, 100, 50, true, true, false),
                     Control(kContractHidden, -1, 0, 0, 40, 20, false, false)};
  return design;
}

inline int CountOf(const std::vector<std::string>& events, std::string_view event) {
  return static_cast<int>(std::count(events.begin(), events.end(), event));
}

// One step of a sequence: what it does to the shown window, and what must hold after it.
struct FormStep {
  const char* name;
  std::function<void(platform::FormHost&, RecordingForm&)> act;
  // Whether the step is done (the events it brings have arrived); checked as events run.
  std::function<bool(platform::FormHost&, RecordingForm&)> arrived;
};

// Display pixels of a placement's `units` on the window (Win32 counts placements in them, Qt in
// device-independent pixels).
inline int DisplayPixels(platform::Window& window, int units) {
  return static_cast<int>(std::lround(units * window.Scale() / window.PlacementScale()));
}

inline bool Near(int a, int b) { return std::abs(a - b) <= 1; }

inline void CheckWindowContract(FormRig& rig) {
  RecordingForm form(ContractDesign());
  platform::FormHost& host = rig.open(form);
  platform::Window& window = host.window();
  rig.runUntil([] { return false; }, kFormQuietFor);
  ASSERT_FALSE(form.events.empty());
  EXPECT_EQ(form.events.front(), "Load");
  const platform::Size shown = window.ClientSize();
  const platform::Placement placed = window.GetPlacement();
  const int grownWidth = DisplayPixels(window, 40);
  const int grownHeight = DisplayPixels(window, 20);
  const auto clientIs = [&window](int width, int height) {
    const platform::Size now = window.ClientSize();
    return Near(now.width, width) && Near(now.height, height);
  };

  const FormStep steps[] = {
      {"the design timer ticks", [](auto&, auto&) {},
       [](auto&, RecordingForm& f) { return CountOf(f.events, "Timer") >= 2; }},
      {"a larger placement: Resize follows and the client grows",
       [&](platform::FormHost& h, auto&) {
         h.window().SetPlacement({placed.left, placed.top, placed.width + 40, placed.height + 20});
       },
       [&](auto&, RecordingForm& f) {
         return CountOf(f.events, "Resize") >= 1 && clientIs(shown.width + grownWidth, shown.height + grownHeight);
       }},
      {"minimized: Resize follows and the client is 0 x 0",
       [](platform::FormHost& h, auto&) { h.window().SetState(platform::WindowState::Minimized); },
       [](platform::FormHost& h, RecordingForm& f) {
         return CountOf(f.events, "Resize") >= 1 && h.window().State() == platform::WindowState::Minimized &&
                h.window().ClientSize() == platform::Size{};
       }},
      {"restored: Resize follows and the client is the placement's again",
       [](platform::FormHost& h, auto&) { h.window().SetState(platform::WindowState::Normal); },
       [&](platform::FormHost& h, RecordingForm& f) {
         return CountOf(f.events, "Resize") >= 1 && h.window().State() == platform::WindowState::Normal &&
                clientIs(shown.width + grownWidth, shown.height + grownHeight);
       }},
  };
  for (const FormStep& step : steps) {
    SCOPED_TRACE(step.name);
    form.Take();
    step.act(host, form);
    EXPECT_TRUE(rig.runUntil([&] { return step.arrived(host, form); }, kFormArrivesWithin));
  }
  EXPECT_EQ(window.GetPlacement().width, placed.width + 40);
  EXPECT_EQ(window.GetPlacement().height, placed.height + 20);

  // A placement of the outer size FramedSize gives has the client area asked for.
  const platform::Size framed = window.FramedSize({150, 80});
  window.SetPlacement({placed.left, placed.top, framed.width, framed.height});
  EXPECT_TRUE(rig.runUntil(
      [&] { return clientIs(platform::ScalePixels(150, window.Scale()), platform::ScalePixels(80, window.Scale())); },
      kFormArrivesWithin))
      << "client " << window.ClientSize().width << " x " << window.ClientSize().height;

  // Close unloads from inside the call, once; no handler runs afterwards.
  form.Take();
  window.Close();
  EXPECT_EQ(form.Take(), std::vector<std::string>{"Unload"});
  window.Close();
  rig.runUntil([] { return false; }, kFormQuietFor);
  EXPECT_EQ(form.Take(), std::vector<std::string>{});
}

inline void CheckPictureContract(FormRig& rig) {
  RecordingForm form(ContractDesign());
  platform::FormHost& host = rig.open(form);
  rig.runUntil([] { return false; }, kFormQuietFor);
  platform::PictureControl& picture = host.control(kContractPicture);
  const Rgb red{255, 0, 0};
  const Rgb black{0, 0, 0};
  const int width = picture.Width();
  const int height = picture.Height();
  const int innerWidth = picture.surface().Width();
  const int innerHeight = picture.surface().Height();
  const int left = picture.Left();
  // The surface is the outer size less the border the control tells, on each side.
  EXPECT_GT(picture.Border(), 0);
  EXPECT_EQ(innerWidth, width - 2 * picture.Border());
  EXPECT_EQ(innerHeight, height - 2 * picture.Border());
  EXPECT_EQ(host.control(kContractHidden).Border(), 0);
  picture.surface().Clear(red);

  // Repaint shows the surface as it stands: no Paint, for a control painted on request too.
  form.Take();
  picture.Repaint();
  host.control(kContractHidden).Repaint();
  EXPECT_EQ(CountOf(form.events, "Paint 1"), 0);

  // Moved larger, what was drawn stays and the new part is black (the surface is taken again).
  picture.Move(left + 5, picture.Top(), width + 20, height + 10);
  EXPECT_EQ(picture.Left(), left + 5);
  EXPECT_EQ(picture.Width(), width + 20);
  EXPECT_EQ(picture.Height(), height + 10);
  ASSERT_EQ(picture.surface().Width(), innerWidth + 20);
  ASSERT_EQ(picture.surface().Height(), innerHeight + 10);
  EXPECT_EQ(picture.surface().GetPixel(0, 0), red);
  EXPECT_EQ(picture.surface().GetPixel(innerWidth - 1, innerHeight - 1), red);
  EXPECT_EQ(picture.surface().GetPixel(innerWidth + 5, 2), black);
  EXPECT_EQ(picture.surface().GetPixel(2, innerHeight + 5), black);

  // Moved smaller, the part that fits stays.
  picture.Move(picture.Left(), picture.Top(), width - 20, height - 10);
  ASSERT_EQ(picture.surface().Width(), innerWidth - 20);
  EXPECT_EQ(picture.surface().GetPixel(innerWidth - 21, innerHeight - 11), red);

  // A negative size is none.
  picture.Move(picture.Left(), picture.Top(), -5, -7);
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
  EXPECT_EQ(picture.surface().Width(), 0);
  EXPECT_EQ(picture.surface().Height(), 0);
  EXPECT_EQ(picture.surface().GetPixel(0, 0), black);
  rig.runUntil([] { return false; }, kFormQuietFor);
  host.window().Close();
}

// After Services::EndProgram no window unloads: Close runs no Unload. Ends the services' program,
// so it comes last.
inline void CheckEndProgramContract(FormRig& rig) {
  RecordingForm form(ContractDesign());
  platform::FormHost& host = rig.open(form);
  rig.runUntil([] { return false; }, kFormQuietFor);
  form.Take();
  host.services().EndProgram();
  host.window().Close();
  rig.runUntil([] { return false; }, kFormQuietFor);
  EXPECT_EQ(CountOf(form.Take(), "Unload"), 0);
}

// What a form's closing step may do to its window without any handler following: the Unload
// runs once and is the last event, whatever it changes (fomMain restores a maximized window to
// take its placement, then hides it).
inline void CheckClosingContract(FormRig& rig) {
  const struct {
    const char* name;
    std::function<void(platform::FormHost&)> unload;
  } cases[] = {
      {"restores a maximized window and hides it",
       [](platform::FormHost& h) {
         h.window().SetState(platform::WindowState::Normal);
         h.window().Hide();
       }},
      {"sizes the window", [](platform::FormHost& h) {
         const platform::Placement at = h.window().GetPlacement();
         h.window().SetPlacement({at.left, at.top, at.width + 30, at.height + 30});
       }},
      {"closes it again", [](platform::FormHost& h) { h.window().Close(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingForm form(ContractDesign());
    platform::FormHost& host = rig.open(form);
    host.window().SetState(platform::WindowState::Maximized);
    rig.runUntil([&] { return host.window().State() == platform::WindowState::Maximized; }, kFormArrivesWithin);
    rig.runUntil([] { return false; }, kFormQuietFor);
    form.onUnload = [&] { c.unload(host); };
    form.Take();
    host.window().Close();
    rig.runUntil([] { return false; }, kFormQuietFor);
    EXPECT_EQ(form.Take(), std::vector<std::string>{"Unload"});
  }
}

// How the program's event loop ends: with status 0 when the main window closes (after its one
// Unload), with 1 after EndProgram (no Unload, not even from a later Close), and not when another
// window closes. Each case ends its services' program, so each runs on a rig of its own.
struct ProgramRun {
  platform::FormHost& main;
  FormRig& rig;
  RecordingForm other{ContractDesign()};     // a second form the step may open
  std::unique_ptr<platform::Timer> later;  // a timer the step may start
};

struct ProgramEndCase {
  const char* name;
  std::function<void(ProgramRun& run)> act;  // from the program's event loop
  int status;
  int unloads;  // of the main window's form
};

inline const std::vector<ProgramEndCase>& ProgramEndCases() {
  static const std::vector<ProgramEndCase> cases = {
      {"the main window closes", [](ProgramRun& run) { run.main.window().Close(); }, 0, 1},
      {"EndProgram, then the main window closes",
       [](ProgramRun& run) {
         run.main.services().EndProgram();
         run.main.window().Close();
       },
       1, 0},
      {"another window closes, EndProgram later",
       [](ProgramRun& run) {
         run.rig.open(run.other).window().Close();
         run.later = run.main.services().CreateTimer([&run] { run.main.services().EndProgram(); });
         run.later->Start(kFormQuietFor);
       },
       1, 0},
  };
  return cases;
}

inline void CheckProgramEndContract(FormRig& rig, const ProgramEndCase& c) {
  RecordingForm form(ContractDesign());
  ProgramRun run{rig.open(form), rig, RecordingForm(ContractDesign()), nullptr};
  rig.runUntil([] { return false; }, kFormQuietFor);
  const std::unique_ptr<platform::Timer> step = run.main.services().CreateTimer([&] { c.act(run); });
  step->Start(0);
  EXPECT_EQ(rig.runProgram(run.main, kFormArrivesWithin), std::optional<int>(c.status));
  EXPECT_EQ(CountOf(form.Take(), "Unload"), c.unloads);
}

// Every case of ProgramEndCases on a fresh Rig (a struct whose `rig` is its FormRig) each.
template <class Rig>
void CheckProgramEndContracts() {
  for (const ProgramEndCase& c : ProgramEndCases()) {
    SCOPED_TRACE(c.name);
    Rig fresh;
    CheckProgramEndContract(fresh.rig, c);
  }
}

}  // namespace kovarine::test
