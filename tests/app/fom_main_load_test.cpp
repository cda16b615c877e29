#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "tests/app/main_window_fixture.h"

namespace kovarine {
namespace {

using platform::Placement;
using platform::WindowState;
using test::meter::MeterWindow;
using test::ReadAll;
using test::meter::SomeSettings;

// The default placement on the fake's 1024 × 768 screen.
constexpr Placement kDefaultPlacement{339, 314, 346, 139};
constexpr Placement kSomePlacement{11, 22, 400, 150};

// "$" in a case's texts stands for the test folder.
std::string Expand(std::string_view text, const std::string& folder) {
  std::string out;
  for (char c : text) out += c == '$' ? folder : std::string(1, c);
  return out;
}

struct CommandLineCase {
  std::string_view name;
  std::string_view text;
  std::string_view billing;   // expected billing path
  std::string_view settings;  // expected settings path, empty when dropped
  std::string_view caption;
  bool billingExists;
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class StartupCommandLineTest : public test::meter::MainWindowTest,
                               public ::testing::WithParamInterface<CommandLineCase> {};

TEST_P(StartupCommandLineTest, TakesThePathsReadsOnlyKovarineIniAndSavesOnlyThere) {
  const CommandLineCase& c = GetParam();
  const std::string folder = platform::PathToUtf8(dir.path());
  std::filesystem::create_directories(dir.path() / "my dial");
  std::filesystem::create_directories(dir.path() / "my settings");
  dir.Write("my dial/ab123456.log", test::DailyReports(test::meter::kFirstReport, test::meter::kLastReport));
  dir.Write("usage.log", test::DailyReports(test::meter::kFirstReport, test::meter::kLastReport));
  const std::string written = FormatSettings(SomeSettings());
  for (const char* name : {"Kovarine.ini", "my settings/kovarine.INI", "settings.ini"}) dir.Write(name, written);

  MeterWindow& window = StartWith(Expand(c.text, folder));
  const MainState& state = window.form.state();
  EXPECT_EQ(state.billingPath, Expand(c.billing, folder));
  EXPECT_EQ(state.settingsPath, Expand(c.settings, folder));
  EXPECT_EQ(window.window().caption, c.caption);
  EXPECT_EQ(window.window().placement, c.settings.empty() ? kDefaultPlacement : kSomePlacement);
  EXPECT_EQ(window.window().topMostCalls, 1);
  EXPECT_EQ(window.graph().table.DatCount > 0, c.billingExists);
  EXPECT_TRUE(window.services.messages.empty());

  // Moved before closing: only a kept settings path is written, with the new place.
  window.window().placement = {5, 6, 300, 120};
  window.window().Close();
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Closed);
  if (!c.settings.empty()) {
    EXPECT_EQ(test::meter::ReadSettings(state.settingsPath).Left, 5);
  }
  // Compared as paths: on Windows the folder ends in "\" and the case's part goes on with "/".
  const auto saved = platform::ToFsPath(state.settingsPath).lexically_normal();
  for (const char* name : {"Kovarine.ini", "my settings/kovarine.INI", "settings.ini"}) {
    if (!c.settings.empty() && (dir.path() / name).lexically_normal() == saved) continue;
    EXPECT_EQ(ReadAll(dir.path() / name), written) << name;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Forms, StartupCommandLineTest, ::testing::Values(
  CommandLineCase{"BothQuotedWithBlanksAndAnyLetterCase",
                  R"("$/my dial/ab123456.log"  "$/my settings/kovarine.INI")",
                  "$/my dial/ab123456.log", "$/my settings/kovarine.INI", "Kovarine (AB123456)", true},
  CommandLineCase{"UnquotedFirstThenBlanksThenSecond", "  $/ab123456.log     $/Kovarine.ini  ",
                  "$/ab123456.log", "$/Kovarine.ini", "Kovarine (AB123456)", true},
  CommandLineCase{"UnclosedQuoteIsAllBillingPath", R"("$/ab123456.log $/Kovarine.ini)",
                  R"("$/ab123456.log $/Kovarine.ini)", "", "Kovarine", false},
  CommandLineCase{"OtherSettingsNameIsDropped", "$/ab123456.log $/settings.ini",
                  "$/ab123456.log", "", "Kovarine", true},
  CommandLineCase{"NoSecondArgument", R"("$/ab123456.log")", "$/ab123456.log", "", "Kovarine", true},
  CommandLineCase{"ShortLogNameKeepsTheCaption", "$/usage.log $/Kovarine.ini",
                  "$/usage.log", "$/Kovarine.ini", "Kovarine", true},
  CommandLineCase{"BlanksOnlyIsAnEmptyBillingPath", "   ", "", "", "Kovarine", false}));
// clang-format on

TEST(StartupWithoutArgumentsTest, WarnsAndNeverShowsTheWindow) {
  MeterWindow window("", test::meter::kPresent, platform::RealFileAccess());
  EXPECT_FALSE(window.Load());
  ASSERT_EQ(window.services.messages.size(), 1U);
  EXPECT_EQ(window.services.messages[0].text,
            "プラグインから起動するか、課金情報ファイルをドラッグ＆ドロップして起動して下さい。");
  EXPECT_EQ(window.services.messages[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::NoArguments);
  EXPECT_EQ(window.window().caption, "Kovarine");
  EXPECT_EQ(window.window().placement, (Placement{0, 0, 346, 139}));  // never placed: its own outer size
  EXPECT_EQ(window.window().topMostCalls, 0);
  EXPECT_EQ(window.picture(fomMain::kPicLeftButton).repaints, 0);
  EXPECT_EQ(window.picture(fomMain::kPicView).recording().calls.size(), 0U);
  EXPECT_EQ(window.services.endProgramCalls, 0);
  // The adapter never shows it, but an unload must not save or crash either.
  window.form.Unload();
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::NoArguments);
}

class StartupTest : public test::meter::MainWindowTest {};

TEST_F(StartupTest, StartsAtThePresentDateWithTheRecordsOfItsMonthDrawn) {
  MeterWindow& window = Start();
  EXPECT_EQ(window.graph().ViewDate, test::meter::kPresent);
  ASSERT_GT(window.graph().table.DatCount, 0);
  for (int i = 0; i < window.graph().table.DatCount; ++i) {
    EXPECT_EQ(window.graph().table.records[static_cast<std::size_t>(i)].date.month, 1);
  }
  EXPECT_TRUE(window.picture(fomMain::kPicView).recording().TextCall(" 2000年 1月").has_value());
  EXPECT_TRUE(window.picture(fomMain::kPicGraf).IsVisible());
  EXPECT_TRUE(window.picture(fomMain::kPicPosOption).IsVisible());
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::Running);
}

struct OptionsCase {
  std::string_view name;
  std::int32_t axisMode;
  bool axisOver;
  std::int32_t viewMode;
  std::int32_t grafType;
  std::int32_t posMode;
  std::array<bool, 3> axisChecks;
  bool axisOverEnabled;
  std::array<bool, 2> viewChecks;
  std::array<bool, 2> typeChecks;
  int lampFrame;
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.name; }

class StartupOptionsTest : public test::meter::MainWindowTest, public ::testing::WithParamInterface<OptionsCase> {};

TEST_P(StartupOptionsTest, SetTheGraphTheButtonsAndTheMenuChecks) {
  const OptionsCase& c = GetParam();
  Settings settings = SomeSettings();
  settings.AxisMode = c.axisMode;
  settings.AxisMins = 240;
  settings.AxisOver = c.axisOver;
  settings.ViewMode = c.viewMode;
  settings.GrafType = c.grafType;
  settings.PosMode = c.posMode;
  WriteSettings(settings);

  MeterWindow& window = Start();
  const GraphState& graph = window.graph();
  EXPECT_EQ(graph.axis.AxisMode, c.axisMode);
  EXPECT_EQ(graph.axis.AxisMins, 240);
  EXPECT_EQ(graph.axis.AxisOver, c.axisOver);
  EXPECT_EQ(graph.ViewMode, c.viewMode);
  EXPECT_EQ(graph.GrafType, c.grafType);
  EXPECT_EQ(graph.PosMode, c.posMode);

  const PopupMenuState& menu = window.form.state().menu;
  EXPECT_EQ(menu.axisMode, c.axisChecks);
  EXPECT_EQ(menu.axisOverChecked, c.axisOver);
  EXPECT_EQ(menu.axisOverEnabled, c.axisOverEnabled);
  EXPECT_EQ(menu.viewMode, c.viewChecks);
  EXPECT_EQ(menu.grafType, c.typeChecks);

  EXPECT_EQ(test::meter::ShownFrame(window.picture(fomMain::kPicLeftButton)), 0);
  EXPECT_EQ(test::meter::ShownFrame(window.picture(fomMain::kPicRightButton)), 2);
  EXPECT_EQ(test::meter::ShownFrame(window.picture(fomMain::kPicPosOption)), c.lampFrame);
  EXPECT_FALSE(window.picture(fomMain::kPicView).recording().Texts().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Settings, StartupOptionsTest, ::testing::Values(
  OptionsCase{"AutomaticAxisDisablesTheFallBack", 0, true, 1, 0, 0,
              {true, false, false}, false, {false, true}, {true, false}, 6},
  OptionsCase{"PlanAxisWithoutFallBack", 1, false, 0, 1, 1,
              {false, true, false}, true, {true, false}, {false, true}, 4},
  OptionsCase{"FixedAxisWithFallBack", 2, true, 1, 1, 0,
              {false, false, true}, true, {false, true}, {false, true}, 6},
  OptionsCase{"PosModeTwoShowsTheLitLamp", 0, false, 1, 0, 2,
              {true, false, false}, false, {false, true}, {true, false}, 4},
  OptionsCase{"ValuesWithoutItemsCheckNothing", 3, false, 2, -1, -4,
              {false, false, false}, true, {false, false}, {false, false}, 4}));
// clang-format on

struct PlacementCase {
  std::string_view name;
  Placement stored;
  std::int32_t state;
  Placement placed;
  WindowState windowState;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

// SomeSettings with the restored window at `placement` in `state` (0 normal, 2 maximized, ...).
Settings SettingsAt(const Placement& placement, std::int32_t state) {
  Settings settings = SomeSettings();
  settings.Left = placement.left;
  settings.Top = placement.top;
  settings.Width = placement.width;
  settings.Height = placement.height;
  settings.State = state;
  return settings;
}

class StartupPlacementTest : public test::meter::MainWindowTest,
                             public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(StartupPlacementTest, PlacesTheRestoredWindowThenSetsItsState) {
  const PlacementCase& c = GetParam();
  WriteSettings(SettingsAt(c.stored, c.state));

  MeterWindow& window = Start();
  EXPECT_EQ(window.window().placement, c.placed);
  EXPECT_EQ(window.window().state, c.windowState);
}

// The fake screen is 1024 × 768.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Settings, StartupPlacementTest, ::testing::Values(
  PlacementCase{"Normal", {11, 22, 400, 150}, 0, {11, 22, 400, 150}, WindowState::Normal},
  PlacementCase{"Minimized", {11, 22, 400, 150}, 1, {11, 22, 400, 150}, WindowState::Minimized},
  PlacementCase{"MaximizedAfterPlacing", {11, 22, 400, 150}, 2, {11, 22, 400, 150}, WindowState::Maximized},
  PlacementCase{"UnknownStateIsNormal", {11, 22, 400, 150}, 3, {11, 22, 400, 150}, WindowState::Normal},
  PlacementCase{"NegativeStateIsNormal", {11, 22, 400, 150}, -1, {11, 22, 400, 150}, WindowState::Normal},
  PlacementCase{"OnePixelOnScreenAtTheRight", {1023, 10, 400, 150}, 0, {624, 10, 400, 150}, WindowState::Normal},
  PlacementCase{"OnePixelOnScreenAtTheTopLeft", {-399, -149, 400, 150}, 0, {0, 0, 400, 150}, WindowState::Normal},
  PlacementCase{"OffTheRight", {1024, 10, 400, 150}, 0, {624, 10, 400, 150}, WindowState::Normal},
  PlacementCase{"OffTheLeft", {-400, 10, 400, 150}, 0, {0, 10, 400, 150}, WindowState::Normal},
  PlacementCase{"OffTheBottom", {10, 768, 400, 150}, 2, {10, 618, 400, 150}, WindowState::Maximized},
  PlacementCase{"FarAway", {2147483000, -2147483000, 400, 150}, 0, {624, 0, 400, 150}, WindowState::Normal},
  PlacementCase{"ZeroWidth", {11, 22, 0, 150}, 0, {11, 22, 346, 139}, WindowState::Normal},
  PlacementCase{"NegativeHeight", {11, 22, 400, -5}, 0, {11, 22, 346, 139}, WindowState::Normal},
  PlacementCase{"ZeroSizeOffScreen", {-5000, 22, 0, 0}, 0, {0, 22, 346, 139}, WindowState::Normal},
  PlacementCase{"HugeSize", {11, 22, 2147483647, 2147483647}, 2, {11, 22, 346, 139}, WindowState::Maximized}));
// clang-format on

// The size and place rule works on the work area the platform gives (the default size, moved
// down out from under a 100-pixel panel), and what the window was given is what closing saves.
TEST_F(StartupTest, AWindowLargerThanTheWorkAreaOpensAtTheDefaultSizeAndIsSavedSo) {
  Settings settings = SomeSettings();
  settings.Height = 700;
  WriteSettings(settings);
  main = std::make_unique<MeterWindow>(BothArguments(), test::meter::kPresent, files);
  main->services.monitors = {platform::Monitor{{0, 0, 1024, 768}, {0, 100, 1024, 600}, true}};
  ASSERT_TRUE(main->Load());
  EXPECT_EQ(main->window().placement, (Placement{11, 100, 346, 139}));
  main->window().Close();
  const Settings saved = test::meter::ReadSettings(SettingsPath());
  EXPECT_EQ((Placement{saved.Left, saved.Top, saved.Width, saved.Height}), (Placement{11, 100, 346, 139}));
}

// With two monitors, a window on the one that is not primary opens there and closing saves it
// there; without a file the window opens centred on the primary monitor's work area, wherever
// that lies.
TEST_F(StartupTest, TheWindowOpensOnAnyMonitorAndTheDefaultIsCentredOnThePrimary) {
  const std::vector<platform::Monitor> monitors{
      platform::Monitor{{0, 0, 1280, 1024}, {0, 0, 1280, 1024}, false},
      platform::Monitor{{1280, 0, 1024, 768}, {1280, 0, 1024, 728}, true}};
  Settings settings = SomeSettings();
  settings.Left = 400;
  settings.Top = 700;
  settings.Width = 500;
  settings.Height = 300;
  WriteSettings(settings);
  main = std::make_unique<MeterWindow>(BothArguments(), test::meter::kPresent, files);
  main->services.monitors = monitors;
  ASSERT_TRUE(main->Load());
  EXPECT_EQ(main->window().placement, (Placement{400, 700, 500, 300}));
  main->window().Close();
  Settings saved = test::meter::ReadSettings(SettingsPath());
  EXPECT_EQ((Placement{saved.Left, saved.Top, saved.Width, saved.Height}), (Placement{400, 700, 500, 300}));

  std::filesystem::remove(SettingsPath());
  MeterWindow fresh(BothArguments(), test::meter::kPresent, files);
  fresh.services.monitors = monitors;
  ASSERT_TRUE(fresh.Load());
  EXPECT_EQ(fresh.window().placement, (Placement{1619, 294, 346, 139}));
  fresh.window().Close();
  saved = test::meter::ReadSettings(SettingsPath());
  EXPECT_EQ((Placement{saved.Left, saved.Top, saved.Width, saved.Height}), (Placement{1619, 294, 346, 139}));
}

// While the window is open the desktop's monitors change: the restored window is kept wholly on
// their work areas as at a start, and closing saves where it went.
struct MonitorChangeCase {
  std::string_view name;
  Placement before;
  std::vector<platform::Monitor> after;
  WindowState state;
  Placement placed;
};

void PrintTo(const MonitorChangeCase& c, std::ostream* os) { *os << c.name; }

class MonitorChangeTest : public StartupTest, public ::testing::WithParamInterface<MonitorChangeCase> {};

TEST_P(MonitorChangeTest, KeepsTheWindowWhollyOnTheWorkAreasThereAre) {
  const MonitorChangeCase& c = GetParam();
  WriteSettings(SettingsAt(c.before, c.state == WindowState::Maximized ? 2 : 0));
  main = std::make_unique<MeterWindow>(BothArguments(), test::meter::kPresent, files);
  // L 1024 × 768, the primary, and R 1280 × 1024 to its right.
  main->services.monitors = {platform::Monitor{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true},
                             platform::Monitor{{1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, false}};
  ASSERT_TRUE(main->Load());
  ASSERT_EQ(main->window().placement, c.before);
  main->services.monitors = c.after;
  main->form.MonitorsChanged();
  EXPECT_EQ(main->window().GetPlacement(), c.placed);
  EXPECT_EQ(main->window().State(), c.state);
  main->window().Close();
  const Settings saved = test::meter::ReadSettings(SettingsPath());
  EXPECT_EQ((Placement{saved.Left, saved.Top, saved.Width, saved.Height}), c.placed);
}

const std::vector<platform::Monitor> kOnlyL{platform::Monitor{{0, 0, 1024, 768}, {0, 0, 1024, 768}, true}};
const std::vector<platform::Monitor> kLWithPanel{platform::Monitor{{0, 0, 1024, 768}, {0, 0, 1024, 738}, true},
                                                 platform::Monitor{{1024, 0, 1280, 1024}, {1024, 0, 1280, 1024}, false}};
// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, MonitorChangeTest, ::testing::Values(
  MonitorChangeCase{"ItsMonitorGone", {1400, 200, 346, 139}, kOnlyL, WindowState::Normal, {678, 200, 346, 139}},
  MonitorChangeCase{"ItsMonitorGoneWhileMaximized", {1400, 200, 346, 139}, kOnlyL, WindowState::Maximized, {678, 200, 346, 139}},
  MonitorChangeCase{"TooLargeForTheMonitorLeft", {1100, 50, 1200, 900}, kOnlyL, WindowState::Normal, {678, 50, 346, 139}},
  MonitorChangeCase{"TheOtherMonitorGone", {100, 200, 346, 139}, kOnlyL, WindowState::Normal, {100, 200, 346, 139}},
  MonitorChangeCase{"APanelAddedUnderIt", {100, 620, 346, 139}, kLWithPanel, WindowState::Normal, {100, 599, 346, 139}},
  MonitorChangeCase{"AcrossBothThenOneGone", {900, 100, 346, 139}, kOnlyL, WindowState::Normal, {678, 100, 346, 139}}));
