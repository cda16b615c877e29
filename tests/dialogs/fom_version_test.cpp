#include "dialogs/fom_version.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "resources/images.h"
#include "tests/support/fake_platform.h"

namespace kovarine {
namespace {

using test::DrawCall;
using test::FakeFormHost;
using test::FakePicture;
using test::FakeServices;

constexpr int kW = 265;
constexpr int kH = 114;

// Hands out the values queued by the test, then `fallback` for ever (0.5: a star in the middle
// of the sky, which is parked after the first one, and no shooting star).
class ScriptedRandom : public platform::RandomSource {
 public:
  double Next() override {
    if (values.empty()) return fallback;
    const double value = values.front();
    values.pop_front();
    return value;
  }
  // The value that floor(value × count) turns into `wanted`.
  static double Picking(int wanted, int count) { return (wanted + 0.5) / count; }
  // One tick's new star at (x, y) of `kind`, without a shooting star.
  void QueueStar(int x, int y, int kind) {
    values.insert(values.end(), {Picking(x, kW), Picking(y, kH), Picking(kind, 6)});
  }
  void QueueNoShootingStar() { values.push_back(0.5); }

  std::deque<double> values;
  double fallback = 0.5;
};

// Opens the dialog through the modal run and runs the script inside it.
void RunVersion(fomVersion& dialog, const std::function<void(FakeFormHost&)>& script) {
  FakeServices services;
  services.onModal = [&](platform::FormHandlers&, FakeFormHost& host) { script(host); };
  dialog.Show(services);
  EXPECT_EQ(services.modalRuns, 1);
}

// Ticks until ClockCount holds `count` (the tick that starts with ClockCount = count − 1 is the last).
void TickUntil(fomVersion& dialog, int count) {
  while (dialog.ClockCount != count) dialog.Timer();
}

int NonBlackPixels(FakePicture& picture) {
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) count += picture.recording().GetPixel(x, y) != kBlack ? 1 : 0;
  }
  return count;
}

// The last text call of `text` in `color`.
std::optional<DrawCall> LastText(FakePicture& picture, const std::string& text, Rgb color) {
  const std::vector<DrawCall> calls = picture.recording().Calls(DrawCall::Kind::Text);
  for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
    if (it->text == text && it->color == color) return *it;
  }
  return std::nullopt;
}

TEST(VersionStarColor, ChannelsAreTheBaseTimesSlotPlusOneOverFiftyTwoRounded) {
  struct Case {
    int slot, kind;
    Rgb expected;
  };
  const std::vector<Case> cases = {
      {0, 0, {5, 5, 5}},       {25, 0, {128, 128, 128}}, {50, 0, {250, 250, 250}}, {12, 1, {48, 48, 48}},
      {12, 2, {48, 48, 48}},   {0, 3, {2, 2, 2}},        {0, 4, {4, 4, 2}},        {50, 4, {188, 188, 126}},
      {50, 5, {126, 126, 188}}, {25, 3, {64, 64, 64}},
  };
  ScriptedRandom random;
  fomVersion dialog(random);
  RunVersion(dialog, [](FakeFormHost&) {});
  for (const Case& c : cases) {
    SCOPED_TRACE("slot " + std::to_string(c.slot) + " kind " + std::to_string(c.kind));
    EXPECT_EQ(fomVersion::StarShade(c.slot, c.kind), c.expected);
    EXPECT_EQ(dialog.StarColor[static_cast<std::size_t>(c.slot)][static_cast<std::size_t>(c.kind)], c.expected);
  }
}

