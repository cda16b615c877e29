// Where the main window's resize step puts the view panel and the graph canvas for a client
// area, starting from the window's design layout, at the window's scale (platform/scale.h) and
// with the panel's border as the window system draws it (PictureControl::Border).
#pragma once

#include <algorithm>

#include "platform/scale.h"

namespace kovarine {

// The design, in design pixels (96 dots per inch).
// The canvas's left edge within the panel's inner area, pixels; it never moves.
inline constexpr int kGrafLeft = 112;
// The design sizes, pixels, which a rule that does not apply leaves as they are.
inline constexpr int kDesignViewWidth = 337;  // the panel, border included
inline constexpr int kDesignViewHeight = 129;
inline constexpr int kDesignGrafWidth = 218;
inline constexpr int kDesignGrafHeight = 105;
inline constexpr int kDesignButtonTop = 80;
// The image buttons: 16 pixels square, half a button apart and half a button above the panel's
// inner bottom edge, but never above 70.
inline constexpr int kButtonSize = 16;
// The buttons' left edges, half a button apart: 8, 8 + 16 + 8, and the position-option button's
// 8 + 16 + 8 + 16 + 8.
inline constexpr int kLeftButtonLeft = kButtonSize / 2;
inline constexpr int kRightButtonLeft = 2 * (kButtonSize / 2) + kButtonSize;
inline constexpr int kPosOptionLeft = 3 * (kButtonSize / 2) + 2 * kButtonSize;
// The height rule's limit and the inner height the buttons' top edge is reckoned from at least.
inline constexpr int kDesignLowestClient = 68;
inline constexpr int kDesignButtonFloor = 94;

// The resize step's rules, shared by the main window and the pictures of its view panel, in
// display pixels at the scale.
// Width rule: the panel takes the client area's width only when 2 × the canvas's left edge is
// less than clientWidth (225 design pixels or more).
inline bool WidthRuleApplies(int clientWidth, double scale = 1.0) {
  return 2 * platform::ScalePixels(kGrafLeft, scale) < clientWidth;
}
// Height rule: the panel takes the client area's height only when clientHeight > 68 design pixels.
inline bool HeightRuleApplies(int clientHeight, double scale = 1.0) {
  return clientHeight > platform::ScalePixels(kDesignLowestClient, scale);
}
// The buttons' top edge for the panel's inner height: `margin` above the inner bottom edge, but
// never higher than 94 − buttonHeight − margin (70 for the 16-pixel buttons), 94 scaled.
inline int ButtonTop(int innerHeight, int buttonHeight, int margin, double scale = 1.0) {
  return std::max(innerHeight, platform::ScalePixels(kDesignButtonFloor, scale)) - buttonHeight - margin;
}

struct PanelLayout {
  int viewWidth = kDesignViewWidth;    // the panel's outer size, pixels
  int viewHeight = kDesignViewHeight;
  int innerWidth = kDesignViewWidth;   // the panel's inner area, pixels: the outer less the border
  int innerHeight = kDesignViewHeight;
  int grafLeft = kGrafLeft;            // the canvas within the inner area, pixels
  int grafWidth = kDesignGrafWidth;
  int grafHeight = kDesignGrafHeight;
  int buttonTop = kDesignButtonTop;    // the image buttons' top edge within the inner area
  int border = 0;                      // the panel's border, pixels on each side
  int buttonSize = kButtonSize;        // the image buttons' width and height
  int posOptionLeft = kPosOptionLeft;  // the position-option button's left edge
  int leftButtonLeft = kLeftButtonLeft;    // the back and forward buttons' left edges
  int rightButtonLeft = kRightButtonLeft;
  friend bool operator==(const PanelLayout&, const PanelLayout&) = default;
};

// The design layout in display pixels at the scale, with a panel border of `border` display
// pixels on each side.
PanelLayout DesignPanelLayout(double scale, int border);

// The resize step, the one place of its rules: the layout after one step from `layout` (the
// panel, the canvas and the buttons as they stand, its border the panel's) for a client area of
// clientWidth × clientHeight display pixels at the scale. The width rule (WidthRuleApplies) gives
// the panel the client area's width and the canvas the rest of the inner width; the height rule
// (HeightRuleApplies) gives the panel the client area's height, the canvas the inner height, and
// sets the image buttons half a button apart and half a button above the inner bottom edge
// (ButtonTop). A rule that does not apply leaves its sizes as they stand; a panel larger than the
// client area is cut off by it.
PanelLayout ResizedPanelLayout(PanelLayout layout, int clientWidth, int clientHeight, double scale);

// The layout after one resize step from the design layout (DesignPanelLayout with a panel border
// of `border` display pixels), as the window has it after its first resize.
PanelLayout DefaultPanelLayout(int clientWidth, int clientHeight, double scale, int border);

}  // namespace kovarine
