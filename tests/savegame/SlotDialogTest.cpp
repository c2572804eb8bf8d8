// The save and load dialogs end to end: the real play window, main menu and debrief under the
// headless loop, slot files in a folder of the test's own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameState.h"
#include "game/SideCounters.h"
#include "platform/App.h"
#include "platform/MessageBox.h"
#include "playfield/PlayForm.h"
#include "savegame/LoadForm.h"
#include "savegame/SaveFolder.h"
#include "savegame/SaveForm.h"
#include "savegame/SlotDialogs.h"
#include "savegame/codec/SaveRecord.h"
#include "screens/Debrief.h"
#include "screens/MainMenu.h"
#include "screens/Screens.h"
#include "start/Wiring.h"
#include "support/Headless.h"
#include "support/OddFiles.h"

namespace zentrix {
namespace {

namespace fs = std::filesystem;
using test::Headless;

// Thirty characters, a dash and 29 spaces: each fresh slot file is expected to hold exactly this
// text, and a later showing of the list shows it as the slot's caption.
const std::string kPlaceholder = "-" + std::string(29, ' ');
// Thirty spaces: how an empty name reads back once saved, padded to the name's full width.
const std::string kBlankName(30, ' ');

// Reads the whole file as raw bytes; a file that can't be opened yields an empty vector, so a size
// check fails rather than throws.
std::vector<uint8_t> FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The same bytes as a string, so comparisons with the placeholder count every trailing space.
std::string FileText(const fs::path& path) {
  std::vector<uint8_t> bytes = FileBytes(path);
  return {bytes.begin(), bytes.end()};
}

// Every variable a record holds, as the bytes a save would write (date and time fixed), so two
// game states can be compared field by field in one go.
std::vector<uint8_t> SavedFields(const GameState& state) {
  // Name and stamp are constant here, so two results are equal just when the states agree in every
  // field the record holds; anything outside the record is not compared.
  return EncodeSaveRecord(MakeSaveRecord("", 0, 0.0, state));
}

// Each test gets its own headless loop and its own folder under the temporary directory, named by
// process and test, so slot files never leak from one test into another.
class SlotDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The loop exists before any form is wired, and TearDown undoes these steps in reverse: forms
    // destroyed, folder cleared, loop reset, files removed.
    headless.emplace();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root = fs::temp_directory_path() /
           ("zentrix-slots-" + std::to_string(getpid()) + "-" + info->name());
    // Clears what an earlier run with the same process id and test name may have left.
    fs::remove_all(root);
    fs::create_directories(root);
    // The Savegame folder itself is not made here: the dialogs must make it, and one test takes
    // its name with a plain file first.
    folder = root / "Savegame";
    SetSaveFolder(folder);
    // Game is shared by every test, so each starts from an untouched state.
    Game = GameState{};
    WireGame();
    PlayWindow().MakeSurfaces();
    PlayWindow().Show();
  }

  void TearDown() override {
    DestroyGameForms();
    // Cleared so nothing later writes into a root that is about to be removed.
    SetSaveFolder({});
    headless.reset();
    fs::remove_all(root);
  }

  Headless& H() { return *headless; }
  App& app() { return H().app(); }
  MainMenu& Menu() { return TheMainMenu(); }
  SaveForm& Save() { return TheSaveForm(); }
  LoadForm& Load() { return TheLoadForm(); }
  // Zero-based index to one-based file name: Slot(0) is Game1.sav, Slot(4) is Game5.sav.
  fs::path Slot(int i) const { return folder / ("Game" + std::to_string(i + 1) + ".sav"); }

  // The script runs with the main menu shown modally over the play window, as in the game.
  void RunFromMenu() {
    // Tests queue their clicks, keys and checks first and call this last; the queued steps run
    // only once the loop starts here with the menu up.
    H().RunWith([] { ShowMainMenu(); });
  }

  // A click on a control found only when the step runs (a debrief is made afresh each time).
  void ClickNow(const Control& control) { H().PostClick(control); }

  // Redraws first so the composed picture reflects the latest change; x and y count from the
  // control's top-left corner in the window.
  Colour ComposedAt(const Control& control, int x, int y) {
    app().Redraw();
    Point p = control.PositionInWindow();
    return FromPixel(app().Composed().At(p.x + x, p.y + y));
  }

