/*
 * Compresses bytes in a single greedy pass. At each position ZlibCompress looks for an earlier
 * copy of the coming bytes through chains of positions with the same hash, then writes a length
 * and distance with Match or a single byte with Symbol. Both go through one BitWriter, which
 * appends to the output vector. The writer must be flushed before the checksum is appended, since
 * the checksum starts on a whole byte.
 */
#include "tools/resources_png/deflate.h"

#include <array>
#include <cstddef>

namespace kovarine::tools {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kWindow = 32768;
constexpr std::size_t kMinMatch = 3;
constexpr std::size_t kMaxMatch = 258;
constexpr int kChainLimit = 128;  // candidates tried per position
constexpr std::size_t kHashSize = 1U << 15;

// The index plus 257 is the symbol, and the extra bits carry what the length exceeds its base by.
// 258 has an entry of its own without extra bits.
constexpr std::array<std::uint16_t, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                                       31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                       2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The last entry reaches 24577 + 8191 = 32768 with its 13 extra bits, which is exactly kWindow.
constexpr std::array<std::uint16_t, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                                         33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                                         1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                         6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Deflate's bit order: fields from the lowest bit up, Huffman codes from their highest bit.
class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : out_(out) {}
  void Bits(std::uint32_t value, int count) {
    // Fewer than 8 bits wait between calls, so even 13 new ones fit in the buffer. The value must
    // have no bits above count, or they would spoil the next field.
    buffer_ |= value << used_;
    used_ += count;
    while (used_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFFU));
      buffer_ >>= 8;
      used_ -= 8;
    }
  }
  void Code(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    // Reversing lets Bits send the highest bit first: 110 becomes 011.
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1U) << (length - 1 - i);
    Bits(reversed, length);
  }
  void Flush() {
    if (used_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFFU));
    buffer_ = 0;
    used_ = 0;
  }

 private:
  Bytes& out_;
  std::uint32_t buffer_ = 0;
  int used_ = 0;
};

// A literal/length symbol in the fixed code.
void Symbol(BitWriter& bits, unsigned symbol) {
  if (symbol < 144) {
    bits.Code(0x30U + symbol, 8);
  } else if (symbol < 256) {
    // Byte 255 becomes 0x190 + 111 = 0x1FF, in nine bits.
    bits.Code(0x190U + symbol - 144, 9);
  } else if (symbol < 280) {
    bits.Code(symbol - 256, 7);
  } else {
    bits.Code(0xC0U + symbol - 280, 8);
  }
}

// Takes the last base not above the value. Length 20 at distance 100 gives symbol 269 (base 19)
// with extra 1 in two bits, then distance code 13 (base 97) with extra 3 in five bits. Length must
// be at least 3 and distance at least 1, or the searches would run below index 0.
void Match(BitWriter& bits, std::size_t length, std::size_t distance) {
  std::size_t l = kLengthBase.size() - 1;
  while (kLengthBase[l] > length) --l;
  Symbol(bits, static_cast<unsigned>(257 + l));
  bits.Bits(static_cast<std::uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
  std::size_t d = kDistanceBase.size() - 1;
  while (kDistanceBase[d] > distance) --d;
  bits.Code(static_cast<std::uint32_t>(d), 5);
  bits.Bits(static_cast<std::uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
}

// Reads three bytes, so the caller checks that they exist. Different triples may share a hash;
// that only costs time, as the bytes are compared afterwards.
std::size_t Hash(const Bytes& raw, std::size_t at) {
  return ((static_cast<std::size_t>(raw[at]) << 10) ^ (static_cast<std::size_t>(raw[at + 1]) << 5) ^ raw[at + 2]) &
         (kHashSize - 1);
}

void PutU32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

}  // namespace

Bytes ZlibCompress(const Bytes& raw) {
  Bytes out{0x78, 0x01};
  BitWriter bits(out);
  bits.Bits(1, 1);  // the last block
  bits.Bits(1, 2);  // fixed Huffman codes
  constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  std::vector<std::size_t> head(kHashSize, kNone);
  // head holds the newest position for a hash, and previous links a position to the one before it
  // with that hash. Slots are reused after 32768 positions.
  std::vector<std::size_t> previous(kWindow, kNone);
  auto insert = [&](std::size_t at) {
    if (at + kMinMatch > raw.size()) return;
    const std::size_t hash = Hash(raw, at);
    previous[at % kWindow] = head[hash];
    head[hash] = at;
  };
  for (std::size_t at = 0; at < raw.size();) {
    std::size_t bestLength = 0;
    std::size_t bestDistance = 0;
    if (at + kMinMatch <= raw.size()) {
      const std::size_t longest = raw.size() - at < kMaxMatch ? raw.size() - at : kMaxMatch;
      std::size_t candidate = head[Hash(raw, at)];
      // The distance test also keeps the links valid: a candidate's slot is overwritten only by
      // the position 32768 later, which is not inserted before its own search.
      for (int tries = 0; candidate != kNone && at - candidate <= kWindow && tries < kChainLimit; ++tries) {
        std::size_t length = 0;
        while (length < longest && raw[candidate + length] == raw[at + length]) ++length;
        // Only a longer match replaces the best one, so among equals the nearest wins, with the
        // shorter distance. A match may run into the bytes it produces: ten equal bytes become one
        // literal and a match of length 9 at distance 1.
        if (length > bestLength) {
          bestLength = length;
          bestDistance = at - candidate;
          if (length == longest) break;
        }
        const std::size_t next = previous[candidate % kWindow];
        if (next == kNone || next >= candidate) break;  // the chain left the window
        candidate = next;
      }
    }
    if (bestLength >= kMinMatch) {
      Match(bits, bestLength, bestDistance);
      // Positions inside the match are inserted too, so that later matches can start there.
      for (std::size_t i = 0; i < bestLength; ++i) insert(at + i);
      at += bestLength;
    } else {
      Symbol(bits, raw[at]);
      insert(at);
      ++at;
    }
  }
  Symbol(bits, 256);  // end of block
  bits.Flush();
  // Adler-32 covers the uncompressed bytes. Both sums stay below 65521 and so fit in 16 bits each;
  // empty input gives 1.
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (const std::uint8_t byte : raw) {
    a = (a + byte) % 65521U;
    b = (b + a) % 65521U;
  }
  PutU32(out, (b << 16) | a);
  return out;
}

}  // namespace kovarine::tools
