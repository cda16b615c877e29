// What every file-watch and timer service must do, the fake platform's as much as the adapters':
// one sequence of file changes, one of changes through a symbolic link and one of timer calls,
// run on each of them with the way its events arrive (a real event loop, or the fake's Fire and
// Advance).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <span>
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
  // Makes `link` a symbolic link to `target`; false when the system makes none.
  std::function<bool(const std::filesystem::path& target, const std::filesystem::path& link)> makeLink;
};

// std::filesystem's symbolic link; false where it makes none (mingw's runtime).
inline bool MakeFilesystemLink(const std::filesystem::path& target, const std::filesystem::path& link) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  return !error;
}

// Long enough for any notification or timer to arrive; short enough to wait out for a "none".
inline constexpr int kArrivesWithin = 2000;
inline constexpr int kQuietFor = 150;

inline void AppendTo(const std::string& path, std::string_view bytes) {
  std::ofstream out(platform::ToFsPath(path), std::ios::binary | std::ios::app);
  out << bytes;
}

struct Change {
  std::string_view name;
  std::function<std::string()> make;  // changes the files; the path that changed
};

// Each change is followed by a callback, after the last change's late ones have been let through.
inline void ExpectACallbackAfterEach(WatchRig& rig, int& calls, std::span<const Change> changes) {
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    rig.runUntil([] { return false; }, kQuietFor);
    calls = 0;
    rig.notify(change.make());
    EXPECT_TRUE(rig.runUntil([&] { return calls > 0; }, kArrivesWithin));
  }
}

inline void CheckWatchContract(WatchRig& rig) {
  const TempDir dir;
  const std::filesystem::path folder = dir.path() / "billing";
  std::filesystem::create_directory(folder);
  const std::string path = dir.Write("billing/usage.log", "first");
  int calls = 0;
  EXPECT_EQ(rig.watch.Watch(dir.File("missing/usage.log"), [&] { ++calls; }), nullptr);
  auto handle = rig.watch.Watch(path, [&] { ++calls; });
  ASSERT_NE(handle, nullptr);
  EXPECT_EQ(calls, 0);  // never from inside Watch

  const Change changes[] = {
      {"appended in place", [&] { AppendTo(path, "more"); return path; }},
      {"a continuation file appears", [&] { return dir.Write("billing/usage.g00", "part"); }},
      {"a continuation file appended in place", [&] {
         AppendTo(dir.File("billing/usage.g00"), "more");
         return dir.File("billing/usage.g00");
       }},
      {"renamed over", [&] {
         const std::string fresh = dir.Write("billing/usage.log.new", "replaced");
         std::filesystem::rename(platform::ToFsPath(fresh), platform::ToFsPath(path));
         return path;
       }},
      {"appended after the rename", [&] { AppendTo(path, "after"); return path; }},
      {"removed", [&] { std::filesystem::remove(platform::ToFsPath(path)); return path; }},
      {"written again", [&] { return dir.Write("billing/usage.log", "back"); }},
      {"appended after coming back", [&] { AppendTo(path, "again"); return path; }},
      {"the folder removed", [&] { std::filesystem::remove_all(folder); return path; }},
      {"the folder made again with the file", [&] {
         std::filesystem::create_directory(folder);
         return dir.Write("billing/usage.log", "folder back");
       }},
      {"appended in the folder made again", [&] { AppendTo(path, "more"); return path; }},
      {"the folder replaced by another", [&] {
         std::filesystem::create_directory(dir.path() / "fresh");
         dir.Write("fresh/usage.log", "fresh folder");
         std::filesystem::rename(folder, dir.path() / "old");
         std::filesystem::rename(dir.path() / "fresh", folder);
         return path;
       }},
      {"appended in the replacing folder", [&] { AppendTo(path, "more"); return path; }},
  };
  ExpectACallbackAfterEach(rig, calls, changes);

  handle.reset();
  rig.runUntil([] { return false; }, kQuietFor);
  calls = 0;
  AppendTo(path, "unwatched");
  rig.notify(path);
  rig.runUntil([] { return false; }, kQuietFor);
  EXPECT_EQ(calls, 0);
}

// A billing path that is a symbolic link into another folder is watched where it leads now.
inline void CheckLinkContract(WatchRig& rig) {
  const TempDir dir;
  std::filesystem::create_directory(dir.path() / "billing");
  std::filesystem::create_directory(dir.path() / "targets");
  std::filesystem::create_directory(dir.path() / "elsewhere");
  const std::string one = dir.Write("targets/one.log", "one");
  const std::string two = dir.Write("targets/two.log", "two");
  const std::string three = dir.Write("elsewhere/three.log", "three");
  const std::string path = dir.File("billing/usage.log");
  // Switched as writers switch links: a new link renamed over the old one.
  const auto linkTo = [&](const std::string& target) {
    const auto fresh = platform::ToFsPath(path + ".new");
    if (!rig.makeLink(platform::ToFsPath(target), fresh)) return false;
    std::filesystem::rename(fresh, platform::ToFsPath(path));
    return true;
  };
  if (!linkTo(one)) GTEST_SKIP() << "the system makes no symbolic links here";
  int calls = 0;
  auto handle = rig.watch.Watch(path, [&] { ++calls; });
  ASSERT_NE(handle, nullptr);

  const Change changes[] = {
      {"the target appended in place", [&] { AppendTo(one, "more"); return one; }},
      {"the link switched to another target", [&] { linkTo(two); return path; }},
      {"the new target appended in place", [&] { AppendTo(two, "more"); return two; }},
      {"the new target replaced in its folder", [&] {
         std::filesystem::rename(platform::ToFsPath(dir.Write("targets/two.log.new", "replaced")), platform::ToFsPath(two));
         return two;
       }},
      {"appended after the replace", [&] { AppendTo(two, "more"); return two; }},
      {"the link switched to a target in a third folder", [&] { linkTo(three); return path; }},
      {"that target appended in place", [&] { AppendTo(three, "more"); return three; }},
  };
  ExpectACallbackAfterEach(rig, calls, changes);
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
