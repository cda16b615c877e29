// The bytes of one report block, as the billing software lays it out, and of the free title
// line it puts before each block.
#pragma once

#include <cstddef>
#include <string>

#include "base/date.h"
#include "tools/sample/usage_model.h"

namespace kovarine::sample {

inline constexpr std::size_t kLineBytes = 80;  // 78 bytes of text and CR LF
inline constexpr std::size_t kTextBytes = 78;
inline constexpr std::size_t kBlockLines = 17;
inline constexpr std::size_t kBlockBytes = kLineBytes * kBlockLines;
inline constexpr std::size_t kCellBytes = 16;

// The 1360 cp932 bytes of report `index` (0-based) made on `day`: the header line, the plan,
// calls and minutes rows of months M − 2 and M − 1 (final) and M (running), and 13 lines of
// fees and notes that never hold the header's opening text.
std::string FormatReportBlock(const SampleModel& model, const Date& day, int index);

// The 80 cp932 bytes of the title line before report `index` of `reports` made on `day`.
std::string FormatTitleLine(const Date& day, int index, int reports);

}  // namespace kovarine::sample
