/*
 * Pins down how the text of a setting turns into an integer or a truth value. Each table is run
 * row by row through one parser, and nullopt stands for text that is refused.
 */
#include <gtest/gtest.h>

#include <optional>

#include "settings/setting_values.h"

namespace kovarine {
namespace {

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> expected;
};

// Only exact halves go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, but 12.51 gives 13.
// The range applies to the rounded number, so 2147483647.4 still fits.
TEST(ParseSettingInteger, ReadsDecimalsRoundingHalvesToEven) {
  const IntegerCase cases[] = {
      {"0", 0},
      {"42", 42},
      {"-3", -3},
      {"+4", 4},
      {" 7 ", 7},
      {"   -12  ", -12},
      {"12.5", 12},
      {"13.5", 14},
      {"-12.5", -12},
      {"12.51", 13},
      {"0.4", 0},
      {".5", 0},
      {"1.5", 2},
      {"1e3", 1000},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483647 - 1},
      {"2147483647.4", 2147483647},
      {"007", 7},
  };
  for (const IntegerCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseSettingInteger(c.text), c.expected);
  }
}

// Spaces around a number are allowed, but a tab in front, a second sign or trailing letters make
// the whole text no number.
TEST(ParseSettingInteger, RefusesWhatIsNoNumberOrDoesNotFit) {
  const char* const cases[] = {
      "",           "   ",  "abc", "12abc", "1 2",  "1,5",  "0x10", "inf",  "nan", "-",
      "+-5",        "--5",  "1e",  "\t7",   "=5",   "2147483648", "-2147483649",
      "2147483647.5",  // rounds to 2147483648
      "1e400",      "-1e400",
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(ParseSettingInteger(text), std::nullopt);
  }
}

struct TruthCase {
  const char* text;
  std::optional<bool> expected;
};

// A number is compared with zero unrounded: 0.4 is true here although ParseSettingInteger reads it
// as 0.
TEST(ParseSettingTruth, ReadsWordsInAnyCaseAndNumbers) {
  const TruthCase cases[] = {
      {"True", true},   {"TRUE", true},    {"true", true},   {" tRuE ", true},
      {"False", false}, {"FALSE", false},  {"false", false}, {"0", false},
      {"-0", false},    {" 0.0 ", false},  {"-1", true},     {"5", true},
      {"0.4", true},    {"", std::nullopt}, {"yes", std::nullopt},
      {"Truex", std::nullopt}, {"1e400", std::nullopt},
  };
  for (const TruthCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseSettingTruth(c.text), c.expected);
  }
}

}  // namespace
}  // namespace kovarine
