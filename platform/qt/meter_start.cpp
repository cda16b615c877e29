#include "platform/qt/meter_start.h"

#include <cstdio>

#include <QApplication>

#include "app/command_line.h"
#include "billing/read_ahead.h"
#include "platform/qt/argument_text.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/ui_font.h"
#include "resources/images.h"

namespace kovarine::platform {
namespace {

// The application's face and icon, once per process (the end-to-end tests start many meters).
void SetUpApplication() {
  static const bool done = [] {
    QApplication::setApplicationName(QStringLiteral("Kovarine"));
    QApplication::setFont(UiFont(Font{9.0, false}));
    if (const std::string note = UiFontNote(); !note.empty()) std::fprintf(stderr, "kovarine: %s\n", note.c_str());
    QApplication::setWindowIcon(ToQIcon({&WindowIcon(32), &WindowIcon(16)}));
    return true;
  }();
  (void)done;
}

}  // namespace

// The comma expression sets the application's font and icon before form_ is built. Members are
// built in declaration order, so window_ takes a finished form_ and services_, and is destroyed
// before them.
MeterStart::MeterStart(std::string argumentText, Date now, RandomSource& random, FileAccess& files, Clock* clock)
    : form_((SetUpApplication(), std::move(argumentText)), now, random, files, clock), window_(form_, services_) {
  // Done in the body because services_ is built before the window it is given.
  services_.SetMainWindow(&window_);
}

void MeterStart::ReadAhead(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  BeginReadAhead(SplitCommandLine(ArgumentText(arguments)).billingPath);
}

std::string MeterStart::ArgumentsOfProcess() {
  std::vector<std::string> arguments;
  const QStringList all = QCoreApplication::arguments();
  // Starts at 1 because index 0 is the program's name.
  for (qsizetype i = 1; i < all.size(); ++i) arguments.push_back(all[i].toStdString());
  return ArgumentText(arguments);
}

bool MeterStart::Start() {
  if (!window_.LoadForm()) return false;
  window_.ShowAsPlaced();
  return true;
}

int MeterStart::FailedStartStatus() const { return form_.programEnd() == ProgramEnd::NoArguments ? 0 : 1; }

int MeterStart::Exec() {
  // The flag is set just around exec, which blocks until the loop ends.
  services_.SetMainLoopRunning(true);
  const int status = QApplication::exec();
  services_.SetMainLoopRunning(false);
  return status;
}

}  // namespace kovarine::platform
