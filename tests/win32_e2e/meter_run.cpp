#include "tests/win32_e2e/meter_run.h"

#include <gtest/gtest.h>

#include <utility>

#include "platform/win32/wide_text.h"
#include "tests/win32/pump_until.h"

namespace kovarine::test {
namespace {

// The lParam of a key message: repeat count 1; a release also has the previous-state and
// transition bits.
constexpr LPARAM kKeyDownBits = 1;
constexpr LPARAM kKeyUpBits = static_cast<LPARAM>(0xC0000001u);

// Going through SHORT keeps the sign of a negative coordinate in its 16 bits: -1 is packed as
// 0xFFFF, which a signed reader takes as -1 again.
LPARAM At(POINT point) {
  return MAKELPARAM(static_cast<WORD>(static_cast<SHORT>(point.x)), static_cast<WORD>(static_cast<SHORT>(point.y)));
}

POINT CentreOf(HWND hwnd) {
  const SIZE size = ClientSizeOf(hwnd);
  return POINT{size.cx / 2, size.cy / 2};
}

struct ItemInfo {
  std::wstring caption;
  bool separator = false;
  bool checked = false;
  bool enabled = true;
  HMENU submenu = nullptr;
};

// Looks the item up by position, since separators and submenus need not have a usable command id.
// If the query fails, the defaults come back: an enabled item without a caption.
ItemInfo InfoOf(HMENU menu, int position) {
  wchar_t text[128] = {};
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
  info.dwTypeData = text;
  // One less than the buffer, so the text stays terminated; a longer caption is cut.
  info.cch = 127;
  ItemInfo item;
  if (!GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info)) return item;
  item.caption = text;
  item.separator = (info.fType & MFT_SEPARATOR) != 0;
  item.checked = (info.fState & MFS_CHECKED) != 0;
  item.enabled = (info.fState & MFS_DISABLED) == 0;
  item.submenu = info.hSubMenu;
  return item;
}

// Flattens the menu depth first: a submenu is replaced by its items and its own caption is not
// listed.
void Collect(HMENU menu, std::vector<ShownMenuItem>& items) {
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const ItemInfo item = InfoOf(menu, position);
    if (item.separator) continue;
    if (item.submenu != nullptr) {
      Collect(item.submenu, items);
    } else {
      items.push_back(ShownMenuItem{platform::ToUtf8(item.caption), item.checked, item.enabled});
    }
  }
}

// The keys that take the menu's keyboard loop to the item: Down moves over the items but not the
// separators (the first Down of the top level selects its first item, Right opens a submenu on
// its first item), Enter chooses.
bool KeysTo(HMENU menu, const std::wstring& caption, bool topLevel, std::vector<WPARAM>& keys) {
  // Counts the items Down can stop at, so separators do not advance it.
  int index = 0;
  for (int position = 0; position < GetMenuItemCount(menu); ++position) {
    const ItemInfo item = InfoOf(menu, position);
    if (item.separator) continue;
    // The third item takes three Downs at the top level but two in a submenu, where the first is
    // already selected.
    std::vector<WPARAM> path(static_cast<std::size_t>(topLevel ? index + 1 : index), VK_DOWN);
    ++index;
    if (item.caption == caption) {
      keys.insert(keys.end(), path.begin(), path.end());
      keys.push_back(VK_RETURN);
      return true;
    }
    if (item.submenu != nullptr) {
      path.push_back(VK_RIGHT);
      // Collected apart, so a submenu without the caption leaves keys untouched. The second item
      // of the third top-level entry gives Down, Down, Down, Right, Down, Enter.
      std::vector<WPARAM> inner;
      if (KeysTo(item.submenu, caption, false, inner)) {
        keys.insert(keys.end(), path.begin(), path.end());
        keys.insert(keys.end(), inner.begin(), inner.end());
        return true;
      }
    }
  }
  return false;
}

}  // namespace

void Pump() { platform::PumpMessages(); }

// Posted, not sent: the keys must wait in the queue until the menu's own loop reads them.
void PostKey(HWND hwnd, WPARAM key) {
  PostMessageW(hwnd, WM_KEYDOWN, key, kKeyDownBits);
  PostMessageW(hwnd, WM_KEYUP, key, kKeyUpBits);
}

std::string TextOf(HWND hwnd) {
  wchar_t text[256] = {};
  GetWindowTextW(hwnd, text, 256);
  return platform::ToUtf8(text);
}

