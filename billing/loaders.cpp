#include "billing/loaders.h"

#include <algorithm>

namespace kovarine {
namespace {

// Earlier than any record's date: report years run from 1930.
constexpr Date kBeforeAnyRecord{1900, 1, 1, 0, 0, 0};

// Stores a record parsed for the month load: a second record of the same day replaces the one
// before. False when the table is full and the record would need a new entry.
bool StoreMonthRecord(RecordTable& table, const UsageRecord& record, Date& last) {
  const auto count = static_cast<std::size_t>(table.DatCount);
  if (count > 0 && record.date == last) {
    table.records[count - 1] = record;
    return true;
  }
  if (count >= kRecordTableSize) return false;
  table.records[count] = record;
  last = record.date;
  ++table.DatCount;
  return true;
}

// Parses column `column` of the block at headerPos into the next free entry; true when it was
// a valid column and the table had room.
bool AppendYearRecord(RecordTable& table, const SearchText& text, std::size_t headerPos, int column) {
  const auto count = static_cast<std::size_t>(table.DatCount);
  if (count >= kRecordTableSize) return false;
  std::string scratch;
  if (GetRecord(table.records[count], 0, text.Bytes(headerPos, kRecordBytes, scratch), column) != kDone) return false;
  ++table.DatCount;
  return true;
}

}  // namespace

void LoadMonth(const SearchText& text, const Date& d, RecordTable& table) {
  const int lastDay = MonthDays(d.year, d.month);
  // In the order the load prefers them: a report of the month, then the month's final totals
  // from the first later block that shows it in column 1 or 0.
  const std::string keys[3] = {MakeHeadKey(d, 2), MakeHeadKey(d, 1), MakeHeadKey(d, 0)};
  Date last = kBeforeAnyRecord;
  std::size_t start = 0;
  std::string scratch;

  while (const auto found = FindPreferredKey(text, start, keys)) {
    const int column = 2 - static_cast<int>(found->key);
    UsageRecord record;
    if (GetRecord(record, 0, text.Bytes(found->at, kRecordBytes, scratch), column) == kDone) {
      if (column < 2) {
        record.date.day = lastDay;
        if (StoreMonthRecord(table, record, last)) table.ResultFlg = true;
        return;
      }
      if (!StoreMonthRecord(table, record, last)) return;  // the table is full
    }
    start = found->at + kBlockStride;
  }
}

void LoadYear(const SearchText& fullText, const Date& d, RecordTable& table) {
  const int year = d.year;
  // The first block of the year and of the next, and of the year before for a year without
  // blocks of its own: one look through the text, which ends once the first two are found.
  const std::string yearKeys[3] = {MakeYearKey(Date{year, 1, 1}), MakeYearKey(Date{year + 1, 1, 1}),
                                   MakeYearKey(Date{year - 1, 1, 1})};
  const KeyFirsts firsts = FindFirstKeys(fullText, 0, yearKeys, 2);
  const std::optional<std::size_t> start = firsts[0] ? firsts[0] : firsts[2];
  if (!start) return;

  // Nothing from the first block of the next year on can match: the text ends after that
  // block's first byte.
  SearchText text = fullText;
  if (firsts[1]) text = fullText.Cut(*firsts[1] + 1);

  std::size_t from = *start;
  for (int month = 1; month <= 12; ++month) {
    const Date first{year, month, 1};
    if (const auto at = FindKey(text, from, MakeHeadKey(first, 0))) {
      if (AppendYearRecord(table, text, *at, 0)) {
        from = *at;
        if (month < 12 && AppendYearRecord(table, text, *at, 1)) ++month;
      }
    } else if (const auto at1 = FindKey(text, from, MakeHeadKey(first, 1))) {
      if (AppendYearRecord(table, text, *at1, 1)) from = *at1;
    } else if (const auto at2 = FindLastKey(from, text, MakeHeadKey(first, 2))) {
      if (AppendYearRecord(table, text, *at2, 2)) from = *at2 + kBlockStride;
    }
  }
}

Status GetMonthDat(const Date& d, std::string_view path, LogReader& reader, RecordTable& table) {
  table.ResultFlg = false;
  table.DatCount = 0;
  const auto log = reader.GetLogText(path);
  if (log.status != kDone) return kFailed;
  const auto& last = log.text->LastMonth();
  if (last && last->year == d.year && last->month == d.month) {
    // The same load as before: its entries, leaving the later ones as a load leaves them.
    const std::span<const UsageRecord> records = ValidRecords(last->table);
    std::copy(records.begin(), records.end(), table.records.begin());
    table.DatCount = last->table.DatCount;
    table.ResultFlg = last->table.ResultFlg;
    return kDone;
  }
  LoadMonth(log.text->View(), d, table);
  log.text->Remember({d.year, d.month, table});
  return kDone;
}

Status GetYearDat(const Date& d, std::string_view path, LogReader& reader, RecordTable& table) {
  table.DatCount = 0;
  const auto log = reader.GetLogText(path);
  if (log.status != kDone) return kFailed;
  LoadYear(log.text->View(), d, table);
  return kDone;
}

}  // namespace kovarine
