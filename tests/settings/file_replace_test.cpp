#include "settings/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_system.h"
#include "settings/alert_state.h"
#include "settings/settings_writer.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/faulty_file_writer.h"
#include "tests/support/temp_dir.h"

#ifndef _WIN32
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace kovarine {
namespace {

namespace fs = std::filesystem;
using test::FaultyFileWriter;
using test::WriterStep;

constexpr std::string_view kOldFile = "[Settings]\r\nState=1\r\nWidth=500\r\n";

Settings Other() {
  Settings settings = test::Defaults();
  settings.Left = 12;
  settings.GrafType = 1;
  return settings;
}

struct NameCase {
  const char* entry;
  bool temporary;
};

TEST(TemporaryName, IsTheTargetsNameAMarkAndSixteenHexDigits) {
  // The tag is padded with zeros to sixteen digits, so even tag 0 gives a name of full length that
  // IsTemporaryName recognises.
  EXPECT_EQ(TemporaryName("Kovarine.ini", 0x0123456789abcdefULL), "Kovarine.ini.new-0123456789abcdef");
  EXPECT_EQ(TemporaryName("Kovarine.ini", 0), "Kovarine.ini.new-0000000000000000");
  EXPECT_TRUE(IsTemporaryName(TemporaryName("kovarine.INI", ~0ULL), "kovarine.INI"));
  // The mark ".new-" must be in lower case, unlike the name and the digits. The entry beginning
  // with x has one digit less and so the same length as a real temporary name: a check of the
  // length and the ending alone is not enough.
  const NameCase cases[] = {
      {"Kovarine.ini.new-0123456789abcdef", true},
      {"KOVARINE.INI.new-0123456789ABCDEF", true},  // the name and the digits letter case aside
      {"Kovarine.ini", false},
      {"Kovarine.ini.new", false},                  // a name the user may have chosen
      {"Kovarine.ini.new7", false},
      {"Kovarine.ini.new-0123456789abcde", false},  // 15 digits
      {"Kovarine.ini.new-0123456789abcdef0", false},
      {"Kovarine.ini.new-0123456789abcdeg", false},
      {"Kovarine.ini.NEW-0123456789abcdef", false},
      {"Kovarine.ini.old-0123456789abcdef", false},
      {"Other.ini.new-0123456789abcdef", false},
      {"xKovarine.ini.new-0123456789abcde", false},
      {"", false},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(IsTemporaryName(c.entry, "Kovarine.ini"), c.temporary) << c.entry;
  }
  // An empty target name has no temporaries, even where the mark and the digits are in order.
  EXPECT_FALSE(IsTemporaryName(".new-0123456789abcdef", ""));
}

class ReplaceTest : public testing::Test {
 protected:
  test::TempDir dir_;
  FaultyFileWriter files_;
};

TEST_F(ReplaceTest, TakesItsStepsInTheDurableOrder) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  ASSERT_EQ(PutPara(Other(), path, files_), kDone);
  EXPECT_EQ(test::ReadAll(path), FormatSettings(Other()));
  // The data must be flushed before the rename, or a power cut could leave the file's name on
  // contents that never reached the disk. Flushing the folder afterwards makes the rename itself
  // last.
  const std::vector<WriterStep> expected{WriterStep::CreateNew, WriterStep::Write, WriterStep::Flush,
                                         WriterStep::Close, WriterStep::Replace, WriterStep::FlushFolder};
  EXPECT_EQ(files_.Kinds(), expected);
  const std::string temporary = files_.steps.at(0).path;
  EXPECT_TRUE(IsTemporaryName(platform::PathToUtf8(platform::ToFsPath(temporary).filename()), "Kovarine.ini"))
      << temporary;
  // The temporary has to be in the target's own folder because a rename cannot move a file to
  // another file system.
  EXPECT_EQ(platform::ToFsPath(temporary).parent_path(), dir_.path());
  EXPECT_EQ(platform::ToFsPath(files_.steps.back().path), dir_.path());
  EXPECT_EQ(test::Snapshot(dir_.path()).size(), 1U);
}

TEST_F(ReplaceTest, TwoSavesUseFreshTemporaryNames) {
  const std::string path = dir_.File("Kovarine.ini");
  ASSERT_EQ(PutPara(Other(), path, files_), kDone);
  // Fresh names matter because CreateNew fails on a name that exists. With a fixed one, a single
  // leftover would block the saves after it.
  ASSERT_EQ(PutPara(test::Defaults(), path, files_), kDone);
  std::vector<std::string> created;
  for (const auto& recorded : files_.steps) {
    if (recorded.step == WriterStep::CreateNew) created.push_back(recorded.path);
  }
  ASSERT_EQ(created.size(), 2U);
  EXPECT_NE(created[0], created[1]);
}

TEST_F(ReplaceTest, ATakenNameIsPassedOverForAnother) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  files_.failing = WriterStep::CreateNew;
  // Only the first two attempts to create a file fail, and the third name is accepted. When
  // CreateNew goes on failing, as in the next test, the save ends with kFailed.
  files_.createFailures = 2;
  ASSERT_EQ(PutPara(Other(), path, files_), kDone);
  EXPECT_EQ(test::ReadAll(path), FormatSettings(Other()));
  EXPECT_EQ(test::Snapshot(dir_.path()).size(), 1U);
}

