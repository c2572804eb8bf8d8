// The sprite sheets of the playfield: ship, shielded ship, aliens, fireball, shots, warhead, stars.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Art.h"

namespace zentrix::assets {

namespace {

constexpr double kPi = std::numbers::pi;

// Fixed-seed generator so the fireball's flicker is the same on every build.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / static_cast<double>(0x1000000);
  }

 private:
  uint32_t state_;
};

// Half-width of the ship's hull, a body of revolution, at row y of its frame.
double HullRadius(double y) {
  if (y < 5) {
    return 0;
  }
  if (y < 24) {
    return 12 * std::sin(kPi / 2 * (y - 5) / 19);
  }
  if (y < 38) {
    return 12;
  }
  if (y < 44) {
    return 12 - 5 * (y - 38) / 6;
  }
  return 7;
}

// The ship at turn k: the hull looks the same from every side, the wings foreshorten, and the
// hull stripes ride round. Stripes repeat every half turn, which is what 12 frames cover.
void DrawShip(cairo_t* cr, int k) {
  const int width = ShipWidth(k);
  const int left = (kShipFrameWidth - width) / 2;
  const double cx = left + width / 2.0;
  const double theta = kPi * k / kShipFrames;
  const double span = width / 2.0;

  cairo_save(cr);
  // Nothing may spill beyond the footprint the turn allows.
  cairo_rectangle(cr, left, 0, width, kShipFrameHeight);
  cairo_clip(cr);

  // Wings: brightest when seen flat, dimmer when turned edge-on.
  const double flat = std::abs(std::cos(theta));
  const Rgb wingColour = Scale(Rgb{90, 130, 205}, 0.5 + 0.5 * flat);
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, cx + side * 8, 17);
    cairo_line_to(cr, cx + side * span, 25);
    cairo_line_to(cr, cx + side * span, 33);
    cairo_line_to(cr, cx + side * 9, 39);
    cairo_close_path(cr);
    cairo_pattern_t* wing = cairo_pattern_create_linear(0, 17, 0, 39);
    AddStop(wing, 0, Mix(wingColour, Rgb{255, 255, 255}, 0.35));
    AddStop(wing, 1, Scale(wingColour, 0.6));
    cairo_set_source(cr, wing);
    cairo_fill(cr);
    cairo_pattern_destroy(wing);
    // Red wing tips, a fifth of the outer span.
    if (span > 13) {
      const double inner = 12 + (span - 12) * 0.6;
      cairo_move_to(cr, cx + side * inner, 25 - 8 * (span - inner) / (span - 8));
      cairo_line_to(cr, cx + side * span, 25);
      cairo_line_to(cr, cx + side * span, 33);
      cairo_line_to(cr, cx + side * inner, 33 + 6 * (span - inner) / (span - 9));
      cairo_close_path(cr);
      SetColour(cr, Scale(Rgb{230, 50, 40}, 0.55 + 0.45 * flat));
      cairo_fill(cr);
    }
  }

  // Engine bell and flame under the hull.
  cairo_move_to(cr, cx - 4, 44);
  cairo_line_to(cr, cx + 4, 44);
  cairo_line_to(cr, cx + 6, 48);
  cairo_line_to(cr, cx - 6, 48);
  cairo_close_path(cr);
  SetColour(cr, Rgb{70, 70, 82});
  cairo_fill(cr);
  cairo_move_to(cr, cx - 4.5, 47.5);
  cairo_curve_to(cr, cx - 4, 50, cx - 1, 51, cx, 51);
  cairo_curve_to(cr, cx + 1, 51, cx + 4, 50, cx + 4.5, 47.5);
  cairo_close_path(cr);
  cairo_pattern_t* flame = cairo_pattern_create_linear(0, 47, 0, 51);
  AddStop(flame, 0, Rgb{255, 250, 190});
  AddStop(flame, 0.5, Rgb{255, 190, 40});
  AddStop(flame, 1, Rgb{230, 80, 20});
  cairo_set_source(cr, flame);
  cairo_fill(cr);
  cairo_pattern_destroy(flame);

  // Hull outline, sampled down its profile.
  cairo_move_to(cr, cx, 5);
  for (double y = 5.5; y <= 45; y += 0.5) {
    cairo_line_to(cr, cx + HullRadius(y), y);
  }
  for (double y = 45; y >= 5.5; y -= 0.5) {
    cairo_line_to(cr, cx - HullRadius(y), y);
  }
  cairo_close_path(cr);
  cairo_pattern_t* hull = cairo_pattern_create_linear(cx - 12, 0, cx + 12, 0);
  AddStop(hull, 0.0, Rgb{70, 74, 92});
  AddStop(hull, 0.3, Rgb{232, 236, 245});
  AddStop(hull, 0.55, Rgb{180, 186, 202});
  AddStop(hull, 1.0, Rgb{58, 62, 80});
  cairo_set_source(cr, hull);
  cairo_fill(cr);
  cairo_pattern_destroy(hull);

  // Stripes on the hull at a quarter turn from one another, red and blue by turns.
  for (int j = 0; j < 4; ++j) {
    const double phi = theta + j * kPi / 2;
    const double facing = std::cos(phi);
    if (facing < 0.08) {
      continue;
    }
    cairo_move_to(cr, cx + HullRadius(11) * std::sin(phi), 11);
    for (double y = 11.5; y <= 43; y += 0.5) {
      cairo_line_to(cr, cx + HullRadius(y) * std::sin(phi), y);
    }
    SetColour(cr, j % 2 == 0 ? Rgb{215, 40, 40} : Rgb{40, 70, 190}, 0.3 + 0.7 * facing);
    cairo_set_line_width(cr, 0.6 + 2.2 * facing);
    cairo_stroke(cr);
  }

  // Canopy on the spine, seen from behind and above, so it turns in place.
  cairo_save(cr);
  cairo_translate(cr, cx, 18);
  cairo_scale(cr, 3.2, 6);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_pattern_t* canopy = cairo_pattern_create_linear(0, 12, 0, 24);
  AddStop(canopy, 0, Rgb{200, 250, 255});
  AddStop(canopy, 0.4, Rgb{60, 170, 220});
  AddStop(canopy, 1, Rgb{20, 60, 110});
  cairo_set_source(cr, canopy);
  cairo_fill(cr);
  cairo_pattern_destroy(canopy);

  cairo_restore(cr);
}

