// A refresh after reports were appended: the text takes in only the bytes appended when the last
// file grew, keeping its identity and the bytes before its old end; every other change reads
// the files afresh. Either way the text and every load on it are those of a whole read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "billing/loaders.h"
#include "billing/log_reader.h"
#include "platform/file_system.h"
#include "tests/billing/block_builder.h"
#include "tests/billing/same_tables.h"
#include "tests/billing/counting_files.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::CountingFiles;

// Daily reports of December 1999 to March 2000 in the main file and, for `parts`, as many
// continuation files after it.
struct Files {
  test::TempDir dir;
  std::vector<std::string> paths;  // the main file's, then each continuation file's

  explicit Files(int parts) {
    const std::string reports = test::DailyReports({1999, 12, 1}, {2000, 3, 10});
    const std::size_t piece = reports.size() / static_cast<std::size_t>(parts + 1) / kBlockStride * kBlockStride;
    for (int i = 0; i <= parts; ++i) {
      const std::string name = i == 0 ? "usage.log" : "usage.g0" + std::to_string(i - 1);
      const std::size_t from = static_cast<std::size_t>(i) * piece;
      paths.push_back(dir.Write(name, reports.substr(from, i == parts ? std::string::npos : piece)));
    }
  }
  std::string All() const {
    std::string all;
    for (const std::string& path : paths) all += test::ReadAll(platform::ToFsPath(path));
    return all;
  }
};

void Append(const std::string& path, std::string_view bytes) {
  std::ofstream(platform::ToFsPath(path), std::ios::binary | std::ios::app) << bytes;
}

void Overwrite(const std::string& path, std::size_t at, std::string_view bytes) {
  std::fstream file(platform::ToFsPath(path), std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(at));
  file << bytes;
}

const std::string& NewReport() {
  static const std::string block = test::Block({2000, 3, 11}, test::Usage(31, 900), test::Usage(29, 800), test::Usage(11, 77));
  return block;
}

// A held text searched plainly, one whose index was built before the change, and a paged one.
enum class Mode { kPlain, kIndexed, kPaged };
constexpr const char* kModeNames[] = {", plain searches", ", index built before", ", paged"};

// The bytes of a text, held or read back from its files.
std::string BytesOf(const LogText& text) {
  if (text.Paged() == nullptr) return std::string(text.bytes());
  std::string bytes;
  return std::string(text.Paged()->Bytes(0, text.Size(), text.Size(), bytes));
}

struct AppendCase {
  const char* name;
  int parts;
  std::function<void(Files&)> change;
  bool appended;  // only the appended bytes are read
  bool seen = true;  // the text holds the files as they are now
  std::function<void(Files&)> prepare = [](Files&) {};  // before the first read
};

