// The lines of the small text files the program keeps beside its settings (Kovarine.ini,
// Kovarine.alerts) as editors save them: CR LF or LF alone, a UTF-8 byte order mark in front, a
// last line without an end.
#pragma once

#include <string_view>
#include <vector>

namespace kovarine {

// The lines of bytes, in order, as views into bytes. A line ends at an LF; one CR right before
// the LF is the line end's too, any other CR is part of the line. A UTF-8 byte order mark
// (EF BB BF) at the very start is nothing. The bytes after the last LF are a line when they are
// not empty and `whole` says they are the whole file; when they are only the start of a longer
// file (a read limit cut it), they are not there.
std::vector<std::string_view> TextLines(std::string_view bytes, bool whole);

}  // namespace kovarine
