// A form's window on Win32, of class "KovarineForm": built from the form's design (frame,
// boxes, client size at 96 dpi scaled to the monitor's, its picture controls as child windows;
// WM_DPICHANGED rescales them), it gives the form its
// FormHost and turns window messages into the form's handlers. It sees every key first, and
// keeps the restored placement in outer pixels through GetWindowPlacement/SetWindowPlacement.
#pragma once

#include <map>
#include <memory>

#include "platform/form.h"
#include "platform/form_input.h"
#include "platform/form_life.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_picture.h"
#include "platform/win32/windows_api.h"

namespace kovarine::platform {

class Win32Services;

class Win32FormWindow final : public Window, public FormHost {
 public:
  static constexpr const wchar_t* kClassName = L"KovarineForm";
  // The hidden window that owns a main window without a task-bar button.
  static constexpr const wchar_t* kOwnerClassName = L"KovarineOwner";
  // The id of the timer that drives FormHandlers::Timer.
  static constexpr UINT_PTR kTimerId = 1;
  // Posted to itself on a change of the monitors or the work area, so that the form hears of it
  // after the system has moved the window for it.
  static constexpr UINT kMonitorsChanged = WM_APP + 31;

  // owner: the main window's form for a dialog, nothing for the main window. The window and its
  // pictures are created hidden.
  Win32FormWindow(FormHandlers& form, Win32Services& services, Win32FormWindow* owner = nullptr);
  ~Win32FormWindow() override;
  Win32FormWindow(const Win32FormWindow&) = delete;
  Win32FormWindow& operator=(const Win32FormWindow&) = delete;

  // Runs the form's Load and then starts its timer; false when the form ends without showing
  // its window.
  bool LoadForm();
  // Shows the window in the state the form last set, active and with the keyboard focus.
  void ShowAsPlaced();
  // Places the (hidden) window so that its centre is that of the other window.
  void CentreOn(HWND other);

  // Window
  void SetCaption(std::string_view caption) override;
  // rcNormalPosition is in workspace coordinates, which lie off screen coordinates by the task
  // bar when it stands at the top or the left of the screen; the placement is converted.
  void SetPlacement(const Placement& placement) override;
  Placement GetPlacement() const override;
  void SetState(WindowState state) override;
  WindowState State() const override;
  Size ClientSize() const override;
  // The window's dots per inch ÷ 96.
  double Scale() const override { return ScaleOfDpi(dpi_); }
  // The placement is in physical pixels.
  double PlacementScale() const override { return Scale(); }
  // The client scaled to the window's density in the frame of its styles there
  // (AdjustWindowRectExForDpi).
  Size FramedSize(Size client) const override;
  void Hide() override;
  void Close() override;
  void SetTopMost() override;
  void SetBusyCursor(bool busy) override;

  // FormHost
  Window& window() override { return *this; }
  PictureControl& control(int id) override;
  Services& services() override;

  // Null once the window has been destroyed.
  HWND hwnd() const { return hwnd_; }
  Win32Picture* picture(int id) const;
  bool unloaded() const { return life_.unloaded(); }
  FormLife& life() { return life_; }
  bool busy() const { return busy_; }
  int topMostCalls() const { return topMostCalls_; }
  const FormDesign& design() const { return design_; }

 private:
  // Registers the form and hidden-owner window classes once per process.
  static void RegisterWindowClasses(HINSTANCE instance);
  static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  // A key's press or release for the form (releases only of keys pressed in this window).
  void KeyMessage(bool down, WPARAM virtualKey);
  // The closing step: the form's Unload (FormLife), then the window goes.
  void Unload();
  // The offset of workspace from screen coordinates where the rectangle lies, (0, 0) for tool
  // windows (whose placement is in screen coordinates).
  POINT WorkspaceOffset(const RECT& screenRect) const;
  // The window's monitor has a new density: the pictures at it, the form's ScaleChanged, the
  // window to the suggested outer rectangle (if any), and the form's Resize.
  void ChangeDpi(UINT dpi, const RECT* suggested);
  // Once the pictures exist: the monitor's density where it is not the system's.
  void AdoptMonitorDpi();

  FormHandlers& form_;
  Win32Services& services_;
  Win32FormWindow* owner_;
  FormDesign design_;
  HWND hiddenOwner_ = nullptr;
  HWND hwnd_ = nullptr;
  std::map<int, std::unique_ptr<Win32Picture>> pictures_;
  WindowState state_ = WindowState::Normal;  // as set while hidden; applied when shown
  bool built_ = false;
  bool busy_ = false;
  int topMostCalls_ = 0;
  UINT dpi_ = kDesignDpi;
  // The keys whose press this window handed to its form and whose release it has not yet: a
  // release without a press here (the Enter that chose a menu item opening this dialog) is not
  // the form's.
  KeyInput keys_{form_};
  // SetTimer and KillTimer of kTimerId on the window.
  FormLife life_;
};

}  // namespace kovarine::platform
