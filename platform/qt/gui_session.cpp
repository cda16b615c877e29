#include "platform/qt/gui_session.h"

#include <QByteArray>
#include <QGuiApplication>

namespace kovarine::platform {
namespace {

// QGuiApplication keeps references to argc and argv for its lifetime.
int argCount = 1;
char programName[] = "kovarine";
char* argValues[] = {programName, nullptr};

}  // namespace

GuiSession::GuiSession() {
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  app_ = std::make_unique<QGuiApplication>(argCount, argValues);
}

GuiSession::~GuiSession() = default;

}  // namespace kovarine::platform