  // The look of a dialog with no chosen slot: every label in the plain slot colour, an empty name
  // and zeroed date and time.
  void ExpectBlankDialog(const SlotDialog& dialog) {
    for (const Label& label : dialog.FileLabel) {
      EXPECT_EQ(label.backColour, kSlotColour) << "no slot is chosen";
    }
    EXPECT_EQ(dialog.FileName.Text(), "");
    EXPECT_EQ(dialog.FileDate.caption, "Date: 00/00/00");
    EXPECT_EQ(dialog.FileTime.caption, "Time: 00:00");
  }

  std::optional<Headless> headless;
  fs::path root;
  fs::path folder;
};

TEST_F(SlotDialogTest, FirstUseMakesPlaceholdersAndTheNextShowingListsThem) {
  // The first showing finds no slot files, so it writes five placeholders and lists each as "-".
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().Then([&] {
    ASSERT_TRUE(Save().Shown());
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(FileText(Slot(i)), kPlaceholder) << "slot " << i;
      EXPECT_EQ(Save().FileLabel[static_cast<size_t>(i)].caption, "-");
    }
    ExpectBlankDialog(Save());
  });
  // Saved at once, before any game: slot 0 gets the whole record of the untouched state.
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_FALSE(Save().Shown());
    EXPECT_TRUE(Menu().Shown());
    EXPECT_EQ(FileBytes(Slot(0)).size(), 292u) << "a record saved before any game";
    EXPECT_EQ(FileText(Slot(1)), kPlaceholder);
  });
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().Then([&] {
    ASSERT_TRUE(Save().Shown());
    EXPECT_EQ(Save().FileLabel[0].caption, kBlankName) << "the empty name saved";
    for (size_t i = 1; i < 5; ++i) {
      EXPECT_EQ(Save().FileLabel[i].caption, kPlaceholder) << "slot " << i;
      EXPECT_EQ(Save().FileLabel[i].backColour, kSlotColour);
    }
    // With one slot holding a record, the next showing chooses it, and both the label's colour and
    // the composed pixels show the choice.
    EXPECT_EQ(Save().SelectedSlot, 0);
    EXPECT_EQ(Save().FileLabel[0].backColour, kChosenSlotColour);
    EXPECT_EQ(ComposedAt(Save().FileLabel[0], 3, 3), kChosenSlotColour);
    EXPECT_EQ(ComposedAt(Save().FileLabel[1], 3, 3), kSlotColour);
    EXPECT_NE(Save().FileDate.caption, "Date: 00/00/00") << "slot 0 now holds a date";
    EXPECT_EQ(Save().FileName.Text(), kBlankName);
    // All 30 characters of the padded name are selected, so typing replaces it.
    EXPECT_EQ(Save().FileName.SelLength(), 30) << "the name is ready to be typed over";
  });
  H().Key(kKeyEscape);
  H().Then([&] {
    EXPECT_FALSE(Save().Shown());
    EXPECT_EQ(FileBytes(Slot(0)).size(), 292u) << "Escape writes nothing";
    // After Escape the fields are blank again, so the next showing starts afresh.
    ExpectBlankDialog(Save());
  });
  RunFromMenu();
}

