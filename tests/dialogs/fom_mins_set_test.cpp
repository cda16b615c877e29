#include "dialogs/fom_mins_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "platform/keys.h"
#include "resources/button_frames.h"
#include "resources/images.h"
#include "tests/support/fake_platform.h"

namespace kovarine {
namespace {

using platform::Modifiers;
using test::FakeFormHost;
using test::FakePicture;
using test::FakeServices;

// The flags are positional, in the order Shift, Ctrl, Alt.
constexpr Modifiers kNone{};
constexpr Modifiers kShift{true, false, false};
constexpr Modifiers kCtrl{false, true, false};
constexpr Modifiers kAlt{false, false, true};

// One user action: a key pressed and let go, or a click (press and release) on a control.
struct Tap {
  enum class Kind { Key, Click } kind = Kind::Key;
  int code = 0;  // key code or control id
  Modifiers modifiers{};
  int mouseButton = platform::kMouseLeft;
};

Tap Key(int key, Modifiers modifiers = kNone) { return {Tap::Kind::Key, key, modifiers}; }
// The modifiers are spelled out only to reach the fourth member; a key tap leaves mouseButton at
// its default, which RunTaps does not use for keys.
Tap Click(int control, int mouseButton = platform::kMouseLeft) {
  return {Tap::Kind::Click, control, kNone, mouseButton};
}

const Tap kLeft = Key(platform::kKeyLeft);
const Tap kRight = Key(platform::kKeyRight);
const Tap kEnter = Key(platform::kKeyReturn);
const Tap kEsc = Key(platform::kKeyEscape);
const Tap kLetterA = Key('A');
const Tap kTab = Key(platform::kKeyTab);
const Tap kBackTab = Key(platform::kKeyTab, kShift);
const Tap kSpace = Key(platform::kKeySpace);

// The number on the canvas: MinsView clears the canvas, so its one text call is the value.
std::string Shown(FakeFormHost& host) {
  const std::vector<std::string> texts = host.picture(fomMinsSet::kPicBack).recording().Texts();
  // Anything but one text becomes a string such as "<2 texts>", which can't equal an expected
  // number, so a missing or doubled drawing fails the comparison and says why.
  return texts.size() == 1 ? texts.front() : "<" + std::to_string(texts.size()) + " texts>";
}

struct Outcome {
  std::int32_t result = 0;
  std::vector<std::string> shown;  // at opening, then after each tap
  int beeps = 0;
  bool closedByDialog = false;  // closed by its own buttons, before the modal run ended
};

// Runs the dialog once from the start value and collects what a case compares. The callback fills
// the outcome while Edit is running; the result and the beeps are added after it returns.
Outcome RunTaps(std::int32_t start, const std::vector<Tap>& taps) {
  FakeServices services;
  fomMinsSet dialog;
  Outcome outcome;
  services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
    outcome.shown.push_back(Shown(host));
    for (const Tap& tap : taps) {
      if (tap.kind == Tap::Kind::Key) {
        // A key tap needs both halves: a step is taken on the press, but the dialog closes on the
        // release.
        form.KeyDown(tap.code, tap.modifiers);
        form.KeyUp(tap.code, tap.modifiers);
      } else {
        form.MouseDown(tap.code, tap.mouseButton, kNone, 3, 3);
        form.MouseUp(tap.code, tap.mouseButton, kNone, 3, 3);
      }
      // Taken after the closing tap too, so a case lists one more text than it has taps: the
      // opening one and one for each tap.
      outcome.shown.push_back(Shown(host));
    }
    // Has to be read here, while the run is still going, to tell a close by the dialog's own
    // buttons from a run that simply ended.
    outcome.closedByDialog = host.fakeWindow().closed;
  };
  outcome.result = dialog.Edit(services, start);
  outcome.beeps = services.beeps;
  EXPECT_EQ(services.modalRuns, 1);
  return outcome;
}

struct EditCase {
  // Becomes the last part of the test's name, so it must be unique in the list and made of
  // letters, digits or underscores.
  const char* name;
  std::int32_t start;
  std::vector<Tap> taps;
  std::vector<std::string> shown;
  int beeps;
  std::int32_t result;
  bool closedByDialog;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class MinsSetEdit : public ::testing::TestWithParam<EditCase> {};

// The beeps tell a refused step from an ignored key: both leave the shown text unchanged.
TEST_P(MinsSetEdit, StepsShowsAndReturns) {
  const EditCase& c = GetParam();
  const Outcome outcome = RunTaps(c.start, c.taps);
  EXPECT_EQ(outcome.shown, c.shown);
  EXPECT_EQ(outcome.beeps, c.beeps);
  EXPECT_EQ(outcome.result, c.result);
  EXPECT_EQ(outcome.closedByDialog, c.closedByDialog);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinsSetEdit,
    ::testing::Values(
        EditCase{"DownToOneHourThenRefused", 180, {kLeft, kLeft, kLeft, kEnter}, {"3", "2", "1", "1", "1"}, 1, 60, true},
        EditCase{"UpToTheTopThenRefused", 44640 - 60, {kRight, kRight, kEnter}, {"743", "744", "744", "744"}, 1, 44640,
                 true},
        EditCase{"OddMinutesKeptAndRoundedToEven", 90, {kRight, kEnter}, {"2", "2", "2"}, 0, 150, true},
        EditCase{"OddMinutesBelowTwoHoursRefuseDown", 90, {kLeft, kEnter}, {"2", "2", "2"}, 1, 90, true},
        EditCase{"HalfHourShowsZeroAndStepsUp", 30, {kLeft, kRight, kEnter}, {"0", "0", "2", "2"}, 1, 90, true},
        EditCase{"EscCancels", 180, {kRight, kEsc}, {"3", "4", "4"}, 0, -1, true},
        EditCase{"EnterWithoutStepsKeepsTheValue", 180, {kEnter}, {"3", "3"}, 0, 180, true},
        EditCase{"ModifiedKeysDoNothing", 180,
                 {Key(platform::kKeyLeft, kShift), Key(platform::kKeyReturn, kCtrl), Key(platform::kKeyEscape, kAlt),
                  Key('A', kShift), Key(platform::kKeyShift, kShift)},
                 {"3", "3", "3", "3", "3", "3"}, 0, 180, false},
        EditCase{"OtherKeysBeepOnly", 180, {kLetterA, Key(platform::kKeyUp), Key(platform::kKeyDown)},
                 {"3", "3", "3", "3"}, 3, 180, false},
        // Tab's order: ←, →, 中止, 確定, and round again; the focus starts on 確定.
        EditCase{"SpaceConfirmsFromTheStart", 180, {kRight, kSpace}, {"3", "4", "4"}, 0, 240, true},
        EditCase{"TabToTheDecreaseThenSpaceSteps", 180, {kTab, kSpace, kSpace, kBackTab, kEnter},
                 {"3", "3", "2", "1", "1", "1"}, 0, 60, true},
        // Once a Tab has moved the focus, Enter presses the focused button, as Space does.
        EditCase{"TabTwiceToTheIncreaseThenEnterSteps", 180, {kTab, kTab, kSpace, kEnter},
                 {"3", "3", "3", "4", "5"}, 0, 300, false},
        EditCase{"ShiftTabBackToCancel", 180, {kRight, kBackTab, kSpace}, {"3", "4", "4", "4"}, 0, -1, true},
        EditCase{"ShiftTabToCancelThenEnterCancels", 180, {kRight, kBackTab, kEnter}, {"3", "4", "4", "4"}, 0, -1,
                 true},
        EditCase{"TabRoundToConfirmThenEnterConfirms", 180, {kRight, kTab, kTab, kTab, kTab, kEnter},
                 {"3", "4", "4", "4", "4", "4", "4"}, 0, 240, true},
        EditCase{"CtrlTabAndShiftSpaceDoNothing", 180,
                 {Key(platform::kKeyTab, kCtrl), Key(platform::kKeySpace, kShift), kEnter}, {"3", "3", "3", "3"}, 0,
                 180, true},
        EditCase{"ClosedAnotherWayReturnsTheCurrentValue", 180, {kRight, kRight}, {"3", "4", "5"}, 0, 300, false},
        EditCase{"ClicksWithAnyMouseButton", 180,
                 {Click(fomMinsSet::kPicLeftButton, platform::kMouseRight),
                  Click(fomMinsSet::kPicRightButton, platform::kMouseMiddle),
                  Click(fomMinsSet::kPicRightButton), Click(fomMinsSet::kPicBack), Click(fomMinsSet::kPicReturnButton)},
                 {"3", "2", "3", "4", "4", "4"}, 0, 240, true},
        EditCase{"ClickOnCancel", 180, {Click(fomMinsSet::kPicEscButton)}, {"3", "3"}, 0, -1, true}),
    [](const ::testing::TestParamInfo<EditCase>& param) { return std::string(param.param.name); });

// Whether the button's surface shows frame `frame` of the strip, pixel for pixel.
::testing::AssertionResult ShowsFrame(FakePicture& button, const Image& strip, int frame, int width, int height) {
  // The size is checked first, because the loop below trusts width and height when it reads the
  // button's pixels.
  if (button.Width() != width || button.Height() != height) {
    return ::testing::AssertionFailure() << "size " << button.Width() << "x" << button.Height();
  }
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The frames lie side by side in the strip: frame 2 of a 42-pixel button begins at x = 84.
      const std::optional<Rgb> expected = strip.At(frame * width + x, y);
      if (!expected) continue;  // a transparent pixel keeps what was there
      const Rgb actual = button.recording().GetPixel(x, y);
      if (actual != *expected) return ::testing::AssertionFailure() << "frame " << frame << " differs at " << x << "," << y;
    }
  }
  return ::testing::AssertionSuccess();
}

