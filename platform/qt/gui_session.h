// The QGuiApplication that Qt's fonts need, for programs and tests without a display.
#pragma once

#include <memory>

class QGuiApplication;

namespace kovarine::platform {

// Creates the process's QGuiApplication unless one exists, on the offscreen platform when
// QT_QPA_PLATFORM is unset, and destroys it with the session. One session at a time.
class GuiSession {
 public:
  GuiSession();
  ~GuiSession();
  GuiSession(const GuiSession&) = delete;
  GuiSession& operator=(const GuiSession&) = delete;

 private:
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace kovarine::platform
