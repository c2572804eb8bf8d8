// The play window's layout, its life (load, unload, surfaces) and the host it gives the rules.
#include "playfield/PlayForm.h"

#include <memory>

#include "game/SoundCue.h"
#include "platform/App.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "widgets/PropertyBag.h"

namespace zentrix {

namespace {

// The side panel's rows, by counter index.
struct SideRow {
  const char* toolTip;
  int iconY;
  int textY;
  const char* caption;  // at load
  bool shown;
};

// Rows 2 and 10 are leftovers that the game never shows; they sit hidden under Shape1.
constexpr std::array<SideRow, 11> kSideRows = {{
    {"Kills", 0, 0, "0", true},
    {"Wave", 32, 32, "1", true},
    {"Mouse limit", 344, 344, "0", false},
    {"Multi Shots", 64, 64, "1", true},
    {"Power Shots", 96, 96, "1", true},
    {"Engine Thrusters", 128, 128, "1", true},
    {"Power Charger", 160, 160, "1", true},
    {"Power Batteries", 192, 192, "1", true},
    {"Shield Generators", 224, 224, "0", true},
    {"Nuke", 256, 256, "0", true},
    {"Lives Left", 440, 448, "0", false},
}};

constexpr Colour kPanelGrey = Rgb(128, 128, 128);

// A sheet's surface is its picture itself, at the picture's size; a sheet whose picture is missing
// or damaged stays empty and so draws nothing, rather than a black rectangle every tick.
void FillSheet(Surface& sheet, const Surface* picture) {
  sheet = picture != nullptr ? *picture : Surface();
}

std::unique_ptr<PlayForm>& Instance() {
  static std::unique_ptr<PlayForm> form;
  return form;
}

}  // namespace

PlayForm::PlayForm() {
  LayOut();
  Timer1.SetInterval(1);
  Timer1.SetEnabled(false);
  Timer1.SetHandler([this] { FrameTick(); });
  Picture1.onMouseMove = [this](const MouseEvent& e) { Picture1_MouseMove(e); };
  Picture1.onMouseDown = [this](const MouseEvent& e) { Picture1_MouseDown(e); };
}

PlayForm::~PlayForm() {
  Unload();
  SetHost(nullptr);
}

void PlayForm::LayOut() {
  caption = "Zentrix";
  backColour = Rgb(0, 0, 0);
  keyPreview = true;
  placement = FormPlacement::TopLeft;
  bounds = {0, 0, 800, 585};

  Label1.bounds = {175, 0, 449, 33};
  Label1.caption = "Zentrix";
  Label1.foreColour = Rgb(0, 255, 0);
  Label1.transparent = true;
  Label1.alignment = TextAlign::Centre;
  Label1.font = StopD(24);
  Add(Label1);

  // A plain grey frame round the side panel: no caption, no hover colours, black inside.
  SideBorder.ReadProperties(PropertyBag{{"Caption", ""},
                                        {"BorderWidth", int16_t{10}},
                                        {"Old_MouseBackColor", Rgb(0, 0, 0)},
                                        {"ColourChange", false},
                                        {"Font", MsSansSerif(8.25)}});
  SideBorder.Move({8, 40, 73, 529});
  Add(SideBorder);

  SideFrame.bounds = {16, 48, 57, 513};
  SideFrame.backColour = kPanelGrey;
  Add(SideFrame);

  Shape1.bounds = {0, 288, 32, 185};
  Shape1.backColour = Rgb(0, 0, 0);
  SideFrame.Add(Shape1);

  for (size_t i = 0; i < kSideRows.size(); ++i) {
    const SideRow& row = kSideRows[i];
    Image& icon = SideIcon[i];
    icon.bounds = {0, row.iconY, 32, 32};
    icon.toolTip = row.toolTip;
    icon.visible = row.shown;
    SideFrame.Add(icon);

    Label& text = SideText[i];
    text.bounds = {32, row.textY, 25, 32};
    text.caption = row.caption;
    text.backColour = kPanelGrey;
    text.foreColour = kHighlightText;
    text.alignment = TextAlign::Centre;
    text.font = MsSansSerif(8.25);
    text.wordWrap = i == 1;
    text.visible = row.shown;
    SideFrame.Add(text);
  }

  PowerText[0].bounds = {0, 472, 57, 41};
  PowerText[0].caption = "Power:";
  PowerText[0].backColour = Rgb(0, 0, 0);
  PowerText[0].foreColour = Rgb(255, 255, 255);
  PowerText[0].font = MsSansSerif(12, true);
  SideFrame.Add(PowerText[0]);

  Picture1.bounds = {88, 40, kFrameWidth, kFrameHeight};
  Picture1.backColour = Rgb(64, 64, 64);
  Picture1.border = true;
  Picture1.cursor = Cursor::Cross;
  Add(Picture1);

  // Every setting at the gauge's defaults; the tick sets Max and Value.
  PowerBar.ReadProperties(PropertyBag{});
  PowerBar.Move({88, 520, 697, 50});
  Add(PowerBar);
}

void PlayForm::OnLoad() {
  SetHost(&host);

  // The playfield's own picture is black; it shows until the first frame is presented.
  Picture1.CreateDrawingSurface();
  Picture1.DrawingSurface().Fill(ToPixel(Rgb(0, 0, 0)));
  RedrawWholeFrame();

  LoadPictures();

  // Loaded now, so that no tick ever reads a sound file.
  for (std::string_view cue : {kCueShot, kCueExplosion, kCueNewWave, kCueShieldUsed, kCueLaunch}) {
    PreloadSound(SoundCuePath(cue));
  }
}

void PlayForm::OnUnload() {
  Timer1.SetEnabled(false);
  ReleaseSurfaces();
}

void PlayForm::LoadPictures() {
  pictures_.ship = GamePicture("ship");
  pictures_.shieldedShip = GamePicture("shielded_ship");
  pictures_.aliens = GamePicture("aliens");
  pictures_.backdrop = GamePicture("backdrop");
  pictures_.explosion = GamePicture("explosion");
  pictures_.shot = GamePicture("shot");
  pictures_.warhead = GamePicture("warhead");
  pictures_.stars = GamePicture("stars");
  // There are pictures for rows 0 to 9; the hidden row 10 has none and stays empty.
  for (size_t i = 0; i + 1 < SideIcon.size(); ++i) {
    SideIcon[i].picture = GamePicture("side_icon_" + std::to_string(i));
  }
}

void PlayForm::MakeSurfaces() {
  Load();
  // Not a buffer about to be remade: the playfield shows its own picture until the first frame.
  Picture1.ShowSurface(nullptr);
  SpriteSurfaces& s = surfaces_;
  // Made in this order, then filled in another; the back buffer keeps its own blank raster.
  s.AlienSheet = MakeSurface(912, 100);
  s.ShipSheet = MakeSurface(912, 102);
  s.ShieldedShipSheet = MakeSurface(912, 102);
  s.ExplosionSheet = MakeSurface(384, 128);
  s.ShotSheet = MakeSurface(60, 64);
  s.NukeSheet = MakeSurface(304, 102);
  s.StarSheet = MakeSurface(12, 6);
  s.Backdrop = MakeSurface(kFrameWidth, kFrameHeight);
  s.BackBuffer = MakeSurface(kFrameWidth, kFrameHeight);
  shownFrame_ = MakeSurface(kFrameWidth, kFrameHeight);

  // The backdrop keeps the raster it was made with, one row taller than its picture: that row
  // stays black, and without a picture the whole backdrop is the black it is meant to be.
  if (pictures_.backdrop != nullptr) {
    Blit(s.Backdrop, 0, 0, pictures_.backdrop->Width(), pictures_.backdrop->Height(),
         *pictures_.backdrop, 0, 0, RasterOp::Copy);
  }
  FillSheet(s.AlienSheet, pictures_.aliens);
  FillSheet(s.ShipSheet, pictures_.ship);
  FillSheet(s.ShieldedShipSheet, pictures_.shieldedShip);
  FillSheet(s.ExplosionSheet, pictures_.explosion);
  FillSheet(s.ShotSheet, pictures_.shot);
  FillSheet(s.NukeSheet, pictures_.warhead);
  FillSheet(s.StarSheet, pictures_.stars);
  s.Analyse();
  // The first tick clears and presents all of it: nothing of it is on the playfield yet.
  RedrawWholeFrame();
}

void PlayForm::ReleaseSurfaces() {
  // The playfield shows its own picture again, not a buffer about to go.
  Picture1.ShowSurface(nullptr);
  shownFrame_ = Surface();
  SpriteSurfaces& s = surfaces_;
  s.BackBuffer = Surface();
  s.AlienSheet = Surface();
  s.ShipSheet = Surface();
  s.ShieldedShipSheet = Surface();
  s.ExplosionSheet = Surface();
  s.ShotSheet = Surface();
  s.NukeSheet = Surface();
  s.StarSheet = Surface();
  s.Backdrop = Surface();
  s.Forget();
}

// --- GameHost ---------------------------------------------------------------------------------

void PlayHost::SetSideText(int index, std::string_view text) {
  // Captions are short numbers: assigning keeps the label's storage, so a tick allocates nothing.
  Label& label = form_.SideText[static_cast<size_t>(index)];
  // The shields counter is written every tick; the screen repaints it only when it changes.
  if (label.caption == text)
    return;
  label.caption.assign(text);
  label.Invalidate();
}

std::string_view PlayHost::SideText(int index) const {
  return form_.SideText[static_cast<size_t>(index)].caption;
}

void PlayHost::ShowMessage(std::string_view caption, std::string_view text) {
  ShowMessageBox(caption, text);
}

void PlayHost::PlaySoundFile(const std::string& path) {
  zentrix::PlaySoundFile(path);
}

float PlayHost::Random() {
  return random_.Next();
}

const std::string& PlayHost::ProgramFolder() const {
  return zentrix::ProgramFolder();
}

// --- the one play window ----------------------------------------------------------------------

PlayForm& PlayWindow() {
  auto& form = Instance();
  if (!form) {
    form = std::make_unique<PlayForm>();
  }
  return *form;
}

void DestroyPlayWindow() {
  Instance().reset();
}

}  // namespace zentrix
