// The popup menus as a screen reader should read them. Qt 6.4 shows every item as a plain menu
// item without its kind, so a reader names no submenu and says nothing of an unchecked item; its
// AT-SPI bridge has no role for a submenu, a radio item or a check item. These interfaces give
// each item the nearest role the bridge has: an exclusive choice is a radio button, a switch a
// check box (both checkable, checked or not), an item that opens a submenu is expandable and
// collapsed or expanded with the submenu as its one child, a disabled item is disabled.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

namespace kovarine::platform {

// Marks MENU as one of the program's popup menus: it and its items take these interfaces (the
// factory that gives them is installed with the first menu marked, before its interface is
// asked for).
void MarkReadableMenu(QMenu& menu);

// A marked menu: a popup menu whose children are its items, each found by its action.
class QtMenuAccessible final : public QAccessibleWidget {
 public:
  explicit QtMenuAccessible(QMenu* menu);
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text kind) const override;

 private:
  QMenu* menu() const;
};

// One item of a marked menu (OWNER), read through its ACTION.
class QtMenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  QtMenuItemAccessible(QMenu* owner, QAction* action);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int index) const override;
  int childCount() const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override { (void)kind, (void)text; }
  QRect rect() const override;
  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // Actions: press (a command, a switch, a choice) or show the submenu.
  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QPointer<QMenu> owner_;
  QPointer<QAction> action_;
};

}  // namespace kovarine::platform
