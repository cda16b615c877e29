// The version dialog's sky: the stars that gather on the canvas one a tick and the shooting star
// that now and then crosses it.
#include <cstddef>

#include "dialogs/fom_version.h"
#include "dialogs/version_fields.h"
#include "platform/scale.h"

namespace kovarine {
using version_fields::Half;
using version_fields::Index;
using version_fields::RoundedToInt;
using version_fields::ToInt16;

namespace {

constexpr int kMaxStarCount = fomVersion::kStarSlots - 1;  // slot 50, the oldest
constexpr int kNagareboshiSteps = 20;  // ticks a shooting star lasts
constexpr int kNagareboshiOdds = 1000;  // one chance in this many per tick

// Base colours of the six star kinds.
constexpr Rgb kStarBase[fomVersion::kStarKinds] = {
    {255, 255, 255}, {192, 192, 192}, {192, 192, 192}, {128, 128, 128}, {192, 192, 128}, {128, 128, 192},
};

std::uint8_t Shade(std::uint8_t base, int slot) {
  return static_cast<std::uint8_t>(RoundedToInt(static_cast<double>(base) * (slot + 1) / 52.0));
}

// A star: one design pixel, a square of size × size display pixels at (x, y).
void PutStar(platform::Surface& surface, int x, int y, int size, Rgb color) {
  for (int dy = 0; dy < size; ++dy) {
    for (int dx = 0; dx < size; ++dx) surface.SetPixel(x + dx, y + dy, color);
  }
}

}  // namespace

Rgb fomVersion::StarShade(int slot, int kind) {
  const Rgb base = kStarBase[Index(kind)];
  return {Shade(base.r, slot), Shade(base.g, slot), Shade(base.b, slot)};
}

void fomVersion::NagareboshiView() {
  const int s = NagareboshiStep;
  if (s <= 0) return;
  const double x1 = NagareboshiPos[0];
  const double y1 = NagareboshiPos[1];
  // One twentieth of the path, in fractions of a pixel; each end point is rounded on its own.
  const double dx = (NagareboshiPos[2] - x1) / kNagareboshiSteps;
  const double dy = (NagareboshiPos[3] - y1) / kNagareboshiSteps;
  platform::Surface& surface = host_->control(kPicBack).surface();
  for (int i = 0; i < 5; ++i) {
    const double from = s + i - 6;
    const double to = s + i - 5;
    const auto level = static_cast<std::uint8_t>(51 * (i + 1));
    surface.DrawLine(RoundedToInt(x1 + dx * from), RoundedToInt(y1 + dy * from), RoundedToInt(x1 + dx * to),
                     RoundedToInt(y1 + dy * to), platform::Pen{Rgb{level, level, level}});
  }
}

void fomVersion::Nagareboshi() {
  if (NagareboshiStep != 0) {
    NagareboshiStep = static_cast<std::int16_t>(NagareboshiStep + 1);
    if (NagareboshiStep > kNagareboshiSteps) NagareboshiStep = 0;
    PaintBack();
    return;
  }
  if (RandomBelow(kNagareboshiOdds) != 0) return;
  const int w = Width();
  const int h = Height();
  // From the upper half (perhaps above the canvas) to the lower half (perhaps below it).
  NagareboshiPos[0] = ToInt16(RandomBelow(w));
  NagareboshiPos[1] = ToInt16(RandomBelow(h) - Half(h));
  NagareboshiPos[2] = ToInt16(RandomBelow(w));
  NagareboshiPos[3] = ToInt16(RandomBelow(h) + Half(h));
  NagareboshiStep = 1;
  PaintBack();
}

void fomVersion::StarDust() {
  for (int j = StarCount; j >= 1; --j) {
    StarX[Index(j)] = StarX[Index(j - 1)];
    StarY[Index(j)] = StarY[Index(j - 1)];
    StarCol[Index(j)] = StarCol[Index(j - 1)];
  }
  const int w = Width();
  const int h = Height();
  int x = RandomBelow(w);
  int y = RandomBelow(h);
  const int kind = RandomBelow(kStarKinds);
  platform::Surface& work = host_->control(kPicWork).surface();
  platform::Surface& back = host_->control(kPicBack).surface();
  if (work.GetPixel(x, y) != kBlack) {
    // A star is there already: this one is parked just outside the canvas, never seen.
    x = w;
    y = h;
  }
  StarX[0] = ToInt16(x);
  StarY[0] = ToInt16(y);
  StarCol[0] = ToInt16(kind);
  const int size = platform::ScaleLineWidth(1, Scale());
  for (int j = 0; j <= StarCount; ++j) {
    const Rgb color = StarColor[Index(j)][Index(StarCol[Index(j)])];
    PutStar(work, StarX[Index(j)], StarY[Index(j)], size, color);
    PutStar(back, StarX[Index(j)], StarY[Index(j)], size, color);
  }
  if (StarCount < kMaxStarCount) StarCount += 1;
}

}  // namespace kovarine
