/*
 * Turns argument lists into report options with ParseReportOptions and checks the picture settings
 * that --png switches on, then feeds such options and hand-built report data to MakeGraphState. A
 * parse gives either options or an error text, so the tests assert the options before they look
 * inside. The picture settings are a second optional within the options, empty unless --png was
 * given. MakeGraphState joins the two sources: dates, view and records come from the report, axis
 * and drawing style from the options.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tools/report/report_options.h"
#include "tools/report/report_view.h"

namespace kovarine::report {
namespace {

// The log path follows --marks here and is still read as the path, which shows that --marks takes
// no value. --size comes before --png, so the parser can't demand that --png be seen first.
TEST(ReportPngOptions, ReadThePictureOptionsInAnyOrder) {
  const auto parsed = ParseReportOptions({"--marks", "u.log", "--size", "640x300", "--png", "v.png", "--style", "3d",
                                          "--month", "2000-02"});
  ASSERT_TRUE(parsed.options) << parsed.error;
  ASSERT_TRUE(parsed.options->png);
  EXPECT_EQ(parsed.options->png->path, "v.png");
  EXPECT_EQ(parsed.options->png->GrafType, 1);
  EXPECT_EQ(parsed.options->png->PosMode, 1);
  EXPECT_EQ(parsed.options->png->width, 640);
  EXPECT_EQ(parsed.options->png->height, 300);
  EXPECT_EQ(parsed.options->billingPath, "u.log");

  // With --png alone the style is flat (0), marks are off (0) and the size is 338 by 112.
  const auto defaults = ParseReportOptions({"u.log", "--png", "v.png"});
  ASSERT_TRUE(defaults.options && defaults.options->png);
  EXPECT_EQ(defaults.options->png->GrafType, 0);
  EXPECT_EQ(defaults.options->png->PosMode, 0);
  EXPECT_EQ(defaults.options->png->width, 338) << "the meter's default client area";
  EXPECT_EQ(defaults.options->png->height, 112);
  EXPECT_FALSE(ParseReportOptions({"u.log"}).options->png);

  // Both ends of the allowed side length, 4096 and 1, are accepted. Naming the default style
  // "flat" outright is valid too.
  const auto largest = ParseReportOptions({"u.log", "--png", "v.png", "--size", "4096x1", "--style", "flat"});
  ASSERT_TRUE(largest.options) << largest.error;
  EXPECT_EQ(largest.options->png->width, kLargestPngSide);
  EXPECT_EQ(largest.options->png->height, 1);
}

TEST(ReportPngOptions, ReadTheScalesOfADisplay) {
  // All four scales are exact in binary floating point, so the parsed double can be compared with
  // EXPECT_EQ and needs no tolerance.
  const std::pair<const char*, double> scales[] = {{"1", 1.0}, {"1.25", 1.25}, {"1.5", 1.5}, {"2", 2.0}};
  for (const auto& [text, scale] : scales) {
    const auto parsed = ParseReportOptions({"u.log", "--scale", text, "--png", "v.png"});
    ASSERT_TRUE(parsed.options && parsed.options->png) << text << ": " << parsed.error;
    EXPECT_EQ(parsed.options->png->scale, scale) << text;
    EXPECT_EQ(parsed.options->png->width, 338) << "the size stays in design pixels";
  }
  EXPECT_EQ(ParseReportOptions({"u.log", "--png", "v.png"}).options->png->scale, 1.0);
  // The largest picture at 2 is 2048 design pixels on a side.
  EXPECT_TRUE(ParseReportOptions({"u.log", "--png", "v.png", "--scale", "2", "--size", "2048x10"}).options);
  // The side limit applies after scaling: 2048 * 2 = 4096 just fits, while 2049 * 2 = 4098 is too
  // large, although 2049 would pass at scale 1.
  EXPECT_FALSE(ParseReportOptions({"u.log", "--png", "v.png", "--scale", "2", "--size", "2049x10"}).options);
}

TEST(ReportPngOptions, RejectBadOrLonelyPictureOptions) {
  // Style, size and scale are refused without --png even when their values are valid. A size needs
  // exactly two plain numbers from 1 to 4096. A scale has to match an accepted spelling, so "1.0"
  // fails where "1" passes.
  const std::vector<std::vector<std::string>> bad = {
      {"u.log", "--png", "v.png", "--style", "round"}, {"u.log", "--png", "v.png", "--size", "0x10"},
      {"u.log", "--png", "v.png", "--size", "4097x10"}, {"u.log", "--png", "v.png", "--size", "338"},
      {"u.log", "--png", "v.png", "--size", "x112"},   {"u.log", "--png", "v.png", "--size", "+3x4"},
      {"u.log", "--png", "v.png", "--size", "3x4x5"},  {"u.log", "--png", ""},
      {"u.log", "--png"},                              {"u.log", "--png", "a.png", "--png", "b.png"},
      {"u.log", "--png", "v.png", "--format", "csv"},  {"u.log", "--marks"},
      {"u.log", "--style", "3d"},                      {"u.log", "--size", "400x200"},
      {"u.log", "--scale", "2"},                       {"u.log", "--png", "v.png", "--scale", "3"},
      {"u.log", "--png", "v.png", "--scale", "1.0"},   {"u.log", "--png", "v.png", "--scale", "150%"},
      {"u.log", "--png", "v.png", "--scale", "0"},     {"u.log", "--png", "v.png", "--scale"},
  };
  for (const auto& args : bad) {
    std::string joined;
    for (const auto& arg : args) joined += arg + " ";
    const auto parsed = ParseReportOptions(args);
    EXPECT_FALSE(parsed.options) << joined;
    EXPECT_FALSE(parsed.error.empty()) << joined;
  }
}

TEST(ReportView, TheGraphStateIsTheViewOfTheReport) {
  ReportData month;
  month.view = ViewKind::Month;
  month.period = {2000, 2, 1};
  month.resultFlg = true;
  month.records = {UsageRecord{false, {2000, 2, 1}, "10時間コース", 3, 95},
                   UsageRecord{false, {2000, 2, 2}, "10時間コース", 4, 120}};
  // The log path is missing from the front: "u.log" opens the list, and --marks can stand last
  // because no value follows it.
  auto options = ParseReportOptions({"u.log", "--month", "2000-02", "--axis", "fixed", "--axis-mins", "600",
                                     "--axis-over", "off", "--png", "v.png", "--style", "3d", "--marks"})
                     .options;
  ASSERT_TRUE(options);
  const GraphState state = MakeGraphState(month, *options);
  EXPECT_EQ(state.ViewDate, (Date{2000, 2, 1}));
  EXPECT_EQ(state.ViewMode, 1);
  EXPECT_EQ(state.GrafType, 1);
  EXPECT_EQ(state.PosMode, 1);
  EXPECT_EQ(state.axis.AxisMode, 2);
  EXPECT_EQ(state.axis.AxisMins, 600);
  EXPECT_FALSE(state.axis.AxisOver);
  EXPECT_EQ(state.table.DatCount, 2);
  EXPECT_TRUE(state.table.ResultFlg);
  EXPECT_EQ(state.table.records[1], month.records[1]);

  ReportData year;
  year.view = ViewKind::Year;
  year.period = {1999, 1, 1};
  // Forty records overfill the fixed table, so DatCount has to stop at kRecordTableSize instead of
  // reporting 40.
  year.records.assign(40, UsageRecord{true, {1999, 1, 1}, "", 1, 2});  // more than the table holds
  // Default options carry no picture part, so the style and marks fall back to 0 and the state can
  // be built for a report that draws no picture.
  const GraphState yearState = MakeGraphState(year, ReportOptions{});
  EXPECT_EQ(yearState.ViewMode, 0);
  EXPECT_EQ(yearState.GrafType, 0) << "flat without picture options";
  EXPECT_EQ(yearState.PosMode, 0);
  EXPECT_EQ(yearState.table.DatCount, static_cast<std::int16_t>(kRecordTableSize));
  EXPECT_FALSE(yearState.table.ResultFlg);
}

}  // namespace
}  // namespace kovarine::report
