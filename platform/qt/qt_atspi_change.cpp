#include "platform/qt/qt_atspi_change.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QVariantMap>

namespace kovarine::platform {
namespace {

// The connection name and object paths of Qt's AT-SPI bridge (qtbase, dbusconnection and
// atspiadaptor): an object's path is the prefix and its accessible unique id.
const QString kBridgeConnection = QStringLiteral("a11y");
const QString kObjectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");
const QString kObjectEvents = QStringLiteral("org.a11y.atspi.Event.Object");

}  // namespace

bool SendAtSpiTextChange(QObject* object, QAccessible::Event kind, const QString& text) {
#ifdef Q_OS_LINUX
  const char* property = kind == QAccessible::NameChanged          ? "accessible-name"
                         : kind == QAccessible::DescriptionChanged ? "accessible-description"
                                                                   : nullptr;
  if (property == nullptr || !QAccessible::isActive()) return false;
  QDBusConnection bridge(kBridgeConnection);
  if (!bridge.isConnected()) return false;
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  if (accessible == nullptr || !accessible->isValid()) return false;
  const QString path = kObjectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
  QDBusMessage signal = QDBusMessage::createSignal(path, kObjectEvents, QStringLiteral("PropertyChange"));
  // AT-SPI's event arguments: kind, two numbers, the data, and properties (none).
  signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(text)) << QVariantMap();
  return bridge.send(signal);
#else
  (void)object, (void)kind, (void)text;
  return false;
#endif
}

}  // namespace kovarine::platform
