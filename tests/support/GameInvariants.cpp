// The game state's invariants in two levels: the bounds every state the rules run on must keep,
// and the stronger consistency the game's own play keeps.
#include "support/GameInvariants.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "game/Playfield.h"
#include "game/Rules.h"

namespace zentrix::test {
namespace {

// A variable's name as a message shows it: "Power", "StarX(3)", "Aliens(12).Column". Put
// together only when something is reported, so that a check that passes costs no text.
struct Name {
  Name(const char* base, int index = -1, const char* field = "")
      : base(base), index(index), field(field) {}

  std::string Text() const {
    std::string text = base;
    if (index >= 0) {
      text += "(" + std::to_string(index) + ")";
    }
    return text + field;
  }

  const char* base;
  int index;
  const char* field;
};

std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

bool Whole(double value) {
  return std::floor(value) == value;
}

class Checker {
 public:
  Checker(const GameState& state, bool played, At at, const ViolationSink& report)
      : g_(state), played_(played), at_(at), report_(report) {}

  void Run() {
    if (!CheckWave()) {
      return;  // everything about the aliens is counted from Wave
    }
    CheckScalars();
    CheckShots();
    CheckStars();
    CheckAliens();
    CheckPositions();
  }

 private:
  void Fail(const std::string& what) const { report_(what); }

  void InRange(const Name& name, int64_t value, int64_t lo, int64_t hi) const {
    if (value < lo || value > hi) {
      std::ostringstream out;
      out << name.Text() << " = " << value << ", outside " << lo << ".." << hi;
      Fail(out.str());
    }
  }

  // The same for a floating value; NaN is outside every range.
  void Between(const Name& name, double value, double lo, double hi) const {
    if (!(value >= lo && value <= hi)) {
      Fail(name.Text() + " = " + Number(value) + ", outside " + Number(lo) + ".." + Number(hi));
    }
  }

  // The rules test booleans against -1 in some places and against 0 in others; the two readings
  // agree only for the two values the game stores.
  void IsBool(const Name& name, int16_t value) const {
    if (value != kTrue && value != kFalse) {
      Fail(name.Text() + " = " + std::to_string(value) + ", not a boolean (-1 or 0)");
    }
  }

  // Aliens(1) to Aliens(Wave + 1) are the wave's, so Wave + 1 must fit the records, and Wave is
  // taken as a 16-bit number. Play holds it in 0 to 998; it is empty before any game, which
  // counts as the first wave, and a 16-bit integer once one has started. A float32 would be
  // converted out of range, and a save of it could not be loaded again.
  bool CheckWave() {
    const VariantKind kind = g_.Wave.Kind();
    if (played_ ? kind != VariantKind::Int16 : kind == VariantKind::Float32) {
      Fail("Wave is of kind " + std::to_string(static_cast<int>(kind)) +
           (played_ ? ", not a 16-bit integer" : ", neither empty nor a 16-bit integer"));
      return false;
    }
    if (kind == VariantKind::Int16 && (g_.Wave.RawInt() < 0 || g_.Wave.RawInt() >= kWaveCount)) {
      InRange("Wave", g_.Wave.RawInt(), 0, kWaveCount - 1);
      return false;
    }
    wave_ = WaveNumber(g_);
    return true;
  }

