#include "platform/qt/qt_services.h"


#include <QActionGroup>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QProxyStyle>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "base/install_layout.h"
#include "platform/monitor_list.h"
#include "platform/qt/qt_file_watch.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_menu_accessible.h"
#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/x11_window_state.h"

namespace kovarine::platform {
namespace {


// Disabled items take the keyboard's highlight, as in the menus of Windows, so that a screen
// reader names them ("ｵｰﾊﾞｰしたら自動", disabled) instead of the arrow keys passing them in silence;
// choosing one still does nothing.
class MenuStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

void AddItems(QMenu& menu, const std::vector<MenuItem>& items) {
  MarkReadableMenu(menu);
  auto* style = new MenuStyle;
  style->setParent(&menu);
  menu.setStyle(style);
  // Each run of neighbouring choices is an exclusive group: radio items to assistive technology.
  QActionGroup* choices = nullptr;
  for (const MenuItem& item : items) {
    if (item.mark != MenuMark::Choice) choices = nullptr;
    if (item.separator) {
      menu.addSeparator();
    } else if (!item.submenu.empty()) {
      QMenu* submenu = menu.addMenu(ToQString(item.caption));
      submenu->setEnabled(item.enabled);
      AddItems(*submenu, item.submenu);
    } else {
      QAction* action = menu.addAction(ToQString(item.caption));
      action->setData(item.id);
      action->setCheckable(item.checked || item.mark != MenuMark::None);
      action->setChecked(item.checked);
      if (item.mark == MenuMark::Choice) {
        if (choices == nullptr) choices = new QActionGroup(&menu);
        choices->addAction(action);
      }
      action->setEnabled(item.enabled);
    }
  }
}

}  // namespace

void QtServices::ShowMessage(std::string_view text, MessageIcon icon) {
  const QMessageBox::Icon kind = icon == MessageIcon::Warning ? QMessageBox::Warning
                                 : icon == MessageIcon::Error ? QMessageBox::Critical
                                                              : QMessageBox::Information;
  QMessageBox box(kind, QStringLiteral("Kovarine"), ToQString(text), QMessageBox::Ok, mainWindow_);
  box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (onMessageBox) {
    QWidget* shown = &box;
    QMetaObject::invokeMethod(&box, [this, shown] { onMessageBox(*shown); }, Qt::QueuedConnection);
  }
  box.exec();
  ReturnFocus();
}

void QtServices::Beep() { QApplication::beep(); }

// The menu opens a pixel right of and below the pointer, which stays on the window: a window
// manager whose focus follows the pointer (twm) takes the focus from the window the pointer
// leaves for a popup, and Qt then closes the popup at once.
std::optional<int> QtServices::ShowPopupMenu(const std::vector<MenuItem>& items) {
  return ExecMenu(items, QCursor::pos() + QPoint(1, 1));
}

std::optional<int> QtServices::ShowPopupMenuAt(const std::vector<MenuItem>& items, PictureControl& control) {
  const auto* picture = dynamic_cast<QtPictureWidget*>(&control);
  if (picture == nullptr) return ExecMenu(items, QCursor::pos());
  return ExecMenu(items, picture->mapToGlobal(picture->InnerOrigin()));
}

std::optional<int> QtServices::ExecMenu(const std::vector<MenuItem>& items, QPoint at) {
  QMenu menu;
  AddItems(menu, items);
  // The item chosen in the menu or any of its submenus, however it was triggered. Both buttons
  // choose an item: QMenu triggers on the release of either.
  const QAction* chosen = nullptr;
  QObject::connect(&menu, &QMenu::triggered, &menu, [&chosen](QAction* action) { chosen = action; });
  if (onPopupMenu) {
    QMetaObject::invokeMethod(&menu, [this, &menu] { onPopupMenu(menu); }, Qt::QueuedConnection);
  }
  const QAction* returned = menu.exec(at);
  if (chosen == nullptr) chosen = returned;
  if (chosen == nullptr || !chosen->data().isValid()) return std::nullopt;
  return chosen->data().toInt();
}

void QtServices::RunModal(FormHandlers& dialog) {
  QtFormWindow window(dialog, *this, mainWindow_);
  if (!window.LoadForm()) return;
  window.LearnFrame();
  if (mainWindow_ != nullptr && dialog.Design().centredOnOwner) window.CentreOnOwner();
  window.show();
  window.activateWindow();
  window.setFocus();
  if (onDialogShown) onDialogShown(window);
  if (window.unloaded()) return;
  QEventLoop loop;
  QtFormWindow* outerWindow = modalWindow_;
  QEventLoop* outerLoop = modalLoop_;
  modalWindow_ = &window;
  modalLoop_ = &loop;
  loop.exec();
  modalWindow_ = outerWindow;
  modalLoop_ = outerLoop;
  ReturnFocus();
}

void QtServices::ReturnFocus() {
  QtFormWindow* owner = modalWindow_ != nullptr ? modalWindow_ : mainWindow_;
  if (life_.ended() || owner == nullptr || !owner->isVisible() || owner->isMinimized()) return;
  owner->activateWindow();
}

void QtServices::SetMainWindow(QtFormWindow* window) {
  mainWindow_ = window;
  // The program ends with its main window through ProgramLife: Qt's quit on the last window
  // closed does not count a Qt::Tool window, which the main window is when it has no task-bar
  // button.
  life_.SetMainForm(window != nullptr ? &window->life() : nullptr);
}

void QtServices::FormClosed(QtFormWindow* window) {
  if (window == modalWindow_ && modalLoop_ != nullptr) modalLoop_->quit();
}

void QtServices::OpenHelpDocument(std::string_view path, std::function<void()> failed) {
  // Without a parent: it goes when xdg-open has ended, and is never destroyed (which would kill
  // it) while xdg-open, which waits for the viewer on some desktops, still runs.
  auto* opener = new QProcess;
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  auto fail = [opener, failed = std::move(failed)] {
    // FailedToStart may come from inside start(): the answer always comes from the event loop.
    QTimer::singleShot(0, [failed] { failed(); });
    opener->deleteLater();
  };
  QObject::connect(opener, &QProcess::finished, opener, [opener, fail](int status, QProcess::ExitStatus how) {
    if (how != QProcess::NormalExit || status != 0) {
      fail();
    } else {
      opener->deleteLater();
    }
  });
  QObject::connect(opener, &QProcess::errorOccurred, opener, [fail](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) fail();
  });
  opener->start(QStringLiteral("xdg-open"), {ToQString(path)});
}

