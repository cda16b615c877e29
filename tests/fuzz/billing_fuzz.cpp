// Fuzzes the record parser and the month and year loaders with arbitrary billing text. The first
// two bytes choose the view's year and month; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "billing/loaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kovarine;
  if (size < 2) return 0;
  const Date view{1990 + data[0] % 50, 1 + data[1] % 12, 1 + data[1] / 12 % 28, 0, 0, 0};
  const LogText text(std::string(reinterpret_cast<const char*>(data + 2), size - 2));

  RecordTable table;
  LoadMonth(text.View(), view, table);
  if (table.DatCount < 0 || static_cast<std::size_t>(table.DatCount) > kRecordTableSize) std::abort();
  table = RecordTable{};
  LoadYear(text.View(), view, table);
  if (table.DatCount < 0 || table.DatCount > 12) std::abort();

  for (const std::size_t at : text.index().openings()) {
    for (int column = 0; column < 3; ++column) {
      UsageRecord record;
      if (GetRecord(record, at, text.bytes(), column) == kDone && !IsValidDate(record.date.year, record.date.month, record.date.day)) {
        std::abort();
      }
    }
  }
  return 0;
}
