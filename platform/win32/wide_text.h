// Conversion between the core's UTF-8 texts and the wide (UTF-16) texts of the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace kovarine::platform {

// Invalid UTF-8 sequences become U+FFFD.
std::wstring ToWide(std::string_view utf8);
// Unpaired surrogates become U+FFFD.
std::string ToUtf8(std::wstring_view wide);

}  // namespace kovarine::platform