std::string QtServices::ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

std::vector<std::string> QtServices::DataFolders() {
  std::vector<std::string> folders{ProgramFolder()};
  if (folders.front().empty()) return {};
  if (auto installed = InstalledPath(folders.front(), kInstalledDataFolder)) folders.push_back(std::move(*installed));
  return folders;
}

std::vector<Monitor> QtServices::Monitors() {
  std::vector<Monitor> reported;
  const QScreen* primary = QGuiApplication::primaryScreen();
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect bounds = screen->geometry();
    const QRect available = X11ReservedWorkArea(*screen).value_or(screen->availableGeometry());
    reported.push_back(Monitor{ScreenRect{bounds.left(), bounds.top(), bounds.width(), bounds.height()},
                               ScreenRect{available.left(), available.top(), available.width(), available.height()},
                               screen == primary});
  }
  return MonitorList(reported);
}

std::unique_ptr<WatchHandle> QtServices::Watch(std::string_view path, std::function<void()> changed) {
  return QtWatch(path, std::move(changed));
}

std::unique_ptr<Timer> QtServices::CreateTimer(std::function<void()> elapsed) {
  return QtCreateTimer(std::move(elapsed));
}

void QtServices::EndProgram() { life_.EndProgram(); }

void QtServices::Notify(const Notification& notification) { QtNotify(notification); }

}  // namespace kovarine::platform
