/*
 * Lays out one report as cp932 lines of exactly 80 bytes, CR LF included. FormatReportBlock
 * gathers three months from the model, builds their cells as UTF-8 text and hands them to Row,
 * where Fit encodes and pads each one before Line closes the line. Widths are counted in encoded
 * bytes, so text has to pass through Fit before it is joined with other columns. Text too wide for
 * its field throws, which keeps the columns and the block size fixed.
 */
#include "tools/sample/report_block.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "platform/codepage.h"

namespace kovarine::sample {
namespace {

// The cp932 bytes of UTF-8 text, padded with blanks to exactly `width` bytes. Widths are
// counted after encoding: a double-byte character takes two.
std::string Fit(std::string_view text, std::size_t width) {
  std::string bytes = platform::EncodeCp932(text);
  // Cutting the text instead could split a double-byte character.
  if (bytes.size() > width) {
    throw std::logic_error("report text wider than its field: " + std::string(text));
  }
  bytes.resize(width, ' ');
  return bytes;
}

// Takes bytes that are already encoded. The resize pads short text and would also cut anything
// beyond 78 bytes, so callers have to add up their column widths.
std::string Line(std::string_view cp932Text) {
  std::string line(cp932Text);
  line.resize(kTextBytes, ' ');
  line += "\r\n";
  return line;
}

// UTF-8 cell text: ASCII digits right-aligned in 12 bytes, then the unit.
std::string NumberCell(const std::string& digits, std::string_view unit) {
  // The 12 bytes and a double-byte unit make 14, which leaves two blanks in a 16-byte cell. A
  // longer number gets no padding.
  const std::size_t pad = digits.size() < 12 ? 12 - digits.size() : 0;
  return std::string(pad, ' ') + digits + std::string(unit);
}

std::string TwoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value % 100);
  return buffer;
}

// Ten bytes in cp932, as in "  24年05月" for May 2024: two blanks, then two digits and a double-byte
// character, twice.
std::string MonthCell(const Date& month) { return "  " + TwoDigits(month.year) + "年" + TwoDigits(month.month) + "月"; }

// One table row: the 25-byte label, then the three 16-byte cells behind "|", " |", " |".
std::string Row(std::string_view label, const std::array<std::string, 3>& cells) {
  // 25 + 1 + 16 + 2 + 16 + 2 + 16 = 78, exactly the text width of a line.
  return Line(Fit(label, 25) + "|" + Fit(cells[0], kCellBytes) + " |" + Fit(cells[1], kCellBytes) + " |" +
              Fit(cells[2], kCellBytes));
}

// UTF-8 cell text: the number (or "--") right-aligned in 12 bytes, then its unit.
std::string CountCell(std::int32_t value, std::string_view unit, bool withoutUsage) {
  return NumberCell(withoutUsage ? "--" : std::to_string(value), unit);
}

// The plan's hours when it reads "<hours>時間…".
int PlanHours(std::string_view plan) {
  // "10時間コース" gives 10; a plan without leading digits gives -1. At most four digits are read, so
  // the number cannot overflow, and with a fifth digit the unit no longer follows directly, which
  // also gives -1.
  int hours = 0;
  std::size_t n = 0;
  while (n < plan.size() && n < 4 && plan[n] >= '0' && plan[n] <= '9') hours = hours * 10 + (plan[n++] - '0');
  return n > 0 && plan.substr(n).starts_with("時間") ? hours : -1;
}

std::string Yen(int value) {
  std::string digits = std::to_string(value);
  // Works from the right so that an inserted comma does not move the places still to come: 1234567
  // becomes "1234,567", then "1,234,567". The index is signed because it goes below zero for short
  // numbers.
  for (auto at = static_cast<std::ptrdiff_t>(digits.size()) - 3; at > 0; at -= 3) {
    digits.insert(static_cast<std::size_t>(at), ",");
  }
  return digits;
}

struct Column {
  Date month;
  bool withoutUsage = false;
  std::string plan;
  UsageTotal total;
};

constexpr int kBaseFeeYen = 1950;
constexpr int kExcessYenPerMinute = 10;

}  // namespace

std::string FormatReportBlock(const SampleModel& model, const Date& day, int index) {
  std::array<Column, 3> columns;
  for (int c = 0; c < 3; ++c) {
    Column& column = columns[static_cast<std::size_t>(c)];
    // A report made in May gets March, April and May. Starting from the first of the month keeps a
    // day such as 31 out of the month arithmetic.
    column.month = AddMonths(FirstOfMonth(day), c - 2);
    column.withoutUsage = model.IsWithoutUsage(column.month.year, column.month.month);
    column.plan = model.Plan(column.month.year, column.month.month);
    // Only the last column depends on the report's day and index; the two before it show whole
    // months.
    column.total = c == 2 ? model.ReportTotal(day, index) : model.MonthTotal(column.month.year, column.month.month);
  }

  std::string block;
  block.reserve(kBlockBytes);
  block += Line(Fit("利用年月", 25) + "|  " + Fit(MonthCell(columns[0].month), 10) + "     |  " +
                Fit(MonthCell(columns[1].month), 10) + "     |  " +
                Fit(MonthCell(columns[2].month) + TwoDigits(day.day) + "日", 14));

  std::array<std::string, 3> plans, calls, minutes, excess, fees;
  for (std::size_t c = 0; c < 3; ++c) {
    const Column& column = columns[c];
    plans[c] = column.plan;
    calls[c] = CountCell(column.total.calls, "回", column.withoutUsage);
    minutes[c] = CountCell(column.total.minutes, "分", column.withoutUsage);
    const int hours = PlanHours(column.plan);
    // With a 10-hour plan and 650 minutes, 50 minutes are over, and the fee below becomes 1950 +
    // 50 * 10 = "2,450". A plan without readable hours has no excess and costs the base fee.
    const int over = hours < 0 ? 0 : std::max(0, column.total.minutes - hours * 60);
    excess[c] = CountCell(over, "分", column.withoutUsage || hours < 0);
    fees[c] = NumberCell(column.withoutUsage ? "--" : Yen(kBaseFeeYen + over * kExcessYenPerMinute), "円");
  }
  const std::string rule = Line(std::string(25, '-') + "+" + std::string(17, '-') + "+" + std::string(17, '-') +
                                "+" + std::string(16, '-'));
  block += Row("ご利用コース", plans);
  block += Row("接続回数", calls);
  block += Row("接続時間", minutes);
  block += rule;
  block += Row("超過時間", excess);
  block += Row("ご利用料金(税抜)", fees);
  block += rule;
  block += Line(Fit("※当月分は" + std::to_string(day.month) + "月" + std::to_string(day.day) +
                        "日までの集計で、確定した金額ではありません。",
                    kTextBytes));
  // This is the tenth line. The loop below adds seven blank ones, and since each line is 80 bytes
  // it stops at exactly kBlockBytes.
  block += Line(Fit("※超過時間はコースの時間を超えた接続時間です。", kTextBytes));
  while (block.size() < kBlockBytes) block += Line("");
  return block;
}

std::string FormatTitleLine(const Date& day, int index, int reports) {
  std::string title = "ご利用状況のお知らせ  " + std::to_string(day.year) + "年" + TwoDigits(day.month) + "月" +
                      TwoDigits(day.day) + "日作成";
  // The index counts from 0 but is shown from 1: index 0 of 3 gives " (1/3)".
  if (reports > 1) title += " (" + std::to_string(index + 1) + "/" + std::to_string(reports) + ")";
  return Line(Fit(title, kTextBytes));
}

}  // namespace kovarine::sample
