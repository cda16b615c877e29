#include "platform/qt/qt_menu_accessible.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace kovarine::platform {
namespace {

constexpr char kReadable[] = "kovarineReadableMenu";

bool IsReadable(const QObject* object) {
  return object != nullptr && object->property(kReadable).toBool();
}

// The marked menu that holds ACTION (Qt 6 lists the widgets an action was added to).
QMenu* OwnerOf(const QAction* action) {
  for (QObject* object : action->associatedObjects()) {
    auto* menu = qobject_cast<QMenu*>(object);
    if (IsReadable(menu) && menu->actions().contains(action)) return menu;
  }
  return nullptr;
}

// A caption as read: a single & marks a mnemonic, && is an &.
QString WithoutMnemonic(QString text) {
  for (qsizetype at = text.indexOf(u'&'); at >= 0 && at < text.size(); at = text.indexOf(u'&', at + 1)) {
    text.remove(at, 1);
  }
  return text;
}

// Qt asks the factories installed last first, so a marked QMenu takes this interface rather than
// Qt's own.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  (void)className;
  if (auto* menu = qobject_cast<QMenu*>(object); IsReadable(menu)) return new QtMenuAccessible(menu);
  if (auto* action = qobject_cast<QAction*>(object)) {
    if (QMenu* owner = OwnerOf(action)) return new QtMenuItemAccessible(owner, action);
  }
  return nullptr;
}

}  // namespace

void MarkReadableMenu(QMenu& menu) {
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
  menu.setProperty(kReadable, true);
}

QtMenuAccessible::QtMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* QtMenuAccessible::menu() const { return static_cast<QMenu*>(widget()); }

int QtMenuAccessible::childCount() const { return static_cast<int>(menu()->actions().size()); }

QAccessibleInterface* QtMenuAccessible::child(int index) const {
  const QList<QAction*> actions = menu()->actions();
  if (index < 0 || index >= actions.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(actions.at(index));
}

int QtMenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  return static_cast<int>(menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* QtMenuAccessible::childAt(int x, int y) const {
  QAction* action = menu()->actionAt(menu()->mapFromGlobal(QPoint(x, y)));
  if (action == nullptr || action->isSeparator()) return nullptr;
  return QAccessible::queryAccessibleInterface(action);
}

// A submenu's parent is the item that opens it.
QAccessibleInterface* QtMenuAccessible::parent() const {
  if (QAction* opener = menu()->menuAction(); opener != nullptr && OwnerOf(opener) != nullptr) {
    return QAccessible::queryAccessibleInterface(opener);
  }
  return QAccessibleWidget::parent();
}

QString QtMenuAccessible::text(QAccessible::Text kind) const {
  const QString text = QAccessibleWidget::text(kind);
  if (kind == QAccessible::Name && text.isEmpty()) return WithoutMnemonic(menu()->title());
  return text;
}

QtMenuItemAccessible::QtMenuItemAccessible(QMenu* owner, QAction* action) : owner_(owner), action_(action) {}

bool QtMenuItemAccessible::isValid() const { return owner_ != nullptr && action_ != nullptr; }

QObject* QtMenuItemAccessible::object() const { return action_; }

QWindow* QtMenuItemAccessible::window() const {
  return owner_ != nullptr ? owner_->windowHandle() : nullptr;
}

QAccessibleInterface* QtMenuItemAccessible::parent() const { return QAccessible::queryAccessibleInterface(owner_); }

int QtMenuItemAccessible::childCount() const { return action_->menu() != nullptr ? 1 : 0; }

QAccessibleInterface* QtMenuItemAccessible::child(int index) const {
  if (index != 0 || action_->menu() == nullptr) return nullptr;
  return QAccessible::queryAccessibleInterface(action_->menu());
}

int QtMenuItemAccessible::indexOfChild(const QAccessibleInterface* child) const {
  return child != nullptr && action_->menu() != nullptr && child->object() == action_->menu() ? 0 : -1;
}

QAccessibleInterface* QtMenuItemAccessible::childAt(int x, int y) const {
  QAccessibleInterface* submenu = child(0);
  return submenu != nullptr && submenu->rect().contains(x, y) ? submenu : nullptr;
}

QString QtMenuItemAccessible::text(QAccessible::Text kind) const {
  if (kind != QAccessible::Name) return {};
  return WithoutMnemonic(action_->text());
}

QRect QtMenuItemAccessible::rect() const {
  if (!isValid()) return {};
  return owner_->actionGeometry(action_).translated(owner_->mapToGlobal(QPoint(0, 0)));
}

// Qt's AT-SPI bridge (6.4) knows no radio or check menu item and no submenu: an exclusive
// choice reads as a radio button, a switch as a check box, a submenu's item as an expandable
// menu item.
QAccessible::Role QtMenuItemAccessible::role() const {
  if (action_->isSeparator()) return QAccessible::Separator;
  if (action_->menu() != nullptr || !action_->isCheckable()) return QAccessible::MenuItem;
  const QActionGroup* group = action_->actionGroup();
  return group != nullptr && group->isExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QAccessible::State QtMenuItemAccessible::state() const {
  QAccessible::State state;
  const QMenu* owner = owner_.data();
  if (owner == nullptr || !isValid()) {
    state.invalid = true;
    return state;
  }
  state.invisible = !owner->isVisible() || !action_->isVisible();
  state.focusable = !action_->isSeparator();
  state.focused = owner->activeAction() == action_;
  state.disabled = action_->isSeparator() || !action_->isEnabled();
  state.checkable = action_->isCheckable();
  state.checked = action_->isChecked();
  if (const QMenu* submenu = action_->menu()) {
    state.expandable = true;
    state.expanded = submenu->isVisible();
    state.collapsed = !submenu->isVisible();
  }
  return state;
}

void* QtMenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
  return nullptr;
}

QStringList QtMenuItemAccessible::actionNames() const {
  if (action_->isSeparator()) return {};
  return {action_->menu() != nullptr ? showMenuAction() : pressAction()};
}

void QtMenuItemAccessible::doAction(const QString& actionName) {
  if (!action_->isEnabled()) return;
  if (actionName == pressAction() && action_->menu() == nullptr) {
    action_->trigger();
  } else if (actionName == showMenuAction() && action_->menu() != nullptr) {
    owner_->setActiveAction(action_);
  }
}

QStringList QtMenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  (void)actionName;
  return {};
}

}  // namespace kovarine::platform
