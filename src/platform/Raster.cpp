// Off-screen rasters and the three raster operations the playfield is drawn with.
#include "platform/Raster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zentrix {

Surface::Surface(int width, int height, Pixel fill)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      stride_(width_),
      pixels_(static_cast<size_t>(width_) * height_, fill) {
  data_ = pixels_.data();
}

Surface Surface::View(Pixel* pixels, int width, int height, int stride) {
  Surface view;
  if (pixels == nullptr || width <= 0 || height <= 0 || stride < width)
    return view;
  view.width_ = width;
  view.height_ = height;
  view.stride_ = stride;
  view.view_ = true;
  view.data_ = pixels;
  return view;
}

void Surface::CopyFrom(const Surface& other) {
  width_ = other.width_;
  height_ = other.height_;
  stride_ = other.width_;
  view_ = false;
  pixels_.resize(static_cast<size_t>(width_) * height_);
  data_ = pixels_.data();
  for (int y = 0; y < height_; ++y)
    std::memcpy(Row(y), other.Row(y), static_cast<size_t>(width_) * sizeof(Pixel));
}

void Surface::Forget() {
  width_ = height_ = stride_ = 0;
  view_ = false;
  data_ = nullptr;
  pixels_.clear();
}

Surface::Surface(const Surface& other) {
  CopyFrom(other);
}

Surface& Surface::operator=(const Surface& other) {
  if (this != &other)
    CopyFrom(other);
  return *this;
}

Surface::Surface(Surface&& other) noexcept
    : width_(other.width_),
      height_(other.height_),
      stride_(other.stride_),
      view_(other.view_),
      data_(other.data_),
      pixels_(std::move(other.pixels_)) {
  // A moved vector keeps its buffer, so an owning surface's rows stay where they were.
  other.Forget();
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.stride_;
    view_ = other.view_;
    data_ = other.data_;
    pixels_ = std::move(other.pixels_);
    other.Forget();
  }
  return *this;
}

