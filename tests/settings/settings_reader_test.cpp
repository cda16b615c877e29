#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "platform/file_access.h"
#include "platform/file_system.h"
#include "settings/settings_reader.h"
#include "tests/settings/settings_test_support.h"
#include "tests/support/real_files.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

using test::Defaults;
using test::kScreen;

// One row of the table below. The expected result is written as a change to the defaults, so rows
// stay valid if a default they don't mention changes.
struct ParseCase {
  const char* name;
  std::string bytes;
  // The change the bytes make to the defaults; nothing when they leave the defaults.
  std::function<void(Settings&)> change;
};

// GoogleTest finds this overload by the argument's namespace and then reports a row by its name
// instead of dumping the object's bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

// Bytes of a literal that holds NUL bytes.
template <std::size_t N>
std::string Bytes(const char (&text)[N]) {
  // N counts the literal's closing NUL, which is left off. The length must be given, since
  // building from the pointer alone would stop at the first NUL inside.
  return std::string(text, N - 1);
}

const ParseCase kParseCases[] = {
    {"AllKeys",
     "[Settings]\r\nState=2\r\nLeft=10\r\nTop=20\r\nWidth=400\r\nHeight=200\r\nPosMode=1\r\n"
     "AxisMode=2\r\nAxisMins=600\r\nAxisOver=False\r\nViewMode=0\r\nGrafType=1\r\n",
     [](Settings& s) { s = Settings{2, 10, 20, 400, 200, 1, 2, 600, false, 0, 1}; }},
    {"SectionAndKeysCaseBlind", "[settings]\r\nstate=2\r\nLEFT=5\r\n",
     [](Settings& s) { s.State = 2; s.Left = 5; }},
    {"UpperCaseSection", "[SETTINGS]\r\nSTATE=2\r\n", [](Settings& s) { s.State = 2; }},
    {"BlankBeforeKeySkipped", "[Settings]\r\n State=2\r\nLeft=5\r\n", [](Settings& s) { s.Left = 5; }},
    {"BlankBeforeEqualsSkipped", "[Settings]\r\nState =2\r\nLeft=5\r\n",
     [](Settings& s) { s.Left = 5; }},
    {"SectionLineWithBlankIsOtherSection", "[Settings] \r\nState=2\r\n", nullptr},
    {"SectionLineWithLeadingBlankIsNoSection", " [Settings]\r\nState=2\r\n", nullptr},
    {"KeysBeforeFirstSectionIgnored", "State=2\r\n[Settings]\r\nLeft=5\r\n",
     [](Settings& s) { s.Left = 5; }},
    {"KeysOfOtherSectionIgnored", "[Settings]\r\nLeft=5\r\n[Other]\r\nState=2\r\n",
     [](Settings& s) { s.Left = 5; }},
    {"SecondSettingsSectionRead",
     "[Settings]\r\nLeft=5\r\n[Other]\r\nTop=1\r\n[settings]\r\nState=2\r\n",
     [](Settings& s) { s.Left = 5; s.State = 2; }},
    {"DoubledKeyLastWins", "[Settings]\r\nLeft=5\r\nLeft=7\r\n", [](Settings& s) { s.Left = 7; }},
    {"DoubledKeyBadLastValueKeepsEarlier", "[Settings]\r\nLeft=5\r\nLeft=x\r\n",
     [](Settings& s) { s.Left = 5; }},
    // As editors save it: without an end on the last line, LF alone, a byte order mark.
    {"LastLineWithoutLineEnd", "[Settings]\r\nLeft=5\r\nTop=9", [](Settings& s) { s.Left = 5; s.Top = 9; }},
    {"LastLineEndingInLfOnly", "[Settings]\r\nLeft=5\r\nTop=9\n", [](Settings& s) { s.Left = 5; s.Top = 9; }},
    {"LfOnlyFile", "[Settings]\nState=2\nLeft=5\nGrafType=1", [](Settings& s) { s.State = 2; s.Left = 5; s.GrafType = 1; }},
    {"ByteOrderMarkThenCrLf", "\xEF\xBB\xBF[Settings]\r\nGrafType=1\r\n", [](Settings& s) { s.GrafType = 1; }},
    {"ByteOrderMarkThenLf", "\xEF\xBB\xBF[Settings]\nGrafType=1", [](Settings& s) { s.GrafType = 1; }},
    {"ByteOrderMarkOnlyInFront", "[Settings]\r\n\xEF\xBB\xBFLeft=5\r\nTop=9\r\n", [](Settings& s) { s.Top = 9; }},
    {"ByteOrderMarkAlone", "\xEF\xBB\xBF", nullptr},
    {"CrBeforeBlankLineEnds", "[Settings]\r\n\r\n\nTop=9\r\r\nLeft=5\n", [](Settings& s) { s.Left = 5; }},
    {"CrOnlyFileYieldsNothing", "[Settings]\rState=2\rLeft=5\r", nullptr},
    {"LoneCrStaysInsideTheLine", "[Settings]\r\nLeft=5\rTop=3\r\nWidth=300\r\n",
     [](Settings& s) { s.Width = 300; }},
    {"EmptyAndUnknownLinesSkipped", "[Settings]\r\n\r\nFoo=1\r\nAxisMinsX=5\r\n;State=2\r\nTop=3\r\n",
     [](Settings& s) { s.Top = 3; }},
    {"HalfRoundsToEvenDown", "[Settings]\r\nLeft=12.5\r\n", [](Settings& s) { s.Left = 12; }},
    {"HalfRoundsToEvenUp", "[Settings]\r\nLeft=13.5\r\n", [](Settings& s) { s.Left = 14; }},
    {"BlanksAroundValue", "[Settings]\r\nAxisMins= 7 \r\n", [](Settings& s) { s.AxisMins = 7; }},
    {"NegativeValue", "[Settings]\r\nTop=-40\r\n", [](Settings& s) { s.Top = -40; }},
    {"AxisOverZeroIsFalse", "[Settings]\r\nAxisOver=0\r\n", [](Settings& s) { s.AxisOver = false; }},
    {"AxisOverFalseWord", "[Settings]\r\nAxisOver=false\r\n", [](Settings& s) { s.AxisOver = false; }},
    {"AxisOverFalseUpper", "[Settings]\r\nAxisOver=FALSE\r\n", [](Settings& s) { s.AxisOver = false; }},
    {"AxisOverTrueAfterFalse", "[Settings]\r\nAxisOver=False\r\nAxisOver=True\r\n", nullptr},
    {"AxisOverMinusOneAfterFalse", "[Settings]\r\nAxisOver=0\r\nAxisOver=-1\r\n", nullptr},
    {"AxisOverFiveAfterFalse", "[Settings]\r\nAxisOver=0\r\nAxisOver=5\r\n", nullptr},
    {"AxisOverGarbageKeepsValue", "[Settings]\r\nAxisOver=False\r\nAxisOver=maybe\r\n",
     [](Settings& s) { s.AxisOver = false; }},
    {"EmptyValueKeepsDefault", "[Settings]\r\nLeft=\r\nTop=3\r\n", [](Settings& s) { s.Top = 3; }},
    {"LettersKeepDefault", "[Settings]\r\nLeft=abc\r\nWidth=12px\r\n", nullptr},
    {"TooLargeKeepsDefault", "[Settings]\r\nLeft=2147483648\r\nTop=1e400\r\nWidth=-2147483649\r\n",
     nullptr},
    {"DoubleEqualsIsNoNumber", "[Settings]\r\nLeft==5\r\n", nullptr},
    {"Int32Limits", "[Settings]\r\nLeft=2147483647\r\nTop=-2147483648\r\n",
     [](Settings& s) { s.Left = 2147483647; s.Top = -2147483647 - 1; }},
    // テスト=1 in cp932, then a key.
    {"Cp932LineSkipped", "[Settings]\r\n\x83\x65\x83\x58\x83\x67=1\r\nLeft=5\r\n",
     [](Settings& s) { s.Left = 5; }},
    // A cp932 character after the number makes the value no number.
    {"Cp932AfterValue", "[Settings]\r\nLeft=5\x82\xa0\r\nTop=6\r\n", [](Settings& s) { s.Top = 6; }},
    // A lead byte cut off by the line end, a stray trail byte, a byte that is no cp932.
    {"InvalidBytesInLines", "[Settings]\r\n\x81\r\nLeft=5\x81\r\n\xa0\xfd\xff\r\nTop=6\r\n",
     [](Settings& s) { s.Top = 6; }},
    {"NulBytes", Bytes("[Settings]\r\n\0\r\nLeft=5\0\r\nTop=6\r\n"), [](Settings& s) { s.Top = 6; }},
    {"Empty", "", nullptr},
    {"OnlyLineEnds", "\r\n\r\n\r\n", nullptr},
};

