// cp932 conversion with glibc's iconv. Its "CP932" table is Microsoft's (81 60 is U+FF5E),
// unlike its "SHIFT_JIS".
#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "platform/codepage.h"

namespace kovarine::platform {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("iconv cannot convert between CP932 and UTF-8");
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts input. Where a sequence cannot be converted, appends `replacement` and goes on after
  // one input byte, or after one whole UTF-8 character when `utf8Input` is set.
  std::string Run(std::string_view input, std::string_view replacement, bool utf8Input) {
    std::string out;
    out.reserve(input.size() * 2);
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
      char* outPtr = buffer;
      std::size_t outLeft = sizeof buffer;
      const std::size_t result = iconv(handle_, &in, &inLeft, &outPtr, &outLeft);
      out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
      if (result != static_cast<std::size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // EILSEQ (an invalid sequence) or EINVAL (a sequence cut off at the end).
      out.append(replacement);
      do {
        ++in;
        --inLeft;
      } while (utf8Input && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0U) == 0x80U);
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
    return out;
  }

 private:
  iconv_t handle_;
};

bool IsAscii(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80U) return false;
  }
  return true;
}

}  // namespace

std::string DecodeCp932(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  thread_local Converter decoder("UTF-8", "CP932");
  return decoder.Run(bytes, kReplacement, false);
}

std::string EncodeCp932(std::string_view text) {
  if (IsAscii(text)) return std::string(text);
  thread_local Converter encoder("CP932", "UTF-8");
  return encoder.Run(text, "?", true);
}

}  // namespace kovarine::platform
