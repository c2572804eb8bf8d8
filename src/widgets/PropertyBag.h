// The stored settings of one widget instance, as a screen layout carries them.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Raster.h"

namespace zentrix {

// One stored value. The C++ type picks the kind: bool, int16_t, int (32-bit), Colour (the
// unsigned 32-bit &HBBGGRR number), text, FontSpec. Note that a plain integer literal is a 32-bit
// integer; colours are written as Colour(...) or Rgb(...).
class PropertyValue {
 public:
  enum class Kind { Boolean, Int16, Int32, Colour, Text, Font };

  PropertyValue(bool value) : value_(value) {}
  PropertyValue(int16_t value) : value_(value) {}
  PropertyValue(int32_t value) : value_(value) {}
  PropertyValue(Colour value) : value_(ColourBox{value}) {}
  // Without this a string literal would take the standard conversion to bool.
  PropertyValue(const char* value) : value_(std::string(value)) {}
  PropertyValue(std::string_view value) : value_(std::string(value)) {}
  PropertyValue(std::string value) : value_(std::move(value)) {}
  PropertyValue(const FontSpec& value) : value_(value) {}

  Kind GetKind() const { return static_cast<Kind>(value_.index()); }

  friend bool operator==(const PropertyValue&, const PropertyValue&) = default;

 private:
  friend class PropertyBag;
  // Colour and the 32-bit integer would otherwise share one alternative's conversions.
  struct ColourBox {
    Colour value;
    friend bool operator==(const ColourBox&, const ColourBox&) = default;
  };
  std::variant<bool, int16_t, int32_t, ColourBox, std::string, FontSpec> value_;
};

// Named values with keys matched without regard to letter case, kept in the order they were
// first written so that a layout reads like its table.
//
//   PropertyBag{{"Caption", "New game"}, {"BorderWidth", 10}, {"Old_MouseBackColor", Rgb(192, 255,
//   192)}}
//
// Numbers convert between the integer kinds (a colour from an int, a 16-bit width from an int)
// when the stored value fits; reading a value as a kind it cannot become (text as a number, a
// number that does not fit) is a mistake in the layout and throws std::invalid_argument, naming
// the key.
class PropertyBag {
 public:
  using Entry = std::pair<std::string, PropertyValue>;

  PropertyBag() = default;
  PropertyBag(std::initializer_list<Entry> entries);

  // Returns a copy with `overrides` set over these entries (existing keys keep their place).
  PropertyBag With(std::initializer_list<Entry> overrides) const;

  // Stores `value` under `key`, replacing any value of the same key.
  void Set(std::string_view key, PropertyValue value);
  // Stores `value`, unless it equals `defaultValue`: then the key is left out (and any earlier
  // value of it dropped), since a missing key reads as its default anyway.
  void Write(std::string_view key, const PropertyValue& value, const PropertyValue& defaultValue);

  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  const std::vector<Entry>& Entries() const { return entries_; }
  size_t Size() const { return entries_.size(); }

  // The value of `key` in the kind of `defaultValue`, or `defaultValue` when the key is missing.
  bool Read(std::string_view key, bool defaultValue) const;
  int16_t Read(std::string_view key, int16_t defaultValue) const;
  int32_t Read(std::string_view key, int32_t defaultValue) const;
  Colour Read(std::string_view key, Colour defaultValue) const;
  std::string Read(std::string_view key, const char* defaultValue) const;
  std::string Read(std::string_view key, std::string_view defaultValue) const;
  std::string Read(std::string_view key, const std::string& defaultValue) const;
  FontSpec Read(std::string_view key, const FontSpec& defaultValue) const;

  friend bool operator==(const PropertyBag&, const PropertyBag&) = default;

 private:
  const PropertyValue* Find(std::string_view key) const;
  // The stored number of `key` as a 64-bit integer, for the integer kinds and booleans.
  int64_t ReadNumber(std::string_view key, const PropertyValue& value, const char* wanted) const;

  std::vector<Entry> entries_;
};

}  // namespace zentrix
