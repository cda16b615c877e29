// The reader under faults: every step of a read failing, files changing between the probe and
// the open, huge files and very many continuation files.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

#include "billing/log_reader.h"
#include "platform/file_system.h"
#include "tests/billing/scripted_files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kovarine {
namespace {

using Step = test::ScriptedFiles::Step;

// Runs the reader on files held in memory. A test picks a step and path to fail, overrides a
// reported length, or hooks in after a probe to change the files before they are opened, and then
// looks at the text, the message and the counts of opens and allocations.
class ReaderFaultTest : public ::testing::Test {
 protected:
  ReaderFaultTest() {
    files.files = {{"usage.log", "main|"}, {"usage.g00", "g00|"}, {"usage.g01", "g01|"}};
  }

  // A read that fails: the message, the status, the empty text, and no key left behind.
  void ExpectFailure(const LogTextResult& result, const LogReader& failed) {
    EXPECT_EQ(result.status, kFailed);
    EXPECT_TRUE(result.text->bytes().empty());
    // Guards the index below. The count covers the whole test so far, so callers that have seen
    // earlier messages clear them first.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "usage.log の読取に失敗しました");
    EXPECT_EQ(messages.shown[0].icon, platform::MessageIcon::Error);
    // With no stamps kept, a later call has nothing to match and cannot mistake the empty text for
    // a cached one.
    EXPECT_TRUE(failed.cache().stamps.empty());
  }

