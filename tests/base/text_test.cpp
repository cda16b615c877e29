/*
 * Checks rounding, the strict reading of integers, and text helpers that count in UTF-8 characters
 * rather than bytes.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include "base/rounding.h"

namespace kovarine {
namespace {

TEST(RoundHalfEven, SendsExactHalvesToTheEvenNeighbour) {
  struct Case { double x; double rounded; };
  for (const Case& c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{12.5, 12}, Case{13.5, 14},
                        Case{359.5, 360}, Case{358.5, 358}, Case{-0.5, 0}, Case{-1.5, -2},
                        Case{2.4999, 2}, Case{2.5001, 3}}) {
    EXPECT_EQ(RoundHalfEven(c.x), c.rounded) << c.x;
  }
  // The limit applies after rounding: .4 goes down to the largest 32-bit value, while .5 goes to
  // the even 2147483648, which no longer fits.
  EXPECT_EQ(RoundToInt32(2147483647.4), 2147483647);
  EXPECT_FALSE(RoundToInt32(2147483647.5));
  EXPECT_FALSE(RoundToInt32(1e300));
}

TEST(ParseInt32, ReadsWholeDecimalNumbersOnly) {
  struct Case { std::string text; std::optional<std::int32_t> value; };
  // Blanks around the number are allowed, blanks inside are not. Both ends of the range are read,
  // and one past the upper end gives nothing.
  const Case cases[] = {
      {"12", 12}, {"  12 ", 12}, {"-7", -7}, {"+7", 7}, {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt}, {"", std::nullopt},
      {"1 2", std::nullopt}, {"12a", std::nullopt}, {"+-1", std::nullopt}, {"1.5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt32(c.text), c.value) << c.text;
}

TEST(Utf8, CountsAndCutsCharacters) {
  EXPECT_EQ(Utf8Length("ab123456.LOG"), 12u);
  EXPECT_EQ(Utf8Length("利用"), 2u);
  EXPECT_EQ(Utf8Left("利用年月", 2), "利用");
  EXPECT_EQ(Utf8DropLast("usage.log", 3), "usage.");
  // Dropping more characters than there are leaves an empty string.
  EXPECT_EQ(Utf8DropLast("年月", 3), "");
  EXPECT_EQ(TrimBlanks("  a b  "), "a b");
  EXPECT_TRUE(EqualsIgnoreCase("kovarine.INI", "Kovarine.ini"));
  // Only ASCII letters change; the bytes of 利 must come through intact.
  EXPECT_EQ(ToUpperAscii("ab.log利"), "AB.LOG利");
}

}  // namespace
}  // namespace kovarine
