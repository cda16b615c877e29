#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/file_system.h"
#include "tests/support/temp_dir.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kovarine::platform {
namespace {

namespace fs = std::filesystem;

// A symbolic link to target at link, made the system's own way; false where it makes none.
bool MakeLink(const fs::path& target, const fs::path& link) {
#ifdef _WIN32
  constexpr DWORD kUnprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  // Wine answers success and makes nothing.
  return CreateSymbolicLinkW(link.c_str(), target.c_str(), kUnprivileged) != 0 &&
         GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
#else
  std::error_code error;
  fs::create_symlink(target, link, error);
  return !error;
#endif
}

// What a replacement of the path replaces: the file itself, or where a link leads.
TEST(FileWriter, ReplacesTheFileALinkLeadsTo) {
  const test::TempDir dir;
  fs::create_directories(dir.path() / "repo");
  const std::string file = dir.Write("repo/Kovarine.ini", "old");
  const std::string missing = dir.File("none/Kovarine.ini");
  const auto replaced = [](const std::string& path) { return RealFileWriter().ReplacedFile(path); };
  ASSERT_TRUE(replaced(file));
  EXPECT_TRUE(fs::equivalent(ToFsPath(*replaced(file)), ToFsPath(file)));
  EXPECT_EQ(replaced(missing), missing);
  if (!MakeLink(ToFsPath(file), dir.path() / "Kovarine.ini")) GTEST_SKIP() << "no symbolic links here";
  const std::optional<std::string> target = replaced(dir.File("Kovarine.ini"));
  ASSERT_TRUE(target);
  EXPECT_TRUE(fs::equivalent(ToFsPath(*target), ToFsPath(file))) << *target;
  EXPECT_EQ(ToFsPath(*target).filename(), fs::path("Kovarine.ini"));
  EXPECT_EQ(ToFsPath(*target).parent_path().filename(), fs::path("repo")) << *target;
}

// Whether another open of the file could take its lock now, without waiting.
bool LockableElsewhere(const std::string& path) {
#ifdef _WIN32
  const HANDLE handle = CreateFileW(ToFsPath(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  OVERLAPPED whole{};
  const bool locked =
      LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &whole) != 0;
  if (locked) UnlockFileEx(handle, 0, MAXDWORD, MAXDWORD, &whole);
  CloseHandle(handle);
  return locked;
#else
  const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return locked;
#endif
}

// The lock is held from Lock until the object goes, against every other opener of the file.
TEST(FileWriter, HoldsALockFileUntilTheLockGoes) {
  const test::TempDir dir;
  const std::string path = dir.File("Kovarine.lock");
  {
    const auto lock = RealFileWriter().Lock(path);
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(fs::is_regular_file(ToFsPath(path)));
    EXPECT_FALSE(LockableElsewhere(path));
  }
  EXPECT_TRUE(LockableElsewhere(path));
  EXPECT_EQ(RealFileWriter().Lock(dir.File("missing/Kovarine.lock")), nullptr);
  EXPECT_EQ(RealFileWriter().Lock(""), nullptr);
}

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
