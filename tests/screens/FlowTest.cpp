// Start-up, play and the screens between waves, end to end through the real loop.
#include <array>
#include <stdexcept>
#include <string>

#include "ScreensFixture.h"
#include "game/GameState.h"
#include "platform/App.h"
#include "platform/Sound.h"
#include "playfield/PlayForm.h"
#include "screens/AboutForm.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Splash.h"
#include "screens/Weaponry.h"

namespace zentrix::test {
namespace {

// Fixture for the tests that run the whole program through the harness h(): steps queued with
// Ticks, Key, ClickWhen and Then run in order only when h().Run() is called. Each test calls
// StartUp first, because it creates the splash, hooks the Debrief counter and runs the first tick
// that the later steps depend on.
class FlowTest : public ScreensTest {
 protected:
  // The splash's first tick brings up the play window and the first menu.
  void StartUp() {
    // The splash lives in the fixture's optional, not on the stack, so tests can still ask
    // Loaded() after it hides. TearDown destroys it explicitly.
    splash.emplace();
    splash->Show();
    // Counts every Debrief the tick opens, then opens the real one.
    PlayForm& play = PlayWindow();
    // The current showDebrief is copied before it is replaced and captured by value. The wrapper
    // then calls the real opener rather than itself, and every Debrief still opens as before.
    auto real = play.showDebrief;
    play.showDebrief = [this, real] {
      ++debriefs;
      real();
    };
    // This single tick is the splash's start-up. Every step a test queues afterwards runs on the
    // play window and menu that it brings up.
    h().Ticks(1);
  }
  // Destroys the game's forms first, then the splash, then lets the base fixture finish.
  void TearDown() override {
    DestroyGameForms();
    splash.reset();
    ScreensTest::TearDown();
  }
  MainMenu& Menu() { return TheMainMenu(); }
  PlayForm& Play() { return PlayWindow(); }
  // Throws rather than returning null. ClickWhen's lambdas must return a Control&, and a missing
  // Debrief then ends the step loudly instead of dereferencing null.
  Debrief& TopDebrief() {
    Debrief* d = Top<Debrief>();
    if (d == nullptr)
      throw std::runtime_error("expected the Debrief on top");
    return *d;
  }
  Weaponry& TopShop() {
    Weaponry* w = Top<Weaponry>();
    if (w == nullptr)
      throw std::runtime_error("expected the shop on top");
    return *w;
  }

