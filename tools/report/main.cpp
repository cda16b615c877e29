// kovarine-report BILLING_FILE [options]: prints the records of a year or a month view of a
// billing information file, exactly as the meter loads them, with the figures its graphs print;
// with --png, the picture of the meter's view panel for that view instead.
// Exit status: 0 done, 1 the billing file could not be read or the picture not written, 2 bad
// arguments (also --png in a build without Qt 6).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_service.h"
#include "tools/report/report_output.h"

#ifdef KOVARINE_REPORT_PNG
#include "platform/qt/gui_session.h"
#include "tools/report/report_png.h"
#include "platform/qt/ui_font.h"
#include "tools/report/report_view.h"
#endif

namespace {

// The reader's messages go to standard error.
class StderrMessages final : public kovarine::platform::MessageService {
 public:
  void ShowMessage(std::string_view text, kovarine::platform::MessageIcon) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
};

#ifdef KOVARINE_REPORT_PNG
// Writes the view panel's picture of the data; the exit status.
int WritePicture(const kovarine::report::ReportData& data, const kovarine::report::ReportOptions& options) {
  kovarine::platform::GuiSession session;
  const std::string note = kovarine::platform::UiFontNote();
  if (!note.empty()) std::fprintf(stderr, "kovarine-report: %s\n", note.c_str());
  kovarine::GraphState state = kovarine::report::MakeGraphState(data, options);
  const QImage image = kovarine::report::RenderViewPanel(state, options.png->width, options.png->height, options.png->scale);
  if (kovarine::report::WritePng(image, options.png->path) != kovarine::kDone) {
    std::fprintf(stderr, "kovarine-report: cannot write %s\n", options.png->path.c_str());
    return 1;
  }
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  using namespace kovarine::report;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseReportOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "kovarine-report: %s\n%s", parsed.error.c_str(), ReportUsage().c_str());
    return 2;
  }
#ifndef KOVARINE_REPORT_PNG
  if (parsed.options->png) {
    std::fprintf(stderr, "kovarine-report: --png needs a build with Qt 6, which this one lacks\n");
    return 2;
  }
#endif
  StderrMessages messages;
  kovarine::LogReader reader(messages);
  const auto data = LoadReport(*parsed.options, kovarine::platform::Now(), reader);
  if (!data) return 1;
#ifdef KOVARINE_REPORT_PNG
  if (parsed.options->png) return WritePicture(*data, *parsed.options);
#endif

  std::string out;
  switch (parsed.options->format) {
    case OutputFormat::Text: out = FormatText(*data); break;
    case OutputFormat::Csv: out = FormatCsv(*data); break;
    case OutputFormat::Json: out = FormatJson(*data); break;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