TEST(LogReaderAppend, OnlyAnAppendToTheLastFileReadsNoMoreThanItAndTheBytesBeforeIt) {
  const AppendCase cases[] = {
      {"a report appended to the main file", 0, [](Files& f) { Append(f.paths[0], NewReport()); }, true},
      {"a report appended to the last continuation file", 2, [](Files& f) { Append(f.paths[2], NewReport()); }, true},
      {"the rest of a report whose header had begun", 0, [](Files& f) { Append(f.paths[0], NewReport().substr(50)); },
       true, true, [](Files& f) { Append(f.paths[0], NewReport().substr(0, 50)); }},
      {"two reports appended, in two writes", 0,
       [](Files& f) {
         Append(f.paths[0], NewReport());
         Append(f.paths[0], NewReport());
       },
       true},
      {"a report appended to a continuation file before the last", 2, [](Files& f) { Append(f.paths[1], NewReport()); }, false},
      {"the main file appended to before its continuation files", 1, [](Files& f) { Append(f.paths[0], NewReport()); }, false},
      {"the bytes just before the old end changed", 0,
       [](Files& f) {
         Overwrite(f.paths[0], std::filesystem::file_size(platform::ToFsPath(f.paths[0])) - 10, "XXXX");
         Append(f.paths[0], NewReport());
       },
       false},
      {"a longer file renamed over the old one", 0,
       [](Files& f) {
         const std::string longer = f.All() + NewReport();
         const std::string temporary = f.dir.Write("usage.new", longer);
         std::filesystem::rename(platform::ToFsPath(temporary), platform::ToFsPath(f.paths[0]));
       },
       false},
      {"the file cut shorter", 0,
       [](Files& f) {
         std::filesystem::resize_file(platform::ToFsPath(f.paths[0]),
                                      std::filesystem::file_size(platform::ToFsPath(f.paths[0])) - kBlockStride);
       },
       false},
      {"more appended than the room after the text", 0,
       [](Files& f) { Append(f.paths[0], std::string(LogReader::kAppendRoom + 1, ' ') + NewReport()); }, false},
      // As for the cache's own key, the bytes before the checked ones are taken to be those read.
      {"a change before the checked bytes, then an append", 0,
       [](Files& f) {
         Overwrite(f.paths[0], 0, "X");
         Append(f.paths[0], NewReport());
       },
       true, false},
  };
  for (const AppendCase& c : cases) {
    for (const Mode mode : {Mode::kPlain, Mode::kIndexed, Mode::kPaged}) {
      SCOPED_TRACE(std::string(c.name) + kModeNames[static_cast<int>(mode)]);
      Files files(c.parts);
      c.prepare(files);
      CountingFiles counting;
      test::RecordingMessages messages;
      // A paged text keeps as many last bytes as a refresh checks.
      TextLimits limits;
      if (mode == Mode::kPaged) {
        limits.heldBytes = 0;
        limits.paged.tail = LogReader::kTailCheck;
      }
      LogReader reader(messages, counting, limits);
      const std::string before = files.All();
      ASSERT_EQ(BytesOf(*reader.GetLogText(files.paths[0]).text), before);
      if (mode == Mode::kIndexed) reader.cache().text->index();

      c.change(files);
      const std::string now = files.All();
      counting.read = 0;
      reader.Revalidate(files.paths[0]);
      const auto text = reader.GetLogText(files.paths[0]).text;
      if (c.appended) {
        EXPECT_LE(counting.read, LogReader::kTailCheck + (now.size() - before.size()));
        EXPECT_LT(counting.read, now.size());
      } else {
        // A whole read, after what the look at the tail may have read (and, paged, the last
        // bytes it keeps).
        EXPECT_GE(counting.read, now.size());
        EXPECT_LE(counting.read, now.size() + LogReader::kTailCheck * (mode == Mode::kPaged ? 2 : 1));
      }
      const std::string expected = c.seen ? now : before + now.substr(before.size());
      // A paged text reads its bytes from the files as they are now; its keys are the text's.
      ASSERT_EQ(text->Paged() != nullptr, mode == Mode::kPaged);
      ASSERT_EQ(BytesOf(*text), mode == Mode::kPaged ? now : expected);
      EXPECT_EQ(text->search().IsBuilt(), mode == Mode::kIndexed && c.appended);
      // Every load on the text as on a whole read of it.
      const SearchText whole{expected};
      for (Date d{1999, 12, 1}; d <= Date{2000, 5, 1}; d = AddMonths(d, 1)) {
        RecordTable read;
        RecordTable plain;
        LoadMonth(text->View(), d, read);
        LoadMonth(whole, d, plain);
        test::ExpectSameTables(read, plain);
      }
      RecordTable read;
      RecordTable plain;
      LoadYear(text->View(), {2000, 1, 1}, read);
      LoadYear(whole, {2000, 1, 1}, plain);
      test::ExpectSameTables(read, plain);
      EXPECT_TRUE(messages.shown.empty());
    }
  }
}

}  // namespace
}  // namespace kovarine