  std::optional<Splash> splash;
  // Incremented by the showDebrief wrapper on each call. Tests read it to tell whether a tick
  // opened a second Debrief, or whether a later tick opened another one.
  int debriefs = 0;
};

// Covers start-up, then checks that extra ticks do not repeat it, then that Escape from the first
// menu unloads the splash and resumes play.
TEST_F(FlowTest, StartUpShowsTheMenuOverAReadyPlayWindowAndDropsTheSplashWhenItHides) {
  StartUp();
  // Set inside the step so the check at the end proves the queued step actually ran before Run
  // returned.
  bool checkedMenu = false;
  h().Then([&] {
    checkedMenu = true;
    EXPECT_EQ(Top<MainMenu>(), &Menu()) << "the first menu is on top";
    EXPECT_TRUE(Play().Shown());
    EXPECT_TRUE(Play().Surfaces().AlienSheet.Valid()) << "sheets made before play can start";
    EXPECT_TRUE(Play().Surfaces().BackBuffer.Valid());
    EXPECT_TRUE(splash->Loaded()) << "the splash stays while the first menu is open";
    EXPECT_FALSE(Play().Timer1.Enabled());
  });
  // More ticks while the menu is up: the start-up must not run a second time.
  h().Ticks(3).Then([&] { EXPECT_EQ(app().FormStack().back(), &Menu()); });
  // No game has been started yet, so Power is 0 here. The Escape handler therefore starts a new
  // game (Power 10000, MultiShotsLevel 1) before resuming the timer.
  h().Key(kKeyEscape);
  h().Then([&] {
    EXPECT_FALSE(splash->Loaded()) << "unloaded once the first menu hid";
    EXPECT_FALSE(splash->SplashRegion().has_value());
    EXPECT_FALSE(Menu().Shown());
    EXPECT_TRUE(Play().Timer1.Enabled()) << "Escape resumes play";
    EXPECT_EQ(Game.Power, 10000) << "with no power, Escape starts a new game first";
    EXPECT_EQ(Game.MultiShotsLevel, 1);
  });
  h().Run();
  EXPECT_TRUE(checkedMenu);
}

// A cleared wave opens "Well Done", Buy leads to the shop, a purchase spends power, OK returns to
// the same Debrief, and Continue moves on one wave.
TEST_F(FlowTest, ClearedWaveBuyAnUpgradeAndContinueToTheNextWave) {
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kNewGame]; });
  h().Then([&] {
    EXPECT_FALSE(Menu().Shown());
    EXPECT_TRUE(Play().Shown());
    EXPECT_TRUE(Play().Timer1.Enabled());
    EXPECT_EQ(Game.Power, 10000);
    // The wave's one alien is down.
    Game.WaveKills = 1;
  });
  // With WaveKills at 1, this tick finds the wave over and opens the Debrief through the counting
  // wrapper, so debriefs becomes 1.
  h().Ticks(1);
  // Declared outside the steps because it is written in one step (after RefreshShop) and read in a
  // later one. The lambdas capture it by reference and it outlives Run.
  int beepsBefore = 0;
  h().Then([&] {
    Debrief& d = TopDebrief();
    EXPECT_EQ(debriefs, 1);
    EXPECT_EQ(d.GroovyLabel0.Caption(), "Well Done");
    EXPECT_EQ(d.GroovyLabel1[Debrief::kBuyOrMain].Caption(), "Buy");
    EXPECT_EQ(d.GroovyLabel1[Debrief::kSave].Caption(), "Save");
    EXPECT_TRUE(d.GroovyLabel1[Debrief::kSave].visible);
    EXPECT_EQ(d.InfoText.caption, kClearedMessage);
  });
  // Ticks while the Debrief is up: no second Debrief, the play window gets no input.
  h().Ticks(4).Key(kKeyP).Then([&] {
    // The count is still 1 and Paused is still kFalse. This shows the extra ticks opened nothing
    // and the P key never reached the play window under the Debrief.
    EXPECT_EQ(debriefs, 1);
    EXPECT_EQ(Game.Paused, kFalse);
  });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kBuyOrMain]; });
  h().Then([&] {
    Weaponry& shop = TopShop();
    EXPECT_EQ(shop.Label3[1].caption, std::to_string(Game.Power));
    // The power is reset to a known 10000 and the shop is refreshed. The price checks that follow
    // then start from a fixed amount, whatever the wave earned.
    Game.Power = 10000;
    shop.RefreshShop();
    beepsBefore = BeepCount();
  });
  ClickWhen([&]() -> Control& { return TopShop().GroovyLabel1[Weaponry::kBuy]; });
  h().Then([&] {
    // Buy with nothing selected beeps once and spends nothing.
    EXPECT_EQ(BeepCount(), beepsBefore + 1) << "buy with nothing selected beeps";
    EXPECT_EQ(Game.Power, 10000);
  });
  ClickWhen([&]() -> Control& { return TopShop().sideicon[kMultiShots]; });
  h().Then([&] {
    EXPECT_EQ(TopShop().SelectedItem, kMultiShots);
    EXPECT_EQ(TopShop().Label2[0].caption, "Multi Shots");
    EXPECT_EQ(TopShop().Label2[2].caption, "5000");
  });
  ClickWhen([&]() -> Control& { return TopShop().GroovyLabel1[Weaponry::kBuy]; });
  h().Then([&] {
    Weaponry& shop = TopShop();
    // 10000 minus the 5000 price leaves 5000, and the level goes from 1 to 2. The side text, the
    // selection and the power bar all follow the purchase.
    EXPECT_EQ(Game.Power, 5000);
    EXPECT_EQ(Game.MultiShotsLevel, 2);
    EXPECT_EQ(Play().SideText[3].caption, "2");
    EXPECT_EQ(shop.SelectedItem, kNothingSelected);
    EXPECT_EQ(shop.Label3[1].caption, "5000");
    EXPECT_EQ(Play().PowerBar.Max(), 10000);
    EXPECT_EQ(Play().PowerBar.Value(), 5000);
    // At 5000 power every item shows the unavailable picture. i % 4 keeps the index within
    // Label2's first four entries, so those are checked repeatedly for the "-" placeholder.
    for (int i = 0; i < kShopItemCount; ++i) {
      EXPECT_EQ(shop.sideicon[static_cast<size_t>(i)].picture, shop.UnavailablePicture())
          << "item " << i << " is beyond 5000 power";
      EXPECT_EQ(shop.Label2[static_cast<size_t>(i % 4)].caption, "-");
    }
  });
  ClickWhen([&]() -> Control& { return TopShop().GroovyLabel1[Weaponry::kOk]; });
  h().Then([&] {
    Debrief& d = TopDebrief();
    EXPECT_EQ(d.GroovyLabel0.Caption(), "Well Done") << "the Debrief is as it was";
    EXPECT_EQ(d.GroovyLabel1[Debrief::kBuyOrMain].Caption(), "Buy");
  });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kContinue]; });
  h().Then([&] {
    EXPECT_EQ(app().TopForm(), &Play());
    // WaveNumber gives 1 while the side panel shows "2". WaveKills is reset to 0 for the new wave.
    EXPECT_EQ(WaveNumber(Game), 1);
    EXPECT_EQ(Play().SideText[1].caption, "2");
    EXPECT_EQ(Game.WaveKills, 0);
    EXPECT_TRUE(Play().Timer1.Enabled()) << "play goes on with the timer still running";
  });
  // With WaveKills back at 0, two more ticks open no Debrief.
  h().Ticks(2).Then([&] { EXPECT_EQ(debriefs, 1) << "the next wave plays on"; });
  h().Run();
}

