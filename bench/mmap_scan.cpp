// mmap_scan FILE: maps the file and looks through it once for a byte that no billing text holds,
// as memchr does. The floor of any program that touches every byte of the file, for the
// whole-process benchmark to set the reports beside `cat FILE > /dev/null`.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: mmap_scan FILE\n");
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat status{};
  if (fd < 0 || fstat(fd, &status) != 0) return 1;
  if (status.st_size == 0) return 0;
  const auto size = static_cast<std::size_t>(status.st_size);
  void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (bytes == MAP_FAILED) return 1;
  // A control byte (0x01) appears neither in cp932 text nor in the report's line ends.
  const bool found = std::memchr(bytes, 0x01, size) != nullptr;
  munmap(bytes, size);
  close(fd);
  return found ? 3 : 0;
}