// A failure at any step of the writer keeps the old settings byte for byte (or no file where
// there was none), leaves no temporary file and reports the failure.
TEST_F(ReplaceTest, AFailureAtAnyStepKeepsTheOldFileAndRemovesTheTemporary) {
  // FlushFolder is left out because its failure does not fail the save, as a later test shows.
  const WriterStep failing[] = {WriterStep::CreateNew, WriterStep::Write, WriterStep::Flush, WriterStep::Close,
                                WriterStep::Replace};
  for (const bool oldFileThere : {true, false}) {
    for (const WriterStep step : failing) {
      SCOPED_TRACE(std::string(test::StepName(step)) + (oldFileThere ? " over an old file" : " with no old file"));
      // Each combination gets a folder of its own, so nothing left by one can enter the snapshot
      // of the next.
      const test::TempDir dir;
      const std::string path = oldFileThere ? dir.Write("Kovarine.ini", kOldFile) : dir.File("Kovarine.ini");
      const auto before = test::Snapshot(dir.path());
      FaultyFileWriter files;
      files.failing = step;
      EXPECT_EQ(PutPara(Other(), path, files), kFailed);
      EXPECT_EQ(test::Snapshot(dir.path()), before);
      // If CreateNew failed there is no temporary to remove. After a failure at a later step,
      // removing it must be the last thing done.
      if (step != WriterStep::CreateNew) {
        ASSERT_FALSE(files.steps.empty());
        EXPECT_EQ(files.steps.back().step, WriterStep::Remove);
        EXPECT_TRUE(files.steps.back().succeeded);
      }
    }
  }
}

TEST_F(ReplaceTest, AFolderThatCannotBeFlushedStillCountsAsReplaced) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  // By this step the rename has taken place and the new settings are what a reader finds, so the
  // save counts as done.
  files_.failing = WriterStep::FlushFolder;
  EXPECT_EQ(PutPara(Other(), path, files_), kDone);
  EXPECT_EQ(test::ReadAll(path), FormatSettings(Other()));
}