  test::ScriptedFiles files;
  test::RecordingMessages messages;
  LogReader reader{messages, files};
};

TEST_F(ReaderFaultTest, EachFailingStepIsAReadFailureAndTheNextReadStartsAfresh) {
  struct Case {
    const char* name;
    Step step;
    const char* path;
  };
  const Case cases[] = {
      {"the main file's path rejected", Step::kProbe, "usage.log"},
      {"a continuation file's path rejected", Step::kProbe, "usage.g01"},
      {"no memory for the text", Step::kAllocate, ""},
      {"the main file does not open", Step::kOpen, "usage.log"},
      {"a continuation file does not open", Step::kOpen, "usage.g00"},
      {"the main file's read fails", Step::kRead, "usage.log"},
      {"a continuation file's read fails", Step::kRead, "usage.g01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.shown.clear();
    files.failStep = c.step;
    files.failPath = c.path;
    // The scripted failure needs a reader with an empty cache. From the first round on, the
    // fixture's reader holds the joined text, and a cache hit opens no file.
    LogReader fresh(messages, files);
    ExpectFailure(fresh.GetLogText("usage.log"), fresh);
    files.failStep = Step::kNone;
    messages.shown.clear();
    const auto again = reader.GetLogText("usage.log");
    EXPECT_EQ(again.status, kDone);
    EXPECT_EQ(again.text->bytes(), "main|g00|g01|");
    EXPECT_TRUE(messages.shown.empty());
  }
}

TEST_F(ReaderFaultTest, OneBufferSizedOnceHoldsAllTheFiles) {
  EXPECT_EQ(reader.GetLogText("usage.log").text->bytes(), "main|g00|g01|");
  EXPECT_EQ(files.allocated, std::vector<std::uintmax_t>{13 + LogReader::kAppendRoom});  // and room for appends
}

TEST_F(ReaderFaultTest, FilesThatMemoryHoldsOnlyWithoutTheRoomForAppendsAreRead) {
  files.allocationLimit = 13;
  EXPECT_EQ(reader.GetLogText("usage.log").text->bytes(), "main|g00|g01|");
  EXPECT_EQ(files.allocated, (std::vector<std::uintmax_t>{13 + LogReader::kAppendRoom, 13}));
  EXPECT_EQ(reader.cache().text->Room(), 0u);
}

TEST_F(ReaderFaultTest, AFileLargerThanMemoryIsAReadFailure) {
  // The length a sparse file of a terabyte reports; the platform's allocation refuses it.
  files.sizeOverride = {{"usage.g00", std::uintmax_t{1} << 40}};
  ExpectFailure(reader.GetLogText("usage.log"), reader);
  // The allocation comes before the first open, so a refused size leaves no file opened.
  EXPECT_EQ(files.opens, 0);
}

TEST_F(ReaderFaultTest, AFileThatGrowsAfterItsProbeGivesTheBytesItHadThen) {
  files.afterProbe = [this](const std::string& path) {
    // The probe saw 4 bytes and the file now has 19. Reading to its end would overrun the 4 bytes
    // reserved for it in the buffer of 13, so the probed length is the limit.
    if (path == "usage.g00") files.files["usage.g00"] = "g00|appended later|";
  };
  EXPECT_EQ(reader.GetLogText("usage.log").text->bytes(), "main|g00|g01|");
}

TEST_F(ReaderFaultTest, AFileReplacedByAnythingElseBetweenProbeAndOpenIsAReadFailure) {
  // What the open finds is no ordinary file any more (the scripted open refuses a missing path,
  // as the platform's refuses a FIFO or a folder).
  files.afterProbe = [this](const std::string& path) {
    // By the time the last continuation file is probed, the main file has passed its own probe.
    // Erasing it now makes the open fail; erasing it earlier would make it a missing file, which
    // gives an empty text and no failure.
    if (path == "usage.g01") files.files.erase("usage.log");
  };
  ExpectFailure(reader.GetLogText("usage.log"), reader);
}

TEST_F(ReaderFaultTest, MoreThan32767ContinuationFilesAreAllRead) {
  // Past 32767, the largest value of a signed 16-bit integer.
  constexpr int kParts = 40000;
  files.files = {{"usage.log", "m"}};
  std::string expected = "m";
  for (int i = 0; i < kParts; ++i) {
    // Each part holds its own number, so a part that is skipped, repeated or out of order changes
    // the joined text.
    const std::string part = std::to_string(i) + ",";
    files.files[*ContinuationPath("usage.log", i)] = part;
    expected += part;
  }
  const auto result = reader.GetLogText("usage.log");
  ASSERT_EQ(result.status, kDone);
  EXPECT_EQ(result.text->bytes(), expected);
  EXPECT_EQ(reader.GetLogParts("usage.log"), kParts);
  // One stamp for each continuation file and one for the main file.
  EXPECT_EQ(reader.cache().stamps.size(), static_cast<std::size_t>(kParts) + 1);
  // The same key: a cache hit, nothing opened.
  const int opens = files.opens;
  EXPECT_EQ(reader.GetLogText("usage.log").text.get(), result.text.get());
  EXPECT_EQ(files.opens, opens);
}

// The platform's own files: a sparse file of a terabyte, rejected paths and a FIFO.
class RealReaderFaultTest : public ::testing::Test {
 protected:
  LogTextResult Read(const std::string& path) { return reader.GetLogText(path); }

  test::TempDir dir;
  test::RecordingMessages messages;
  LogReader reader{messages};
};

TEST_F(RealReaderFaultTest, ASparseFileOfATerabyteIsAReadFailure) {
  const std::string path = dir.Write("usage.log", "");
  // Sets the length without writing data, so the test needs no terabyte of disk.
  test::SetFileLength(platform::ToFsPath(path), std::uintmax_t{1} << 40);
  const auto result = Read(path);
  EXPECT_EQ(result.status, kFailed);
  EXPECT_TRUE(result.text->bytes().empty());
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].text, path + " の読取に失敗しました");
}

