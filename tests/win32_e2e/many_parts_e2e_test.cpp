// A billing file in hundreds of parts costs the Win32 meter what one part costs: the same
// number of threads (Toolhelp's list of the process's threads) and of kernel handles while its
// window is open, and the same records on view.
#include "tests/qt_e2e/sample_files.h"
#include "tests/win32_e2e/meter_run.h"

#include <gtest/gtest.h>

#include <tlhelp32.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_system.h"

namespace kovarine::test {
namespace {

struct SystemCost {
  int threads = 0;
  DWORD handles = 0;
};

// The handles open in this process: every value GetHandleInformation knows (Wine's
// GetProcessHandleCount answers 0), up to a bound far above what the meter holds.
DWORD OpenHandles() {
  constexpr std::uintptr_t kHighestProbed = 0x10000;
  DWORD count = 0;
  for (std::uintptr_t value = 4; value < kHighestProbed; value += 4) {
    DWORD flags = 0;
    if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
  }
  return count;
}

SystemCost CostNow() {
  SystemCost cost;
  cost.handles = OpenHandles();
  const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  THREADENTRY32 entry{};
  entry.dwSize = sizeof(entry);
  for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
    if (entry.th32OwnerProcessID == GetCurrentProcessId()) ++cost.threads;
  }
  CloseHandle(snapshot);
  return cost;
}

// The sample's daily reports of 1999 and early 2000 at path, cut into pieces of splitBytes.
std::string Write(const TempDir& dir, const char* name, std::optional<std::size_t> splitBytes) {
  std::filesystem::create_directories(dir.path() / name);
  const std::string path = dir.File(std::string(name) + "/usage.log");
  sample::SampleOptions options = SampleThrough(Date{2000, 3, 10});
  options.from = Date{1999, 1, 1};
  EXPECT_EQ(sample::WriteSampleFiles(options, path, splitBytes), kDone);
  return path;
}

// The cost of a meter on the billing file while its window is open, and its records.
SystemCost CostOfMeter(const std::string& billing, int& records) {
  MeterRun run(Arguments(billing), kNow);
  EXPECT_TRUE(run.Start());
  records = run.graph().table.DatCount;
  return CostNow();
}

TEST(ManyPartsE2e, AFileInHundredsOfPartsCostsWhatOnePartCosts) {
  TempDir dir;
  const std::string one = Write(dir, "one", std::nullopt);
  const std::size_t size = std::filesystem::file_size(platform::ToFsPath(one));
  const std::string many = Write(dir, "many", size / 312);
  int parts = 0;
  while (std::filesystem::exists(platform::ToFsPath(ContinuationPath(many, parts).value_or("")))) ++parts;
  ASSERT_GE(parts, 300);

  int records = 0;
  // A first meter makes what the process keeps once made (the watch's message window).
  static_cast<void>(CostOfMeter(one, records));
  const SystemCost onePart = CostOfMeter(one, records);
  const int oneRecords = records;
  const SystemCost manyParts = CostOfMeter(many, records);
  EXPECT_EQ(records, oneRecords);
  // A thread or a few handles may be open for a moment whichever meter is measured (the read of
  // the billing file begun at start, a timer); a watch per part would be hundreds of each.
  constexpr int kTransientThreads = 1;
  constexpr DWORD kTransientHandles = 4;
  EXPECT_LE(manyParts.threads, onePart.threads + kTransientThreads);
  EXPECT_GT(onePart.handles, 0U);
  EXPECT_LE(manyParts.handles, onePart.handles + kTransientHandles);
  std::printf("one part: %d threads, %lu handles; %d parts: %d threads, %lu handles\n", onePart.threads,
              onePart.handles, parts + 1, manyParts.threads, manyParts.handles);
}

}  // namespace
}  // namespace kovarine::test
