#include "platform/win32/win32_form_window.h"

#include "platform/scale.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_services.h"

namespace kovarine::platform {
namespace {

struct Styles {
  DWORD style = 0;
  DWORD exStyle = 0;
};

// The frames of the designs:
// - Sizable: caption, sizing frame, and the boxes the design asks for;
// - ToolWindow: the small tool-window caption on a fixed frame;
// - Dialog: a fixed dialog frame (no icon in the caption).
// The close box comes with the system menu, and a minimize or maximize box needs it too.
Styles StylesOf(const FormDesign& design) {
  Styles styles;
  switch (design.frame) {
    case FrameKind::Sizable: styles.style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME; break;
    case FrameKind::ToolWindow:
      styles.style = WS_POPUP | WS_CAPTION;
      styles.exStyle = WS_EX_TOOLWINDOW;
      break;
    case FrameKind::Dialog:
      styles.style = WS_POPUP | WS_CAPTION;
      styles.exStyle = WS_EX_DLGMODALFRAME;
      break;
  }
  if (design.systemMenu || design.closeBox) {
    styles.style |= WS_SYSMENU;
    if (design.minimizeBox) styles.style |= WS_MINIMIZEBOX;
    if (design.maximizeBox) styles.style |= WS_MAXIMIZEBOX;
  }
  if (design.showInTaskbar) styles.exStyle |= WS_EX_APPWINDOW;
  return styles;
}

// Shared: loaded once per size for the process, never destroyed. Null without the resource.
HICON LoadProgramIcon(HINSTANCE instance, int resourceId, int size) {
  if (resourceId == 0) return nullptr;
  return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(resourceId), IMAGE_ICON, size, size, LR_SHARED));
}

}  // namespace

void Win32FormWindow::RegisterWindowClasses(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
  windowClass = WNDCLASSEXW{};
  windowClass.cbSize = sizeof(windowClass);
  windowClass.lpfnWndProc = &Win32FormWindow::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = kClassName;
  // No class icon: Wine draws a class icon even in the caption of a dialog frame. The main
  // window sets its own.
  RegisterClassExW(&windowClass);

  WNDCLASSEXW ownerClass{};
  ownerClass.cbSize = sizeof(ownerClass);
  ownerClass.lpfnWndProc = DefWindowProcW;
  ownerClass.hInstance = instance;
  ownerClass.lpszClassName = kOwnerClassName;
  RegisterClassExW(&ownerClass);
}