class ParseSettingsBytesTest : public testing::TestWithParam<ParseCase> {};

// Both objects start from the same defaults, and only one goes through the parser. A row without a
// change thus demands that the parser left the defaults alone.
TEST_P(ParseSettingsBytesTest, AppliesTheFileOntoTheDefaults) {
  const ParseCase& c = GetParam();
  Settings expected = Defaults();
  // A nullptr in the table makes an empty std::function, and calling that would throw.
  if (c.change) c.change(expected);
  Settings settings = Defaults();
  ParseSettingsBytes(c.bytes, settings);
  EXPECT_EQ(settings, expected);
}

// GoogleTest builds test names from this, so row names must be unique and hold only letters,
// digits and underscores.
std::string CaseName(const testing::TestParamInfo<ParseCase>& param) { return param.param.name; }

INSTANTIATE_TEST_SUITE_P(Rules, ParseSettingsBytesTest, testing::ValuesIn(kParseCases), CaseName);

TEST(ParseSettingsBytes, LeavesFieldsTheBytesDoNotGive) {
  // The nines are no defaults, so this also shows that the parser does not reset fields first;
  // that step belongs to GetPara.
  Settings settings{9, 9, 9, 9, 9, 9, 9, 9, false, 9, 9};
  ParseSettingsBytes("[Settings]\r\nLeft=1\r\n", settings);
  EXPECT_EQ(settings, (Settings{9, 1, 9, 9, 9, 9, 9, 9, false, 9, 9}));
}

