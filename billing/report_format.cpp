#include "billing/report_format.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "platform/codepage.h"

namespace kovarine {
namespace {

constexpr std::string_view kHeadOpeningText = "利用年月                 |  ";
constexpr std::string_view kMonthGap = "     |  ";
constexpr std::size_t kLineBytes = 80;
constexpr std::size_t kCellBytes = 16;

// Header offsets of the month cells of columns 0 and 1 (10 bytes) and of column 2's date (14).
constexpr std::size_t kHeadCellOffset[3] = {28, 46, 64};
constexpr std::size_t kHeadCellBytes[3] = {10, 10, 14};
// Line offsets of each column's 16-byte cell on lines 1 to 3.
constexpr std::size_t kCellOffset[3] = {26, 44, 62};

constexpr std::string_view kCallsMark = "回";
constexpr std::string_view kMinutesMark = "分";
constexpr std::string_view kNoUsage = "--";

int TwoDigitYear(int year) { return ((year % 100) + 100) % 100; }

// The bytes [at, at + length) of text, cut short at its end, decoded and trimmed of blanks.
std::string Cell(std::string_view text, std::size_t at, std::size_t length) {
  if (at >= text.size()) return {};
  const std::string decoded = platform::DecodeCp932(text.substr(at, length));
  return std::string(TrimBlanks(decoded));
}

// Whether the bytes [at, at + length) of text, cut short at its end and less their trailing
// blanks, end with the cp932 bytes of mark. A cell whose decoded, trimmed text ends with mark
// always does (the marks' bytes decode to them alone, and only the byte 0x20 decodes to a
// blank), so a cell that does not is rejected without decoding it.
bool MayEndWith(std::string_view text, std::size_t at, std::size_t length, std::string_view mark) {
  static const std::string calls = platform::EncodeCp932(kCallsMark);
  static const std::string minutes = platform::EncodeCp932(kMinutesMark);
  const std::string& encoded = mark == kCallsMark ? calls : minutes;
  if (at >= text.size()) return false;
  std::string_view cell = text.substr(at, length);
  while (!cell.empty() && cell.back() == ' ') cell.remove_suffix(1);
  return cell.ends_with(encoded);
}

// The number in front of a cell's marker ("  12回" -> 12), or nothing when it does not read as
// a 32-bit integer.
std::optional<std::int32_t> CellNumber(std::string_view cell, std::string_view mark) {
  return ParseInt32(cell.substr(0, cell.size() - mark.size()));
}

}  // namespace

std::string_view HeadOpening() {
  static const std::string opening = platform::EncodeCp932(kHeadOpeningText);
  return opening;
}

std::string FormatMonthHead(const Date& date) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "  %02d年%02d月", TwoDigitYear(date.year), date.month);
  return buffer;
}

std::string FormatYearHead(const Date& date) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "  %02d年", TwoDigitYear(date.year));
  return buffer;
}

std::string MakeHeadKey(const Date& date, int column) {
  const Date first = FirstOfMonth(date);
  std::string key(kHeadOpeningText);
  for (int i = 0; i < 3; ++i) {
    if (i > 0) key += kMonthGap;
    key += FormatMonthHead(AddMonths(first, i - column));
  }
  return platform::EncodeCp932(key);
}

std::string MakeYearKey(const Date& date) {
  return platform::EncodeCp932(std::string(kHeadOpeningText) + FormatYearHead(date));
}

Status GetRecord(UsageRecord& record, std::size_t headerPos, std::string_view text, int column) {
  if (column < 0 || column > 2) return kFailed;
  const auto c = static_cast<std::size_t>(column);

  const std::size_t cellAt = headerPos + kCellOffset[c];
  if (!MayEndWith(text, cellAt + 2 * kLineBytes, kCellBytes, kCallsMark) ||
      !MayEndWith(text, cellAt + 3 * kLineBytes, kCellBytes, kMinutesMark)) {
    return kFailed;
  }

  std::string dateText = Cell(text, headerPos + kHeadCellOffset[c], kHeadCellBytes[c]);
  if (c < 2) dateText += "01日";
  std::string plan = Cell(text, cellAt + 1 * kLineBytes, kCellBytes);
  const std::string calls = Cell(text, cellAt + 2 * kLineBytes, kCellBytes);
  const std::string minutes = Cell(text, cellAt + 3 * kLineBytes, kCellBytes);

  const auto date = ParseReportDate(dateText);
  if (!date || !calls.ends_with(kCallsMark) || !minutes.ends_with(kMinutesMark)) return kFailed;

  std::int32_t callCount = 0;
  std::int32_t minuteCount = 0;
  const bool noUsage = calls.starts_with(kNoUsage);
  if (noUsage) {
    plan.clear();
  } else {
    const auto parsedCalls = CellNumber(calls, kCallsMark);
    const auto parsedMinutes = CellNumber(minutes, kMinutesMark);
    if (!parsedCalls || !parsedMinutes) return kFailed;
    callCount = *parsedCalls;
    minuteCount = *parsedMinutes;
  }

  record.isFinal = c < 2;
  record.date = *date;
  record.plan = std::move(plan);
  record.calls = callCount;
  record.minutes = minuteCount;
  return kDone;
}

}  // namespace kovarine