// Right after opening: a black sky on both canvases, the text centred vertically, the sprite
// drawn at random; the paint handler shows the three lines centred with their green shadows.
TEST(VersionInit, BlackSkyAndCentredText) {
  ScriptedRandom random;
  random.values = {0.7};  // AirNo = floor(2.1)
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    EXPECT_EQ(host.fakeWindow().topMostCalls, 1);
    FakePicture& back = host.picture(fomVersion::kPicBack);
    FakePicture& work = host.picture(fomVersion::kPicWork);
    EXPECT_EQ(back.Width(), kW);
    EXPECT_EQ(back.Height(), kH);
    EXPECT_EQ(work.Width(), kW);
    EXPECT_EQ(work.Height(), kH);
    EXPECT_EQ(NonBlackPixels(back), 0);
    EXPECT_EQ(NonBlackPixels(work), 0);
    EXPECT_EQ(dialog.AirNo, 2);
    EXPECT_EQ(dialog.StarCount, 0);
    EXPECT_EQ(dialog.ClockCount, 0);
    EXPECT_EQ(dialog.NagareboshiStep, 0);
    // h = 12 at 9 points: (114 − 60) ÷ 2.
    EXPECT_EQ(dialog.VersionTop, 27);
    EXPECT_EQ(dialog.VersionY, 27);
    EXPECT_EQ(dialog.VersionText[0], "Kovarine Version 1.5");
    EXPECT_FALSE(dialog.VersionText[1].empty());
    EXPECT_FALSE(dialog.VersionText[2].empty());

    const int repaints = back.repaints;
    dialog.Paint(fomVersion::kPicBack);
    EXPECT_EQ(back.repaints, repaints + 1);
    const platform::Font font{9.0, false};
    for (int i = 0; i < 3; ++i) {
      const std::string& line = dialog.VersionText[static_cast<std::size_t>(i)];
      SCOPED_TRACE(line);
      const int spare = kW - back.recording().MeasureText(line, font).width;
      const int x = spare / 2 + (spare % 2 == 1 && (spare / 2) % 2 == 1 ? 1 : 0);  // half to even
      const std::optional<DrawCall> face = LastText(back, line, kWhite);
      const std::optional<DrawCall> shadow = LastText(back, line, Rgb{0, 128, 0});
      ASSERT_TRUE(face && shadow);
      EXPECT_EQ(face->x1, x);
      EXPECT_EQ(face->y1, 27 + 24 * i);
      EXPECT_EQ(face->font, font);
      EXPECT_EQ(shadow->x1, x + 1);
      EXPECT_EQ(shadow->y1, 28 + 24 * i);
    }
    EXPECT_EQ(back.recording().Calls(DrawCall::Kind::Text).size(), 6U);
    EXPECT_EQ(back.recording().Calls(DrawCall::Kind::Line).size(), 0U);
  });
  const platform::FormDesign design = dialog.Design();
  EXPECT_EQ(design.caption, "ﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(design.clientWidth, kW);
  EXPECT_EQ(design.clientHeight, kH);
  EXPECT_EQ(design.frame, platform::FrameKind::Dialog);
  EXPECT_TRUE(design.systemMenu && design.closeBox);
  EXPECT_FALSE(design.minimizeBox || design.maximizeBox || design.showInTaskbar);
  EXPECT_TRUE(design.centredOnOwner);
  EXPECT_EQ(design.timerMilliseconds, 100);
  ASSERT_EQ(design.controls.size(), 2U);
  EXPECT_FALSE(design.controls[0].keepsDrawing);
  EXPECT_TRUE(design.controls[0].visible);
  EXPECT_FALSE(design.controls[1].visible);
}

// A screen reader reads the sky's texts: the name and version, then the notice; the animation
// announces nothing.
TEST(VersionAccessible, TheTextsAreReadAndTheSkySaysNothing) {
  ScriptedRandom random;
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    EXPECT_EQ(back.accessible.role, platform::AccessibleRole::Graphic);
    EXPECT_EQ(back.accessible.name, dialog.VersionText[0]);
    EXPECT_EQ(back.accessible.description, dialog.VersionText[1] + "\n" + dialog.VersionText[2]);
    EXPECT_TRUE(back.accessible.focused);
    const std::vector<std::string> atOpening = back.announcements;
    TickUntil(dialog, 400);  // scrolling out and back, the aeroplane's flight
    EXPECT_EQ(back.announcements, atOpening);
  });
}

