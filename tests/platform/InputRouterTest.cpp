// The input router alone, on forms and controls built without an App: who hears the mouse and
// the keys, capture, clicks, hover and tooltips.
#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/InputRouter.h"

namespace zentrix {
namespace {

// A control that writes down everything it hears.
class Recorder : public Panel {
 public:
  explicit Recorder(Rect where) {
    bounds = where;
    onMouseMove = [this](const MouseEvent& e) { moves.push_back(e); };
    onMouseDown = [this](const MouseEvent& e) { downs.push_back(e); };
    onMouseUp = [this](const MouseEvent& e) { ups.push_back(e); };
    onClick = [this] { ++clicks; };
  }
  void KeyDown(int& keyCode) override { keys.push_back(keyCode); }
  std::vector<MouseEvent> moves, downs, ups;
  std::vector<int> keys;
  int clicks = 0;
};

class KeyForm : public Form {
 public:
  explicit KeyForm(Rect size) { bounds = size; }
  void OnKeyDown(int& keyCode) override {
    keys.push_back(keyCode);
    if (keyCode == swallow)
      keyCode = 0;
  }
  std::vector<int> keys;
  int swallow = -1;
};

// The play window at the top-left and a dialog over it at (100, 50), as the loop would hand them.
class InputRouterTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(App::Exists()) << "the router is tested without an App"; }

  InputTarget Base() { return {&base, {0, 0, 400, 300}}; }
  InputTarget Dialog() { return {&dialog, {100, 50, 120, 80}}; }

  InputRouter router;
  KeyForm base{{0, 0, 400, 300}};
  KeyForm dialog{{0, 0, 120, 80}};
};

TEST_F(InputRouterTest, OnlyTheFormOnTopHearsTheMouse) {
  Recorder underneath({0, 0, 400, 300});
  base.Add(underneath);
  Recorder button({10, 10, 30, 20});
  dialog.Add(button);
  struct Case {
    int x, y;
    bool underneathHears, buttonHears;
  };
  // With the dialog on top, the play window hears nothing, wherever the pointer is.
  const Case cases[] = {
      {5, 5, false, false},      // over the play window only
      {115, 65, false, true},    // over the dialog's button (10, 10 inside the dialog)
      {105, 55, false, false},   // over the dialog, off its button
      {230, 140, false, false},  // just past the dialog's bottom-right corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    underneath.downs.clear();
    button.downs.clear();
    router.MouseDown(Dialog(), c.x, c.y, kLeftButton, 0);
    router.MouseUp(Dialog(), c.x, c.y, kLeftButton, 0);
    EXPECT_EQ(underneath.downs.size(), c.underneathHears ? 1u : 0u);
    EXPECT_EQ(button.downs.size(), c.buttonHears ? 1u : 0u);
  }
  EXPECT_EQ(underneath.clicks, 0);
  EXPECT_EQ(button.clicks, 1);
  // The same point with the play window on top reaches the play window.
  router.MouseDown(Base(), 5, 5, kLeftButton, 0);
  router.MouseUp(Base(), 5, 5, kLeftButton, 0);
  EXPECT_EQ(underneath.clicks, 1);
  // Not even a control that holds the capture hears the mouse once another form is on top.
  router.MouseDown(Base(), 5, 5, kLeftButton, 0);
  underneath.moves.clear();
  router.MouseMove(Dialog(), 6, 5, 0, 0);
  EXPECT_TRUE(underneath.moves.empty());
  EXPECT_EQ(router.Captured(), nullptr);
}

TEST_F(InputRouterTest, OnlyTheFormOnTopHearsTheKeys) {
  Recorder field({0, 0, 50, 20});
  base.Add(field);
  base.SetFocus(&field);
  EXPECT_TRUE(router.Key(Dialog(), kKeyP));
  EXPECT_TRUE(router.Key(Base(), kKeyEscape));
  EXPECT_EQ(dialog.keys, std::vector<int>{kKeyP});
  EXPECT_EQ(base.keys, std::vector<int>{kKeyEscape});
  EXPECT_EQ(field.keys, std::vector<int>{kKeyEscape});
  EXPECT_FALSE(router.Key({}, kKeyP)) << "no form on top: nobody hears, nothing to redraw";
}

