#include "dialogs/fom_version.h"

#include <algorithm>
#include <cmath>

#include "base/version.h"
#include "dialogs/version_fields.h"
#include "platform/scale.h"
#include "resources/images.h"
#include "resources/scaled_image.h"

namespace kovarine {
using version_fields::Half;
using version_fields::Index;
using version_fields::ToInt16;

namespace {

constexpr int kClientWidth = 265;
constexpr int kClientHeight = 114;
constexpr int kTickMilliseconds = 100;

constexpr int kTextLineCount = 3;
constexpr int kTextBlockLines = 5;  // three lines, a blank text height between each two

// The cycle, in ticks of ClockCount.
constexpr int kScrollOutFirst = 200, kScrollOutEnd = 300;
constexpr int kScrollInFirst = 320, kScrollInEnd = 420;
constexpr int kFlightFirst = 250, kFlightEnd = 350;
constexpr int kCycleTicks = 420;
constexpr int kFlightPixelsPerTick = 3;

constexpr Rgb kShadowGreen{0, 128, 0};

platform::ControlDesign Canvas(int id, bool visible, bool keepsDrawing) {
  platform::ControlDesign control;
  control.id = id;
  control.width = kClientWidth;
  control.height = kClientHeight;
  control.visible = visible;
  control.keepsDrawing = keepsDrawing;
  return control;
}

}  // namespace

void fomVersion::Show(platform::Services& services) { services.RunModal(*this); }

platform::FormDesign fomVersion::Design() const {
  platform::FormDesign design;
  design.caption = "ﾊﾞｰｼﾞｮﾝ情報";
  design.clientWidth = kClientWidth;
  design.clientHeight = kClientHeight;
  design.frame = platform::FrameKind::Dialog;
  design.systemMenu = true;
  design.minimizeBox = false;
  design.maximizeBox = false;
  design.closeBox = true;
  design.showInTaskbar = false;
  design.centredOnOwner = true;
  design.timerMilliseconds = kTickMilliseconds;
  design.controls = {Canvas(kPicBack, true, false), Canvas(kPicWork, false, true)};
  return design;
}

bool fomVersion::Load(platform::FormHost& host) {
  host_ = &host;
  Init();
  host.window().SetTopMost();
  // Read as it stands: the name and version, then the notice.
  platform::AccessibleText texts;
  texts.role = platform::AccessibleRole::Graphic;
  texts.name = VersionText[0];
  texts.description = VersionText[1] + "\n" + VersionText[2];
  // The dialog's one object: with the focus on it a screen reader reads the texts at the opening.
  texts.focused = true;
  host.control(kPicBack).SetAccessible(texts);
  return true;
}

// Any key, a shift key alone included, closes the dialog.
void fomVersion::KeyDown(int key, platform::Modifiers modifiers) {
  (void)key, (void)modifiers;
  if (host_ != nullptr) host_->window().Close();
}

void fomVersion::Paint(int control) {
  if (host_ != nullptr && control == kPicBack) PaintBack();
}

void fomVersion::Timer() {
  if (host_ == nullptr) return;
  StarDust();
  Nagareboshi();
  if (ClockCount >= kScrollOutFirst && ClockCount < kScrollOutEnd) {
    MoveVersion();
  } else if (ClockCount >= kScrollInFirst && ClockCount < kScrollInEnd) {
    BackVersion();
  }
  if (ClockCount >= kFlightFirst && ClockCount < kFlightEnd) FlyngAir();
  if (ClockCount >= kCycleTicks) {
    ClockCount = 0;
    AirNo = ToInt16(RandomBelow(kAirSpriteCount));
  }
  ClockCount += 1;
  // The stars and the sprite are drawn straight onto the visible canvas: show them.
  host_->control(kPicBack).Repaint();
}

// The window and its canvases go with the host; the sky starts afresh at the next opening.
void fomVersion::Unload() { host_ = nullptr; }

int fomVersion::RandomBelow(int count) {
  if (count <= 0) return 0;
  const double drawn = std::floor(random_.Next() * static_cast<double>(count));
  if (!(drawn >= 0.0)) return 0;  // also a NaN from a faulty source
  return drawn >= static_cast<double>(count) ? count - 1 : static_cast<int>(drawn);
}

int fomVersion::Width() { return host_->control(kPicBack).surface().Width(); }

int fomVersion::Height() { return host_->control(kPicBack).surface().Height(); }

// The sky starts afresh at the new density.
void fomVersion::ScaleChanged() {
  if (host_ == nullptr) return;
  Init();
  PaintBack();
}

void fomVersion::Init() {
  // The random source comes seeded from the clock; nothing to seed here.
  const platform::Size client = host_->window().ClientSize();
  platform::PictureControl& back = host_->control(kPicBack);
  platform::PictureControl& work = host_->control(kPicWork);
  back.Move(0, 0, client.width, client.height);
  back.surface().Clear(kBlack);
  work.Move(work.Left(), work.Top(), Width(), Height());
  work.surface().Clear(kBlack);

  VersionText = {"Kovarine Version " + std::string(kShortVersion), "Copyright (C) 2026 Kovarine Project",
                 "このソフトウェアはフリーソフトです"};

  const int h = back.surface().MeasureText(VersionText[0], font_).height;
  VersionTop = ToInt16(Half(Height() - kTextBlockLines * h));
  VersionY = VersionTop;

  for (int slot = 0; slot < kStarSlots; ++slot) {
    for (int kind = 0; kind < kStarKinds; ++kind) StarColor[Index(slot)][Index(kind)] = StarShade(slot, kind);
  }

  StarX.fill(0);
  StarY.fill(0);
  StarCol.fill(0);
  NagareboshiPos.fill(0);
  StarCount = 0;
  ClockCount = 0;
  AirNo = ToInt16(RandomBelow(kAirSpriteCount));
  NagareboshiStep = 0;
}

void fomVersion::PaintBack() {
  platform::PictureControl& back = host_->control(kPicBack);
  const platform::Surface& work = host_->control(kPicWork).surface();
  back.surface().CopyFrom(work, 0, 0, work.Width(), work.Height(), 0, 0);
  NagareboshiView();
  VersionView();
  back.Repaint();
}

void fomVersion::VersionView() {
  platform::Surface& surface = host_->control(kPicBack).surface();
  const int h = surface.MeasureText(VersionText[0], font_).height;
  for (int i = 0; i < kTextLineCount; ++i) {
    const std::string& line = VersionText[Index(i)];
    const int x = Half(Width() - surface.MeasureText(line, font_).width);
    const int y = 2 * h * i + VersionY;
    const int shadow = platform::ScaleLineWidth(1, surface.Scale());
    surface.DrawText(x + shadow, y + shadow, line, kShadowGreen, font_);
    surface.DrawText(x, y, line, kWhite, font_);
  }
}

void fomVersion::MoveVersion() {
  // A design pixel a tick.
  VersionY = ToInt16(VersionTop - platform::ScalePixels(ClockCount - kScrollOutFirst, Scale()));
  PaintBack();
}

void fomVersion::BackVersion() {
  // Once back at its resting place the text stays; a block too tall to get there by the end of
  // the phase stays where the last step left it.
  if (VersionY == VersionTop) return;
  VersionY = ToInt16(std::max<int>(VersionTop, Height() - platform::ScalePixels(ClockCount - kScrollInFirst, Scale())));
  PaintBack();
}

void fomVersion::FlyngAir() {
  const Image& design = AirSprite(std::clamp<int>(AirNo, 0, kAirSpriteCount - 1));
  const double scale = Scale();
  const Image sprite = ScaledPart(design, 0, 0, design.width, design.height, scale);
  const int y = Half(Height() - sprite.height);
  const int x = Width() - platform::ScalePixels((ClockCount - kFlightFirst) * kFlightPixelsPerTick, scale);
  const int previousX = Width() - platform::ScalePixels((ClockCount - kFlightFirst - 1) * kFlightPixelsPerTick, scale);
  platform::Surface& back = host_->control(kPicBack).surface();
  // Erases the previous tick's sprite with the stars behind it.
  back.CopyFrom(host_->control(kPicWork).surface(), previousX, y, sprite.width, sprite.height, previousX, y);
  back.DrawImage(sprite, x, y);
}

}  // namespace kovarine
