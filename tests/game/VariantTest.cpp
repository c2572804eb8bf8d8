// How a variant keeps its kind through the game's additions and subtractions.
#include <gtest/gtest.h>

#include "game/GameState.h"
#include "game/Variant.h"

namespace zentrix {
namespace {

// Each row's result is computed when the table is built. An empty operand acts as zero, and one
// Single operand makes the result a Single, e.g. Int(2) + Single(0.5f) gives Single(2.5f).
TEST(Variant, ArithmeticKeepsTheKind) {
  const struct {
    const char* what;
    Variant result;
    Variant expected;
  } cases[] = {
      {"Int + Int", Variant::Int(-1) + Variant::Int(1), Variant::Int(0)},
      {"Int - Int", Variant::Int(3) - Variant::Int(5), Variant::Int(-2)},
      {"Int + Single", Variant::Int(2) + Variant::Single(0.5f), Variant::Single(2.5f)},
      {"Single + Int", Variant::Single(466.0f) + Variant::Int(-3), Variant::Single(463.0f)},
      {"Single - Single", Variant::Single(1.5f) - Variant::Single(0.25f), Variant::Single(1.25f)},
      {"Empty + Int", Variant() + Variant::Int(1), Variant::Int(1)},
      {"Int - Empty", Variant::Int(7) - Variant(), Variant::Int(7)},
      {"Empty + Empty", Variant() + Variant(), Variant::Int(0)},
      {"Empty + Single", Variant() + Variant::Single(3.0f), Variant::Single(3.0f)},
  };
  for (const auto& c : cases) {
    // The kind is checked first and on its own, so a row whose number matches but whose kind
    // differs is reported as a kind mismatch.
    EXPECT_EQ(c.result.Kind(), c.expected.Kind()) << c.what;
    EXPECT_EQ(c.result, c.expected) << c.what;
  }
}

// Equal numbers of different kinds compare unequal, though an empty variant still reads as 0.0.
TEST(Variant, EqualityComparesTheKindToo) {
  EXPECT_NE(Variant::Int(0), Variant::Single(0.0f));
  EXPECT_NE(Variant::Int(0), Variant());
  EXPECT_EQ(Variant().AsDouble(), 0.0);
}

TEST(Variant, EmptyWaveCountsAsTheFirst) {
  GameState state;
  // A default GameState's wave reads as 0, and an Int wave reads back as its value.
  EXPECT_EQ(WaveNumber(state), 0);
  state.Wave = Variant::Int(998);
  EXPECT_EQ(WaveNumber(state), 998);
}

}  // namespace
}  // namespace zentrix