struct ButtonCase {
  const char* name;
  int control;
  int key;
  bool wide;  // a 42 × 18 word button
  // Both frames index the strip that the button shares with its neighbour: one button has 0 and 1,
  // the other 2 and 3.
  int restFrame;
  int pressedFrame;
  bool releaseCloses;
};

void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class MinsSetButtons : public ::testing::TestWithParam<ButtonCase> {};

// Each button shows its rest frame from the start and its pressed frame from press to release,
// by key and by mouse; only the word buttons close, and only on the release.
TEST_P(MinsSetButtons, FramesAndClosing) {
  const ButtonCase& c = GetParam();
  const Image& strip = c.wide ? MidButtonStrip() : MinButtonStrip();
  // ShowsFrame skips pixels that have no expected colour, so a strip without pixels would leave it
  // nothing to compare; the test stops here instead.
  ASSERT_GT(strip.width, 0) << "the button strips are not drawn yet";
  const int width = c.wide ? kMidButtonWidth : kMinButtonSize;
  const int height = c.wide ? kMidButtonHeight : kMinButtonSize;
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "key" : "mouse");
    // New for each pass, so the mouse pass doesn't start from a window that the key pass has
    // closed.
    FakeServices services;
    fomMinsSet dialog;
    services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
      FakePicture& button = host.picture(c.control);
      EXPECT_TRUE(ShowsFrame(button, strip, c.restFrame, width, height));
      byKey ? form.KeyDown(c.key, kNone) : form.MouseDown(c.control, platform::kMouseLeft, kNone, 1, 1);
      EXPECT_TRUE(ShowsFrame(button, strip, c.pressedFrame, width, height));
      EXPECT_FALSE(host.fakeWindow().closed);
      // The mouse is let go at 40, 40, beyond the edge of either button size. The release still
      // restores the rest frame and still closes the dialog for a word button, so it counts
      // wherever the pointer is.
      byKey ? form.KeyUp(c.key, kNone) : form.MouseUp(c.control, platform::kMouseLeft, kNone, 40, 40);
      EXPECT_TRUE(ShowsFrame(button, strip, c.restFrame, width, height));
      EXPECT_EQ(host.fakeWindow().closed, c.releaseCloses);
    };
    // 600 minutes is far from both limits, so either arrow can take its step.
    dialog.Edit(services, 600);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MinsSetButtons,
    ::testing::Values(ButtonCase{"Left", fomMinsSet::kPicLeftButton, platform::kKeyLeft, false, 0, 1, false},
                      ButtonCase{"Right", fomMinsSet::kPicRightButton, platform::kKeyRight, false, 2, 3, false},
                      ButtonCase{"Return", fomMinsSet::kPicReturnButton, platform::kKeyReturn, true, 0, 1, true},
                      ButtonCase{"Esc", fomMinsSet::kPicEscButton, platform::kKeyEscape, true, 2, 3, true}),
    [](const ::testing::TestParamInfo<ButtonCase>& param) { return std::string(param.param.name); });

