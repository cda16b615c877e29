#include "platform/win32/win32_command_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kovarine::platform {
namespace {

struct CommandLineCase {
  const wchar_t* commandLine;
  const wchar_t* arguments;
};

class ArgumentTextOfTest : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ArgumentTextOfTest, DropsTheProgramsNameAndTheBlanksAfterIt) {
  const CommandLineCase& c = GetParam();
  EXPECT_EQ(std::wstring(ArgumentTextOf(c.commandLine)), std::wstring(c.arguments)) << c.commandLine;
}

INSTANTIATE_TEST_SUITE_P(
    Win32CommandLine, ArgumentTextOfTest,
    ::testing::Values(
        // No arguments: the meter then shows its message and ends.
        CommandLineCase{L"", L""}, CommandLineCase{L"Kovarine.exe", L""},
        CommandLineCase{L"\"C:\\Program Files\\Kovarine\\Kovarine.exe\"", L""},
        CommandLineCase{L"Kovarine.exe   ", L""},
        // A quoted name may hold blanks; the arguments keep their own quotes and inner blanks.
        CommandLineCase{L"\"C:\\Program Files\\Kovarine.exe\" \"D:\\dial\\a b.log\"  Kovarine.ini",
                        L"\"D:\\dial\\a b.log\"  Kovarine.ini"},
        CommandLineCase{L"C:\\Kovarine\\Kovarine.exe D:\\dial\\ab123456.log", L"D:\\dial\\ab123456.log"},
        // Tabs are blanks too; the trailing blanks stay (the meter's split trims them).
        CommandLineCase{L"Kovarine.exe\t \tD:\\usage.log  ", L"D:\\usage.log  "},
        // The quoted name ends at its closing quote, even with no blank after it.
        CommandLineCase{L"\"Kovarine.exe\"D:\\usage.log", L"D:\\usage.log"},
        // An unclosed quote takes the whole line as the name.
        CommandLineCase{L"\"C:\\Kovarine.exe D:\\usage.log", L""},
        // Japanese text passes through unchanged.
        CommandLineCase{L"Kovarine.exe \"D:\\課金\\利用.log\"", L"\"D:\\課金\\利用.log\""}));

}  // namespace
}  // namespace kovarine::platform
