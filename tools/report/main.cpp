// kovarine-report BILLING_FILE [options]: prints the records of a year or a month view of a
// billing information file, exactly as the meter loads them, with the figures its graphs print.
// Exit status: 0 done, 1 the billing file could not be read, 2 bad arguments.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/message_service.h"
#include "tools/report/report_output.h"

namespace {

// The reader's messages go to standard error.
class StderrMessages final : public kovarine::platform::MessageService {
 public:
  void ShowMessage(std::string_view text, kovarine::platform::MessageIcon) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
  }
};

}  // namespace

int main(int argc, char** argv) {
  using namespace kovarine::report;
  const std::vector<std::string> args(argv + 1, argv + argc);
  const ParsedOptions parsed = ParseReportOptions(args);
  if (!parsed.options) {
    std::fprintf(stderr, "kovarine-report: %s\n%s", parsed.error.c_str(), ReportUsage().c_str());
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