TEST_F(SlotDialogTest, ASavedGameLoadsBackWhole) {
  std::vector<uint8_t> saved;
  std::array<std::pair<int, int32_t>, 8> expected;
  // Longer than the name's 30 characters, so the cut is tested.
  const std::string typed = "Mothership run, sector 7 - the last hope";  // 40 characters

  // Twenty ticks of play after the new game, so the state saved is one reached in play.
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kNewGame]).Ticks(20);
  // Some play, then a kills total beyond what the file's 16 bits hold.
  H().Then([&] {
    Game.Power = 12345;
    Game.Shields = 3;
    Game.Nukes = 2;
    Game.ThrustersLevel = 4;
    // 40000 exceeds 32767, the most a signed 16-bit value holds; after the load the counter reads
    // 32767.
    SetSideCounter(kKillsCounter, 40000);
  });
  H().Key(kKeyEscape);  // the play window opens the menu
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().ClickOn(Save().FileLabel[2]);
  H().Then([&] { EXPECT_EQ(Save().SelectedSlot, 2); });
  H().ClickOn(Save().FileName, 5, 5);
  H().Then([&] {
    EXPECT_EQ(Save().FileName.SelStart(), 0);
    EXPECT_EQ(Save().FileName.SelLength(), 30) << "a click selects the whole name";
  });
  H().Type(typed);
  H().Then([&] {
    EXPECT_EQ(Save().FileName.Text(), typed.substr(0, 30)) << "typing replaces, up to 30";
    // Taken after typing but before the confirm click, so this is the state the save writes.
    saved = SavedFields(Game);
    // What the counters must show after the load, from the variables saved.
    expected = {{{kWaveCounter, WaveNumber(Game) + 1},
                 {kMultiShotsCounter, Game.MultiShotsLevel},
                 {kPowerShotsCounter, Game.PowerShotsLevel},
                 {kThrustersCounter, Game.ThrustersLevel},
                 {kRechargerCounter, Game.RechargerLevel},
                 {kBatteriesCounter, Game.BatteriesLevel},
                 {kShieldsCounter, Game.Shields},
                 {kNukesCounter, Game.Nukes}}};
  });
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_FALSE(Save().Shown());
    EXPECT_TRUE(Menu().Shown()) << "saving leaves the menu open";
    // The game goes on and changes everything the record holds.
    Game = GameState{};
    Game.Power = 7;
    for (int i = 0; i < kSideCounters; ++i) {
      SetSideCounter(i, 99);
    }
  });
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kLoadGame]);
  H().ClickOn(Load().FileLabel[2]);
  H().Then([&] {
    EXPECT_EQ(Load().FileName.Text(), typed.substr(0, 30));
    EXPECT_FALSE(Load().FileName.enabled);
    EXPECT_EQ(Load().FileName.SelLength(), 0) << "the load dialog selects nothing";
    EXPECT_EQ(Load().FileDate.caption.rfind("Date: ", 0), 0u);
    EXPECT_NE(Load().FileDate.caption, "Date: 00/00/00");
  });
  H().ClickOn(Load().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_EQ(SavedFields(Game), saved) << "every saved variable restored";
    const auto& side = PlayWindow().SideText;
    EXPECT_EQ(side[kKillsCounter].caption, "32767") << "the kills total held to 16 bits";
    for (const auto& [counter, value] : expected) {
      EXPECT_EQ(side[static_cast<size_t>(counter)].caption, std::to_string(value)) << counter;
    }
    // Counters 2 and 10 keep the scrambled 99: the load leaves them alone.
    EXPECT_EQ(side[2].caption, "99") << "counter 2 is not the load's";
    EXPECT_EQ(side[10].caption, "99") << "counter 10 is not the load's";
    EXPECT_FALSE(Load().Shown());
    EXPECT_FALSE(Menu().Shown());
    EXPECT_TRUE(PlayWindow().Timer1.Enabled());
    // Power still 12345 after play resumes: no new game replaced the loaded one.
    EXPECT_EQ(Game.Power, 12345) << "a loaded game is not replaced by a new one";
  });
  RunFromMenu();
}

// How the load dialog closes without loading, before any game has been played.
struct CloseCase {
  const char* name;
  int button;  // -1: the Escape key
  int x, y;    // where the button is clicked: the backdrop left of the slot list
  // Whether the main menu is still shown once the dialog is gone.
  bool menuStays;
  // Whether the play timer runs, which also means a new game began and Power is no longer zero.
  bool playRuns;
};

class LoadDialogClose : public SlotDialogTest, public ::testing::WithParamInterface<CloseCase> {};

// Cancel and the backdrop close the menu too and start a new game; Escape returns to the menu with
// play still stopped.
TEST_P(LoadDialogClose, BeforeAnyGame) {
  const CloseCase& c = GetParam();
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kLoadGame]);
  if (c.button < 0)
    H().Key(kKeyEscape);
  else
    H().ClickOn(Load().GroovyLabel1[static_cast<size_t>(c.button)], c.x, c.y);
  H().Then([&] {
    EXPECT_FALSE(Load().Shown());
    EXPECT_EQ(Menu().Shown(), c.menuStays);
    EXPECT_EQ(PlayWindow().Timer1.Enabled(), c.playRuns);
    EXPECT_EQ(Game.Power != 0, c.playRuns) << "a new game only when play starts";
    EXPECT_EQ(PlayWindow().SideText[1].caption, "1");
  });
  RunFromMenu();
}

