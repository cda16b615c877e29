// first_paint_meter BILLING_FILE: the kovarine program's start (the same steps as
// platform/qt/main.cpp) up to its first painted main window; see first_paint.h.
#include <QApplication>

#include "app/fom_main.h"
#include "bench/first_paint.h"
#include "platform/clock.h"
#include "platform/qt/argument_text.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/qt_form_window.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/qt_services.h"
#include "resources/images.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Kovarine"));
  bench::FirstPaintExit firstPaint;
  app.installEventFilter(&firstPaint);

  std::vector<std::string> arguments;
  const QStringList all = QCoreApplication::arguments();
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());

  platform::DefaultRandomSource random;
  fomMain form(platform::ArgumentText(arguments), platform::Now(), random);
  platform::QtServices services;
  platform::QtFormWindow window(form, services);
  services.SetMainWindow(&window);
  QApplication::setWindowIcon(platform::ToQIcon({&WindowIcon(32), &WindowIcon(16)}));
  if (!window.LoadForm()) return 1;
  window.ShowAsPlaced();
  services.SetMainLoopRunning(true);
  return QApplication::exec();
}
