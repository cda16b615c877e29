// A picture widget as Qt's accessibility sees it: the role and texts its form last set
// (platform/accessible.h), the value as the object's text (Qt's AT-SPI bridge has no string
// value), and for a button the press action with its key, which presses and releases it as a
// click does.
#pragma once

#include <QAccessibleWidget>

namespace kovarine::platform {

class QtPictureWidget;

// QAccessibleWidget is already Qt's action interface.
class QtPictureAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit QtPictureAccessible(QtPictureWidget* picture);

  // Installs the factory that gives every QtPictureWidget this interface (and the forms' windows
  // their roles of window and dialog); once per process.
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;

  // Text: the value, read only, no caret and no selection.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override { return 0; }
  void addSelection(int startOffset, int endOffset) override { (void)startOffset, (void)endOffset; }
  void removeSelection(int selectionIndex) override { (void)selectionIndex; }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    (void)selectionIndex, (void)startOffset, (void)endOffset;
  }
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int position) override { (void)position; }
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override { (void)startIndex, (void)endIndex; }
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  // Action: a button's press.
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QtPictureWidget* picture() const;
  // Whether the object reads its value as its text: the graph and the dialog's field.
  bool HasText() const;
  QString Value() const;
};

}  // namespace kovarine::platform
