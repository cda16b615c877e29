// What every adapter's windows must do with keys and mouse buttons (form.h's KeyDown, KeyUp and
// DoubleClick): one table of input sequences, sent the way each system sends them, and the
// form's events they must give.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/keys.h"

namespace kovarine::test {

struct InputRig {
  // A key's press, its auto-repeat and its real release, as the system sends them to the window.
  std::function<void(int key)> press;
  std::function<void(int key)> repeat;
  std::function<void(int key)> release;
  // A click of a mouse button on the control, and the second press and release of a
  // double-click that follows one.
  std::function<void(int control, int button)> click;
  std::function<void(int control, int button)> secondClick;
  // The form's events since the last call ("KeyDown 39", "MouseDown 2 1", ...), without the
  // pointer's positions.
  std::function<std::vector<std::string>()> take;
};

struct InputStep {
  enum Kind { kPress, kRepeat, kRelease, kClick, kSecondClick } kind;
  int value;  // the key, or the mouse button on control 2
};

inline void CheckInputContract(InputRig& rig, int control) {
  using S = InputStep;
  struct Case {
    const char* name;
    std::vector<InputStep> steps;
    std::vector<std::string> events;
  };
  const std::string c = std::to_string(control);
  const Case cases[] = {
      {"the release of a key pressed on another window (the menu that opened this one)",
       {{S::kRelease, platform::kKeyReturn}}, {}},
      {"a press, its auto-repeat and its release",
       {{S::kPress, platform::kKeyRight}, {S::kRepeat, platform::kKeyRight}, {S::kRelease, platform::kKeyRight}},
       {"KeyDown 39", "KeyDown 39", "KeyUp 39"}},
      {"a release after the key's release",
       {{S::kPress, 'X'}, {S::kRelease, 'X'}, {S::kRelease, 'X'}}, {"KeyDown 88", "KeyUp 88"}},
      {"two keys held, let go in the other order",
       {{S::kPress, platform::kKeyLeft}, {S::kPress, platform::kKeySpace}, {S::kRelease, platform::kKeyLeft},
        {S::kRelease, platform::kKeySpace}},
       {"KeyDown 37", "KeyDown 32", "KeyUp 37", "KeyUp 32"}},
      {"the left button's double-click",
       {{S::kClick, platform::kMouseLeft}, {S::kSecondClick, platform::kMouseLeft}},
       {"MouseDown " + c + " 1", "MouseUp " + c + " 1", "DoubleClick " + c, "MouseUp " + c + " 1"}},
      {"the right button's quick second click",
       {{S::kClick, platform::kMouseRight}, {S::kSecondClick, platform::kMouseRight}},
       {"MouseDown " + c + " 2", "MouseUp " + c + " 2", "MouseDown " + c + " 2", "MouseUp " + c + " 2"}},
      {"the middle button's quick second click",
       {{S::kClick, platform::kMouseMiddle}, {S::kSecondClick, platform::kMouseMiddle}},
       {"MouseDown " + c + " 4", "MouseUp " + c + " 4", "MouseDown " + c + " 4", "MouseUp " + c + " 4"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    rig.take();
    for (const InputStep& step : each.steps) {
      switch (step.kind) {
        case S::kPress: rig.press(step.value); break;
        case S::kRepeat: rig.repeat(step.value); break;
        case S::kRelease: rig.release(step.value); break;
        case S::kClick: rig.click(control, step.value); break;
        case S::kSecondClick: rig.secondClick(control, step.value); break;
      }
    }
    EXPECT_EQ(rig.take(), each.events);
  }
}

// An event of RecordingForm without the pointer's position ("MouseUp 2 1 -5,300" -> "MouseUp 2 1").
inline std::string WithoutPosition(const std::string& event) {
  const std::size_t space = event.rfind(' ');
  if (event.rfind("Mouse", 0) != 0 || space == std::string::npos || event.find(',', space) == std::string::npos) {
    return event;
  }
  return event.substr(0, space);
}

}  // namespace kovarine::test
