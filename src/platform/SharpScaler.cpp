// The sharp scaler's tables, made once per size, and its two passes over a part of the picture:
// across each source row it needs, then down between two such rows.
#include "platform/SharpScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/RasterKernels.h"

namespace zentrix {

void SharpScaler::MakeAxis(int source, int scaled, int wholeScale, Axis& axis) {
  axis.tap.assign(static_cast<size_t>(scaled), 0);
  axis.weight.assign(static_cast<size_t>(scaled), 0);
  // Per source pixel, the first and one past the last scaled pixel that reads it (none: the
  // first is past the last, as when shrinking skips a pixel).
  std::vector<int> firstOf(static_cast<size_t>(source), scaled),
      endOf(static_cast<size_t>(source), 0);
  const int big = source * wholeScale;
  const double step = static_cast<double>(big) / scaled;
  for (int x = 0; x < scaled; ++x) {
    // The scaled pixel's centre on the blown-up picture, whose pixel centres lie at i + 0.5;
    // the two blown-up pixels round it, and how far it lies from the first.
    const double at = std::max(0.0, (x + 0.5) * step - 0.5);
    const int b0 = std::min(static_cast<int>(at), big - 1);
    const int b1 = std::min(b0 + 1, big - 1);
    int tap = b0 / wholeScale;
    // Within one blown-up source pixel both sides are the same colour: no mix at all. That is
    // every pixel at a whole multiple, which is so an exact copy.
    auto weight = static_cast<uint32_t>(b1 / wholeScale == tap ? 0 : std::lround((at - b0) * 256));
    if (tap == source - 1) {
      // The loops always read tap + 1: the last source pixel is the second tap at full weight.
      tap = source - 2;
      weight = 256;
    }
    axis.tap[static_cast<size_t>(x)] = tap;
    axis.weight[static_cast<size_t>(x)] = weight;
    const auto reads = [&](int s) {
      firstOf[static_cast<size_t>(s)] = std::min(firstOf[static_cast<size_t>(s)], x);
      endOf[static_cast<size_t>(s)] = x + 1;
    };
    if (weight < 256)
      reads(tap);
    if (weight > 0)
      reads(tap + 1);
  }
  axis.first.assign(static_cast<size_t>(source) + 1, scaled);
  axis.end.assign(static_cast<size_t>(source) + 1, 0);
  for (int s = source - 1; s >= 0; --s) {
    axis.first[static_cast<size_t>(s)] =
        std::min(axis.first[static_cast<size_t>(s) + 1], firstOf[static_cast<size_t>(s)]);
  }
  for (int s = 0; s < source; ++s) {
    axis.end[static_cast<size_t>(s) + 1] =
        std::max(axis.end[static_cast<size_t>(s)], endOf[static_cast<size_t>(s)]);
  }
}

void SharpScaler::Fit(int sourceWidth, int sourceHeight, int width, int height) {
  valid_ = sourceWidth >= 2 && sourceHeight >= 2 && width > 0 && height > 0;
  sourceWidth_ = sourceWidth;
  sourceHeight_ = sourceHeight;
  width_ = valid_ ? width : 0;
  height_ = valid_ ? height : 0;
  acrossRow_[0] = acrossRow_[1] = -1;
  if (!valid_)
    return;
  const double scale = std::max(static_cast<double>(width) / sourceWidth,
                                static_cast<double>(height) / sourceHeight);
  wholeScale_ = std::max(1, static_cast<int>(std::ceil(scale - 1e-9)));
  identity_ = width == sourceWidth && height == sourceHeight;
  MakeAxis(sourceWidth, width, wholeScale_, columns_);
  MakeAxis(sourceHeight, height, wholeScale_, rows_);
  for (auto& row : across_)
    row.assign(static_cast<size_t>(width), 0);
}

Rect SharpScaler::Reach(const Rect& r) const {
  const Rect in = r.Intersect({0, 0, sourceWidth_, sourceHeight_});
  if (!valid_ || in.Empty())
    return {};
  const int x0 = columns_.first[static_cast<size_t>(in.x)];
  const int x1 = columns_.end[static_cast<size_t>(in.Right())];
  const int y0 = rows_.first[static_cast<size_t>(in.y)];
  const int y1 = rows_.end[static_cast<size_t>(in.Bottom())];
  if (x1 <= x0 || y1 <= y0)
    return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

const Pixel* SharpScaler::Across(const Surface& source, int row, int keep, int x0, int x1) {
  for (size_t i = 0; i < 2; ++i) {
    if (acrossRow_[i] == row)
      return across_[i].data();
  }
  const size_t slot = acrossRow_[0] == keep ? 1 : 0;
  acrossRow_[slot] = row;
  kernels::ActiveKernels().mixAcross(across_[slot].data() + x0, source.Row(row),
                                     columns_.tap.data() + x0, columns_.weight.data() + x0,
                                     x1 - x0);
  return across_[slot].data();
}

void SharpScaler::Scale(const Surface& source, const Rect& area, Surface& target, Point origin) {
  if (!valid_ || source.Width() != sourceWidth_ || source.Height() != sourceHeight_)
    return;
  // The part of the picture asked for that lands on the target, in the picture's own pixels.
  const Rect part =
      area.Intersect({0, 0, width_, height_})
          .Intersect(Rect{0, 0, target.Width(), target.Height()}.Offset(-origin.x, -origin.y));
  if (part.Empty())
    return;
  const auto bytes = static_cast<size_t>(part.w) * sizeof(Pixel);
  if (identity_) {
    for (int y = part.y; y < part.Bottom(); ++y)
      std::memcpy(target.Row(origin.y + y) + origin.x + part.x, source.Row(y) + part.x, bytes);
    return;
  }
  const kernels::RasterKernels& k = kernels::ActiveKernels();
  // The rows kept hold other columns from the last part.
  acrossRow_[0] = acrossRow_[1] = -1;
  const int x0 = part.x, x1 = part.Right();
  for (int y = part.y; y < part.Bottom(); ++y) {
    const int tap = rows_.tap[static_cast<size_t>(y)];
    const uint32_t weight = rows_.weight[static_cast<size_t>(y)];
    Pixel* out = target.Row(origin.y + y) + origin.x + x0;
    if (weight == 0) {
      std::memcpy(out, Across(source, tap, -1, x0, x1) + x0, bytes);
    } else if (weight == 256) {
      std::memcpy(out, Across(source, tap + 1, -1, x0, x1) + x0, bytes);
    } else {
      const Pixel* top = Across(source, tap, tap + 1, x0, x1);
      const Pixel* bottom = Across(source, tap + 1, tap, x0, x1);
      k.mixDown(out, top + x0, bottom + x0, weight, part.w);
    }
  }
}

}  // namespace zentrix