// clang-format on

TEST_F(StartupTest, AnUnreadableBillingFileEndsTheProgramWithoutSaving) {
  const std::string before = FormatSettings(SomeSettings());
  WriteSettings(SomeSettings());
  files.unreadable.insert(billing);
  MeterWindow window(BothArguments(), test::meter::kPresent, files);
  EXPECT_FALSE(window.Load());
  ASSERT_EQ(window.services.messages.size(), 1U);
  EXPECT_EQ(window.services.messages[0].text, billing + " の読取に失敗しました");
  EXPECT_EQ(window.services.endProgramCalls, 1);
  EXPECT_EQ(window.form.programEnd(), ProgramEnd::EmergencyStop);
  // Nothing the window system might still deliver writes the settings.
  window.window().Close();
  window.form.Unload();
  window.form.KeyDown(platform::kKeyRight, {});
  EXPECT_EQ(window.graph().ViewDate, test::meter::kPresent);
  EXPECT_EQ(ReadAll(SettingsPath()), before);
  EXPECT_EQ(window.services.endProgramCalls, 1);
}

TEST_F(StartupTest, AMissingSettingsFileStartsWithTheDefaultsAndIsWrittenAtClosing) {
  const std::string settingsPath = dir.File("new/folder/Kovarine.ini");
  MeterWindow& window = StartWith("\"" + billing + "\" " + settingsPath);
  EXPECT_EQ(window.window().placement, kDefaultPlacement);
  EXPECT_EQ(window.graph().ViewMode, 1);
  window.window().Close();
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "new/folder/Kovarine.ini"));
  EXPECT_EQ(test::meter::ReadSettings(settingsPath).Width, 346);
}

// Where the window's coordinates are the display's pixels (Win32 at 200 %), the default window
// is the design's size in them, and a size from the file is kept as it is.
TEST_F(StartupTest, TheDefaultPlacementIsTheDesignsInTheWindowsCoordinates) {
  MeterWindow window(BothArguments(), test::meter::kPresent, files, 2.0);
  window.window().placementScale = 2.0;
  ASSERT_TRUE(window.Load());
  EXPECT_EQ(window.window().placement, (Placement{166, 245, 692, 278})) << "centred on the 1024 × 768 screen";

  WriteSettings(test::meter::SomeSettings());
  MeterWindow again(BothArguments(), test::meter::kPresent, files, 2.0);
  again.window().placementScale = 2.0;
  ASSERT_TRUE(again.Load());
  EXPECT_EQ(again.window().placement, (Placement{11, 22, 400, 150}));
}

}  // namespace
}  // namespace kovarine
