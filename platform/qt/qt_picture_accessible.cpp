#include "platform/qt/qt_picture_accessible.h"

#include <algorithm>

#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_picture_widget.h"
#include "platform/qt/qt_text.h"

namespace kovarine::platform {
namespace {

// The pictures, and the forms' windows as windows and dialogs (a plain QWidget is a filler).
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  (void)className;
  // The cast finds the type because QtPictureWidget declares no Q_OBJECT: its class name reads as
  // QWidget's.
  if (auto* picture = dynamic_cast<QtPictureWidget*>(object)) return new QtPictureAccessible(picture);
  if (auto* form = dynamic_cast<QtFormWindow*>(object)) {
    return new QAccessibleWidget(form, form->parentWidget() != nullptr ? QAccessible::Dialog : QAccessible::Window);
  }
  // Null leaves the object to Qt's other factories.
  return nullptr;
}

}  // namespace

QtPictureAccessible::QtPictureAccessible(QtPictureWidget* picture) : QAccessibleWidget(picture) {}

void QtPictureAccessible::Install() {
  // The constructor of every picture calls this; the static's initialiser runs on the first call
  // alone.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

QtPictureWidget* QtPictureAccessible::picture() const { return static_cast<QtPictureWidget*>(widget()); }

bool QtPictureAccessible::HasText() const {
  return ReadsAsText(picture()->accessible().role);
}

QString QtPictureAccessible::Value() const { return ToQString(picture()->accessible().value); }

void* QtPictureAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast comes before the conversion to void*: the text interface is a second base, at another
  // address than this.
  if (type == QAccessible::TextInterface && HasText()) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role QtPictureAccessible::role() const {
  switch (picture()->accessible().role) {
    case AccessibleRole::Graphic: return QAccessible::Graphic;
    case AccessibleRole::Chart: return QAccessible::Chart;
    // A button that stays on or off is a check box to AT-SPI (Qt's bridge has no toggle button
    // for a plain widget), whose checked state screen readers speak.
    case AccessibleRole::Button: return picture()->accessible().checkable ? QAccessible::CheckBox : QAccessible::Button;
    case AccessibleRole::Text: return QAccessible::StaticText;
    case AccessibleRole::None: break;
  }
  return QAccessibleWidget::role();
}

QAccessible::State QtPictureAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  const AccessibleText& texts = picture()->accessible();
  state.checkable = texts.checkable;
  state.checked = texts.checkable && texts.checked;
  if (TakesFocus(texts.role) || texts.focused) state.focusable = true;
  state.focused = texts.focused;
  state.readOnly = HasText();
  return state;
}

QString QtPictureAccessible::text(QAccessible::Text kind) const {
  const AccessibleText& texts = picture()->accessible();
  switch (kind) {
    case QAccessible::Name: return ToQString(texts.name);
    case QAccessible::Description: return ToQString(texts.description);
    case QAccessible::Value: return ToQString(texts.value);
    case QAccessible::Accelerator: return ToQString(texts.shortcut);
    default: return QAccessibleWidget::text(kind);
  }
}

void QtPictureAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  (void)selectionIndex;
  *startOffset = 0;
  *endOffset = 0;
}

QString QtPictureAccessible::text(int startOffset, int endOffset) const {
  const QString value = Value();
  // The end is settled first because it bounds the start. With the value "12.5", (1, -1) gives
  // "2.5" and (9, 2) gives an empty string.
  if (endOffset < 0 || endOffset > value.size()) endOffset = static_cast<int>(value.size());
  startOffset = std::clamp(startOffset, 0, endOffset);
  return value.mid(startOffset, endOffset - startOffset);
}

// Counts UTF-16 units, as the offsets of text() do, not the UTF-8 bytes of the stored value.
int QtPictureAccessible::characterCount() const { return static_cast<int>(Value().size()); }

// The value is not drawn where its characters could be found: the whole control stands for it.
QRect QtPictureAccessible::characterRect(int offset) const {
  (void)offset;
  return rect();
}

int QtPictureAccessible::offsetAtPoint(const QPoint& point) const {
  (void)point;
  return -1;
}

QString QtPictureAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  (void)offset;
  *startOffset = 0;
  *endOffset = characterCount();
  // No attributes, over one run that spans the whole value.
  return {};
}

QStringList QtPictureAccessible::actionNames() const {
  if (picture()->accessible().role != AccessibleRole::Button) return QAccessibleWidget::actionNames();
  return {pressAction()};
}

void QtPictureAccessible::doAction(const QString& actionName) {
  if (picture()->accessible().role == AccessibleRole::Button && actionName == pressAction()) {
    picture()->Click();
    return;
  }
  QAccessibleWidget::doAction(actionName);
}

QStringList QtPictureAccessible::keyBindingsForAction(const QString& actionName) const {
  const std::string& shortcut = picture()->accessible().shortcut;
  // Without a shortcut the list is empty, rather than holding one empty string.
  if (actionName != pressAction() || shortcut.empty()) return {};
  return {ToQString(shortcut)};
}

}  // namespace kovarine::platform
