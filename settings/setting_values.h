// Conversion of the value texts of the settings file into integers and truth values.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kovarine {

// A decimal number with optional blanks around it and an optional sign, fraction and exponent
// ("12", " -7 ", "12.5", "1e3"), rounded to the nearest integer, an exact half to the even
// neighbour. Nothing when the text is no such number or the result does not fit 32 bits.
std::optional<std::int32_t> ParseSettingInteger(std::string_view text);

// "True" or "False" in any letter case, or a number as above taken before rounding: zero is
// false, any other value true. Blanks around the text are allowed. Nothing for anything else.
std::optional<bool> ParseSettingTruth(std::string_view text);

}  // namespace kovarine
