// kovarine-win32-reader: reads the meter as a screen reader does through Active Accessibility.
//   kovarine-win32-reader tree OUT_FILE
//       one line per visible KovarineForm window ("window | CAPTION") and, indented, per picture
//       control in it: the client object that AccessibleObjectFromWindow gives for the picture's
//       window, "role | name | description | value=... | key=... | states" (line breaks in the
//       texts written as \n; states among checked and focused)
//   kovarine-win32-reader listen OUT_FILE SECONDS
//       the name, description, value, state and focus events of the pictures' client objects
//       (out-of-context win event hook, any process), a line each ("event | role | name"),
//       written as they come, for SECONDS seconds
//   kovarine-win32-reader follow OUT_FILE SECONDS
//       what a screen reader that follows the focus would speak: at each focus event the object's
//       "focus | role | name | description | states", at a name, description or state change
//       of the object that has the focus its "name | ...", "description | ..." or "state | ...";
//       changes of other objects are not written
// UTF-8. Under Wine, run it on the virtual desktop of the program it reads.
#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_form_window.h"
#include "platform/win32/win32_picture.h"
#include "platform/win32/windows_api.h"
#include "tools/win32_shots/accessible_client.h"
#include "tools/win32_shots/class_name.h"
#include "tools/win32_shots/whole_file.h"

#include <objbase.h>
#include <oleacc.h>

namespace {

using kovarine::tools::ClassOf;
using kovarine::tools::WriteWhole;

std::string Escaped(std::string text) {
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
    text.replace(at, 1, "\\n");
  }
  return text;
}

std::string Text(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  return Escaped(kovarine::tools::ReadText(object, get));
}

std::string RoleOf(IAccessible& object) {
  VARIANT role;
  VariantInit(&role);
  if (object.get_accRole(kovarine::tools::SelfChild(), &role) != S_OK || role.vt != VT_I4) return "?";
  switch (role.lVal) {
    case ROLE_SYSTEM_GRAPHIC: return "graphic";
    case ROLE_SYSTEM_CHART: return "chart";
    case ROLE_SYSTEM_PUSHBUTTON: return "push button";
    case ROLE_SYSTEM_CHECKBUTTON: return "check button";
    case ROLE_SYSTEM_STATICTEXT: return "static text";
    case ROLE_SYSTEM_CLIENT: return "client";
    default: return "role " + std::to_string(role.lVal);
  }
}

std::string StatesOf(IAccessible& object) {
  VARIANT state;
  VariantInit(&state);
  if (object.get_accState(kovarine::tools::SelfChild(), &state) != S_OK || state.vt != VT_I4) return "?";
  std::string states;
  if ((state.lVal & STATE_SYSTEM_CHECKED) != 0) states += "checked";
  if ((state.lVal & STATE_SYSTEM_FOCUSED) != 0) states += states.empty() ? "focused" : ",focused";
  return states;
}

std::string Describe(HWND hwnd) {
  IAccessible* object = kovarine::tools::ClientObject(hwnd);
  if (object == nullptr) return "? | no client object";
  const std::string line = RoleOf(*object) + " | " + Text(*object, &IAccessible::get_accName) + " | " +
                           Text(*object, &IAccessible::get_accDescription) +
                           " | value=" + Text(*object, &IAccessible::get_accValue) +
                           " | key=" + Text(*object, &IAccessible::get_accKeyboardShortcut) + " | " +
                           StatesOf(*object);
  object->Release();
  return line;
}

struct Tree {
  std::string text;
};

BOOL CALLBACK AddPicture(HWND hwnd, LPARAM tree) {
  auto& out = *reinterpret_cast<Tree*>(tree);
  if (ClassOf(hwnd) != kovarine::platform::Win32Picture::kClassName || !IsWindowVisible(hwnd)) return TRUE;
  // Depth: the number of pictures between the picture and its form.
  int depth = 1;
  for (HWND parent = GetParent(hwnd); parent != nullptr && ClassOf(parent) == kovarine::platform::Win32Picture::kClassName;
       parent = GetParent(parent)) {
    ++depth;
  }
  out.text += std::string(static_cast<std::size_t>(2 * depth), ' ') + Describe(hwnd) + "\n";
  return TRUE;
}

