// When a text's searches go through its header index: a view searched about once stays with
// plain searches and builds nothing; a text searched over and over builds the index once the
// plain searches have taken their passes, and from then on a load looks at a few keys.
#include "billing/head_search.h"

#include <gtest/gtest.h>

#include "billing/loaders.h"
#include "billing/log_reader.h"
#include "tests/billing/block_builder.h"
#include "tests/billing/same_tables.h"

namespace kovarine {
namespace {

// Daily reports from November 1999 to March 2000 (the last month running).
const std::string& Daily() {
  static const std::string daily = test::DailyReports({1999, 11, 20}, {2000, 3, 5});
  return daily;
}

struct SingleViewCase {
  const char* name;
  bool month;  // the month view, else the year view
  Date d;
};

TEST(HeadSearch, AViewSearchedOnceUsesPlainSearchesAndBuildsNoIndex) {
  const SingleViewCase cases[] = {
      {"the running month", true, {2000, 3, 1}},
      {"a month that is over", true, {2000, 1, 1}},
      {"the first month", true, {1999, 11, 1}},
  };
  for (const SingleViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    const LogText text(Daily());
    SearchCount searched;
    SearchText view = text.View();
    view.searched = &searched;
    RecordTable table;
    LoadMonth(view, c.d, table);
    EXPECT_GT(table.DatCount, 0);
    EXPECT_FALSE(text.search().IsBuilt());
    // About one pass: each search goes on from where the one before found its block.
    EXPECT_LE(searched.bytes, Daily().size() + 3 * kBlockStride);
    EXPECT_EQ(text.search().PlainBytes(), searched.bytes);
  }
}

// A user stepping back month by month from the last: the plain searches stop after their
// passes (and the one search that ends past them), and every load after that looks at no more
// than a few keys.
TEST(HeadSearch, StepsBuildTheIndexOnceThePlainSearchesHaveTakenTheirPasses) {
  const LogText text(Daily());
  const std::uint64_t size = Daily().size();
  int loadsBefore = 0;
  for (Date d{2000, 3, 1}; d >= Date{1999, 11, 1}; d = AddMonths(d, -1)) {
    SCOPED_TRACE(FormatIsoDate(d));
    const bool builtBefore = text.search().IsBuilt();
    SearchCount searched;
    SearchText view = text.View();
    view.searched = &searched;
    RecordTable table;
    LoadMonth(view, d, table);
    EXPECT_LE(text.search().PlainBytes(), (HeadSearch::kPlainPasses + 1) * size);
    if (builtBefore) {
      EXPECT_LE(searched.bytes, 12 * kMonthKeyBytes * 3);
    } else {
      ++loadsBefore;
    }
  }
  EXPECT_TRUE(text.search().IsBuilt());
  EXPECT_GE(loadsBefore, 2);  // the first loads, each about one pass, build nothing
}

// The index built part-way through a load's searches gives the load the plain searches give.
TEST(HeadSearch, ALoadWhoseSearchesBuildTheIndexMidwayMatchesThePlainLoad) {
  for (int passes = 0; passes <= 3; ++passes) {
    for (Date d{1999, 11, 1}; d <= Date{2000, 4, 1}; d = AddMonths(d, 1)) {
      SCOPED_TRACE(std::to_string(passes) + " passes before, " + FormatIsoDate(d));
      const LogText text(Daily());
      text.search().AddPlain(static_cast<std::size_t>(passes) * Daily().size() - (passes > 0 ? 1000 : 0));
      RecordTable lazy;
      RecordTable plain;
      LoadMonth(text.View(), d, lazy);
      LoadMonth(SearchText{text.bytes()}, d, plain);
      test::ExpectSameTables(lazy, plain);
      lazy = RecordTable{};
      plain = RecordTable{};
      LoadYear(text.View(), d, lazy);
      LoadYear(SearchText{text.bytes()}, d, plain);
      test::ExpectSameTables(lazy, plain);
    }
  }
}

}  // namespace
}  // namespace kovarine
