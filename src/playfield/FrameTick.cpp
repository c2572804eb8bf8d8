// The frame tick: one step of every moving thing, the power economy, and the frame composed.
#include <cmath>
#include <cstdlib>

#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/Numeric.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"
#include "playfield/PlayForm.h"

namespace zentrix {

namespace {

// The playfield is 466.6 pixels high; the ship flies at 391.6, drawn from row 392.
constexpr double kFieldHeight = 466.6;
constexpr int kShipRow = 392;
constexpr int32_t kShieldRefill = 10000;
constexpr int32_t kCapacityPerBattery = 10000;
constexpr int32_t kEscapePenalty = 4000;
constexpr int32_t kKillBonus = 1000;
constexpr int16_t kWarheadBurstY = 150;

}  // namespace

void PlayForm::FrameTick() {
  ShowShieldsCounter();
  ClearBackBuffer();
  MoveStars();
  DrawShip();
  ChargePower();
  UpdateShots();
  UpdateWarhead();
  UpdateAliens();
  PresentFrame();
  CheckWaveEnd();
}

void PlayForm::ShowShieldsCounter() {
  // Every tick, so the counter runs -1 to -7 while the ship blows up.
  SetSideCounter(kShieldsCounter, Game.Shields);
}

void PlayForm::ClearBackBuffer() {
  CopyFrame(surfaces_.BackBuffer, surfaces_.Backdrop);
}

void PlayForm::MoveStars() {
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarY[i] = Game.StarY[i] + Game.StarSpeed[i];
    if (Game.StarY[i].AsDouble() >= kFieldHeight) {
      // The wrapped star is the integer 0 until its next move makes it a float32 again; a save
      // taken in between records it so.
      Game.StarY[i] = Variant::Int(0);
      // Formed in float32 (a float times the width), as the starfield of a new game is.
      Game.StarX[i] = Variant::Single(std::floor(Host().Random() * 699.0f));
    }
    DrawFrame(surfaces_, surfaces_.StarSheet, Game.StarKind[i] * kStarW, kStarW, kStarH,
              RoundToInt32(Game.StarX[i].AsDouble()), RoundToInt32(Game.StarY[i].AsDouble()));
  }
}

void PlayForm::DrawShip() {
  if (Game.Shields < -6) {
    // The game is lost. The Debrief is modal: this tick waits here until it closes, then runs
    // its remaining phases on whatever the Debrief left (a new game, perhaps).
    Game.WaveCleared = kFalse;
    if (showDebrief) {
      showDebrief();
    }
    return;
  }
  if (Game.Shields < 0) {
    if (Game.Shields == -1) {
      PlaySoundCue(kCueExplosion);
    }
    const int frame = -Game.Shields - 1;
    // ShipX - 32 keeps ShipX's kind: float32 arithmetic once the mouse has moved.
    const int x = RoundToInt32((Game.ShipX - Variant::Int(32)).AsDouble());
    DrawFrame(surfaces_, surfaces_.ExplosionSheet, frame * kExplosionW, kExplosionW, kExplosionH, x,
              kShipRow);
    Game.Shields -= 1;
    return;
  }
  const Surface& sheet = Game.Shields == 0 ? surfaces_.ShipSheet : surfaces_.ShieldedShipSheet;
  const int x = RoundToInt32((Game.ShipX - Variant::Int(38)).AsDouble());
  DrawFrame(surfaces_, sheet, Game.ShipFrame * kShipW, kShipW, kShipH, x, kShipRow);
}

void PlayForm::ChargePower() {
  Game.Power += Game.RechargerLevel;
  const int32_t capacity = Game.BatteriesLevel * kCapacityPerBattery;
  if (Game.Power > capacity) {
    Game.Power = capacity;
  }
  PowerBar.SetMax(capacity);
  if (Game.Power < 0) {
    Game.Power = 0;
    Game.Shields -= 1;
    if (Game.Shields >= 0) {
      // A charge was left: it buys a fresh 10000, whatever the batteries could hold.
      Game.Power = kShieldRefill;
      PlaySoundCue(kCueShieldUsed);
    }
  }
  PowerBar.SetValue(Game.Power);
}

void PlayForm::UpdateShots() {
  for (int j = 1; j <= kShotSlots; ++j) {
    if (Game.ShotActive[j] != kTrue) {
      continue;
    }
    // Drawn where it was, then moved: the aliens later in this tick meet it at its new place.
    DrawFrame(surfaces_, surfaces_.ShotSheet, (Game.PowerShotsLevel - 1) * kShotW, kShotW, kShotH,
              Game.ShotX[j], Game.ShotY[j]);
    Game.ShotY[j] = static_cast<int16_t>(Game.ShotY[j] - 20);
    if (Game.ShotY[j] < -32) {
      // Any shot that ends sends the fire routine back to slot 1, even mid-volley.
      Game.ShotSlot = 0;
      Game.ShotActive[j] = kFalse;
    }
  }
}