// A lost game sends the player to the menu through Main. Escape there resumes without a new game
// because Power is not 0, so the next tick debriefs the same loss again. Continue on that Debrief
// starts afresh.
TEST_F(FlowTest, LostGameMainMenuAndAResumeDebriefsTheLostGameAgain) {
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kNewGame]; });
  h().Then([&] { Game.Shields = -7; });
  h().Ticks(1);
  h().Then([&] {
    Debrief& d = TopDebrief();
    EXPECT_EQ(d.GroovyLabel0.Caption(), "Game Over");
    EXPECT_EQ(d.GroovyLabel1[Debrief::kBuyOrMain].Caption(), "Main");
    EXPECT_FALSE(d.GroovyLabel1[Debrief::kSave].visible);
    EXPECT_EQ(d.InfoText.caption, kGameOverMessage);
  });
  // The help texts: the continue button, then the backdrop restores the mode's message.
  MoveWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kContinue]; });
  h().Then([&] {
    EXPECT_EQ(TopDebrief().InfoText.caption, "Click to restart the game.");
    EXPECT_TRUE(TopDebrief().GroovyLabel1[Debrief::kContinue].Hovering());
  });
  MoveWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[0]; }, 5, 150);
  h().Then([&] {
    EXPECT_EQ(TopDebrief().InfoText.caption, kGameOverMessage);
    EXPECT_FALSE(TopDebrief().GroovyLabel1[Debrief::kContinue].Hovering());
  });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kBuyOrMain]; });
  h().Then([&] {
    EXPECT_EQ(Top<MainMenu>(), &Menu()) << "Main leads to the menu";
    // Only the play window and the menu remain on the stack; Main removed the Debrief rather than
    // leaving it under the menu.
    EXPECT_EQ(app().FormStack().size(), 2u) << "play window and menu: the Debrief is gone";
  });
  h().Key(kKeyEscape);
  h().Then([&] {
    EXPECT_FALSE(Menu().Shown());
    EXPECT_EQ(Game.Shields, -7) << "power left, so no new game";
    EXPECT_TRUE(Play().Timer1.Enabled());
  });
  h().Ticks(1);
  h().Then([&] {
    EXPECT_EQ(debriefs, 2);
    EXPECT_EQ(TopDebrief().GroovyLabel0.Caption(), "Game Over");
  });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kContinue]; });
  h().Then([&] {
    EXPECT_EQ(Game.Shields, 0) << "continue after a lost game starts afresh";
    EXPECT_EQ(Game.Power, 10000);
    Game.WaveKills = 1;
  });
  h().Ticks(1);
  h().Then([&] {
    Debrief& d = TopDebrief();
    // A new Debrief for a cleared wave shows Save again, which the Game Over Debrief had hidden.
    EXPECT_TRUE(d.GroovyLabel1[Debrief::kSave].visible) << "a fresh Debrief shows Save again";
    EXPECT_EQ(d.GroovyLabel1[Debrief::kSave].Caption(), "Save");
    d.Unload();
  });
  h().Run();
}

