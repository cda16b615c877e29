// first_paint_meter BILLING_FILE: the kovarine program's start (meter/qt/main.cpp's, through
// the same MeterStart) up to its first painted main window; see first_paint.h.
#include <QApplication>

#include "bench/first_paint.h"
#include "platform/clock.h"
#include "platform/qt/gui_session.h"
#include "meter/qt/meter_start.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  platform::PreferJapaneseFonts();
  const ProgramArguments arguments = MeterStart::ArgumentsOfProcess(argc, argv);
  MeterStart::ReadAhead(arguments);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  bench::FirstPaintExit firstPaint;
  app.installEventFilter(&firstPaint);
  platform::DefaultRandomSource random;
  MeterStart meter(arguments, platform::Now(), random,
                             platform::RealFileAccess(), &platform::SystemClock());
  if (!meter.Start()) return 1;
  return meter.Exec();
}