void PlayForm::UpdateWarhead() {
  if (Game.NukeActive != kTrue) {
    return;
  }
  if (Game.NukeStage == 0) {
    DrawFrame(surfaces_, surfaces_.NukeSheet, kNukeW * Game.NukeFrame, kNukeW, kNukeH, Game.NukeX,
              Game.NukeY);
    Game.NukeFrame = static_cast<int16_t>(Game.NukeFrame + 1);
    if (Game.NukeFrame > 3) {
      Game.NukeFrame = 0;
    }
    Game.NukeY = static_cast<int16_t>(Game.NukeY - 10);
    if (Game.NukeY < kWarheadBurstY) {
      Game.NukeStage = 1;
    }
  } else if (Game.NukeStage >= 1 && Game.NukeStage <= 7) {
    // Stage 7 asks for a seventh fireball frame, which lies past the sheet and draws nothing:
    // the blast holds one blank tick before it resolves.
    DrawFrame(surfaces_, surfaces_.ExplosionSheet, kExplosionW * (Game.NukeStage - 1), kExplosionW,
              kExplosionH, Game.NukeX, Game.NukeY);
    Game.NukeStage = static_cast<int16_t>(Game.NukeStage + 1);
  } else if (Game.NukeStage >= 8) {
    Game.NukeStage = 0;
    const int count = WaveNumber(Game) + 1;
    for (int i = 1; i <= count; ++i) {
      AlienRecord& alien = Game.Aliens[i];
      if (alien.State < 0) {
        continue;  // no die is cast for the dead
      }
      if (Host().Random() < 0.7f) {
        alien.State = -1;
        Game.Power += kKillBonus;
      }
    }
    Game.NukeActive = kFalse;
  }
}

void PlayForm::UpdateAliens() {
  const int count = WaveNumber(Game) + 1;
  // W / 6 with W the playfield's width in pixels: the weave's centre for the first column.
  const double weaveCentre = Picture1.bounds.w / 6.0;
  for (int i = 1; i <= count; ++i) {
    AlienRecord& alien = Game.Aliens[i];
    if (alien.State >= 0) {
      if (Game.AlienFrame > 11) {
        Game.AlienFrame = 0;
      }
      // WaveKills is read afresh for every alien: one counted earlier in this same tick already
      // speeds up the ones after it.
      const double hurry = 0.2 * Game.WaveKills;
      alien.Phase = static_cast<float>(static_cast<double>(alien.Phase) + 5.0 + hurry);
      alien.Y = RoundToInt16((alien.Y + 2) + hurry);
      // Formed in double and rounded to float32 once, when stored. The angle is in degrees
      // scaled by 0.01745 exactly, not by pi / 180: the weave has always drifted by that much.
      alien.X =
          static_cast<float>(weaveCentre + 100.0 * std::sin(alien.Phase * 0.01745) + alien.Column);
      if (alien.Y > kFieldHeight) {
        // Escaped past the bottom: no explosion, counted next tick.
        alien.State = -7;
        Game.Power -= kEscapePenalty;
      }
      if (alien.Phase > 31000.0f) {
        alien.Phase = 0.0f;
      }
      const int drawX = RoundToInt32(alien.X);
      DrawFrame(surfaces_, surfaces_.AlienSheet, kAlienW * Game.AlienFrame, kAlienW, kAlienH, drawX,
                alien.Y);

      for (int j = 1; j <= kShotSlots; ++j) {
        // Once the first shot has killed it the alien is no longer live, so later slots' shots
        // fly on through it.
        if (Game.ShotActive[j] == kTrue && alien.State >= 0 &&
            std::fabs((alien.X + 38.0f) - static_cast<float>(Game.ShotX[j])) < 38.0f &&
            std::abs(alien.Y - Game.ShotY[j]) < 25) {
          Game.ShotY[j] = -32;
          Game.ShotSlot = 0;
          Game.ShotActive[j] = kFalse;
          Game.Power += kKillBonus;
          alien.State = static_cast<int16_t>(alien.State - 1);
        }
      }

      // The vertical test takes Y as it is. Measured on |Y|, an alien of a late row that was
      // still 370 to 440 pixels above the playfield "hit" the ship unseen and cost a shield.
      // Nothing else about the collision changes: it ignores the ship's state and refills no
      // power.
      const float shipX = static_cast<float>(Game.ShipX.AsDouble());
      if (std::fabs((alien.X + 38.0f) - shipX) < 38.0f && alien.Y + 25 > 391.6 && alien.Y < 442.6 &&
          alien.State >= 0) {
        alien.State = -1;
        Game.Shields -= 1;
        if (Game.Shields >= 0) {
          PlaySoundCue(kCueShieldUsed);
        }
      }
    } else if (alien.State >= -6) {
      if (alien.State == -1) {
        PlaySoundCue(kCueExplosion);
      }
      const int frame = -alien.State - 1;
      DrawFrame(surfaces_, surfaces_.ExplosionSheet, kExplosionW * frame, kExplosionW, kExplosionH,
                RoundToInt32(alien.X), alien.Y);
      alien.State = static_cast<int16_t>(alien.State - 1);
    } else if (alien.State == -7) {
      AddKill();
      Game.WaveKills = static_cast<int16_t>(Game.WaveKills + 1);
      alien.State = -8;
    }
  }
  Game.AlienFrame = static_cast<int16_t>(Game.AlienFrame + 1);
}

void PlayForm::PresentFrame() {
  // One copy per tick: the player never sees a half-drawn frame. The drawing area inside the
  // border is a little smaller than the frame and clips its right and bottom edges.
  CopyFrame(Picture1.DrawingSurface(), surfaces_.BackBuffer);
  Picture1.Invalidate();
}

void PlayForm::CheckWaveEnd() {
  if (Game.WaveKills > Game.Wave.AsDouble()) {
    Game.WaveCleared = kTrue;
    if (showDebrief) {
      showDebrief();
    }
    Game.WaveKills = 0;
  }
}

}  // namespace zentrix
