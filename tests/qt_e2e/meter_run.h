// One run of the meter inside the test process, started as the program starts it (MeterStart),
// with a fixed present date, and helpers to drive it.
#pragma once

#include <QMenu>
#include <QPoint>
#include <memory>
#include <string>
#include <vector>

#include "app/fom_main.h"
#include "platform/clock.h"
#include "meter/qt/meter_start.h"

namespace kovarine::test {

class MeterRun {
 public:
  // clock: the present while the window is open; without it the present stays at `now`.
  MeterRun(std::string argumentText, Date now, platform::Clock* clock = nullptr);
  ~MeterRun();

  // Form_Load and, when it succeeds, the window shown and exposed.
  bool Start();

  fomMain& form() { return meter_.form(); }
  platform::QtServices& services() { return meter_.services(); }
  platform::QtFormWindow& window() { return meter_.window(); }
  platform::QtPictureWidget& picture(int id) { return *meter_.window().picture(id); }
  const GraphState& graph() const { return meter_.form().state().graph; }

  // The point of picGraf (Qt's widget coordinates, border included) over the display pixel of
  // canvas position (x, y).
  QPoint GrafPoint(double x, double y) const;
  // Chooses the menu item with this caption in the next popup menu (through its submenus).
  void ChooseNextMenuItem(const std::string& caption);
  // Opens the popup menu with a right click on the canvas.
  void RightClickCanvas();
  // Messages shown so far (each answered with OK at once).
  std::vector<std::string> messages;

 private:
  platform::DefaultRandomSource random_{7};
  MeterStart meter_;
};

// Every action of a menu and its submenus whose text is `caption`.
QAction* FindAction(QMenu& menu, const QString& caption);

}  // namespace kovarine::test
