// cp932 conversion with the Windows code-page API. MultiByteToWideChar on its own would turn bad
// bytes into the code page's default character, so each character is converted on its own with
// MB_ERR_INVALID_CHARS and a failure becomes U+FFFD.
#include <windows.h>

#include <string>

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
  if (text.empty()) return {};
  const int wideSize = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                           nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(wideSize), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), wideSize);
  const int size = WideCharToMultiByte(kCp932, 0, wide.data(), wideSize, nullptr, 0, "?", nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(kCp932, 0, wide.data(), wideSize, out.data(), size, "?", nullptr);
  return out;
}

}  // namespace kovarine::platform
