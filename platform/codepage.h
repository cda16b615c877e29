// Conversion between the core's UTF-8 text and the Japanese ANSI code page cp932, the
// encoding of the billing information file and the settings file.
#pragma once

#include <string>
#include <string_view>

namespace kovarine::platform {

// UTF-8 text of cp932 bytes. A byte sequence that is not valid cp932 (a stray lead byte, a bad
// trail byte, a lead byte cut off at the end) decodes to U+FFFD and the decoding goes on.
std::string DecodeCp932(std::string_view bytes);

// cp932 bytes of UTF-8 text. A character without a cp932 form, or invalid UTF-8, becomes '?'.
std::string EncodeCp932(std::string_view text);

}  // namespace kovarine::platform
