// What every picture control must do with the texts for assistive technology, the fake's as much
// as the adapters': one sequence of SetAccessible calls, each with the announcements it must
// make (one per changed part, none for a call that changes nothing) and the texts a reader then
// reads back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture_control.h"

namespace kovarine::test {

struct AccessibleRig {
  platform::PictureControl& control;
  // The announcements made since the last call ("name", "description", "value", "state",
  // "focus"), in any order, and none kept; empty where the platform makes none that a test can
  // see (Qt without an accessibility bridge: the desktop suite hears them over AT-SPI).
  std::function<std::vector<std::string>()> takeAnnouncements;
  // The texts as a reader reads them now (role, name, description, value, shortcut, checked,
  // focused; what the platform cannot tell is left as set).
  std::function<platform::AccessibleText()> readBack;
};

struct AccessibleStep {
  const char* what;
  platform::AccessibleText text;
  std::vector<std::string> announced;  // sorted
};

inline std::vector<AccessibleStep> AccessibleSteps() {
  using platform::AccessibleRole;
  platform::AccessibleText graph;
  graph.role = AccessibleRole::Chart;
  graph.name = "2020年 12月";
  graph.description = "2020年 12月\n制度：10時間コース";
  std::vector<AccessibleStep> steps;
  steps.push_back({"first texts", graph, {"description", "name"}});
  steps.push_back({"the same again", graph, {}});
  graph.value = "12月5日  1回  30分";
  steps.push_back({"a read-out", graph, {"value"}});
  steps.push_back({"the same read-out", graph, {}});
  graph.value.clear();
  steps.push_back({"the read-out ends", graph, {"value"}});
  graph.description = "2020年 12月\n制度：10時間コース\n結果：3時間 0分";
  steps.push_back({"a line more", graph, {"description"}});
  graph.name = "2020年 11月";
  graph.description = "2020年 11月";
  steps.push_back({"another period", graph, {"description", "name"}});

  platform::AccessibleText button;
  button.role = AccessibleRole::Button;
  button.name = "ﾎﾟｲﾝﾄ表示";
  button.shortcut = "スペース";
  steps.push_back({"a button", button, {"description", "name"}});
  button.shortcut = "Space";
  steps.push_back({"another key", button, {}});
  button.checkable = true;
  steps.push_back({"a switch", button, {"state"}});
  button.checked = true;
  steps.push_back({"switched on", button, {"state"}});
  button.focused = true;
  steps.push_back({"the focus arrives", button, {"focus", "state"}});
  steps.push_back({"the focus stays", button, {}});
  button.focused = false;
  button.checked = false;
  steps.push_back({"off, and the focus leaves", button, {"state"}});
  return steps;
}

inline void CheckAccessibleContract(AccessibleRig& rig) {
  if (rig.takeAnnouncements) rig.takeAnnouncements();
  for (const AccessibleStep& step : AccessibleSteps()) {
    SCOPED_TRACE(step.what);
    rig.control.SetAccessible(step.text);
    if (rig.takeAnnouncements) {
      std::vector<std::string> announced = rig.takeAnnouncements();
      std::sort(announced.begin(), announced.end());
      EXPECT_EQ(announced, step.announced);
    }
    const platform::AccessibleText read = rig.readBack();
    EXPECT_EQ(read.role, step.text.role);
    EXPECT_EQ(read.name, step.text.name);
    EXPECT_EQ(read.description, step.text.description);
    EXPECT_EQ(read.value, step.text.value);
    EXPECT_EQ(read.shortcut, step.text.shortcut);
    EXPECT_EQ(read.checked, step.text.checkable && step.text.checked);
    EXPECT_EQ(read.focused, step.text.focused);
  }
}

}  // namespace kovarine::test