// Auto-repeat sends key-downs only: each steps once, up to 744 hours, then each one beeps; the
// button stays pressed until the key is let go, and a key-up with Shift held is ignored.
TEST(MinsSetKeys, HeldRightRepeatsUpToTheTopThenBeeps) {
  FakeServices services;
  fomMinsSet dialog;
  std::vector<std::int32_t> values;
  services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
    const Image& strip = MinButtonStrip();
    // From 44400, four steps reach 44640 (44460, 44520, 44580, 44640). The fifth and sixth presses
    // are refused, which gives the two beeps.
    for (int repeat = 0; repeat < 6; ++repeat) {
      form.KeyDown(platform::kKeyRight, kNone);
      // Read from the dialog during the run, since Edit returns only the last value.
      values.push_back(dialog.Mins());
      // Checked on the refused presses too: a beep doesn't release the button.
      EXPECT_TRUE(ShowsFrame(host.picture(fomMinsSet::kPicRightButton), strip, 3, 16, 16));
    }
    EXPECT_EQ(Shown(host), "744");
    form.KeyUp(platform::kKeyRight, kShift);
    EXPECT_TRUE(ShowsFrame(host.picture(fomMinsSet::kPicRightButton), strip, 3, 16, 16));
    form.KeyUp(platform::kKeyRight, kNone);
    EXPECT_TRUE(ShowsFrame(host.picture(fomMinsSet::kPicRightButton), strip, 2, 16, 16));
  };
  EXPECT_EQ(dialog.Edit(services, 44400), 44640);
  EXPECT_EQ(values, (std::vector<std::int32_t>{44460, 44520, 44580, 44640, 44640, 44640}));
  EXPECT_EQ(services.beeps, 2);
}

