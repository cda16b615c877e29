#include "platform/win32/win32_picture.h"

#include <algorithm>

#include "platform/form_input.h"
#include "platform/scale.h"
#include "platform/win32/win32_accessible.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_dpi.h"
#include "platform/win32/win32_keys.h"

namespace kovarine::platform {
namespace {

// The client edge of the window system: two pixels on each side at 96 dpi.
int ClientEdge(UINT dpi) { return SystemMetricForDpi(SM_CXEDGE, dpi); }

HWND RootOf(HWND hwnd) { return GetAncestor(hwnd, GA_ROOT); }

}  // namespace

void Win32Picture::RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  if (GetClassInfoExW(instance, kClassName, &windowClass)) return;
  windowClass.cbSize = sizeof(windowClass);
  // CS_DBLCLKS: a second press in the double-click time comes as WM_?BUTTONDBLCLK.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &Win32Picture::WindowProc;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.hbrBackground = nullptr;  // WM_PAINT covers the whole client area
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);
}

Win32Picture::Win32Picture(const ControlDesign& design, HWND parent, FormHandlers& form, UINT dpi)
    : id_(design.id),
      dpi_(dpi),
      hasBorder_(design.border),
      border_(design.border ? ClientEdge(dpi) : 0),
      keepsDrawing_(design.keepsDrawing),
      everShown_(design.visible),
      form_(form),
      left_(ScalePixels(design.left, ScaleOfDpi(dpi))),
      top_(ScalePixels(design.top, ScaleOfDpi(dpi))),
      width_(std::max(ScalePixels(design.width, ScaleOfDpi(dpi)), 0)),
      height_(std::max(ScalePixels(design.height, ScaleOfDpi(dpi)), 0)),
      visible_(design.visible) {
  surface_ = std::make_unique<GdiSurface>(width_ - 2 * border_, height_ - 2 * border_, ScaleOfDpi(dpi_));
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterWindowClass(instance);
  const DWORD style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | (visible_ ? WS_VISIBLE : 0u);
  const DWORD exStyle = design.border ? WS_EX_CLIENTEDGE : 0u;
  // The child's menu argument is its control id.
  CreateWindowExW(exStyle, kClassName, L"", style, left_, top_, width_, height_, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)), instance, this);
}

Win32Picture::~Win32Picture() {
  if (accessibleObject_ != nullptr) {
    // Clients may hold it longer: it answers that it is gone.
    accessibleObject_->Disconnect();
    accessibleObject_->Release();
  }
  if (toolTipWindow_ != nullptr && IsWindow(toolTipWindow_)) DestroyWindow(toolTipWindow_);
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
}

void Win32Picture::Move(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  const int innerWidth = std::max(0, width_ - 2 * border_);
  const int innerHeight = std::max(0, height_ - 2 * border_);
  if (innerWidth != surface_->Width() || innerHeight != surface_->Height()) {
    auto resized = std::make_unique<GdiSurface>(innerWidth, innerHeight, ScaleOfDpi(dpi_));
    resized->CopyFrom(*surface_, 0, 0, std::min(innerWidth, surface_->Width()),
                      std::min(innerHeight, surface_->Height()), 0, 0);
    surface_ = std::move(resized);
  }
  if (hwnd_ != nullptr) MoveWindow(hwnd_, left_, top_, width_, height_, TRUE);
}

void Win32Picture::ChangeDpi(UINT dpi) {
  const auto rescaled = [&](int pixels) { return MulDiv(pixels, static_cast<int>(dpi), static_cast<int>(dpi_)); };
  left_ = rescaled(left_);
  top_ = rescaled(top_);
  width_ = std::max(rescaled(width_), 0);
  height_ = std::max(rescaled(height_), 0);
  dpi_ = dpi;
  border_ = hasBorder_ ? ClientEdge(dpi) : 0;
  surface_ = std::make_unique<GdiSurface>(width_ - 2 * border_, height_ - 2 * border_, ScaleOfDpi(dpi_));
  if (hwnd_ != nullptr) MoveWindow(hwnd_, left_, top_, width_, height_, TRUE);
}

