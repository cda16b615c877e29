// month_report_process BILLING_FILE [options]: kovarine-report's text, CSV and JSON reports as a
// process of the reader and the loaders alone (no file checks, no picture writer), so that the
// whole-process benchmark measures them beside kovarine-report itself.
// Exit status as kovarine-report's.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_service.h"
#include "tools/report/report_output.h"

namespace {

class StderrMessages final : public kovarine::platform::MessageService {
 public:
  void ShowMessage(std::string_view text, kovarine::platform::MessageIcon) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovarine::report;
  const ParsedOptions parsed = ParseReportOptions(std::vector<std::string>(argv + 1, argv + argc));
  if (!parsed.options || parsed.options->png) {
    std::fprintf(stderr, "month_report_process: %s\n", parsed.options ? "no --png here" : parsed.error.c_str());
    return 2;
  }
  StderrMessages messages;
  kovarine::LogReader reader(messages);
  const auto data = LoadReport(*parsed.options, kovarine::platform::Now(), reader);
  if (!data) return 1;
  std::string out;
  switch (parsed.options->format) {
    case OutputFormat::Text: out = FormatText(*data); break;
    case OutputFormat::Csv: out = FormatCsv(*data); break;
    case OutputFormat::Json: out = FormatJson(*data); break;
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return 0;
}
