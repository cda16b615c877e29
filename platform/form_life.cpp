#include "platform/form_life.h"

namespace kovarine::platform {

void ProgramLife::EndProgram() {
  ended_ = true;
  if (hooks_.quitModalRun) hooks_.quitModalRun();
  if (main_ != nullptr) main_->window().Hide();
  if (mainLoopRunning_ && hooks_.quitMainLoop) hooks_.quitMainLoop(1);
}

void ProgramLife::WindowClosed(const FormLife& form) {
  if (&form == main_ && mainLoopRunning_ && !ended_ && hooks_.quitMainLoop) hooks_.quitMainLoop(0);
}

bool FormLife::Load(FormHost& host) {
  if (!form_.Load(host)) return false;
  if (timerMilliseconds_ > 0 && timer_.start) ticking_ = timer_.start(timerMilliseconds_);
  return true;
}

void FormLife::Unload() {
  StopTimer();
  if (unloaded_) return;
  unloaded_ = true;
  if (!program_.ended()) form_.Unload();
}

void FormLife::Tick() {
  if (ticking_ && !unloaded_) form_.Timer();
}

void FormLife::Resize() {
  if (!unloaded_) form_.Resize();
}

void FormLife::Closed() {
  StopTimer();
  program_.WindowClosed(*this);
}

void FormLife::StopTimer() {
  if (!ticking_) return;
  ticking_ = false;
  if (timer_.stop) timer_.stop();
}

}  // namespace kovarine::platform
