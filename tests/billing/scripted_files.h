// Files that live in memory, for the reader's tests: each step of a read (the probe, the
// allocation, the open, the read) can be made to fail for one path, and a hook runs between a
// probe and the open that follows, where another program could change the file.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>

#include "platform/file_access.h"

namespace kovarine::test {

class ScriptedFiles final : public platform::FileAccess {
 public:
  enum class Step { kNone, kProbe, kAllocate, kOpen, kRead };

  bool IsOrdinaryFile(std::string_view path) override { return files.count(std::string(path)) != 0; }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view) override { return time; }
  std::optional<std::uintmax_t> FileSize(std::string_view path) override {
    const auto it = files.find(std::string(path));
    if (it == files.end()) return std::nullopt;
    return it->second.size();
  }
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    const auto it = files.find(std::string(path));
    if (it == files.end()) return std::nullopt;
    return it->second.substr(0, static_cast<std::size_t>(length));
  }

  platform::PathProbe Probe(std::string_view path) override {
    ++probes;
    if (Fails(Step::kProbe, path)) return platform::PathProbe{platform::PathKind::kRejected};
    platform::PathProbe probe = FileAccess::Probe(path);
    if (probe.kind == platform::PathKind::kOrdinary && sizeOverride && std::string(path) == sizeOverride->first) {
      probe.size = sizeOverride->second;
    }
    if (const auto it = identities.find(std::string(path)); probe.kind == platform::PathKind::kOrdinary && it != identities.end()) {
      probe.identity = it->second;
    }
    if (afterProbe) afterProbe(std::string(path));
    return probe;
  }

  platform::ByteBuffer Allocate(std::uintmax_t size) override {
    allocated.push_back(size);
    if (failStep == Step::kAllocate || size > allocationLimit) return {};
    return FileAccess::Allocate(size);
  }

  std::unique_ptr<platform::OpenedFile> OpenForReading(std::string_view path) override {
    ++opens;
    const auto it = files.find(std::string(path));
    if (it == files.end() || Fails(Step::kOpen, path)) return nullptr;
    return std::make_unique<File>(it->second, Fails(Step::kRead, path));
  }

  std::map<std::string, std::string> files;
  // Every file's time stamp: a clock that stands still, as a file system of one-second time
  // stamps looks to writes within a second.
  std::filesystem::file_time_type time{std::chrono::seconds(1000)};
  std::map<std::string, platform::FileIdentity> identities;  // what the probe reports; zeros otherwise
  Step failStep = Step::kNone;
  std::string failPath;  // the path failStep fails for (any path when empty)
  std::optional<std::pair<std::string, std::uintmax_t>> sizeOverride;  // a length the probe reports
  std::function<void(const std::string&)> afterProbe;
  std::vector<std::uintmax_t> allocated;
  std::uintmax_t allocationLimit = UINTMAX_MAX;  // larger allocations fail
  int probes = 0;
  int opens = 0;

 private:
  class File final : public platform::OpenedFile {
   public:
    File(std::string bytes, bool fails) : bytes_(std::move(bytes)), fails_(fails) {}
    std::optional<std::size_t> Read(char* dest, std::size_t length) override {
      if (fails_) return std::nullopt;
      const std::size_t count = std::min(length, bytes_.size() - offset_);
      std::memcpy(dest, bytes_.data() + offset_, count);
      offset_ += count;
      return count;
    }

   private:
    std::string bytes_;
    bool fails_;
    std::size_t offset_ = 0;
  };

  bool Fails(Step step, std::string_view path) const {
    return failStep == step && (failPath.empty() || failPath == path);
  }
};

}  // namespace kovarine::test
