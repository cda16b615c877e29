#include "platform/qt/qt_notifier.h"
#include "platform/qt/qt_text.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QStringList>
#include <QVariantMap>
#include <QtGlobal>

namespace kovarine::platform {
namespace {

// Whether a session bus is there to connect to. Without one, libdbus would fall back on
// launching a bus of its own for the X display (dbus-launch), which is no business of a meter.
bool SessionBusNamed() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return true;
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}

}  // namespace

void QtNotify(const Notification& notification) {
  if (!SessionBusNamed()) return;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
      QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("Notify"));
  QVariantMap hints;
  hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("kovarine"));
  call << QStringLiteral("Kovarine") << 0U << QStringLiteral("kovarine") << ToQString(notification.title)
       << ToQString(notification.body).toHtmlEscaped() << QStringList() << hints << -1;
  // Sent without waiting: the answer (the notification's id, or an error when no service
  // answers) is dropped.
  static_cast<void>(bus.send(call));
}

}  // namespace kovarine::platform