BOOL CALLBACK AddForm(HWND hwnd, LPARAM tree) {
  if (ClassOf(hwnd) != kovarine::platform::Win32FormWindow::kClassName || !IsWindowVisible(hwnd)) return TRUE;
  auto& out = *reinterpret_cast<Tree*>(tree);
  out.text += "window | " + kovarine::tools::TextOf(hwnd) + "\n";
  EnumChildWindows(hwnd, &AddPicture, tree);
  return TRUE;
}

FILE* events = nullptr;
bool following = false;  // follow: only the object that has the focus is spoken
HWND focused = nullptr;

void Write(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), events);
  std::fflush(events);
}

// A screen reader's part: the focused object as the focus arrives, and its changes.
void Follow(DWORD event, HWND hwnd, IAccessible& client) {
  if (event == EVENT_OBJECT_FOCUS) {
    focused = hwnd;
    Write("focus | " + RoleOf(client) + " | " + Text(client, &IAccessible::get_accName) + " | " +
          Text(client, &IAccessible::get_accDescription) + " | " + StatesOf(client) + "\n");
  } else if (hwnd != focused) {
    return;
  } else if (event == EVENT_OBJECT_NAMECHANGE) {
    Write("name | " + Text(client, &IAccessible::get_accName) + "\n");
  } else if (event == EVENT_OBJECT_DESCRIPTIONCHANGE) {
    Write("description | " + Text(client, &IAccessible::get_accDescription) + "\n");
  } else if (event == EVENT_OBJECT_STATECHANGE) {
    Write("state | " + StatesOf(client) + "\n");
  }
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
  if (events == nullptr || object != OBJID_CLIENT || child != CHILDID_SELF) return;
  if (ClassOf(hwnd) != kovarine::platform::Win32Picture::kClassName) return;
  if (following) {
    if (IAccessible* client = kovarine::tools::ClientObject(hwnd)) {
      Follow(event, hwnd, *client);
      client->Release();
    }
    return;
  }
  const char* name = event == EVENT_OBJECT_NAMECHANGE          ? "name"
                     : event == EVENT_OBJECT_DESCRIPTIONCHANGE ? "description"
                     : event == EVENT_OBJECT_VALUECHANGE       ? "value"
                     : event == EVENT_OBJECT_STATECHANGE       ? "state"
                     : event == EVENT_OBJECT_FOCUS             ? "focus"
                                                               : nullptr;
  if (name == nullptr) return;
  IAccessible* client = kovarine::tools::ClientObject(hwnd);
  std::string line = std::string(name) + " | ";
  if (client != nullptr) {
    line += RoleOf(*client) + " | " + Text(*client, &IAccessible::get_accName);
    client->Release();
  }
  line += "\n";
  Write(line);
}

int Listen(const std::wstring& path, int seconds) {
  events = _wfopen(path.c_str(), L"wb");
  if (events == nullptr) return 1;
  const HWINEVENTHOOK hook =
      SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, &Heard, 0, 0, WINEVENT_OUTOFCONTEXT);
  if (hook == nullptr) return 1;
  // Registered: the first line says so.
  std::fputs("ready\n", events);
  std::fflush(events);
  const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds) * 1000;
  while (GetTickCount64() < end) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  UnhookWinEvent(hook);
  std::fclose(events);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  int status = 2;
  if (argc == 3 && std::wcscmp(argv[1], L"tree") == 0) {
    Tree tree;
    EnumWindows(&AddForm, reinterpret_cast<LPARAM>(&tree));
    status = WriteWhole(argv[2], tree.text) ? 0 : 1;
  } else if (argc == 4 && std::wcscmp(argv[1], L"listen") == 0) {
    status = Listen(argv[2], _wtoi(argv[3]));
  } else if (argc == 4 && std::wcscmp(argv[1], L"follow") == 0) {
    following = true;
    status = Listen(argv[2], _wtoi(argv[3]));
  }
  CoUninitialize();
  return status;
}
