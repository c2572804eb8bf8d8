// Starting a fresh game and laying out each wave.
#include "game/Rules.h"

#include <array>
#include <cmath>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"

namespace zentrix {

namespace {

constexpr int kAliensPerRow = 5;
constexpr int16_t kColumnSpacing = 100;
constexpr int16_t kRowSpacing = 55;  // rows stack upwards, above the playfield

// Counters 0 to 9 of a fresh game: kills, wave, the hidden one, the five levels, shields,
// warheads. Counter 10 keeps whatever it shows.
constexpr std::array<std::string_view, 10> kNewGameCaptions = {"0", "1", "0", "1", "1",
                                                               "1", "1", "1", "0", "0"};

}  // namespace

void NewGame() {
  GameHost& host = Host();

  // Four draws per star, in this order. The products are formed in float32 (float times a
  // float constant, no promotion to double): near whole numbers the rounding of the float
  // product lifts some stars one pixel or one speed step above what exact arithmetic gives,
  // and the starfield must come out the same as the game has always drawn it.
  for (int i = 1; i <= kStarCount; ++i) {
    const float r1 = host.Random();
    const float r2 = host.Random();
    const float r3 = host.Random();
    const float r4 = host.Random();
    Game.StarX[i] = Variant::Single(std::floor(r1 * 699.0f));
    Game.StarY[i] = Variant::Single(std::floor(r2 * 466.0f));
    Game.StarSpeed[i] = Variant::Single(std::floor(r3 * 20.0f));
    Game.StarKind[i] = static_cast<int16_t>(std::floor(r4 * 2.0f));
  }

  Game.Shields = 0;
  Game.Nukes = 0;
  Game.BatteriesLevel = 1;
  Game.MultiShotsLevel = 1;
  Game.ThrustersLevel = 1;
  Game.RechargerLevel = 1;
  Game.PowerShotsLevel = 1;
  Game.Power = 10000;

  for (int i = 0; i < static_cast<int>(kNewGameCaptions.size()); ++i) {
    host.SetSideText(i, kNewGameCaptions[i]);
  }

  // NextWave raises this to the first wave, 0.
  Game.Wave = Variant::Int(-1);
  Game.WaveKills = 0;

  NextWave();
}

void NextWave() {
  Game.Wave = Game.Wave + Variant::Int(1);

  if (Game.Wave.AsDouble() >= kWaveCount) {
    // Modal: play resumes only once the player has closed it.
    Host().ShowMessage(kAppTitle, kGameCompletedText);
    Game.Wave = Variant::Int(0);
  }

  // Rows of five, row 0 at the top of the playfield and every later row 55 pixels higher, so
  // the wave streams in from above. A last, short row starts from the left. X stays 0: the
  // first tick works it out from the weave before the alien is drawn. Records above the
  // wave's last alien are left as an earlier wave left them.
  const int alienCount = WaveNumber(Game) + 1;
  int row = 0;
  int column = 0;
  for (int i = 1; i <= alienCount; ++i) {
    AlienRecord& alien = Game.Aliens[i];
    alien.State = 0;
    alien.X = 0.0f;
    if (column >= kAliensPerRow) {
      ++row;
      column = 0;
    }
    alien.Column = static_cast<int16_t>(column * kColumnSpacing);
    alien.Y = static_cast<int16_t>(-kRowSpacing * row);
    ++column;
    alien.Phase = 0.0f;
  }

  for (int slot = 1; slot <= kShotSlots; ++slot) {
    Game.ShotActive[slot] = kFalse;
    Game.ShotX[slot] = 0;
    Game.ShotY[slot] = 0;
  }
  Game.ShotSlot = 0;

  Game.WaveKills = 0;

  SetSideCounter(kWaveCounter, WaveNumber(Game) + 1);

  // Only a player holding a shield charge hears the new wave come in; a new game never does.
  if (Game.Shields > 0) {
    PlaySoundCue(kCueNewWave);
  }
}

}  // namespace zentrix