  void CheckScalars() {
    // Levels pick the shot frame (one of five), the slots a shot may take, the costs and the
    // capacity, and the shop stops at 5. Before any game every one is 0, which comes with Power
    // 0, and whatever finds Power 0 (the menu's Escape, a load) starts a new game first.
    const int64_t lowestLevel = !played_ && g_.Power == 0 ? 0 : 1;
    InRange("MultiShotsLevel", g_.MultiShotsLevel, lowestLevel, 5);
    InRange("PowerShotsLevel", g_.PowerShotsLevel, lowestLevel, 5);
    InRange("ThrustersLevel", g_.ThrustersLevel, lowestLevel, 5);
    InRange("RechargerLevel", g_.RechargerLevel, lowestLevel, 5);
    InRange("BatteriesLevel", g_.BatteriesLevel, lowestLevel, 5);
    // The shop sells up to 10 charges. Play takes Shields below -7 only by collisions during a
    // lost game, at most one per alien of the wave; what a saved game may hold stops well short
    // of where taking one more could wrap the 32 bits.
    InRange("Shields", g_.Shields, played_ ? -7 - kAlienCapacity : -2'000'000'000, 10);
    InRange("Nukes", g_.Nukes, 0, 10);
    // The ship turns through 12 frames and the warhead through 4.
    InRange("ShipFrame", g_.ShipFrame, 0, 11);
    InRange("NukeFrame", g_.NukeFrame, 0, 3);
    // 0 flying, 1 to 7 bursting, 8 resolving.
    InRange("NukeStage", g_.NukeStage, 0, 8);
    // A shot goes into slot ShotSlot + 1: a negative counter would put one below slot 1. The
    // fire routine holds it at the 16-bit maximum.
    InRange("ShotSlot", g_.ShotSlot, 0, INT16_MAX);
    IsBool("WaveCleared", g_.WaveCleared);
    IsBool("Paused", g_.Paused);
    IsBool("NukeActive", g_.NukeActive);
    if (played_ && g_.NukeActive == kFalse && g_.NukeStage != 0) {
      Fail("NukeStage = " + std::to_string(g_.NukeStage) + " with no warhead active");
    }
    if (!g_.ShipX.IsEmpty() && g_.ShipX.Kind() != VariantKind::Float32) {
      Fail("ShipX is neither empty nor a float32");
    }
  }

  void CheckShots() {
    // Slots 1 to 5 hold shots. The rules never read slot 0; play never fills it, nor a slot
    // that Multi Shots has not opened.
    for (int j = played_ ? 0 : 1; j <= kShotSlots; ++j) {
      IsBool(Name("ShotActive", j), g_.ShotActive[j]);
      if (played_ && g_.ShotActive[j] == kTrue && (j == 0 || j > g_.MultiShotsLevel)) {
        Fail("shot slot " + std::to_string(j) + " in use with MultiShotsLevel " +
             std::to_string(g_.MultiShotsLevel));
      }
    }
  }

  void StarFails(const char* array, int i, const Variant& value, bool withKind) const {
    std::string text = Name(array, i).Text() + " = " + std::to_string(value.AsDouble());
    if (withKind) {
      text += " of kind " + std::to_string(static_cast<int>(value.Kind()));
    }
    Fail(text);
  }

  // Stars are whole numbers: x across the playfield, y on it, speeds 0 to 19. In play they are
  // float32s, but for the integer 0 of a star that has just wrapped to the top. Elsewhere they
  // may be empty (before any game), and y may lie a little below the wrap line, which its next
  // move takes back to the top; x and speed are never 16-bit integers, the kinds a saved game
  // holds for them.
  void CheckStars() {
    constexpr double kLastX = kFieldWidth - 1;
    constexpr double kLoadedYLimit = 500;
    for (int i = 1; i <= kStarCount; ++i) {
      const Variant& x = g_.StarX[i];
      const Variant& y = g_.StarY[i];
      const Variant& speed = g_.StarSpeed[i];
      const bool xKind =
          played_ ? x.Kind() == VariantKind::Float32 : x.Kind() != VariantKind::Int16;
      if (!xKind || !Whole(x.AsDouble()) || !(x.AsDouble() >= 0 && x.AsDouble() <= kLastX)) {
        StarFails("StarX", i, x, true);
      }
      const bool wrapped = y.Kind() == VariantKind::Int16 && y.RawInt() == 0;
      const bool yKind = !played_ || wrapped || y.Kind() == VariantKind::Float32;
      const bool yOnField = played_ ? y.AsDouble() >= 0 && y.AsDouble() < kFieldHeight
                                    : y.AsDouble() >= 0 && y.AsDouble() <= kLoadedYLimit;
      if (!yKind || !Whole(y.AsDouble()) || !yOnField) {
        StarFails("StarY", i, y, true);
      }
      const bool speedKind =
          played_ ? speed.Kind() == VariantKind::Float32 : speed.Kind() != VariantKind::Int16;
      if (!speedKind || !Whole(speed.AsDouble()) ||
          !(speed.AsDouble() >= 0 && speed.AsDouble() <= 19)) {
        StarFails("StarSpeed", i, speed, !played_);
      }
      InRange(Name("StarKind", i), g_.StarKind[i], 0, 1);
    }
  }

  void CheckAliens() {
    // The alien records of the wave. Every State can be run (-8 and below are inert), but play
    // only counts down from 0 to -8; the column is one of five.
    int counted = 0;
    for (int i = 1; i <= wave_ + 1; ++i) {
      const AlienRecord& a = g_.Aliens[i];
      if (played_ && (a.State < -8 || a.State > 0)) {
        Fail(Name("Aliens", i, ".State").Text() + " = " + std::to_string(a.State) +
             ", outside -8..0");
      }
      if (a.Column % 100 != 0 || a.Column < 0 || a.Column > 400) {
        Fail(Name("Aliens", i, ".Column").Text() + " = " + std::to_string(a.Column));
      }
      counted += a.State <= -8 ? 1 : 0;
    }
    // In play every alien of the wave is counted exactly once, as it turns inert.
    if (played_ && counted != g_.WaveKills) {
      Fail("aliens 1.." + std::to_string(wave_ + 1) + " with State <= -8: " +
           std::to_string(counted) + ", but WaveKills = " + std::to_string(g_.WaveKills));
    }
    if (played_) {
      // A whole tick never ends on a cleared wave: its own last phase debriefs it. Anywhere
      // else the wave may be cleared and waiting on its Debrief (or a game saved there).
      InRange("WaveKills", g_.WaveKills, 0, at_ == At::AfterTick ? wave_ : wave_ + 1);
    } else {
      // The aliens fall 0.2 x WaveKills faster per tick: up to 1000 the fall stays near 200
      // pixels and every Y well inside 16 bits.
      InRange("WaveKills", g_.WaveKills, 0, kAlienCapacity);
    }
  }

  void CheckPositions() {
    // Between two ticks Power moves by a few thousand in costs and at most 1000 a struck alien,
    // and each tick caps it at 50000 at most: a billion either way keeps every sum far from the
    // 32-bit limits.
    InRange("Power", g_.Power, -1'000'000'000, 1'000'000'000);
    // The ship follows the mouse over the screen; shots and the warhead start centred on it and
    // climb until they end. 1000 pixels either way keeps their 16-bit moves from wrapping.
    if (!g_.ShipX.IsEmpty()) {
      Between("ShipX", g_.ShipX.AsDouble(), -1000, 1000);
    }
    InRange("NukeX", g_.NukeX, -1000, 1000);
    InRange("NukeY", g_.NukeY, -1000, 1000);
    for (int j = 1; j <= kShotSlots; ++j) {
      InRange(Name("ShotX", j), g_.ShotX[j], -1000, 1000);
      InRange(Name("ShotY", j), g_.ShotY[j], -1000, 1000);
    }
    // An alien weaves between Column + 16.5 and Column + 216.5 (X is 0 before its first tick);
    // Y starts as high as -55 x 199 and ends at most one fall below the playfield; the phase
    // grows by at most about 205 a tick and starts over once above 31000.
    for (int i = 1; i <= wave_ + 1; ++i) {
      const AlienRecord& a = g_.Aliens[i];
      Between(Name("Aliens", i, ".X"), a.X, -100, 800);
      InRange(Name("Aliens", i, ".Y"), a.Y, -11000, 1000);
      Between(Name("Aliens", i, ".Phase"), a.Phase, 0, 31500);
    }
  }

  const GameState& g_;
  const bool played_;
  const At at_;
  const ViolationSink& report_;
  int wave_ = 0;
};

std::vector<std::string> Collect(const GameState& state, bool played, At at) {
  std::vector<std::string> violations;
  const ViolationSink keep = [&violations](const std::string& what) { violations.push_back(what); };
  Checker(state, played, at, keep).Run();
  return violations;
}

}  // namespace

const char* Describe(At at) {
  switch (at) {
    case At::AfterTick:
      return "after the tick";
    case At::MidTick:
      return "mid-tick";
    case At::BetweenTicks:
      break;
  }
  return "between ticks";
}

void CheckLoadableState(const GameState& state, const ViolationSink& report) {
  Checker(state, false, At::BetweenTicks, report).Run();
}

void CheckPlayedState(const GameState& state, At at, const ViolationSink& report) {
  Checker(state, true, at, report).Run();
}

std::vector<std::string> LoadableStateViolations(const GameState& state) {
  return Collect(state, false, At::BetweenTicks);
}

std::vector<std::string> PlayedStateViolations(const GameState& state, At at) {
  return Collect(state, true, at);
}

}  // namespace zentrix::test
