// The command line of kovarine-sample: the output path, the sample's options and the piece size.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/date.h"
#include "tools/sample/sample_options.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::sample {

struct SampleCommand {
  bool showHelp = false;                  // --help or -h: print the usage and write nothing
  bool showVersion = false;               // --version: print the version and write nothing
  std::string outputPath;                 // UTF-8
  SampleOptions options;
  std::optional<std::size_t> splitBytes;  // --split BYTES
  WriteMode mode = WriteMode::Overwrite;  // --append, --replace
};

// The usage text, one option per line.
std::string_view SampleUsage();

// The version line, "kovarine-sample VERSION", ending with a line break.
std::string SampleVersion();

// Reads the arguments after the program's name as every tool does (tools/options/tool_options.h:
// help and version win, values after "=" or next, "--" before the output path). Without --to
// the last day is `today`; without --from the first day is a year before the last (or --years N
// years). Plan texts are UTF-8. Nothing, with `error` set, for an unknown option, a missing or
// malformed value, a missing output path, or options that CheckSampleOptions rejects.
std::optional<SampleCommand> ParseSampleCommand(std::span<const std::string_view> args, const Date& today,
                                                std::string& error);

}  // namespace kovarine::sample
