// The flying saucer shared by the alien sheet, the splash picture and the desktop icon.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "Art.h"

namespace zentrix::assets {

namespace {

constexpr double kPi = std::numbers::pi;

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

}  // namespace

void DrawSaucer(cairo_t* cr, const SaucerShape& s, double spin) {
  const double cx = s.bodyX + s.bodyW / 2;
  const double cy = s.bodyY + s.bodyH / 2;
  const double rx = s.bodyW / 2;
  const double ry = s.bodyH / 2;

  // Underside exhaust dome, mostly hidden by the body.
  if (s.bump) {
    cairo_pattern_t* under = cairo_pattern_create_linear(0, cy, 0, cy + ry + rx * 0.2);
    AddStop(under, 0, Rgb{120, 120, 130});
    AddStop(under, 1, Rgb{50, 50, 58});
    cairo_set_source(cr, under);
    EllipsePath(cr, cx, cy + ry * 0.7, rx * 0.42, ry * 0.62);
    cairo_fill(cr);
    cairo_pattern_destroy(under);
  }

  // Body: lit from above, a bright upper deck falling away to a dark underside.
  cairo_pattern_t* body = cairo_pattern_create_linear(0, s.bodyY, 0, s.bodyY + s.bodyH);
  AddStop(body, 0.0, Rgb{225, 225, 232});
  AddStop(body, 0.42, Rgb{170, 170, 180});
  AddStop(body, 0.52, Rgb{120, 120, 130});
  AddStop(body, 0.60, Rgb{150, 150, 160});
  AddStop(body, 1.0, Rgb{62, 62, 72});
  cairo_set_source(cr, body);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(body);

  // Side shading so the disc reads round rather than flat.
  cairo_pattern_t* side = cairo_pattern_create_linear(s.bodyX, 0, s.bodyX + s.bodyW, 0);
  AddStop(side, 0.0, Rgb{20, 20, 30}, 0.55);
  AddStop(side, 0.25, Rgb{20, 20, 30}, 0.0);
  AddStop(side, 0.75, Rgb{20, 20, 30}, 0.0);
  AddStop(side, 1.0, Rgb{20, 20, 30}, 0.6);
  cairo_set_source(cr, side);
  EllipsePath(cr, cx, cy, rx, ry);
  cairo_fill(cr);
  cairo_pattern_destroy(side);

  // The rim band around the equator.
  const double rimY = cy + ry * 0.08;
  const double rimRx = rx * 0.97;
  const double rimRy = ry * 0.36;
  cairo_set_line_width(cr, std::max(0.8, s.bodyH * 0.05));
  SetColour(cr, Rgb{80, 80, 92});
  cairo_save(cr);
  cairo_translate(cr, cx, rimY);
  cairo_scale(cr, rimRx, rimRy);
  cairo_arc(cr, 0, 0, 1, 0.05 * kPi, 0.95 * kPi);
  cairo_restore(cr);
  cairo_stroke(cr);

  // Deck seams and rim lights ride round with the spin; both repeat every quarter turn, so a
  // quarter turn split into equal steps loops without a jump.
  const double domeRx = s.domeW / 2;
  const double domeCy = s.domeY + s.domeH / 2;
  const double baseRy = s.bodyH * 0.12;
  for (int j = 0; j < 8; ++j) {
    const double phi = spin + j * kPi / 4;
    const double depth = std::sin(phi);
    if (depth < -0.2) {
      continue;
    }
    const double fade = std::clamp((depth + 0.2) / 0.5, 0.0, 1.0);
    cairo_move_to(cr, cx + domeRx * 0.95 * std::cos(phi), domeCy + baseRy * std::sin(phi));
    cairo_line_to(cr, cx + rimRx * std::cos(phi), rimY - rimRy * 0.9 + rimRy * std::sin(phi));
    SetColour(cr, Rgb{90, 90, 104}, 0.8 * fade);
    cairo_set_line_width(cr, std::max(0.7, s.bodyW * 0.015));
    cairo_stroke(cr);
  }
  const Rgb lightColours[2] = {Rgb{255, 230, 70}, Rgb{255, 70, 60}};
  for (int j = 0; j < 8; ++j) {
    const double phi = spin + kPi / 8 + j * kPi / 4;
    const double depth = std::sin(phi);
    if (depth <= 0.05) {
      continue;
    }
    const double lx = cx + rimRx * 0.92 * std::cos(phi);
    const double ly = rimY + rimRy * std::sin(phi);
    const double radius = std::min(3.5, s.bodyW * (0.018 + 0.026 * depth));
    const Rgb colour = lightColours[j % 2];
    cairo_pattern_t* glow = cairo_pattern_create_radial(lx, ly, 0, lx, ly, radius * 1.6);
    AddStop(glow, 0, Mix(colour, Rgb{255, 255, 255}, 0.5));
    AddStop(glow, 0.55, Scale(colour, 0.5 + 0.5 * depth));
    AddStop(glow, 1, colour, 0.0);
    cairo_set_source(cr, glow);
    cairo_arc(cr, lx, ly, radius * 1.6, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
  }

  // Green glass dome: the upper half of its ellipse, standing on a shallow base curve.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, domeCy);
  cairo_scale(cr, domeRx, s.domeH / 2);
  cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, domeCy);
  cairo_scale(cr, domeRx, baseRy);
  cairo_arc(cr, 0, 0, 1, 0, kPi);
  cairo_restore(cr);
  cairo_close_path(cr);
  cairo_pattern_t* glass = cairo_pattern_create_radial(cx - domeRx * 0.35, s.domeY + s.domeH * 0.18,
                                                       0, cx, domeCy, domeRx * 1.05);
  AddStop(glass, 0.0, Rgb{215, 255, 215});
  AddStop(glass, 0.25, Rgb{90, 235, 100});
  AddStop(glass, 0.75, Rgb{30, 150, 50});
  AddStop(glass, 1.0, Rgb{18, 80, 30});
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);
  SetColour(cr, Rgb{20, 70, 28});
  cairo_set_line_width(cr, std::max(0.6, s.domeW * 0.02));
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace zentrix::assets
