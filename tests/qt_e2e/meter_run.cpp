#include "tests/qt_e2e/meter_run.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

namespace kovarine::test {

MeterRun::MeterRun(std::string argumentText, Date now, platform::Clock* clock)
    : meter_(std::move(argumentText), now, random_, platform::RealFileAccess(), clock) {
  // A message box waits for an answer, so it is accepted at once, after its text has been kept.
  services().onMessageBox = [this](QWidget& box) {
    auto& messageBox = static_cast<QMessageBox&>(box);
    messages.push_back(messageBox.text().toStdString());
    messageBox.accept();
  };
}

MeterRun::~MeterRun() {
  // A window still open is hidden, not closed, so no close event runs.
  if (!window().unloaded()) window().hide();
}

bool MeterRun::Start() { return meter_.Start() && QTest::qWaitForWindowExposed(&window()); }

QPoint MeterRun::GrafPoint(double x, double y) const {
  // The canvas's display pixel, then Qt's coordinates of its centre at the window's scale.
  const CanvasScale& scale = graph().grafScale;
  const auto* graf = meter_.window().picture(fomMain::kPicGraf);
  const double ratio = meter_.window().Scale();
  const int px = static_cast<int>(scale.ToPixelX(x) + 0.5) + graf->Border();
  const int py = static_cast<int>(scale.ToPixelY(y) + 0.5) + graf->Border();
  return QPoint(static_cast<int>((px + 0.5) / ratio), static_cast<int>((py + 0.5) / ratio));
}

// Searches depth first and returns the first match, or null.
QAction* FindAction(QMenu& menu, const QString& caption) {
  for (QAction* action : menu.actions()) {
    if (action->text() == caption) return action;
    if (action->menu() != nullptr) {
      if (QAction* inner = FindAction(*action->menu(), caption)) return inner;
    }
  }
  return nullptr;
}

void MeterRun::ChooseNextMenuItem(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  services().onPopupMenu = [this, text](QMenu& menu) {
    if (QAction* action = FindAction(menu, text)) action->trigger();
    menu.close();
    services().onPopupMenu = nullptr;
  };
}

void MeterRun::RightClickCanvas() {
  QWidget* graf = &picture(fomMain::kPicGraf);
  QTest::mouseClick(graf, Qt::RightButton, Qt::NoModifier, QPoint(graf->width() / 2, graf->height() / 2));
}

}  // namespace kovarine::test
