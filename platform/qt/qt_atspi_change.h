// Name and description changes told to screen readers on Linux with the new text as the event's
// data. Qt 6.4's AT-SPI bridge sends these two events with the object's path where the text
// belongs, and a screen reader then has nothing to say (Orca fails on it and speaks nothing);
// this sends the event on the bridge's own bus connection, in the form later Qt versions send.
#pragma once

#include <QAccessible>
#include <QString>

class QObject;

namespace kovarine::platform {

// Tells that OBJECT's accessible name (NameChanged) or description (DescriptionChanged) is now
// TEXT, on the bridge's connection and under the object's path there. False when nothing was sent
// (another event kind, no accessibility bridge connected, or no interface for the object): the
// caller then sends Qt's own event. UI thread only.
bool SendAtSpiTextChange(QObject* object, QAccessible::Event kind, const QString& text);

}  // namespace kovarine::platform