// Interrupted saves of earlier runs leave their temporaries behind; however many there are,
// saving goes on and removes them, and nothing else in the folder is touched.
TEST_F(ReplaceTest, LeftoverTemporariesDoNotStopSavingAndAreRemoved) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  // Multiplying by an odd constant modulo 2^64 keeps the 150 tags distinct, so each makes its own
  // file while the digits vary widely. Both spellings of the name must be recognised as leftovers.
  for (std::uint64_t tag = 0; tag < 150; ++tag) {
    dir_.Write(TemporaryName(tag % 2 == 0 ? "Kovarine.ini" : "KOVARINE.INI", tag * 0x9e3779b97f4a7c15ULL), "half a");
  }
  // The names an older writer took, and names that only look like temporaries.
  dir_.Write("Kovarine.ini.new", "mine");
  for (int n = 1; n < 100; ++n) dir_.Write("Kovarine.ini.new" + std::to_string(n), "old");
  dir_.Write("Kovarine.ini.new-12345", "short");
  dir_.Write("Other.ini.new-0123456789abcdef", "another file's");
  // A folder may bear a perfect temporary name, and still it and its contents must stay.
  fs::create_directory(dir_.path() / TemporaryName("Kovarine.ini", 7));
  dir_.Write(TemporaryName("Kovarine.ini", 7) + "/inside", "kept");
  const auto before = test::Snapshot(dir_.path());

  ASSERT_EQ(PutPara(Other(), path, files_), kDone);
  auto expected = before;
  for (auto it = expected.begin(); it != expected.end();) {
    // The leftovers are picked from the snapshot by rule: directly in the folder, with a temporary
    // name, and not a folder themselves.
    const bool leftover = it->first.find('/') == std::string::npos && IsTemporaryName(it->first, "Kovarine.ini") &&
                          it->second != "<dir>";
    it = leftover ? expected.erase(it) : std::next(it);
  }
  // Guards the expectation itself: the filter must have dropped exactly the 150 files written
  // above, or the comparison below would prove nothing.
  EXPECT_EQ(expected.size(), before.size() - 150);
  expected["Kovarine.ini"] = FormatSettings(Other());
  EXPECT_EQ(test::Snapshot(dir_.path()), expected);
}

TEST_F(ReplaceTest, LeftoversThatCannotBeRemovedDoNotStopSaving) {
  const std::string path = dir_.Write("Kovarine.ini", kOldFile);
  const std::string leftover = TemporaryName("Kovarine.ini", 42);
  dir_.Write(leftover, "half a");
  files_.failing = WriterStep::Remove;
  ASSERT_EQ(PutPara(Other(), path, files_), kDone);
  EXPECT_EQ(test::ReadAll(path), FormatSettings(Other()));
  // The leftover is still there, so its removal did fail, and the save succeeded all the same.
  EXPECT_EQ(test::ReadAll(dir_.path() / leftover), "half a");
}

#ifndef _WIN32
mode_t ModeOf(const std::string& path) {
  struct stat status {};
  // Mode 0 stands for a failed stat. None of the modes expected below is 0, so such a failure
  // cannot pass for a match.
  if (::stat(path.c_str(), &status) != 0) return 0;
  // The mask drops the file type and keeps the permission, set-id and sticky bits.
  return status.st_mode & 07777;
}

TEST_F(ReplaceTest, TheReplacementKeepsTheOldFilesPermissionBits) {
  // Read-only files are replaced as well, since a rename needs write permission for the folder and
  // not for the file. The new file must then take over the old bits, 0444 included.
  for (const mode_t mode : {0444U, 0400U, 0600U, 0640U, 0664U, 0755U}) {
    SCOPED_TRACE(mode);
    const test::TempDir dir;
    const std::string path = dir.Write("Kovarine.ini", kOldFile);
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    ASSERT_EQ(PutPara(Other(), path), kDone);
    EXPECT_EQ(ModeOf(path), mode);
    EXPECT_EQ(test::ReadAll(path), FormatSettings(Other()));
  }
}

TEST_F(ReplaceTest, ANewFileGetsTheDefaultPermissionBits) {
  // A new file starts from 0666, and the mask 027 takes away group write and all rights of others,
  // which leaves 0640. The old mask is put back before the first assertion can leave the test.
  const mode_t mask = ::umask(027);
  const Status status = PutPara(Other(), dir_.File("Kovarine.ini"));
  ::umask(mask);
  ASSERT_EQ(status, kDone);
  EXPECT_EQ(ModeOf(dir_.File("Kovarine.ini")), 0640U);
}

