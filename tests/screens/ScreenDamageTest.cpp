// The screen repaints only what was invalidated: after every step of play and of every dialog
// shown, hidden and stacked over it, the composed window is exactly the window painted afresh.
#include <sstream>
#include <string>

#include "ScreensFixture.h"
#include "game/GameState.h"
#include "platform/App.h"
#include "playfield/PlayForm.h"
#include "savegame/SaveForm.h"
#include "savegame/SlotDialogs.h"
#include "screens/AboutForm.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Splash.h"
#include "screens/Weaponry.h"

namespace zentrix::test {
namespace {

// Drives the real forms through one scripted session and, after each step, holds the incrementally
// redrawn window against a full repaint.
class ScreenDamage : public ScreensTest {
 protected:
  // The game forms are destroyed before the splash is reset, then the base class tears down the
  // headless App.
  void TearDown() override {
    DestroyGameForms();
    splash.reset();
    ScreensTest::TearDown();
  }

  // A step that redraws what changed and holds the window against one painted afresh.
  void Check(std::string what) {
    // `what` is copied into the step because the step runs later, when h().Run() plays the script,
    // long after Check has returned.
    h().Then([this, what] {
      // Counted so the test can prove every check ran: a step never reached leaves the count short
      // of 24.
      ++checks;
      app().Redraw();
      const Surface& shown = app().Composed();
      // A full repaint, built apart from the window that the incremental redraw left in
      // Composed().
      const Surface fresh = app().ComposeFresh();
      for (int y = 0; y < fresh.Height(); ++y) {
        for (int x = 0; x < fresh.Width(); ++x) {
          if (shown.At(x, y) != fresh.At(x, y)) {
            ADD_FAILURE() << what << ": the window at (" << x << ", " << y << ") shows " << std::hex
                          << shown.At(x, y) << ", painted afresh " << fresh.At(x, y);
            // Only the first differing pixel is reported, so one bad repaint gives one failure
            // rather than thousands.
            return;
          }
        }
      }
    });
  }
  // Pixels of the tooltip's pale yellow on the window as last composed.
  int ToolTipPixels() {
    // Counts exact matches of the tooltip's colour over the whole window, so zero means no tooltip
    // is on screen.
    const Surface& shown = app().Composed();
    int count = 0;
    for (int y = 0; y < shown.Height(); ++y) {
      for (int x = 0; x < shown.Width(); ++x)
        count += shown.At(x, y) == ToPixel(Rgb(255, 255, 225)) ? 1 : 0;
    }
    return count;
  }
  MainMenu& Menu() { return TheMainMenu(); }
  PlayForm& Play() { return PlayWindow(); }

  std::optional<Splash> splash;
  int checks = 0;
};

TEST_F(ScreenDamage, PlayAndEveryDialogOverItLeaveNoTrace) {
  splash.emplace();
  // One tick after the splash is shown, the menu is up over the play window, which is what the
  // first check expects.
  h().Then([&] { splash->Show(); }).Ticks(1);
  Check("the first menu over the play window");
  // Moving over a button lights it. The next move lights another and must put the first out
  // without a trace.
  MoveWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kLoadGame]; });
  Check("a menu button lit");
  MoveWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kQuit]; });
  Check("another lit, the first put out");
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kAbout]; });
  Check("the about screen over the menu");
  ClickWhen([&]() -> Control& { return Top<AboutForm>()->GroovyLabel1[1]; });
  Check("the about screen gone");
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kSaveGame]; });
  Check("the save dialog");
  ClickWhen([&]() -> Control& { return TheSaveForm().FileLabel[2]; });
  h().Type("damage");
  Check("a slot chosen and a name typed");
  h().Key(kKeyEscape);
  Check("the save dialog gone");
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kNewGame]; });
  h().Ticks(3);
  Check("play after New game");
  // A side icon's tooltip comes after half a second of rest, and goes with the pointer.
  MoveWhen([&]() -> Control& { return Play().SideIcon[3]; });
  // Forty ticks of rest are waited so that the tooltip has come up before the check.
  h().Ticks(40);
  Check("a tooltip over play");
  h().Then([&] { EXPECT_GT(ToolTipPixels(), 0) << "the tooltip came up"; });
  MoveWhen([&]() -> Control& { return Play().Picture1; });
  h().Ticks(2);
  Check("the tooltip gone, the ship steered");
  h().Then([&] { EXPECT_EQ(ToolTipPixels(), 0) << "the tooltip went"; });
  h().Key(kKeyEscape);
  Check("the menu over play");
  h().Key(kKeyEscape);
  h().Ticks(2);
  Check("the menu gone");
  // One kill ends this wave at the next tick, bringing up the Well Done debrief.
  h().Then([&] { Game.WaveKills = 1; }).Ticks(1);
  Check("the Well Done debrief");
  MoveWhen([&]() -> Control& { return Top<Debrief>()->GroovyLabel1[Debrief::kContinue]; });
  Check("the debrief's help text changed");
  ClickWhen([&]() -> Control& { return Top<Debrief>()->GroovyLabel1[Debrief::kBuyOrMain]; });
  Check("the shop over the debrief");
  // Power is raised and the shop refreshed, so the thrusters can be chosen and bought in the next
  // steps.
  h().Then([&] {
    Game.Power = 20000;
    Top<Weaponry>()->RefreshShop();
  });
  ClickWhen([&]() -> Control& { return Top<Weaponry>()->sideicon[kThrusters]; });
  Check("an item chosen in the shop");
  ClickWhen([&]() -> Control& { return Top<Weaponry>()->GroovyLabel1[Weaponry::kBuy]; });
  Check("an item bought: counters and gauge changed under the shop");
  ClickWhen([&]() -> Control& { return Top<Weaponry>()->GroovyLabel1[Weaponry::kOk]; });
  Check("the shop gone");
  ClickWhen([&]() -> Control& { return Top<Debrief>()->GroovyLabel1[Debrief::kContinue]; });
  h().Ticks(3);
  Check("the next wave");
  // Negative shields lose the game at the next tick, bringing up the Game Over debrief.
  h().Then([&] { Game.Shields = -7; }).Ticks(1);
  Check("the Game Over debrief");
  ClickWhen([&]() -> Control& { return Top<Debrief>()->GroovyLabel1[Debrief::kBuyOrMain]; });
  Check("the menu after a lost game");
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kLoadGame]; });
  Check("the load dialog");
  h().Key(kKeyEscape);
  Check("the load dialog gone");
  h().Run();
  // 24 is the number of Check calls in the script above.
  EXPECT_EQ(checks, 24) << "every check ran";
}

}  // namespace
}  // namespace zentrix::test