// Instances are named by their case, as Ways/LoadDialogClose.BeforeAnyGame/Cancel.
INSTANTIATE_TEST_SUITE_P(
    Ways, LoadDialogClose,
    ::testing::Values(CloseCase{"Cancel", SlotDialog::kCancelButton, 50, 20, false, true},
                      CloseCase{"Background", SlotDialog::kBackdropButton, 10, 120, false, true},
                      CloseCase{"Escape", -1, 0, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotDialogTest, ADamagedSlotIsRefusedAndTheGameKept) {
  std::vector<uint8_t> before;
  int boxes = 0;
  // Five ticks into a new game, so slot 1 gets a first-wave record of 534 bytes, against 292
  // before any game.
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kNewGame]).Ticks(5);
  H().Key(kKeyEscape);
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().ClickOn(Save().FileLabel[1]);
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    // Nukes (offset 74 in a first-wave record) far beyond what a game can hold.
    std::vector<uint8_t> bytes = FileBytes(Slot(1));
    ASSERT_EQ(bytes.size(), 534u);
    // The one byte changed; the file keeps its length, so only the value can make it refused.
    bytes[74] = 99;
    std::ofstream(Slot(1), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    Game.Power = 4321;
    // The display is brought in line with Game.Nukes so the checks after the refusal compare like
    // with like.
    SetSideCounter(kNukesCounter, Game.Nukes);
    before = SavedFields(Game);
    // Counted now, when the script reaches this step, so exactly one new message box proves the
    // refusal.
    boxes = MessageBoxCount();
  });
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kLoadGame]);
  H().ClickOn(Load().FileLabel[1]);
  H().ClickOn(Load().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_EQ(MessageBoxCount(), boxes + 1);
    ASSERT_NE(app().TopForm(), nullptr);
    EXPECT_EQ(app().TopForm()->caption, "Zentrix");
  });
  // Return answers the message box; the load dialog stays with slot 1 still chosen.
  H().Key(kKeyReturn);  // OK
  H().Then([&] {
    EXPECT_EQ(SavedFields(Game), before) << "the running game is untouched";
    EXPECT_EQ(PlayWindow().SideText[kNukesCounter].caption, std::to_string(Game.Nukes));
    EXPECT_TRUE(Load().Shown()) << "the dialog stays for another choice";
    EXPECT_EQ(Load().SelectedSlot, 1);
    EXPECT_EQ(Load().FileLabel[1].backColour, kChosenSlotColour);
    EXPECT_TRUE(Menu().Shown());
    // The play timer stays off: nothing was loaded, so play did not resume.
    EXPECT_FALSE(PlayWindow().Timer1.Enabled());
  });
  RunFromMenu();
}

TEST_F(SlotDialogTest, AFailedSaveIsToldAndTheDialogStays) {
  // The save folder's name is taken by a plain file: nothing can be made or written there.
  std::ofstream(folder) << "not a folder";
  int boxes = 0;
  H().Then([&] { boxes = MessageBoxCount(); });
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().ClickOn(Save().FileName);
  H().Type("doomed");
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_EQ(MessageBoxCount(), boxes + 1);
    ASSERT_NE(app().TopForm(), nullptr);
    EXPECT_EQ(app().TopForm()->caption, "Zentrix");
  });
  H().Key(kKeyReturn);
  H().Then([&] {
    EXPECT_TRUE(Save().Shown());
    EXPECT_EQ(app().TopForm(), &Save());
    EXPECT_EQ(Save().FileName.Text(), "doomed") << "the name typed is kept for another try";
    // The plain file is still there: the failed save neither replaced nor removed it.
    EXPECT_TRUE(fs::is_regular_file(folder));
  });
  H().Key(kKeyEscape);
  H().Then([&] {
    EXPECT_FALSE(Save().Shown());
    EXPECT_TRUE(Menu().Shown());
  });
  RunFromMenu();
}

// A slot whose name is taken by something that is not a file: a named pipe (reading it would
// wait for a writer for ever), a folder, a device that reads without end.
struct OddSlot {
  const char* name;
  bool (*make)(const fs::path&);  // false: the system can't make one
  // Checks the odd entry survived both the refused save and the refused load.
  bool (*stillThere)(const fs::path&);
};

class OddSlotFile : public SlotDialogTest, public ::testing::WithParamInterface<OddSlot> {};

