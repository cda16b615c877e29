// A picture window as Microsoft Active Accessibility reads it: an IAccessible for the window's
// client object (OBJID_CLIENT, answered from WM_GETOBJECT) with the role, texts and states its
// form last set (platform/accessible.h), a button's press as its default action, and the rest
// (place, parent, navigation, children) from the system's standard client object.
#pragma once

#include <string>

#include "platform/accessible.h"
#include "platform/win32/windows_api.h"

#include <oleacc.h>

// __uuidof(IAccessible), never IID_IAccessible: linked statically, mingw's oleacc import library
// resolves that name to a code stub, not to the identifier.

namespace kovarine::platform {

class Win32Picture;

// A COM object is deleted by its own Release, never through its interface, which has no virtual
// destructor.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
class Win32PictureAccessible final : public IAccessible {
 public:
  // A reference of the caller's; null when the system's standard object cannot be made.
  static Win32PictureAccessible* Create(HWND hwnd, Win32Picture& picture);
  // The picture is going: every call answers RPC_E_DISCONNECTED from now on.
  void Disconnect();

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;
  // IDispatch: not scriptable.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return E_NOTIMPL;
  }
  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  Win32PictureAccessible(Win32Picture& picture, IAccessible* standard);
  ~Win32PictureAccessible();
  // The texts, or null when disconnected or asked about another child than the object itself.
  const AccessibleText* Texts(const VARIANT& child) const;
  static HRESULT Text(const std::string& text, BSTR* out);
  // One of the texts of the object itself, or the standard object's answer for another child.
  HRESULT TextOrStandard(const VARIANT& child, std::string AccessibleText::*text,
                         HRESULT (STDMETHODCALLTYPE IAccessible::*standard)(VARIANT, BSTR*), BSTR* out) {
    const AccessibleText* texts = Texts(child);
    return texts != nullptr ? Text(texts->*text, out) : Standard(standard, child, out);
  }
  // The standard object's answer to the call, for all but the texts and states of the object
  // itself; RPC_E_DISCONNECTED once the picture is gone.
  template <typename... Parameters, typename... Arguments>
  HRESULT Standard(HRESULT (STDMETHODCALLTYPE IAccessible::*call)(Parameters...), Arguments... arguments) {
    return standard_ != nullptr ? (standard_->*call)(arguments...) : RPC_E_DISCONNECTED;
  }

  ULONG references_ = 1;
  Win32Picture* picture_;
  IAccessible* standard_;
};
#pragma GCC diagnostic pop

}  // namespace kovarine::platform
