// The Win32 picture keeps the accessibility contract, as Active Accessibility's clients see it:
// the client object that AccessibleObjectFromWindow gets for the picture's window answers the
// texts, and the win events (OBJID_CLIENT) come once per change.
#include "tests/support/accessible_contract.h"

#include <gtest/gtest.h>


#include <string>
#include <utility>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_services.h"
#include "tests/support/recording_form.h"
#include "tests/win32/accessible_read.h"
#include "tests/win32/pump_until.h"

namespace kovarine::platform {
namespace {

using test::Com;
using test::ReadBack;

std::vector<std::string>* recorded = nullptr;
HWND watched = nullptr;

void CALLBACK Record(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (recorded == nullptr || hwnd != watched || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  switch (event) {
    case EVENT_OBJECT_NAMECHANGE: recorded->push_back("name"); break;
    case EVENT_OBJECT_DESCRIPTIONCHANGE: recorded->push_back("description"); break;
    case EVENT_OBJECT_VALUECHANGE: recorded->push_back("value"); break;
    case EVENT_OBJECT_STATECHANGE: recorded->push_back("state"); break;
    case EVENT_OBJECT_FOCUS: recorded->push_back("focus"); break;
    default: break;
  }
}

// A window with one picture, id 1.
FormDesign OnePicture() {
  FormDesign design;
  design.caption = "Kovarine";
  design.clientWidth = 100;
  design.clientHeight = 50;
  design.controls = {test::Control(1, -1, 0, 0, 40, 20)};
  return design;
}

TEST(Win32AccessibleContract, AnnouncesWhatChangedOnceAndAnswersTheTexts) {
  const Com com;
  test::RecordingForm form(OnePicture());
  Win32Services services;
  Win32FormWindow window(form, services);
  services.SetMainWindow(&window);
  ASSERT_TRUE(window.LoadForm());
  window.ShowAsPlaced();
  PumpMessages();
  const HWND picture = window.picture(1)->hwnd();
  std::vector<std::string> events;
  recorded = &events;
  watched = picture;
  const HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, &Record, 0, 0,
                                             WINEVENT_OUTOFCONTEXT);
  ASSERT_NE(hook, nullptr);
  test::AccessibleRig rig{*window.picture(1),
                          [&events] {
                            PumpMessages();
                            return std::exchange(events, {});
                          },
                          [picture] { return ReadBack(picture); }};
  test::CheckAccessibleContract(rig);
  // The name is the window's text too.
  wchar_t text[32] = {};
  GetWindowTextW(picture, text, 32);
  EXPECT_EQ(ToUtf8(text), "ﾎﾟｲﾝﾄ表示");
  UnhookWinEvent(hook);
  recorded = nullptr;
  watched = nullptr;
}

// Before the form says what a picture is, it is the system's plain client object.
TEST(Win32Accessible, APictureWithoutTextsIsThePlainClientObject) {
  const Com com;
  test::RecordingForm form(OnePicture());
  Win32Services services;
  Win32FormWindow window(form, services);
  ASSERT_TRUE(window.LoadForm());
  const AccessibleText read = ReadBack(window.picture(1)->hwnd());
  EXPECT_EQ(read.role, AccessibleRole::None);
  EXPECT_EQ(read.description, "");
}

}  // namespace
}  // namespace kovarine::platform
