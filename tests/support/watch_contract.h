// What every file-watch and timer service must do, the fake platform's as much as the adapters':
// one sequence of file changes and one of timer calls, run on each of them with the way its
// events arrive (a real event loop, or the fake's Fire and Advance).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/file_watch.h"
#include "platform/timer.h"
#include "tests/support/temp_dir.h"

namespace kovarine::test {

struct WatchRig {
  platform::FileWatch& watch;
  platform::TimerService& timers;
  // What the system does once a file has changed: nothing for an adapter, Fire for the fake.
  std::function<void(const std::string& changedPath)> notify;
  // Runs events until done() or until `milliseconds` of the event loop's time have passed.
  std::function<bool(const std::function<bool()>& done, int milliseconds)> runUntil;
};

// Long enough for any notification or timer to arrive; short enough to wait out for a "none".
inline constexpr int kArrivesWithin = 2000;
inline constexpr int kQuietFor = 150;

inline void AppendTo(const std::string& path, std::string_view bytes) {
  std::ofstream out(platform::ToFsPath(path), std::ios::binary | std::ios::app);
  out << bytes;
}

inline void CheckWatchContract(WatchRig& rig) {
  const TempDir dir;
  const std::string path = dir.Write("usage.log", "first");
  int calls = 0;
  EXPECT_EQ(rig.watch.Watch(dir.File("missing/usage.log"), [&] { ++calls; }), nullptr);
  auto handle = rig.watch.Watch(path, [&] { ++calls; });
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(calls, 0);  // never from inside Watch

  struct Change {
    std::string_view name;
    std::function<std::string()> make;  // changes the folder; the path that changed
  };
  const Change changes[] = {
      {"appended in place", [&] { AppendTo(path, "more"); return path; }},
      {"a continuation file appears", [&] { return dir.Write("usage.g00", "part"); }},
      {"renamed over", [&] {
         const std::string fresh = dir.Write("usage.log.new", "replaced");
         std::filesystem::rename(platform::ToFsPath(fresh), platform::ToFsPath(path));
         return path;
       }},
      {"appended after the rename", [&] { AppendTo(path, "after"); return path; }},
      {"removed", [&] { std::filesystem::remove(platform::ToFsPath(path)); return path; }},
      {"written again", [&] { return dir.Write("usage.log", "back"); }},
      {"appended after coming back", [&] { AppendTo(path, "again"); return path; }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    rig.runUntil([] { return false; }, kQuietFor);  // the last change's late notifications
    calls = 0;
    rig.notify(change.make());
    EXPECT_TRUE(rig.runUntil([&] { return calls > 0; }, kArrivesWithin));
  }

  handle.reset();
  rig.runUntil([] { return false; }, kQuietFor);
  calls = 0;
  AppendTo(path, "unwatched");
  rig.notify(path);
  rig.runUntil([] { return false; }, kQuietFor);
  EXPECT_EQ(calls, 0);
}

inline void CheckTimerContract(WatchRig& rig) {
  int runs = 0;
  auto timer = rig.timers.CreateTimer([&] { ++runs; });
  EXPECT_FALSE(timer->IsActive());

  timer->Start(20);
  EXPECT_TRUE(timer->IsActive());
  EXPECT_EQ(runs, 0);  // never from inside Start
  EXPECT_TRUE(rig.runUntil([&] { return runs > 0; }, kArrivesWithin));
  EXPECT_FALSE(timer->IsActive());
  rig.runUntil([] { return false; }, kQuietFor);
  EXPECT_EQ(runs, 1);  // one shot

  // Started again while running: it counts again and runs once.
  timer->Start(40);
  timer->Start(40);
  EXPECT_TRUE(rig.runUntil([&] { return runs > 1; }, kArrivesWithin));
  rig.runUntil([] { return false; }, kQuietFor);
  EXPECT_EQ(runs, 2);

  timer->Start(20);
  timer->Stop();
  EXPECT_FALSE(timer->IsActive());
  rig.runUntil([] { return false; }, kQuietFor);
  EXPECT_EQ(runs, 2);

  // A callback that starts its own timer again.
  int again = 0;
  std::unique_ptr<platform::Timer> self;
  self = rig.timers.CreateTimer([&] {
    if (++again < 3) self->Start(10);
  });
  self->Start(0);
  EXPECT_TRUE(rig.runUntil([&] { return again == 3; }, kArrivesWithin));
  EXPECT_FALSE(self->IsActive());

  // A timer destroyed while running never calls back.
  timer->Start(20);
  timer.reset();
  rig.runUntil([] { return false; }, kQuietFor);
  EXPECT_EQ(runs, 2);
}

}  // namespace kovarine::test