#ifndef _WIN32
TEST_F(RealReaderFaultTest, PathsTheSystemRejectsAreFailuresAndOnlyMissingOnesAreEmpty) {
  // Each link names the other, so resolving either one never reaches a file. The system reports an
  // error other than "not found", and the reader must keep the two apart.
  std::filesystem::create_symlink("loop-b.log", dir.path() / "loop-a.log");
  std::filesystem::create_symlink("loop-a.log", dir.path() / "loop-b.log");
  const std::string plain = dir.Write("plain.txt", "x");
  struct Case {
    std::string name;
    std::string path;
    bool fails;
  };
  const Case cases[] = {
      {"a name longer than the system allows", dir.File(std::string(300, 'n') + ".log"), true},
      {"a loop of symbolic links", dir.File("loop-a.log"), true},
      {"no such file", dir.File("absent.log"), false},
      {"not a directory on the way", plain + "/usage.log", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Messages pile up in the recorder, and the count below is for this case alone.
    messages.shown.clear();
    const auto result = Read(c.path);
    EXPECT_EQ(result.status, c.fails ? kFailed : kDone);
    EXPECT_TRUE(result.text->bytes().empty());
    EXPECT_EQ(messages.shown.size(), c.fails ? 1u : 0u);
  }
}

TEST_F(RealReaderFaultTest, AFolderWithoutSearchPermissionIsAFailure) {
  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const std::string path = dir.Write("locked/usage.log", "bytes");
  // Without search permission on the folder the system will not even say whether the file exists,
  // so this must not pass for a missing file.
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
  const auto result = Read(path);
  // Restored before the checks, so that the temporary folder can be cleaned up whatever they find.
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(result.status, kFailed);
  EXPECT_EQ(messages.shown.size(), 1u);
}

// Real files, except that the probe of the main file puts a FIFO where the file was.
class FifoSwappingFiles final : public platform::FileAccess {
 public:
  explicit FifoSwappingFiles(std::string fifo) : fifo_(std::move(fifo)) {}
  bool IsOrdinaryFile(std::string_view path) override { return real().IsOrdinaryFile(path); }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view path) override {
    return real().LastWriteTime(path);
  }
  std::optional<std::uintmax_t> FileSize(std::string_view path) override { return real().FileSize(path); }
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    return real().ReadBytes(path, length);
  }
  platform::PathProbe Probe(std::string_view path) override {
    const platform::PathProbe probe = real().Probe(path);
    // The result is taken before the swap, so the reader still believes in an ordinary file.
    // Continuation names do not end in .log and cause no swap. The rename uses up the FIFO, and a
    // second probe of the main file would throw, so an object serves a single read.
    if (path.ends_with(".log")) std::filesystem::rename(fifo_, platform::ToFsPath(path));
    return probe;
  }
  platform::ByteBuffer Allocate(std::uintmax_t size) override { return real().Allocate(size); }
  std::unique_ptr<platform::OpenedFile> OpenForReading(std::string_view path) override {
    return real().OpenForReading(path);
  }

 private:
  static platform::FileAccess& real() { return platform::RealFileAccess(); }
  std::string fifo_;
};

TEST_F(RealReaderFaultTest, AFifoSwappedInAfterTheProbeIsAFailureAndNeverBlocks) {
  const std::string path = dir.Write("usage.log", "report blocks");
  const std::string fifo = dir.File("swap.fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FifoSwappingFiles files(fifo);
  LogReader swapped(messages, files);
  // Reads on another thread so that a blocked open shows as a timeout. The future's destructor
  // waits for the task, so a stuck read must be released before the test returns. Declared after
  // the reader and its files, the future is also destroyed before them.
  auto read = std::async(std::launch::async, [&] { return swapped.GetLogText(path); });
  if (read.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
    // A blocking open waits for a writer: give it one so that the test can end.
    const int writer = open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) close(writer);
    FAIL() << "the read waited for a writer of the FIFO";
  }
  const auto result = read.get();
  EXPECT_EQ(result.status, kFailed);
  EXPECT_TRUE(result.text->bytes().empty());
  EXPECT_EQ(messages.shown.size(), 1u);
}
#endif

}  // namespace
}  // namespace kovarine
