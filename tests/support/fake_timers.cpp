/*
 * Keeps the timers' state in a map that each timer object reaches by its id, and erases the entry
 * when the object is destroyed. Timer objects refer back to their FakeTimers, which must therefore
 * outlive them.
 */
#include "tests/support/fake_timers.h"

#include <optional>

namespace kovarine::test {

class FakeTimers::FakeTimer final : public platform::Timer {
 public:
  FakeTimer(FakeTimers& owner, int id) : owner_(owner), id_(id) {}
  ~FakeTimer() override { owner_.timers_.erase(id_); }
  void Start(int milliseconds) override {
    Entry& entry = owner_.timers_.at(id_);
    entry.active = true;
    entry.due = owner_.now_ + (milliseconds > 0 ? milliseconds : 0);
    // A restart takes a new number, so the timer goes behind others already started for the same
    // due time.
    entry.order = owner_.nextOrder_++;
  }
  void Stop() override { owner_.timers_.at(id_).active = false; }
  bool IsActive() const override { return owner_.timers_.at(id_).active; }

 private:
  FakeTimers& owner_;
  int id_;
};

std::unique_ptr<platform::Timer> FakeTimers::CreateTimer(std::function<void()> elapsed) {
  const int id = nextId_++;
  timers_[id] = Entry{std::move(elapsed)};
  return std::make_unique<FakeTimer>(*this, id);
}

int FakeTimers::Advance(std::int64_t milliseconds) {
  const std::int64_t end = now_ + (milliseconds > 0 ? milliseconds : 0);
  int runs = 0;
  for (;;) {
    std::optional<int> next;
    for (const auto& [id, entry] : timers_) {
      if (!entry.active || entry.due > end) continue;
      const Entry* best = next ? &timers_.at(*next) : nullptr;
      if (best == nullptr || entry.due < best->due || (entry.due == best->due && entry.order < best->order)) next = id;
    }
    if (!next) break;
    Entry& entry = timers_.at(*next);
    // The callback sees its own due time as now, and a restart counts from there: a 10-millisecond
    // timer restarted on each run, under Advance(25) from 0, runs at 10 and 20 and is next due at
    // 30.
    if (entry.due > now_) now_ = entry.due;
    entry.active = false;
    // The callback may destroy its timer, or start it again.
    const std::function<void()> elapsed = entry.elapsed;
    elapsed();
    ++runs;
  }
  now_ = end;
  return runs;
}

int FakeTimers::Active() const {
  int active = 0;
  for (const auto& [id, entry] : timers_) active += entry.active ? 1 : 0;
  return active;
}

}  // namespace kovarine::test
