// Every view of a few hundred random awkward billing files, read through the reader from disk
// (the main file and its continuation files, its header index built when its searches call for
// it, or paged through small buffers), against the same view loaded from one whole read of the
// bytes with plain searches.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "billing/loaders.h"
#include "billing/log_reader.h"
#include "tests/billing/block_builder.h"
#include "tests/billing/same_tables.h"
#include "tests/support/recording_messages.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::Block;
using test::Column;
using test::ExpectSameTables;
using test::Usage;

constexpr int kFiles = 300;
constexpr int kFirstYear = 1999;
constexpr int kLastYear = 2000;

Column RandomColumn(std::mt19937& random) {
  switch (random() % 8) {
    case 0: return test::NoUsage();
    case 1: return Column{"", "1x", "2分"};       // calls without their mark
    case 2: return Column{"5時間コース", "7回", "9"};  // minutes without theirs
    default: return Usage(static_cast<int>(random() % 60), static_cast<int>(random() % 3000));
  }
}

struct RandomBlock {
  Date day;  // of its report
  std::string bytes;
};

// A block reported on a random day from October 1998 to February 2001, most of them whole,
// some cut short, reduced to their header or nearer the next one than a block's length.
RandomBlock MakeRandomBlock(std::mt19937& random) {
  const Date day = AddMonths(Date{1998, 10, 1 + static_cast<int>(random() % 28)}, static_cast<int>(random() % 29));
  const std::string block = Block(day, RandomColumn(random), RandomColumn(random), RandomColumn(random));
  switch (random() % 10) {
    case 0: return {day, block.substr(0, random() % block.size())};
    case 1: return {day, block.substr(0, 74 + random() % 10)};
    default: return {day, block};
  }
}

// Blocks mostly in the order of their reports, some moved, repeated or cut, with stray bytes,
// openings without a key and runs of distinct headers between them.
std::string AwkwardFile(std::mt19937& random) {
  std::vector<RandomBlock> blocks;
  const std::size_t count = 2 + random() % 40;
  for (std::size_t i = 0; i < count; ++i) blocks.push_back(MakeRandomBlock(random));
  std::sort(blocks.begin(), blocks.end(), [](const RandomBlock& a, const RandomBlock& b) { return a.day < b.day; });
  for (std::size_t moves = random() % 4; moves > 0; --moves) {
    std::swap(blocks[random() % blocks.size()], blocks[random() % blocks.size()]);
  }
  if (random() % 3 == 0) blocks.push_back(blocks[random() % blocks.size()]);
  std::string text;
  for (const RandomBlock& block : blocks) {
    switch (random() % 12) {
      case 0: text += "x\r\n"; break;
      case 1: text += HeadOpening().substr(0, random() % HeadOpening().size()); break;
      case 2: text += test::DistinctHeaders(1 + random() % 5); break;
      default: break;
    }
    text += block.bytes;
  }
  return text;
}

// Writes the bytes as the main file and up to three continuation files, cut anywhere (a part
// may be empty); the main file's path.
std::string WriteParts(test::TempDir& dir, const std::string& bytes, std::mt19937& random) {
  std::vector<std::size_t> cuts = {0, bytes.size()};
  for (std::size_t parts = random() % 4; parts > 0; --parts) cuts.push_back(random() % (bytes.size() + 1));
  std::sort(cuts.begin(), cuts.end());
  for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
    const std::string name = i == 0 ? "usage.log" : "usage.g0" + std::to_string(i - 1);
    dir.Write(name, std::string_view(bytes).substr(cuts[i], cuts[i + 1] - cuts[i]));
  }
  return dir.File("usage.log");
}

// The views as a user steps through them, each year and then its months, twice over, so that
// the reader's text is searched both before and after its index is built.
void ExpectEveryViewAsPlain(LogReader& reader, const std::string& path, const std::string& bytes) {
  const SearchText whole{bytes};
  for (int round = 0; round < 2; ++round) {
    for (int year = kFirstYear; year <= kLastYear; ++year) {
      RecordTable read;
      RecordTable plain;
      ASSERT_EQ(GetYearDat(Date{year, 6, 15}, path, reader, read), kDone);
      LoadYear(whole, Date{year, 6, 15}, plain);
      ExpectSameTables(read, plain);
      for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(std::to_string(year) + "-" + std::to_string(month));
        read = RecordTable{};
        plain = RecordTable{};
        ASSERT_EQ(GetMonthDat(Date{year, month, 15}, path, reader, read), kDone);
        LoadMonth(whole, Date{year, month, 15}, plain);
        ExpectSameTables(read, plain);
      }
    }
  }
}

TEST(RandomViews, EveryViewOfTheReaderMatchesAWholeReadWithPlainSearches) {
  std::mt19937 random(20270104);
  for (int file = 0; file < kFiles; ++file) {
    SCOPED_TRACE("file " + std::to_string(file));
    const std::string bytes = AwkwardFile(random);
    test::TempDir dir;
    const std::string path = WriteParts(dir, bytes, random);
    test::RecordingMessages messages;
    LogReader reader(messages);
    ExpectEveryViewAsPlain(reader, path, bytes);
    EXPECT_TRUE(messages.shown.empty());
    if (HasFailure()) return;
  }
}

// The same views of a text not held: its files read through buffers of 1 to 200 bytes, so that
// the buffers end everywhere (inside keys and openings, between CR and LF, between a cp932
// character's two bytes), in up to four ranges that end anywhere too, and only 128 to 1200 of
// its last bytes kept.
TEST(RandomViews, EveryViewOfAPagedTextMatchesAWholeReadWithPlainSearches) {
  std::mt19937 random(20270105);
  for (int file = 0; file < kFiles; ++file) {
    SCOPED_TRACE("file " + std::to_string(file));
    const std::string bytes = AwkwardFile(random);
    test::TempDir dir;
    const std::string path = WriteParts(dir, bytes, random);
    TextLimits limits;
    limits.heldBytes = 0;
    limits.paged.chunk = 1 + random() % 200;
    limits.paged.tail = 128 + random() % 1073;
    limits.paged.threads = 1 + random() % 4;
    limits.paged.rangeBytes = 1 + random() % 3000;
    SCOPED_TRACE("chunk " + std::to_string(limits.paged.chunk) + ", tail " + std::to_string(limits.paged.tail) +
                 ", ranges of " + std::to_string(limits.paged.rangeBytes) + " on " +
                 std::to_string(limits.paged.threads) + " threads");
    test::RecordingMessages messages;
    LogReader reader(messages, platform::RealFileAccess(), limits);
    ExpectEveryViewAsPlain(reader, path, bytes);
    ASSERT_NE(reader.cache().text->Paged(), nullptr);
    EXPECT_EQ(reader.cache().text->HoldsOpening(), bytes.find(HeadOpening()) != std::string::npos);
    EXPECT_TRUE(messages.shown.empty());
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace kovarine
