// The bits of one value read as another type of the same size, as std::bit_cast does; the
// browser build's C++ library has no std::bit_cast yet.
#pragma once

#include <cstring>
#include <type_traits>

namespace zentrix {

template <typename To, typename From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From> && std::is_trivially_default_constructible_v<To>) To
    BitCast(const From& from) {
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

}  // namespace zentrix
