// Probes, memory and non-blocking reads with POSIX calls. Texts of 2 MiB and more go to pages
// mapped for them and marked for huge pages: reading into fresh 4 KiB pages costs a page fault
// each, which on virtual machines is most of the time of a read.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <limits>

#include "platform/file_read.h"
#include "platform/posix/stat_facts.h"

namespace kovarine::platform {
namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::string NativePath(std::string_view utf8Path) { return std::string(utf8Path); }

std::uintmax_t PhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return std::numeric_limits<std::uintmax_t>::max();
  return static_cast<std::uintmax_t>(pages) * static_cast<std::uintmax_t>(pageSize);
}

ByteBuffer MapPages(std::size_t size) {
  const std::size_t length = (size + kHugePage - 1) / kHugePage * kHugePage;
  // One huge page more than needed, so that the block can start on a huge-page boundary.
  void* raw = mmap(nullptr, length + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (raw == MAP_FAILED) return {};
  const auto rawAt = reinterpret_cast<std::uintptr_t>(raw);
  const std::uintptr_t alignedAt = (rawAt + kHugePage - 1) / kHugePage * kHugePage;
  if (alignedAt > rawAt) munmap(raw, alignedAt - rawAt);
  const std::size_t tail = kHugePage - (alignedAt - rawAt);
  if (tail > 0) munmap(reinterpret_cast<void*>(alignedAt + length), tail);
  auto* data = reinterpret_cast<char*>(alignedAt);
#ifdef MADV_HUGEPAGE
  madvise(data, length, MADV_HUGEPAGE);  // a hint; without huge pages the block still works
#endif
  return ByteBuffer(data, length, [](char* bytes, std::size_t capacity) { munmap(bytes, capacity); });
}

class PosixFile final : public OpenedFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { close(fd_); }
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;

  std::optional<std::size_t> Read(char* dest, std::size_t length) override {
    std::size_t done = 0;
    while (done < length) {
      // Linux moves at most about 2 GiB per call.
      const std::size_t chunk = std::min<std::size_t>(length - done, std::size_t{1} << 30);
      const ssize_t count = read(fd_, dest + done, chunk);
      if (count < 0) {
        if (errno == EINTR) continue;
        return std::nullopt;
      }
      if (count == 0) break;
      done += static_cast<std::size_t>(count);
    }
    return done;
  }

  bool Skip(std::uint64_t count) override {
    if (count > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) return false;
    return lseek(fd_, static_cast<off_t>(count), SEEK_CUR) >= 0;
  }

 private:
  int fd_;
};

}  // namespace

PathProbe ProbePath(std::string_view utf8Path) {
  if (utf8Path.empty()) return {};
  struct stat status{};
  if (stat(NativePath(utf8Path).c_str(), &status) != 0) {
    return PathProbe{errno == ENOENT || errno == ENOTDIR ? PathKind::kMissing : PathKind::kRejected};
  }
  if (!S_ISREG(status.st_mode)) return {};
  return PathProbe{PathKind::kOrdinary, StatLastWrite(status), static_cast<std::uintmax_t>(status.st_size),
                   StatIdentity(status)};
}

ByteBuffer AllocateBytes(std::uintmax_t size) {
  if (size == 0 || size > PhysicalMemory() || size > std::numeric_limits<std::size_t>::max() / 2) return {};
  const auto bytes = static_cast<std::size_t>(size);
  if (bytes >= kHugePage) return MapPages(bytes);
  return ByteBuffer::FromHeap(bytes);
}

std::unique_ptr<OpenedFile> OpenFileForReading(std::string_view utf8Path) {
  if (utf8Path.empty()) return nullptr;
  // O_NONBLOCK: a FIFO put where the file was opens at once instead of waiting for a writer; it
  // is then refused by the check below. Reads of an ordinary file ignore the flag.
  const int fd = open(NativePath(utf8Path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status{};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    close(fd);
    return nullptr;
  }
  return std::make_unique<PosixFile>(fd);
}

}  // namespace kovarine::platform