// A settings file that is a symbolic link (a dotfile manager's, into a repository) stays that
// link: the file it leads to gets the new bytes, its permission bits kept, and no temporary is
// left in either folder. A loop of links is a failure that changes nothing.
TEST_F(ReplaceTest, ALinkStaysALinkAndItsTargetIsReplaced) {
  struct LinkCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> links;  // link (in the folder), what it holds
    std::string target;                                      // the file that gets the bytes
  };
  const std::string repo = (dir_.path() / "repo").string();
  const LinkCase cases[] = {
      {"absolute", {{"conf/Kovarine.ini", repo + "/Kovarine.ini"}}, "repo/Kovarine.ini"},
      {"relative", {{"conf/Kovarine.ini", "../repo/Kovarine.ini"}}, "repo/Kovarine.ini"},
      {"a chain through another folder",
       {{"conf/Kovarine.ini", "../mid/settings"}, {"mid/settings", "../repo/Kovarine.ini"}}, "repo/Kovarine.ini"},
      {"to a sibling", {{"conf/Kovarine.ini", "kept.ini"}}, "conf/kept.ini"},
      {"dangling", {{"conf/Kovarine.ini", "../repo/new.ini"}}, "repo/new.ini"},
  };
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_.path());
    for (const char* folder : {"conf", "mid", "repo"}) fs::create_directories(dir_.path() / folder);
    const bool targetThere = c.target != "repo/new.ini";
    if (targetThere) dir_.Write(c.target, kOldFile);
    if (targetThere) {
      ASSERT_EQ(::chmod(dir_.File(c.target).c_str(), 0640), 0);
    }
    std::error_code error;
    for (const auto& [link, holds] : c.links) fs::create_symlink(holds, dir_.path() / link, error);
    if (error) GTEST_SKIP() << "no symbolic links here";

    ASSERT_EQ(PutPara(Other(), dir_.File("conf/Kovarine.ini"), files_), kDone);
    EXPECT_EQ(test::ReadAll(dir_.File(c.target)), FormatSettings(Other()));
    for (const auto& [link, holds] : c.links) {
      EXPECT_TRUE(fs::is_symlink(dir_.path() / link)) << link;
      EXPECT_EQ(fs::read_symlink(dir_.path() / link, error).string(), holds) << link;
    }
    if (targetThere) {
      EXPECT_EQ(ModeOf(dir_.File(c.target)), 0640U);
    }
    for (const auto& [name, content] : test::Snapshot(dir_.path())) {
      EXPECT_EQ(name.find(".new-"), std::string::npos) << name;
    }
  }
}

TEST_F(ReplaceTest, ALoopOfLinksIsAFailureThatChangesNothing) {
  std::error_code error;
  fs::create_symlink("b.ini", dir_.path() / "Kovarine.ini", error);
  fs::create_symlink("Kovarine.ini", dir_.path() / "b.ini", error);
  if (error) GTEST_SKIP() << "no symbolic links here";
  EXPECT_EQ(PutPara(Other(), dir_.File("Kovarine.ini"), files_), kFailed);
  EXPECT_EQ(fs::read_symlink(dir_.path() / "Kovarine.ini").string(), "b.ini");
  EXPECT_EQ(fs::read_symlink(dir_.path() / "b.ini").string(), "Kovarine.ini");
  EXPECT_TRUE(files_.steps.empty());
}

