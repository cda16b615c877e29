// Builds report blocks byte by byte for the billing tests, independent of the sample writer.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date.h"
#include "billing/report_format.h"
#include "platform/codepage.h"

namespace kovarine::test {

struct Column {
  std::string plan = "10時間コース";
  std::string calls = "3回";
  std::string minutes = "95分";
};

inline Column Usage(int calls, int minutes, std::string plan = "10時間コース") {
  return Column{std::move(plan), std::to_string(calls) + "回", std::to_string(minutes) + "分"};
}
inline Column NoUsage() { return Column{"", "--回", "--分"}; }

// cp932 bytes of text, padded with blanks on the left to `width` bytes.
inline std::string RightAligned(std::string_view text, std::size_t width) {
  std::string bytes = platform::EncodeCp932(text);
  return bytes.size() >= width ? bytes.substr(0, width) : std::string(width - bytes.size(), ' ') + bytes;
}
inline std::string LeftAligned(std::string_view text, std::size_t width) {
  std::string bytes = platform::EncodeCp932(text);
  return bytes.size() >= width ? bytes.substr(0, width) : bytes + std::string(width - bytes.size(), ' ');
}

// One block of 17 lines of 80 bytes reporting on `day`, whose columns show the months two and
// one before it and day's own month.
inline std::string Block(const Date& day, const Column& c0, const Column& c1, const Column& c2) {
  char date[32];
  std::snprintf(date, sizeof date, "  %02d年%02d月%02d日", day.year % 100, day.month, day.day);
  std::string header = platform::EncodeCp932(
      std::string("利用年月                 |  ") + FormatMonthHead(AddMonths(day, -2)) + "     |  " +
      FormatMonthHead(AddMonths(day, -1)) + "     |  " + date);
  std::string block = header + "\r\n";
  const char* labels[3] = {"コース", "回数", "時間"};
  for (int line = 0; line < 3; ++line) {
    auto cell = [line](const Column& c) {
      return line == 0 ? RightAligned(c.plan, 16) : RightAligned(line == 1 ? c.calls : c.minutes, 16);
    };
    block += LeftAligned(labels[line], 25) + "|" + cell(c0) + " |" + cell(c1) + " |" + cell(c2) + "\r\n";
  }
  for (int line = 4; line < 17; ++line) block += std::string(78, line == 4 ? '-' : ' ') + "\r\n";
  return block;
}

// Minutes used on one day, a fixed function of the date so tests can sum them.
inline int DailyMinutes(const Date& d) { return (d.day * 7 + d.month * 3) % 50 + 1; }

// Total minutes of d's month from the 1st through day `through`.
inline int MinutesThrough(const Date& d, int through) {
  int sum = 0;
  for (int day = 1; day <= through; ++day) sum += DailyMinutes(Date{d.year, d.month, day});
  return sum;
}
inline int MonthMinutes(int year, int month) {
  return MinutesThrough(Date{year, month, 1}, MonthDays(year, month));
}

// One report a day from `from` to `to`, with one call a day.
inline std::string DailyReports(const Date& from, const Date& to) {
  std::string text;
  for (Date d = from; d <= to;) {
    const Date m1 = AddMonths(FirstOfMonth(d), -1);
    const Date m2 = AddMonths(FirstOfMonth(d), -2);
    text += Block(d, Usage(MonthDays(m2.year, m2.month), MonthMinutes(m2.year, m2.month)),
                  Usage(MonthDays(m1.year, m1.month), MonthMinutes(m1.year, m1.month)),
                  Usage(d.day, MinutesThrough(d, d.day)));
    d = d.day < MonthDays(d.year, d.month) ? Date{d.year, d.month, d.day + 1}
                                           : AddMonths(FirstOfMonth(d), 1);
  }
  return text;
}

// Header lines of 80 bytes and nothing else, each with a month key of its own: the two-digit
// fields of the three months and the day count `first`, `first` + 1, ... in base 100, the first
// field fastest (so the year keys take all 100 values): a file of `count` distinct headers.
inline std::string DistinctHeaders(std::size_t count) {
  static const std::string year = platform::EncodeCp932("年");
  static const std::string month = platform::EncodeCp932("月");
  static const std::string day = platform::EncodeCp932("日");
  constexpr std::size_t kLine = 80;
  std::string text;
  text.reserve(count * kLine);
  for (std::size_t n = 0; n < count; ++n) {
    std::size_t fields = n;
    auto digits = [&fields] {
      const std::size_t field = fields % 100;
      fields /= 100;
      return std::string{static_cast<char>('0' + field / 10), static_cast<char>('0' + field % 10)};
    };
    const std::size_t lineStart = text.size();
    text += HeadOpening();
    text += "  " + digits() + year + digits() + month;
    text += "     |    " + digits() + year + digits() + month;
    text += "     |    " + digits() + year + digits() + month + digits() + day;
    text.append(kLine - 2 - (text.size() - lineStart), ' ');
    text += "\r\n";
  }
  return text;
}

}  // namespace kovarine::test