// Neither dialog waits on it or falls over: the list reads as it does with any unreadable slot,
// choosing the slot shows no name, date or time, and saving into it or loading it is refused with
// a message while the dialog stays. The other slots serve as ever.
TEST_P(OddSlotFile, ReadsAsUnreadableInBothDialogsAndASaveIntoItIsRefused) {
  const OddSlot& odd = GetParam();
  int boxes = 0;
  // Five ordinary placeholder slots, then slot 2 (Game3.sav) replaced by the odd entry; a system
  // that can't make one skips the test.
  ASSERT_TRUE(CreateSaveSlots(folder, "-"));
  fs::remove(Slot(2));
  if (!odd.make(Slot(2)))
    GTEST_SKIP() << "no " << odd.name << " can be made here";
  H().Then([&] { boxes = MessageBoxCount(); });
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().Then([&] {
    ASSERT_TRUE(Save().Shown());
    ExpectBlankDialog(Save());  // a slot list that can't be read chooses nothing
  });
  H().ClickOn(Save().FileLabel[2]);
  H().Then([&] {
    EXPECT_EQ(Save().SelectedSlot, 2);
    EXPECT_EQ(Save().FileName.Text(), "");
    EXPECT_EQ(Save().FileDate.caption, kBlankDate);
    EXPECT_EQ(Save().FileTime.caption, kBlankTime);
  });
  H().Type("odd one");
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_EQ(MessageBoxCount(), boxes + 1) << "the save into it is refused aloud";
    ASSERT_NE(app().TopForm(), nullptr);
    EXPECT_EQ(app().TopForm()->caption, "Zentrix");
  });
  H().Key(kKeyReturn);
  H().Then([&] {
    EXPECT_EQ(app().TopForm(), &Save()) << "the dialog stays for another slot";
    EXPECT_TRUE(odd.stillThere(Slot(2)));
  });
  // Slot 4 (Game5.sav) is an ordinary placeholder and takes the save; 292 bytes since no game was
  // played.
  H().ClickOn(Save().FileLabel[4]);
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    EXPECT_FALSE(Save().Shown()) << "another slot takes the save";
    EXPECT_EQ(FileBytes(Slot(4)).size(), 292u);
  });
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kLoadGame]);
  H().Then([&] { ExpectBlankDialog(Load()); });
  H().ClickOn(Load().FileLabel[2]);
  H().ClickOn(Load().GroovyLabel1[SlotDialog::kConfirmButton]);
  // A second message box, this one for the load.
  H().Then([&] { EXPECT_EQ(MessageBoxCount(), boxes + 2) << "the load of it is refused aloud"; });
  H().Key(kKeyReturn);
  H().Then([&] {
    EXPECT_EQ(app().TopForm(), &Load());
    EXPECT_FALSE(PlayWindow().Timer1.Enabled()) << "nothing was loaded";
    EXPECT_TRUE(odd.stillThere(Slot(2)));
  });
  H().Key(kKeyEscape);
  H().Then([&] { EXPECT_EQ(app().TopForm(), &Menu()); });
  RunFromMenu();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, OddSlotFile,
    ::testing::Values(OddSlot{"NamedPipe", test::MakeNamedPipe,
                              [](const fs::path& p) { return fs::is_fifo(p); }},
                      OddSlot{"Folder", [](const fs::path& p) { return fs::create_directory(p); },
                              [](const fs::path& p) { return fs::is_directory(p); }},
                      OddSlot{"EndlessDevice", test::MakeEndlessDevice,
                              [](const fs::path& p) { return fs::is_character_file(p); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SlotDialogTest, AGameSavedFromTheWellDoneDebriefLoadsIntoItAgain) {
  // Null whenever the top form is anything but a debrief.
  auto topDebrief = [this]() -> Debrief* { return dynamic_cast<Debrief*>(app().TopForm()); };
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kNewGame]);
  // With the wave's only alien counted as killed, the next tick ends the wave.
  H().Then([&] {
    // The wave's one alien is counted: the next tick ends the wave.
    Game.Aliens[1].State = -8;
    Game.WaveKills = 1;
  });
  H().Ticks(1);
  H().Then([&] {
    Debrief* debrief = topDebrief();
    ASSERT_NE(debrief, nullptr);
    ASSERT_TRUE(debrief->Cleared());
    // The debrief exists only after the tick, so its button is looked up inside the step, not when
    // the script is queued.
    ClickNow(debrief->GroovyLabel1[Debrief::kSave]);
  });
  H().ClickOn(Save().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    Debrief* debrief = topDebrief();
    ASSERT_NE(debrief, nullptr) << "saving goes back to the debrief";
    ClickNow(debrief->GroovyLabel1[Debrief::kContinue]);
  });
  // Two ticks after Continue take play into the second wave, WaveNumber 1.
  H().Ticks(2);
  H().Then([&] { EXPECT_EQ(WaveNumber(Game), 1) << "played on into the second wave"; });
  H().Key(kKeyEscape);
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kLoadGame]);
  // No slot is clicked in either dialog, so the load confirms the slot chosen for it: the one the
  // debrief's save just filled.
  H().ClickOn(Load().GroovyLabel1[SlotDialog::kConfirmButton]);
  H().Then([&] {
    // The state restored is that of the cleared first wave, kill counted, not the second wave
    // being played.
    EXPECT_EQ(WaveNumber(Game), 0);
    EXPECT_EQ(Game.WaveKills, 1);
    EXPECT_TRUE(PlayWindow().Timer1.Enabled());
  });
  H().Ticks(1);
  H().Then([&] {
    Debrief* debrief = topDebrief();
    ASSERT_NE(debrief, nullptr) << "the first tick after the load debriefs the cleared wave";
    EXPECT_TRUE(debrief->Cleared());
    EXPECT_EQ(debrief->InfoText.caption, kClearedMessage);
  });
  RunFromMenu();
}

