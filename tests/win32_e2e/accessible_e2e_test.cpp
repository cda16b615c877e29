// The meter's windows on Win32 as a screen reader reads them through Active Accessibility: the
// panel's lines, the graph's read-out under the pointer, and the popup menu from the keyboard.
#include "app/fom_main_accessible.h"
#include "tests/qt_e2e/sample_files.h"
#include "tests/win32_e2e/meter_run.h"
#include "tests/win32/accessible_read.h"

#include <gtest/gtest.h>

namespace kovarine::test {
namespace {

class AccessibleE2e : public ::testing::Test {
 protected:
  Com com;
  TempDir dir;
  std::string billing = WriteSample(dir);
};

TEST_F(AccessibleE2e, ThePanelTheGraphAndItsReadOutAreRead) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  const platform::AccessibleText panel = ReadBack(run.control(fomMain::kPicView));
  EXPECT_EQ(panel.role, platform::AccessibleRole::Graphic);
  EXPECT_EQ(panel.name, "月間積み上げｸﾞﾗﾌ");
  EXPECT_EQ(panel.description, DescribeLines(run.form().state().panelTexts));
  EXPECT_EQ(panel.description.rfind("2000年 3月\n制度：", 0), 0u) << panel.description;
  platform::AccessibleText graph = ReadBack(run.control(fomMain::kPicGraf));
  EXPECT_EQ(graph.role, platform::AccessibleRole::Chart);
  EXPECT_EQ(graph.name, "2000年 3月");
  EXPECT_EQ(graph.value, "");

  const GraphState& state = run.graph();
  run.Hover(run.GrafPoint(10, state.GrafAxisMins - state.table.records[9].minutes));
  ASSERT_NE(run.ToolTipText(), "");
  EXPECT_EQ(ReadBack(run.control(fomMain::kPicGraf)).value, run.ToolTipText());
  // Above the line: no tip, no value.
  run.Hover(POINT{run.GrafPoint(10, 0).x, 1});
  EXPECT_EQ(ReadBack(run.control(fomMain::kPicGraf)).value, "");

  const platform::AccessibleText back = ReadBack(run.control(fomMain::kPicLeftButton));
  EXPECT_EQ(back.role, platform::AccessibleRole::Button);
  EXPECT_EQ(back.name, "前の月");
  EXPECT_EQ(back.shortcut, "←");
  EXPECT_EQ(TextOf(run.control(fomMain::kPicLeftButton)), "前の月");
}

TEST_F(AccessibleE2e, TheMenuKeyOpensThePopupMenu) {
  MeterRun run(Arguments(billing), kNow);
  ASSERT_TRUE(run.Start());
  run.ChooseNextMenuItem("立体");
  run.Key(VK_APPS);
  EXPECT_EQ(run.menusShown, 1);
  EXPECT_EQ(run.graph().GrafType, 1);
}

}  // namespace
}  // namespace kovarine::test