// Key preview: the form first, and a key it sets to 0 never reaches its control; without key
// preview the focused control comes first, then the form; a disabled control hears nothing.
TEST_F(InputRouterTest, KeysReachTheFocusedControlAndTheFormInTurn) {
  struct Case {
    bool preview;
    bool fieldEnabled;
    int swallow;  // the key the form keeps from its control
    int key;
    std::vector<std::string> heardBy;
    bool redraw;
  };
  const Case cases[] = {
      {false, true, -1, kKeyA, {"field", "form"}, true},
      {true, true, -1, kKeyA, {"form", "field"}, true},
      {true, true, kKeyEscape, kKeyEscape, {"form"}, false},
      {true, true, kKeyEscape, kKeyA, {"form", "field"}, true},
      {false, false, -1, kKeyA, {"form"}, true},
      {true, false, -1, kKeyA, {"form"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "preview " << c.preview << ", enabled " << c.fieldEnabled << ", key " << c.key);
    std::vector<std::string> heardBy;
    class Field : public Control {
     public:
      std::vector<std::string>* heardBy = nullptr;
      void KeyDown(int&) override { heardBy->push_back("field"); }
    } field;
    class PreviewForm : public Form {
     public:
      std::vector<std::string>* heardBy = nullptr;
      int swallow = -1;
      void OnKeyDown(int& keyCode) override {
        heardBy->push_back("form");
        if (keyCode == swallow)
          keyCode = 0;
      }
    } form;
    form.bounds = {0, 0, 100, 100};
    form.heardBy = field.heardBy = &heardBy;
    form.keyPreview = c.preview;
    form.swallow = c.swallow;
    field.bounds = {0, 0, 50, 20};
    field.enabled = c.fieldEnabled;
    form.Add(field);
    form.SetFocus(&field);
    EXPECT_EQ(router.Key({&form, {0, 0, 100, 100}}, c.key), c.redraw);
    EXPECT_EQ(heardBy, c.heardBy);
  }
}

// A dialog shown while a button is held over the play window takes the capture and the press:
// the release, whenever it comes, reaches nobody, and the dialog is not clicked by it.
TEST_F(InputRouterTest, AFormShownOnTopTakesTheCaptureAndThePressesBeneath) {
  Recorder ship({0, 0, 400, 300});
  base.Add(ship);
  Recorder button({10, 10, 30, 20});
  dialog.Add(button);
  router.MouseDown(Base(), 115, 65, kLeftButton, 0);
  EXPECT_EQ(router.Captured(), &ship);
  EXPECT_EQ(router.DeliveredButtons(), kLeftButton);

  router.FormShown(dialog);
  EXPECT_EQ(router.Captured(), nullptr);
  EXPECT_EQ(router.DeliveredButtons(), 0);
  EXPECT_EQ(router.ButtonsHeld(), kLeftButton) << "the button is still held";

  router.MouseMove(Dialog(), 116, 65, 0, 0);
  ASSERT_EQ(button.moves.size(), 1u) << "a move goes to the control under the pointer";
  EXPECT_EQ(button.moves[0].button, kLeftButton) << "and reports the button still held";
  router.MouseUp(Dialog(), 116, 65, kLeftButton, 0);
  EXPECT_TRUE(button.ups.empty()) << "the release of a press the dialog never saw";
  EXPECT_EQ(button.clicks, 0);
  EXPECT_TRUE(ship.ups.empty());
  EXPECT_EQ(ship.moves.size(), 0u);

  router.MouseDown(Dialog(), 116, 65, kLeftButton, 0);
  router.MouseUp(Dialog(), 116, 65, kLeftButton, 0);
  EXPECT_EQ(button.clicks, 1) << "a press and release of its own is a click";
}

// An own window (the splash) shown or hidden takes no presses from the play window.
TEST_F(InputRouterTest, AnOwnWindowLeavesThePressesAlone) {
  Recorder ship({0, 0, 400, 300});
  base.Add(ship);
  Form splash;
  splash.ownWindow = true;
  router.MouseDown(Base(), 20, 20, kLeftButton, 0);
  router.FormShown(splash);
  router.FormHidden(splash);
  EXPECT_EQ(router.Captured(), &ship);
  router.MouseUp(Base(), 20, 20, kLeftButton, 0);
  EXPECT_EQ(ship.ups.size(), 1u);
  EXPECT_EQ(ship.clicks, 1);
}

TEST_F(InputRouterTest, AHiddenFormLosesItsCaptureItsPressesAndItsHover) {
  Recorder button({10, 10, 30, 20});
  button.toolTip = "Buy";
  dialog.Add(button);
  router.MouseMove(Dialog(), 115, 65, 0, 0);
  router.MouseDown(Dialog(), 115, 65, kLeftButton, 0);
  ASSERT_TRUE(router.ShowToolTipIfDue(InputRouter::kToolTipDelayMicros));
  router.FormHidden(dialog);
  EXPECT_EQ(router.Captured(), nullptr);
  EXPECT_EQ(router.Hovered(), nullptr);
  EXPECT_EQ(router.DeliveredButtons(), 0);
  EXPECT_FALSE(router.ShownToolTip().has_value());
  Recorder ship({0, 0, 400, 300});
  base.Add(ship);
  router.MouseUp(Base(), 115, 65, kLeftButton, 0);
  EXPECT_TRUE(ship.ups.empty()) << "the press was the dialog's, not the play window's";
}

// A click is a press and a release over the same control; the captured control hears the
// release wherever it happens.
TEST_F(InputRouterTest, AClickIsAPressAndAReleaseOverTheSameControl) {
  Recorder a({0, 0, 50, 50});
  Recorder b({100, 0, 50, 50});
  base.Add(a);
  base.Add(b);
  struct Case {
    int downX, upX;
    int aClicks, bClicks;
    int aUps, bUps;
  };
  const Case cases[] = {
      {10, 20, 1, 0, 1, 0},   // both on a
      {10, 120, 0, 0, 1, 0},  // pressed on a, released on b: a hears the release, no click
      {120, 10, 0, 0, 0, 1},  // pressed on b, released on a
      {10, 75, 0, 0, 1, 0},   // released between them
      {75, 10, 0, 0, 0, 0},   // pressed on nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "down at " << c.downX << ", up at " << c.upX);
    a.clicks = b.clicks = 0;
    a.ups.clear();
    b.ups.clear();
    router.MouseDown(Base(), c.downX, 10, kLeftButton, 0);
    router.MouseMove(Base(), c.upX, 10, 0, 0);
    router.MouseUp(Base(), c.upX, 10, kLeftButton, 0);
    EXPECT_EQ(a.clicks, c.aClicks);
    EXPECT_EQ(b.clicks, c.bClicks);
    EXPECT_EQ(a.ups.size(), static_cast<size_t>(c.aUps));
    EXPECT_EQ(b.ups.size(), static_cast<size_t>(c.bUps));
    EXPECT_EQ(router.Captured(), nullptr) << "the capture ends with the last button";
  }
}

// While a button is held, the pressed control hears the moves in its own pixels, even off it.
TEST_F(InputRouterTest, TheCapturedControlHearsMovesInItsOwnPixels) {
  Panel frame;
  frame.bounds = {20, 10, 100, 60};
  dialog.Add(frame);
  Recorder pad({5, 5, 40, 30});
  frame.Add(pad);
  Recorder other({60, 5, 30, 30});
  frame.Add(other);
  // The pad's corner is at (100 + 20 + 5, 50 + 10 + 5) = (125, 65) in the window.
  router.MouseDown(Dialog(), 130, 70, kLeftButton, 0);
  ASSERT_EQ(pad.downs.size(), 1u);
  EXPECT_FLOAT_EQ(pad.downs[0].x, 5.0f);
  EXPECT_FLOAT_EQ(pad.downs[0].y, 5.0f);
  struct Case {
    int x, y;
    float localX, localY;
  };
  const Case cases[] = {
      {140, 80, 15, 15}, {190, 70, 65, 5}, {110, 40, -15, -25}, {300, 200, 175, 135}};
  for (const Case& c : cases) {
    router.MouseMove(Dialog(), c.x, c.y, 0, 0);
    ASSERT_FALSE(pad.moves.empty());
    EXPECT_FLOAT_EQ(pad.moves.back().x, c.localX) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(pad.moves.back().y, c.localY) << c.x << "," << c.y;
  }
  EXPECT_EQ(pad.moves.size(), std::size(cases));
  EXPECT_TRUE(other.moves.empty()) << "the control under the pointer is passed over";
  router.MouseUp(Dialog(), 190, 70, kLeftButton, 0);
  router.MouseMove(Dialog(), 190, 70, 0, 0);
  EXPECT_EQ(other.moves.size(), 1u) << "with the button up, moves go where the pointer is";
}

TEST_F(InputRouterTest, MovesReportEveryButtonHeldAndTheShiftKeys) {
  Recorder pad({0, 0, 400, 300});
  base.Add(pad);
  struct Step {
    int button;  // pressed (> 0) or released (< 0) before the move; 0: none
    int shift;
    int heldOnMove;
  };
  const Step steps[] = {
      {0, 0, 0},
      {kLeftButton, 0, kLeftButton},
      {kRightButton, kShiftMask | kCtrlMask, kLeftButton | kRightButton},
      {kMiddleButton, kAltMask, kLeftButton | kRightButton | kMiddleButton},
      {-kLeftButton, 0, kRightButton | kMiddleButton},
      {-kMiddleButton, kShiftMask, kRightButton},
      {-kRightButton, 0, 0},
  };
  int x = 10;
  for (const Step& s : steps) {
    if (s.button > 0)
      router.MouseDown(Base(), x, 10, s.button, s.shift);
    if (s.button < 0)
      router.MouseUp(Base(), x, 10, -s.button, s.shift);
    router.MouseMove(Base(), ++x, 10, s.shift, 0);
    ASSERT_FALSE(pad.moves.empty());
    EXPECT_EQ(pad.moves.back().button, s.heldOnMove) << "move to " << x;
    EXPECT_EQ(pad.moves.back().shift, s.shift) << "move to " << x;
  }
  ASSERT_EQ(pad.downs.size(), 3u);
  EXPECT_EQ(pad.downs[1].button, kRightButton) << "a press names its own button";
  EXPECT_EQ(pad.downs[1].shift, kShiftMask | kCtrlMask);
}

// A disabled control, or one inside a disabled frame, swallows the mouse: the control beneath
// hears nothing either.
TEST_F(InputRouterTest, DisabledControlsSwallowInput) {
  struct Case {
    bool frameEnabled, frontEnabled;
    int frontClicks, backClicks;
  };
  const Case cases[] = {
      {true, true, 1, 0},
      {true, false, 0, 0},
      {false, true, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << c.frameEnabled << ", front " << c.frontEnabled);
    KeyForm form({0, 0, 300, 200});
    Recorder back({0, 0, 300, 200});
    Panel frame;
    frame.bounds = {40, 40, 100, 100};
    Recorder front({10, 10, 50, 50});
    form.Add(back);
    form.Add(frame);
    frame.Add(front);
    frame.enabled = c.frameEnabled;
    front.enabled = c.frontEnabled;
    const InputTarget top{&form, {0, 0, 300, 200}};
    router.MouseMove(top, 60, 60, 0, 0);
    router.MouseDown(top, 60, 60, kLeftButton, 0);
    router.MouseUp(top, 60, 60, kLeftButton, 0);
    EXPECT_EQ(front.clicks, c.frontClicks);
    EXPECT_EQ(front.moves.size(), static_cast<size_t>(c.frontClicks));
    EXPECT_EQ(back.clicks, c.backClicks);
    EXPECT_TRUE(back.moves.empty());
    router.Forget(&front);
    router.Forget(&back);
  }
}

// The picture box's 2-pixel border is not its drawing area: only points inside reach its
// handlers, in the drawing area's own pixels.
TEST_F(InputRouterTest, APictureBoxHearsOnlyItsDrawingArea) {
  PictureBox box;
  box.bounds = {10, 10, 30, 20};
  box.CreateDrawingSurface();
  base.Add(box);
  std::vector<MouseEvent> moves;
  box.onMouseMove = [&](const MouseEvent& e) { moves.push_back(e); };
  struct Case {
    int x, y;  // in the box's outer pixels
    bool heard;
    float localX, localY;
  };
  const Case cases[] = {
      {0, 10, false, 0, 0},  {1, 10, false, 0, 0}, {2, 10, true, 0, 8},    {27, 10, true, 25, 8},
      {28, 10, false, 0, 0}, {15, 1, false, 0, 0}, {15, 17, true, 13, 15}, {15, 18, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
    moves.clear();
    router.MouseMove(Base(), 10 + c.x, 10 + c.y, 0, 0);
    ASSERT_EQ(moves.size(), c.heard ? 1u : 0u);
    if (c.heard) {
      EXPECT_FLOAT_EQ(moves[0].x, c.localX);
      EXPECT_FLOAT_EQ(moves[0].y, c.localY);
    }
  }
}

TEST_F(InputRouterTest, APressGivesTheFocusToAControlThatTakesTyping) {
  TextBox box;
  box.bounds = {10, 10, 100, 20};
  Recorder panel({10, 50, 100, 20});
  base.Add(box);
  base.Add(panel);
  router.MouseDown(Base(), 20, 60, kLeftButton, 0);
  router.MouseUp(Base(), 20, 60, kLeftButton, 0);
  EXPECT_EQ(base.Focus(), nullptr) << "a panel takes no focus";
  router.MouseDown(Base(), 20, 15, kLeftButton, 0);
  router.MouseUp(Base(), 20, 15, kLeftButton, 0);
  EXPECT_EQ(base.Focus(), &box);
  router.Text(Dialog(), "no");
  router.Text(Base(), "yes");
  EXPECT_EQ(box.Text(), "yes") << "typing goes to the focused control of the form on top";
}

TEST_F(InputRouterTest, TheHoverFollowsThePointerAndSetsTheCursor) {
  Recorder plain({0, 0, 50, 50});
  Recorder cross({100, 0, 50, 50});
  cross.cursor = Cursor::Cross;
  base.Add(plain);
  base.Add(cross);
  struct Case {
    int x;
    Control* hovered;
    Cursor cursor;
  };
  const Case cases[] = {
      {10, &plain, Cursor::Arrow},  {110, &cross, Cursor::Cross},  {75, nullptr, Cursor::Arrow},
      {149, &cross, Cursor::Cross}, {450, nullptr, Cursor::Arrow},  // off the form
  };
  for (const Case& c : cases) {
    router.MouseMove(Base(), c.x, 10, 0, 0);
    EXPECT_EQ(router.Hovered(), c.hovered) << c.x;
    EXPECT_EQ(router.PointerCursor(), c.cursor) << c.x;
  }
  router.MouseMove(Base(), 110, 10, 0, 0);
  router.PointerLeft(0);
  EXPECT_EQ(router.Hovered(), nullptr);
  EXPECT_EQ(router.PointerCursor(), Cursor::Arrow);
  // A form shown under a resting pointer is hovered at once.
  router.Rehover(Base(), 0);
  EXPECT_EQ(router.Hovered(), &cross);
}

// A tooltip shows after the pointer has rested 0.5 s on a control that has one, at the pointer;
// any move starts the wait again, and leaving the control takes it away.
TEST_F(InputRouterTest, ATooltipShowsAfterThePointerRests) {
  Recorder icon({0, 0, 50, 50});
  icon.toolTip = "Shield charges";
  Recorder bare({100, 0, 50, 50});
  base.Add(icon);
  base.Add(bare);
  constexpr int64_t kDelay = InputRouter::kToolTipDelayMicros;
  constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
  struct Case {
    const char* what;
    int moveX;        // where the pointer goes at time 0, or -1 for no move
    int secondX;      // a second move at 300 ms, or -1
    int64_t checkAt;  // when the router is asked
    int64_t due;      // what it says is due
    bool shows;
  };
  const Case cases[] = {
      {"rested just short", 10, -1, kDelay - 1, kDelay, false},
      {"rested long enough", 10, -1, kDelay, kDelay, true},
      {"moved within the icon", 10, 20, kDelay, 300000 + kDelay, false},
      {"moved, then rested", 10, 20, 300000 + kDelay, 300000 + kDelay, true},
      {"over a control without one", 110, -1, 10 * kDelay, kNever, false},
      {"over nothing", 75, -1, 10 * kDelay, kNever, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InputRouter r;
    r.MouseMove(Base(), c.moveX, 10, 0, 0);
    if (c.secondX >= 0)
      r.MouseMove(Base(), c.secondX, 10, 0, 300000);
    EXPECT_EQ(r.ToolTipDueMicros(), c.due);
    EXPECT_EQ(r.ShowToolTipIfDue(c.checkAt), c.shows);
    ASSERT_EQ(r.ShownToolTip().has_value(), c.shows);
    if (c.shows) {
      EXPECT_EQ(r.ShownToolTip()->text, "Shield charges");
      EXPECT_EQ(r.ShownToolTip()->pointer.x, c.secondX >= 0 ? c.secondX : c.moveX);
      EXPECT_EQ(r.ShownToolTip()->pointer.y, 10);
      EXPECT_FALSE(r.ShowToolTipIfDue(c.checkAt + 1)) << "it comes up once";
      EXPECT_EQ(r.ToolTipDueMicros(), kNever);
    }
  }
}

TEST_F(InputRouterTest, ATooltipGoesWithAMoveAndAsksForARedraw) {
  Recorder icon({0, 0, 50, 50});
  icon.toolTip = "Warheads";
  base.Add(icon);
  router.MouseMove(Base(), 10, 10, 0, 0);
  ASSERT_TRUE(router.ShowToolTipIfDue(InputRouter::kToolTipDelayMicros));
  // The same position again (a press, say) leaves it up.
  router.MouseMove(Base(), 10, 10, 0, InputRouter::kToolTipDelayMicros + 10);
  EXPECT_TRUE(router.ShownToolTip().has_value());
  router.MouseMove(Base(), 11, 10, 0, InputRouter::kToolTipDelayMicros + 20);
  EXPECT_FALSE(router.ShownToolTip().has_value());
  ASSERT_TRUE(router.ShowToolTipIfDue(2 * InputRouter::kToolTipDelayMicros + 20));
  EXPECT_TRUE(router.PointerLeft(0)) << "the window must be redrawn without the tooltip";
  EXPECT_FALSE(router.ShownToolTip().has_value());
}

TEST_F(InputRouterTest, AForgottenControlIsHeldNoLonger) {
  Recorder* pad = new Recorder({0, 0, 100, 100});
  pad->toolTip = "x";
  base.Add(*pad);
  router.MouseMove(Base(), 10, 10, 0, 0);
  router.MouseDown(Base(), 10, 10, kLeftButton, 0);
  ASSERT_EQ(router.Captured(), pad);
  router.Forget(pad);
  delete pad;
  EXPECT_EQ(router.Captured(), nullptr);
  EXPECT_EQ(router.Hovered(), nullptr);
  EXPECT_EQ(router.ToolTipDueMicros(), std::numeric_limits<int64_t>::max());
  router.MouseMove(Base(), 12, 10, 0, 0);
  router.MouseUp(Base(), 12, 10, kLeftButton, 0);  // reaches nothing, touches nothing freed
  EXPECT_EQ(router.DeliveredButtons(), 0);
}

}  // namespace
}  // namespace zentrix
