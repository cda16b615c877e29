// The meter's user-interface font on Qt: a proportional Japanese Gothic in the manner of the
// Windows user-interface face (narrow kana, a line one em high) that keeps the view panel's texts
// whole and apart (at 9 points and 96 dots per inch: "W" 9 pixels, digits 6, a line 12 high, the
// year total " 合計：1211時間 48分" inked to x 108 of the 112-pixel text strip), with the nearest
// installed face standing in when it is missing.
#pragma once

#include <string>

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/surface.h"

namespace kovarine::platform {

// The faces in order of preference: the first is the meter's font (Debian's
// fonts-horai-umefont); the others, nearest metrics first, stand in when it is missing.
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
