// One parsed month column of a report block, and the table of records on display.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/date.h"

namespace kovarine {

struct UsageRecord {
  bool isFinal = false;        // from column 0 or 1: the month's totals are final
  Date date;                   // final: first of the month (last day after a month load); else the report's day
  std::string plan;            // plan cell, trimmed (e.g. "10時間コース"); empty for a month without usage
  std::int32_t calls = 0;      // number of connections
  std::int32_t minutes = 0;    // minutes of connection

  friend bool operator==(const UsageRecord&, const UsageRecord&) = default;
};

inline constexpr std::size_t kRecordTableSize = 32;

// The records of the period on display. Entries at and beyond DatCount are stale.
struct RecordTable {
  std::array<UsageRecord, kRecordTableSize> records;
  std::int16_t DatCount = 0;  // valid entries, 0 to 32
  bool ResultFlg = false;     // month loads only: the month's final totals are stored
};

// The valid records of the table; a DatCount outside 0 to 32 is held within the table.
inline std::span<const UsageRecord> ValidRecords(const RecordTable& table) {
  const std::size_t count = table.DatCount > 0 ? static_cast<std::size_t>(table.DatCount) : 0;
  return std::span<const UsageRecord>(table.records).first(count < table.records.size() ? count : table.records.size());
}

}  // namespace kovarine
