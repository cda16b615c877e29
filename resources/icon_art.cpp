// The window icon, a miniature of the meter: a black screen in a grey frame with a green grid,
// a bright green line rising from the bottom left to the top right, cyan marks at the left (the
// hour labels) and cyan dots along the bottom (the day labels). Colours of the 16-colour
// palette only.
#include <string_view>

#include "resources/image_art.h"
#include "resources/pixel_art.h"

namespace kovarine::art {
namespace {

constexpr ArtColor kPalette[] = {
    {'.', kBlack}, {'W', kWhite}, {'L', kSilver}, {'G', kGrey},
    {'g', kGreen}, {'l', kLime},  {'c', kCyan},
};

constexpr std::string_view kIcon32[] = {
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWG",
    "WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG",
    "WLGGGGGGGGGGGGGGGGGGGGGGGGGGGGLG",
    "WLG..........................WLG",
    "WLG..........................WLG",
    "WLG..cc..ggggggggggggggggggg.WLG",
    "WLG......g.....g.....g.....g.WLG",
    "WLG......g.....g.....g.....l.WLG",
    "WLG......g.....g.....g....lg.WLG",
    "WLG......g.....g.....g...l.g.WLG",
    "WLG......ggggggggggggggglggg.WLG",
    "WLG......g.....g.....g.l...g.WLG",
    "WLG......g.....g.....gl....g.WLG",
    "WLG......g.....g.....gl....g.WLG",
    "WLG......g.....g.....l.....g.WLG",
    "WLG..cc..ggggggggggglggggggg.WLG",
    "WLG......g.....g....lg.....g.WLG",
    "WLG......g.....g...l.g.....g.WLG",
    "WLG......g.....g..l..g.....g.WLG",
    "WLG......g.....gll...g.....g.WLG",
    "WLG......gggggglgggggggggggg.WLG",
    "WLG......g....lg.....g.....g.WLG",
    "WLG......g...l.g.....g.....g.WLG",
    "WLG......g..l..g.....g.....g.WLG",
    "WLG......gll...g.....g.....g.WLG",
    "WLG..cc..lgggggggggggggggggg.WLG",
    "WLG..........................WLG",
    "WLG......c..c..c..c..c..c..c.WLG",
    "WLG..........................WLG",
    "WLGWWWWWWWWWWWWWWWWWWWWWWWWWWWLG",
    "WLLLLLLLLLLLLLLLLLLLLLLLLLLLLLLG",
    "GGGGGGGGGGGGGGGGGGGGGGGGGGGGGGGG",
};

constexpr std::string_view kIcon16[] = {
    "WWWWWWWWWWWWWWWG",
    "WLLLLLLLLLLLLLLG",
    "WL............LG",
    "WLc.ggggggggl.LG",
    "WL..g...g..lg.LG",
    "WL..g...g..lg.LG",
    "WL..g...g.l.g.LG",
    "WLc.ggggglggg.LG",
    "WL..g..ll...g.LG",
    "WL..g.l.g...g.LG",
    "WL..gl..g...g.LG",
    "WLc.lgggggggg.LG",
    "WL............LG",
    "WL..c.c.c.c.c.LG",
    "WLLLLLLLLLLLLLLG",
    "GGGGGGGGGGGGGGGG",
};

}  // namespace

Image BuildWindowIcon32() { return ImageFromArt(kIcon32, kPalette); }

Image BuildWindowIcon16() { return ImageFromArt(kIcon16, kPalette); }

}  // namespace kovarine::art
