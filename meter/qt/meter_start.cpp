#include "meter/qt/meter_start.h"

#include <cstdio>

#include <QApplication>

#include "billing/read_ahead.h"
#include "platform/qt/qt_image.h"
#include "platform/qt/ui_font.h"
#include "resources/images.h"

namespace kovarine {
namespace {

// The application's face and icon, once per process (the end-to-end tests start many meters).
void SetUpApplication() {
  static const bool done = [] {
    QApplication::setApplicationName(QStringLiteral("Kovarine"));
    QApplication::setFont(platform::UiFont(platform::Font{9.0, false}));
    if (const std::string note = platform::UiFontNote(); !note.empty()) std::fprintf(stderr, "kovarine: %s\n", note.c_str());
    QApplication::setWindowIcon(platform::ToQIcon({&WindowIcon(32), &WindowIcon(16)}));
    return true;
  }();
  (void)done;
}

}  // namespace

MeterStart::MeterStart(ProgramArguments arguments, Date now, platform::RandomSource& random,
                       platform::FileAccess& files, platform::Clock* clock)
    : form_((SetUpApplication(), std::move(arguments)), now, random, files, clock), window_(form_, services_) {
  services_.SetMainWindow(&window_);
}

void MeterStart::ReadAhead(const ProgramArguments& arguments) { BeginReadAhead(arguments.paths.billingPath); }

ProgramArguments MeterStart::ArgumentsOfProcess(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return ArgumentsFromList(arguments);
}

bool MeterStart::Start() {
  if (!window_.LoadForm()) return false;
  window_.ShowAsPlaced();
  return true;
}

int MeterStart::FailedStartStatus() const { return kovarine::FailedStartStatus(form_.programEnd()); }

int MeterStart::Exec() {
  services_.SetMainLoopRunning(true);
  const int status = QApplication::exec();
  services_.SetMainLoopRunning(false);
  return status;
}

}  // namespace kovarine