// Each Edit builds the window anew from the value passed in: a cancel leaves nothing behind.
TEST(MinsSetEdit, EachCallStartsFromItsArgument) {
  FakeServices services;
  fomMinsSet dialog;
  services.onModal = [](platform::FormHandlers& form, FakeFormHost&) {
    form.KeyDown(platform::kKeyEscape, kNone);
    form.KeyUp(platform::kKeyEscape, kNone);
  };
  EXPECT_EQ(dialog.Edit(services, 300), -1);
  std::string shown;
  // Sends nothing to the form, so Edit returns the value it was given, and the canvas shows 300 /
  // 60 = 5. A cancelled state left over from the first call would return -1 here.
  services.onModal = [&](platform::FormHandlers&, FakeFormHost& host) { shown = Shown(host); };
  EXPECT_EQ(dialog.Edit(services, 300), 300);
  EXPECT_EQ(shown, "5");
  EXPECT_EQ(services.modalRuns, 2);
}

// The dotted lines on the canvas: the focus frame.
std::vector<test::DrawCall> FocusLines(FakeFormHost& host) {
  std::vector<test::DrawCall> dotted;
  for (const test::DrawCall& call : host.picture(fomMinsSet::kPicBack).recording().Calls(test::DrawCall::Kind::Line)) {
    if (call.style == platform::LineStyle::Dotted) dotted.push_back(call);
  }
  return dotted;
}

