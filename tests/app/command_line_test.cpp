#include "app/command_line.h"

#include <gtest/gtest.h>

#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/this_system.h"

namespace kovarine {
namespace {

using test::kWindows;

struct SplitCase {
  std::string_view name;
  std::string_view text;
  std::string_view billing;
  std::string_view settings;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitCommandLineTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, GivesBothPaths) {
  const SplitCase& c = GetParam();
  const CommandLineArgs args = SplitCommandLine(c.text);
  EXPECT_EQ(args.billingPath, c.billing) << "text: [" << c.text << "]";
  EXPECT_EQ(args.settingsPath, c.settings) << "text: [" << c.text << "]";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SplitCommandLineTest, ::testing::Values(
  SplitCase{"BothQuotedWithBlanks",
            R"("C:\Program Files\dial\ab123456.log" "C:\Program Files\Kovarine\kovarine.INI")",
            R"(C:\Program Files\dial\ab123456.log)", R"(C:\Program Files\Kovarine\kovarine.INI)"},
  SplitCase{"UnquotedFirstThenBlanks", R"(D:\dial\ab123456.log    D:\k\Kovarine.ini)",
            R"(D:\dial\ab123456.log)", R"(D:\k\Kovarine.ini)"},
  SplitCase{"UnquotedSettingsHoldsAllTheRest", R"(D:\a.log D:\my files\Kovarine.ini)",
            R"(D:\a.log)", R"(D:\my files\Kovarine.ini)"},
  SplitCase{"QuotedFirstUnquotedSecond", R"("D:\my dial\a.log"D:\Kovarine.ini)",
            R"(D:\my dial\a.log)", R"(D:\Kovarine.ini)"},
  SplitCase{"NoClosingQuoteKeepsOpeningQuote", R"(  "D:\my dial\a.log  )",
            R"("D:\my dial\a.log)", ""},
  SplitCase{"LoneQuote", R"(")", R"(")", ""},
  SplitCase{"SingleUnquoted", R"(  D:\dial\a.log  )", R"(D:\dial\a.log)", ""},
  SplitCase{"Empty", "", "", ""},
  SplitCase{"BlanksOnly", "     ", "", ""},
  SplitCase{"EmptyQuotes", R"("")", "", ""},
  SplitCase{"EmptyQuotesThenSettings", R"("" Kovarine.ini)", "", "Kovarine.ini"},
  SplitCase{"BlanksInsideFirstQuotesTrimmed", R"("  D:\a.log  "  "D:\Kovarine.ini")",
            R"(D:\a.log)", R"(D:\Kovarine.ini)"},
  SplitCase{"BlanksInsideSecondQuotesKept", R"("D:\a.log" "  D:\Kovarine.ini  ")",
            R"(D:\a.log)", R"(  D:\Kovarine.ini  )"},
  SplitCase{"OnlyBlanksAreSeparators", "a.log\tKovarine.ini", "a.log\tKovarine.ini", ""},
  SplitCase{"PosixPaths", R"("/home/user/my dial/ab123456.log" /home/user/.kovarine/Kovarine.ini)",
            "/home/user/my dial/ab123456.log", "/home/user/.kovarine/Kovarine.ini"},
  SplitCase{"JapanesePaths", R"("D:\課金 情報\ab123456.log" "D:\設定\Kovarine.ini")",
            R"(D:\課金 情報\ab123456.log)", R"(D:\設定\Kovarine.ini)"},
  SplitCase{"JapaneseUnquoted", "D:\\課金\\表.log D:\\設定\\Kovarine.ini",
            "D:\\課金\\表.log", "D:\\設定\\Kovarine.ini"}),
  [](const ::testing::TestParamInfo<SplitCase>& caseInfo) {
    return std::string(caseInfo.param.name);
  });
// clang-format on

TEST(StripQuotesTest, RemovesOnlyOneEnclosingPair) {
  struct Case {
    std::string_view text;
    std::string_view expected;
  };
  const Case cases[] = {
      {R"("a b")", "a b"},     {R"("")", ""},        {R"(")", R"(")"},
      {R"("a)", R"("a)"},      {R"(a")", R"(a")"},   {R"(""a"")", R"("a")"},
      {R"(" a ")", " a "},     {"", ""},             {"plain", "plain"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StripQuotes(c.text), c.expected) << "text: [" << c.text << "]";
  }
}

// Windows cuts a path at "\", "/" and ":"; other systems at "/" alone.
TEST(FileNamePartTest, TakesTheTextAfterTheLastSeparatorOfTheSystem) {
  struct Case {
    std::string_view path;
    std::string_view windows;
    std::string_view elsewhere;
  };
  const Case cases[] = {
      {R"(D:\dial\ab123456.log)", "ab123456.log", R"(D:\dial\ab123456.log)"},
      {R"(D:\dial\)", "", R"(D:\dial\)"},
      {"", "", ""},
      {"C:file.log", "file.log", "C:file.log"},
      {"C:", "", "C:"},
      {"file.log", "file.log", "file.log"},
      {"/home/user/Kovarine.ini", "Kovarine.ini", "Kovarine.ini"},
      {"/home/user/C:Kovarine.ini", "Kovarine.ini", "C:Kovarine.ini"},
      {"/home/user/", "", ""},
      {R"(D:\mixed/dir\name.txt)", "name.txt", R"(dir\name.txt)"},
      {R"(D:\dir/name.txt)", "name.txt", "name.txt"},
      {"D:\\課金\\表示.log", "表示.log", "D:\\課金\\表示.log"},
      {"/home/課金/表示.log", "表示.log", "表示.log"},
      {"\\\\server\\share\\設定.ini", "設定.ini", "\\\\server\\share\\設定.ini"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileNamePart(c.path), kWindows ? c.windows : c.elsewhere) << "path: [" << c.path << "]";
  }
}

TEST(IsSettingsFileNameTest, AcceptsOnlyKovarineIniInAnyCase) {
  struct Case {
    std::string_view path;
    bool windows;
    bool elsewhere;
  };
  const Case cases[] = {
      {R"(C:\Program Files\Kovarine\Kovarine.ini)", true, false},
      {R"(D:\k\kovarine.INI)", true, false},
      {"KOVARINE.INI", true, true},
      {"/home/user/.config/kovarine.ini", true, true},
      {"/home/user/.config/C:Kovarine.ini", true, false},
      {"C:Kovarine.ini", true, false},
      {"D:\\設定\\Kovarine.ini", true, false},
      {"/home/設定/Kovarine.ini", true, true},
      {R"(D:\k\settings.ini)", false, false},
      {R"(D:\k\Kovarine.ini.bak)", false, false},
      {R"(D:\k\MyKovarine.ini)", false, false},
      {R"(D:\Kovarine.ini\)", false, false},
      {"/home/Kovarine.ini/", false, false},
      {"  Kovarine.ini  ", false, false},  // blanks kept inside quotes make another name
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsSettingsFileName(c.path), kWindows ? c.windows : c.elsewhere) << "path: [" << c.path << "]";
  }
}