std::vector<Picture> ShipFrames() {
  std::vector<Picture> frames;
  for (int k = 0; k < kShipFrames; ++k) {
    Picture frame(kShipFrameWidth, kShipFrameHeight);
    {
      Painter cr(frame);
      DrawShip(cr, k);
    }
    SnapDust(frame);
    frames.push_back(std::move(frame));
  }
  return frames;
}

// The shield bubble: a disc 51 pixels across touching the frame's top and bottom. An odd width
// cannot sit dead centre in the even frame, so it leans half a pixel left.
constexpr double kBubbleCx = kShipFrameWidth / 2.0 - 0.5;
constexpr double kBubbleCy = kShipFrameHeight / 2.0;
constexpr double kBubbleRadius = kShipFrameHeight / 2.0;

bool InBubble(int x, int y) {
  const double dx = x + 0.5 - kBubbleCx;
  const double dy = y + 0.5 - kBubbleCy;
  return dx * dx + dy * dy < kBubbleRadius * kBubbleRadius;
}

}  // namespace

int ShipWidth(int frame) {
  return static_cast<int>(std::nearbyint(24 + 24 * std::abs(std::cos(kPi * frame / 12))));
}

Picture MakeShipSheet() {
  return AssembleSheet(ShipFrames());
}

Picture MakeShieldedShipSheet() {
  std::vector<Picture> frames;
  for (int k = 0; k < kShipFrames; ++k) {
    Picture frame(kShipFrameWidth, kShipFrameHeight);
    {
      Painter cr(frame);
      // Deep blue inside the bubble, so the ship floats in it rather than in a black hole.
      cairo_pattern_t* inside =
          cairo_pattern_create_radial(kBubbleCx, kBubbleCy, 0, kBubbleCx, kBubbleCy, kBubbleRadius);
      AddStop(inside, 0, Rgb{6, 14, 44});
      AddStop(inside, 0.7, Rgb{12, 30, 80});
      AddStop(inside, 1, Rgb{40, 90, 200});
      cairo_set_source(cr, inside);
      cairo_arc(cr, kBubbleCx, kBubbleCy, kBubbleRadius + 1, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(inside);

      DrawShip(cr, k);

      // The film of the bubble, drawn over the ship: clear in the middle, bright at the rim.
      cairo_pattern_t* film =
          cairo_pattern_create_radial(kBubbleCx, kBubbleCy, 0, kBubbleCx, kBubbleCy, kBubbleRadius);
      AddStop(film, 0, Rgb{80, 140, 255}, 0.08);
      AddStop(film, 0.75, Rgb{80, 140, 255}, 0.18);
      AddStop(film, 0.93, Rgb{110, 170, 255}, 0.55);
      AddStop(film, 1, Rgb{170, 210, 255}, 0.9);
      cairo_set_source(cr, film);
      cairo_arc(cr, kBubbleCx, kBubbleCy, kBubbleRadius + 1, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_pattern_destroy(film);

      // A glint at the upper left sells the glass.
      cairo_set_line_width(cr, 2);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      SetColour(cr, Rgb{230, 245, 255}, 0.75);
      cairo_arc(cr, kBubbleCx, kBubbleCy, kBubbleRadius - 4, 1.12 * kPi, 1.38 * kPi);
      cairo_stroke(cr);
    }
    // The footprint is the disc exactly: clear everything outside, and nothing inside is black.
    for (int y = 0; y < kShipFrameHeight; ++y) {
      for (int x = 0; x < kShipFrameWidth; ++x) {
        if (!InBubble(x, y)) {
          frame.Set(x, y, Rgb{});
        } else if (frame.Get(x, y).IsBlack()) {
          frame.Set(x, y, Rgb{6, 14, 44});
        }
      }
    }
    frames.push_back(std::move(frame));
  }
  return AssembleSheet(frames, [](int, int x, int y) { return InBubble(x, y); });
}

Picture MakeAlienSheet() {
  std::vector<Picture> frames;
  for (int k = 0; k < 12; ++k) {
    Picture frame(76, 50);
    {
      Painter cr(frame);
      // 48 x 31 overall: body 14..62 x 20..36, dome from y 9, exhaust bump down to y 40.
      const SaucerShape shape{14, 20, 48, 16, 26, 9, 24, 22, true};
      // Twelve steps of a quarter turn: the rim pattern repeats every quarter turn.
      DrawSaucer(cr, shape, (kPi / 2) * k / 12);
    }
    SnapDust(frame);
    frames.push_back(std::move(frame));
  }
  return AssembleSheet(frames);
}

Picture MakeExplosionSheet() {
  std::vector<Picture> frames;
  Noise noise(0x5EED1234u);
  for (int k = 0; k < 6; ++k) {
    const int diameter = 16 + 8 * k;
    const double radius = diameter / 2.0;
    Picture frame(64, 64);
    // A few hot spots wander inside the ball so each frame flickers differently.
    double spotX[5];
    double spotY[5];
    for (int s = 0; s < 5; ++s) {
      const double a = noise.Next() * 2 * kPi;
      const double r = noise.Next() * radius * 0.6;
      spotX[s] = 32 + r * std::cos(a);
      spotY[s] = 32 + r * std::sin(a);
    }
    const double age = k / 5.0;
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        const double px = x + 0.5 - 32;
        const double py = y + 0.5 - 32;
        const double d = std::sqrt(px * px + py * py);
        if (d > radius) {
          continue;
        }
        double t = d / radius;
        double heat = 0;
        for (int s = 0; s < 5; ++s) {
          const double sx = x + 0.5 - spotX[s];
          const double sy = y + 0.5 - spotY[s];
          heat += std::exp(-(sx * sx + sy * sy) / (radius * radius * 0.06));
        }
        const double ripple = 0.06 * std::sin(std::atan2(py, px) * 7 + k * 1.7);
        t = std::clamp(t - 0.25 * heat + ripple + 0.12 * age, 0.0, 1.0);
        Rgb c;
        if (t < 0.25) {
          c = Mix(Rgb{255, 255, 215}, Rgb{255, 235, 70}, t / 0.25);
        } else if (t < 0.6) {
          c = Mix(Rgb{255, 235, 70}, Rgb{255, 130, 20}, (t - 0.25) / 0.35);
        } else {
          c = Mix(Rgb{255, 130, 20}, Rgb{190, 25, 10}, (t - 0.6) / 0.4);
        }
        frame.Set(x, y, c);
      }
    }
    frames.push_back(std::move(frame));
  }
  return AssembleSheet(frames);
}