// The focus is drawn from the first Tab on, as a dotted frame two pixels around its button,
// and follows each Tab; the hours are drawn as before.
TEST(MinsSetFocus, TabDrawsTheFocusAroundItsButton) {
  FakeServices services;
  fomMinsSet dialog;
  services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
    EXPECT_TRUE(FocusLines(host).empty());
    // The focus is already on 確定 before anything is drawn for it, which is why the first Tab goes
    // on to the decrease button.
    EXPECT_EQ(dialog.Focus(), fomMinsSet::kPicReturnButton);
    // The fifth Tab goes round to the first button again, so the order is checked as a ring.
    for (const int expected : {fomMinsSet::kPicLeftButton, fomMinsSet::kPicRightButton, fomMinsSet::kPicEscButton,
                               fomMinsSet::kPicReturnButton, fomMinsSet::kPicLeftButton}) {
      form.KeyDown(platform::kKeyTab, kNone);
      form.KeyUp(platform::kKeyTab, kNone);
      ASSERT_EQ(dialog.Focus(), expected);
      const FakePicture& button = host.picture(expected);
      const std::vector<test::DrawCall> lines = FocusLines(host);
      // Guards lines[0] below. A failed ASSERT leaves only this callback, and Edit then finishes
      // as usual.
      ASSERT_EQ(lines.size(), 4U);
      // The box around all end points is compared, so neither the order of the four lines nor
      // their direction matters.
      int left = lines[0].x1, right = lines[0].x1, top = lines[0].y1, bottom = lines[0].y1;
      for (const test::DrawCall& line : lines) {
        for (const int x : {line.x1, line.x2}) left = std::min(left, x), right = std::max(right, x);
        for (const int y : {line.y1, line.y2}) top = std::min(top, y), bottom = std::max(bottom, y);
        EXPECT_EQ(line.color, kWhite);
      }
      EXPECT_EQ(left, button.Left() - 2);
      EXPECT_EQ(top, button.Top() - 2);
      // The button's last pixel is at Left + Width - 1, and two more give + 1. For the decrease
      // button, 8 wide-in and 16 wide, the frame runs from x = 6 to x = 25.
      EXPECT_EQ(right, button.Left() + button.Width() + 1);
      EXPECT_EQ(bottom, button.Top() + button.Height() + 1);
      EXPECT_EQ(Shown(host), "3");
    }
  };
  dialog.Edit(services, 180);
}

// What a screen reader reads: the field with the hours as shown, the four buttons with their
// keys, and which one has the focus, announced as it moves.
TEST(MinsSetAccessible, TheFieldTheButtonsAndTheFocus) {
  FakeServices services;
  fomMinsSet dialog;
  services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
    const platform::AccessibleText& field = host.picture(fomMinsSet::kPicBack).accessible;
    EXPECT_EQ(field.role, platform::AccessibleRole::Text);
    EXPECT_EQ(field.name, "最大時間");
    EXPECT_EQ(field.value, "3時間");
    struct Expected {
      int control;
      const char* name;
      const char* shortcut;
    };
    for (const Expected& e : {Expected{fomMinsSet::kPicLeftButton, "1時間減らす", "←"},
                              Expected{fomMinsSet::kPicRightButton, "1時間増やす", "→"},
                              Expected{fomMinsSet::kPicEscButton, "中止", "Esc"},
                              Expected{fomMinsSet::kPicReturnButton, "確定", "Enter"}}) {
      const platform::AccessibleText& button = host.picture(e.control).accessible;
      EXPECT_EQ(button.role, platform::AccessibleRole::Button);
      EXPECT_EQ(button.name, e.name);
      EXPECT_EQ(button.shortcut, e.shortcut);
      EXPECT_EQ(button.focused, e.control == fomMinsSet::kPicReturnButton) << e.name;
      // The focused button carries the value: a screen reader speaks it with the focus.
      EXPECT_EQ(button.description, "最大時間 3時間") << e.name;
    }
    for (const int id : {fomMinsSet::kPicBack, fomMinsSet::kPicLeftButton, fomMinsSet::kPicReturnButton}) {
      host.picture(id).announcements.clear();
    }
    form.KeyDown(platform::kKeyRight, kNone);
    form.KeyUp(platform::kKeyRight, kNone);
    EXPECT_EQ(field.value, "4時間");
    EXPECT_EQ(host.picture(fomMinsSet::kPicBack).announcements, std::vector<std::string>{"value"});
    EXPECT_EQ(host.picture(fomMinsSet::kPicReturnButton).accessible.description, "最大時間 4時間");
    EXPECT_EQ(host.picture(fomMinsSet::kPicReturnButton).announcements, std::vector<std::string>{"description"});
    for (const int id : {fomMinsSet::kPicBack, fomMinsSet::kPicLeftButton, fomMinsSet::kPicReturnButton}) {
      host.picture(id).announcements.clear();
    }
    form.KeyDown(platform::kKeyTab, kNone);
    EXPECT_EQ(host.picture(fomMinsSet::kPicReturnButton).announcements, std::vector<std::string>{"state"});
    EXPECT_EQ(host.picture(fomMinsSet::kPicLeftButton).announcements, (std::vector<std::string>{"state", "focus"}));
    EXPECT_TRUE(host.picture(fomMinsSet::kPicBack).announcements.empty());
  };
  dialog.Edit(services, 180);
}