void Win32Picture::SetVisible(bool visible) {
  visible_ = visible;
  if (everShown_ && hwnd_ != nullptr) ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Picture::Repaint() {
  // Asked for while the form paints this control on request, the paint under way shows it.
  if (painting_ || !everShown_ || hwnd_ == nullptr) return;
  // Straight to the window, without WM_PAINT: only the system's paint requests run the form's
  // Paint; a pending one still comes.
  HDC dc = GetDC(hwnd_);
  if (dc == nullptr) return;
  Show(dc);
  ReleaseDC(hwnd_, dc);
}

void Win32Picture::Show(HDC dc) {
  RECT client;
  GetClientRect(hwnd_, &client);
  BitBlt(dc, 0, 0, surface_->Width(), surface_->Height(), surface_->dc(), 0, 0, SRCCOPY);
  // The client area can outgrow the surface only for an instant during a move.
  const HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  const RECT right{surface_->Width(), 0, client.right, client.bottom};
  const RECT below{0, surface_->Height(), surface_->Width(), client.bottom};
  if (right.left < right.right) FillRect(dc, &right, black);
  if (below.top < below.bottom) FillRect(dc, &below, black);
}

void Win32Picture::CreateToolTip() {
  // Owned by the form's window (a popup cannot be owned by a child); TTF_SUBCLASS lets the tip
  // see the control's pointer messages by itself.
  toolTipWindow_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                   CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, RootOf(hwnd_), nullptr,
                                   GetModuleHandleW(nullptr), nullptr);
  if (toolTipWindow_ == nullptr) return;
  TOOLINFOW tool{};
  // The version-5 size: comctl32 5.8 (used without a manifest) refuses the larger structure.
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(hwnd_);
  tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
  wchar_t empty[] = L"";
  tool.lpszText = empty;
  SendMessageW(toolTipWindow_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void Win32Picture::SetToolTip(std::string_view text) {
  if (text == toolTip_) return;
  toolTip_ = std::string(text);
  if (hwnd_ == nullptr) return;
  if (toolTipWindow_ == nullptr) CreateToolTip();
  if (toolTipWindow_ == nullptr) return;
  std::wstring wide = ToWide(text);
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = GetParent(hwnd_);
  tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
  tool.lpszText = wide.data();
  SendMessageW(toolTipWindow_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  // An empty text shows no tip.
  if (wide.empty()) SendMessageW(toolTipWindow_, TTM_POP, 0, 0);
}

void Win32Picture::SetAccessible(const AccessibleText& text) {
  const AccessibleChanges changes = ChangesBetween(accessible_, text);
  accessible_ = text;
  if (hwnd_ == nullptr || !changes.Any()) return;
  if (changes.name) SetWindowTextW(hwnd_, ToWide(text.name).c_str());
  const auto raise = [this](DWORD event) { NotifyWinEvent(event, hwnd_, OBJID_CLIENT, CHILDID_SELF); };
  if (changes.name) raise(EVENT_OBJECT_NAMECHANGE);
  if (changes.description) raise(EVENT_OBJECT_DESCRIPTIONCHANGE);
  if (changes.value) raise(EVENT_OBJECT_VALUECHANGE);
  if (changes.state) raise(EVENT_OBJECT_STATECHANGE);
  if (changes.focusGained) AnnounceFocus();
}

void Win32Picture::AnnounceFocus() {
  if (hwnd_ != nullptr && accessible_.focused) NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

void Win32Picture::Click() { platform::Click(form_, id_); }

void Win32Picture::Paint() {
  if (!keepsDrawing_) {
    painting_ = true;
    form_.Paint(id_);
    painting_ = false;
  }
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(hwnd_, &paint);
  Show(dc);
  EndPaint(hwnd_, &paint);
}

LRESULT CALLBACK Win32Picture::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* picture = static_cast<Win32Picture*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    picture->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(picture));
  }
  auto* picture = reinterpret_cast<Win32Picture*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (picture == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    picture->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return picture->Handle(message, wParam, lParam);
}

LRESULT Win32Picture::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND hwnd = hwnd_;
  switch (message) {
    case WM_PAINT: Paint(); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
      // The keyboard belongs to the form's window.
      SetFocus(RootOf(hwnd));
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: return SendMessageW(RootOf(hwnd), message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      SetCapture(hwnd);
      form_.MouseDown(id_, MouseButtonOf(message), MouseModifiers(wParam), GET_X_LPARAM(lParam),
                      GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
      // The second press of a double-click; its release follows as usual.
      SetCapture(hwnd);
      SecondPress(form_, id_, MouseButtonOf(message), MouseModifiers(wParam), GET_X_LPARAM(lParam),
                  GET_Y_LPARAM(lParam));
      return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      // Captured since the press, the release comes here wherever the pointer is (the position
      // may lie outside the control). The capture ends with the last button held.
      if (MouseButtons(wParam) == 0 && GetCapture() == hwnd) ReleaseCapture();
      form_.MouseUp(id_, MouseButtonOf(message), MouseModifiers(wParam), GET_X_LPARAM(lParam),
                    GET_Y_LPARAM(lParam));
      return 0;
    case WM_GETOBJECT:
      // The client object, once the form has said what the picture is.
      if (static_cast<LONG>(lParam) == OBJID_CLIENT && accessible_.role != AccessibleRole::None) {
        if (accessibleObject_ == nullptr) accessibleObject_ = Win32PictureAccessible::Create(hwnd, *this);
        if (accessibleObject_ != nullptr) return LresultFromObject(__uuidof(IAccessible), wParam, accessibleObject_);
      }
      return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_MOUSEMOVE:
      form_.MouseMove(id_, MouseButtons(wParam), MouseModifiers(wParam), GET_X_LPARAM(lParam),
                      GET_Y_LPARAM(lParam));
      return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace kovarine::platform
