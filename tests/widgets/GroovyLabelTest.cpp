// The hover button: lighting and putting out, colour writes while lit, the screens' reset order,
// stored settings, the caption's layout and the 100 x 100 fallback.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "widgets/ButtonArray.h"
#include "widgets/GroovyLabel.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {
namespace {

constexpr Colour kNormalFill = Rgb(192, 255, 192);
constexpr Colour kNormalBorder = Rgb(0, 128, 0);
constexpr Colour kHoverFill = Rgb(255, 255, 192);
constexpr Colour kHoverText = Rgb(255, 128, 0);

// Counts what would reach the screen.
class CountingLabel : public GroovyLabel {
 public:
  // Tests zero this after reading and placing, so it counts only repaints caused by hover changes.
  int repaints = 0;

 protected:
  // Counts first, then calls the base so drawing still happens.
  void Repaint() override {
    ++repaints;
    GroovyLabel::Repaint();
  }
};

// One row per ColourChange setting: the repaints that three moves cause, and the fill read while
// the pointer is over the button.
struct HoverCase {
  bool colourChange;
  int repaintsAfterMoves;
  Colour fillWhileOver;
};

class Hover : public testing::TestWithParam<HoverCase> {};

// With ColourChange on, only the first of three moves lights and repaints, and ColorReset adds one
// repaint as it puts out, for 2 in all. With it off, nothing repaints, even at the reset.
TEST_P(Hover, FirstMoveLightsOnceAndColorResetPutsOut) {
  const HoverCase& c = GetParam();
  CountingLabel button;
  // With() overrides ColourChange on a copy of the confirm look, which supplies the colours above.
  button.ReadProperties(ConfirmLook("ok").With({{"ColourChange", c.colourChange}}));
  button.Move({0, 0, 120, 40});
  int moves = 0;
  button.onMouseMove = [&](const MouseEvent&) { ++moves; };
  // Cleared here because reading and placing may already have repainted.
  button.repaints = 0;

  // Each move uses a new x, so the later moves are not repeats of the same point.
  for (int i = 0; i < 3; ++i)
    button.MouseMove({0, 0, 5.0f + i, 5.0f});
  EXPECT_EQ(moves, 3) << "every move reaches the holder";
  EXPECT_EQ(button.repaints, c.repaintsAfterMoves);
  EXPECT_EQ(button.Hovering(), c.colourChange);
  EXPECT_EQ(button.BackColor(), c.fillWhileOver);

  button.ColorReset();
  EXPECT_FALSE(button.Hovering());
  EXPECT_EQ(button.BackColor(), kNormalFill);
  EXPECT_EQ(button.BorderColor(), kNormalBorder);
  // On: one repaint to light plus one to put out. Off: none, although ColorReset was called.
  EXPECT_EQ(button.repaints, c.colourChange ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(ColourChange, Hover,
                         testing::Values(HoverCase{true, 1, kHoverFill},
                                         HoverCase{false, 0, kNormalFill}),
                         [](const testing::TestParamInfo<HoverCase>& info) {
                           // Suffix for the instance names, giving "On" and "Off".
                           return std::string(info.param.colourChange ? "On" : "Off");
                         });

// The onMouseMove handler runs before the button lights, so it sees Hovering() still false. The
// button is lit once the handler returns.
TEST(HoverButton, HolderHearsTheMoveBeforeTheButtonLights) {
  GroovyLabel button;
  button.ReadProperties(ConfirmLook("ok"));
  button.Move({0, 0, 120, 40});
  // Starts true, so the check below fails unless the handler both ran and saw the button unlit.
  bool litWhenHeard = true;
  button.onMouseMove = [&](const MouseEvent&) { litWhenHeard = button.Hovering(); };
  button.MouseMove({});
  EXPECT_FALSE(litWhenHeard);
  EXPECT_TRUE(button.Hovering());
}

TEST(HoverButton, BackColorWrittenWhileLitShowsAtOnceAndAfterReset) {
  GroovyLabel button;
  button.ReadProperties(ConfirmLook("ok"));
  // No Move is needed; a button lights without being placed.
  button.MouseMove({});
  ASSERT_EQ(button.BackColor(), kHoverFill) << "reading while lit gives the hover fill";
  // While lit, a write to BackColor shows at once. After ColorReset, the written value stays as
  // the fill and the text returns to its normal colour. The stored hover fill is untouched, as the
  // next move shows.
  button.SetBackColor(Rgb(1, 2, 3));
  EXPECT_EQ(button.BackColor(), Rgb(1, 2, 3));
  EXPECT_TRUE(button.Hovering());
  button.ColorReset();
  EXPECT_EQ(button.BackColor(), Rgb(1, 2, 3));
  EXPECT_EQ(button.FontColor(), kNormalBorder);
  button.MouseMove({});
  EXPECT_EQ(button.BackColor(), kHoverFill);
}

// ColourChange also controls ColorReset. When switched off while lit, the reset leaves the hover
// colours up. Once switched back on, the next reset puts the button out.
TEST(HoverButton, SwitchingColourChangeOffWhileLitKeepsTheHoverColours) {
  GroovyLabel button;
  button.ReadProperties(ConfirmLook("ok"));
  button.MouseMove({});
  // Switching it off does not restore the normal colours by itself.
  button.SetColourChange(false);
  EXPECT_EQ(button.BackColor(), kHoverFill);
  button.ColorReset();
  EXPECT_TRUE(button.Hovering());
  EXPECT_EQ(button.BackColor(), kHoverFill);
  EXPECT_EQ(button.FontColor(), kHoverText);
  button.SetColourChange(true);
  button.ColorReset();
  EXPECT_FALSE(button.Hovering());
  EXPECT_EQ(button.BackColor(), kNormalFill);
}

// Records the order in which a screen's array is put out and lit.
class RecordingLabel : public GroovyLabel {
 public:
  // The button's place in the screen's array; it appears in every log entry.
  int index = 0;
  // Shared by all the buttons. ColorReset writes to it without a check, so it must be set before
  // any reset reaches the button. Repaint skips logging while it is null, as during
  // ReadProperties.
  std::vector<std::string>* log = nullptr;

  void ColorReset() override {
    log->push_back("ColorReset " + std::to_string(index));
    GroovyLabel::ColorReset();
  }

 protected:
  // Logs instead of drawing, naming the hover state at the time of the repaint. A put-out
  // therefore logs "out".
  void Repaint() override {
    if (log != nullptr)
      log->push_back((Hovering() ? "lit " : "out ") + std::to_string(index));
  }
};

// The move handler resets every button but the one moved onto. The log shows ascending index
// order, including the backdrop at 0, and a repaint only for the button that was lit. The target
// lights after all the resets.
TEST(ScreenConvention, MovingOntoAButtonPutsOutTheOthersInIndexOrderThenLightsIt) {
  std::vector<std::string> log;
  // Index 0 holds the backdrop; indexes 1 to N hold the choices.
  std::array<RecordingLabel, 4> buttons;  // N = 3
  buttons[0].ReadProperties(BackdropLook());
  for (int i = 1; i <= 3; ++i)
    buttons[static_cast<size_t>(i)].ReadProperties(ChoiceLook("b", kChoiceHoverBorder));
  for (int i = 0; i <= 3; ++i) {
    buttons[static_cast<size_t>(i)].index = i;
    buttons[static_cast<size_t>(i)].log = &log;
  }
  int clicked = -1;
  // The click handler records the index. The move handler passes the moved button's index to
  // ResetOtherButtons.
  WireButtons(
      buttons, [&](int i) { clicked = i; },
      [&](int i, const MouseEvent&) { ResetOtherButtons(buttons, i); });

  buttons[1].MouseMove({});
  ASSERT_TRUE(buttons[1].Hovering());
  // Cleared so that only the second move's trace is compared.
  log.clear();
  buttons[3].MouseMove({});
  // Button 3 gets no ColorReset. Buttons already out get a reset but no repaint.
  EXPECT_EQ(log, (std::vector<std::string>{"ColorReset 0", "ColorReset 1", "out 1", "ColorReset 2",
                                           "lit 3"}));
  EXPECT_FALSE(buttons[1].Hovering());
  EXPECT_TRUE(buttons[3].Hovering());

  // Onto the backdrop: every button goes out and the backdrop stays as it is.
  log.clear();
  // Only button 3 was lit, so only it logs "out"; no "lit 0" entry appears.
  buttons[0].MouseMove({});
  EXPECT_EQ(log,
            (std::vector<std::string>{"ColorReset 1", "ColorReset 2", "ColorReset 3", "out 3"}));
  EXPECT_FALSE(buttons[0].Hovering());

  // Click reports the index through onClick and leaves the hover state alone.
  buttons[2].Click();
  EXPECT_EQ(clicked, 2);
  EXPECT_FALSE(buttons[2].Hovering()) << "a click changes no colour";
}

// Reading an empty bag sets every setting to its default and puts out a lit button. The font
// default comes from the second argument. Writing back with that same font stores nothing.
TEST(HoverButton, MissingKeysReadAsTheirDefaults) {
  GroovyLabel button;
  // The button is lit and disabled first, so the read has state to override.
  button.InitProperties();
  button.MouseMove({});
  ASSERT_TRUE(button.Hovering());
  button.SetEnabled(false);
  button.ReadProperties({}, StopD(12));
  EXPECT_TRUE(button.Enabled());
  EXPECT_EQ(button.Font(), StopD(12)) << "the holding window's font";
  EXPECT_EQ(button.BorderWidth(), 20);
  EXPECT_FALSE(button.AutoRedraw());
  EXPECT_EQ(button.Caption(), "Label1");
  EXPECT_EQ(button.BackColor(), Rgb(255, 255, 255));
  EXPECT_EQ(button.BorderColor(), Rgb(128, 128, 128));
  EXPECT_EQ(button.FontColor(), Rgb(0, 0, 0));
  // The mouse colours default to the same values as the normal ones, so lighting a default button
  // shows no change.
  EXPECT_EQ(button.NormalBackColor(), Rgb(255, 255, 255));
  EXPECT_EQ(button.MouseBorderColor(), Rgb(128, 128, 128));
  EXPECT_EQ(button.MouseBackColor(), Rgb(255, 255, 255));
  EXPECT_EQ(button.MouseFontColor(), Rgb(0, 0, 0));
  EXPECT_TRUE(button.ColourChange());
  EXPECT_FALSE(button.Hovering());

  PropertyBag stored;
  // The same font is passed as the default, so Font is left out as well.
  button.WriteProperties(stored, StopD(12));
  EXPECT_EQ(stored.Size(), 0u) << "nothing differs from its default";
}

// Keys are found in any letter case. On write, they come out in the button's fixed order and
// spelling, not in the order they were read.
TEST(HoverButton, KeysMatchInAnyLetterCaseAndRoundTripInTableOrder) {
  GroovyLabel button;
  button.ReadProperties({{"CAPTION", "New game"},
                         {"borderwidth", int16_t{10}},
                         {"old_mousebackcolor", Rgb(192, 255, 192)},
                         {"OLD_MOUSEFONTCOLOR", Rgb(0, 128, 0)},
                         {"new_MouseBackColor", Rgb(192, 192, 255)},
                         {"colourchange", false},
                         {"enabled", false},
                         {"font", StopD(18)},
                         {"AUTOREDRAW", true}});
  EXPECT_EQ(button.Caption(), "New game");
  EXPECT_EQ(button.BorderWidth(), 10);
  // The Old_ keys feed the normal colours and the New_ keys feed the hover colours, as these
  // checks show.
  EXPECT_EQ(button.BackColor(), Rgb(192, 255, 192));
  EXPECT_EQ(button.NormalFontColor(), Rgb(0, 128, 0));
  EXPECT_EQ(button.MouseBackColor(), Rgb(192, 192, 255));
  EXPECT_FALSE(button.ColourChange());
  EXPECT_FALSE(button.Enabled());
  EXPECT_EQ(button.Font(), StopD(18));
  EXPECT_TRUE(button.AutoRedraw());

  PropertyBag stored;
  button.WriteProperties(stored);
  std::vector<std::string> keys;
  for (const auto& entry : stored.Entries())
    keys.push_back(entry.first);
  // Settings left at their defaults, such as the other New_ colours, do not appear.
  EXPECT_EQ(keys, (std::vector<std::string>{"Enabled", "Font", "BorderWidth", "AutoRedraw",
                                            "Caption", "Old_MouseBackColor", "Old_MouseFontColor",
                                            "New_MouseBackColor", "ColourChange"}));
}

// Every look has border width 10. A write, read and write again gives an identical bag, and the
// caption survives.
TEST(HoverButton, EveryLookRoundTripsThroughTheButton) {
  for (const PropertyBag& look : {BackdropLook(), BackdropLook("Label"), TitleLook("Zentrix"),
                                  ChoiceLook("New game", kMainMenuHoverBorder),
                                  ChoiceLook("buy", kChoiceHoverBorder), ConfirmLook("ok")}) {
    GroovyLabel button;
    button.ReadProperties(look);
    EXPECT_EQ(button.BorderWidth(), 10);
    PropertyBag stored;
    button.WriteProperties(stored);
    GroovyLabel again;
    again.ReadProperties(stored);
    PropertyBag storedAgain;
    again.WriteProperties(storedAgain);
    // Comparing the second write with the first catches any setting that a round trip loses or
    // changes.
    EXPECT_EQ(stored, storedAgain) << button.Caption();
    // "?" shows up only if the look has no Caption key.
    EXPECT_EQ(again.Caption(), look.Read("Caption", "?"));
  }
  // The main-menu hover colours as they show once lit.
  GroovyLabel menu;
  menu.ReadProperties(ChoiceLook("Quit", kMainMenuHoverBorder));
  menu.MouseMove({});
  EXPECT_EQ(menu.BorderColor(), Rgb(0, 0, 128));
  EXPECT_EQ(menu.BackColor(), Rgb(192, 192, 255));
  EXPECT_EQ(menu.FontColor(), Rgb(0, 0, 192));
}

// After InitProperties, ColourChange is on and the hover colours are the defaults. The normal
// colours stay at zero, so a reset turns the fill black.
TEST(HoverButton, FirstPlacementLightsWithTheDefaultHoverColours) {
  GroovyLabel button;
  button.InitProperties();
  EXPECT_TRUE(button.ColourChange());
  // Compared as a raw zero, not as an Rgb value.
  EXPECT_EQ(button.NormalBackColor(), 0u);
  button.MouseMove({});
  EXPECT_EQ(button.BackColor(), Rgb(255, 255, 255));
  button.ColorReset();
  EXPECT_EQ(button.BackColor(), Rgb(0, 0, 0)) << "the normal colours are unset";
}

struct LayoutCase {
  Rect bounds;
  FontSpec font;
};

class CaptionLayout : public testing::TestWithParam<LayoutCase> {};

// The expected top is (height - line height) / 2 - 0.03 x height. For a 50-high box, that is (50 -
// h) / 2 - 1.5. The caption's width matches the control's, and Shape1 covers the control from the
// origin.
TEST_P(CaptionLayout, CaptionSitsThreeHundredthsAboveTheCentre) {
  const LayoutCase& c = GetParam();
  GroovyLabel button;
  button.ReadProperties({{"Font", c.font}});
  button.Move(c.bounds);
  const double h = FontLineHeight(c.font);
  const double height = c.bounds.h;
  EXPECT_DOUBLE_EQ(button.Label1().top, (height - h) / 2 - 0.03 * height);
  EXPECT_EQ(button.Label1().width, c.bounds.w);
  EXPECT_EQ(button.Shape1().rect, (Rect{0, 0, c.bounds.w, c.bounds.h}));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaptionLayout,
                         testing::Values(LayoutCase{{0, 0, 200, 50}, StopD(18)},
                                         LayoutCase{{5, 5, 97, 33}, MsSansSerif()},
                                         // Lower than the text: the top goes negative.
                                         LayoutCase{{0, 0, 60, 4}, StopD(18)}),
                         [](const testing::TestParamInfo<LayoutCase>& info) {
                           // Names each case by size and font family, for example "200x50" plus
                           // the family suffix.
                           const LayoutCase& c = info.param;
                           return std::to_string(c.bounds.w) + "x" + std::to_string(c.bounds.h) +
                                  (c.font.family == FontFamily::Display ? "Display" : "Sans");
                         });

// SetCaption keeps the caption's place. SetFont lays it out again, and the taller line of the
// larger font lowers the computed top.
TEST(HoverButton, CaptionAndFontChanges) {
  GroovyLabel button;
  button.ReadProperties({{"Font", MsSansSerif()}});
  button.Move({0, 0, 200, 100});
  const double top = button.Label1().top;
  button.SetCaption("a much longer caption than before");
  // An exact compare is fine here because the value must be left untouched.
  EXPECT_EQ(button.Label1().top, top) << "a caption change does not lay out";
  button.SetFont(StopD(24));
  EXPECT_NE(button.Label1().top, top) << "a font change does";
  EXPECT_LT(button.Label1().top, top);
}

// A negative width or height makes the control 100 x 100 at the same x and y. Everything is then
// laid out for that size: the top is (100 - h) / 2 - 3.
TEST(HoverButton, FailedLayoutFallsBackTo100By100) {
  GroovyLabel button;
  button.ReadProperties({{"Font", MsSansSerif()}});
  // Each rectangle has exactly one negative dimension.
  for (const Rect& r : {Rect{4, 6, -10, 30}, Rect{4, 6, 30, -1}}) {
    button.Move(r);
    EXPECT_EQ(button.bounds, (Rect{4, 6, 100, 100}));
    EXPECT_EQ(button.Shape1().rect, (Rect{0, 0, 100, 100}));
    EXPECT_DOUBLE_EQ(button.Label1().top, (100.0 - FontLineHeight(MsSansSerif())) / 2 - 3.0);
  }
}

// Over the caption, the handler gets y relative to the caption's box (here 3). The button and
// shift values pass through unchanged, and x is expected to stay 50.
TEST(HoverButton, OverTheCaptionTheHolderHearsTheCaptionsCoordinates) {
  GroovyLabel button;
  button.ReadProperties({{"Font", StopD(18)}});
  button.Move({0, 0, 200, 100});
  const Rect caption = button.Label1().Box();
  // A positive top leaves room for the point one pixel above the caption tested below.
  ASSERT_GT(caption.y, 0);
  MouseEvent heard;
  button.onMouseMove = [&](const MouseEvent& e) { heard = e; };

  button.MouseMove({1, 2, 50.0f, static_cast<float>(caption.y + 3)});
  EXPECT_EQ(heard.x, 50.0f);
  EXPECT_EQ(heard.y, 3.0f);
  EXPECT_EQ(heard.button, 1);
  EXPECT_EQ(heard.shift, 2);

  // Above the caption, the coordinates reach the handler unchanged.
  button.MouseMove({0, 0, 50.0f, static_cast<float>(caption.y - 1)});
  EXPECT_EQ(heard.y, static_cast<float>(caption.y - 1)) << "above the caption: the control's own";
}

// A disabled button fires neither handler on a direct MouseMove or Click, and does not light.
TEST(HoverButton, DisabledButtonHearsNothingEvenWhenCalledDirectly) {
  GroovyLabel button;
  button.ReadProperties(ConfirmLook("ok").With({{"Enabled", false}}));
  int events = 0;
  button.onMouseMove = [&](const MouseEvent&) { ++events; };
  button.onClick = [&] { ++events; };
  button.MouseMove({});
  button.Click();
  EXPECT_EQ(events, 0);
  EXPECT_FALSE(button.Hovering());
  EXPECT_EQ(button.BackColor(), kNormalFill) << "its look stays as it is";
}

}  // namespace
}  // namespace zentrix
