// Software drawing of rectangles, rounded rectangles, text and pictures.
#include "platform/Painter.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zentrix {

Painter::Painter(Surface& target, Point origin, Rect clip)
    : target_(&target),
      origin_(origin),
      clip_(clip.Intersect({0, 0, target.Width(), target.Height()})) {}

Painter::Painter(Surface& target)
    : Painter(target, {0, 0}, {0, 0, target.Width(), target.Height()}) {}

// The area is given in this painter's coordinates. The child's clip is the intersection with this
// clip, so a child never draws outside its parent. For example, origin (10, 20) and area {5, 5,
// 30, 10} give origin (15, 25) and a clip no larger than {15, 25, 30, 10}.
Painter Painter::Child(const Rect& area) const {
  Rect inTarget = area.Offset(origin_.x, origin_.y);
  return Painter(*target_, {inTarget.x, inTarget.y}, clip_.Intersect(inTarget));
}

void Painter::Span(int y, int x0, int x1, Pixel pixel) const {
  // Here x1 is exclusive and both ends are in target pixels. A row outside the clip, or a span
  // that clipping empties, draws nothing.
  if (y < clip_.y || y >= clip_.Bottom())
    return;
  x0 = std::max(x0, clip_.x);
  x1 = std::min(x1, clip_.Right());
  if (x1 <= x0)
    return;
  // The raster's fill, built for the widest moves the processor has.
  zentrix::FillRect(*target_, {x0, y, x1 - x0, 1}, pixel);
}

void Painter::FillRect(const Rect& r, Colour colour) const {
  // Only the rows and columns inside the clip are visited: a repaint of a small part of the
  // screen costs that part, however large the rectangle asked for.
  const Rect t = r.Offset(origin_.x, origin_.y).Intersect(clip_);
  if (t.Empty())
    return;
  zentrix::FillRect(*target_, t, ToPixel(colour));
}

namespace {

// Horizontal inset of a rounded rectangle's row `row` (0-based from the top) for corner radius r.
int CornerInset(int row, int height, int radius) {
  // The inset is found by sampling the circle at the row's centre, hence the 0.5. With radius 4,
  // row 0 gets dy 3.5 and dx about 1.94, so an inset of 2. Row 3 gets dx about 3.97, so an inset
  // of 0. Measuring from the nearer edge makes the top and bottom corners match.
  if (radius <= 0)
    return 0;
  int fromEdge = std::min(row, height - 1 - row);
  if (fromEdge >= radius)
    return 0;
  double dy = radius - fromEdge - 0.5;
  double dx = std::sqrt(std::max(0.0, static_cast<double>(radius) * radius - dy * dy));
  return static_cast<int>(std::nearbyint(radius - dx));
}

}  // namespace

// A quarter of the shorter side, capped at 14. For example, 40 by 100 gives min(14, 10, 25), which
// is 10.
int CornerRadius(int width, int height) {
  return std::max(0, std::min({14, width / 4, height / 4}));
}

void Painter::RoundRect(const Rect& r, int radius, Colour fill, Colour border,
                        int borderWidth) const {
  if (r.Empty())
    return;
  Rect t = r.Offset(origin_.x, origin_.y);
  // Capping the radius at half the shorter side keeps the insets of the two sides from crossing.
  radius = std::min(radius, std::min(r.w, r.h) / 2);
  int bw = std::max(0, borderWidth);
  // When the border is at least half the size, inner is empty and every row is drawn as border.
  Rect inner{t.x + bw, t.y + bw, t.w - 2 * bw, t.h - 2 * bw};
  int innerRadius = std::max(0, radius - bw);
  Pixel borderPixel = ToPixel(border), fillPixel = ToPixel(fill);
  // The rows inside the clip only.
  const int firstRow = std::max(0, clip_.y - t.y);
  const int lastRow = std::min(t.h, clip_.Bottom() - t.y);
  for (int row = firstRow; row < lastRow; ++row) {
    int y = t.y + row;
    int inset = CornerInset(row, t.h, radius);
    int x0 = t.x + inset, x1 = t.Right() - inset;
    if (inner.Empty() || y < inner.y || y >= inner.Bottom()) {
      Span(y, x0, x1, borderPixel);
      continue;
    }
    // The inner radius shrinks by the border width, so the border keeps roughly its width around
    // the corners.
    int innerInset = CornerInset(y - inner.y, inner.h, innerRadius);
    int ix0 = inner.x + innerInset, ix1 = inner.Right() - innerInset;
    Span(y, x0, ix0, borderPixel);
    Span(y, ix0, ix1, fillPixel);
    Span(y, ix1, x1, borderPixel);
  }
}

void Painter::SunkenBorder(const Rect& r) const {
  // The classic two-pixel sunken edge: shadow above and left, light below and right.
  const Colour outerDark = Rgb(128, 128, 128), innerDark = Rgb(64, 64, 64);
  const Colour outerLight = Rgb(255, 255, 255), innerLight = Rgb(192, 192, 192);
  // The order matters: the light edges are drawn last, so the top-right and bottom-left corner
  // pixels end up light.
  FillRect({r.x, r.y, r.w, 1}, outerDark);
  FillRect({r.x, r.y, 1, r.h}, outerDark);
  FillRect({r.x + 1, r.y + 1, r.w - 2, 1}, innerDark);
  FillRect({r.x + 1, r.y + 1, 1, r.h - 2}, innerDark);
  FillRect({r.x, r.Bottom() - 1, r.w, 1}, outerLight);
  FillRect({r.Right() - 1, r.y, 1, r.h}, outerLight);
  FillRect({r.x + 1, r.Bottom() - 2, r.w - 2, 1}, innerLight);
  FillRect({r.Right() - 2, r.y + 1, 1, r.h - 2}, innerLight);
}

