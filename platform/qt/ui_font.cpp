#include "platform/qt/ui_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace kovarine::platform {

QStringList UiFontCandidates() {
  // Measured at 9 points, 96 dots per inch ("W", a digit, line height; blank columns between the
  // year graph's month numbers against the widest gap inside one; the right end of the ink of
  // " 合計：1211時間 48分" in the 112-pixel strip): Ume UI Gothic 9, 6, 12; 6 against 4; 108.
  // IPAPGothic 11, 8, 13; 2 against 5; 119. TakaoPGothic the same glyphs. VL PGothic 11, 8, 12;
  // 1 against 4; 125. IPAexGothic 11, 8, 13; 1 against 4; 124. Noto Sans CJK JP 11, 7, 17; 3
  // against 2; 118. The fixed-pitch IPAGothic 6, 6, 13 last, as it cuts hour labels of three
  // digits.
  return {QStringLiteral("Ume UI Gothic"), QStringLiteral("IPAPGothic"),       QStringLiteral("TakaoPGothic"),
          QStringLiteral("VL PGothic"),    QStringLiteral("IPAexGothic"),      QStringLiteral("Noto Sans CJK JP"),
          QStringLiteral("IPAGothic")};
}

QString UiFontFamily() {
  static const QString family = [] {
    // The database lists the faces by their localized names under a Japanese fontconfig
    // language; hasFamily knows them by either, but in Qt 6.4 its first call answers before the
    // database is filled (false for a face that is there), so fill it first.
    (void)QFontDatabase::families();
    for (const QString& candidate : UiFontCandidates()) {
      if (QFontDatabase::hasFamily(candidate)) return candidate;
    }
    return QFontInfo(QGuiApplication::font()).family();
  }();
  return family;
}

std::string UiFontNote() {
  const QString preferred = UiFontCandidates().front();
  if (UiFontFamily() == preferred) return {};
  return (preferred + QStringLiteral(" is not installed (Debian package fonts-horai-umefont); the texts are drawn with ") +
          UiFontFamily() + QStringLiteral(" and may not fit the window's text strip."))
      .toStdString();
}

QFont UiFont(const Font& font) {
  QStringList families = UiFontCandidates();
  families.removeAll(UiFontFamily());
  families.prepend(UiFontFamily());
  QFont result;
  result.setFamilies(families);
  result.setPointSizeF(font.points);
  result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
  result.setStyleStrategy(QFont::NoAntialias);
  result.setHintingPreference(QFont::PreferFullHinting);
  return result;
}

}  // namespace kovarine::platform
