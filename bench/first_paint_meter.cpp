// first_paint_meter BILLING_FILE: the kovarine program's start (platform/qt/main.cpp's, through
// the same MeterStart) up to its first painted main window; see first_paint.h.
#include <QApplication>

#include "bench/first_paint.h"
#include "platform/clock.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/meter_start.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  platform::PreferJapaneseFonts();
  platform::MeterStart::ReadAhead(argc, argv);
  QApplication app(argc, argv);
  bench::FirstPaintExit firstPaint;
  app.installEventFilter(&firstPaint);
  platform::DefaultRandomSource random;
  platform::MeterStart meter(platform::MeterStart::ArgumentsOfProcess(), platform::Now(), random,
                             platform::RealFileAccess(), &platform::SystemClock());
  if (!meter.Start()) return 1;
  return meter.Exec();
}
