// The help text shipped beside the program: its encoding, line ends and the names it explains.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/version.h"
#include "tests/support/temp_dir.h"

namespace kovarine {
namespace {

// Three steps up from this source file lead to the project's root, so the text is read from the
// source tree, not from an installed copy.
std::string ReadHelpText() {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "resources" /
                    "Kovarine.txt";
  return test::ReadAll(path);
}

// Well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view text) {
  // The loop has no step of its own: i moves on by the length of the character just checked.
  for (std::size_t i = 0; i < text.size();) {
    // Plain char may be signed, and the comparisons below need values from 0 to 255.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned code = 0;
    if (lead < 0x80) {
      length = 1, code = lead;
    } else if ((lead & 0xE0U) == 0xC0U) {
      length = 2, code = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
      length = 3, code = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
      length = 4, code = lead & 0x07U;
    } else {
      // Reached by a continuation byte (0x80 to 0xBF) in the lead's place and by 0xF8 and above.
      return false;
    }
    // A character cut off by the end of the text; without this the loop below would read past it.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0U) != 0x80U) return false;
      // Each continuation byte adds six bits: E3 81 82 gives 3, then 0xC1, then 0x3042.
      code = (code << 6) | (next & 0x3FU);
    }
    // The smallest code that needs each length, indexed by it; entry 0 is never used.
    constexpr unsigned kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, below 0x80, and is refused as overlong.
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

TEST(HelpTextTest, Utf8WithByteOrderMarkAndCrLfLines) {
  const std::string text = ReadHelpText();
  // Also keeps size() - 2 below from wrapping round on an empty text.
  ASSERT_GT(text.size(), 1000U);
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_TRUE(IsUtf8(text));
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  // Both directions are checked, so CR and LF occur only as pairs.
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at byte " << i;
    }
    if (text[i] == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "bare CR at byte " << i;
    }
  }
}

TEST(HelpTextTest, ExplainsEveryMenuCaptionAndSetting) {
  const std::string text = ReadHelpText();
  const std::string_view names[] = {
      "年間ｱｸｾｽ量ｸﾞﾗﾌ", "月間積み上げｸﾞﾗﾌ", "予想", "結果", "課金情報ファイル", "Kovarine.ini",
      "表示内容", "時間軸設定", "自動", "料金制度に合わせる", "固定値...", "ｵｰﾊﾞｰしたら自動",
      "グラフタイプ", "通常", "立体", "Kovarine のﾍﾙﾌﾟ", "ﾊﾞｰｼﾞｮﾝ情報...", "確定", "中止",
      "Esc", "Space", "[Settings]",
      "State=0", "Left=", "Top=", "Width=346", "Height=139", "PosMode=0", "AxisMode=0",
      "AxisMins=180", "AxisOver=True", "ViewMode=1", "GrafType=0",
  };
  for (const std::string_view name : names) {
    // Names are compared byte by byte, so half-width and full-width kana count as different.
    // EXPECT goes on after a miss, and one run lists every missing name.
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}

// One text serves both programs: how each starts, where its settings go, the tools and the
// sample, and which bytes each platform gets.
TEST(HelpTextTest, ServesTheWindowsAndTheLinuxProgram) {
  const std::string text = ReadHelpText();
  const std::string_view names[] = {
      "Windows 版", "Linux 版", "Kovarine.exe", "kovarine ~/dial/ab123456.log ~/.config/kovarine/Kovarine.ini",
      "ドラッグ＆ドロップ", "ファイルマネージャー", "D:\\dial\\Kovarine.ini", "~/.config/kovarine/Kovarine.ini",
      "メモ帳", "xdg-open", "/usr/share/kovarine/Kovarine.txt", "kovarine-report", "kovarine-report.exe",
      "--history", "--format csv", "--encoding utf-8-bom", "--png", "sample.log", "kovarine-sample",
      "CR LF", "UTF-8（BOM 付き）", "UTF-8（BOM なし）", "料金制度の通知", "Kovarine.alerts", "--alert",
  };
  for (const std::string_view name : names) {
    EXPECT_NE(text.find(name), std::string::npos) << name;
  }
}

// The title names the version the version dialog shows, the project's.
TEST(HelpTextTest, TitleCarriesTheProjectVersion) {
  const std::string text = ReadHelpText();
  // Takes the first two lines: the inner find ends line one, + 2 steps over its CR LF, and the
  // outer find ends line two.
  const std::string title = text.substr(0, text.find("\r\n", text.find("\r\n") + 2));
  // The space after the version keeps a longer number that begins the same way from matching.
  EXPECT_NE(title.find("Kovarine Version " + std::string(kShortVersion) + " "), std::string::npos) << title;
}

}  // namespace
}  // namespace kovarine