// The player's way into the shop with the ship lost: the last alien of the wave is counted as the
// ship goes, Main on the "Game Over" Debrief, then Escape in the menu. The tick that was waiting
// runs on, finds the wave over and opens "Well Done". Shield charges there cost at least what a
// first charge costs, so the batteries' fill buys three, and the explosion the ship is left in
// ends in "Game Over" again.
TEST_F(FlowTest, ALostGameCannotBeBoughtBackInTheShop) {
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kNewGame]; });
  h().Then([&] {
    Game.BatteriesLevel = 5;
    Game.Power = 50000;
    Game.Shields = -7;
    Game.Aliens[1].State = -8;  // counted
    Game.WaveKills = 1;
  });
  h().Ticks(1).Then([&] { EXPECT_EQ(TopDebrief().GroovyLabel0.Caption(), "Game Over"); });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kBuyOrMain]; });
  h().Key(kKeyEscape).Then([&] {
    EXPECT_EQ(debriefs, 2) << "the tick that showed Game Over ran on to the wave's end";
    EXPECT_EQ(TopDebrief().GroovyLabel0.Caption(), "Well Done");
  });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kBuyOrMain]; });
  // Each shield charge costs 15000. Power goes 50000 to 35000, 20000 and 5000 while Shields goes
  // -7 to -6, -5 and -4.
  for (int bought = 0; bought < 3; ++bought) {
    ClickWhen([&]() -> Control& { return TopShop().sideicon[kShieldGenerator]; });
    // bought is captured by value because the step runs only during h().Run(), long after the loop
    // has moved on.
    h().Then([&, bought] {
      EXPECT_EQ(TopShop().Label2[1].caption, std::to_string(-7 + bought));
      EXPECT_EQ(TopShop().Label2[2].caption, "15000") << "never less than a first charge";
    });
    ClickWhen([&]() -> Control& { return TopShop().GroovyLabel1[Weaponry::kBuy]; });
    h().Then([&, bought] {
      EXPECT_EQ(Game.Power, 50000 - 15000 * (bought + 1)) << "a purchase never adds power";
      EXPECT_EQ(Game.Shields, -6 + bought);
    });
  }
  // The remaining 5000 is below the 15000 a charge costs.
  h().Then([&] {
    EXPECT_EQ(TopShop().sideicon[kShieldGenerator].picture, TopShop().UnavailablePicture())
        << "5000 power buys no fourth charge";
  });
  ClickWhen([&]() -> Control& { return TopShop().GroovyLabel1[Weaponry::kOk]; });
  ClickWhen([&]() -> Control& { return TopDebrief().GroovyLabel1[Debrief::kContinue]; });
  // The explosion plays on from the frame the charges brought it back to: -4, -5 and -6 are
  // drawn, and the tick after that finds the game lost.
  h().Ticks(3).Then([&] {
    // Three ticks of the explosion bring Shields from -4 back down to -7 without yet opening a
    // Debrief.
    EXPECT_EQ(Game.Shields, -7);
    EXPECT_EQ(debriefs, 2);
  });
  // The fourth tick finds the ship lost and opens the third Debrief, which again says "Game Over".
  h().Ticks(1).Then([&] {
    EXPECT_EQ(debriefs, 3);
    Debrief& d = TopDebrief();
    EXPECT_EQ(d.GroovyLabel0.Caption(), "Game Over") << "a lost game stays lost";
    d.Unload();
  });
  h().Run();
}

