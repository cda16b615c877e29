// kovarine [BILLING_FILE [SETTINGS]]: the meter on Qt Widgets.
#include <cstdio>
#include <string>

#include <QApplication>

#include "platform/qt/gui_session.h"

#include "app/fom_main.h"
#include "platform/clock.h"
#include "platform/qt/argument_text.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/ui_font.h"
#include "platform/qt/window_system_choice.h"
#include "resources/images.h"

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
  QApplication::setApplicationName(QStringLiteral("Kovarine"));
  // Menus, tool tips and message boxes in the meter's face too.
  QApplication::setFont(platform::UiFont(platform::Font{9.0, false}));
  if (const std::string note = platform::UiFontNote(); !note.empty()) std::fprintf(stderr, "kovarine: %s\n", note.c_str());

  std::vector<std::string> arguments;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());

  platform::DefaultRandomSource random;
  fomMain form(platform::ArgumentText(arguments), platform::Now(), random, platform::RealFileAccess(),
               &platform::SystemClock());
  platform::QtServices services;
  platform::QtFormWindow window(form, services);
  services.SetMainWindow(&window);
  QApplication::setWindowIcon(platform::ToQIcon({&WindowIcon(32), &WindowIcon(16)}));
  if (!window.LoadForm()) return form.programEnd() == ProgramEnd::NoArguments ? 0 : 1;
  window.ShowAsPlaced();
  services.SetMainLoopRunning(true);
  return QApplication::exec();
}
