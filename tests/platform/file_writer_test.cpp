/*
 * Runs RealFileWriter against real files, with a temporary folder for each test that touches the
 * disk. CreateNew hands out a file object to write, flush and close, while Replace, Remove and
 * FlushFolder work on names. Refusals show as a null file or false, and the tests then look at the
 * disk to see that a refused call left the existing entries alone. Permission bits and symbolic
 * links are tested outside Windows.
 */
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_system.h"
#include "tests/support/temp_dir.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace kovarine::platform {
namespace {

namespace fs = std::filesystem;

TEST(FileWriter, WritesFlushesAndClosesANewFile) {
  const test::TempDir dir;
  const std::string path = dir.File("新しい.ini");
  // The second argument names a file whose permission bits the new one takes; an empty name means
  // there is none.
  auto file = RealFileWriter().CreateNew(path, "");
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->Write("[Settings]\r\n"));
  // Big enough that a partly completed write would show in the final comparison.
  EXPECT_TRUE(file->Write(std::string(100000, 'x')));
  EXPECT_TRUE(file->Write(""));
  EXPECT_TRUE(file->Flush());
  EXPECT_TRUE(file->Close());
  // Once closed, the object refuses further calls, a second Close included, and the content stays
  // as it was.
  EXPECT_FALSE(file->Write("more"));
  EXPECT_FALSE(file->Flush());
  EXPECT_FALSE(file->Close());
  // The destructor runs on a file that is closed already, and the content is read after it.
  file.reset();
  EXPECT_EQ(test::ReadAll(ToFsPath(path)), "[Settings]\r\n" + std::string(100000, 'x'));
}

// An entry of the name, whatever it is, is never opened, truncated or replaced.
TEST(FileWriter, CreatesOnlyWhereNoEntryHasTheName) {
  const test::TempDir dir;
  const std::string taken = dir.Write("taken", "someone's");
  fs::create_directory(dir.path() / "folder");
  EXPECT_EQ(RealFileWriter().CreateNew(taken, ""), nullptr);
  EXPECT_EQ(RealFileWriter().CreateNew(dir.File("folder"), ""), nullptr);
  EXPECT_EQ(RealFileWriter().CreateNew(dir.File("missing/file"), ""), nullptr);
  EXPECT_EQ(RealFileWriter().CreateNew("", ""), nullptr);
#ifndef _WIN32
  // The link's target does not exist, so a check that follows links would find the name free, and
  // opening through the link would create "nowhere".
  fs::create_symlink(dir.path() / "nowhere", dir.path() / "dangling");
  EXPECT_EQ(RealFileWriter().CreateNew(dir.File("dangling"), ""), nullptr);
  EXPECT_FALSE(fs::exists(dir.path() / "nowhere"));
#endif
  EXPECT_EQ(test::ReadAll(ToFsPath(taken)), "someone's");
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
  EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

// Replace takes the new file first and the target second. It moves the file, so the first name is
// gone afterwards.
TEST(FileWriter, ReplacesAFileInOneStep) {
  const test::TempDir dir;
  const std::string target = dir.Write("Kovarine.ini", "old");
  const std::string fresh = dir.Write("fresh", "new");
  EXPECT_TRUE(RealFileWriter().Replace(fresh, target));
  EXPECT_EQ(test::ReadAll(ToFsPath(target)), "new");
  EXPECT_FALSE(fs::exists(ToFsPath(fresh)));
  // Onto a name that is free.
  const std::string other = dir.Write("other", "moved");
  EXPECT_TRUE(RealFileWriter().Replace(other, dir.File("free.ini")));
  EXPECT_EQ(test::ReadAll(dir.path() / "free.ini"), "moved");
}

TEST(FileWriter, DoesNotReplaceAFolderOrAMissingFile) {
  const test::TempDir dir;
  fs::create_directory(dir.path() / "Kovarine.ini");
  const std::string fresh = dir.Write("fresh", "new");
  // The new content must outlive a refused replacement, or the caller would lose it.
  EXPECT_FALSE(RealFileWriter().Replace(fresh, dir.File("Kovarine.ini")));
  EXPECT_EQ(test::ReadAll(ToFsPath(fresh)), "new");
  EXPECT_TRUE(fs::is_directory(dir.path() / "Kovarine.ini"));
  EXPECT_FALSE(RealFileWriter().Replace(dir.File("absent"), dir.File("target")));
  EXPECT_FALSE(fs::exists(dir.path() / "target"));
}

TEST(FileWriter, RemovesFilesButNoFolder) {
  const test::TempDir dir;
  const std::string file = dir.Write("file", "x");
  EXPECT_TRUE(RealFileWriter().Remove(file));
  EXPECT_FALSE(fs::exists(ToFsPath(file)));
  // True means that the name is free afterwards, not that this call deleted something.
  EXPECT_TRUE(RealFileWriter().Remove(file));  // gone already
  fs::create_directory(dir.path() / "folder");
  // The folder is empty, so std::filesystem::remove would have deleted it; Remove must tell files
  // from folders.
  EXPECT_FALSE(RealFileWriter().Remove(dir.File("folder")));
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
}

TEST(FileWriter, FlushesAFolder) {
  const test::TempDir dir;
  EXPECT_TRUE(RealFileWriter().FlushFolder(PathToUtf8(dir.path())));
  EXPECT_TRUE(RealFileWriter().FlushFolder(""));
#ifndef _WIN32
  EXPECT_FALSE(RealFileWriter().FlushFolder(dir.File("missing")));
#endif
}

#ifndef _WIN32
// Gives 0 if the file cannot be examined, which then fails the comparison with 0444 or 0644.
unsigned ModeOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return 0;
  // Drops the file type and keeps the permission bits with set-user-ID, set-group-ID and sticky.
  return status.st_mode & 07777;
}

TEST(FileWriter, TakesThePermissionBitsOfTheFileItIsToReplace) {
  const test::TempDir dir;
  const std::string model = dir.Write("model", "x");
  ASSERT_EQ(::chmod(model.c_str(), 0444), 0);
  // The new file gets mode 0444, yet writing works: POSIX checks permissions when a file is
  // opened, not at each write.
  auto file = RealFileWriter().CreateNew(dir.File("new"), model);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->Write("still writable through the open file"));
  EXPECT_TRUE(file->Close());
  EXPECT_EQ(ModeOf(dir.File("new")), 0444U);
  EXPECT_EQ(test::ReadAll(dir.path() / "new"), "still writable through the open file");
  // No model: the mode of a new file under the umask.
  const mode_t mask = ::umask(022);
  // A model that does not exist is no error. With umask 022 the usual 0666 becomes 0644. The umask
  // belongs to the whole process, so it is put back before any assertion can leave the test.
  auto plain = RealFileWriter().CreateNew(dir.File("plain"), dir.File("absent"));
  ::umask(mask);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(ModeOf(dir.File("plain")), 0644U);
}
#endif

}  // namespace
}  // namespace kovarine::platform