namespace {

// The loops below come in two builds: one for any x86-64 (SSE2, four pixels a step) and one for
// processors with AVX2 (eight pixels a step). Each is written once, on GCC's vector types, and
// instantiated in a function compiled for its instruction set; the set is picked once, from the
// processor the game finds itself on, so one binary runs everywhere.
using Pixels4 = Pixel __attribute__((vector_size(16)));
using Pixels8 = Pixel __attribute__((vector_size(32)));

// Vectors go in and out by reference: these are always inlined, and a 32-byte vector passed by
// value from a function not built for AVX would change the calling convention.
template <class V>
[[gnu::always_inline]] inline void Load(V& v, const Pixel* p) {
  std::memcpy(&v, p, sizeof v);
}

template <class V>
[[gnu::always_inline]] inline void Store(Pixel* p, const V& v) {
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

using RectFunction = void (*)(Pixel*, ptrdiff_t, const Pixel*, const Pixel*, ptrdiff_t, int, int);
using FillFunction = void (*)(Pixel*, size_t, Pixel);

struct RasterKernels {
  const char* name;
  RectFunction copyRect, andRect, xorRect, maskRect;
  FillFunction fill;
};

template <Combine c>
void BaselineRect(Pixel* out, ptrdiff_t outStride, const Pixel* mask, const Pixel* image,
                  ptrdiff_t srcStride, int w, int h) {
  CombineRect<c, Pixels4>(out, outStride, mask, image, srcStride, w, h);
}

void BaselineFill(Pixel* out, size_t n, Pixel p) {
  FillPixels<Pixels4>(out, n, p);
}

template <Combine c>
__attribute__((target("avx2"))) void Avx2Rect(Pixel* out, ptrdiff_t outStride, const Pixel* mask,
                                              const Pixel* image, ptrdiff_t srcStride, int w,
                                              int h) {
  CombineRect<c, Pixels8>(out, outStride, mask, image, srcStride, w, h);
}

__attribute__((target("avx2"))) void Avx2Fill(Pixel* out, size_t n, Pixel p) {
  FillPixels<Pixels8>(out, n, p);
}

constexpr RasterKernels kBaselineKernels{"baseline",
                                         BaselineRect<Combine::Copy>,
                                         BaselineRect<Combine::And>,
                                         BaselineRect<Combine::Xor>,
                                         BaselineRect<Combine::AndXor>,
                                         BaselineFill};
constexpr RasterKernels kAvx2Kernels{"avx2",
                                     Avx2Rect<Combine::Copy>,
                                     Avx2Rect<Combine::And>,
                                     Avx2Rect<Combine::Xor>,
                                     Avx2Rect<Combine::AndXor>,
                                     Avx2Fill};

// The resolver: the widest build this processor runs. The check includes the operating
// system's saving of the 256-bit registers, so an AVX2 processor under a system that does not
// save them gets the baseline loops.
const RasterKernels* BestKernels() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? &kAvx2Kernels : &kBaselineKernels;
}

// Resolved on the first draw; only the tests change it afterwards (ForceBaselineRaster).
const RasterKernels*& ActiveKernels() {
  static const RasterKernels* active = BestKernels();
  return active;
}

// The rows and columns of a w x h copy that land inside both the destination and the source.
struct Span2D {
  int i0, i1, j0, j1;
};

Span2D Overlap(const Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx,
               int sy) {
  return {std::max({0, -dx, -sx}), std::min({w, dst.Width() - dx, src.Width() - sx}),
          std::max({0, -dy, -sy}), std::min({h, dst.Height() - dy, src.Height() - sy})};
}

// Rows j0 to j1 of a copy, columns i0 to i1, all known to land on both surfaces.
void CombineRows(RectFunction f, Surface& dst, int dx, int dy, const Surface& src, int sx,
                 int maskY, int imageY, int i0, int i1, int j0, int j1) {
  if (j1 <= j0 || i1 <= i0)
    return;
  f(dst.Row(dy + j0) + dx + i0, dst.Stride(), src.Row(maskY + j0) + sx + i0,
    src.Row(imageY + j0) + sx + i0, src.Stride(), i1 - i0, j1 - j0);
}

// Rows j0 to j1, columns i0 to i1 of a plain copy, all known to land on both surfaces.
void CopyRows(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, const Span2D& o) {
  const int w = o.i1 - o.i0;
  // Wide rows go to the C library's copy, which picks the widest moves the processor has and
  // streams them; the short rows of a sprite's part cost more in calls than in moves, and go in
  // one loop over all of them.
  constexpr int kWideRow = 256;
  if (w < kWideRow) {
    const Pixel* from = src.Row(sy + o.j0) + sx + o.i0;
    ActiveKernels()->copyRect(dst.Row(dy + o.j0) + dx + o.i0, dst.Stride(), from, from,
                              src.Stride(), w, o.j1 - o.j0);
    return;
  }
  for (int j = o.j0; j < o.j1; ++j) {
    std::memcpy(dst.Row(dy + j) + dx + o.i0, src.Row(sy + j) + sx + o.i0,
                static_cast<size_t>(w) * sizeof(Pixel));
  }
}

}  // namespace

const char* RasterKernelName() {
  return ActiveKernels()->name;
}

void ForceBaselineRaster(bool force) {
  ActiveKernels() = force ? &kBaselineKernels : BestKernels();
}

void Surface::Fill(Pixel p) {
  if (!Valid())
    return;
  // A view's rows are apart; an owning surface's rows make one run.
  const RasterKernels& k = *ActiveKernels();
  if (stride_ == width_) {
    k.fill(data_, static_cast<size_t>(width_) * height_, p);
    return;
  }
  for (int y = 0; y < height_; ++y)
    k.fill(Row(y), static_cast<size_t>(width_), p);
}

void FillRect(Surface& dst, const Rect& r, Pixel p) {
  const Rect area = r.Intersect({0, 0, dst.Width(), dst.Height()});
  if (area.Empty())
    return;
  const RasterKernels& k = *ActiveKernels();
  for (int y = area.y; y < area.Bottom(); ++y)
    k.fill(dst.Row(y) + area.x, static_cast<size_t>(area.w), p);
}

void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
  const Span2D o = Overlap(dst, dx, dy, w, h, src, sx, sy);
  if (o.i1 <= o.i0 || o.j1 <= o.j0)
    return;
  const RasterKernels& k = *ActiveKernels();
  switch (op) {
    case RasterOp::Copy:
      CopyRows(dst, dx, dy, src, sx, sy, o);
      break;
    case RasterOp::And:
      CombineRows(k.andRect, dst, dx, dy, src, sx, sy, sy, o.i0, o.i1, o.j0, o.j1);
      break;
    case RasterOp::Xor:
      CombineRows(k.xorRect, dst, dx, dy, src, sx, sy, sy, o.i0, o.i1, o.j0, o.j1);
      break;
  }
}