SIZE ClientSizeOf(HWND hwnd) {
  RECT rect{};
  GetClientRect(hwnd, &rect);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

SIZE OuterSizeOf(HWND hwnd) {
  RECT rect{};
  GetWindowRect(hwnd, &rect);
  return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

MeterRun::MeterRun(std::string argumentText, Date now, platform::Clock* clock)
    : meter_(std::make_unique<MeterStart>(std::move(argumentText), now, random_, platform::RealFileAccess(),
                                                    clock)) {
  services().onMessageBox = [this](HWND box, std::string_view text) {
    messages.emplace_back(text);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  };
  services().onPopupMenu = [this](HMENU menu, HWND owner) { OnPopupMenu(menu, owner); };
}

MeterRun::~MeterRun() {
  // The window goes without its closing step, as after a test's last message.
  meter_.reset();
  Pump();
}

bool MeterRun::Start() {
  if (!meter_->Start()) return false;
  Pump();
  return IsWindowVisible(hwnd()) != FALSE;
}

void MeterRun::Key(WPARAM key) {
  SendMessageW(hwnd(), WM_KEYDOWN, key, kKeyDownBits);
  // The press may have closed the window, so the handle is asked for again and no release goes to
  // a null one.
  if (hwnd() != nullptr) SendMessageW(hwnd(), WM_KEYUP, key, kKeyUpBits);
  Pump();
}

// Button 1 is the left one and any other value the right; without a point the control's centre is
// used.
void MeterRun::Click(int id, int button, std::optional<POINT> at) {
  const HWND target = control(id);
  const POINT point = at.value_or(CentreOf(target));
  const bool left = button == 1;
  SendMessageW(target, left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN, left ? MK_LBUTTON : MK_RBUTTON, At(point));
  SendMessageW(target, left ? WM_LBUTTONUP : WM_RBUTTONUP, 0, At(point));
  Pump();
}

// Keeps the order Windows uses, so the control gets a plain press and release before the
// double-click message.
void MeterRun::DoubleClick(int id, std::optional<POINT> at) {
  const HWND target = control(id);
  const POINT point = at.value_or(CentreOf(target));
  SendMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, At(point));
  SendMessageW(target, WM_LBUTTONUP, 0, At(point));
  SendMessageW(target, WM_LBUTTONDBLCLK, MK_LBUTTON, At(point));
  SendMessageW(target, WM_LBUTTONUP, 0, At(point));
  Pump();
}

void MeterRun::Hover(POINT at) {
  SendMessageW(control(fomMain::kPicGraf), WM_MOUSEMOVE, 0, At(at));
  Pump();
}

std::string MeterRun::ToolTipText() const {
  const platform::Win32Picture& graf = *meter_->window().picture(fomMain::kPicGraf);
  if (graf.toolTipWindow() == nullptr) return {};
  wchar_t text[256] = {};
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = GetParent(graf.hwnd());
  tool.uId = reinterpret_cast<UINT_PTR>(graf.hwnd());
  tool.lpszText = text;
  SendMessageW(graf.toolTipWindow(), TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
  return platform::ToUtf8(text);
}

POINT MeterRun::GrafPoint(double x, double y) const {
  // picGraf has no border: its client area is the canvas.
  const CanvasScale& scale = graph().grafScale;
  // Adding 0.5 before the cast rounds to the nearest pixel for non-negative values: 12.6 gives 13.
  return POINT{static_cast<LONG>(scale.ToPixelX(x) + 0.5), static_cast<LONG>(scale.ToPixelY(y) + 0.5)};
}

void MeterRun::SetClientSize(int width, int height) {
  const SIZE outer = OuterSizeOf(hwnd());
  const SIZE client = ClientSizeOf(hwnd());
  // The frame is outer minus client size: with 346 outside and 338 inside, asking for 500 sets
  // 508.
  SetWindowPos(hwnd(), nullptr, 0, 0, width + outer.cx - client.cx, height + outer.cy - client.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  Pump();
}

void MeterRun::ChooseNextMenuItem(std::optional<std::string> caption) {
  // Kept apart from the choice because an empty choice is also a request: dismiss the menu.
  choicePending_ = true;
  choice_ = std::move(caption);
}

void MeterRun::OnPopupMenu(HMENU menu, HWND owner) {
  ++menusShown;
  lastMenu.clear();
  Collect(menu, lastMenu);
  std::vector<WPARAM> keys;
  if (!choicePending_) {
    ADD_FAILURE() << "a popup menu nobody asked for";
  } else if (choice_ && !KeysTo(menu, platform::ToWide(*choice_), true, keys)) {
    ADD_FAILURE() << "no menu item " << *choice_;
    keys.clear();
  }
  // A choice serves one menu; the next needs its own.
  choicePending_ = false;
  // A dismissal or a failed lookup still needs a key, or the menu's loop would go on waiting and
  // hang the test.
  if (keys.empty()) keys.push_back(VK_ESCAPE);
  for (const WPARAM key : keys) PostKey(owner, key);
}

}  // namespace kovarine::test
