/*
 * Builds the whole sample in memory, cuts it into pieces if asked, and puts each piece on disk
 * through WriteFile, which applies the write mode file by file. The pieces are views into that one
 * text, so it must outlive the writing. WriteSampleFiles writes the continuation files, removes
 * leftover ones and writes the main file last. The first failure ends the run, and files written
 * before it stay as they are.
 */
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

// `error` may be null; the caller then learns only that the call failed.
Status Fail(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
  return kFailed;
}

bool WriteBytes(const std::filesystem::path& path, std::string_view bytes, std::ios::openmode how) {
  // Binary mode keeps the CR LF pairs and the cp932 bytes from being translated on platforms that
  // do so for text files.
  std::ofstream out(path, std::ios::binary | how);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so some write errors show only now; the state is therefore tested
  // afterwards.
  out.close();
  return !out.fail();
}

// The bytes a file holds now; nothing when there is no such file or it cannot be read.
std::optional<std::string> Existing(const std::filesystem::path& path) {
  std::error_code failure;
  if (!std::filesystem::is_regular_file(path, failure)) return std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(path, failure);
  if (failure) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // A file that turns out shorter than its reported size counts as unreadable. An empty file gives
  // an empty string, which is not the same as no file.
  if (!in) return std::nullopt;
  return bytes;
}

// Puts one file's bytes on disk the way the mode says; the text of what failed, or empty.
std::string WriteFile(const std::string& name, std::string_view bytes, WriteMode mode) {
  const std::filesystem::path path = platform::ToFsPath(name);
  if (mode == WriteMode::Overwrite) return WriteBytes(path, bytes, std::ios::trunc) ? "" : "cannot write " + name;
  const std::optional<std::string> old = Existing(path);
  // An unchanged file is not opened for writing, so its time stamp stays. Overwrite has returned
  // before this and writes in any case.
  if (old && *old == bytes) return "";
  if (mode == WriteMode::Append) {
    if (!old) return WriteBytes(path, bytes, std::ios::trunc) ? "" : "cannot write " + name;
    // Old "ABC" and new "ABCDE" pass, and only "DE" is appended. An old file longer than the new
    // bytes fails here as well.
    if (!bytes.starts_with(*old)) return name + " holds bytes that are not the start of its new content";
    return WriteBytes(path, bytes.substr(old->size()), std::ios::app) ? "" : "cannot append to " + name;
  }
  std::filesystem::path temporary = path;
  temporary += ".new";
  if (!WriteBytes(temporary, bytes, std::ios::trunc)) return "cannot write " + platform::PathToUtf8(temporary);
  std::error_code failure;
  std::filesystem::rename(temporary, path, failure);
  if (failure) {
    // Leaves no temporary file behind. Its own result is ignored, because the failed rename is
    // what gets reported.
    std::filesystem::remove(temporary, failure);
    return "cannot rename a new file over " + name;
  }
  return "";
}

}  // namespace

std::string WriteSampleText(const SampleOptions& options) {
  if (const std::string fault = CheckSampleOptions(options); !fault.empty()) throw std::invalid_argument(fault);
  const SampleModel model(options);
  const int reports = model.ReportsPerDay();
  std::string text;
  for (const Date& day : model.ReportDates()) {
    // The index rises within a day, so the running month's totals never fall from one block to the
    // next.
    for (int index = 0; index < reports; ++index) {
      if (options.titleLines) text += FormatTitleLine(day, index, reports);
      text += FormatReportBlock(model, day, index);
    }
  }
  return text;
}

std::vector<std::string_view> SplitPieces(std::string_view text, std::size_t pieceBytes) {
  std::vector<std::string_view> pieces;
  // A step of zero would keep the loop below from ever advancing.
  if (pieceBytes == 0) return pieces;
  // 10 bytes cut at 4 give pieces of 4, 4 and 2; substr shortens the last one by itself.
  for (std::size_t at = 0; at < text.size(); at += pieceBytes) pieces.push_back(text.substr(at, pieceBytes));
  return pieces;
}

std::optional<std::string> ContinuationName(std::string_view path, int number) {
  if (Utf8Length(path) < 3 || number < 0) return std::nullopt;
  char digits[16];
  // Two digits are a minimum: number 100 gives "g100".
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(Utf8DropLast(path, 3)) + "g" + digits;
}

Status WriteSampleFiles(const SampleOptions& options, std::string_view path, std::optional<std::size_t> splitBytes,
                        std::string* error, WriteMode mode) {
  // Checked here first so that bad options come back as a status; WriteSampleText would throw for
  // them.
  if (const std::string fault = CheckSampleOptions(options); !fault.empty()) return Fail(error, fault);
  if (splitBytes && *splitBytes == 0) return Fail(error, "the piece size must be at least one byte");
  const std::string text = WriteSampleText(options);
  std::vector<std::string_view> pieces;
  if (splitBytes) pieces = SplitPieces(text, *splitBytes);
  // Covers both a run without splitting and an empty text, which arises when no day of the period
  // is a report day. The main file is then still written, and front() below has an element.
  if (pieces.empty()) pieces.push_back(text);

  const std::string mainPath(path);
  // For numbers from 0 up, the result depends on the path alone, so one test covers every name
  // formed below. A path too short for such names is still fine for a single piece.
  const bool canName = ContinuationName(path, 0).has_value();
  if (pieces.size() > 1 && !canName) return Fail(error, "no continuation file name can be formed from " + mainPath);

  for (std::size_t i = 1; i < pieces.size(); ++i) {
    // Piece 0 is the main file, so piece 1 goes to ".g00" and piece 2 to ".g01".
    const std::string name = *ContinuationName(path, static_cast<int>(i - 1));
    if (std::string fault = WriteFile(name, pieces[i], mode); !fault.empty()) return Fail(error, std::move(fault));
  }
  if (canName) {
    // A reader counts continuation files up to the first missing number.
    for (auto number = static_cast<int>(pieces.size() - 1);; ++number) {
      // The count starts just past the last number written: three pieces use 00 and 01, so 02 is
      // the first one removed. A run without splitting starts at 00 and so clears every
      // consecutive file of an earlier split run.
      const std::string name = *ContinuationName(path, number);
      std::error_code failure;
      if (!std::filesystem::is_regular_file(platform::ToFsPath(name), failure)) break;
      if (!std::filesystem::remove(platform::ToFsPath(name), failure) || failure) {
        return Fail(error, "cannot remove the stale continuation file " + name);
      }
    }
  }
  if (std::string fault = WriteFile(mainPath, pieces.front(), mode); !fault.empty()) return Fail(error, std::move(fault));
  return kDone;
}

}  // namespace kovarine::sample
