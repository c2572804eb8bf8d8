// The raster's loops built for AVX2 (eight pixels a step), and the choice of them on an x86-64
// processor that runs them. Built only for x86-64; every other processor has the baseline alone.
#include <immintrin.h>

#include "platform/RasterKernels.h"

namespace zentrix::kernels {
namespace {

template <Combine c>
__attribute__((target("avx2"))) void Avx2Rect(Pixel* out, ptrdiff_t outStride, const Pixel* mask,
                                              const Pixel* image, ptrdiff_t srcStride, int w,
                                              int h) {
  CombineRect<c, Pixels8>(out, outStride, mask, image, srcStride, w, h);
}

__attribute__((target("avx2"))) void Avx2Fill(Pixel* out, size_t n, Pixel p) {
  FillPixels<Pixels8>(out, n, p);
}

__attribute__((target("avx2"))) void Avx2MixAcross(Pixel* out, const Pixel* row,
                                                   const int32_t* taps, const uint32_t* weights,
                                                   int n) {
  // The processor's own gather fetches eight taps at once, where the portable loop would
  // fetch them one by one.
  int i = 0;
  const auto* base = reinterpret_cast<const int*>(row);
  for (; i + 8 <= n; i += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(taps + i));
    const __m256i a = _mm256_i32gather_epi32(base, at, 4);
    const __m256i b = _mm256_i32gather_epi32(base + 1, at, 4);
    Pixels8 va, vb, w, mixed;
    std::memcpy(&va, &a, sizeof va);
    std::memcpy(&vb, &b, sizeof vb);
    Load(w, weights + i);
    Mix(mixed, va, vb, w);
    Store(out + i, mixed);
  }
  if (i < n)
    MixAcross<Pixels8>(out + i, row, taps + i, weights + i, n - i);
}

__attribute__((target("avx2"))) void Avx2MixDown(Pixel* out, const Pixel* top, const Pixel* bottom,
                                                 uint32_t w, int n) {
  MixDown<Pixels8>(out, top, bottom, w, n);
}

constexpr RasterKernels kAvx2Kernels{"avx2",
                                     Avx2Rect<Combine::Copy>,
                                     Avx2Rect<Combine::And>,
                                     Avx2Rect<Combine::Xor>,
                                     Avx2Rect<Combine::AndXor>,
                                     Avx2Fill,
                                     Avx2MixAcross,
                                     Avx2MixDown};

}  // namespace

const RasterKernels& WidestKernels() {
  // The check includes the operating system's saving of the 256-bit registers, so an AVX2
  // processor under a system that does not save them gets the baseline loops.
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? kAvx2Kernels : BaselineKernels();
}

}  // namespace zentrix::kernels
