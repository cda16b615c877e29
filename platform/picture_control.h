// A picture control as the core sees it: its surface (the inner area, in pixels), its place and
// outer size within its parent, its visibility and its tool tip. The adapter repaints the control
// from the surface when asked.
//
// Two ways reach the screen: Repaint, the core's, shows the surface as it stands; the window
// system's own paint requests (the control shown or uncovered) show it too, but for a control
// that does not keep its drawing (ControlDesign::keepsDrawing false) the form's Paint handler
// runs first and draws the surface afresh.
//
// Threading: UI thread only, like the form (platform/form.h). Every call acts before it returns,
// and none runs a handler of the form.
#pragma once

#include <string_view>

#include "platform/accessible.h"
#include "platform/surface.h"

namespace kovarine::platform {

class PictureControl {
 public:
  virtual ~PictureControl() = default;
  // The inner area: the outer size less the control's border, if it has one. The reference
  // holds until the next Move or scale change, which may replace the surface: take it again.
  virtual Surface& surface() = 0;
  virtual const Surface& surface() const = 0;
  // Left and top edge within the parent's inner area, display pixels (platform/scale.h).
  virtual int Left() const = 0;
  virtual int Top() const = 0;
  // Outer width and height, border included, pixels.
  virtual int Width() const { return surface().Width(); }
  virtual int Height() const { return surface().Height(); }
  // The width of the control's border on each side, display pixels: the window system's own
  // (Win32's client edge, SM_CXEDGE at the control's density), 0 for a control without one.
  virtual int Border() const { return 0; }
  // Moves and sizes the control (outer pixels; a negative width or height is 0); the surface takes
  // the new inner size exactly (a window system of coarser coordinates, Qt at a fractional scale,
  // may size the native control a pixel larger, which shows black). What was drawn stays where it
  // fits, the new part is black; nothing is shown until the next paint or Repaint.
  virtual void Move(int left, int top, int width, int height) { (void)left, (void)top, (void)width, (void)height; }
  // As last set (a control designed invisible never shows, whatever is set).
  virtual bool IsVisible() const = 0;
  virtual void SetVisible(bool visible) = 0;
  // Shows the surface's present drawing on the screen at once, as it stands. It never runs the
  // form's Paint handler, not even for a control that does not keep its drawing: what was drawn
  // on the surface since the last Paint (a sprite, a star) is shown, not painted over. Ignored
  // inside that control's own Paint (whose end shows the surface) and for a control designed
  // invisible.
  virtual void Repaint() = 0;
  // The text the window system shows beside the pointer while it rests over the control;
  // empty for no tip.
  virtual void SetToolTip(std::string_view text) { (void)text; }
  // What assistive technology is told about the control from now on (platform/accessible.h):
  // each part that differs from the last call's is announced once (ChangesBetween), shown or
  // hidden; a call that changes nothing announces nothing. Before the first call the control is
  // a plain, nameless one.
  virtual void SetAccessible(const AccessibleText& text) { (void)text; }
};

}  // namespace kovarine::platform