// File access whose reads fail, as for a file that exists but cannot be opened.
class UnreadableFiles final : public platform::FileAccess {
 public:
  // The answers describe an ordinary file of 40 bytes, so nothing known before the read hints that
  // it will fail.
  bool IsOrdinaryFile(std::string_view) override { return true; }
  std::optional<std::filesystem::file_time_type> LastWriteTime(std::string_view) override {
    return std::nullopt;
  }
  std::optional<std::uintmax_t> FileSize(std::string_view) override { return 40; }
  std::optional<std::string> ReadBytes(std::string_view, std::uintmax_t) override {
    return std::nullopt;
  }
};

class GetParaTest : public testing::Test {
 protected:
  // Settings holding values no default has, to show GetPara starts from the defaults.
  Settings settings_{5, 5, 5, 5, 5, 5, 5, 5, false, 5, 5};
  test::TempDir dir_;
};

TEST_F(GetParaTest, EmptyPathGivesDefaults) {
  GetPara(settings_, "", kScreen);
  EXPECT_EQ(settings_, Defaults());
}

TEST_F(GetParaTest, MissingFileInMissingFolderGivesDefaults) {
  GetPara(settings_, dir_.File("no/such/Kovarine.ini"), kScreen);
  EXPECT_EQ(settings_, Defaults());
}

TEST_F(GetParaTest, EmptyFileGivesDefaults) {
  GetPara(settings_, dir_.Write("Kovarine.ini", ""), kScreen);
  EXPECT_EQ(settings_, Defaults());
}

