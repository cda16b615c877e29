// The version dialog's three 32 × 32 sprites, all flying to the left, on transparent pixels
// ('.'): a red and white propeller aeroplane, a grey jet airliner with a row of blue windows
// and a space shuttle.
#include <string_view>

#include "resources/image_art.h"
#include "resources/pixel_art.h"

namespace kovarine::art {
namespace {

// One palette serves all three sprites, so changing a colour here changes it wherever its letter
// is drawn. Only '.' has no colour; 'K' is an opaque black and must be used where the background
// may not show through. A letter drawn in a table but absent here makes ImageFromArt throw when
// that sprite is built, not when the program is compiled.
constexpr ArtColor kPalette[] = {
    {'.', std::nullopt}, {'K', kBlack},  {'W', kWhite}, {'L', kSilver}, {'G', kGrey},
    {'R', kRed},         {'M', kMaroon}, {'C', kCyan},  {'B', kBlue},   {'N', kNavy},
    {'Y', kYellow},
};

// The propeller is the single column x = 1, rows 9 to 21, with grey tips; its middle, row 15, is
// the white stripe along the fuselage, so moving one means moving the other. Maroon shades the red
// body from below, and the wheel is a grey ring around one black pixel at (9, 22). The blank rows
// count too: the first row sets the width for the whole table, and every other row must match its
// 32 characters.
constexpr std::string_view kPropellerPlane[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".........................RRR....",
    "........................RRRRR...",
    "........................RWWWR...",
    ".G......................RWWWR...",
    ".L...........GGG........RRRRR...",
    ".L..........GCCWG......RRRRRR...",
    ".L.........GCCCCWG.....RRRRRR...",
    ".L...RRRRRRRRRRRRRRRRRRRRRRRR...",
    ".LWRRRRRRRRRRRRRRRRRRRRRRRRRRRR.",
    ".LWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    ".LWRRRRRRRRRRRRRRRRRRRRRRRRRMM..",
    ".L..RRRLWWWWWWWWWWLRRRRRRMM.....",
    ".L..MRRRLLLLLLLLLLRRRRMM........",
    ".L....MMMMMMMMMMMMMMM...........",
    ".L.......G......................",
    ".G......GGG.....................",
    "........GKG.....................",
    "........GGG.....................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The fin's grey front edge steps one pixel left with each row, from x = 26 in row 7 to x = 22 in
// row 11. In row 14 the two navy pixels are followed by eleven blue windows on the even columns 6
// to 26, with silver between them; inserting a character there shifts the rest of the row and
// breaks its width. The black pixels at x = 10 in rows 20 and 21 close the front of the grey shape
// under the body.
constexpr std::string_view kJetAirliner[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "..........................GL....",
    ".........................GLL....",
    "........................GLLL....",
    ".......................GLLLL....",
    "......................GLLLLL....",
    "......LLLLLLLLLLLLLLLLLLLLLLL...",
    "....LLLLLLLLLLLLLLLLLLLLLLLLLL..",
    "...NNLBLBLBLBLBLBLBLBLBLBLBLLLL.",
    "..LLLLLLLLLLLLLLLLLLLLLLLLGGGGGG",
    "..GLLLLLLLLLLLLLLLLLLLLLLLLLLGG.",
    "...GGLLLLLLLLLLLLLLLLLLLLLLGG...",
    ".....GGGGGGGGGLLLLLLLLGGGGG.....",
    "...........GGLLLLLLLLLLG........",
    "..........KGGGGGGLLLLLLLG.......",
    "..........KGGGGGG..GLLLLLG......",
    "...........GGGGG.....GGGGG......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The fin's front edge runs from x = 23 in row 5 to x = 16 in row 12, one pixel a row, and meets
// the white body in row 13. Three black pixels near the nose, in rows 13 and 14, stand out as
// windows. At the tail, column 31 alternates grey and silver over rows 14 to 17, which gives the
// ribbed end.
constexpr std::string_view kSpaceShuttle[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    ".......................GW.......",
    "......................GWWL......",
    ".....................GWWWL......",
    "....................GWWWWL......",
    "...................GWWWWWL......",
    "..................GWWWWWWL......",
    ".................GWWWWWWWL......",
    ".......WWW......GWWWWWWWWLL.....",
    ".....WKWWWWWWWWWWWWWWWWWWWWWWL..",
    "...WKKWWWWWWWWWWWWWWWWWWWWWWWLGG",
    "..WWWWWWWWWWWWWWWWWWWWWWWWWWWLGL",
    ".WWWWWWWWWWWWWWWWWWWWWWWWWWWWLGG",
    ".GGWWWWWWWWWWWWWWWWWWWWWWWWWWLGL",
    "..GGGGGGGGGGGGGGGGGGGGGGGGGGGLG.",
    "...........GGGGGGGGGGGGGGGGGG...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

}  // namespace

// Any index other than 1 or 2, negative ones included, gives the propeller plane, so no index is
// an error. Each call builds a new image from the table.
Image BuildAirSprite(int index) {
  switch (index) {
    case 1:
      return ImageFromArt(kJetAirliner, kPalette);
    case 2:
      return ImageFromArt(kSpaceShuttle, kPalette);
    default:
      return ImageFromArt(kPropellerPlane, kPalette);
  }
}

}  // namespace kovarine::art
