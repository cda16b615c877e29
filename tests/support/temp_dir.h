// A fresh folder for one test, removed with everything in it when the test ends.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kovarine::test {

class TempDir {
 public:
  TempDir();
  // A fresh folder inside `root` instead of the system's temporary folder.
  explicit TempDir(const std::filesystem::path& root);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // UTF-8 text of the path of `name` inside the folder.
  std::string File(std::string_view name) const;
  // Writes bytes to `name` inside the folder and returns its path text.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

// Sets a file's length, as a sparse file where the system allows (a terabyte takes no room).
// std::filesystem::resize_file stops at 2 GiB in the Windows build.
void SetFileLength(const std::filesystem::path& path, std::uintmax_t length);

// The whole content of a file as bytes (empty when it cannot be read).
std::string ReadAll(const std::filesystem::path& path);

}  // namespace kovarine::test
