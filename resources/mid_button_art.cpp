// The four 42 × 18 frames of the word button strip: a grey key with rounded ends on black,
// bearing 確定 or 中止 in small hand-drawn glyphs, black on the raised key and white on the
// pressed one (darker, outlined, the word moved one pixel right and down).
#include <span>
#include <string_view>

#include "resources/image_art.h"
#include "resources/pixel_art.h"

namespace kovarine::art {
namespace {

// Covers the key faces only. The glyphs' '#' has no entry because its colour depends on the key's
// state and is passed to StampArt as the ink.
constexpr ArtColor kPalette[] = {
    {'.', kBlack}, {'W', kWhite}, {'L', kSilver}, {'G', kGrey}, {'D', kDarkGrey},
};

// White along the top and left and grey along the bottom and right make the key look raised.
constexpr std::string_view kKeyRaised[] = {
    "..........................................",
    "......WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW......",
    "....WWLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLWW....",
    "...WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLW...",
    "..WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG..",
    "..WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG..",
    ".WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG.",
    ".WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG.",
    ".WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG.",
    ".WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG.",
    ".WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG.",
    ".WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG.",
    "..WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG..",
    "..WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG..",
    "...WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG...",
    "....GGLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLGG....",
    "......GGGGGGGGGGGGGGGGGGGGGGGGGGGGGG......",
    "..........................................",
};

// The same silhouette as the raised key, with one dark edge all round. A change of shape belongs
// in both tables, or the key would seem to change form when pressed.
constexpr std::string_view kKeyPressed[] = {
    "..........................................",
    "......DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD......",
    "....DDGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGDD....",
    "...DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD...",
    "..DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD..",
    "..DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD..",
    ".DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD.",
    "..DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD..",
    "..DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD..",
    "...DGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGD...",
    "....DDGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGDD....",
    "......DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD......",
    "..........................................",
};

// The glyphs, 11 pixels high; '#' is ink.
constexpr std::string_view kKaku[] = {  // 確
    "#####.#######",
    "..#...#.....#",
    "..#.....#....",
    ".#.....#..#..",
    ".####.##.####",
    "##..#..#.#...",
    ".#..#..#.###.",
    ".#..#..#.#...",
    ".#..#..#.###.",
    ".#..#..#.#...",
    ".####..#.####",
};

constexpr std::string_view kTei[] = {  // 定
    ".....#.....",
    "###########",
    "#.........#",
    ".#########.",
    ".....#.....",
    ".....#.....",
    "..#..####..",
    "..#..#.....",
    "..##.#.....",
    ".#..##.....",
    "#.....#####",
};

constexpr std::string_view kChuu[] = {  // 中
    ".....#.....",
    ".....#.....",
    ".#########.",
    ".#...#...#.",
    ".#...#...#.",
    ".#...#...#.",
    ".#########.",
    ".....#.....",
    ".....#.....",
    ".....#.....",
    ".....#.....",
};

constexpr std::string_view kShi[] = {  // 止
    ".....#.....",
    ".....#.....",
    ".....#.....",
    ".....####..",
    "..#..#.....",
    "..#..#.....",
    "..#..#.....",
    "..#..#.....",
    "..#..#.....",
    "..#..#.....",
    "###########",
};

// Counted between the glyphs' full widths, so blank columns inside a glyph widen the visible gap.
constexpr int kGlyphGap = 2;   // pixels between the two glyphs of a word
// With 11 glyph rows the word fills rows 3 to 13 of 18, leaving 3 rows above and 4 below; the
// pressed key's shift turns that into 4 and 3.
constexpr int kWordTop = 3;    // top row of the word on the raised key

// The first row stands for the whole glyph, so a glyph needs at least one row and rows of equal
// length.
int GlyphWidth(std::span<const std::string_view> glyph) { return static_cast<int>(glyph.front().size()); }

// Builds a fresh key face on each call and stamps the two glyphs over it, so frames share no
// pixels.
Image WordKey(std::span<const std::string_view> first, std::span<const std::string_view> second, bool pressed) {
  Image key = pressed ? ImageFromArt(kKeyPressed, kPalette) : ImageFromArt(kKeyRaised, kPalette);
  const Rgb ink = pressed ? kWhite : kBlack;
  const int shift = pressed ? 1 : 0;
  const int wordWidth = GlyphWidth(first) + kGlyphGap + GlyphWidth(second);
  // Centres the word, then adds the press shift. For 確定 the width is 13 + 2 + 11 = 26, so the
  // first glyph starts at (42 - 26) / 2 = 8 and the second at 23, or 9 and 24 when pressed. For 中止
  // the width is 24, giving 9 and 22, or 10 and 23.
  const int left = (key.width - wordWidth) / 2 + shift;
  StampArt(key, first, '#', ink, left, kWordTop + shift);
  StampArt(key, second, '#', ink, left + GlyphWidth(first) + kGlyphGap, kWordTop + shift);
  return key;
}

}  // namespace

Image BuildMidButtonStrip() {
  // The order is the frame number that PutMidButton takes: each word's raised key sits at an even
  // index with its pressed one right after it. Reordering would put the wrong word or state on a
  // button.
  const Image frames[] = {
      WordKey(kKaku, kTei, false),
      WordKey(kKaku, kTei, true),
      WordKey(kChuu, kShi, false),
      WordKey(kChuu, kShi, true),
  };
  return JoinFrames(frames);
}

}  // namespace kovarine::art
