// The real file system with its identities and its skipping reads, counting the bytes that
// reads take from files, for the billing tests that bound what a read costs.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/file_access.h"
#include "tests/support/real_files.h"

namespace kovarine::test {

class CountingFiles final : public RealFiles {
 public:
  platform::PathProbe Probe(std::string_view path) override { return platform::RealFileAccess().Probe(path); }
  platform::ByteBuffer Allocate(std::uintmax_t size) override { return platform::RealFileAccess().Allocate(size); }
  std::unique_ptr<platform::OpenedFile> OpenForReading(std::string_view path) override {
    auto file = platform::RealFileAccess().OpenForReading(path);
    return file ? std::make_unique<Counted>(std::move(file), read) : nullptr;
  }

  std::uintmax_t read = 0;

 private:
  class Counted final : public platform::OpenedFile {
   public:
    Counted(std::unique_ptr<platform::OpenedFile> file, std::uintmax_t& read) : file_(std::move(file)), read_(read) {}
    std::optional<std::size_t> Read(char* dest, std::size_t length) override {
      const auto count = file_->Read(dest, length);
      if (count) read_ += *count;
      return count;
    }
    bool Skip(std::uint64_t count) override { return file_->Skip(count); }

   private:
    std::unique_ptr<platform::OpenedFile> file_;
    std::uintmax_t& read_;
  };
};

}  // namespace kovarine::test
