// kovarine [BILLING_FILE [SETTINGS]]: the meter on Qt Widgets.
#include <QApplication>

#include "platform/clock.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/meter_start.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  platform::DefaultRandomSource random;
  platform::MeterStart meter(platform::MeterStart::ArgumentsOfProcess(), platform::Now(), random,
                             platform::RealFileAccess(), &platform::SystemClock());
  if (!meter.Start()) return meter.FailedStartStatus();
  return meter.Exec();
}