TEST_F(GetParaTest, FolderPathGivesDefaults) {
  // The path exists but names a folder, which must count as no settings at all.
  std::filesystem::create_directory(dir_.path() / "Kovarine.ini");
  GetPara(settings_, dir_.File("Kovarine.ini"), kScreen);
  EXPECT_EQ(settings_, Defaults());
}

TEST_F(GetParaTest, UnreadableFileGivesDefaults) {
  UnreadableFiles files;
  GetPara(settings_, dir_.File("Kovarine.ini"), kScreen, files);
  EXPECT_EQ(settings_, Defaults());
}

TEST_F(GetParaTest, ReadsTheFileOverTheDefaultsOfTheScreen) {
  const std::string path =
      dir_.Write("Kovarine.ini", "[Other]\r\nTop=1\r\n[Settings]\r\nState=1\r\nGrafType=1\r\n");
  GetPara(settings_, path, {800, 600, test::kDesignWindow});
  Settings expected = Defaults({800, 600, test::kDesignWindow});
  expected.State = 1;
  expected.GrafType = 1;
  EXPECT_EQ(settings_, expected);
}

// Files of any size cost one read of the first kSettingsReadLimit bytes; a line counts only when
// its CR LF lies inside them. The big files are sparse: they take no room on the disk.
TEST_F(GetParaTest, ReadsOnlyTheFirstBytesOfAHugeFileOnce) {
  constexpr std::uintmax_t kMiB = std::uintmax_t{1} << 20;
  struct SizeCase {
    const char* name;
    std::uintmax_t length;
  };
  // The smallest size exceeds the limit by 16 bytes, just enough room for the tail written below
  // to lie wholly beyond it.
  const SizeCase sizes[] = {{"64 KiB and 16 bytes", kSettingsReadLimit + 16}, {"64 MiB", 64 * kMiB}, {"1 GiB", 1024 * kMiB}};
  // "Width=300" and its CR LF lie inside the limit; the limit falls between the CR and the LF of
  // "Height=200" that follows it.
  const std::string inside = "\r\nWidth=300\r\n";
  const std::string straddling = "Height=200\r\n";
  for (const SizeCase& size : sizes) {
    SCOPED_TRACE(size.name);
    const std::string path = dir_.Write("Kovarine.ini", "[Settings]\r\nLeft=5\r\n");
    // The file is stretched first so that the later writes land inside it. The gap reads as zero
    // bytes, which form one long line after "Left=5"; the CR LF at the start of inside ends that
    // line, so Width begins a new one.
    test::SetFileLength(platform::ToFsPath(path), size.length);
    // The two texts are 13 and 12 bytes long. This one starts 24 bytes before the limit and ends
    // where the next begins, 11 bytes before it.
    test::WriteAt(path, kSettingsReadLimit - inside.size() - straddling.size() + 1, inside);
    // Starting 11 bytes before the limit puts the CR in the last byte read and the LF in the first
    // byte left out, so Height must keep its default.
    test::WriteAt(path, kSettingsReadLimit - straddling.size() + 1, straddling);
    // This complete line would set Top if GetPara read on to the end of the file.
    test::WriteAt(path, size.length - 10, "\r\nTop=9\r\n");

    test::CountingFiles files;
    GetPara(settings_, path, kScreen, files);
    Settings expected = Defaults();
    expected.Left = 5;
    expected.Width = 300;
    EXPECT_EQ(settings_, expected);
    // Reads through an opened file count as well, so even a further read just to find the end
    // would fail here.
    EXPECT_EQ(files.reads, 1);
    EXPECT_LE(files.asked, kSettingsReadLimit);
    // Together with the bound on what was asked for, this means the single read asked for exactly
    // the limit and got all of it.
    EXPECT_EQ(files.delivered, kSettingsReadLimit);
  }
}

}  // namespace
}  // namespace kovarine
