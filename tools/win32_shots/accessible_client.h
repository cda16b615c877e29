// Reading a window's client object as Active Accessibility's clients do, for the tool that lists
// what a screen reader finds and for the Win32 tests: the object, and its texts for itself.
#pragma once

#include <string>

#include "platform/win32/wide_text.h"
#include "platform/win32/windows_api.h"

#include <objbase.h>
#include <oleacc.h>

namespace kovarine::tools {

// The child id of the object itself.
inline VARIANT SelfChild() {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  return self;
}

// One of the object's own texts (get_accName, get_accDescription, ...), UTF-8; empty when it
// gives none.
inline std::string ReadText(IAccessible& object, HRESULT (STDMETHODCALLTYPE IAccessible::*get)(VARIANT, BSTR*)) {
  BSTR text = nullptr;
  if ((object.*get)(SelfChild(), &text) != S_OK || text == nullptr) return {};
  std::string utf8 = platform::ToUtf8(std::wstring(text, SysStringLen(text)));
  SysFreeString(text);
  return utf8;
}

// The window's client object, which the caller releases; null when there is none.
inline IAccessible* ClientObject(HWND hwnd, HRESULT* result = nullptr) {
  IAccessible* object = nullptr;
  const HRESULT got = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                                 reinterpret_cast<void**>(&object));
  if (result != nullptr) *result = got;
  return SUCCEEDED(got) ? object : nullptr;
}

}  // namespace kovarine::tools
