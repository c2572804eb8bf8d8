// Stored widget settings: case-blind keys, defaults, left-out defaults and kind conversions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "widgets/PropertyBag.h"

namespace zentrix {
namespace {

// A repeated key, in any case, replaces the earlier value but keeps its place and first spelling.
// Matching ignores case only, so a trailing space makes a different key.
TEST(PropertyBag, KeysMatchWithoutRegardToCaseAndLaterEntriesReplace) {
  PropertyBag bag{{"Caption", "New game"}, {"BorderWidth", 10}, {"caption", "load game"}};
  EXPECT_EQ(bag.Size(), 2u);
  EXPECT_EQ(bag.Read("CAPTION", "x"), "load game");
  EXPECT_EQ(bag.Entries()[0].first, "Caption") << "a replaced key keeps its place and spelling";
  EXPECT_EQ(bag.Read("borderwidth", int16_t{20}), 10);
  EXPECT_TRUE(bag.Contains("BORDERWIDTH"));
  EXPECT_FALSE(bag.Contains("BorderWidth "));
}

// Each default fixes the kind of value read back.
TEST(PropertyBag, MissingKeysReadAsTheDefaultInItsKind) {
  const PropertyBag bag;
  EXPECT_EQ(bag.Read("Enabled", true), true);
  EXPECT_EQ(bag.Read("BorderWidth", int16_t{20}), 20);
  EXPECT_EQ(bag.Read("Max", int32_t{100}), 100);
  // Colours read back as unsigned integers.
  EXPECT_EQ(bag.Read("Old_MouseBackColor", Rgb(255, 255, 255)), 16777215u);
  EXPECT_EQ(bag.Read("Caption", "Label1"), "Label1");
  EXPECT_EQ(bag.Read("Font", StopD(18)), StopD(18));
}

// Write takes the value and then its default. It stores nothing when they match.
TEST(PropertyBag, ValuesEqualToTheirDefaultAreNotWritten) {
  PropertyBag bag;
  bag.Write("Caption", "Label1", "Label1");
  bag.Write("BorderWidth", int16_t{20}, int16_t{20});
  bag.Write("Enabled", true, true);
  EXPECT_EQ(bag.Size(), 0u);
  bag.Write("BorderWidth", int16_t{10}, int16_t{20});
  bag.Write("Old_MouseBackColor", Rgb(0, 0, 0), Rgb(255, 255, 255));
  EXPECT_EQ(bag.Size(), 2u);
  // Writing the default afterwards drops the earlier value: the key reads as its default again.
  bag.Write("borderwidth", int16_t{20}, int16_t{20});
  EXPECT_FALSE(bag.Contains("BorderWidth"));
  EXPECT_EQ(bag.Read("Old_MouseBackColor", Rgb(255, 255, 255)), 0u);
}

// Integers convert when they fit: into int16_t, and into Colour only when not negative. A stored
// bool reads as -1 in int32_t, and a nonzero integer reads as true. Any other mismatch, such as
// text for an integer, throws std::invalid_argument.
TEST(PropertyBag, IntegersConvertWhenTheyFitAndOtherMismatchesThrow) {
  const PropertyBag bag{{"Width", 10},  {"Colour", 0xC0FFC0}, {"Big", 70000},
                        {"Flag", true}, {"Text", "ok"},       {"Negative", -1}};
  EXPECT_EQ(bag.Read("Width", int16_t{0}), 10);
  EXPECT_EQ(bag.Read("Colour", Colour{0}), Rgb(192, 255, 192));
  EXPECT_EQ(bag.Read("Flag", int32_t{0}), -1) << "the game's true";
  EXPECT_TRUE(bag.Read("Negative", false));
  EXPECT_THROW(bag.Read("Big", int16_t{0}), std::invalid_argument);
  EXPECT_THROW(bag.Read("Negative", Colour{0}), std::invalid_argument);
  EXPECT_THROW(bag.Read("Text", int32_t{0}), std::invalid_argument);
  EXPECT_THROW(bag.Read("Width", "x"), std::invalid_argument);
  EXPECT_THROW(bag.Read("Text", MsSansSerif()), std::invalid_argument);
}

// With() copies the bag and replaces keys in any case. The original is unchanged, and new keys are
// added, giving 3 entries.
TEST(PropertyBag, WithOverridesSomeKeysOfACopy) {
  const PropertyBag look{{"Caption", "buy"}, {"New_MouseFontColor", Rgb(0, 0, 192)}};
  const PropertyBag shop = look.With({{"new_mousefontcolor", Rgb(0, 0, 128)}, {"Enabled", false}});
  EXPECT_EQ(look.Read("New_MouseFontColor", Colour{0}), Rgb(0, 0, 192));
  EXPECT_EQ(shop.Read("New_MouseFontColor", Colour{0}), Rgb(0, 0, 128));
  EXPECT_FALSE(shop.Read("Enabled", true));
  EXPECT_EQ(shop.Size(), 3u);
}

}  // namespace
}  // namespace zentrix
