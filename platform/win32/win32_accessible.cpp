#include "platform/win32/win32_accessible.h"

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_picture.h"

namespace kovarine::platform {
namespace {

// The type is tested first because lVal shares its storage with the VARIANT's other types.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

constexpr const wchar_t* kPressAction = L"Press";

}  // namespace

Win32PictureAccessible* Win32PictureAccessible::Create(HWND hwnd, Win32Picture& picture) {
  IAccessible* standard = nullptr;
  if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&standard))) ||
      standard == nullptr) {
    return nullptr;
  }
  // The new object takes over the reference to the standard object and releases it in Disconnect
  // or the destructor.
  return new Win32PictureAccessible(picture, standard);
}

Win32PictureAccessible::Win32PictureAccessible(Win32Picture& picture, IAccessible* standard)
    : picture_(&picture), standard_(standard) {}

Win32PictureAccessible::~Win32PictureAccessible() {
  if (standard_ != nullptr) standard_->Release();
}

// Clients may keep their references after this, so the object itself stays. Both pointers are
// cleared, which makes a second call harmless and keeps the destructor from releasing the standard
// object twice.
void Win32PictureAccessible::Disconnect() {
  picture_ = nullptr;
  if (standard_ != nullptr) standard_->Release();
  standard_ = nullptr;
}

// The result points to the picture's own texts, so use it within the call and do not keep it.
const AccessibleText* Win32PictureAccessible::Texts(const VARIANT& child) const {
  if (picture_ == nullptr || !IsSelf(child)) return nullptr;
  return &picture_->accessible();
}

// An empty text gives a null string and S_FALSE, COM's way of saying that there is none. Otherwise
// the caller receives a new BSTR and must free it.
HRESULT Win32PictureAccessible::Text(const std::string& text, BSTR* out) {
  if (out == nullptr) return E_INVALIDARG;
  *out = nullptr;
  if (text.empty()) return S_FALSE;
  const std::wstring wide = ToWide(text);
  *out = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  return *out != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT Win32PictureAccessible::QueryInterface(REFIID riid, void** object) {
  if (object == nullptr) return E_POINTER;
  // The three interfaces share one pointer, as IAccessible derives from IDispatch and that from
  // IUnknown. The caller gets a reference of its own and must release it.
  if (riid == __uuidof(IUnknown) || riid == __uuidof(IDispatch) || riid == __uuidof(IAccessible)) {
    *object = static_cast<IAccessible*>(this);
    AddRef();
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG Win32PictureAccessible::AddRef() { return ++references_; }

ULONG Win32PictureAccessible::Release() {
  // Kept in a local because references_ is gone once the object has deleted itself.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT Win32PictureAccessible::GetTypeInfoCount(UINT* count) {
  if (count == nullptr) return E_POINTER;
  *count = 0;
  return S_OK;
}

// The standard object answers for the object's place, children, selection and help.
HRESULT Win32PictureAccessible::get_accParent(IDispatch** parent) {
  // Standard receives the method as a member pointer along with its arguments, so these forwards
  // differ only in what they name.
  return Standard(&IAccessible::get_accParent, parent);
}
HRESULT Win32PictureAccessible::get_accChildCount(long* count) {
  return Standard(&IAccessible::get_accChildCount, count);
}
HRESULT Win32PictureAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
  return Standard(&IAccessible::get_accChild, child, dispatch);
}
HRESULT Win32PictureAccessible::get_accHelp(VARIANT child, BSTR* help) {
  return Standard(&IAccessible::get_accHelp, child, help);
}
HRESULT Win32PictureAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return Standard(&IAccessible::get_accHelpTopic, file, child, topic);
}
HRESULT Win32PictureAccessible::get_accFocus(VARIANT* child) { return Standard(&IAccessible::get_accFocus, child); }
HRESULT Win32PictureAccessible::get_accSelection(VARIANT* children) {
  return Standard(&IAccessible::get_accSelection, children);
}
HRESULT Win32PictureAccessible::accSelect(long flags, VARIANT child) {
  return Standard(&IAccessible::accSelect, flags, child);
}
HRESULT Win32PictureAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  return Standard(&IAccessible::accLocation, left, top, width, height, child);
}
HRESULT Win32PictureAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return Standard(&IAccessible::accNavigate, direction, start, end);
}
HRESULT Win32PictureAccessible::accHitTest(long left, long top, VARIANT* child) {
  return Standard(&IAccessible::accHitTest, left, top, child);
}

