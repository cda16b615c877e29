// The eight 16 × 16 frames of the small button strip, drawn on black. Light falls from the top
// left: a raised face has white upper and left edges and grey lower and right ones; a pressed
// face is darker, outlined in dark grey and moved one pixel right and down.
#include <string_view>

#include "resources/image_art.h"
#include "resources/pixel_art.h"

namespace kovarine::art {
namespace {

constexpr ArtColor kPalette[] = {
    {'.', kBlack},       {'W', kWhite},          {'L', kSilver},         {'G', kGrey},
    {'D', kDarkGrey},
    // The lamp: lit, with a highlight and a shaded rim; unlit, the same in dark greens.
    {'h', Rgb{192, 255, 192}}, {'g', kLime},     {'e', Rgb{0, 192, 0}},
    {'H', Rgb{0, 136, 0}},     {'u', Rgb{0, 88, 0}}, {'E', Rgb{0, 56, 0}},
};

constexpr std::string_view kLeftRaised[] = {
    "................",
    "................",
    "............W...",
    "..........WWG...",
    "........WWLLG...",
    "......WWLLLLG...",
    "....WWLLLLLLG...",
    "..WWLLLLLLLLG...",
    "..GGLLLLLLLLG...",
    "....GGLLLLLLG...",
    "......GGLLLLG...",
    "........GGLLG...",
    "..........GGG...",
    "............G...",
    "................",
    "................",
};

constexpr std::string_view kLeftPressed[] = {
    "................",
    "................",
    "................",
    ".............D..",
    "...........DDD..",
    ".........DDGGD..",
    ".......DDGGGGD..",
    ".....DDGGGGGGD..",
    "...DDGGGGGGGGD..",
    "...DDGGGGGGGGD..",
    ".....DDGGGGGGD..",
    ".......DDGGGGD..",
    ".........DDGGD..",
    "...........DDD..",
    ".............D..",
    "................",
};

constexpr std::string_view kRightRaised[] = {
    "................",
    "................",
    "...W............",
    "...WWW..........",
    "...WLLWW........",
    "...WLLLLWW......",
    "...WLLLLLLWW....",
    "...WLLLLLLLLWW..",
    "...WLLLLLLLLGG..",
    "...WLLLLLLGG....",
    "...WLLLLGG......",
    "...WLLGG........",
    "...WGG..........",
    "...G............",
    "................",
    "................",
};

constexpr std::string_view kRightPressed[] = {
    "................",
    "................",
    "................",
    "....D...........",
    "....DDD.........",
    "....DGGDD.......",
    "....DGGGGDD.....",
    "....DGGGGGGDD...",
    "....DGGGGGGGGDD.",
    "....DGGGGGGGGDD.",
    "....DGGGGGGDD...",
    "....DGGGGDD.....",
    "....DGGDD.......",
    "....DDD.........",
    "....D...........",
    "................",
};

// The square key with its lamp; the lit and unlit versions differ only in the lamp's letters
// (h g e lit, H u E unlit).
constexpr std::string_view kKeyLitRaised[] = {
    "................",
    ".WWWWWWWWWWWWWD.",
    ".WLLLLLLLLLLLGD.",
    ".WLLLLLLLLLLLGD.",
    ".WLLLDDDDLLLLGD.",
    ".WLLDhgggDLLLGD.",
    ".WLDhggggeDLLGD.",
    ".WLDgggggeDLLGD.",
    ".WLDgggggeDLLGD.",
    ".WLDggggeeDLLGD.",
    ".WLLDgeeeDLLLGD.",
    ".WLLLDDDDLLLLGD.",
    ".WLLLLLLLLLLLGD.",
    ".WGGGGGGGGGGGGD.",
    ".DDDDDDDDDDDDDD.",
    "................",
};

constexpr std::string_view kKeyLitPressed[] = {
    "................",
    ".DDDDDDDDDDDDDD.",
    ".DGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGD.",
    ".DGGGGDDDDGGGGD.",
    ".DGGGDhgggDGGGD.",
    ".DGGDhggggeDGGD.",
    ".DGGDgggggeDGGD.",
    ".DGGDgggggeDGGD.",
    ".DGGDggggeeDGGD.",
    ".DGGGDgeeeDGGGD.",
    ".DGGGGDDDDGGGGD.",
    ".DGGGGGGGGGGGGD.",
    ".DDDDDDDDDDDDDD.",
    "................",
};

constexpr std::string_view kKeyUnlitRaised[] = {
    "................",
    ".WWWWWWWWWWWWWD.",
    ".WLLLLLLLLLLLGD.",
    ".WLLLLLLLLLLLGD.",
    ".WLLLDDDDLLLLGD.",
    ".WLLDHuuuDLLLGD.",
    ".WLDHuuuuEDLLGD.",
    ".WLDuuuuuEDLLGD.",
    ".WLDuuuuuEDLLGD.",
    ".WLDuuuuEEDLLGD.",
    ".WLLDuEEEDLLLGD.",
    ".WLLLDDDDLLLLGD.",
    ".WLLLLLLLLLLLGD.",
    ".WGGGGGGGGGGGGD.",
    ".DDDDDDDDDDDDDD.",
    "................",
};

constexpr std::string_view kKeyUnlitPressed[] = {
    "................",
    ".DDDDDDDDDDDDDD.",
    ".DGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGD.",
    ".DGGGGGGGGGGGGD.",
    ".DGGGGDDDDGGGGD.",
    ".DGGGDHuuuDGGGD.",
    ".DGGDHuuuuEDGGD.",
    ".DGGDuuuuuEDGGD.",
    ".DGGDuuuuuEDGGD.",
    ".DGGDuuuuEEDGGD.",
    ".DGGGDuEEEDGGGD.",
    ".DGGGGDDDDGGGGD.",
    ".DGGGGGGGGGGGGD.",
    ".DDDDDDDDDDDDDD.",
    "................",
};

}  // namespace

Image BuildMinButtonStrip() {
  const Image frames[] = {
      ImageFromArt(kLeftRaised, kPalette),     ImageFromArt(kLeftPressed, kPalette),
      ImageFromArt(kRightRaised, kPalette),    ImageFromArt(kRightPressed, kPalette),
      ImageFromArt(kKeyLitRaised, kPalette),   ImageFromArt(kKeyLitPressed, kPalette),
      ImageFromArt(kKeyUnlitRaised, kPalette), ImageFromArt(kKeyUnlitPressed, kPalette),
  };
  return JoinFrames(frames);
}

}  // namespace kovarine::art
