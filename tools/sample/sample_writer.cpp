#include "tools/sample/sample_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "base/text.h"
#include "platform/file_system.h"
#include "tools/sample/report_block.h"

namespace kovarine::sample {
namespace {

Status Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return kFailed;
}

bool WriteWhole(const std::string& path, std::string_view bytes) {
  std::ofstream out(platform::ToFsPath(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

}  // namespace

std::string WriteSampleText(const SampleOptions& options) {
  if (const std::string fault = CheckSampleOptions(options); !fault.empty()) throw std::invalid_argument(fault);
  const SampleModel model(options);
  const int reports = model.ReportsPerDay();
  std::string text;
  for (const Date& day : model.ReportDates()) {
    for (int index = 0; index < reports; ++index) {
      if (options.titleLines) text += FormatTitleLine(day, index, reports);
      text += FormatReportBlock(model, day, index);
    }
  }
  return text;
}

std::vector<std::string_view> SplitPieces(std::string_view text, std::size_t pieceBytes) {
  std::vector<std::string_view> pieces;
  if (pieceBytes == 0) return pieces;
  for (std::size_t at = 0; at < text.size(); at += pieceBytes) pieces.push_back(text.substr(at, pieceBytes));
  return pieces;
}

std::optional<std::string> ContinuationName(std::string_view path, int number) {
  if (Utf8Length(path) < 3 || number < 0) return std::nullopt;
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(Utf8DropLast(path, 3)) + "g" + digits;
}

Status WriteSampleFiles(const SampleOptions& options, std::string_view path, std::optional<std::size_t> splitBytes,
                        std::string* error) {
  if (const std::string fault = CheckSampleOptions(options); !fault.empty()) return Fail(error, fault);
  if (splitBytes && *splitBytes == 0) return Fail(error, "the piece size must be at least one byte");
  const std::string text = WriteSampleText(options);
  std::vector<std::string_view> pieces;
  if (splitBytes) pieces = SplitPieces(text, *splitBytes);
  if (pieces.empty()) pieces.push_back(text);

  const std::string mainPath(path);
  const bool canName = ContinuationName(path, 0).has_value();
  if (pieces.size() > 1 && !canName) return Fail(error, "no continuation file name can be formed from " + mainPath);

  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string name = *ContinuationName(path, static_cast<int>(i - 1));
    if (!WriteWhole(name, pieces[i])) return Fail(error, "cannot write " + name);
  }
  if (canName) {
    // A reader counts continuation files up to the first missing number.
    for (auto number = static_cast<int>(pieces.size() - 1);; ++number) {
      const std::string name = *ContinuationName(path, number);
      std::error_code failure;
      if (!std::filesystem::is_regular_file(platform::ToFsPath(name), failure)) break;
      if (!std::filesystem::remove(platform::ToFsPath(name), failure) || failure) {
        return Fail(error, "cannot remove the stale continuation file " + name);
      }
    }
  }
  if (!WriteWhole(mainPath, pieces.front())) return Fail(error, "cannot write " + mainPath);
  return kDone;
}

}  // namespace kovarine::sample
