// The billing file and settings paths the end-to-end tests start the meter with.
#pragma once

#include <string>

#include "base/date.h"
#include "tests/support/temp_dir.h"
#include "tools/sample/sample_writer.h"

namespace kovarine::test {

// The present of every run: a running March 2000.
inline constexpr Date kNow{2000, 3, 10, 12, 0, 0};

// Daily reports from 1 December 1999 to `to`.
inline sample::SampleOptions SampleThrough(const Date& to) {
  sample::SampleOptions options;
  options.from = Date{1999, 12, 1};
  options.to = to;
  options.seed = 11;
  return options;
}

// Daily reports from 1 December 1999 to 10 March 2000, written into dir as usage.log.
inline std::string WriteSample(const TempDir& dir) {
  const std::string path = dir.File("usage.log");
  if (sample::WriteSampleFiles(SampleThrough(Date{2000, 3, 10}), path, std::nullopt) != kDone) return {};
  return path;
}

// The argument text of a billing path and a settings path, both quoted.
inline std::string Arguments(const std::string& billing, const std::string& settings = {}) {
  std::string text = "\"" + billing + "\"";
  if (!settings.empty()) text += " \"" + settings + "\"";
  return text;
}

}  // namespace kovarine::test
