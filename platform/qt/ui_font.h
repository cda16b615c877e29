// The meter's user-interface font on Qt: a proportional Japanese Gothic whose metrics fit the
// 112-pixel text strip and the hour labels' margin (at 9 points and 96 dots per inch: "W" 11
// pixels, digits 8, the plan line " 制度：10時間コース" 105 of the 112), with the nearest
// installed face standing in when it is missing.
#pragma once

#include <string>

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/surface.h"

namespace kovarine::platform {

// The faces in order of preference: the first is the meter's font (Debian's
// fonts-ipafont-gothic); the others, nearest metrics first, stand in when it is missing.
QStringList UiFontCandidates();

// The first candidate the font database holds, or the application font's family when it holds
// none of them. Resolved once; needs a QGuiApplication.
QString UiFontFamily();

// Empty when the meter's font is installed; otherwise one line saying which face draws instead
// and which package brings the meter's font, for the program to print at its start.
std::string UiFontNote();

// UiFontFamily at the points and weight, with the other candidates behind it for characters it
// lacks; never antialiased, fully hinted.
QFont UiFont(const Font& font);

}  // namespace kovarine::platform
