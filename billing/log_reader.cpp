#include "billing/log_reader.h"

#include <cstdio>
#include <string>

#include "base/text.h"

namespace kovarine {
namespace {

constexpr std::string_view kReadFailed = " の読取に失敗しました";
// The part count is a 16-bit number; the probe stops there.
constexpr int kMaxParts = 32767;

std::vector<std::size_t> FindOpenings(std::string_view bytes) {
  std::vector<std::size_t> openings;
  const std::string_view opening = HeadOpening();
  for (auto at = bytes.find(opening); at != std::string_view::npos; at = bytes.find(opening, at + 1)) {
    openings.push_back(at);
  }
  return openings;
}

}  // namespace

LogText::LogText(std::string bytes) : bytes_(std::move(bytes)), openings_(FindOpenings(bytes_)) {}

std::shared_ptr<const LogText> LogText::Empty() {
  static const auto empty = std::make_shared<const LogText>(std::string());
  return empty;
}

std::optional<std::string> ContinuationPath(std::string_view path, int number) {
  if (Utf8Length(path) < 3) return std::nullopt;
  char digits[16];
  std::snprintf(digits, sizeof digits, "g%02d", number);
  return std::string(Utf8DropLast(path, 3)) + digits;
}

LogReader::LogReader(platform::MessageService& messages, platform::FileAccess& files)
    : messages_(messages), files_(files) {}

std::int16_t LogReader::GetLogParts(std::string_view path) const {
  int count = 0;
  while (count < kMaxParts) {
    const auto part = ContinuationPath(path, count);
    if (!part || !files_.IsOrdinaryFile(*part)) break;
    ++count;
  }
  return static_cast<std::int16_t>(count);
}

LogTextResult LogReader::GetLogText(std::string_view path) {
  if (!files_.IsOrdinaryFile(path)) return {LogText::Empty(), kDone};

  const auto timeStamp = files_.LastWriteTime(path);
  const bool canNameParts = ContinuationPath(path, 0).has_value();
  if (timeStamp && canNameParts) {
    const std::int16_t parts = GetLogParts(path);
    if (timeStamp == cache_.timeStamp && parts == cache_.partCount) return {cache_.text, kDone};
    cache_.timeStamp = timeStamp;
    cache_.partCount = parts;
    if (ReadFresh(path, parts)) return {cache_.text, kDone};
  }

  // A failed read leaves nothing behind: the next load reads afresh.
  cache_ = LogCache{};
  messages_.ShowMessage(std::string(path) + std::string(kReadFailed), platform::MessageIcon::Error);
  return {LogText::Empty(), kFailed};
}

bool LogReader::ReadFresh(std::string_view path, std::int16_t parts) {
  cache_.text = LogText::Empty();
  // Each file's length is taken first and that many bytes are read; a file that shrinks in
  // between gives what it still holds.
  auto readWhole = [this](std::string_view file) -> std::optional<std::string> {
    const auto size = files_.FileSize(file);
    if (!size) return std::nullopt;
    if (*size == 0) return std::string();
    return files_.ReadBytes(file, *size);
  };

  auto text = readWhole(path);
  if (!text) return false;
  std::string collector;
  for (int i = 0; i < parts; ++i) {
    const auto part = readWhole(*ContinuationPath(path, i));
    if (!part) return false;
    collector += *part;
  }
  *text += collector;
  cache_.text = std::make_shared<const LogText>(std::move(*text));
  return true;
}

}  // namespace kovarine
