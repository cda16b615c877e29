// first_paint_qt: a plain Qt Widgets window of the meter's design size with one line of Japanese
// text, started and shown the way the meter is, up to its first paint; the measure of Qt's own
// start (its libraries, the font database, the first window) beside the meter's.
#include <QApplication>
#include <QLabel>

#include "bench/first_paint.h"
#include "platform/qt/gui_session.h"

int main(int argc, char** argv) {
  kovarine::platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  kovarine::bench::FirstPaintExit firstPaint;
  app.installEventFilter(&firstPaint);
  QLabel window(QStringLiteral("月間積み上げｸﾞﾗﾌ  2029年 11月"));
  window.setWindowTitle(QStringLiteral("Kovarine"));
  window.setGeometry(100, 100, 338, 112);
  window.show();
  return QApplication::exec();
}
