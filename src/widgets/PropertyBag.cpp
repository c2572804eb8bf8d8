// The stored settings of one widget instance: case-blind keys, typed values, defaults.
#include "widgets/PropertyBag.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace zentrix {

namespace {

// Folds only the bytes 'A' to 'Z' by their offset from 'a'. Every other byte passes unchanged,
// non-ASCII ones included, so keys that differ only in an accented letter's case never match.
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Layouts name keys in any letter case ("BorderWidth", "borderwidth"); only ASCII letters fold.
bool SameKey(std::string_view a, std::string_view b) {
  // The sizes are compared first because the three-iterator std::equal reads as many bytes of b as
  // a has; with equal sizes that stays inside b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Lower(x) == Lower(y); });
}

// Gives the wording of a kind for error messages. The final return is reached only by a Kind value
// outside the six enumerators.
const char* KindName(PropertyValue::Kind kind) {
  switch (kind) {
    case PropertyValue::Kind::Boolean:
      return "a boolean";
    case PropertyValue::Kind::Int16:
      return "a 16-bit integer";
    case PropertyValue::Kind::Int32:
      return "a 32-bit integer";
    case PropertyValue::Kind::Colour:
      return "a colour";
    case PropertyValue::Kind::Text:
      return "text";
    case PropertyValue::Kind::Font:
      return "a font";
  }
  return "an unknown kind";
}

// Builds a message such as: property "Caption" holds text, read as a 16-bit integer. Being
// [[noreturn]], it lets the text and font Reads end on this call with no return statement after
// it.
[[noreturn]] void Mismatch(std::string_view key, PropertyValue::Kind held, const char* wanted) {
  throw std::invalid_argument("property \"" + std::string(key) + "\" holds " + KindName(held) +
                              ", read as " + wanted);
}

}  // namespace

// Each entry goes through Set, so a key repeated in the list in any letter case keeps its first
// place and spelling and takes the last value: {{"Gap", 1}, {"gap", 2}} holds the single entry
// "Gap" = 2.
PropertyBag::PropertyBag(std::initializer_list<Entry> entries) {
  for (const Entry& entry : entries)
    Set(entry.first, entry.second);
}

// The copy keeps this bag's order. An override of an existing key replaces it in place, and each
// new key is appended after the last entry.
PropertyBag PropertyBag::With(std::initializer_list<Entry> overrides) const {
  PropertyBag copy = *this;
  for (const Entry& entry : overrides)
    copy.Set(entry.first, entry.second);
  return copy;
}

// This is a linear scan, so keys stay unique. A later write in another letter case changes the
// value but keeps the spelling first stored.
void PropertyBag::Set(std::string_view key, PropertyValue value) {
  for (Entry& entry : entries_) {
    if (SameKey(entry.first, key)) {
      entry.second = std::move(value);
      return;
    }
  }
  entries_.emplace_back(std::string(key), std::move(value));
}

void PropertyBag::Write(std::string_view key, const PropertyValue& value,
                        const PropertyValue& defaultValue) {
  // The variant's == compares the held alternative before the value, so an int16_t 20 written
  // against an int32_t 20 default counts as different and is stored.
  if (value == defaultValue) {
    std::erase_if(entries_, [key](const Entry& entry) { return SameKey(entry.first, key); });
    return;
  }
  Set(key, value);
}

// The pointer aims into entries_ and holds only until the next Set or Write changes the vector.
const PropertyValue* PropertyBag::Find(std::string_view key) const {
  for (const Entry& entry : entries_) {
    if (SameKey(entry.first, key))
      return &entry.second;
  }
  return nullptr;
}

int64_t PropertyBag::ReadNumber(std::string_view key, const PropertyValue& value,
                                const char* wanted) const {
  return std::visit(
      [&](const auto& held) -> int64_t {
        using T = std::decay_t<decltype(held)>;
        // A colour yields its unsigned value, so a colour read as a 32-bit integer fits only up to
        // 2147483647. The bool branch must come before the is_integral one, because bool is itself
        // an integral type.
        if constexpr (std::is_same_v<T, PropertyValue::ColourBox>) {
          return held.value;
        } else if constexpr (std::is_same_v<T, bool>) {
          // Stored booleans are the game's -1 / 0 when read as numbers.
          return held ? -1 : 0;
        } else if constexpr (std::is_integral_v<T>) {
          // Only int16_t and int32_t reach here: bool is taken earlier, and ColourBox is not
          // integral.
          return held;
        } else {
          // Text and fonts end here. Mismatch throws, so this branch needs no int64_t to return.
          Mismatch(key, value.GetKind(), wanted);
        }
      },
      value.value_);
}

namespace {

template <typename T>
T Narrow(std::string_view key, int64_t number, const char* wanted) {
  // The range comes from T itself. An Int32 40000 read as a 16-bit integer exceeds 32767 and
  // throws. A true read as a colour is -1, below the colour's minimum of 0, and throws too.
  if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max()) {
    throw std::invalid_argument("property \"" + std::string(key) + "\" holds " +
                                std::to_string(number) + ", too large for " + wanted);
  }
  return static_cast<T>(number);
}

}  // namespace

bool PropertyBag::Read(std::string_view key, bool defaultValue) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr)
    return defaultValue;
  // Any nonzero number reads as true, a stored integer or colour included; text or a font throws.
  return ReadNumber(key, *value, "a boolean") != 0;
}

int16_t PropertyBag::Read(std::string_view key, int16_t defaultValue) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr)
    return defaultValue;
  return Narrow<int16_t>(key, ReadNumber(key, *value, "a 16-bit integer"), "a 16-bit integer");
}

int32_t PropertyBag::Read(std::string_view key, int32_t defaultValue) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr)
    return defaultValue;
  return Narrow<int32_t>(key, ReadNumber(key, *value, "a 32-bit integer"), "a 32-bit integer");
}

Colour PropertyBag::Read(std::string_view key, Colour defaultValue) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr)
    return defaultValue;
  return Narrow<Colour>(key, ReadNumber(key, *value, "a colour"), "a colour");
}

// Without this overload a string-literal default would pick the bool Read, since the standard
// pointer-to-bool conversion outranks the user-defined one to string_view.
std::string PropertyBag::Read(std::string_view key, const char* defaultValue) const {
  return Read(key, std::string_view(defaultValue));
}

std::string PropertyBag::Read(std::string_view key, const std::string& defaultValue) const {
  return Read(key, std::string_view(defaultValue));
}

std::string PropertyBag::Read(std::string_view key, std::string_view defaultValue) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr)
    return std::string(defaultValue);
  // Only stored text is returned: a stored number is not turned into text but throws.
  if (const auto* text = std::get_if<std::string>(&value->value_))
    return *text;
  Mismatch(key, value->GetKind(), "text");
}

FontSpec PropertyBag::Read(std::string_view key, const FontSpec& defaultValue) const {
  const PropertyValue* value = Find(key);
  if (value == nullptr)
    return defaultValue;
  // A font comes only from a stored FontSpec; every other kind throws.
  if (const auto* font = std::get_if<FontSpec>(&value->value_))
    return *font;
  Mismatch(key, value->GetKind(), "a font");
}

}  // namespace zentrix