void Painter::Text(const FontSpec& font, std::string_view text, Colour colour, int x, int y) const {
  TextMask mask = RenderText(font, text);
  if (mask.coverage == nullptr)
    return;
  const int tx = x + origin_.x, ty = y + origin_.y;
  const int r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
  // Only the overlap of the glyph mask and the clip is visited.
  const int y0 = std::max(ty, clip_.y), y1 = std::min(ty + mask.height, clip_.Bottom());
  const int x0 = std::max(tx, clip_.x), x1 = std::min(tx + mask.width, clip_.Right());
  for (int py = y0; py < y1; ++py) {
    Pixel* row = target_->Row(py);
    const unsigned char* cov = mask.coverage + static_cast<size_t>(py - ty) * mask.width;
    for (int px = x0; px < x1; ++px) {
      // Coverage, from 0 to 255, blends linearly from the pixel toward the colour. For example,
      // dest red 0, colour red 255 and coverage 128 give 128. Red sits in bits 16 to 23, green in
      // 8 to 15 and blue in 0 to 7, and the top byte is written as 0.
      int a = cov[px - tx];
      if (a == 0)
        continue;
      const Pixel d = row[px];
      int dr = static_cast<int>((d >> 16) & 0xFF);
      int dg = static_cast<int>((d >> 8) & 0xFF);
      int db = static_cast<int>(d & 0xFF);
      dr += (r - dr) * a / 255;
      dg += (g - dg) * a / 255;
      db += (b - db) * a / 255;
      row[px] =
          (static_cast<Pixel>(dr) << 16) | (static_cast<Pixel>(dg) << 8) | static_cast<Pixel>(db);
    }
  }
}

namespace {

// Splits text into lines that fit `width`, breaking at blanks; a word wider than the box
// stands on a line of its own.
std::vector<std::string> WrapLines(const FontSpec& font, std::string_view text, int width,
                                   bool wrap) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Each '\n' ends a paragraph, and the loop also runs at start == size. So a trailing newline
  // adds an empty last line, and an empty text gives one empty line, which is one line height for
  // TextBox.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!wrap) {
      lines.emplace_back(paragraph);
    } else {
      std::string line;
      size_t pos = 0;
      while (pos < paragraph.size()) {
        size_t blank = paragraph.find(' ', pos);
        size_t wordEnd = blank == std::string_view::npos ? paragraph.size() : blank;
        std::string_view word = paragraph.substr(pos, wordEnd - pos);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // A word breaks onto a new line only when the current line is not empty, which is why an
        // over-wide word stays alone on its line.
        if (!line.empty() && TextWidth(font, candidate) > width) {
          lines.push_back(line);
          line = std::string(word);
        } else {
          line = std::move(candidate);
        }
        // The +1 steps over the blank that ended the word.
        pos = wordEnd + 1;
      }
      lines.push_back(line);
    }
    if (end == std::string_view::npos)
      break;
    start = end + 1;
  }
  return lines;
}

}  // namespace

int Painter::TextBox(const FontSpec& font, std::string_view text, Colour colour, const Rect& box,
                     TextAlign align, bool wrap) const {
  const int lineHeight = FontLineHeight(font);
  int y = box.y;
  for (const std::string& line : WrapLines(font, text, box.w, wrap)) {
    int w = TextWidth(font, line);
    int x = box.x;
    if (align == TextAlign::Centre)
      x = box.x + (box.w - w) / 2;
    if (align == TextAlign::Right)
      x = box.Right() - w;
    Text(font, line, colour, x, y);
    y += lineHeight;
  }
  // This is the height taken up, counting every line whether it was drawn or clipped away. The
  // message box sizes itself by it.
  return y - box.y;
}

void Painter::Picture(const Surface& picture, int x, int y) const {
  Picture(picture, {0, 0, picture.Width(), picture.Height()}, x, y);
}

void Painter::Picture(const Surface& picture, const Rect& source, int x, int y) const {
  // The source is cut to the picture first, and the destination moves by as much as the source's
  // corner moved. For example, source.x = -5 gives src.x = 0 and dx = x + origin.x + 5.
  Rect src = source.Intersect({0, 0, picture.Width(), picture.Height()});
  int dx = x + origin_.x + (src.x - source.x), dy = y + origin_.y + (src.y - source.y);
  // After clipping to the painter, the copy's source corner is shifted by what the clip removed at
  // the top and left.
  Rect dst = Rect{dx, dy, src.w, src.h}.Intersect(clip_);
  if (dst.Empty())
    return;
  // The raster's copy: the playfield's changed parts reach the screen this way, dozens a frame.
  Blit(*target_, dst.x, dst.y, dst.w, dst.h, picture, src.x + (dst.x - dx), src.y + (dst.y - dy),
       RasterOp::Copy);
}

}  // namespace zentrix