// P pauses and stops Timer1. Escape to the menu and back restarts the timer but keeps Paused, Wave
// and Power as they were.
TEST_F(FlowTest, EscapeFromPlayAndBackKeepsThePause) {
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kNewGame]; });
  h().Ticks(2).Key(kKeyP).Then([&] {
    EXPECT_EQ(Game.Paused, kTrue);
    EXPECT_FALSE(Play().Timer1.Enabled());
    Game.Wave = Variant::Int(4);
    Game.Power = 7777;
  });
  h().Key(kKeyEscape).Then([&] {
    EXPECT_EQ(Top<MainMenu>(), &Menu());
    // The play window hears nothing while the menu is up.
    app().PostKey(kKeyP);
  });
  h().Then([&] { EXPECT_EQ(Game.Paused, kTrue); });
  h().Key(kKeyEscape).Then([&] {
    EXPECT_FALSE(Menu().Shown());
    EXPECT_TRUE(Play().Timer1.Enabled());
    EXPECT_EQ(Game.Paused, kTrue) << "Escape resumes the timer and leaves the pause flag";
    EXPECT_EQ(WaveNumber(Game), 4) << "resumed, not restarted";
    EXPECT_EQ(Game.Power, 7777);
  });
  h().Run();
}

// Quit ends the loop at once. ExpectEarlyEnd marks the failing step after it as one that must stay
// unrun, which is why exactly one step is left.
TEST_F(FlowTest, QuitEndsAtOnceWithTheSplashStillLoaded) {
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kQuit]; });
  h().Then([&] { ADD_FAILURE() << "the program went on after Quit"; }).ExpectEarlyEnd();
  h().Run();
  // The splash and the surfaces are still there because the program ended without any unload
  // running.
  EXPECT_TRUE(app().Ending());
  EXPECT_TRUE(splash->Loaded());
  EXPECT_TRUE(Play().Surfaces().AlienSheet.Valid()) << "no unload steps ran";
  EXPECT_EQ(h().StepsLeft(), 1u);
}

// Clicks on the About text and title, and Escape, leave the screen open. Hover moves across its
// labels, then a click on the backdrop label GroovyLabel1[0] closes it.
TEST_F(FlowTest, AboutClosesOnItsBackdropButNotOnItsText) {
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kAbout]; });
  h().Then([&] { ASSERT_NE(Top<AboutForm>(), nullptr); });
  ClickWhen([&]() -> Control& { return Top<AboutForm>()->Label3; });
  ClickWhen([&]() -> Control& { return Top<AboutForm>()->GroovyLabel0; });
  h().Key(kKeyEscape).Then([&] { EXPECT_NE(Top<AboutForm>(), nullptr) << "text, title, keys"; });
  MoveWhen([&]() -> Control& { return Top<AboutForm>()->GroovyLabel1[1]; });
  h().Then([&] { EXPECT_TRUE(Top<AboutForm>()->GroovyLabel1[1].Hovering()); });
  MoveWhen([&]() -> Control& { return Top<AboutForm>()->GroovyLabel1[0]; }, 5, 300);
  h().Then([&] { EXPECT_FALSE(Top<AboutForm>()->GroovyLabel1[1].Hovering()); });
  ClickWhen([&]() -> Control& { return Top<AboutForm>()->GroovyLabel1[0]; }, 5, 300);
  h().Then([&] { EXPECT_EQ(Top<MainMenu>(), &Menu()) << "the backdrop closes the screen"; });
  h().Run();
}

// A button held over the playfield as a dialog comes up must not go on playing under it.
enum class Opener { WaveEnd, GameOver, Escape };

// name becomes the generated test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct HeldCase {
  const char* name;
  Opener opener;
};

class HeldButton : public FlowTest, public testing::WithParamInterface<HeldCase> {
 protected:
  // Holds every piece of game state that input over the playfield could change. The defaulted ==
  // compares them member by member, so any change under the dialog makes the snapshots differ.
  struct Snapshot {
    Variant shipX;
    int32_t power;
    int16_t shotSlot;
    std::array<Bool16, kShotSlots + 1> active;
    std::array<int16_t, kShotSlots + 1> x, y;
    bool operator==(const Snapshot&) const = default;
  };
  static Snapshot Take() {
    return {Game.ShipX, Game.Power, Game.ShotSlot, Game.ShotActive, Game.ShotX, Game.ShotY};
  }
};

