// Writes sample billing information files: the report blocks of a usage model as cp932 bytes,
// optionally cut into a main file and numbered continuation files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "tools/sample/sample_options.h"
#include "tools/sample/usage_model.h"

namespace kovarine::sample {

// All the bytes of the sample: for every report day, oldest first, its reports (an optional
// title line and a 1360-byte block each). Throws std::invalid_argument with the text of
// CheckSampleOptions when the options cannot be written.
std::string WriteSampleText(const SampleOptions& options);

// The text cut into consecutive pieces of pieceBytes bytes (the last one shorter), at any byte,
// even inside a block or a double-byte character. No pieces for an empty text; pieceBytes > 0.
std::vector<std::string_view> SplitPieces(std::string_view text, std::size_t pieceBytes);

// The UTF-8 path of continuation file `number` of a billing file: the path less its last three
// characters, "g", the number in at least two digits ("usage.log", 1 -> "usage.g01"). Nothing
// when the path has fewer than three characters.
std::optional<std::string> ContinuationName(std::string_view path, int number);

// How WriteSampleFiles puts each file on disk.
enum class WriteMode {
  Overwrite,  // every file written in place, from its start
  // A file that already holds the start of its new bytes gets the rest appended in place, as a
  // logger writes; one that holds them all is left as it is; a missing one is written. A file
  // that holds other bytes fails.
  Append,
  // A file whose bytes change is written whole under a temporary name beside it (its name and
  // ".new") and renamed over the old one, as writers that replace their file do; one that holds
  // them all is left as it is.
  Replace,
};

// Writes the sample to the UTF-8 path. With splitBytes, the text is cut into pieces of at most
// that many bytes: the first goes to the main file, the others to continuation files 00, 01, …
// Continuation files a previous run left beyond the last one written are removed, so that a
// reader counts only this run's files. The continuation files are written before the main file,
// whose new time stamp then covers a complete set. kFailed, with `error` set when given, when
// the options are invalid, splitBytes is 0, no continuation name can be formed, or a file
// cannot be written or removed (or, appending, holds bytes that are not the start of its own).
Status WriteSampleFiles(const SampleOptions& options, std::string_view path, std::optional<std::size_t> splitBytes,
                        std::string* error = nullptr, WriteMode mode = WriteMode::Overwrite);

}  // namespace kovarine::sample
