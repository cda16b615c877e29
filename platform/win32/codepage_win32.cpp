// cp932 conversion with the Windows code-page API. MultiByteToWideChar on its own would turn bad
// bytes into the code page's default character, so each character is converted on its own with
// MB_ERR_INVALID_CHARS and a failure becomes U+FFFD. Encoding goes one character at a time too:
// WideCharToMultiByte would give a '?' for each half of a surrogate pair and, without
// WC_NO_BEST_FIT_CHARS, a look-alike ("e" for "é") that reads back as another text.
#include <windows.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace kovarine::platform {
namespace {

constexpr UINT kCp932 = 932;

void AppendUtf8(std::string& out, const wchar_t* text, int length) {
  if (length <= 0) return;
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  const std::size_t at = out.size();
  out.resize(at + static_cast<std::size_t>(size));
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data() + at, size, nullptr, nullptr);
}

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

struct Utf8Char {
  std::size_t length;  // bytes; 0 for an invalid sequence
  char32_t code;
};

// The well-formed UTF-8 sequence (no overlong form, no surrogate, at most U+10FFFF) that starts
// with a non-ASCII byte at `at`.
Utf8Char ReadUtf8Char(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  char32_t code = 0;
  if ((lead & 0xE0U) == 0xC0U) {
    length = 2;
    code = lead & 0x1FU;
  } else if ((lead & 0xF0U) == 0xE0U) {
    length = 3;
    code = lead & 0x0FU;
  } else if ((lead & 0xF8U) == 0xF0U) {
    length = 4;
    code = lead & 0x07U;
  } else {
    return {0, 0};
  }
  if (at + length > text.size()) return {0, 0};
  for (std::size_t k = 1; k < length; ++k) {
    if (!IsContinuation(text[at + k])) return {0, 0};
    code = (code << 6U) | (static_cast<unsigned char>(text[at + k]) & 0x3FU);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {0, 0};
  return {length, code};
}

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    if (lead < 0x80U) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const bool isLead = IsDBCSLeadByteEx(kCp932, lead) != 0;
    const int length = (isLead && i + 1 < bytes.size()) ? 2 : 1;
    wchar_t wide[2];
    const int converted = (isLead && length == 1)
        ? 0
        : MultiByteToWideChar(kCp932, MB_ERR_INVALID_CHARS, bytes.data() + i, length, wide, 2);
    if (converted > 0) {
      AppendUtf8(out, wide, converted);
      i += static_cast<std::size_t>(length);
    } else {
      out.append("\xEF\xBF\xBD");
      ++i;
    }
  }
  return out;
}

std::string EncodeCp932(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80U) {
      out.push_back(static_cast<char>(lead));
      ++i;
      continue;
    }
    const Utf8Char c = ReadUtf8Char(text, i);
    if (c.length == 0) {
      // An invalid sequence: one '?' for its lead byte and the continuation bytes after it.
      out.push_back('?');
      ++i;
      while (i < text.size() && IsContinuation(text[i])) ++i;
      continue;
    }
    // cp932 has no character outside the Basic Multilingual Plane.
    const wchar_t wide = c.code <= 0xFFFF ? static_cast<wchar_t>(c.code) : L'\0';
    char bytes[2];
    BOOL usedDefault = FALSE;
    const int size = wide != L'\0'
        ? WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, 2, "?", &usedDefault)
        : 0;
    if (size > 0 && usedDefault == FALSE) {
      out.append(bytes, static_cast<std::size_t>(size));
    } else {
      out.push_back('?');
    }
    i += c.length;
  }
  return out;
}

}  // namespace kovarine::platform
