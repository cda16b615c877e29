// kovarine-sample: writes a sample billing information file for trying out and testing the meter.
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "tools/sample/command_line.h"
#include "tools/sample/sample_writer.h"

int main(int argc, char** argv) {
  using namespace kovarine;
  const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  std::string error;
  const auto command = sample::ParseSampleCommand(args, platform::Now(), error);
  if (!command) {
    std::cerr << "kovarine-sample: " << error << "\n" << sample::SampleUsage();
    return 2;
  }
  if (command->showHelp || command->showVersion) {
    std::cout << (command->showHelp ? std::string(sample::SampleUsage()) : sample::SampleVersion()) << std::flush;
    return std::cout ? 0 : 1;
  }
  if (sample::WriteSampleFiles(command->options, command->outputPath, command->splitBytes, &error, command->mode) < 0) {
    std::cerr << "kovarine-sample: " << error << "\n";
    return 1;
  }
  const sample::SampleModel model(command->options);
  std::cout << "wrote " << model.ReportDates().size() * static_cast<std::size_t>(model.ReportsPerDay())
            << " reports from " << FormatIsoDate(command->options.from) << " to "
            << FormatIsoDate(command->options.to) << " to " << command->outputPath << "\n";
  return 0;
}
