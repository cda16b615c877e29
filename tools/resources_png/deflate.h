// A small zlib compressor for the PNG writer: LZ77 over a 32 KiB window with deflate's fixed
// Huffman codes, enough to make pictures of few colours and long runs small, without a
// compression library.
#pragma once

#include <cstdint>
#include <vector>

namespace kovarine::tools {

// The zlib stream (RFC 1950) of one fixed-code deflate block (RFC 1951) holding raw, with its
// Adler-32 check. Any zlib reader inflates it to raw again.
std::vector<std::uint8_t> ZlibCompress(const std::vector<std::uint8_t>& raw);

}  // namespace kovarine::tools