TEST(VersionStars, FirstTickLightsOneDimStar) {
  ScriptedRandom random;
  random.values = {0.0};  // AirNo
  random.QueueStar(10, 20, 4);
  random.QueueNoShootingStar();
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    FakePicture& work = host.picture(fomVersion::kPicWork);
    const int repaints = back.repaints;
    dialog.Timer();
    EXPECT_TRUE(random.values.empty());
    EXPECT_EQ(dialog.StarCount, 1);
    EXPECT_EQ(dialog.ClockCount, 1);
    EXPECT_EQ(work.recording().GetPixel(10, 20), (Rgb{4, 4, 2}));
    EXPECT_EQ(back.recording().GetPixel(10, 20), (Rgb{4, 4, 2}));
    EXPECT_EQ(NonBlackPixels(work), 1);
    EXPECT_EQ(NonBlackPixels(back), 1);
    EXPECT_GT(back.repaints, repaints);  // the star is shown
  });
}

// Each star brightens one slot per tick; the oldest of 50 drops out of the list at its full
// colour, which stays on the star field; StarCount stops at 50.
TEST(VersionStars, AgeingBySlot) {
  constexpr int kTicks = 60;
  ScriptedRandom random;
  random.values = {0.0};
  for (int k = 0; k < kTicks; ++k) {
    random.QueueStar(k, 5 + k % 7, k % 6);
    random.QueueNoShootingStar();
  }
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    FakePicture& work = host.picture(fomVersion::kPicWork);
    for (int tick = 1; tick <= kTicks; ++tick) {
      dialog.Timer();
      EXPECT_EQ(dialog.StarCount, std::min(tick, 50));
      for (int k = 0; k < tick; ++k) {
        const int slot = std::min(tick - 1 - k, 50);
        const Rgb expected = fomVersion::StarShade(slot, k % 6);
        ASSERT_EQ(work.recording().GetPixel(k, 5 + k % 7), expected) << "tick " << tick << " star " << k;
        ASSERT_EQ(back.recording().GetPixel(k, 5 + k % 7), expected) << "tick " << tick << " star " << k;
      }
    }
    EXPECT_EQ(NonBlackPixels(work), kTicks);
    // Slot 0 holds the newest star, slot 50 the one that came 50 ticks before it.
    EXPECT_EQ(dialog.StarX[0], kTicks - 1);
    EXPECT_EQ(dialog.StarX[50], kTicks - 51);
  });
}

// A new star on a pixel that already shines is parked at (W, H): never seen, yet aged.
TEST(VersionStars, StarOnALitPixelIsParkedOutside) {
  ScriptedRandom random;
  random.values = {0.0};
  random.QueueStar(10, 20, 0);
  random.QueueNoShootingStar();
  random.QueueStar(10, 20, 5);
  random.QueueNoShootingStar();
  random.QueueStar(30, 40, 0);
  random.QueueNoShootingStar();
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& work = host.picture(fomVersion::kPicWork);
    dialog.Timer();
    dialog.Timer();
    EXPECT_EQ(dialog.StarX[0], kW);
    EXPECT_EQ(dialog.StarY[0], kH);
    EXPECT_EQ(work.recording().GetPixel(10, 20), fomVersion::StarShade(1, 0));  // the first star, aged
    dialog.Timer();
    EXPECT_EQ(dialog.StarX[1], kW);
    EXPECT_EQ(dialog.StarY[1], kH);
    EXPECT_EQ(dialog.StarCol[1], 5);
    EXPECT_EQ(dialog.StarCount, 3);
    EXPECT_EQ(work.recording().GetPixel(10, 20), fomVersion::StarShade(2, 0));
    EXPECT_EQ(NonBlackPixels(work), 2);
  });
}

