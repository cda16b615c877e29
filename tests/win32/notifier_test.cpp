#include "platform/win32/win32_notifier.h"

#include <gtest/gtest.h>

#include <shellapi.h>

#include <cstring>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "tests/win32/pump_until.h"

namespace kovarine::platform {
namespace {

// A notification area of the test's own, for a Wine without one (the null driver): a window of
// the shell's tray class that answers Shell_NotifyIconW's WM_COPYDATA as the shell does (dwData
// the NIM_ message; the payload opens with the owner window, 32 bits, and the icon's id), adding
// and deleting icons and failing NIM_MODIFY and NIM_DELETE for an icon it does not hold. The
// shell's tray is found by its class across the whole Wine desktop, so the meters that other test
// programs run beside this one find it too: it turns their icons away, as a shell without a
// notification area would, and records only this process's calls.
class TestTray {
 public:
  TestTray() {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = &Proc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = L"Shell_TrayWnd";
    RegisterClassExW(&windowClass);
    window_ = CreateWindowExW(0, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    tray_ = this;
  }
  ~TestTray() {
    DestroyWindow(window_);
    tray_ = nullptr;
  }
  TestTray(const TestTray&) = delete;
  TestTray& operator=(const TestTray&) = delete;

  bool Holds(HWND owner) const { return icons.count({static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(owner)), 1U}) != 0; }

  std::set<std::pair<std::uint32_t, UINT>> icons;
  std::vector<DWORD> calls;  // the NIM_ messages, in order

 private:
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COPYDATA || tray_ == nullptr) return DefWindowProcW(hwnd, message, wParam, lParam);
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (copy->cbData < 8) return FALSE;
    std::uint32_t owner = 0;
    UINT id = 0;
    std::memcpy(&owner, copy->lpData, 4);
    std::memcpy(&id, static_cast<const char*>(copy->lpData) + 4, 4);
    DWORD ownerProcess = 0;
    GetWindowThreadProcessId(reinterpret_cast<HWND>(static_cast<std::uintptr_t>(owner)), &ownerProcess);
    if (ownerProcess != GetCurrentProcessId()) return FALSE;
    const std::pair<std::uint32_t, UINT> icon{owner, id};
    tray_->calls.push_back(static_cast<DWORD>(copy->dwData));
    switch (copy->dwData) {
      case NIM_ADD: return tray_->icons.insert(icon).second;
      case NIM_MODIFY: return tray_->icons.count(icon) != 0;
      case NIM_DELETE: return tray_->icons.erase(icon) != 0;
      default: return TRUE;
    }
  }

  HWND window_ = nullptr;
  static inline TestTray* tray_ = nullptr;
};

const Notification kAlert{"利用時間が料金制度の80%に達しました", "2000年4月 制度：10時間コース\n現在：8時間 10分（81%）"};

// Without a notification area nothing stands, and nothing fails.
TEST(Win32NotifierTest, WithoutANotificationAreaNothingStands) {
  ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), nullptr) << "this Wine has a notification area";
  Win32Notifier notifier;
  notifier.Notify(kAlert);
  EXPECT_FALSE(notifier.IconShown());
}

// The icon stands while its balloon is up and goes with it, whichever way the balloon ends.
TEST(Win32NotifierTest, TheIconStandsOnlyWhileItsBalloonIsUp) {
  TestTray tray;
  for (const UINT event : {static_cast<UINT>(NIN_BALLOONTIMEOUT), static_cast<UINT>(NIN_BALLOONUSERCLICK),
                           static_cast<UINT>(NIN_BALLOONHIDE)}) {
    Win32Notifier notifier;
    EXPECT_FALSE(notifier.IconShown());
    notifier.Notify(kAlert);
    ASSERT_TRUE(notifier.IconShown());
    EXPECT_TRUE(tray.Holds(notifier.window()));
    notifier.Notify(kAlert);  // a second balloon on the same icon
    EXPECT_TRUE(tray.Holds(notifier.window()));
    PostMessageW(notifier.window(), Win32Notifier::kIconMessage, 1, MAKELPARAM(event, 1));
    PumpMessages();
    EXPECT_FALSE(notifier.IconShown()) << event;
    EXPECT_TRUE(tray.icons.empty()) << event;
  }
  const std::vector<DWORD> perRound = {NIM_ADD, NIM_SETVERSION, NIM_MODIFY, NIM_DELETE};
  std::vector<DWORD> expected;
  for (int round = 0; round < 3; ++round) expected.insert(expected.end(), perRound.begin(), perRound.end());
  EXPECT_EQ(tray.calls, expected);
}

TEST(Win32NotifierTest, TheLongestWaitAndTheEndOfTheNotifierTakeTheIconAway) {
  TestTray tray;
  {
    Win32Notifier notifier;
    notifier.Notify(kAlert);
    ASSERT_TRUE(tray.Holds(notifier.window()));
    SendMessageW(notifier.window(), WM_TIMER, 1, 0);  // the longest wait ran out
    EXPECT_TRUE(tray.icons.empty());
    notifier.Notify(kAlert);
    EXPECT_TRUE(tray.Holds(notifier.window()));
  }
  EXPECT_TRUE(tray.icons.empty());
}

}  // namespace
}  // namespace kovarine::platform