// At a limit the refused press is told once on the focused button, and the next change ends it.
struct LimitCase {
  const char* name;
  std::int32_t start;
  Tap toward, away;
  const char* atLimit;  // the description once the value stands at its limit
  const char* refused;  // after a press the limit refused
  const char* after;    // after a step away from the limit
};

void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

class MinsSetLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(MinsSetLimit, TheRefusalIsToldOnceOnTheFocusedButton) {
  const LimitCase& c = GetParam();
  FakeServices services;
  fomMinsSet dialog;
  services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
    FakePicture& focused = host.picture(fomMinsSet::kPicReturnButton);
    const auto tap = [&form](const Tap& key) {
      form.KeyDown(key.code, key.modifiers);
      form.KeyUp(key.code, key.modifiers);
    };
    tap(c.toward);
    EXPECT_EQ(focused.accessible.description, c.atLimit);
    focused.announcements.clear();
    tap(c.toward);
    EXPECT_EQ(focused.accessible.description, c.refused);
    tap(c.toward);
    EXPECT_EQ(focused.announcements, std::vector<std::string>{"description"});
    EXPECT_EQ(services.beeps, 2);
    tap(c.away);
    EXPECT_EQ(focused.accessible.description, c.after);
  };
  dialog.Edit(services, c.start);
}

INSTANTIATE_TEST_SUITE_P(
    Limits, MinsSetLimit,
    ::testing::Values(LimitCase{"Top", 44640 - 60, kRight, kLeft, "最大時間 744時間",
                                "最大時間 744時間 これ以上増やせません", "最大時間 743時間"},
                      LimitCase{"Bottom", 120, kLeft, kRight, "最大時間 1時間", "最大時間 1時間 これ以上減らせません",
                                "最大時間 2時間"}),
    [](const ::testing::TestParamInfo<LimitCase>& param) { return std::string(param.param.name); });

struct TextCase {
  std::int32_t mins;
  int clientWidth;  // after a resize; 109 is the designed width
  const char* text;
  int x;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.mins << " minutes, width " << c.clientWidth; }

class MinsSetText : public ::testing::TestWithParam<TextCase> {};

// The value in white 12 points, its top level with the arrows (8) and centred; an odd spare
// pixel is halved to the even neighbour. A resize refits the canvas to the client area.
TEST_P(MinsSetText, CentredWhiteTwelvePointsAtTheArrowsHeight) {
  const TextCase& c = GetParam();
  FakeServices services;
  fomMinsSet dialog;
  services.onModal = [&](platform::FormHandlers& form, FakeFormHost& host) {
    FakePicture& back = host.picture(fomMinsSet::kPicBack);
    if (c.clientWidth != 109) {
      // Puts the canvas in a wrong place and size first, so the checks after Resize can't pass on
      // values left from the opening.
      back.Move(5, 5, 50, 50);
      host.fakeWindow().clientSize = {c.clientWidth, 80};
      form.Resize();
      EXPECT_EQ(back.Left(), 0);
      EXPECT_EQ(back.Top(), 0);
      EXPECT_EQ(back.Width(), c.clientWidth);
      EXPECT_EQ(back.Height(), 80);
    }
    // Counted just before the refused key, so the drawing done at opening or by the resize doesn't
    // matter.
    const int repaintsBefore = back.repaints;
    form.KeyDown('Z', kNone);  // a beep; nothing redrawn
    EXPECT_EQ(back.repaints, repaintsBefore);
    const std::vector<test::DrawCall>& calls = back.recording().calls;
    // Two calls even in the resized case, where the canvas has been drawn twice: a recording
    // starts afresh at Clear, so it holds the latest drawing.
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_EQ(calls[0].kind, test::DrawCall::Kind::Clear);
    EXPECT_EQ(calls[0].color, kBlack);
    const std::optional<test::DrawCall> text = back.recording().TextCall(c.text);
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->x1, c.x);
    EXPECT_EQ(text->y1, 8);
    EXPECT_EQ(text->color, kWhite);
    EXPECT_EQ(text->font, (platform::Font{12.0, false}));
    EXPECT_GE(back.repaints, 1);
  };
  dialog.Edit(services, c.mins);
}

