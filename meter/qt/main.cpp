// kovarine [BILLING_FILE [SETTINGS]]: the meter on Qt Widgets.
#include <cstdio>
#include <string>

#include <QApplication>
#include <QMessageBox>

#include "base/guarded_run.h"
#include "platform/clock.h"
#include "platform/qt/gui_session.h"
#include "meter/qt/meter_start.h"
#include "platform/qt/window_system_choice.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  platform::PreferJapaneseFonts();
  const platform::SessionEnvironment session{qgetenv("QT_QPA_PLATFORM").toStdString(),
                                             qgetenv("WAYLAND_DISPLAY").toStdString(), qgetenv("DISPLAY").toStdString()};
  if (const std::string chosen = platform::ChosenPlatform(session); !chosen.empty()) {
    qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(chosen));
  }
  // Qt is given the program's name only: every argument is the user's (MeterStart).
  const ProgramArguments arguments = MeterStart::ArgumentsOfProcess(argc, argv);
  MeterStart::ReadAhead(arguments);
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  QApplication app(qtArgc, qtArgv);
  if (const std::string note = platform::WindowSystemNote(session, QGuiApplication::platformName().toStdString());
      !note.empty()) {
    std::fprintf(stderr, "kovarine: %s\n", note.c_str());
  }
  // An exception that leaves the meter is told on standard error and in a message box; the
  // status is then 1.
  return RunGuarded(
      [&arguments] {
        platform::DefaultRandomSource random;
        MeterStart meter(arguments, platform::Now(), random,
                                   platform::RealFileAccess(), &platform::SystemClock());
        if (!meter.Start()) return meter.FailedStartStatus();
        return meter.Exec();
      },
      [](const std::string& what) {
        std::fprintf(stderr, "kovarine: %s\n", what.c_str());
        QMessageBox::critical(nullptr, QStringLiteral("Kovarine"), QString::fromStdString(what));
      });
}
