// The platform's file access: what one probe says of a path, the memory for a text, and an open
// that never waits and refuses what is no ordinary file.
#include "platform/file_access.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/file_system.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace kovarine::platform {
namespace {

FileAccess& Files() { return RealFileAccess(); }

TEST(FileAccess, AProbeGivesAnOrdinaryFilesTimeAndLength) {
  const test::TempDir dir;
  const std::string path = dir.Write("usage.log", "twelve bytes");
  const PathProbe probe = Files().Probe(path);
  ASSERT_EQ(probe.kind, PathKind::kOrdinary);
  EXPECT_EQ(probe.size, 12u);
  EXPECT_EQ(probe.lastWrite, Files().Probe(path).lastWrite);
  const auto fsPath = ToFsPath(path);
  std::filesystem::last_write_time(fsPath, std::filesystem::last_write_time(fsPath) + std::chrono::seconds(5));
  EXPECT_NE(Files().Probe(path).lastWrite, probe.lastWrite);
}

// A file written in place keeps its identity; one put in its place under the same name, even
// with the same length and time stamp, has another.
TEST(FileAccess, AProbeTellsAFileReplacedUnderItsNameFromOneWrittenInPlace) {
  const test::TempDir dir;
  const std::string path = dir.Write("usage.log", "first");
  const PathProbe first = Files().Probe(path);
  ASSERT_EQ(first.kind, PathKind::kOrdinary);
  EXPECT_NE(first.identity, FileIdentity{});
  dir.Write("usage.log", "again");
  EXPECT_EQ(Files().Probe(path).identity, first.identity);

  const std::string other = dir.Write("other.log", "other");
  std::filesystem::last_write_time(ToFsPath(other), first.lastWrite);
  std::filesystem::rename(ToFsPath(other), ToFsPath(path));
  const PathProbe replaced = Files().Probe(path);
  EXPECT_EQ(replaced.size, first.size);
  EXPECT_NE(replaced.identity, first.identity);
}

TEST(FileAccess, MissingPathsAndWhatIsNoOrdinaryFileProbeAsMissing) {
  const test::TempDir dir;
  const std::string file = dir.Write("plain.txt", "x");
  std::filesystem::create_directory(dir.path() / "folder.log");
  const std::string missing[] = {dir.File("absent.log"), file + static_cast<char>(kPathSeparator) + "usage.log",
                                 dir.File("folder.log"), dir.File("no-folder") + kPathSeparator + "usage.log", ""};
  for (const std::string& path : missing) EXPECT_EQ(Files().Probe(path).kind, PathKind::kMissing) << path;
}

// POSIX refuses a name of more than 255 bytes (ENAMETOOLONG); Windows refuses "<" in a name
// (ERROR_INVALID_NAME; Wine reports an overlong name as merely missing).
TEST(FileAccess, ANameTheSystemRejectsProbesAsRejected) {
  const test::TempDir dir;
#ifdef _WIN32
  const std::string name = "usage<1>.log";
#else
  const std::string name = std::string(300, 'n') + ".log";
#endif
  EXPECT_EQ(Files().Probe(dir.File(name)).kind, PathKind::kRejected);
}

TEST(FileAccess, MemoryForATextIsRefusedBeyondTheMachinesMemory) {
  EXPECT_TRUE(Files().Allocate(0).empty());
  EXPECT_TRUE(Files().Allocate(std::uintmax_t{1} << 40).empty());
  for (const std::uintmax_t size : {std::uintmax_t{100}, std::uintmax_t{5} << 20}) {
    const ByteBuffer buffer = Files().Allocate(size);
    ASSERT_FALSE(buffer.empty()) << size;
    ASSERT_GE(buffer.capacity(), size);
    std::memset(buffer.data(), 'k', static_cast<std::size_t>(size));
    EXPECT_EQ(buffer.data()[size - 1], 'k');
  }
}

TEST(FileAccess, AReadGoesOnWhereTheLastEndedAndStopsAtTheEnd) {
  const test::TempDir dir;
  const auto file = Files().OpenForReading(dir.Write("usage.log", "0123456789"));
  ASSERT_TRUE(file);
  char bytes[16] = {};
  EXPECT_EQ(file->Read(bytes, 4), 4u);
  EXPECT_EQ(file->Read(bytes + 4, 12), 6u);
  EXPECT_EQ(std::string(bytes, 10), "0123456789");
  EXPECT_EQ(file->Read(bytes, 4), 0u);
}

// An opened file with the default skip, which reads the bytes and drops them.
class DroppingSkips final : public OpenedFile {
 public:
  explicit DroppingSkips(std::unique_ptr<OpenedFile> file) : file_(std::move(file)) {}
  std::optional<std::size_t> Read(char* dest, std::size_t length) override { return file_->Read(dest, length); }

 private:
  std::unique_ptr<OpenedFile> file_;
};

// The file as the platform opens it, as the default open reads it whole through ReadBytes (the
// real files passed through), and with the default skip.
TEST(FileAccess, ASkipMovesTheNextReadOnAndPastTheEndLeavesNothingToRead) {
  const test::TempDir dir;
  const std::string path = dir.Write("usage.log", std::string("0123456789") + std::string(10000, '.') + "end");
  test::RealFiles whole;
  const struct {
    const char* name;
    std::function<std::unique_ptr<OpenedFile>()> open;
  } opens[] = {
      {"the platform's file", [&] { return Files().OpenForReading(path); }},
      {"a whole read", [&] { return whole.OpenForReading(path); }},
      {"a skip that reads", [&] { return std::make_unique<DroppingSkips>(Files().OpenForReading(path)); }},
  };
  for (const auto& open : opens) {
    SCOPED_TRACE(open.name);
    char bytes[8] = {};
    auto file = open.open();
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Skip(0));
    EXPECT_TRUE(file->Skip(2));
    EXPECT_EQ(file->Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "234");
    EXPECT_TRUE(file->Skip(10000 + 5));  // past the dots
    EXPECT_EQ(file->Read(bytes, 8), 3u);
    EXPECT_EQ(std::string(bytes, 3), "end");

    file = open.open();
    EXPECT_TRUE(file->Skip(std::uint64_t{1} << 40));
    EXPECT_EQ(file->Read(bytes, 8), 0u);
  }
}

TEST(FileAccess, AFolderDoesNotOpenForReading) {
  const test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder.log");
  EXPECT_FALSE(Files().OpenForReading(dir.File("folder.log")));
  EXPECT_FALSE(Files().OpenForReading(dir.File("absent.log")));
}

// A pipe without a writer: a blocking open or read would wait for ever.
TEST(FileAccess, APipeIsRefusedAtOnceByTheOpenAndByReadBytes) {
#ifdef _WIN32
  const std::wstring name = L"\\\\.\\pipe\\kovarine-file-access-" + std::to_wstring(GetCurrentProcessId());
  const HANDLE pipe = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT, 2, 4096, 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const std::string path = PathToUtf8(std::filesystem::path(name));
#else
  const test::TempDir dir;
  const std::string path = dir.File("usage.fifo");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
#endif
  EXPECT_FALSE(Files().OpenForReading(path));
  EXPECT_FALSE(Files().ReadBytes(path, 10));
#ifdef _WIN32
  CloseHandle(pipe);
#endif
}

}  // namespace
}  // namespace kovarine::platform