// A left button pressed over the playfield fires one shot, then a dialog opens. Moves, a
// right-button click and the left release under the dialog must change nothing. Only a fresh press
// and release after the dialog closes reach the play window.
TEST_P(HeldButton, PlayHearsNothingUnderTheDialogNorTheReleaseAfterIt) {
  const Opener opener = GetParam().opener;
  StartUp();
  ClickWhen([&]() -> Control& { return Menu().GroovyLabel1[MainMenu::kNewGame]; });
  int mouseUps = 0;
  h().Then([&] {
    Game.MultiShotsLevel = 5;  // a second button would fire into a free slot
    Game.BatteriesLevel = 5;
    Game.Power = 20000;
    // Replaces the playfield's mouse-up handler with a counter, so the test sees exactly which
    // releases reach the play window.
    Play().Picture1.onMouseUp = [&](const MouseEvent&) { ++mouseUps; };
  });
  h().MoveTo(Play().Picture1, 100, 100).Press(Play().Picture1, 102, 102, kLeftButton);
  h().Then([&] {
    ASSERT_EQ(Game.ShotSlot, 1) << "the press over the playfield fired";
    // Each case brings up a different dialog. WaveEnd and GameOver are set in the game state and
    // need the tick queued below; Escape is posted as a key and needs no tick.
    switch (opener) {
      case Opener::WaveEnd:
        Game.WaveKills = 1;
        break;
      case Opener::GameOver:
        Game.Shields = -7;
        break;
      case Opener::Escape:
        app().PostKey(kKeyEscape);
        break;
    }
  });
  if (opener != Opener::Escape)
    h().Ticks(1);
  // Declared outside the steps so the snapshot taken in one step can be compared in a later one.
  Snapshot before{};
  h().Then([&] {
    ASSERT_NE(app().TopForm(), &Play()) << "a dialog is up";
    before = Take();
  });
  // Over the playfield beside the dialog: moves, a second button pressed and released, then the
  // first button released.
  h().MoveTo(Play().Picture1, 30, 30)
      .MoveTo(Play().Picture1, 60, 32)
      .Press(Play().Picture1, 60, 32, kRightButton)
      .MoveTo(Play().Picture1, 90, 32)
      .Release(Play().Picture1, 90, 32, kRightButton);
  h().Then([&] {
    EXPECT_TRUE(Take() == before) << "ShipX, Power, ShotSlot or a shot changed under the dialog";
    EXPECT_EQ(mouseUps, 0);
    // Close the dialog; the first button is still down.
    if (opener == Opener::Escape)
      app().PostKey(kKeyEscape);
    else if (Debrief* d = Top<Debrief>())
      d->Unload();
  });
  h().Then([&] { ASSERT_EQ(app().TopForm(), &Play()) << "back in play"; });
  // This releases the left button that was pressed before the dialog. It must not count, since the
  // press belonged to a moment before the dialog took input.
  h().Release(Play().Picture1, 90, 32, kLeftButton);
  h().Then([&] { EXPECT_EQ(mouseUps, 0) << "the old button's release is not the play window's"; });
  // A fresh press and release over the playfield is heard again.
  h().Press(Play().Picture1, 90, 32, kLeftButton).Release(Play().Picture1, 90, 32, kLeftButton);
  // The new press and release pair is the first one heard, so the count becomes 1.
  h().Then([&] { EXPECT_EQ(mouseUps, 1); });
  h().Run();
}

// Runs the held-button test once for each way a dialog can open over play: the two Debriefs and
// the Escape menu.
INSTANTIATE_TEST_SUITE_P(Dialogs, HeldButton,
                         testing::Values(HeldCase{"WaveEndDebrief", Opener::WaveEnd},
                                         HeldCase{"GameOverDebrief", Opener::GameOver},
                                         HeldCase{"EscapeMenu", Opener::Escape}),
                         [](const testing::TestParamInfo<HeldCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace zentrix::test