// The five segments of the shooting star at step s, tail first: grey 51, 102, 153, 204, 255.
// The path (40, −54) → (200, 146) moves 8 and 10 pixels per twentieth.
void ExpectShootingStar(FakePicture& back, int step) {
  const std::vector<DrawCall> lines = back.recording().Calls(DrawCall::Kind::Line);
  ASSERT_GE(lines.size(), 5U);
  for (int i = 0; i < 5; ++i) {
    const DrawCall& line = lines[lines.size() - 5 + static_cast<std::size_t>(i)];
    const int from = step + i - 6;
    SCOPED_TRACE("step " + std::to_string(step) + " segment " + std::to_string(i));
    EXPECT_EQ(line.x1, 40 + 8 * from);
    EXPECT_EQ(line.y1, -54 + 10 * from);
    EXPECT_EQ(line.x2, 40 + 8 * (from + 1));
    EXPECT_EQ(line.y2, -54 + 10 * (from + 1));
    const auto level = static_cast<std::uint8_t>(51 * (i + 1));
    EXPECT_EQ(line.color, (Rgb{level, level, level}));
  }
}

// A shooting star started near the end of a cycle runs its 20 steps through the reset; the reset
// draws a new sprite and leaves the stars and the shooting star alone.
TEST(VersionShootingStar, PathStepsAndTheCycleReset) {
  ScriptedRandom random;
  random.values = {0.0};  // AirNo 0
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    FakePicture& work = host.picture(fomVersion::kPicWork);
    TickUntil(dialog, 415);
    EXPECT_EQ(dialog.NagareboshiStep, 0);
    EXPECT_EQ(back.recording().Calls(DrawCall::Kind::Line).size(), 0U);
    random.QueueStar(1, 1, 0);
    random.values.insert(random.values.end(),
                         {0.0 /* r = 0 */, ScriptedRandom::Picking(40, kW), ScriptedRandom::Picking(3, kH),
                          ScriptedRandom::Picking(200, kW), ScriptedRandom::Picking(89, kH)});
    dialog.Timer();  // ClockCount 415
    EXPECT_TRUE(random.values.empty());
    // Y1 = 3 − 57, Y2 = 89 + 57 (H ÷ 2 = 57).
    EXPECT_EQ(dialog.NagareboshiPos, (std::array<std::int16_t, 4>{40, -54, 200, 146}));
    EXPECT_EQ(dialog.NagareboshiStep, 1);
    ExpectShootingStar(back, 1);

    const std::int32_t stars = dialog.StarCount;
    for (int step = 2; step <= 20; ++step) {
      if (dialog.ClockCount == 420) {
        random.QueueStar(2, 2, 0);
        random.values.push_back(ScriptedRandom::Picking(1, 3));  // the new AirNo
        const int litBefore = NonBlackPixels(work);
        dialog.Timer();
        EXPECT_EQ(dialog.ClockCount, 1);
        EXPECT_EQ(dialog.AirNo, 1);
        EXPECT_EQ(dialog.StarCount, stars);
        EXPECT_EQ(NonBlackPixels(work), litBefore + 1);
        EXPECT_TRUE(random.values.empty());
      } else {
        dialog.Timer();
      }
      ASSERT_EQ(dialog.NagareboshiStep, step);
      ExpectShootingStar(back, step);
    }
    back.recording().calls.clear();
    dialog.Timer();
    EXPECT_EQ(dialog.NagareboshiStep, 0);
    EXPECT_EQ(back.recording().Calls(DrawCall::Kind::Line).size(), 0U);  // repainted without it
    EXPECT_EQ(back.recording().Calls(DrawCall::Kind::Text).size(), 6U);
    // Free again: the next tick draws for a new one.
    random.QueueStar(3, 3, 0);
    random.QueueNoShootingStar();
    dialog.Timer();
    EXPECT_TRUE(random.values.empty());
  });
}