HRESULT Win32PictureAccessible::get_accName(VARIANT child, BSTR* name) {
  // Names both the field that holds the picture's text and the standard method for the same
  // question; value, description and shortcut follow the same pattern.
  return TextOrStandard(child, &AccessibleText::name, &IAccessible::get_accName, name);
}

HRESULT Win32PictureAccessible::get_accValue(VARIANT child, BSTR* value) {
  return TextOrStandard(child, &AccessibleText::value, &IAccessible::get_accValue, value);
}

HRESULT Win32PictureAccessible::get_accDescription(VARIANT child, BSTR* description) {
  return TextOrStandard(child, &AccessibleText::description, &IAccessible::get_accDescription, description);
}

HRESULT Win32PictureAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return TextOrStandard(child, &AccessibleText::shortcut, &IAccessible::get_accKeyboardShortcut, shortcut);
}

HRESULT Win32PictureAccessible::get_accRole(VARIANT child, VARIANT* role) {
  const AccessibleText* texts = Texts(child);
  if (texts == nullptr || texts->role == AccessibleRole::None) {
    return Standard(&IAccessible::get_accRole, child, role);
  }
  if (role == nullptr) return E_INVALIDARG;
  role->vt = VT_I4;
  switch (texts->role) {
    case AccessibleRole::Graphic: role->lVal = ROLE_SYSTEM_GRAPHIC; break;
    case AccessibleRole::Chart: role->lVal = ROLE_SYSTEM_CHART; break;
    // A button that stays on or off is a check button, whose checked state screen readers speak.
    case AccessibleRole::Button: role->lVal = texts->checkable ? ROLE_SYSTEM_CHECKBUTTON : ROLE_SYSTEM_PUSHBUTTON; break;
    case AccessibleRole::Text: role->lVal = ROLE_SYSTEM_STATICTEXT; break;
    case AccessibleRole::None: break;
  }
  return S_OK;
}

HRESULT Win32PictureAccessible::get_accState(VARIANT child, VARIANT* state) {
  if (standard_ == nullptr) return RPC_E_DISCONNECTED;
  // The standard object's state is the base, so its other bits, such as invisible or unavailable,
  // survive the changes below. Its answer is returned as it is when it failed, when it is no VT_I4
  // or when there are no texts.
  const HRESULT result = standard_->get_accState(child, state);
  const AccessibleText* texts = Texts(child);
  if (FAILED(result) || texts == nullptr || state == nullptr || state->vt != VT_I4) return result;
  // The pictures never hold the keyboard's focus themselves: the form's window does.
  state->lVal &= ~static_cast<long>(STATE_SYSTEM_FOCUSED | STATE_SYSTEM_FOCUSABLE);
  // Focusable follows from the role, focused from the picture's own flag, so the two bits are set
  // independently.
  if (TakesFocus(texts->role)) state->lVal |= STATE_SYSTEM_FOCUSABLE;
  if (texts->focused) state->lVal |= STATE_SYSTEM_FOCUSED;
  // A checked flag counts only on a checkable picture.
  if (texts->checkable && texts->checked) state->lVal |= STATE_SYSTEM_CHECKED;
  if (ReadsAsText(texts->role)) state->lVal |= STATE_SYSTEM_READONLY;
  return S_OK;
}

HRESULT Win32PictureAccessible::get_accDefaultAction(VARIANT child, BSTR* action) {
  const AccessibleText* texts = Texts(child);
  // Only a missing text falls back to the standard object; a picture that is no button answers for
  // itself that it has no action.
  if (texts == nullptr) return Standard(&IAccessible::get_accDefaultAction, child, action);
  if (action == nullptr) return E_INVALIDARG;
  *action = texts->role == AccessibleRole::Button ? SysAllocString(kPressAction) : nullptr;
  // S_FALSE goes with a null string, which is what roles other than Button get.
  return *action != nullptr ? S_OK : S_FALSE;
}

HRESULT Win32PictureAccessible::accDoDefaultAction(VARIANT child) {
  const AccessibleText* texts = Texts(child);
  if (texts == nullptr) return Standard(&IAccessible::accDoDefaultAction, child);
  // Matches get_accDefaultAction, which names an action for buttons only.
  if (texts->role != AccessibleRole::Button) return DISP_E_MEMBERNOTFOUND;
  // picture_ is not null here, since Texts returned a text.
  picture_->Click();
  return S_OK;
}

}  // namespace kovarine::platform
