// The game's dice: uniform float32 numbers in [0, 1) from a fixed seed, the same every run.
#pragma once

#include <cstdint>

namespace zentrix {

class RandomSource {
 public:
  explicit RandomSource(uint32_t seed = 0x2F6B1C35u) : state_(seed) {}
  // 24 random bits scaled by 2^-24: every value is exact in float32 and below 1.
  float Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
  }

 private:
  uint32_t state_;
};

}  // namespace zentrix
