// Calls that a service owes its caller "from the event loop, never from inside this call": kept
// until one zero timer runs them, for the services that answer a failure at once and must not
// call back inside the call that failed.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/timer.h"

namespace kovarine::platform {

class LaterCalls {
 public:
  // The timer is made from `timers` at the first Add; `timers` must outlive this object.
  explicit LaterCalls(TimerService& timers) : timers_(timers) {}

  // Runs `call` from the event loop, after the calls added before it; a call added while they
  // run waits for the next turn of the loop. UI thread only.
  void Add(std::function<void()> call) {
    due_.push_back(std::move(call));
    if (!timer_) {
      timer_ = timers_.CreateTimer([this] {
        std::vector<std::function<void()>> now;
        now.swap(due_);
        for (const auto& run : now) run();
      });
    }
    timer_->Start(0);
  }

 private:
  TimerService& timers_;
  std::vector<std::function<void()>> due_;
  std::unique_ptr<Timer> timer_;
};

}  // namespace kovarine::platform