Picture MakeShotSheet() {
  const Rgb levels[5] = {Rgb{40, 230, 60}, Rgb{40, 225, 235}, Rgb{70, 110, 255}, Rgb{240, 45, 40},
                         Rgb{255, 175, 30}};
  std::vector<Picture> frames;
  for (const Rgb colour : levels) {
    Picture frame(12, 32);
    {
      Painter cr(frame);
      // Round head of radius 6 at the top, tapering to a point at the bottom edge.
      const double touch = std::acos(6.0 / 26.0);
      cairo_move_to(cr, 6, 32);
      cairo_arc(cr, 6, 6, 6, kPi / 2 + touch, kPi / 2 - touch + 2 * kPi);
      cairo_close_path(cr);
      cairo_pattern_t* glow = cairo_pattern_create_radial(6, 7, 0, 6, 10, 22);
      AddStop(glow, 0, Mix(colour, Rgb{255, 255, 255}, 0.85));
      AddStop(glow, 0.2, Mix(colour, Rgb{255, 255, 255}, 0.35));
      AddStop(glow, 0.5, colour);
      AddStop(glow, 1, Scale(colour, 0.45));
      cairo_set_source(cr, glow);
      cairo_fill(cr);
      cairo_pattern_destroy(glow);
    }
    SnapDust(frame);
    frames.push_back(std::move(frame));
  }
  return AssembleSheet(frames);
}

