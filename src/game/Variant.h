// A number that carries its kind (empty, 16-bit integer or float32); the save file records the
// kind.
#pragma once

#include <cstdint>

namespace zentrix {

// The kind codes are the ones a saved game writes in front of a variant's value.
enum class VariantKind : int16_t { Empty = 0, Int16 = 2, Float32 = 4 };

class Variant {
 public:
  constexpr Variant() = default;

  static constexpr Variant Int(int16_t value) {
    Variant v;
    v.kind_ = VariantKind::Int16;
    v.int_ = value;
    return v;
  }
  static constexpr Variant Single(float value) {
    Variant v;
    v.kind_ = VariantKind::Float32;
    v.single_ = value;
    return v;
  }

  constexpr VariantKind Kind() const { return kind_; }
  constexpr bool IsEmpty() const { return kind_ == VariantKind::Empty; }

  // The numeric value; an empty variant counts as the integer 0.
  constexpr double AsDouble() const {
    switch (kind_) {
      case VariantKind::Int16:
        return int_;
      case VariantKind::Float32:
        return single_;
      case VariantKind::Empty:
        break;
    }
    return 0.0;
  }
  constexpr int16_t RawInt() const { return int_; }
  constexpr float RawSingle() const { return single_; }

  // Arithmetic keeps the kind: integer with integer (or empty) stays an integer, anything
  // with a float32 becomes a float32.
  friend constexpr Variant operator+(Variant a, Variant b) {
    if (a.kind_ == VariantKind::Float32 || b.kind_ == VariantKind::Float32) {
      return Single(static_cast<float>(a.AsSingle() + b.AsSingle()));
    }
    return Int(static_cast<int16_t>(a.AsIntOrZero() + b.AsIntOrZero()));
  }
  friend constexpr Variant operator-(Variant a, Variant b) {
    if (a.kind_ == VariantKind::Float32 || b.kind_ == VariantKind::Float32) {
      return Single(static_cast<float>(a.AsSingle() - b.AsSingle()));
    }
    return Int(static_cast<int16_t>(a.AsIntOrZero() - b.AsIntOrZero()));
  }

  friend constexpr bool operator==(const Variant& a, const Variant& b) {
    if (a.kind_ != b.kind_)
      return false;
    switch (a.kind_) {
      case VariantKind::Int16:
        return a.int_ == b.int_;
      case VariantKind::Float32:
        return a.single_ == b.single_;
      case VariantKind::Empty:
        break;
    }
    return true;
  }

 private:
  constexpr float AsSingle() const {
    return kind_ == VariantKind::Float32
               ? single_
               : static_cast<float>(kind_ == VariantKind::Int16 ? int_ : 0);
  }
  constexpr int32_t AsIntOrZero() const { return kind_ == VariantKind::Int16 ? int_ : 0; }

  VariantKind kind_ = VariantKind::Empty;
  int16_t int_ = 0;
  float single_ = 0.0f;
};

}  // namespace zentrix