// A child process that saves for ever, version (saves + 1) % 2 on save number `saves`; killed
// and reaped however the test ends.
class SavingChild {
 public:
  // The child writes one byte to a pipe after each finished save, and the parent counts them. If
  // the pipe or the fork fails, pid_ stays or becomes -1, AwaitSaves returns false and Kill does
  // nothing.
  explicit SavingChild(const std::function<Status(unsigned version)>& save) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      for (unsigned saves = 0;; ++saves) {
        // The first save writes version 1, because the test has already put version 0 in place.
        // The child leaves through _exit so that it runs none of the exit handlers and flushes
        // none of the buffers copied from the parent.
        if (save((saves + 1) % 2) != kDone) ::_exit(3);
        const char done = 'x';
        if (::write(fds[1], &done, 1) != 1) ::_exit(4);
      }
    }
    ::close(fds[1]);
    // The parent has closed its own write end, so the child holds the only one. When the child
    // dies, read returns end of file instead of waiting for ever.
    done_ = fds[0];
  }
  ~SavingChild() {
    Kill();
    if (done_ >= 0) ::close(done_);
  }
  // A copy would signal and reap the same process and close the same descriptor a second time.
  SavingChild(const SavingChild&) = delete;
  SavingChild& operator=(const SavingChild&) = delete;

  // Waits until the child has finished this many saves; false when it stopped before.
  bool AwaitSaves(int count) {
    char done = 0;
    for (int saves = 0; saves < count; ++saves) {
      // The read blocks until a byte arrives. Bytes wait in the pipe, so the child may already be
      // some saves ahead when the count is reached.
      if (done_ < 0 || ::read(done_, &done, 1) != 1) return false;
    }
    return true;
  }
  // SIGKILL; the status it ended with.
  int Kill() {
    // This check is vital: kill with -1 would signal every process the user may signal, and with 0
    // the whole process group. It also lets the destructor call Kill again after a test has done
    // so.
    if (pid_ <= 0) return -1;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    // waitpid returned only once the child had ended, so from here on nothing writes to the
    // folder. Its number may now be given to another process and must not be used again.
    pid_ = -1;
    return status;
  }

 private:
  pid_t pid_ = -1;
  int done_ = -1;
};

// The files written the durable way: the settings file and the alert file beside it, each in two
// versions.
struct DurableFile {
  const char* name;
  // Entry i is the exact text that save(i, path) should leave in the file.
  std::string texts[2];
  std::function<Status(unsigned version, const std::string& path)> save;
};

std::vector<DurableFile> DurableFiles() {
  const Settings settings[] = {test::Defaults(), Other()};
  AlertState alerts[2];
  alerts[1].fired = {{"2000-04", "10時間コース", kAlert80 | kAlert90}};
  alerts[1].enabled = false;
  // The lambdas copy the arrays, because the locals are gone when a test calls save.
  return {
      {"Kovarine.ini", {FormatSettings(settings[0]), FormatSettings(settings[1])},
       [settings](unsigned version, const std::string& path) { return PutPara(settings[version], path); }},
      {"Kovarine.alerts", {FormatAlertState(alerts[0]), FormatAlertState(alerts[1])},
       [alerts](unsigned version, const std::string& path) {
         return PutAlertState(alerts[version], path, platform::RealFileWriter());
       }},
  };
}

// A process killed at any moment of its saves leaves the old file or the new one, whole; the
// next save clears what it left behind.
TEST_F(ReplaceTest, AKillDuringASaveLeavesTheOldOrTheNewFileWhole) {
  // Rounds in which the kill left a temporary behind. Their number depends on timing, so it is
  // recorded as a test property and not checked.
  int interrupted = 0;
  for (const DurableFile& file : DurableFiles()) {
    const std::string path = dir_.File(file.name);
    const auto save = [&](unsigned version) { return file.save(version, path); };
    ASSERT_EQ(save(0), kDone) << file.name;
    for (int round = 0; round < 40; ++round) {
      SavingChild child(save);
      // Killed once it has finished a number of saves that changes with the round, so that the
      // signal lands at a different moment of the next one.
      ASSERT_TRUE(child.AwaitSaves(1 + round % 7)) << file.name << " round " << round;
      const int status = child.Kill();
      // An exit with code 3 or 4 would mean that the child stopped by itself after a failed save
      // or pipe write, and the round would have tested no kill.
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

      const std::string text = test::ReadAll(path);
      EXPECT_TRUE(text == file.texts[0] || text == file.texts[1]) << file.name << " round " << round << ": " << text;
      if (test::Snapshot(dir_.path()).size() > 1) ++interrupted;
      // One undisturbed save has to clear the leftovers, and it puts version 0 back for the next
      // round.
      ASSERT_EQ(save(0), kDone);
      EXPECT_EQ(test::Snapshot(dir_.path()).size(), 1U) << file.name;
    }
    // Both files use the same folder, so the first must go for the count of one entry to hold for
    // the second.
    fs::remove(path);
  }
  RecordProperty("RoundsKilledWithATemporaryLeft", interrupted);
}
#endif

}  // namespace
}  // namespace kovarine
