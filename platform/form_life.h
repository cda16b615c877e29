// The rules of a form's life and of the program's end that hold on every platform, kept in one
// place beside form_input: a form's Unload runs once and never after EndProgram, its design timer
// ticks only from a Load that returned true until its Unload, no Resize reaches a form that has
// unloaded, and the program's event loop ends when its main form's window has closed (status 0)
// or at EndProgram (status 1). The adapters fill the hooks (their native timer, their event
// loops) and call these at the native events; the calls then keep form.h's and services.h's
// promises. UI thread only.
#pragma once

#include <functional>
#include <utility>

#include "platform/form.h"

namespace kovarine::platform {

class FormLife;

// The program's side, one per Services.
class ProgramLife {
 public:
  struct Hooks {
    // Leaves the program's event loop with the status once control is back in it.
    std::function<void(int status)> quitMainLoop;
    // Makes the modal run in progress (if any) return.
    std::function<void()> quitModalRun;
  };
  explicit ProgramLife(Hooks hooks) : hooks_(std::move(hooks)) {}

  // The main form, whose window's closing ends the program and which EndProgram hides.
  void SetMainForm(FormLife* main) { main_ = main; }
  // The program's event loop runs from now on (true) or no more (false). Before it runs
  // (start-up, and tests that run the windows themselves) the loop is never told to quit, so that
  // no quit is left behind for a later event loop.
  void SetMainLoopRunning(bool running) { mainLoopRunning_ = running; }
  // True once EndProgram ran: no form unloads any more.
  bool ended() const { return ended_; }
  // Services::EndProgram: from now on no form unloads; the modal run returns, the main window is
  // hidden, and the event loop ends with status 1 once it runs.
  void EndProgram();
  // A form's window has closed: the main form's ends the event loop with status 0 (not after
  // EndProgram, whose status stands).
  void WindowClosed(const FormLife& form);

 private:
  Hooks hooks_;
  FormLife* main_ = nullptr;
  bool mainLoopRunning_ = false;
  bool ended_ = false;
};

// One form's side, owned by the adapter's window of that form.
class FormLife {
 public:
  // The adapter's native timer for FormDesign::timerMilliseconds.
  struct TimerHooks {
    // Starts ticking every `milliseconds`; false when the system refused.
    std::function<bool(int milliseconds)> start;
    std::function<void()> stop;
  };
  FormLife(FormHandlers& form, Window& window, ProgramLife& program, int timerMilliseconds, TimerHooks timer)
      : form_(form), window_(window), program_(program), timerMilliseconds_(timerMilliseconds),
        timer_(std::move(timer)) {}
  FormLife(const FormLife&) = delete;
  FormLife& operator=(const FormLife&) = delete;

  // The form's Load; when it returns true the design's timer (if any) starts.
  bool Load(FormHost& host);
  // The window is being unloaded (its close box, or Window::Close): the timer stops and the
  // form's Unload runs, the first time only and not after EndProgram.
  void Unload();
  // The native timer ran out: the form's Timer, while it ticks for the loaded form.
  void Tick();
  // The native window's client size or state changed: the form's Resize, unless it has unloaded.
  void Resize();
  // The native window has closed (Qt: the close was accepted; Win32: WM_DESTROY): the timer
  // stops and the program hears of it.
  void Closed();

  bool unloaded() const { return unloaded_; }
  Window& window() { return window_; }

 private:
  void StopTimer();

  FormHandlers& form_;
  Window& window_;
  ProgramLife& program_;
  int timerMilliseconds_;
  TimerHooks timer_;
  bool ticking_ = false;
  bool unloaded_ = false;
};

}  // namespace kovarine::platform
