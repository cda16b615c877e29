// Reading a window's client object as Active Accessibility's clients do, for the Win32 tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/accessible.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <objbase.h>
#include <oleacc.h>

namespace kovarine::test {

// COM for the thread, as the program has it: the accessible objects are marshalled.
struct Com {
  Com() : result(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~Com() {
    if (SUCCEEDED(result)) CoUninitialize();
  }
  HRESULT result;
};

inline std::string Read(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  if ((object.*get)(self, &text) != S_OK || text == nullptr) return {};
  std::string utf8 = platform::ToUtf8(std::wstring(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

inline platform::AccessibleText ReadBack(HWND hwnd) {
  platform::AccessibleText read;
  IAccessible* object = nullptr;
  const HRESULT got = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&object));
  if (FAILED(got) || object == nullptr) {
    ADD_FAILURE() << "no client object: " << std::hex << static_cast<unsigned long>(got);
    return read;
  }
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT role;
  VariantInit(&role);
  if (object->get_accRole(self, &role) == S_OK && role.vt == VT_I4) {
    switch (role.lVal) {
      case ROLE_SYSTEM_CHART: read.role = platform::AccessibleRole::Chart; break;
      case ROLE_SYSTEM_GRAPHIC: read.role = platform::AccessibleRole::Graphic; break;
      case ROLE_SYSTEM_PUSHBUTTON: read.role = platform::AccessibleRole::Button; break;
      case ROLE_SYSTEM_STATICTEXT: read.role = platform::AccessibleRole::Text; break;
      default: break;
    }
  }
  read.name = Read(*object, &IAccessible::get_accName);
  read.description = Read(*object, &IAccessible::get_accDescription);
  read.value = Read(*object, &IAccessible::get_accValue);
  read.shortcut = Read(*object, &IAccessible::get_accKeyboardShortcut);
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
