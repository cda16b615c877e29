// kovarine-sample: writes a sample billing information file for trying out and testing the meter.
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "tools/options/tool_entry.h"
#include "tools/sample/command_line.h"
#include "tools/sample/sample_writer.h"

namespace {

using namespace kovarine;
using tools::Stream;
using tools::WriteToStream;

constexpr std::string_view kProgramName = "kovarine-sample";

// Returns the exit code: 2 for arguments that cannot be used, 1 when the requested output could
// not be written, 0 otherwise.
int Sample(int argc, char** argv) {
  const std::vector<std::string> arguments = tools::ProgramArguments(argc, argv);
  // These views point into `arguments`, which has to stay alive and unchanged while they are
  // parsed.
  const std::vector<std::string_view> args(arguments.begin(), arguments.end());
  std::string error;
  const auto command = sample::ParseSampleCommand(args, platform::Now(), error);
  if (!command) {
    tools::SayError(kProgramName, error);
    (void)WriteToStream(Stream::kError, sample::SampleUsage());
    return 2;
  }
  // Must be handled before the writing below, since such a command carries no output path.
  if (command->showHelp || command->showVersion) {
    return WriteToStream(Stream::kOutput, command->showHelp ? std::string(sample::SampleUsage()) : sample::SampleVersion())
               ? 0
               : 1;
  }
  if (sample::WriteSampleFiles(command->options, command->outputPath, command->splitBytes, &error, command->mode) < 0) {
    tools::SayError(kProgramName, error);
    return 1;
  }
  // The model is built again only to count: 10 report days with 3 reports each make 30. A failure
  // to print this line does not change the exit code, because the files are already written.
  const sample::SampleModel model(command->options);
  (void)WriteToStream(Stream::kOutput,
                      "wrote " + std::to_string(model.ReportDates().size() * static_cast<std::size_t>(model.ReportsPerDay())) +
                          " reports from " + FormatIsoDate(command->options.from) + " to " +
                          FormatIsoDate(command->options.to) + " to " + command->outputPath + "\n");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  return tools::RunTool(kProgramName, [&] { return Sample(argc, argv); });
}
