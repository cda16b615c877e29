// Fuzzes the record parser and the month and year loaders with arbitrary billing text, and holds
// the indexed searches, the searches that build their index part-way and those of the text paged
// from two files to the plain byte searches: the same loads and the same key positions.
// The first two bytes choose the view's year and month, the paging's buffer size and where the
// second file begins; the rest is the text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "billing/loaders.h"
#include "billing/paged_text.h"
#include "platform/file_access.h"

namespace {

using namespace kovarine;

bool SameTables(const RecordTable& a, const RecordTable& b) {
  if (a.DatCount != b.DatCount || a.ResultFlg != b.ResultFlg) return false;
  for (std::size_t i = 0; i < static_cast<std::size_t>(a.DatCount); ++i) {
    if (!(a.records[i] == b.records[i])) return false;
  }
  return true;
}

// Two files in memory, "a" and "b", read whole at their open.
class MemoryFiles final : public platform::FileAccess {
 public:
  MemoryFiles(std::string_view a, std::string_view b) : a_(a), b_(b) {}
  bool IsOrdinaryFile(std::string_view) override { return true; }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view) override {
    return std::filesystem::file_time_type{};
  }
  std::optional<std::uintmax_t> FileSize(std::string_view path) override { return Of(path).size(); }
  std::optional<std::string> ReadBytes(std::string_view path, std::uintmax_t length) override {
    return std::string(Of(path).substr(0, static_cast<std::size_t>(length)));
  }

 private:
  std::string_view Of(std::string_view path) const { return path == "a" ? a_ : b_; }
  std::string_view a_;
  std::string_view b_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const Date view{1990 + data[0] % 50, 1 + data[1] % 12, 1 + data[1] / 12 % 28, 0, 0, 0};
  const std::string_view bytes(reinterpret_cast<const char*>(data + 2), size - 2);
  const LogText text(bytes);
  const LogText lazy(bytes);  // its index built once its plain searches have cost enough
  const SearchText plain{text.bytes()};
  const std::size_t split = bytes.size() * data[1] / 255;
  MemoryFiles files(bytes.substr(0, split), bytes.substr(split));
  auto read = PagedText::Read(files, {{"a", split}, {"b", bytes.size() - split}},
                              {1 + data[0] % 97u, 128, 1 + data[0] % 3u, 1 + bytes.size() / 3});
  if (read == nullptr) std::abort();
  const LogText paged(std::move(read));

  for (const SearchText& searched : {text.IndexedView(), lazy.View(), paged.View()}) {
    RecordTable table;
    RecordTable plainTable;
    LoadMonth(searched, view, table);
    if (table.DatCount < 0 || static_cast<std::size_t>(table.DatCount) > kRecordTableSize) std::abort();
    LoadMonth(plain, view, plainTable);
    if (!SameTables(table, plainTable)) std::abort();
    table = RecordTable{};
    plainTable = RecordTable{};
    LoadYear(searched, view, table);
    if (table.DatCount < 0 || table.DatCount > 12) std::abort();
    LoadYear(plain, view, plainTable);
    if (!SameTables(table, plainTable)) std::abort();

    const std::string keys[] = {MakeHeadKey(view, 0), MakeHeadKey(view, 1), MakeHeadKey(view, 2), MakeYearKey(view)};
    for (const std::string& key : keys) {
      for (const std::size_t start : {std::size_t{0}, text.bytes().size() / 3}) {
        if (FindKey(searched, start, key) != FindKey(plain, start, key)) std::abort();
        if (FindLastKey(start, searched, key) != FindLastKey(start, plain, key)) std::abort();
      }
    }
  }

  for (const std::size_t at : HeadOpenings(text.bytes())) {
    for (int column = 0; column < 3; ++column) {
      UsageRecord record;
      if (GetRecord(record, at, text.bytes(), column) == kDone && !IsValidDate(record.date.year, record.date.month, record.date.day)) {
        std::abort();
      }
    }
  }
  return 0;
}
