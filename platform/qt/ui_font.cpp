#include "platform/qt/ui_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

namespace kovarine::platform {

QStringList UiFontCandidates() {
  // Measured at 9 points, 96 dots per inch ("W", a digit, " 制度：10時間コース",
  // " 合計：153時間 46分", line height): IPAPGothic 11, 8, 105, 112, 13; TakaoPGothic the same
  // glyphs; VL PGothic 11, 8, 115, 118, 12; IPAexGothic 11, 8, 115, 118, 13; Noto Sans CJK JP
  // 11, 7, 112, 113, 17; the fixed-pitch IPAGothic 6, 6, 114, 114, 13 last, as it cuts hour
  // labels of three digits.
  return {QStringLiteral("IPAPGothic"),  QStringLiteral("TakaoPGothic"),     QStringLiteral("VL PGothic"),
          QStringLiteral("IPAexGothic"), QStringLiteral("Noto Sans CJK JP"), QStringLiteral("IPAGothic")};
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
  return (preferred + QStringLiteral(" is not installed (Debian package fonts-ipafont-gothic); the texts are drawn with ") +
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
