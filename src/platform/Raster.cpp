// Off-screen rasters and the three raster operations the playfield is drawn with.
#include "platform/Raster.h"

#include <algorithm>
#include <cstring>

#include "platform/RasterKernels.h"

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

// The loops' baseline build: four pixels a step, SSE2 on any x86-64, NEON on arm64. The wider
// builds and the choice among them are the processor's own (x86_64/WidestKernels.cpp).
namespace kernels {
namespace {

template <Combine c>
void BaselineRect(Pixel* out, ptrdiff_t outStride, const Pixel* mask, const Pixel* image,
                  ptrdiff_t srcStride, int w, int h) {
  CombineRect<c, Pixels4>(out, outStride, mask, image, srcStride, w, h);
}

void BaselineFill(Pixel* out, size_t n, Pixel p) {
  FillPixels<Pixels4>(out, n, p);
}

void BaselineMixAcross(Pixel* out, const Pixel* row, const int32_t* taps, const uint32_t* weights,
                       int n) {
  MixAcross<Pixels4>(out, row, taps, weights, n);
}

void BaselineMixDown(Pixel* out, const Pixel* top, const Pixel* bottom, uint32_t w, int n) {
  MixDown<Pixels4>(out, top, bottom, w, n);
}

constexpr RasterKernels kBaselineKernels{"baseline",
                                         BaselineRect<Combine::Copy>,
                                         BaselineRect<Combine::And>,
                                         BaselineRect<Combine::Xor>,
                                         BaselineRect<Combine::AndXor>,
                                         BaselineFill,
                                         BaselineMixAcross,
                                         BaselineMixDown};

// Resolved on the first draw; only the tests change it afterwards (ForceBaselineRaster).
const RasterKernels*& Active() {
  static const RasterKernels* active = &WidestKernels();
  return active;
}

}  // namespace

const RasterKernels& BaselineKernels() {
  return kBaselineKernels;
}

const RasterKernels& ActiveKernels() {
  return *Active();
}

}  // namespace kernels

namespace {

using kernels::ActiveKernels;
using kernels::RectFunction;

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
    ActiveKernels().copyRect(dst.Row(dy + o.j0) + dx + o.i0, dst.Stride(), from, from, src.Stride(),
                             w, o.j1 - o.j0);
    return;
  }
  for (int j = o.j0; j < o.j1; ++j) {
    std::memcpy(dst.Row(dy + j) + dx + o.i0, src.Row(sy + j) + sx + o.i0,
                static_cast<size_t>(w) * sizeof(Pixel));
  }
}

}  // namespace

const char* RasterKernelName() {
  return ActiveKernels().name;
}

void ForceBaselineRaster(bool force) {
  kernels::Active() = force ? &kernels::kBaselineKernels : &kernels::WidestKernels();
}

void Surface::Fill(Pixel p) {
  if (!Valid())
    return;
  // A view's rows are apart; an owning surface's rows make one run.
  const kernels::RasterKernels& k = ActiveKernels();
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
  const kernels::RasterKernels& k = ActiveKernels();
  for (int y = area.y; y < area.Bottom(); ++y)
    k.fill(dst.Row(y) + area.x, static_cast<size_t>(area.w), p);
}

void Blit(Surface& dst, int dx, int dy, int w, int h, const Surface& src, int sx, int sy,
          RasterOp op) {
  const Span2D o = Overlap(dst, dx, dy, w, h, src, sx, sy);
  if (o.i1 <= o.i0 || o.j1 <= o.j0)
    return;
  const kernels::RasterKernels& k = ActiveKernels();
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
  const kernels::RasterKernels& k = ActiveKernels();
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

}  // namespace zentrix
