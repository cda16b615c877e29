// kovarine-report-png: the picture writer of kovarine-report --png, which starts it with its own
// arguments. Draws the meter's view panel for the view with the Qt surface and writes it as a
// PNG file whole or not at all (ReplaceFile). Speaks as kovarine-report; exit statuses as its.
#include <string>
#include <vector>

#include <QBuffer>
#include <QByteArray>

#include "platform/clock.h"
#include "platform/qt/gui_session.h"
#include "platform/qt/ui_font.h"
#include "tools/options/tool_entry.h"
#include "tools/report/replace_file.h"
#include "tools/report/report_messages.h"
#include "tools/report/report_png.h"
#include "tools/report/report_view.h"

namespace {

using namespace kovarine::report;

int WritePicture(int argc, char** argv) {
  const std::vector<std::string> args = kovarine::tools::ProgramArguments(argc, argv);
  const ParsedOptions parsed = ParseReportOptions(args);
  if (!parsed.options || !parsed.options->png) {
    SayError(parsed.options ? "the picture writer needs --png" : parsed.error);
    return 2;
  }
  const ReportOptions& options = *parsed.options;
  if (const std::string problem = BillingFileProblem(options.billingPath); !problem.empty()) {
    SayError(problem);
    return 1;
  }
  StderrMessages messages;
  kovarine::LogReader reader(messages);
  const auto data = LoadReport(options, kovarine::platform::Now(), reader);
  if (!data) return 1;

  kovarine::platform::GuiSession session;
  if (const std::string note = kovarine::platform::UiFontNote(); !note.empty()) SayError(note);
  kovarine::GraphState state = MakeGraphState(*data, options);
  const QImage image = RenderViewPanel(state, options.png->width, options.png->height, options.png->scale);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    SayError("cannot encode the picture as PNG");
    return 1;
  }
  std::string error;
  if (ReplaceFile(options.png->path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                  SystemFileOps(), error) != kovarine::kDone) {
    SayError(error);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return kovarine::tools::RunTool(kProgramName, [&] { return WritePicture(argc, argv); });
}