// The x values fit digits 9 pixels wide. At width 109, "3" leaves 100 spare and starts at 50, "12"
// leaves 91, whose half 45.5 goes to the even 46, and "744" leaves 82 and starts at 41. At width
// 150, "3" leaves 141, and 70.5 goes to 70.
INSTANTIATE_TEST_SUITE_P(Cases, MinsSetText,
                         ::testing::Values(TextCase{180, 109, "3", 50}, TextCase{720, 109, "12", 46},
                                           TextCase{44640, 109, "744", 41}, TextCase{180, 150, "3", 70}),
                         [](const ::testing::TestParamInfo<TextCase>& param) {
                           // 180 minutes appears twice, so the width is needed to keep the names
                           // unique.
                           return "Mins" + std::to_string(param.param.mins) + "Width" +
                                  std::to_string(param.param.clientWidth);
                         });

TEST(MinsSetDesign, SmallTopmostToolWindowWithFourButtonsOnTheCanvas) {
  // The design is available without Edit or any services, so the layout is checked on a temporary
  // dialog.
  const platform::FormDesign design = fomMinsSet().Design();
  EXPECT_EQ(design.caption, "最大時間の設定");
  EXPECT_EQ(design.clientWidth, 109);
  EXPECT_EQ(design.clientHeight, 73);
  EXPECT_EQ(design.frame, platform::FrameKind::ToolWindow);
  EXPECT_FALSE(design.systemMenu || design.minimizeBox || design.maximizeBox || design.closeBox);
  EXPECT_FALSE(design.showInTaskbar);
  EXPECT_TRUE(design.centredOnOwner);
  EXPECT_EQ(design.timerMilliseconds, 0);
  struct Place {
    int id, parent, left, top, width, height;
  };
  // The list is compared by index, so the order of the controls counts, with the canvas before the
  // buttons that name it as parent. The gap between the word buttons leaves room for the focus
  // frame: around 中止 it ends at x = 8 + 42 + 1 = 51, and around 確定 it begins at 56 - 2 = 54.
  const std::vector<Place> expected = {{fomMinsSet::kPicBack, -1, 0, 0, 109, 73},
                                       {fomMinsSet::kPicLeftButton, fomMinsSet::kPicBack, 8, 8, 16, 16},
                                       {fomMinsSet::kPicRightButton, fomMinsSet::kPicBack, 80, 8, 16, 16},
                                       {fomMinsSet::kPicEscButton, fomMinsSet::kPicBack, 8, 40, 42, 18},
                                       {fomMinsSet::kPicReturnButton, fomMinsSet::kPicBack, 56, 40, 42, 18}};
  // Stops the test on a different count, before the loop indexes design.controls.
  ASSERT_EQ(design.controls.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const platform::ControlDesign& control = design.controls[i];
    EXPECT_EQ(control.id, expected[i].id);
    EXPECT_EQ(control.parent, expected[i].parent);
    EXPECT_EQ(control.left, expected[i].left);
    EXPECT_EQ(control.top, expected[i].top);
    EXPECT_EQ(control.width, expected[i].width);
    EXPECT_EQ(control.height, expected[i].height);
    EXPECT_FALSE(control.border);
    EXPECT_TRUE(control.visible);
  }
  FakeServices services;
  fomMinsSet dialog;
  // Starts at a value that no run reports, so the check fails if the callback is never called.
  int topMostCalls = -1;
  services.onModal = [&](platform::FormHandlers&, FakeFormHost& host) { topMostCalls = host.fakeWindow().topMostCalls; };
  dialog.Edit(services, 60);
  // The window is made topmost once, and this has happened by the time the modal run begins.
  EXPECT_EQ(topMostCalls, 1);
}

}  // namespace
}  // namespace kovarine
