// fomMain's keys: the arrows and Space stand for the image buttons, ↓ and ↑ walk the graph's
// records for assistive technology, the menu key opens the popup menu, Esc closes.
#include "app/fom_main.h"

#include <cstddef>
#include <optional>

#include "graph/read_out.h"
#include "platform/services.h"

namespace kovarine {

void fomMain::KeyDown(int key, platform::Modifiers modifiers) {
  if (!Running()) return;
  // The menu key and Shift+F10 open the popup menu, where the right button would: on the canvas
  // while records are shown, else on the panel.
  const bool shiftOnly = modifiers.shift && !modifiers.ctrl && !modifiers.alt;
  if ((key == platform::kKeyApps && !modifiers.Any()) || (key == platform::kKeyF10 && shiftOnly)) {
    ShowPopupMenu(&host_->control(state_.graph.table.DatCount > 0 ? kPicGraf : kPicView));
    return;
  }
  if (modifiers.Any()) return;
  switch (key) {
    case platform::kKeyLeft:
      PressLeft();
      break;
    case platform::kKeyRight:
      PressRight();
      break;
    case platform::kKeySpace:
      PressPosOption();
      break;
    case platform::kKeyDown:
      WalkRecords(1);
      break;
    case platform::kKeyUp:
      WalkRecords(-1);
      break;
    case platform::kKeyEscape:
      // Unload runs the closing step.
      host_->window().Close();
      break;
    default:
      host_->services().Beep();
      break;
  }
}

void fomMain::KeyUp(int key, platform::Modifiers modifiers) {
  if (!Running() || modifiers.Any()) return;
  switch (key) {
    case platform::kKeyLeft:
      ReleaseLeft();
      break;
    case platform::kKeyRight:
      ReleaseRight();
      break;
    case platform::kKeySpace:
      ReleasePosOption();
      break;
    default:
      break;
  }
}

// ↓ from the first record on, ↑ from the last; a beep past either end or without records.
void fomMain::WalkRecords(int direction) {
  const std::size_t count = GrafRecordTexts(state_.graph).size();
  std::optional<std::size_t>& walked = state_.walked;
  if (count == 0 || (walked && direction < 0 && *walked == 0) || (walked && direction > 0 && *walked + 1 >= count)) {
    host_->services().Beep();
    return;
  }
  if (!walked) {
    walked = direction > 0 ? 0 : count - 1;
  } else {
    *walked = direction > 0 ? *walked + 1 : *walked - 1;
  }
  state_.focus = MainFocus::Graph;
  TellAccessible();
}

}  // namespace kovarine
