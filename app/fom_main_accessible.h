// What assistive technology reads of the main window's controls, in the words the window draws:
// the view panel as a picture named after its graph and described by the lines it prints, which
// holds the keyboard's focus (the keys step and switch what it shows), the
// canvas as the graph of the period with the read-out under the pointer as its value, and the
// three image buttons with the keys that press them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "graph/graph_state.h"
#include "platform/accessible.h"

namespace kovarine {

// Which of the main window's controls holds the focus for assistive technology.
enum class MainFocus { Panel, Marks, Graph };

struct MainAccessible {
  platform::AccessibleText picView;
  platform::AccessibleText picGraf;
  platform::AccessibleText picLeftButton;
  platform::AccessibleText picRightButton;
  platform::AccessibleText picPosOption;
};

// panelTexts: the texts the view printed on the panel, as printed (ViewPanel::texts); readOut:
// the canvas's tool-tip text as last set, empty while there is none; focus: the control that
// has the focus; walked: the read-out of the record the keyboard reached (the graph's
// description while it has the focus). Leading and trailing blanks of the printed texts are not
// read.
MainAccessible MainAccessibleTexts(const GraphState& graph, const std::vector<std::string>& panelTexts,
                                   std::string_view readOut, MainFocus focus = MainFocus::Panel,
                                   std::string_view walked = {});

// The texts joined into one description, a line each, without their outer blanks.
std::string DescribeLines(const std::vector<std::string>& lines);

}  // namespace kovarine
