// The event loop headless: timers across modal loops, input routing, coalescing, the text box.
#include <gtest/gtest.h>

#include <vector>

#include "platform/App.h"
#include "platform/Form.h"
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
      dialog2.ShowModal(&base2);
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
      .Then([&] { dialog.ShowModal(&base); })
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