// The billing paths of either system: the caption takes the file name by the system's rule.
TEST(MainCaptionTest, NamesTwelveCharacterLogFilesOnlyWithSettingsKept) {
  struct Case {
    std::string_view billing;
    bool settingsKept;
    std::string_view windows;
    std::string_view elsewhere;
  };
  const Case cases[] = {
      {R"(D:\dial\ab123456.log)", true, "Kovarine (AB123456)", "Kovarine"},
      {R"(D:\dial\AB123456.LOG)", true, "Kovarine (AB123456)", "Kovarine"},
      {"/var/dial/ab123456.log", true, "Kovarine (AB123456)", "Kovarine (AB123456)"},
      {"/var/dial/AB123456.LOG", true, "Kovarine (AB123456)", "Kovarine (AB123456)"},
      {"/var/dial/ab123456.Log", true, "Kovarine (AB123456)", "Kovarine (AB123456)"},
      {"C:ab123456.log", true, "Kovarine (AB123456)", "Kovarine"},
      {"/var/dial\\ab123456.log", true, "Kovarine (AB123456)", "Kovarine"},
      {"ab123456.log", true, "Kovarine (AB123456)", "Kovarine (AB123456)"},
      {"/var/dial/usage.log", true, "Kovarine", "Kovarine"},  // 9 characters
      {"/var/dial/ab123456.txt", true, "Kovarine", "Kovarine"},
      {"/var/dial/ab1234567.log", true, "Kovarine", "Kovarine"},  // 13 characters
      {"/var/dial/ab123456.log", false, "Kovarine", "Kovarine"},
      {"/var/dial/usage.log", false, "Kovarine", "Kovarine"},
      {"", true, "Kovarine", "Kovarine"},
      {".log", true, "Kovarine", "Kovarine"},
      // Twelve characters, though many more bytes: characters count, not bytes.
      {"/課金/あいうえおかきく.log", true, "Kovarine (あいうえおかきく)", "Kovarine (あいうえおかきく)"},
      {"D:\\課金\\あいうえおかきく.log", true, "Kovarine (あいうえおかきく)", "Kovarine"},
      {"/課金/あいうえお.log", true, "Kovarine", "Kovarine"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MainCaption(c.billing, c.settingsKept), kWindows ? c.windows : c.elsewhere)
        << "billing: [" << c.billing << "] kept: " << c.settingsKept;
  }
}

