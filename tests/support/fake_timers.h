// The timers of the fake platform, on a clock of their own that only Advance moves: a timer
// runs out, and its callback runs, only inside Advance, as an event loop would run it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "platform/timer.h"

namespace kovarine::test {

class FakeTimers final : public platform::TimerService {
 public:
  std::unique_ptr<platform::Timer> CreateTimer(std::function<void()> elapsed) override;

  // Moves the clock on by `milliseconds` (0 or more), running out every timer that falls due on
  // the way, earliest first (in the order they were started when due together). A callback that
  // starts a timer again within the span runs it out again. Returns the callbacks run.
  int Advance(std::int64_t milliseconds);
  // Milliseconds since the timers were made.
  std::int64_t now() const { return now_; }
  // The timers started and not yet run out.
  int Active() const;

 private:
  class FakeTimer;
  struct Entry {
    std::function<void()> elapsed;
    bool active = false;
    std::int64_t due = 0;
    std::uint64_t order = 0;
  };
  std::map<int, Entry> timers_;
  int nextId_ = 1;
  std::uint64_t nextOrder_ = 0;
  std::int64_t now_ = 0;
};

}  // namespace kovarine::test
