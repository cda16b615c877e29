// One-shot timers of the user-interface thread, for work that waits a while (a file to settle,
// a slow periodic look) without holding up the event loop.
#pragma once

#include <functional>
#include <memory>

namespace kovarine::platform {

class Timer {
 public:
  // Stops the timer; its callback is never called afterwards.
  virtual ~Timer() = default;
  // Starts the timer, or starts its count again when it is running: the callback runs once,
  // no sooner than `milliseconds` (0 or more) from now. UI thread only; the callback runs from
  // the event loop, nested loops included (ShowMessage, ShowPopupMenu, RunModal), never from
  // inside Start or Stop, and may start or stop the timer again, but never destroy it (Qt's
  // timer is still emitting): end it later, from another handler.
  virtual void Start(int milliseconds) = 0;
  // The callback does not run until the next Start.
  virtual void Stop() = 0;
  // Started and its callback not yet run.
  virtual bool IsActive() const = 0;
};

class TimerService {
 public:
  virtual ~TimerService() = default;
  // A stopped timer that calls `elapsed` each time it runs out.
  virtual std::unique_ptr<Timer> CreateTimer(std::function<void()> elapsed) = 0;
};

}  // namespace kovarine::platform