// A path whose twentieths are fractions of a pixel: each end point is rounded, halves to even.
TEST(VersionShootingStar, FractionalStepsRoundEachEnd) {
  ScriptedRandom random;
  random.values = {0.0};
  random.QueueStar(1, 1, 0);
  // (0, 0 − 57) → (30, 0 + 57): 1.5 and 5.7 pixels per twentieth.
  random.values.insert(random.values.end(), {0.0, ScriptedRandom::Picking(0, kW), ScriptedRandom::Picking(0, kH),
                                             ScriptedRandom::Picking(30, kW), ScriptedRandom::Picking(0, kH)});
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    dialog.Timer();
    ASSERT_EQ(dialog.NagareboshiStep, 1);
    const std::vector<DrawCall> lines = host.picture(fomVersion::kPicBack).recording().Calls(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 5U);
    // Step 1, the head: from twentieth −1 (−1.5, −62.7) to 0 (0, −57).
    EXPECT_EQ(lines[4].x1, -2);
    EXPECT_EQ(lines[4].y1, -63);
    EXPECT_EQ(lines[4].x2, 0);
    EXPECT_EQ(lines[4].y2, -57);
    // The tail's start: twentieth −5 (−7.5, −85.5) → (−8, −86).
    EXPECT_EQ(lines[0].x1, -8);
    EXPECT_EQ(lines[0].y1, -86);
  });
}

// The text rests, rises out of view one pixel per tick (200–299), stays above (300–319), rises
// in from the bottom edge (320–) and stops at VersionTop; each step repaints with the text there.
TEST(VersionText, ScrollsOutAndBack) {
  ScriptedRandom random;
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    const std::int16_t top = dialog.VersionTop;
    for (int c = 0; c < 420; ++c) {
      ASSERT_EQ(dialog.ClockCount, c);
      back.recording().calls.clear();
      dialog.Timer();
      int expected = top;
      if (c >= 200 && c < 300) expected = top - (c - 200);
      if (c >= 300 && c < 320) expected = top - 99;
      if (c >= 320) expected = std::max<int>(top, kH - (c - 320));
      ASSERT_EQ(dialog.VersionY, expected) << "tick " << c;
      const bool moved = (c >= 200 && c < 300) || (c >= 320 && kH - (c - 320) >= top);
      const std::optional<DrawCall> face = LastText(back, dialog.VersionText[0], kWhite);
      ASSERT_EQ(face.has_value(), moved) << "tick " << c;
      if (face) {
        EXPECT_EQ(face->y1, expected);
      }
    }
  });
}

struct TallCase {
  double points;
  int lineHeight;  // of the test surface at that size
  int versionTop;
  int afterReturn;  // VersionY at the end of the return phase
};

void PrintTo(const TallCase& c, std::ostream* out) { *out << c.points << " points"; }

class VersionTallText : public ::testing::TestWithParam<TallCase> {};

// A block too tall to climb back within the return phase ((H + 5h) ÷ 2 > 99) stays where the
// last step left it until the next cycle's scroll phase puts it at VersionTop.
TEST_P(VersionTallText, StaysBelowUntilTheNextScroll) {
  const TallCase& c = GetParam();
  ScriptedRandom random;
  fomVersion dialog(random, platform::Font{c.points, false});
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    EXPECT_EQ(back.recording().MeasureText("X", platform::Font{c.points, false}).height, c.lineHeight);
    EXPECT_EQ(dialog.VersionTop, c.versionTop);
    TickUntil(dialog, 420);
    EXPECT_EQ(dialog.VersionY, c.afterReturn);
    dialog.Timer();  // ClockCount 420: the reset
    TickUntil(dialog, 200);
    EXPECT_EQ(dialog.VersionY, c.afterReturn);
    dialog.Timer();  // ClockCount 200
    EXPECT_EQ(dialog.VersionY, c.versionTop);
  });
}

