// kovarine-screenshots OUT_DIR BILLING_FILE YYYY-MM-DD: writes PNGs of the meter on Qt Widgets
// for review: the main window in both graphs and styles (with and without point marks), the
// popup menu, both dialogs and the no-data view. Runs on any Qt platform (offscreen too), with
// the given date as the present.
#include <QApplication>

#include "platform/qt/gui_session.h"
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <string>

#include "app/fom_main.h"
#include "meter/qt/meter_start.h"

namespace {

using namespace kovarine;

// Set once in main before the first Save, which puts it in front of each picture's name.
QString outDir;

// grab() renders the widget and its children into a pixmap instead of copying the screen, so it
// also works on the offscreen platform.
void Save(QWidget& widget, const char* name) {
  const QString path = outDir + "/" + name + ".png";
  widget.grab().save(path);
  std::printf("%s\n", path.toLocal8Bit().constData());
}

// Searches depth first in menu order and returns the first item whose text equals the caption
// exactly, or null when none does. An item that opens a submenu is compared itself before its
// submenu is entered.
QAction* FindAction(QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == caption) return action;
    if (action->menu() != nullptr) {
      if (QAction* inner = FindAction(*action->menu(), caption)) return inner;
    }
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  platform::PreferJapaneseFonts();
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: kovarine-screenshots OUT_DIR BILLING_FILE YYYY-MM-DD\n");
    return 2;
  }
  outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  int year = 0, month = 0, day = 0;
  if (std::sscanf(argv[3], "%d-%d-%d", &year, &month, &day) != 3) return 2;

  platform::DefaultRandomSource random(5);
  MeterStart meter("\"" + std::string(argv[2]) + "\"", Date{year, month, day, 12, 0, 0}, random);
  platform::QtServices& services = meter.services();
  platform::QtFormWindow& window = meter.window();
  if (!meter.Start() || !QTest::qWaitForWindowExposed(&window)) return 1;

  auto choose = [&](const char* caption, const char* menuShot = nullptr) {
    services.onPopupMenu = [&, caption, menuShot](QMenu& menu) {
      if (menuShot != nullptr) {
        // Open the submenu that holds the item, so the picture shows the checks.
        QAction* item = FindAction(menu, QString::fromUtf8(caption));
        for (QAction* top : menu.actions()) {
          if (top->menu() != nullptr && FindAction(*top->menu(), QString::fromUtf8(caption)) == item) {
            menu.setActiveAction(top);
          }
        }
        QTest::qWait(50);
        Save(menu, menuShot);
        for (QAction* top : menu.actions()) {
          if (top->menu() != nullptr && top->menu()->isVisible()) Save(*top->menu(), (std::string(menuShot) + "-submenu").c_str());
        }
      }
      if (QAction* action = FindAction(menu, QString::fromUtf8(caption))) action->trigger();
      menu.close();
      services.onPopupMenu = nullptr;
    };
    QWidget* graf = window.picture(fomMain::kPicGraf);
    QWidget* target = graf->isVisible() ? graf : static_cast<QWidget*>(window.picture(fomMain::kPicView));
    QTest::mouseClick(target, Qt::RightButton, Qt::NoModifier, QPoint(target->width() / 2, target->height() / 2));
    QTest::qWait(20);
  };

  Save(window, "main-month-flat");
  QTest::keyClick(&window, Qt::Key_Space);
  Save(window, "main-month-flat-marks");
  choose("立体", "menu");
  Save(window, "main-month-3d-marks");
  QTest::keyClick(&window, Qt::Key_Space);
  Save(window, "main-month-3d");
  choose("年間ｱｸｾｽ量ｸﾞﾗﾌ");
  Save(window, "main-year-3d");
  choose("通常");
  Save(window, "main-year-flat");
  const QSize designed = window.size();
  window.resize(560, 220);
  QTest::qWait(20);
  Save(window, "main-year-flat-large");
  window.resize(designed);

  services.onDialogShown = [](platform::QtFormWindow& dialog) {
    QTest::qWait(50);
    Save(dialog, "dialog-maximum-time");
    QTest::keyClick(&dialog, Qt::Key_Escape);
  };
  choose("固定値...");
  services.onDialogShown = [](platform::QtFormWindow& dialog) {
    QTest::qWait(3000);  // 30 ticks: a few stars
    Save(dialog, "dialog-version");
    QTest::keyClick(&dialog, Qt::Key_Escape);
  };
  choose("ﾊﾞｰｼﾞｮﾝ情報...");
  services.onDialogShown = nullptr;

  for (int i = 0; i < 3; ++i) QTest::keyClick(&window, Qt::Key_Right);  // into the future
  Save(window, "main-no-data");
  return 0;
}
