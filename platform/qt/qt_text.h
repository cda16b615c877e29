// The program's UTF-8 text as Qt's strings, for the Qt adapter.
#pragma once

#include <QString>

#include <string_view>

namespace kovarine::platform {

// Invalid UTF-8 becomes U+FFFD, as QString::fromUtf8 makes it.
inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace kovarine::platform
