// Reading a window's client object as Active Accessibility's clients do, for the Win32 tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/accessible.h"
#include "tools/win32_shots/accessible_client.h"

namespace kovarine::test {

// COM for the thread, as the program has it: the accessible objects are marshalled.
struct Com {
  Com() : result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~Com() {
    // Each successful CoInitializeEx needs its own CoUninitialize, and that includes S_FALSE,
    // returned when the thread was already initialized. A failed call must not be balanced, or it
    // would undo someone else's initialization.
    if (SUCCEEDED(result)) CoUninitialize();
  }
  HRESULT result;
};

inline platform::AccessibleText ReadBack(HWND hwnd) {
  using tools::ReadText;
  platform::AccessibleText read;
  HRESULT got = S_OK;
  IAccessible* object = tools::ClientObject(hwnd, &got);
  if (object == nullptr) {
    ADD_FAILURE() << "no client object: " << std::hex << static_cast<unsigned long>(got);
    return read;
  }
  const VARIANT self = tools::SelfChild();
  VARIANT role;
  VariantInit(&role);
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
    switch (role.lVal) {
      case ROLE_SYSTEM_CHART: read.role = platform::AccessibleRole::Chart; break;
      case ROLE_SYSTEM_GRAPHIC: read.role = platform::AccessibleRole::Graphic; break;
      case ROLE_SYSTEM_PUSHBUTTON: read.role = platform::AccessibleRole::Button; break;
      case ROLE_SYSTEM_CHECKBUTTON: read.role = platform::AccessibleRole::Button; break;
      case ROLE_SYSTEM_STATICTEXT: read.role = platform::AccessibleRole::Text; break;
      default: break;
    }
  }
  read.name = ReadText(*object, &IAccessible::get_accName);
  read.description = ReadText(*object, &IAccessible::get_accDescription);
  read.value = ReadText(*object, &IAccessible::get_accValue);
  read.shortcut = ReadText(*object, &IAccessible::get_accKeyboardShortcut);
  VARIANT state;
  VariantInit(&state);
  if (object->get_accState(self, &state) == S_OK && state.vt == VT_I4) {
    read.checked = (state.lVal & STATE_SYSTEM_CHECKED) != 0;
    read.focused = (state.lVal & STATE_SYSTEM_FOCUSED) != 0;
  }
  object->Release();
  return read;
}

}  // namespace kovarine::test
