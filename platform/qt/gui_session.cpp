#include "platform/qt/gui_session.h"

#include <cstdio>

#include <QByteArray>
#include <QGuiApplication>
#include <QString>
#include <QtGlobal>

namespace kovarine::platform {
namespace {

// QGuiApplication keeps references to argc and argv for its lifetime.
int argCount = 1;
char programName[] = "kovarine";
char* argValues[] = {programName, nullptr};

QtMessageHandler previousHandler = nullptr;

// Drops the notice that XDG_RUNTIME_DIR is unset, which Qt prints on every start without a
// desktop session and which means nothing to a program that only draws into images.
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QStringLiteral("XDG_RUNTIME_DIR"))) return;
  if (previousHandler != nullptr) {
    previousHandler(type, context, message);
  } else {
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

}  // namespace

void PreferJapaneseFonts() {
  if (qEnvironmentVariableIsEmpty("FC_LANG")) qputenv("FC_LANG", QByteArray("ja"));
}

GuiSession::GuiSession() {
  if (QGuiApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
  PreferJapaneseFonts();
  previousHandler = qInstallMessageHandler(QuietHandler);
  app_ = std::make_unique<QGuiApplication>(argCount, argValues);
}

GuiSession::~GuiSession() {
  if (app_ == nullptr) return;
  app_.reset();
  qInstallMessageHandler(previousHandler);
}

}  // namespace kovarine::platform
