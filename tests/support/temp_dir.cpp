/*
 * Gives each test its own folder, created by the constructor and deleted with its content by the
 * destructor. File turns a name into a path inside it, Write fills such a file, and ReadAll and
 * SetFileLength work on any path.
 */
#include "tests/support/temp_dir.h"

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include "platform/file_system.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace kovarine::test {

TempDir::TempDir() : TempDir(std::filesystem::temp_directory_path()) {}

TempDir::TempDir(const std::filesystem::path& root) {
  static std::atomic<int> counter{0};
  std::random_device random;
  std::ostringstream name;
  // The counter keeps names apart within one process even if two random numbers are equal.
  name << "kovarine-test-" << random() << '-' << counter++;
  path_ = root / name.str();
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // The error_code overloads keep filesystem failures from throwing out of the destructor.
  std::error_code error;
  // Owner rights come back first, because a test may have taken them from the folder, and its
  // entries couldn't then be removed.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, error);
  std::filesystem::remove_all(path_, error);
}

std::string TempDir::File(std::string_view name) const {
  return platform::PathToUtf8(path_ / platform::ToFsPath(name));
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  const std::string file = File(name);
  // Binary mode keeps line ends as given; trunc replaces earlier content. The file's folder must
  // already exist.
  std::ofstream out(platform::ToFsPath(file), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace kovarine::test

namespace kovarine::test {

void SetFileLength(const std::filesystem::path& path, std::uintmax_t length) {
#ifdef _WIN32
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot open " + platform::PathToUtf8(path));
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(length);
  // The end is set at the current position, so the pointer has to move first.
  const bool done = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
  // Closed before the throw below, so a failure doesn't leak the handle.
  CloseHandle(file);
  if (!done) throw std::runtime_error("cannot set the length of " + platform::PathToUtf8(path));
#else
  std::filesystem::resize_file(path, length);
#endif
}

}  // namespace kovarine::test
