// The frame tick's rules, phase by phase: what changes in the game state, and what is to be drawn.
#include "game/Tick.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "game/BitCast.h"
#include "game/GameHost.h"
#include "game/GameState.h"
#include "game/Numeric.h"
#include "game/SideCounters.h"
#include "game/SoundCue.h"

namespace zentrix {

namespace {

constexpr int kShotClimb = 20;
constexpr int kShotGone = -32;  // a shot above this has left the top
constexpr int kWarheadClimb = 10;
constexpr int16_t kWarheadBurstY = 150;
constexpr int16_t kWarheadResolveStage = 8;
constexpr float kWarheadStrike = 0.7f;
constexpr int kLastAlienFrame = 11;  // the aliens turn through frames 0 to 11
constexpr int kLastWarheadFrame = 3;
// Half an alien's width and height. A shot (by its left edge) or the ship (by its centre) within
// half a width of the alien's centre is lined up with it.
constexpr float kHalfAlienWidth = kAlienW / 2.0f;
constexpr int kHalfAlienHeight = kAlienH / 2;

}  // namespace

void ShowShieldsCounter() {
  SetSideCounter(kShieldsCounter, Game.Shields);
}

void MoveStars(DrawList& draws) {
  for (int i = 1; i <= kStarCount; ++i) {
    Game.StarY[i] = Game.StarY[i] + Game.StarSpeed[i];
    if (Game.StarY[i].AsDouble() >= kFieldHeight) {
      // The wrapped star is the integer 0 until its next move makes it a float32 again; a save
      // taken in between records it so.
      Game.StarY[i] = Variant::Int(0);
      // Formed in float32 (a float times the width), as the starfield of a new game is.
      Game.StarX[i] =
          Variant::Single(std::floor(Host().Random() * static_cast<float>(kFieldWidth)));
    }
    draws.Add(Sheet::Star, Game.StarKind[i] * kStarW, RoundToInt32(Game.StarX[i].AsDouble()),
              RoundToInt32(Game.StarY[i].AsDouble()));
  }
}

bool UpdateShip(DrawList& draws) {
  if (Game.Shields < -6) {
    // The game is lost: no ship this tick, and the Debrief is due.
    Game.WaveCleared = kFalse;
    return true;
  }
  if (Game.Shields < 0) {
    if (Game.Shields == -1) {
      PlaySoundCue(kCueExplosion);
    }
    const int frame = -Game.Shields - 1;
    // ShipX - 32 keeps ShipX's kind: float32 arithmetic once the mouse has moved.
    const int x = RoundToInt32((Game.ShipX - Variant::Int(kExplosionW / 2)).AsDouble());
    draws.Add(Sheet::Explosion, frame * kExplosionW, x, kShipRow);
    Game.Shields -= 1;
    return false;
  }
  const Sheet sheet = Game.Shields == 0 ? Sheet::Ship : Sheet::ShieldedShip;
  const int x = RoundToInt32((Game.ShipX - Variant::Int(kShipW / 2)).AsDouble());
  draws.Add(sheet, Game.ShipFrame * kShipW, x, kShipRow);
  return false;
}

PowerGauge ChargePower() {
  Game.Power += Game.RechargerLevel;
  const int32_t capacity = PowerCapacity();
  if (Game.Power > capacity) {
    Game.Power = capacity;
  }
  if (Game.Power < 0) {
    Game.Power = 0;
    Game.Shields -= 1;
    if (Game.Shields >= 0) {
      // A charge was left: it buys a fresh 10000, whatever the batteries could hold.
      Game.Power = kShieldRefill;
      PlaySoundCue(kCueShieldUsed);
    }
  }
  return {capacity, Game.Power};
}

void UpdateShots(DrawList& draws) {
  for (int j = 1; j <= kShotSlots; ++j) {
    if (Game.ShotActive[j] != kTrue) {
      continue;
    }
    // Drawn where it was, then moved: the aliens later in this tick meet it at its new place.
    draws.Add(Sheet::Shot, (Game.PowerShotsLevel - 1) * kShotW, Game.ShotX[j], Game.ShotY[j]);
    Game.ShotY[j] = static_cast<int16_t>(Game.ShotY[j] - kShotClimb);
    if (Game.ShotY[j] < kShotGone) {
      // Any shot that ends sends the fire routine back to slot 1, even mid-volley.
      Game.ShotSlot = 0;
      Game.ShotActive[j] = kFalse;
    }
  }
}

void UpdateWarhead(DrawList& draws) {
  if (Game.NukeActive != kTrue) {
    return;
  }
  if (Game.NukeStage == 0) {
    draws.Add(Sheet::Nuke, kNukeW * Game.NukeFrame, Game.NukeX, Game.NukeY);
    Game.NukeFrame = static_cast<int16_t>(Game.NukeFrame + 1);
    if (Game.NukeFrame > kLastWarheadFrame) {
      Game.NukeFrame = 0;
    }
    Game.NukeY = static_cast<int16_t>(Game.NukeY - kWarheadClimb);
    if (Game.NukeY < kWarheadBurstY) {
      Game.NukeStage = 1;
    }
  } else if (Game.NukeStage >= 1 && Game.NukeStage < kWarheadResolveStage) {
    // Stage 7 asks for a seventh fireball frame, which lies past the sheet and draws nothing:
    // the blast holds one blank tick before it resolves.
    draws.Add(Sheet::Explosion, kExplosionW * (Game.NukeStage - 1), Game.NukeX, Game.NukeY);
    Game.NukeStage = static_cast<int16_t>(Game.NukeStage + 1);
  } else if (Game.NukeStage >= kWarheadResolveStage) {
    Game.NukeStage = 0;
    const int count = WaveNumber(Game) + 1;
    for (int i = 1; i <= count; ++i) {
      AlienRecord& alien = Game.Aliens[i];
      if (alien.State < 0) {
        continue;  // no die is cast for the dead
      }
      if (Host().Random() < kWarheadStrike) {
        alien.State = -1;
        Game.Power += kKillBonus;
      }
    }
    Game.NukeActive = kFalse;
  }
}

void UpdateAliens(DrawList& draws) {
  const int count = WaveNumber(Game) + 1;
  // The weave's centre for the first column: a sixth of the playfield's width, 116.5.
  constexpr double kWeaveCentre = kFieldWidth / 6.0;
  // The aliens of a wave all start at phase 0 and step alike, so nearly all of them share one
  // phase: the sine of the last phase worked out is kept and used again for the same phase (the
  // same float32, bit for bit, gives the same sine). A wave of 999 costs a few sines, not 999.
  uint32_t sinePhase = 0;
  bool sineKnown = false;
  double sine = 0.0;
  // The slots with a shot in flight, in slot order, so that each alien meets only those: nothing
  // here starts a shot, and a shot that hits leaves the list as it leaves its slot.
  std::array<int, kShotSlots> flying{};
  int flyingCount = 0;
  for (int j = 1; j <= kShotSlots; ++j) {
    if (Game.ShotActive[j] == kTrue)
      flying[static_cast<size_t>(flyingCount++)] = j;
  }
  for (int i = 1; i <= count; ++i) {
    AlienRecord& alien = Game.Aliens[i];
    if (alien.State >= 0) {
      // Outside 0 to 11 the frame starts again, whichever side it left by: in a wave that never
      // ends (a loaded save whose WaveKills disagrees with its counted aliens) the 16-bit count
      // wraps to -32768, and a negative frame would draw nothing for 32,768 ticks.
      if (Game.AlienFrame > kLastAlienFrame || Game.AlienFrame < 0) {
        Game.AlienFrame = 0;
      }
      // WaveKills is read afresh for every alien: one counted earlier in this same tick already
      // speeds up the ones after it.
      const double hurry = 0.2 * Game.WaveKills;
      alien.Phase = static_cast<float>(static_cast<double>(alien.Phase) + 5.0 + hurry);
      alien.Y = RoundToInt16((alien.Y + 2) + hurry);
      // Formed in double and rounded to float32 once, when stored. The angle is in degrees
      // scaled by 0.01745 exactly, not by pi / 180: the weave has always drifted by that much.
      if (!sineKnown || BitCast<uint32_t>(alien.Phase) != sinePhase) {
        sinePhase = BitCast<uint32_t>(alien.Phase);
        sineKnown = true;
        sine = std::sin(alien.Phase * 0.01745);
      }
      alien.X = static_cast<float>(kWeaveCentre + 100.0 * sine + alien.Column);
      if (alien.Y > kFieldHeight) {
        // Escaped past the bottom: no explosion, counted next tick.
        alien.State = -7;
        Game.Power -= kEscapePenalty;
      }
      if (alien.Phase > 31000.0f) {
        alien.Phase = 0.0f;
      }
      draws.Add(Sheet::Alien, kAlienW * Game.AlienFrame, RoundToInt32(alien.X), alien.Y);

      for (int k = 0; k < flyingCount; ++k) {
        const int j = flying[static_cast<size_t>(k)];
        // Once the first shot has killed it the alien is no longer live, so later slots' shots
        // fly on through it.
        if (alien.State >= 0 &&
            std::fabs((alien.X + kHalfAlienWidth) - static_cast<float>(Game.ShotX[j])) <
                kHalfAlienWidth &&
            std::abs(alien.Y - Game.ShotY[j]) < kHalfAlienHeight) {
          Game.ShotY[j] = kShotGone;
          Game.ShotSlot = 0;
          Game.ShotActive[j] = kFalse;
          Game.Power += kKillBonus;
          alien.State = static_cast<int16_t>(alien.State - 1);
          std::copy(flying.begin() + k + 1, flying.begin() + flyingCount, flying.begin() + k);
          --flyingCount;
          --k;
        }
      }

      // The vertical test takes Y as it is. Measured on |Y|, an alien of a late row that was
      // still 370 to 440 pixels above the playfield "hit" the ship unseen and cost a shield.
      // Nothing else about the collision changes: it ignores the ship's state and refills no
      // power.
      const float shipX = static_cast<float>(Game.ShipX.AsDouble());
      if (std::fabs((alien.X + kHalfAlienWidth) - shipX) < kHalfAlienWidth &&
          alien.Y + kHalfAlienHeight > kShipLine && alien.Y < kShipBottom && alien.State >= 0) {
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
      draws.Add(Sheet::Explosion, kExplosionW * frame, RoundToInt32(alien.X), alien.Y);
      alien.State = static_cast<int16_t>(alien.State - 1);
    } else if (alien.State == -7) {
      AddKill();
      Game.WaveKills = static_cast<int16_t>(Game.WaveKills + 1);
      alien.State = -8;
    }
  }
  Game.AlienFrame = static_cast<int16_t>(Game.AlienFrame + 1);
}

bool WaveOver() {
  if (Game.WaveKills > Game.Wave.AsDouble()) {
    Game.WaveCleared = kTrue;
    return true;
  }
  return false;
}

void WaveDebriefClosed() {
  // NextWave has already done this if the player went on; the tick does it whatever the Debrief
  // led to.
  Game.WaveKills = 0;
}

}  // namespace zentrix
