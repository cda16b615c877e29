// The QGuiApplication that Qt's fonts need, for programs and tests without a display.
#pragma once

#include <memory>

class QGuiApplication;

namespace kovarine::platform {

// Sets fontconfig's language to Japanese unless FC_LANG is set, so that Qt resolves the
// user-interface font ("Sans Serif") to the Japanese face a Japanese desktop uses, whatever LANG
// says. The meter's texts and its 112-pixel text strip are made for that face's metrics. Call it
// before the QGuiApplication or QApplication is created.
void PreferJapaneseFonts();

// Creates the process's QGuiApplication unless one exists, on the offscreen platform when
// QT_QPA_PLATFORM is unset and with PreferJapaneseFonts, and destroys it with the session. One
// session at a time.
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