INSTANTIATE_TEST_SUITE_P(Cases, VersionTallText,
                         ::testing::Values(TallCase{9.0, 12, 27, 27},   // the default: back home
                                           TallCase{12.0, 16, 17, 17},  // the tallest that returns
                                           TallCase{12.75, 17, 14, 15},  // (114 − 85) ÷ 2 = 14.5 → 14
                                           TallCase{13.0, 18, 12, 15}),
                         [](const ::testing::TestParamInfo<TallCase>& param) {
                           return "LineHeight" + std::to_string(param.param.lineHeight);
                         });

// The aeroplane flies along the middle from the right edge, three pixels per tick; each tick
// restores the previous rectangle from the star field, so the visible canvas equals the star
// field except under the sprite's opaque pixels, and after the flight nothing of it is left.
TEST(VersionFlight, SpritePathAndErasure) {
  ScriptedRandom random;
  random.values = {ScriptedRandom::Picking(1, 3)};  // AirNo 1
  fomVersion dialog(random);
  const Image& sprite = AirSprite(1);
  ASSERT_GT(sprite.width, 0) << "the sprites are not drawn yet";
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    FakePicture& work = host.picture(fomVersion::kPicWork);
    // A star field across the flight path: a new star on most ticks.
    for (int k = 0; k < 350; ++k) {
      random.QueueStar((k * 37) % kW, 35 + (k * 11) % 45, k % 6);
      random.QueueNoShootingStar();
    }
    TickUntil(dialog, 250);
    const int y = (kH - sprite.height) / 2;
    int opaqueSeen = 0;
    for (int c = 250; c < 350; ++c) {
      dialog.Timer();
      const int x = kW - (c - 250) * 3;
      for (int py = 0; py < kH; ++py) {
        for (int px = 0; px < kW; ++px) {
          const std::optional<Rgb> ink = sprite.At(px - x, py - y);
          const Rgb expected = ink ? *ink : work.recording().GetPixel(px, py);
          if (ink) ++opaqueSeen;
          ASSERT_EQ(back.recording().GetPixel(px, py), expected) << "tick " << c << " at " << px << "," << py;
        }
      }
    }
    EXPECT_GT(opaqueSeen, 0);
    EXPECT_GT(NonBlackPixels(work), 200);
  });
}

// What reaches the screen during the flight: each tick ends by showing picBack as it stands, so
// every opaque pixel of the sprite is on the screen at its place of the tick. A paint request of
// the window system in between draws picBack afresh (star field and text, no sprite); the next
// tick shows the sprite again.
TEST(VersionFlight, TheScreenShowsTheSpriteOnEveryFlightTick) {
  ScriptedRandom random;
  random.values = {ScriptedRandom::Picking(2, 3)};  // AirNo 2
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    TickUntil(dialog, 250);
    // The opaque pixels of the cycle's sprite on the screen and in all, at its place of the tick
    // (black ink is not told from the sky).
    auto spriteOnScreen = [&](int clockCount) {
      const Image& sprite = AirSprite(dialog.AirNo);
      const int y = (kH - sprite.height) / 2;
      const int x = kW - (clockCount - 250) * 3;
      int shown = 0;
      int inside = 0;
      for (int sy = 0; sy < sprite.height; ++sy) {
        for (int sx = 0; sx < sprite.width; ++sx) {
          const std::optional<Rgb> ink = sprite.At(sx, sy);
          if (!ink || *ink == kBlack || x + sx < 0 || x + sx >= kW) continue;
          ++inside;
          shown += back.ShownPixel(x + sx, y + sy) == *ink ? 1 : 0;
        }
      }
      return std::pair{shown, inside};
    };
    int shownInAll = 0;
    for (int c = 250; c < 350; ++c) {
      dialog.Timer();
      const auto [shown, inside] = spriteOnScreen(c);
      ASSERT_EQ(shown, inside) << "tick " << c;
      shownInAll += shown;
    }
    EXPECT_GT(shownInAll, 10000);

    // A second cycle's flight, with a paint request from the window system at tick 300.
    EXPECT_EQ(dialog.AirNo, 2);
    TickUntil(dialog, 420);
    dialog.Timer();  // the new cycle
    TickUntil(dialog, 301);
    host.PaintRequest(fomVersion::kPicBack);
    EXPECT_EQ(spriteOnScreen(300).first, 0) << "a paint request draws the star field afresh";
    dialog.Timer();
    const auto [shown, inside] = spriteOnScreen(301);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(shown, inside);
  });
}

