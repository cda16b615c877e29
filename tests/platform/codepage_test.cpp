#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace kovarine::platform {
namespace {

TEST(Cp932, DecodesAndEncodesTheReportTexts) {
  struct Case { std::string bytes; std::string text; };
  const Case cases[] = {
      {"\x97\x98\x97\x70\x94\x4e\x8c\x8e", "利用年月"},
      {"10\x8e\x9e\x8a\xd4\x83\x52\x81\x5b\x83\x58", "10時間コース"},
      {"\x89\xf1\x95\xaa", "回分"},
      {"\xb6\xde\xd7\xcc", "ｶﾞﾗﾌ"},          // half-width katakana
      {"\x81\x60", "～"},                     // cp932's wave dash is U+FF5E
      {"plain ASCII", "plain ASCII"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeCp932(c.bytes), c.text);
    EXPECT_EQ(EncodeCp932(c.text), c.bytes);
  }
}

TEST(Cp932, InvalidBytesDecodeToReplacementCharactersAndTheRestGoesOn) {
  const std::string fffd = "\xEF\xBF\xBD";
  struct Case { std::string bytes; std::string text; };
  const Case cases[] = {
      {"a\x81", "a" + fffd},                        // lead byte cut off at the end
      {"\x81\x20" "b", fffd + " b"},                // bad trail byte: only the lead is lost
      {"\xff" "c\xfd", fffd + "c" + fffd},          // bytes that are no character
      {"\x89\xf1\x81", "回" + fffd},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeCp932(c.bytes), c.text);
}

TEST(Cp932, CharactersWithoutACp932FormBecomeQuestionMarks) {
  struct Case { std::string text; std::string bytes; };
  const Case cases[] = {
      {"a\xF0\x9F\x98\x80" "b", "a?b"},       // an emoji: one mark, not one per UTF-16 half
      {"caf\xC3\xA9 Stra\xC3\x9F" "e", "caf? Stra?e"},  // no look-alike letters ("e", "s")
      {"\xC3\x28", "?("},                   // invalid UTF-8: a lead byte without its trail
      {"a\xF0\x9F\x98" "b", "a?b"},            // a sequence cut short
      {"\xED\xA0\x80" "x", "?x"},              // an encoded surrogate
      {"\xC0\xAF" "y", "?y"},                   // an overlong form
      {"\x80\x80z", "?z"},                    // stray continuation bytes
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeCp932(c.text), c.bytes) << c.bytes;
}

}  // namespace
}  // namespace kovarine::platform
