// The event loop headless: timers across modal loops, input routing, coalescing, the text box.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <vector>

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/InputRouter.h"
#include "platform/MessageBox.h"
#include "support/Headless.h"

namespace zentrix {
namespace {

using test::Headless;

class Clickable : public Panel {
 public:
  int clicks = 0;
  int downs = 0;
  std::vector<MouseEvent> moves;
  Clickable() {
    onClick = [this] { ++clicks; };
    onMouseDown = [this](const MouseEvent&) { ++downs; };
    onMouseMove = [this](const MouseEvent& e) { moves.push_back(e); };
  }
};

class TestForm : public Form {
 public:
  TestForm(int w, int h, FormPlacement where) {
    bounds = {0, 0, w, h};
    placement = where;
  }
  std::vector<int> keys;
  int activations = 0;
  int deactivations = 0;
  void OnKeyDown(int& keyCode) override {
    keys.push_back(keyCode);
    if (keyCode == kKeyEscape)
      keyCode = 0;
  }
  void OnActivate() override { ++activations; }
  void OnDeactivate() override { ++deactivations; }
};

TEST(Timers, NeverReenterWhileTheirHandlerWaitsInAModalLoop) {
  int fires = 0, depth = 0, maxDepth = 0;
  int firesWhileModal = -1;
  Headless h2;
  TestForm base2(200, 100, FormPlacement::TopLeft);
  TestForm dialog2(50, 50, FormPlacement::Centred);
  Timer timer2([&] {
    ++fires;
    maxDepth = std::max(maxDepth, ++depth);
    if (fires == 1)
      dialog2.ShowModal();
    --depth;
  });
  h2.Then([&] {
      base2.Show();
      timer2.SetEnabled(true);
    })
      .Ticks(1)   // first tick opens the dialog
      .Ticks(10)  // ten periods pass while the dialog is up
      .Then([&] {
        firesWhileModal = fires;
        dialog2.Hide();
      })
      .Then([] {})  // the one late tick runs right away
      .Then([&] { EXPECT_EQ(fires, 2) << "one tick after the dialog, not a burst"; })
      .Ticks(1)
      .Then([&] { EXPECT_EQ(fires, 3); });
  h2.Run();
  EXPECT_EQ(firesWhileModal, 1);
  EXPECT_EQ(maxDepth, 1);
  EXPECT_EQ(fires, 3);
}

TEST(Timers, AskingForOneMillisecondGivesSixtyFourTicksASecond) {
  Headless h;
  int fires = 0;
  Timer timer([&] { ++fires; });
  timer.SetInterval(1);
  h.Then([&] { timer.SetEnabled(true); });
  for (int i = 0; i < 64; ++i)
    h.Then([&] { h.app().AdvanceClock(1000000 / 64); });
  h.Run();
  EXPECT_EQ(fires, 64);
  EXPECT_EQ(timer.PeriodMicros(), 15625);
}

TEST(Input, OnlyTheTopmostFormGetsInputWhileAModalIsUp) {
  Headless h;
  TestForm base(400, 300, FormPlacement::TopLeft);
  Clickable underneath;
  underneath.bounds = {0, 0, 400, 300};
  base.Add(underneath);
  TestForm dialog(100, 80, FormPlacement::Centred);
  Clickable button;
  button.bounds = {10, 10, 30, 20};
  dialog.Add(button);
  h.Then([&] { base.Show(); })
      .ClickOn(underneath, 5, 5)
      .Then([&] { dialog.ShowModal(); })
      // Inside the modal loop now: a click on the base form's control is not delivered.
      .ClickOn(underneath, 5, 5)
      .ClickOn(button)
      .Key(kKeyP)
      .Then([&] {
        EXPECT_EQ(underneath.clicks, 1);
        EXPECT_EQ(button.clicks, 1);
        EXPECT_TRUE(base.keys.empty());
        EXPECT_EQ(dialog.keys, std::vector<int>{kKeyP});
        dialog.Hide();
      })
      .Key(kKeyEscape);
  h.Run();
  EXPECT_EQ(base.keys, std::vector<int>{kKeyEscape});
  EXPECT_EQ(dialog.activations, 1);
  EXPECT_EQ(dialog.deactivations, 1);
}

TEST(Input, QueuedMotionCoalescesIntoOneMoveAtTheLatestPosition) {
  Headless h;
  TestForm form(300, 200, FormPlacement::TopLeft);
  Clickable pad;
  pad.bounds = {20, 10, 200, 100};
  form.Add(pad);
  h.Then([&] { form.Show(); }).Then([&] {
    h.app().PostMouseMove(30, 20);
    h.app().PostMouseMove(40, 20);
    h.app().PostMouseMove(55, 35);
    h.app().PostMouseButton(55, 35, 1, true);
    h.app().PostMouseMove(60, 35);
  });
  h.Run();
  ASSERT_EQ(pad.moves.size(), 2u);
  EXPECT_FLOAT_EQ(pad.moves[0].x, 35.0f);  // control's own pixels
  EXPECT_FLOAT_EQ(pad.moves[0].y, 25.0f);
  EXPECT_FLOAT_EQ(pad.moves[1].x, 40.0f);
  EXPECT_EQ(pad.downs, 1);
}

TEST(Input, DisabledControlsAndControlsAboveSwallowClicks) {
  Headless h;
  TestForm form(300, 200, FormPlacement::TopLeft);
  Clickable back, front;
  back.bounds = {0, 0, 300, 200};
  front.bounds = {50, 50, 50, 50};
  form.Add(back);
  form.Add(front);
  h.Then([&] { form.Show(); })
      .ClickOn(front)
      .Then([&] { front.enabled = false; })
      .ClickOn(front)
      .ClickOn(back, 10, 10);
  h.Run();
  EXPECT_EQ(front.clicks, 1);
  EXPECT_EQ(back.clicks, 1) << "a disabled control above does not pass its clicks through";
}

// When a dialog goes, the pointer rests on what lay beneath it without moving: its shape and the
// hover follow at once, as they do when a dialog comes (over the playfield, its cross; over a
// side icon, its tooltip after the usual wait).
TEST(Input, AHiddenDialogHandsThePointerToWhatLayBeneathAtOnce) {
  Headless h;
  TestForm base(800, 600, FormPlacement::TopLeft);
  Clickable field;
  field.bounds = {0, 0, 800, 600};
  field.cursor = Cursor::Cross;
  field.toolTip = "Beneath";
  base.Add(field);
  TestForm dialog(100, 80, FormPlacement::Centred);
  Clickable button;
  button.bounds = {0, 0, 100, 80};
  dialog.Add(button);
  const auto paleShown = [&h] {
    h.app().Redraw();
    const Surface& shown = h.app().Composed();
    int pale = 0;
    for (int y = 0; y < shown.Height(); ++y)
      for (int x = 0; x < shown.Width(); ++x)
        pale += shown.At(x, y) == ToPixel(Rgb(255, 255, 225)) ? 1 : 0;
    return pale;
  };
  h.Then([&] {
     base.Show();
     dialog.Show();
   })
      .MoveTo(button, 50, 40)
      .Then([&] {
        EXPECT_EQ(h.app().PointerCursor(), Cursor::Arrow) << "over the dialog's button";
        dialog.Hide();
        EXPECT_EQ(h.app().PointerCursor(), Cursor::Cross) << "over the field, the moment it hid";
      })
      .Then([&] { h.app().AdvanceClock(InputRouter::kToolTipDelayMicros + 100000); })
      .Then([&] { EXPECT_GT(paleShown(), 0) << "the field's tooltip came with no move"; })
      // And back: a dialog shown over the resting pointer takes it as well.
      .Then([&] {
        dialog.Show();
        EXPECT_EQ(h.app().PointerCursor(), Cursor::Arrow);
        EXPECT_EQ(paleShown(), 0) << "the tooltip beneath went with the hover";
      });
  h.Run();
}

// A picture box's 2-pixel border is not its drawing area: only points inside reach its
// handlers, in the drawing area's own pixels, even while a held button drags the pointer out.
TEST(Input, PictureBoxHearsOnlyItsDrawingArea) {
  struct Case {
    int x, y;      // in the box's outer pixels (the border is 0..1 and 28..29 across)
    bool heard;    // whether the box's handlers hear a move there
    float localX;  // the x they hear
  };
  const Case cases[] = {
      {0, 10, false, 0},    {1, 10, false, 0},     {2, 10, true, 0.0f}, {27, 10, true, 25.0f},
      {28, 10, false, 0},   {29, 10, false, 0},    {15, 1, false, 0},   {15, 18, false, 0},
      {15, 2, true, 13.0f}, {15, 17, true, 13.0f},
  };
  Headless h;
  TestForm form(100, 100, FormPlacement::TopLeft);
  PictureBox box;
  box.bounds = {10, 10, 30, 20};
  box.CreateDrawingSurface();
  form.Add(box);
  std::vector<MouseEvent> moves;
  int downs = 0;
  box.onMouseMove = [&](const MouseEvent& e) { moves.push_back(e); };
  box.onMouseDown = [&](const MouseEvent&) { ++downs; };
  h.Then([&] { form.Show(); });
  for (const Case& c : cases) {
    h.Then([&, c] {
      moves.clear();
      downs = 0;
      h.app().PostMouseMove(10 + c.x, 10 + c.y);
      h.app().PostMouseButton(10 + c.x, 10 + c.y, kLeftButton, true);
      h.app().PostMouseButton(10 + c.x, 10 + c.y, kLeftButton, false);
    });
    h.Then([&, c] {
      SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y);
      ASSERT_EQ(moves.size(), c.heard ? 1u : 0u);
      EXPECT_EQ(downs, c.heard ? 1 : 0);
      if (c.heard) {
        EXPECT_FLOAT_EQ(moves[0].x, c.localX);
      }
    });
  }
  // Pressed inside, then dragged over the border and beyond: the drags outside are not heard.
  h.Then([&] {
    moves.clear();
    h.app().PostMouseButton(20, 20, kLeftButton, true);
    h.app().PostMouseMove(38, 20);  // the right border
    h.app().PostMouseButton(38, 20, kLeftButton, false);
    h.app().PostMouseButton(21, 20, kLeftButton, true);
    h.app().PostMouseMove(60, 20);  // beyond the box
    h.app().PostMouseButton(60, 20, kLeftButton, false);
  });
  h.Then([&] { EXPECT_TRUE(moves.empty()); });
  h.Run();
}

TEST(Input, MovesReportTheButtonsHeldAndTheShiftKeys) {
  Headless h;
  TestForm form(300, 200, FormPlacement::TopLeft);
  Clickable pad;
  pad.bounds = {20, 10, 200, 100};
  form.Add(pad);
  std::vector<MouseEvent> downs;
  pad.onMouseDown = [&](const MouseEvent& e) { downs.push_back(e); };
  h.Then([&] { form.Show(); }).Then([&] {
    h.app().PostMouseMove(30, 20);
    h.app().PostMouseButton(30, 20, kLeftButton, true);
  });
  h.Then([&] {
    h.app().PostMouseMove(40, 20);
    h.app().PostMouseButton(40, 20, kRightButton, true);
  });
  h.Then([&] {
    h.app().SetShiftState(kShiftMask | kCtrlMask);
    h.app().PostMouseMove(50, 20);
  });
  h.Then([&] {
    h.app().SetShiftState(0);
    h.app().PostMouseButton(50, 20, kLeftButton, false);
    h.app().PostMouseMove(60, 20);
    h.app().PostMouseButton(60, 20, kRightButton, false);
    h.app().PostMouseMove(70, 20);
  });
  h.Run();
  struct Seen {
    int button, shift;
  };
  const Seen expected[] = {{0, 0},
                           {kLeftButton, 0},
                           {kLeftButton | kRightButton, kShiftMask | kCtrlMask},
                           {kRightButton, 0},
                           {0, 0}};
  ASSERT_EQ(pad.moves.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(pad.moves[i].button, expected[i].button) << "move " << i;
    EXPECT_EQ(pad.moves[i].shift, expected[i].shift) << "move " << i;
  }
  ASSERT_EQ(downs.size(), 2u);
  EXPECT_EQ(downs[0].button, kLeftButton) << "a press names its own button";
  EXPECT_EQ(downs[1].button, kRightButton);
}

// Every key code the game knows goes through the loop and back as itself, but F11, which is the
// window's; a code no key gives is refused at once rather than silently dropped.
TEST(Input, EveryKnownKeyCodeRoundTripsButF11AndAnUnknownOneIsRefused) {
  std::vector<int> codes = {kKeyBack,   kKeyTab,      kKeyReturn, kKeyEscape, kKeySpace,
                            kKeyPageUp, kKeyPageDown, kKeyEnd,    kKeyHome,   kKeyLeft,
                            kKeyUp,     kKeyRight,    kKeyDown,   kKeyInsert, kKeyDelete};
  for (int i = 0; i < 26; ++i)
    codes.push_back(kKeyA + i);
  for (int i = 0; i < 10; ++i) {
    codes.push_back(kKey0 + i);
    codes.push_back(kKeyNumpad0 + i);
  }
  for (int i = 0; i < 12; ++i)
    codes.push_back(kKeyF1 + i);
  Headless h;
  TestForm form(100, 100, FormPlacement::TopLeft);
  h.Then([&] {
    form.Show();
    for (int code : codes)
      h.app().PostKey(code);
  });
  h.Run();
  // F11 switches between full screen and a window; the forms never hear it.
  std::erase(codes, kKeyF11);
  EXPECT_EQ(form.keys, codes);
  for (int unknown : {0, 7, 255, kKeyF1 + 12, kKeyNumpad0 + 10})
    EXPECT_THROW(h.app().PostKey(unknown), std::invalid_argument) << unknown;
}

TEST(TextBoxEditing, SelectTypeReplaceAndMove) {
  Headless h;
  TestForm form(300, 200, FormPlacement::TopLeft);
  form.keyPreview = true;
  TextBox box;
  box.bounds = {10, 10, 200, 25};
  box.maxLength = 8;
  form.Add(box);
  std::vector<std::string> seen;
  auto snap = [&] { seen.push_back(box.Text()); };
  h.Then([&] {
     form.Show();
     box.SetText("hello");
     box.Select(0, 30);
   })
      .Type("abc")  // replaces the selection
      .Then(snap)
      .Key(kKeyHome)
      .Type("X")
      .Then(snap)
      .Key(kKeyEnd)
      .Key(kKeyBack)
      .Then(snap)
      .Key(kKeyLeft)
      .Key(kKeyDelete)
      .Then(snap)
      .Type("123456789")  // stops at eight characters
      .Then(snap)
      .Key(kKeyEscape)  // the form takes Escape before the box (key preview)
      .Then([&] {
        box.enabled = false;
        box.Select(0, 30);
      })
      .Type("zzz")
      .Then(snap);
  h.Run();
  std::vector<std::string> expected = {"abc", "Xabc", "Xab", "Xa", "Xa123456", "Xa123456"};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(form.keys.back(), kKeyEscape);
}

TEST(MessageBoxForm, ShowsModallyAndClosesWithEnter) {
  Headless h;
  TestForm form(300, 200, FormPlacement::TopLeft);
  bool returned = false;
  h.Then([&] {
     form.Show();
     ShowMessageBox("Zentrix", "Hello there");
     returned = true;
   })
      .Then([&] {
        EXPECT_FALSE(returned);
        EXPECT_EQ(h.app().TopForm()->caption, "Zentrix");
      })
      .Key(kKeyReturn)
      .Then([&] { EXPECT_TRUE(returned); });
  h.Run();
  EXPECT_TRUE(returned);
}

}  // namespace
}  // namespace zentrix