// At 200 % the dialog is 530 × 228 display pixels; the aeroplane is its sprite with every pixel
// a 2 × 2 block, six pixels a tick; the text scrolls two pixels a tick and comes back to rest.
TEST(VersionFlight, AtTwiceTheDensityEverythingIsTwiceAsLarge) {
  ScriptedRandom random;
  random.values = {ScriptedRandom::Picking(2, 3)};  // AirNo 2
  fomVersion dialog(random);
  const Image& sprite = AirSprite(2);
  FakeServices services;
  services.dialogScale = 2.0;
  services.onModal = [&](platform::FormHandlers&, FakeFormHost& host) {
    FakePicture& back = host.picture(fomVersion::kPicBack);
    ASSERT_EQ(back.surface().Width(), 2 * kW);
    ASSERT_EQ(back.surface().Height(), 2 * kH);
    const int top = dialog.VersionY;
    TickUntil(dialog, 210);
    EXPECT_EQ(dialog.VersionY, top - 2 * 9) << "two pixels a tick from tick 200";
    TickUntil(dialog, 260);
    const int x = 2 * kW - 2 * 3 * 9;  // the tick that started with ClockCount 259
    const int y = (2 * kH - 2 * sprite.height) / 2;
    int differing = 0;
    for (int py = 0; py < 2 * sprite.height; ++py) {
      for (int px = 0; px < 2 * sprite.width && x + px < 2 * kW; ++px) {
        const std::optional<Rgb> ink = sprite.At(px / 2, py / 2);
        if (ink) differing += back.recording().GetPixel(x + px, y + py) != *ink;
      }
    }
    EXPECT_EQ(differing, 0);
    TickUntil(dialog, 420);
    EXPECT_EQ(dialog.VersionY, top) << "back at rest by the end of the return phase";
  };
  dialog.Show(services);
  EXPECT_EQ(services.modalRuns, 1);
}

TEST(VersionKeys, AnyKeyClosesAtOnce) {
  struct Press {
    int key;
    platform::Modifiers modifiers;
  };
  for (const Press press : {Press{platform::kKeyShift, {true, false, false}}, Press{'A', {}},
                            Press{platform::kKeyEscape, {}}, Press{platform::kKeyLeft, {false, true, true}}}) {
    ScriptedRandom random;
    fomVersion dialog(random);
    bool closed = false;
    RunVersion(dialog, [&](FakeFormHost& host) {
      dialog.KeyDown(press.key, press.modifiers);
      closed = host.fakeWindow().closed;
    });
    EXPECT_TRUE(closed) << "key " << press.key;
  }
}

// Each opening starts a fresh sky, whatever the last one left.
TEST(VersionInit, ReopeningStartsAfresh) {
  ScriptedRandom random;
  fomVersion dialog(random);
  RunVersion(dialog, [&](FakeFormHost&) { TickUntil(dialog, 260); });
  RunVersion(dialog, [&](FakeFormHost& host) {
    EXPECT_EQ(dialog.ClockCount, 0);
    EXPECT_EQ(dialog.StarCount, 0);
    EXPECT_EQ(dialog.VersionY, dialog.VersionTop);
    EXPECT_EQ(NonBlackPixels(host.picture(fomVersion::kPicWork)), 0);
  });
}

}  // namespace
}  // namespace kovarine