// Start-up applies the split, the settings-name test and the caption rule in this order.
TEST(CommandLineStartupTest, SettingsNameDecidesPathAndCaption) {
  struct Case {
    std::string_view text;
    std::string_view settingsPath;  // after the name test
    std::string_view caption;
  };
  const Case windows[] = {
      {R"("D:\my dial\ab123456.log" "D:\k\kovarine.INI")", R"(D:\k\kovarine.INI)", "Kovarine (AB123456)"},
      {R"(D:\dial\ab123456.log D:\k\settings.ini)", "", "Kovarine"},
      {R"(D:\dial\ab123456.log)", "", "Kovarine"},
      {R"(D:\dial\ab123456.log "D:\k\Kovarine.ini ")", "", "Kovarine"},
  };
  const Case elsewhere[] = {
      {R"("/my dial/ab123456.log" "/k/kovarine.INI")", "/k/kovarine.INI", "Kovarine (AB123456)"},
      {"/dial/ab123456.log /k/settings.ini", "", "Kovarine"},
      {"/dial/ab123456.log", "", "Kovarine"},
      {R"(/dial/ab123456.log "/k/Kovarine.ini ")", "", "Kovarine"},
      {R"(/dial/ab123456.log /k/C:kovarine.ini)", "", "Kovarine"},
  };
  for (const Case& c : kWindows ? std::span<const Case>(windows) : std::span<const Case>(elsewhere)) {
    const CommandLineArgs args = SplitCommandLine(c.text);
    const bool kept = IsSettingsFileName(args.settingsPath);
    const std::string settings = kept ? args.settingsPath : std::string();
    EXPECT_EQ(settings, c.settingsPath) << "text: [" << c.text << "]";
    EXPECT_EQ(MainCaption(args.billingPath, kept), c.caption) << "text: [" << c.text << "]";
  }
}

// The arguments one by one (POSIX): each as it is; a first "--" ends the options.
TEST(ArgumentsFromList, TakesEachArgumentAsItIs) {
  struct Case {
    std::string_view name;
    std::vector<std::string> arguments;
    bool given;
    std::string billing;
    std::string settings;
  };
  const Case cases[] = {
      {"none", {}, false, "", ""},
      {"only the end of options", {"--"}, false, "", ""},
      {"blanks and quotes in a name", {R"(/files/dial "home" 2027.log)", "/home/u/.config/kovarine/Kovarine.ini"},
       true, R"(/files/dial "home" 2027.log)", "/home/u/.config/kovarine/Kovarine.ini"},
      {"a name that looks like an option", {"-reverse", "Kovarine.ini"}, true, "-reverse", "Kovarine.ini"},
      {"the end of options, then a dash name", {"--", "-style", "Kovarine.ini"}, true, "-style", "Kovarine.ini"},
      {"a second end of options is a path", {"--", "--"}, true, "--", ""},
      {"an end of options after the billing path is the settings path", {"a.log", "--"}, true, "a.log", "--"},
      {"bytes that are no UTF-8", {"/d/\x89\xDB\x8B\xE0.log"}, true, "/d/\x89\xDB\x8B\xE0.log", ""},
      {"an empty first argument", {""}, true, "", ""},
      {"blanks around kept", {" a.log ", " Kovarine.ini"}, true, " a.log ", " Kovarine.ini"},
      {"a third argument is not used", {"a.log", "Kovarine.ini", "b"}, true, "a.log", "Kovarine.ini"},
  };
  for (const Case& c : cases) {
    const ProgramArguments given = ArgumentsFromList(c.arguments);
    EXPECT_EQ(given.given, c.given) << c.name;
    EXPECT_EQ(given.paths.billingPath, c.billing) << c.name;
    EXPECT_EQ(given.paths.settingsPath, c.settings) << c.name;
  }
}

// One text (Windows): split; given whenever the text is not empty.
TEST(ArgumentsFromText, SplitsTheTextAndGivesNothingOnlyForAnEmptyOne) {
  EXPECT_FALSE(ArgumentsFromText("").given);
  const ProgramArguments blanks = ArgumentsFromText("   ");
  EXPECT_TRUE(blanks.given);
  EXPECT_EQ(blanks.paths.billingPath, "");
  const ProgramArguments both = ArgumentsFromText(R"("D:\my dial\a.log" D:\k\Kovarine.ini)");
  EXPECT_TRUE(both.given);
  EXPECT_EQ(both.paths.billingPath, R"(D:\my dial\a.log)");
  EXPECT_EQ(both.paths.settingsPath, R"(D:\k\Kovarine.ini)");
}

}  // namespace
}  // namespace kovarine
