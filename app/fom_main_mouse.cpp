// fomMain's mouse handlers: presses and releases on the image buttons, the canvas's read-out
// under the pointer, the right button's menu, and the double-click that switches the graph.
#include "app/fom_main.h"

#include <string>
#include <utility>

#include "graph/read_out.h"

namespace kovarine {
namespace {

// The canvas position of a pointer pixel, through the coordinate system of the last drawing.
float CanvasX(const GraphState& graph, int x) {
  return static_cast<float>(graph.grafScale.FromPixelX(static_cast<double>(x)));
}
float CanvasY(const GraphState& graph, int y) {
  return static_cast<float>(graph.grafScale.FromPixelY(static_cast<double>(y)));
}

}  // namespace

// The image buttons act alike for every mouse button.
void fomMain::MouseDown(int control, int button, platform::Modifiers modifiers, int x, int y) {
  (void)button, (void)modifiers;
  switch (control) {
    case kPicLeftButton:
      PressLeft();
      break;
    case kPicRightButton:
      PressRight();
      break;
    case kPicPosOption:
      PressPosOption();
      break;
    case kPicGraf:
      GrafMouseDown(state_.graph, CanvasX(state_.graph, x), CanvasY(state_.graph, y));
      break;
    default:
      break;
  }
}

void fomMain::MouseUp(int control, int button, platform::Modifiers modifiers, int x, int y) {
  (void)modifiers, (void)x, (void)y;
  switch (control) {
    case kPicLeftButton:
      ReleaseLeft();
      break;
    case kPicRightButton:
      ReleaseRight();
      break;
    case kPicPosOption:
      ReleasePosOption();
      break;
    case kPicGraf:
      if (GrafMouseUp(button).kind == GrafRequest::Kind::PopupMenu) ShowPopupMenu();
      break;
    case kPicView:
      // While records are loaded the canvas covers the graph part of the panel, and the text
      // strip and the buttons open no menu; without records the whole panel does.
      if (button == platform::kMouseRight && state_.graph.table.DatCount == 0) ShowPopupMenu();
      break;
    default:
      break;
  }
}

// The read-out follows the pointer whatever buttons are held, so it also follows a drag.
void fomMain::MouseMove(int control, int buttons, platform::Modifiers modifiers, int x, int y) {
  (void)buttons, (void)modifiers;
  if (control != kPicGraf || host_ == nullptr) return;
  std::string readOut = GrafToolTipText(state_.graph, CanvasX(state_.graph, x), CanvasY(state_.graph, y));
  const bool changed = readOut != state_.readOut;
  state_.readOut = std::move(readOut);
  host_->control(kPicGraf).SetToolTip(state_.readOut);
  // Most moves stay over one bar or day: the texts for assistive technology are made again only
  // when the read-out changed.
  if (changed) TellAccessible();
}

void fomMain::DoubleClick(int control) {
  if (control == kPicGraf) {
    const GrafRequest request = GrafDblClick(state_.graph);
    if (request.kind == GrafRequest::Kind::ViewCommand) ViewCommand(request.viewIndex);
  } else if (control == kPicView && state_.graph.table.DatCount == 0) {
    // The no-data view: try the other graph.
    ViewCommand(state_.graph.ViewMode == 0 ? 1 : 0);
  }
}

}  // namespace kovarine
