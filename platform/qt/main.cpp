// kovarine [BILLING_FILE [SETTINGS]]: the meter on Qt Widgets.
#include <cstdio>
#include <string>

#include <QApplication>

#include "platform/clock.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/meter_start.h"
#include "platform/qt/window_system_choice.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  platform::PreferJapaneseFonts();
  const platform::SessionEnvironment session{qgetenv("QT_QPA_PLATFORM").toStdString(),
                                             qgetenv("WAYLAND_DISPLAY").toStdString(), qgetenv("DISPLAY").toStdString()};
  if (const std::string chosen = platform::ChosenPlatform(session); !chosen.empty()) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(chosen));
  }
  QApplication app(argc, argv);
  if (const std::string note = platform::WindowSystemNote(session, QGuiApplication::platformName().toStdString());
      !note.empty()) {
    std::fprintf(stderr, "kovarine: %s\n", note.c_str());
  }
  platform::DefaultRandomSource random;
  platform::MeterStart meter(platform::MeterStart::ArgumentsOfProcess(), platform::Now(), random,
                             platform::RealFileAccess(), &platform::SystemClock());
  if (!meter.Start()) return meter.FailedStartStatus();
  return meter.Exec();
}
