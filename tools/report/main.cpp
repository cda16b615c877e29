// kovarine-report [options] BILLING_FILE: prints the records of a year or a month view of a
// billing information file, exactly as the meter loads them, with the figures its graphs print,
// or the whole usage history; with --png, the meter's view panel as a PNG file: on Windows drawn
// here with GDI as the Windows meter draws it, elsewhere by the picture writer, which draws it
// with Qt (so that this program never loads the GUI libraries).
// Exit status: 0 done, 1 the billing file is missing or cannot be read, the output or the
// picture not written, or any other failure (after a message), 2 bad arguments (also --png in a
// build without Qt 6 outside Windows); with --alert 0 not reached, 3 reached, 4 no answer
// (report_alert.h).
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "tools/options/tool_entry.h"
#include "tools/report/report_alert.h"
#include "tools/report/report_history.h"
#include "tools/report/report_messages.h"
#include "tools/report/report_output.h"

#ifdef KOVARINE_REPORT_PICTURE_WRITER
#include "tools/report/picture_writer.h"
#elif defined(_WIN32)
#include "tools/report/report_png_gdi.h"
#endif

namespace {

using namespace kovarine::report;

// The text of a view or of the history in the chosen form; nothing when the file could not be
// read (the reader's message is out).
std::optional<std::string> Output(const ReportOptions& options, kovarine::LogReader& reader) {
  if (options.history) {
    const auto history = LoadHistory(options.billingPath, reader);
    if (!history) return std::nullopt;
    switch (options.format) {
      case OutputFormat::Text: return FormatHistoryText(*history);
      case OutputFormat::Csv: return FormatHistoryCsv(*history);
      case OutputFormat::Json: return FormatHistoryJson(*history);
    }
  }
  const auto data = LoadReport(options, kovarine::platform::Now(), reader);
  if (!data) return std::nullopt;
  switch (options.format) {
    case OutputFormat::Text: return FormatText(*data);
    case OutputFormat::Csv: return FormatCsv(*data);
    case OutputFormat::Json: return FormatJson(*data);
  }
  return std::nullopt;
}

int Report(int argc, char** argv) {
  const std::vector<std::string> args = kovarine::tools::ProgramArguments(argc, argv);
  const ParsedOptions parsed = ParseReportOptions(args);
  if (parsed.action == ReportAction::Help) return PrintOrFail(ReportUsage());
  if (parsed.action == ReportAction::Version) return PrintOrFail(ReportVersion());
  if (!parsed.options) {
    SayError(parsed.error);
    (void)kovarine::tools::WriteToStream(kovarine::tools::Stream::kError, ReportUsage());
    return 2;
  }
  const ReportOptions& options = *parsed.options;
  if (options.png) {
#ifdef KOVARINE_REPORT_PICTURE_WRITER
    std::string error;
    ExecPictureWriter(argv, error);
    SayError(error);
    return 1;
#elif !defined(_WIN32)
    SayError("--png needs a build with Qt 6, which this one lacks");
    return 2;
#endif
  }
  if (const std::string problem = BillingFileProblem(options.billingPath); !problem.empty()) {
    SayError(problem);
    return 1;
  }
  StderrMessages messages;
  kovarine::LogReader reader(messages);
#if defined(_WIN32) && !defined(KOVARINE_REPORT_PICTURE_WRITER)
  if (options.png) return WriteGdiPicture(options, reader);
#endif
  if (options.alertPercent) {
    const auto data = LoadReport(options, kovarine::platform::Now(), reader);
    if (!data) return 1;
    const AlertAnswer answer = AnswerAlert(*data, *options.alertPercent, options.alertProjection);
    if (PrintOrFail(answer.line, EncodeOutput(answer.line, options.encoding)) != 0) return 1;
    return answer.status;
  }
  const auto out = Output(options, reader);
  if (!out) return 1;
  if (!HoldsReportBlocks(reader)) SayError(options.billingPath + ": no report blocks found");
  return PrintOrFail(*out, EncodeOutput(*out, options.format == OutputFormat::Json ? OutputEncoding::Utf8 : options.encoding));
}

}  // namespace

int main(int argc, char** argv) {
  return kovarine::tools::RunTool(kProgramName, [&] { return Report(argc, argv); });
}
