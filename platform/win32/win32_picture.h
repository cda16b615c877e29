// A picture control as a Win32 child window of class "KovarinePicture" (its control id is the
// design's id, so GetDlgItem on its parent finds it): it keeps its drawing in a GdiSurface and
// paints from it in WM_PAINT, with the client edge (WS_EX_CLIENTEDGE) when its design has a
// border. Its pointer messages go to the form, and the press captures the mouse so that the
// release reaches the control that took the press. It never keeps the keyboard focus: the form's
// window sees every key. Places and sizes are the display's pixels (the window is per-monitor DPI
// aware), the design's scaled to the window's dots per inch.
#pragma once

#include <memory>
#include <string>

#include "platform/form.h"
#include "platform/win32/gdi_surface.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

class Win32PictureAccessible;

class Win32Picture final : public PictureControl {
 public:
  static constexpr const wchar_t* kClassName = L"KovarinePicture";
  // Registers the window class once per process.
  static void RegisterWindowClass(HINSTANCE instance);

  // parent: the form's window or the picture the design puts this one in; dpi: the window's. The
  // window is visible when the design says so (and shows with its parent).
  Win32Picture(const ControlDesign& design, HWND parent, FormHandlers& form, UINT dpi);
  ~Win32Picture() override;
  Win32Picture(const Win32Picture&) = delete;
  Win32Picture& operator=(const Win32Picture&) = delete;

  Surface& surface() override { return *surface_; }
  const Surface& surface() const override { return *surface_; }
  const GdiSurface& gdiSurface() const { return *surface_; }
  int Left() const override { return left_; }
  int Top() const override { return top_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Move(int left, int top, int width, int height) override;
  bool IsVisible() const override { return visible_; }
  void SetVisible(bool visible) override;
  void Repaint() override;
  void SetToolTip(std::string_view text) override;
  // Keeps the texts for the window's IAccessible (win32_accessible.h), makes the name the
  // window's text, and raises EVENT_OBJECT_NAMECHANGE, DESCRIPTIONCHANGE, VALUECHANGE and
  // STATECHANGE for what changed (OBJID_CLIENT), EVENT_OBJECT_FOCUS when the focus arrives.
  void SetAccessible(const AccessibleText& text) override;
  const AccessibleText& accessible() const { return accessible_; }
  // Raises EVENT_OBJECT_FOCUS again when the texts say this control has the focus.
  void AnnounceFocus();
  // A press and release of the left button at the inner top-left corner, as a click makes them
  // (assistive technology's default action).
  void Click();

  int id() const { return id_; }
  // Null once the window has been destroyed (with its form's window).
  HWND hwnd() const { return hwnd_; }
  // The pixels of the client edge on each side: SM_CXEDGE at the density with a border (2 at
  // 96 dpi), else 0.
  int Border() const override { return border_; }
  // The window moved to a monitor of another density: the place, size and border at its dots per
  // inch, and an empty surface at its scale.
  void ChangeDpi(UINT dpi);
  // The tip text last set (UTF-8) and the tool-tip control that shows it (null until a tip is set).
  const std::string& toolTip() const { return toolTip_; }
  HWND toolTipWindow() const { return toolTipWindow_; }

 private:
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // WM_PAINT: the form's Paint for a control that does not keep its drawing, then the surface.
  void Paint();
  // Copies the surface to the window's device context.
  void Show(HDC dc);
  void CreateToolTip();

  int id_;
  UINT dpi_;
  bool hasBorder_;
  int border_;
  bool keepsDrawing_;
  bool everShown_;  // false for hidden pictures such as off-screen canvases
  FormHandlers& form_;
  std::unique_ptr<GdiSurface> surface_;
  int left_;
  int top_;
  int width_;
  int height_;
  bool visible_;
  bool painting_ = false;
  HWND hwnd_ = nullptr;
  HWND toolTipWindow_ = nullptr;
  std::string toolTip_;
  AccessibleText accessible_;
  Win32PictureAccessible* accessibleObject_ = nullptr;  // made on the first WM_GETOBJECT
};

}  // namespace kovarine::platform