void MaskedDraw(Surface& dst, int dx, int dy, int w, int h, const Surface& sheet, int frameX,
                int maskY, int imageY) {
  // A frame wholly off the destination draws nothing. Asked first: most of the draws of a huge
  // wave are aliens still far above the playfield.
  if (w <= 0 || h <= 0 || dx >= dst.Width() || dy >= dst.Height() || dx + w <= 0 || dy + h <= 0)
    return;
  const Span2D mask = Overlap(dst, dx, dy, w, h, sheet, frameX, maskY);
  const Span2D image = Overlap(dst, dx, dy, w, h, sheet, frameX, imageY);
  // Both copies start at the same column of the sheet and of the destination, so they clip
  // alike across; only their rows differ. The rows where both land take the AND and the XOR in
  // one pass, and the rows where only one lands take that copy alone, which is exactly the AND
  // copy followed by the XOR copy. A frame wholly inside the sheet and the destination is one
  // call over the whole rectangle; the other bands are empty.
  const int i0 = mask.i0, i1 = mask.i1;
  if (i1 <= i0)
    return;
  const RasterKernels& k = *ActiveKernels();
  const int both0 = std::max(mask.j0, image.j0), both1 = std::min(mask.j1, image.j1);
  CombineRows(k.maskRect, dst, dx, dy, sheet, frameX, maskY, imageY, i0, i1, both0, both1);
  // One copy's rows outside the band where both land: above it, below it, or all of them when
  // the band is empty. Such a copy reads only its own rows of the sheet.
  const auto alone = [&](RectFunction f, const Span2D& s, int y) {
    if (both1 <= both0) {
      CombineRows(f, dst, dx, dy, sheet, frameX, y, y, i0, i1, s.j0, s.j1);
      return;
    }
    CombineRows(f, dst, dx, dy, sheet, frameX, y, y, i0, i1, s.j0, std::min(s.j1, both0));
    CombineRows(f, dst, dx, dy, sheet, frameX, y, y, i0, i1, std::max(s.j0, both1), s.j1);
  };
  alone(k.andRect, mask, maskY);
  alone(k.xorRect, image, imageY);
}

void ScaleSharp(const Surface& src, Surface& dst) {
  if (!src.Valid() || !dst.Valid())
    return;
  const double scale = std::max(static_cast<double>(dst.Width()) / src.Width(),
                                static_cast<double>(dst.Height()) / src.Height());
  const int k = std::max(1, static_cast<int>(std::ceil(scale - 1e-9)));
  // The nearest-pixel step, k times across and down.
  Surface big(src.Width() * k, src.Height() * k);
  for (int y = 0; y < big.Height(); ++y) {
    const Pixel* in = src.Row(y / k);
    Pixel* out = big.Row(y);
    for (int x = 0; x < big.Width(); ++x)
      out[x] = in[x / k];
  }
  // The linear step, sampling at each destination pixel's centre.
  const double sx = static_cast<double>(big.Width()) / dst.Width();
  const double sy = static_cast<double>(big.Height()) / dst.Height();
  const auto channel = [](Pixel p, int shift) { return static_cast<double>((p >> shift) & 0xFF); };
  for (int y = 0; y < dst.Height(); ++y) {
    const double fy = std::max(0.0, (y + 0.5) * sy - 0.5);
    const int y0 = std::min(static_cast<int>(fy), big.Height() - 1);
    const int y1 = std::min(y0 + 1, big.Height() - 1);
    const double ty = fy - y0;
    for (int x = 0; x < dst.Width(); ++x) {
      const double fx = std::max(0.0, (x + 0.5) * sx - 0.5);
      const int x0 = std::min(static_cast<int>(fx), big.Width() - 1);
      const int x1 = std::min(x0 + 1, big.Width() - 1);
      const double tx = fx - x0;
      Pixel result = 0;
      for (int shift : {16, 8, 0}) {
        const double top =
            channel(big.At(x0, y0), shift) * (1 - tx) + channel(big.At(x1, y0), shift) * tx;
        const double bottom =
            channel(big.At(x0, y1), shift) * (1 - tx) + channel(big.At(x1, y1), shift) * tx;
        const auto v = static_cast<Pixel>(std::lround(top * (1 - ty) + bottom * ty));
        result |= std::min<Pixel>(v, 255) << shift;
      }
      dst.Set(x, y, result);
    }
  }
}

}  // namespace zentrix