Picture MakeWarheadSheet() {
  std::vector<Picture> frames;
  for (int k = 0; k < 4; ++k) {
    Picture frame(76, 51);
    {
      Painter cr(frame);
      const double cx = 38;
      // Fins first, the body covers their roots.
      for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 10, 34);
        cairo_line_to(cr, cx + side * 19, 46);
        cairo_line_to(cr, cx + side * 19, 50);
        cairo_line_to(cr, cx + side * 10, 46);
        cairo_close_path(cr);
        SetColour(cr, Rgb{120, 40, 40});
        cairo_fill(cr);
      }
      // Exhaust flame below the body.
      cairo_move_to(cr, cx - 6, 46);
      cairo_curve_to(cr, cx - 5, 50, cx - 1, 51, cx, 51);
      cairo_curve_to(cr, cx + 1, 51, cx + 5, 50, cx + 6, 46);
      cairo_close_path(cr);
      SetColour(cr, Rgb{255, 170, 40});
      cairo_fill(cr);
      // Ogive nose on a short cylinder.
      cairo_move_to(cr, cx, 1);
      cairo_curve_to(cr, cx + 5, 8, cx + 11, 18, cx + 11, 28);
      cairo_line_to(cr, cx + 11, 47);
      cairo_line_to(cr, cx - 11, 47);
      cairo_line_to(cr, cx - 11, 28);
      cairo_curve_to(cr, cx - 11, 18, cx - 5, 8, cx, 1);
      cairo_close_path(cr);
      cairo_pattern_t* metal = cairo_pattern_create_linear(cx - 11, 0, cx + 11, 0);
      AddStop(metal, 0, Rgb{70, 72, 78});
      AddStop(metal, 0.32, Rgb{215, 218, 225});
      AddStop(metal, 0.6, Rgb{160, 163, 170});
      AddStop(metal, 1, Rgb{55, 57, 63});
      cairo_set_source(cr, metal);
      cairo_fill(cr);
      cairo_pattern_destroy(metal);
      // Hazard band: diagonal stripes that slide a quarter period each frame.
      cairo_save(cr);
      cairo_rectangle(cr, cx - 11, 30, 22, 8);
      cairo_clip(cr);
      SetColour(cr, Rgb{250, 210, 30});
      cairo_paint(cr);
      SetColour(cr, Rgb{24, 24, 24});
      const double period = 8;
      for (double x0 = cx - 30 + k * period / 4; x0 < cx + 20; x0 += period) {
        cairo_move_to(cr, x0, 38);
        cairo_line_to(cr, x0 + period / 2, 38);
        cairo_line_to(cr, x0 + period / 2 + 8, 30);
        cairo_line_to(cr, x0 + 8, 30);
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      // Shade the band like the metal so it wraps round the body.
      cairo_pattern_t* wrap = cairo_pattern_create_linear(cx - 11, 0, cx + 11, 0);
      AddStop(wrap, 0, Rgb{0, 0, 0}, 0.45);
      AddStop(wrap, 0.32, Rgb{0, 0, 0}, 0.0);
      AddStop(wrap, 1, Rgb{0, 0, 0}, 0.5);
      cairo_set_source(cr, wrap);
      cairo_paint(cr);
      cairo_pattern_destroy(wrap);
      cairo_restore(cr);
    }
    // The band's dark stripes must stay opaque: lift any pure black inside the body.
    for (int y = 0; y < 51; ++y) {
      for (int x = 27; x < 49; ++x) {
        const Rgb c = frame.Get(x, y);
        if (y >= 30 && y < 38 && c.r < 16 && c.g < 16 && c.b < 16) {
          frame.Set(x, y, kSpriteBlack);
        }
      }
    }
    SnapDust(frame);
    frames.push_back(std::move(frame));
  }
  return AssembleSheet(frames);
}

Picture MakeStarSheet() {
  Picture sheet(12, 6);
  sheet.Fill(Rgb{});
  const Rgb white{255, 255, 255};
  // Masks start white everywhere; the spare columns 6..11 stay black image over white mask.
  for (int y = 3; y < 6; ++y) {
    for (int x = 0; x < 12; ++x) {
      sheet.Set(x, y, white);
    }
  }
  sheet.Set(1, 1, white);
  sheet.Set(1, 4, Rgb{});
  const int plus[5][2] = {{4, 0}, {3, 1}, {4, 1}, {5, 1}, {4, 2}};
  for (const auto& p : plus) {
    sheet.Set(p[0], p[1], white);
    sheet.Set(p[0], p[1] + 3, Rgb{});
  }
  return sheet;
}

Picture MakeBackdrop() {
  Picture backdrop(699, 466);
  backdrop.Fill(Rgb{});
  return backdrop;
}

}  // namespace zentrix::assets
