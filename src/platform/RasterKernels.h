// The raster's inner loops, written once on GCC's vector types and built for more than one
// instruction set: the baseline build (four pixels a step, any processor) lives beside the
// raster; wider builds live in the folder of the processor that has them (x86_64/), and the
// widest one the processor runs is picked once, at the first draw. Only the raster's own files
// include this.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Raster.h"

namespace zentrix::kernels {

using Pixels4 = Pixel __attribute__((vector_size(16)));
using Pixels8 = Pixel __attribute__((vector_size(32)));

// Vectors go in and out by reference: these are always inlined, and a 32-byte vector passed by
// value from a function not built for a wide instruction set would change the calling
// convention.
template <class V>
[[gnu::always_inline]] inline void Load(V& v, const void* p) {
  std::memcpy(&v, p, sizeof v);
}

template <class V>
[[gnu::always_inline]] inline void Store(void* p, const V& v) {
  std::memcpy(p, &v, sizeof v);
}

// How a destination pixel meets the source pixels: AND with the first, XOR with the second, or
// both in that order (the masked draw: mask, then image).
enum class Combine { Copy, And, Xor, AndXor };

// One step: `out` (a pixel or a vector of them) combined in place.
template <Combine c, class V>
[[gnu::always_inline]] inline void Apply(V& out, const V& mask, const V& image) {
  if constexpr (c == Combine::Copy)
    out = image;
  else if constexpr (c == Combine::And)
    out &= mask;
  else if constexpr (c == Combine::Xor)
    out ^= image;
  else
    out = (out & mask) ^ image;
}

template <Combine c, class V>
[[gnu::always_inline]] inline void ApplyAt(Pixel* out, const Pixel* mask, const Pixel* image,
                                           V& result) {
  V m, im;
  Load(result, out);
  Load(m, mask);
  Load(im, image);
  Apply<c>(result, m, im);
}

// A w x h rectangle, every row of it inside both surfaces (w, h > 0); `mask` and `image` share
// the source's stride.
template <Combine c, class V>
[[gnu::always_inline]] inline void CombineRect(Pixel* out, ptrdiff_t outStride, const Pixel* mask,
                                               const Pixel* image, ptrdiff_t srcStride, int w,
                                               int h) {
  constexpr int kLanes = sizeof(V) / sizeof(Pixel);
  if (w < kLanes) {
    if constexpr (kLanes > 4) {
      CombineRect<c, Pixels4>(out, outStride, mask, image, srcStride, w, h);
    } else {
      for (; h > 0; --h, out += outStride, mask += srcStride, image += srcStride) {
        for (int i = 0; i < w; ++i)
          Apply<c>(out[i], mask[i], image[i]);
      }
    }
    return;
  }
  // A row whose width is not a whole number of vectors ends with one vector flush with its
  // right edge, overlapping the one before. That last vector is worked out from the row as it
  // was before any store and written after the others, so the overlapped pixels get the same
  // value twice rather than the operation twice.
  const int last = w - kLanes;
  for (; h > 0; --h, out += outStride, mask += srcStride, image += srcStride) {
    V tail, v;
    ApplyAt<c>(out + last, mask + last, image + last, tail);
    for (int i = 0; i < last; i += kLanes) {
      ApplyAt<c>(out + i, mask + i, image + i, v);
      Store(out + i, v);
    }
    Store(out + last, tail);
  }
}

template <class V>
[[gnu::always_inline]] inline void FillPixels(Pixel* out, size_t n, Pixel p) {
  constexpr size_t kLanes = sizeof(V) / sizeof(Pixel);
  V v;
  for (size_t i = 0; i < kLanes; ++i)
    v[i] = p;
  size_t i = 0;
  for (; i + kLanes <= n; i += kLanes)
    Store(out + i, v);
  for (; i < n; ++i)
    out[i] = p;
}

// --- the sharp scaler's two passes -----------------------------------------------------------

// The weights of a mix are in 256ths: `a` counts 256 - w, `b` counts w. Red and blue are mixed
// together in one 32-bit word and green alone, each channel rounded to the nearest level: no
// channel's product reaches the next one's bits (255 x 256 + 128 < 65536).
template <class V>
[[gnu::always_inline]] inline void Mix(V& out, const V& a, const V& b, const V& w) {
  const V redBlue =
      (((a & 0x00FF00FFu) * (256u - w) + (b & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
  const V green =
      (((a & 0x0000FF00u) * (256u - w) + (b & 0x0000FF00u) * w + 0x00008000u) >> 8) & 0x0000FF00u;
  out = redBlue | green;
}

// Across a row: out[i] mixes row[taps[i]] and row[taps[i] + 1] by weights[i].
template <class V>
[[gnu::always_inline]] inline void MixAcross(Pixel* out, const Pixel* row, const int32_t* taps,
                                             const uint32_t* weights, int n) {
  constexpr int kLanes = sizeof(V) / sizeof(Pixel);
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    V a, b, w, mixed;
    for (int l = 0; l < kLanes; ++l) {
      a[l] = row[taps[i + l]];
      b[l] = row[taps[i + l] + 1];
    }
    Load(w, weights + i);
    Mix(mixed, a, b, w);
    Store(out + i, mixed);
  }
  for (; i < n; ++i)
    Mix(out[i], row[taps[i]], row[taps[i] + 1], weights[i]);
}

// Down two rows: out[i] mixes top[i] and bottom[i] by one weight, w.
template <class V>
[[gnu::always_inline]] inline void MixDown(Pixel* out, const Pixel* top, const Pixel* bottom,
                                           uint32_t w, int n) {
  constexpr int kLanes = sizeof(V) / sizeof(Pixel);
  V weight;
  for (int l = 0; l < kLanes; ++l)
    weight[l] = w;
  int i = 0;
  for (; i + kLanes <= n; i += kLanes) {
    V a, b, mixed;
    Load(a, top + i);
    Load(b, bottom + i);
    Mix(mixed, a, b, weight);
    Store(out + i, mixed);
  }
  for (; i < n; ++i)
    Mix(out[i], top[i], bottom[i], w);
}

// --- one build of every loop ---------------------------------------------------------------

using RectFunction = void (*)(Pixel*, ptrdiff_t, const Pixel*, const Pixel*, ptrdiff_t, int, int);
using FillFunction = void (*)(Pixel*, size_t, Pixel);
using AcrossFunction = void (*)(Pixel*, const Pixel*, const int32_t*, const uint32_t*, int);
using DownFunction = void (*)(Pixel*, const Pixel*, const Pixel*, uint32_t, int);

struct RasterKernels {
  const char* name;
  RectFunction copyRect, andRect, xorRect, maskRect;
  FillFunction fill;
  AcrossFunction mixAcross;
  DownFunction mixDown;
};

// The build for any processor.
const RasterKernels& BaselineKernels();
// The widest build this processor runs: a build of the processor's own folder where it has one
// and the processor supports it, the baseline otherwise.
const RasterKernels& WidestKernels();
// The build in use: the widest, unless the tests asked for the baseline.
const RasterKernels& ActiveKernels();

}  // namespace zentrix::kernels