Win32FormWindow::Win32FormWindow(FormHandlers& form, Win32Services& services, Win32FormWindow* owner)
    : form_(form),
      services_(services),
      owner_(owner),
      design_(form.Design()),
      life_(form_, *this, services.life(), design_.timerMilliseconds,
            {[this](int milliseconds) {
               return hwnd_ != nullptr && SetTimer(hwnd_, kTimerId, static_cast<UINT>(milliseconds), nullptr) != 0;
             },
             [this] {
               if (hwnd_ != nullptr) KillTimer(hwnd_, kTimerId);
             }}) {
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClasses(instance);
  const Styles styles = StylesOf(design_);

  HWND ownerWindow = owner_ != nullptr ? owner_->hwnd() : nullptr;
  if (owner_ == nullptr && !design_.showInTaskbar) {
    // An owned window gets no task-bar button; the main window's owner is never shown.
    hiddenOwner_ = CreateWindowExW(0, kOwnerClassName, L"Kovarine", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                   instance, nullptr);
    ownerWindow = hiddenOwner_;
  }

  // The design's client size is in pixels at 96 dpi; the program is per-monitor DPI aware (its
  // manifest), so it is made for the system's density and adjusted to the monitor's once the
  // window exists.
  dpi_ = SystemDpi();
  const Size outer = FramedSize({design_.clientWidth, design_.clientHeight});
  const bool overlapped = (styles.style & WS_POPUP) == 0;
  const int x = overlapped ? CW_USEDEFAULT : 0;
  const int y = overlapped ? CW_USEDEFAULT : 0;
  const std::wstring caption = ToWide(design_.caption);
  CreateWindowExW(styles.exStyle, kClassName, caption.c_str(), styles.style | WS_CLIPCHILDREN, x, y, outer.width,
                  outer.height, ownerWindow, nullptr, instance, this);
  if (hwnd_ == nullptr) return;
  if (design_.systemMenu && !design_.closeBox) RemoveMenu(GetSystemMenu(hwnd_, FALSE), SC_CLOSE, MF_BYCOMMAND);
  if (design_.frame == FrameKind::Sizable) {
    // The program's icon that the services name (none in test programs without resources); the
    // fixed frames of the dialogs show none.
    const int icon = services_.programIcon();
    const auto big = reinterpret_cast<LPARAM>(LoadProgramIcon(instance, icon, GetSystemMetrics(SM_CXICON)));
    const auto smallIcon = reinterpret_cast<LPARAM>(LoadProgramIcon(instance, icon, GetSystemMetrics(SM_CXSMICON)));
    if (big != 0) SendMessageW(hwnd_, WM_SETICON, ICON_BIG, big);
    if (smallIcon != 0) SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, smallIcon);
  }

  // Parents come before their children in a design.
  for (const ControlDesign& control : design_.controls) {
    HWND parent = control.parent >= 0 ? pictures_.at(control.parent)->hwnd() : hwnd_;
    pictures_[control.id] = std::make_unique<Win32Picture>(control, parent, form_, dpi_);
  }
  AdoptMonitorDpi();
  built_ = true;
}

Win32FormWindow::~Win32FormWindow() {
  built_ = false;  // no more handlers: the form may be going too
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  pictures_.clear();
  if (hiddenOwner_ != nullptr) DestroyWindow(hiddenOwner_);
}

bool Win32FormWindow::LoadForm() { return hwnd_ != nullptr && life_.Load(*this); }

void Win32FormWindow::SetCaption(std::string_view caption) {
  if (hwnd_ != nullptr) SetWindowTextW(hwnd_, ToWide(caption).c_str());
}

Size Win32FormWindow::FramedSize(Size client) const {
  const Styles styles = StylesOf(design_);
  RECT outer{0, 0, ScalePixels(client.width, Scale()), ScalePixels(client.height, Scale())};
  AdjustWindowRectForDpi(outer, styles.style, styles.exStyle, dpi_);
  return Size{outer.right - outer.left, outer.bottom - outer.top};
}

void Win32FormWindow::Hide() {
  if (hwnd_ != nullptr) ShowWindow(hwnd_, SW_HIDE);
}

void Win32FormWindow::Close() {
  if (hwnd_ != nullptr) SendMessageW(hwnd_, WM_CLOSE, 0, 0);
}

void Win32FormWindow::SetTopMost() {
  ++topMostCalls_;
  if (hwnd_ != nullptr) SetWindowPos(hwnd_, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Win32FormWindow::SetBusyCursor(bool busy) {
  busy_ = busy;
  // At once, and from then on through WM_SETCURSOR.
  SetCursor(LoadCursorW(nullptr, busy ? IDC_WAIT : IDC_ARROW));
}

PictureControl& Win32FormWindow::control(int id) { return *pictures_.at(id); }

Win32Picture* Win32FormWindow::picture(int id) const {
  const auto found = pictures_.find(id);
  return found == pictures_.end() ? nullptr : found->second.get();
}

Services& Win32FormWindow::services() { return services_; }

void Win32FormWindow::Unload() {
  life_.Unload();
  // The owner is enabled again before the dialog goes, so that it takes the activation.
  if (owner_ != nullptr && owner_->hwnd() != nullptr) EnableWindow(owner_->hwnd(), TRUE);
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

}  // namespace kovarine::platform