// The composed dialogs at a few points of each control: fills, frames and the title.
TEST_F(SlotDialogTest, BothDialogsLookAsLaidOut) {
  // Coordinates are relative to the control; colours are 0xRRGGBB values compared with the
  // composed window.
  struct Sample {
    const char* what;
    const Control& control;
    int x, y;
    Colour colour;
  };
  auto check = [this](SlotDialog& dialog, const std::string& picture) {
    const Sample samples[] = {
        {"backdrop", dialog.GroovyLabel1[0], 12, 120, 0x000000},
        {"title fill", dialog.GroovyLabel0, 20, 20, 0xC0FFC0},
        {"title border", dialog.GroovyLabel0, 166, 2, 0x008000},
        {"name frame", dialog.Frame3, 2, 20, 0x808080},
        {"name label", dialog.Label1, 55, 15, 0x808080},
        {"name box", dialog.FileName, 210, 20, 0xC0FFC0},
        {"date frame", dialog.Frame2, 100, 50, 0x808080},
        {"date label", dialog.FileDate, 87, 15, kButtonFace},
        {"slot frame", dialog.Frame1, 80, 4, 0x008000},
        {"slot frame between slots", dialog.Frame1, 80, 129, 0x008000},
        {"slot 4", dialog.FileLabel[4], 3, 3, 0xC0FFC0},
        {"cancel fill", dialog.GroovyLabel1[2], 12, 20, 0xC0FFC0},
        {"confirm border", dialog.GroovyLabel1[1], 50, 2, 0x008000},
    };
    for (const Sample& s : samples) {
      EXPECT_EQ(ComposedAt(s.control, s.x, s.y), s.colour) << dialog.caption << ": " << s.what;
    }
    // A 333 by 240 dialog centred with integer division: on a 640 by 480 screen its corner is at
    // (153, 120).
    EXPECT_EQ(app().FormRect(dialog),
              (Rect{(app().ScreenWidth() - 333) / 2, (app().ScreenHeight() - 240) / 2, 333, 240}));
    // The composed window is written to a kept picture so the layout can be looked at by eye.
    EXPECT_TRUE(SavePicture(app().Composed(), picture));
  };
  // Shown, closed with Escape and shown again, so the pictures are of a later showing, not the
  // first.
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  H().Key(kKeyEscape);
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kSaveGame]);
  // The pointer rests on the save button, so its fill is the lit 0xC0FFFF, while cancel's is
  // checked at the plain 0xC0FFC0.
  H().MoveTo(Save().GroovyLabel1[1], 50, 20);
  H().Then([&] {
    EXPECT_EQ(Save().GroovyLabel0.Caption(), "Save Game");
    EXPECT_EQ(Save().GroovyLabel1[1].Caption(), "save");
    EXPECT_EQ(ComposedAt(Save().GroovyLabel1[1], 12, 20), 0xC0FFFF) << "save lit";
    check(Save(), test::KeptPicturePath("zentrix_save_dialog.png"));
  });
  H().Key(kKeyEscape);
  H().ClickOn(Menu().GroovyLabel1[MainMenu::kLoadGame]);
  // Resting on the backdrop leaves every button unlit for the load dialog's picture.
  H().MoveTo(Load().GroovyLabel1[0], 10, 120);
  H().Then([&] {
    EXPECT_EQ(Load().GroovyLabel0.Caption(), "Load Game");
    EXPECT_EQ(Load().GroovyLabel1[1].Caption(), "Load");
    check(Load(), test::KeptPicturePath("zentrix_load_dialog.png"));
  });
  RunFromMenu();
}

}  // namespace
}  // namespace zentrix
