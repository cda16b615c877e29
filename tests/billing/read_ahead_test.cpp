// The read ahead of the billing file: the reader's first read of its path takes the text when
// the files are as the read ahead found them, and reads on its own otherwise (a file changed
// meanwhile, another path, a second reader, a missing file); either way the text is the files'.
#include "billing/read_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "platform/file_system.h"
#include "tests/billing/block_builder.h"
#include "tests/billing/counting_files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::CountingFiles;

// The real files for the read ahead, which, once it has probed the main file, waits to read
// until the test lets it.
class GatedFiles final : public test::RealFiles {
 public:
  explicit GatedFiles(std::string mainPath) : mainPath_(std::move(mainPath)) {}
  platform::PathProbe Probe(std::string_view path) override {
    const platform::PathProbe probe = platform::RealFileAccess().Probe(path);
    if (path == mainPath_) probed.set_value();
    return probe;
  }
  platform::ByteBuffer Allocate(std::uintmax_t size) override { return platform::RealFileAccess().Allocate(size); }
  std::unique_ptr<platform::OpenedFile> OpenForReading(std::string_view path) override {
    go.get_future().wait();
    return platform::RealFileAccess().OpenForReading(path);
  }

  std::promise<void> probed;
  std::promise<void> go;

 private:
  std::string mainPath_;
};

class ReadAheadTest : public ::testing::Test {
 protected:
  ReadAheadTest() : path(dir.Write("usage.log", test::DailyReports({2000, 1, 1}, {2000, 2, 10}))) {}
  ~ReadAheadTest() override { BeginReadAhead(""); }  // none left for the next test

  std::uintmax_t Size() const { return std::filesystem::file_size(platform::ToFsPath(path)); }

  test::TempDir dir;
  std::string path;
  test::RecordingMessages messages;
  CountingFiles counting;
};

TEST_F(ReadAheadTest, TheFirstReadOfThePathTakesTheTextOfUnchangedFiles) {
  BeginReadAhead(path);
  LogReader reader(messages, counting);
  EXPECT_EQ(reader.GetLogText(path).text->bytes(), test::ReadAll(platform::ToFsPath(path)));
  EXPECT_EQ(counting.read, 0u);

  LogReader second(messages, counting);
  EXPECT_EQ(second.GetLogText(path).text->bytes(), test::ReadAll(platform::ToFsPath(path)));
  EXPECT_EQ(counting.read, Size());  // taken once
  EXPECT_TRUE(messages.shown.empty());
}

TEST_F(ReadAheadTest, AFileChangedAfterTheReadAheadProbedItIsReadAgain) {
  GatedFiles gated(path);
  BeginReadAhead(path, gated);
  gated.probed.get_future().wait();
  std::ofstream(platform::ToFsPath(path), std::ios::binary | std::ios::app)
      << test::Block({2000, 2, 11}, test::Usage(31, 900), test::Usage(29, 800), test::Usage(11, 77));
  gated.go.set_value();
  LogReader reader(messages, counting);
  EXPECT_EQ(reader.GetLogText(path).text->bytes(), test::ReadAll(platform::ToFsPath(path)));
  EXPECT_EQ(counting.read, Size());
}

TEST_F(ReadAheadTest, AnotherPathIsReadOnItsOwnAndLeavesTheReadAheadForItsPath) {
  const std::string other = dir.Write("other.log", test::DailyReports({2000, 3, 1}, {2000, 3, 5}));
  BeginReadAhead(path);
  LogReader reader(messages, counting);
  EXPECT_EQ(reader.GetLogText(other).text->bytes(), test::ReadAll(platform::ToFsPath(other)));
  EXPECT_EQ(counting.read, std::filesystem::file_size(platform::ToFsPath(other)));
  counting.read = 0;
  LogReader forPath(messages, counting);
  EXPECT_EQ(forPath.GetLogText(path).text->bytes(), test::ReadAll(platform::ToFsPath(path)));
  EXPECT_EQ(counting.read, 0u);
}

TEST_F(ReadAheadTest, AMissingFileLeavesNothingToTake) {
  BeginReadAhead(dir.File("absent.log"));
  EXPECT_FALSE(TakeReadAhead(dir.File("absent.log")));
  LogReader reader(messages, counting);
  EXPECT_TRUE(reader.GetLogText(dir.File("absent.log")).text->bytes().empty());
  EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace kovarine
