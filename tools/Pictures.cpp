// Single pictures: side-panel and shop icons, the unavailable cross, list pictures, splash, icon.
#include <cmath>
#include <numbers>

#include "Art.h"

namespace zentrix::assets {

namespace {

constexpr double kPi = std::numbers::pi;

// The transform is undone before returning, so only the path is scaled and later line widths are
// not stretched. The new sub-path keeps the arc from joining a line to the previous point, so
// several ellipses can be filled together.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// A drop with its point up, round bottom centred at (cx, cy) with radius r.
void DropPath(cairo_t* cr, double cx, double cy, double r, double height) {
  // The sides leave the circle where lines from the point touch it.
  const double touch = std::acos(r / height);
  // touch is the angle from the vertical at which a line from the tip meets the circle; height
  // must be at least r or acos has no answer. For BlueDrop, r = 8.5 and height = 19 give
  // acos(0.447), about 1.107 rad.
  cairo_move_to(cr, cx, cy - height);
  // The arc runs from the right touch point, round the bottom, to the left touch point; close_path
  // then draws the left side back to the tip.
  cairo_arc(cr, cx, cy, r, -kPi / 2 + touch, 3 * kPi / 2 - touch);
  cairo_close_path(cr);
}

// Fills and consumes the current path with a gradient from top at y0 to bottom at y1, then
// releases the pattern.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  AddStop(p, 0, top);
  AddStop(p, 1, bottom);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

// The edge colour sits at x0, the light peaks 35% of the way across, and the far edge is darkened
// to 70%. An edge of {90, 90, 100} therefore ends as {63, 63, 70}.
void FillHorizontal(cairo_t* cr, double x0, double x1, Rgb edge, Rgb light) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  AddStop(p, 0, edge);
  AddStop(p, 0.35, light);
  AddStop(p, 1, Scale(edge, 0.7));
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Skull(cairo_t* cr) {
  const Rgb bone{235, 230, 210};
  // Crossed bones behind the skull.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // side -1 draws the bone from (28, 17) to (4, 27.5) and side 1 draws it from (4, 17) to (28,
  // 27.5), which makes the cross.
  for (int side = -1; side <= 1; side += 2) {
    const double x0 = 16 - side * 12;
    const double x1 = 16 + side * 12;
    cairo_set_line_width(cr, 3.2);
    SetColour(cr, bone);
    cairo_move_to(cr, x0, 17);
    cairo_line_to(cr, x1, 27.5);
    cairo_stroke(cr);
    // Two overlapping circles, offset diagonally at each end, form the bone's knobs. They are
    // filled in the bone colour still set from the stroke.
    for (const double ex : {x0, x1}) {
      const double ey = ex == x0 ? 17 : 27.5;
      cairo_arc(cr, ex - 1.6, ey - 0.8, 1.9, 0, 2 * kPi);
      cairo_arc(cr, ex + 1.6, ey + 0.8, 1.9, 0, 2 * kPi);
      cairo_fill(cr);
    }
  }
  // Cranium and jaw.
  Ellipse(cr, 16, 12, 9, 8.5);
  // Cranium ellipse and jaw rectangle go into one path under one radial gradient, so they shade as
  // a single shape.
  cairo_rectangle(cr, 11, 16, 10, 8);
  cairo_pattern_t* p = cairo_pattern_create_radial(13, 8, 1, 16, 13, 12);
  AddStop(p, 0, Rgb{255, 255, 245});
  AddStop(p, 1, Rgb{180, 172, 150});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Eye sockets, nose and teeth gaps.
  SetColour(cr, Rgb{});
  Ellipse(cr, 12.3, 13, 2.8, 3);
  Ellipse(cr, 19.7, 13, 2.8, 3);
  cairo_fill(cr);
  cairo_move_to(cr, 16, 16.5);
  cairo_line_to(cr, 14.6, 19.5);
  cairo_line_to(cr, 17.4, 19.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_set_line_width(cr, 0.9);
  // x takes 13.5, 16 and 18.5, giving three tooth gaps stroked together.
  for (double x = 13.5; x <= 18.6; x += 2.5) {
    cairo_move_to(cr, x, 21);
    cairo_line_to(cr, x, 24);
  }
  cairo_stroke(cr);
}

void Wave(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_move_to(cr, 3, 16);
  // Half-pixel steps trace 1.5 periods of a sine across x from 3 to 29 (26 units map to 3π),
  // swinging 7 above and below y = 16.
  for (double x = 3.5; x <= 29; x += 0.5) {
    cairo_line_to(cr, x, 16 - 7 * std::sin((x - 3) / 26 * 3 * kPi));
  }
  // The same path is stroked twice: a wide dark stroke and then a narrower bright one on top,
  // which leaves a dark outline.
  cairo_set_line_width(cr, 5);
  SetColour(cr, Rgb{20, 90, 40});
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.6);
  SetColour(cr, Rgb{110, 255, 130});
  cairo_stroke(cr);
}

void FourWayArrow(cairo_t* cr, double cx, double cy, double reach, Rgb colour) {
  // One arrow pointing up, turned four times.
  for (int q = 0; q < 4; ++q) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, q * kPi / 2);
    cairo_move_to(cr, 0, -reach);
    cairo_line_to(cr, reach * 0.42, -reach * 0.55);
    cairo_line_to(cr, reach * 0.16, -reach * 0.55);
    cairo_line_to(cr, reach * 0.16, 0);
    cairo_line_to(cr, -reach * 0.16, 0);
    cairo_line_to(cr, -reach * 0.16, -reach * 0.55);
    cairo_line_to(cr, -reach * 0.42, -reach * 0.55);
    cairo_close_path(cr);
    cairo_restore(cr);
  }
  // Neighbouring shafts overlap near the centre. Because all arms wind the same way, the winding
  // rule counts the overlap as inside, where even-odd would leave holes.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
  // The centre is the colour half-mixed with white, e.g. {240, 200, 40} becomes {248, 228, 148},
  // fading to the plain colour at the tips.
  AddStop(p, 0, Mix(colour, Rgb{255, 255, 255}, 0.5));
  AddStop(p, 1, colour);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void FlameDrop(cairo_t* cr, double cx, double cy, double r, double height) {
  DropPath(cr, cx, cy, r, height);
  // The gradient starts just below the drop's round centre and widens toward a point above it, so
  // the base glows pale and the tip reddens.
  cairo_pattern_t* p =
      cairo_pattern_create_radial(cx, cy + r * 0.2, 0, cx, cy - height * 0.3, height);
  AddStop(p, 0, Rgb{255, 250, 180});
  AddStop(p, 0.3, Rgb{255, 200, 40});
  AddStop(p, 0.65, Rgb{255, 100, 20});
  AddStop(p, 1, Rgb{200, 30, 10});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void FlameDrops(cairo_t* cr) {
  FlameDrop(cr, 10.5, 22, 6, 19);
  FlameDrop(cr, 21.5, 24, 5.5, 17);
}

void BlueDrop(cairo_t* cr) {
  DropPath(cr, 16, 21, 8.5, 19);
  cairo_pattern_t* p = cairo_pattern_create_radial(13, 19, 0, 16, 18, 14);
  AddStop(p, 0, Rgb{220, 240, 255});
  AddStop(p, 0.3, Rgb{80, 160, 255});
  AddStop(p, 1, Rgb{20, 50, 170});
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Nozzle(cairo_t* cr) {
  // Flame first: it comes out of the bell's mouth.
  cairo_move_to(cr, 8, 17);
  cairo_curve_to(cr, 8, 24, 13, 31, 16, 31);
  cairo_curve_to(cr, 19, 31, 24, 24, 24, 17);
  cairo_close_path(cr);
  // The outer flame shades from pale at the mouth (y 17) to orange at its tip (y 31). The smaller
  // core below is painted over it in near white.
  FillVertical(cr, 17, 31, Rgb{255, 250, 200}, Rgb{255, 80, 20});
  cairo_move_to(cr, 11.5, 17);
  cairo_curve_to(cr, 11.5, 22, 14, 26, 16, 26);
  cairo_curve_to(cr, 18, 26, 20.5, 22, 20.5, 17);
  cairo_close_path(cr);
  SetColour(cr, Rgb{255, 255, 235});
  cairo_fill(cr);
  // Combustion chamber and the flaring bell.
  cairo_rectangle(cr, 12, 2, 8, 6);
  FillHorizontal(cr, 12, 20, Rgb{90, 90, 100}, Rgb{220, 220, 230});
  cairo_move_to(cr, 12, 8);
  cairo_line_to(cr, 20, 8);
  // The bell flares from the chamber's 12–20 width at y 8 to 7–25 at y 18, covering the flame's
  // top edge at y 17.
  cairo_curve_to(cr, 21, 12, 24, 15, 25, 18);
  cairo_line_to(cr, 7, 18);
  cairo_curve_to(cr, 8, 15, 11, 12, 12, 8);
  cairo_close_path(cr);
  FillHorizontal(cr, 7, 25, Rgb{90, 90, 100}, Rgb{230, 230, 240});
}

void Magnet(cairo_t* cr) {
  cairo_set_line_width(cr, 7);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  // This is the upper half-circle in Cairo's y-down space. Each leg begins with move_to, so the
  // bend and legs are separate sub-paths stroked in one call. Butt caps leave the leg ends square
  // where the pole pieces sit at y 22.
  cairo_arc(cr, 16, 15, 8.5, kPi, 2 * kPi);
  cairo_move_to(cr, 7.5, 15);
  cairo_line_to(cr, 7.5, 22);
  cairo_move_to(cr, 24.5, 15);
  cairo_line_to(cr, 24.5, 22);
  SetColour(cr, Rgb{220, 35, 35});
  cairo_stroke(cr);
  // Highlight along the bend.
  cairo_set_line_width(cr, 1.6);
  cairo_arc(cr, 16, 15, 10, kPi * 1.1, kPi * 1.45);
  SetColour(cr, Rgb{255, 150, 150});
  cairo_stroke(cr);
  // Silver pole pieces.
  for (const double x : {4.0, 21.0}) {
    cairo_rectangle(cr, x, 22, 7, 6);
    FillHorizontal(cr, x, x + 7, Rgb{110, 110, 120}, Rgb{240, 240, 250});
  }
}

void Battery(cairo_t* cr, double x, double y, double w, double h) {
  // The terminal overlaps the top edge by half a unit. The casing is filled green, and then its
  // lower 38% is repainted grey.
  cairo_rectangle(cr, x + w * 0.3, y - 2.5, w * 0.4, 3);
  FillHorizontal(cr, x + w * 0.3, x + w * 0.7, Rgb{120, 120, 120}, Rgb{230, 230, 230});
  cairo_rectangle(cr, x, y, w, h);
  FillHorizontal(cr, x, x + w, Rgb{30, 110, 40}, Rgb{120, 240, 120});
  cairo_rectangle(cr, x, y + h * 0.62, w, h * 0.38);
  FillHorizontal(cr, x, x + w, Rgb{60, 60, 66}, Rgb{150, 150, 160});
  // The plus sign on the green part.
  SetColour(cr, Rgb{255, 255, 255});
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, x + w / 2 - 2.2, y + h * 0.3);
  cairo_line_to(cr, x + w / 2 + 2.2, y + h * 0.3);
  cairo_move_to(cr, x + w / 2, y + h * 0.3 - 2.2);
  cairo_line_to(cr, x + w / 2, y + h * 0.3 + 2.2);
  cairo_stroke(cr);
}

void Batteries(cairo_t* cr) {
  Battery(cr, 4, 7, 10, 22);
  Battery(cr, 18, 7, 10, 22);
}

void Ring(cairo_t* cr) {
  // A wide dark-blue stroke and a thin light one share the circle. A short pale arc between 1.1π
  // and 1.4π then adds a highlight at the upper left.
  cairo_arc(cr, 16, 16, 10.5, 0, 2 * kPi);
  cairo_set_line_width(cr, 6);
  SetColour(cr, Rgb{30, 70, 200});
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 2.5);
  SetColour(cr, Rgb{120, 180, 255});
  cairo_stroke(cr);
  cairo_arc(cr, 16, 16, 10.5, 1.1 * kPi, 1.4 * kPi);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, Rgb{230, 245, 255});
  cairo_stroke(cr);
}

void WarheadNose(cairo_t* cr) {
  cairo_move_to(cr, 16, 2);
  cairo_curve_to(cr, 19, 6, 24, 12, 24, 19);
  cairo_line_to(cr, 24, 30);
  cairo_line_to(cr, 8, 30);
  cairo_line_to(cr, 8, 19);
  cairo_curve_to(cr, 8, 12, 13, 6, 16, 2);
  cairo_close_path(cr);
  // The ogive nose is shaded first. The band below is then drawn under a clip, and restore removes
  // that clip afterwards.
  FillHorizontal(cr, 8, 24, Rgb{80, 82, 88}, Rgb{225, 228, 235});
  cairo_save(cr);
  cairo_rectangle(cr, 8, 21, 16, 6);
  cairo_clip(cr);
  SetColour(cr, Rgb{250, 210, 30});
  cairo_paint(cr);
  SetColour(cr, Rgb{20, 20, 20});
  // x0 takes 2, 8, 14 and 20. Each stripe leans right by 6 over the band's height, and the clip
  // trims the parts outside x 8–24.
  for (double x0 = 2; x0 < 26; x0 += 6) {
    cairo_move_to(cr, x0, 27);
    cairo_line_to(cr, x0 + 3, 27);
    cairo_line_to(cr, x0 + 9, 21);
    cairo_line_to(cr, x0 + 6, 21);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void SquareFrame(cairo_t* cr) {
  // The 3-wide stroke centred on 1.5 covers pixels 0–3. The 1-wide inner stroke centred on 3.5
  // covers 3–4.
  cairo_rectangle(cr, 1.5, 1.5, 29, 29);
  cairo_set_line_width(cr, 3);
  SetColour(cr, Rgb{150, 150, 160});
  cairo_stroke(cr);
  cairo_rectangle(cr, 3.5, 3.5, 25, 25);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Rgb{70, 70, 80});
  cairo_stroke(cr);
}

// A small stroke alphabet for the splash caption, on a 4 x 6 grid per letter: drawn here rather
// than taken from a system font so the picture is the same on every machine.
void Letter(cairo_t* cr, char c, double x, double y, double u) {
  // Grid point (gx, gy) maps to (x + gx·u, y + gy·u). Letter only builds path; the caller strokes
  // it, and characters without a case add nothing.
  auto p = [&](double gx, double gy) { return std::pair{x + gx * u, y + gy * u}; };
  auto move = [&](double gx, double gy) {
    const auto [px, py] = p(gx, gy);
    cairo_move_to(cr, px, py);
  };
  auto line = [&](double gx, double gy) {
    const auto [px, py] = p(gx, gy);
    cairo_line_to(cr, px, py);
  };
  switch (c) {
    case 'L':
      // The comma operator chains the path calls for a letter on one statement.
      move(0, 0), line(0, 6), line(4, 6);
      break;
    case 'O':
      move(1.2, 0), line(2.8, 0), line(4, 1.2), line(4, 4.8), line(2.8, 6), line(1.2, 6),
          line(0, 4.8), line(0, 1.2), cairo_close_path(cr);
      break;
    case 'A':
      move(0, 6), line(0, 1.5), line(1.5, 0), line(2.5, 0), line(4, 1.5), line(4, 6);
      move(0, 3.6), line(4, 3.6);
      break;
    case 'D':
      move(0, 0), line(2.6, 0), line(4, 1.4), line(4, 4.6), line(2.6, 6), line(0, 6),
          cairo_close_path(cr);
      break;
    case 'I':
      move(0.8, 0), line(3.2, 0), move(2, 0), line(2, 6), move(0.8, 6), line(3.2, 6);
      break;
    case 'N':
      move(0, 6), line(0, 0), line(4, 6), line(4, 0);
      break;
    case 'G':
      move(4, 1.2), line(2.8, 0), line(1.2, 0), line(0, 1.2), line(0, 4.8), line(1.2, 6),
          line(2.8, 6), line(4, 4.8), line(4, 3.2), line(2.2, 3.2);
      break;
    case '.':
      move(0.5, 5.6), line(0.5, 6);
      break;
    default:
      break;
  }
}

double Advance(char c) {
  // Letters advance 5.6 grid units (4 of glyph plus a 1.6 gap); a dot advances 2.
  return c == '.' ? 2.0 : 5.6;
}

void Caption(cairo_t* cr, const char* text, double cx, double top, double u) {
  double width = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    width += Advance(*c);
  }
  // One letter gap is taken off the total before centring. For "LOADING...", 7 × 5.6 + 3 × 2 =
  // 45.2, minus 1.6 is 43.6; at u = 2.2 the text starts 47.96 left of the centre.
  double x = cx - (width - 1.6) * u / 2;
  for (const char* c = text; *c != '\0'; ++c) {
    Letter(cr, *c, x, top, u);
    x += Advance(*c) * u;
  }
  // Caption only sets cap and join; the caller strokes the letters' path afterwards.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

}  // namespace

Picture MakeSideIcon(int index) {
  Picture icon(32, 32);
  {
    Painter cr(icon);
    // Indexes 0 to 8 pick a drawing. Any other value, including a negative one, gives the warhead.
    switch (index) {
      case 0:
        Skull(cr);
        break;
      case 1:
        Wave(cr);
        break;
      case 2:
        FourWayArrow(cr, 16, 16, 14, Rgb{240, 200, 40});
        break;
      case 3:
        FlameDrops(cr);
        break;
      case 4:
        BlueDrop(cr);
        break;
      case 5:
        Nozzle(cr);
        break;
      case 6:
        Magnet(cr);
        break;
      case 7:
        Batteries(cr);
        break;
      case 8:
        Ring(cr);
        break;
      default:
        WarheadNose(cr);
        break;
    }
  }
  return icon;
}

Picture MakeUnavailable() {
  Picture picture(32, 32);
  {
    Painter cr(picture);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_move_to(cr, 5, 5);
    cairo_line_to(cr, 27, 27);
    cairo_move_to(cr, 27, 5);
    cairo_line_to(cr, 5, 27);
    // Both strokes of the cross share one vertical gradient spanning y 2 to 30. That span is the
    // lines' ends at 5 and 27 plus the 3-unit round caps.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 2, 0, 30);
    AddStop(p, 0, Rgb{255, 240, 40});
    AddStop(p, 0.5, Rgb{255, 140, 20});
    AddStop(p, 1, Rgb{220, 20, 20});
    cairo_set_source(cr, p);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
  }
  return picture;
}

Picture MakeListArrow() {
  Picture picture(32, 32);
  {
    Painter cr(picture);
    SquareFrame(cr);
    FourWayArrow(cr, 16, 16, 10.5, Rgb{240, 200, 40});
  }
  return picture;
}

Picture MakeListFrame() {
  Picture picture(32, 32);
  {
    Painter cr(picture);
    SquareFrame(cr);
  }
  return picture;
}

Picture MakeSplash() {
  Picture picture(155, 98);
  {
    Painter cr(picture);
    // The window is cut to the body ellipse (0,20)-(155,98) and the dome ellipse (40,0)-(115,70);
    // the saucer fills both, a little beyond, so no black seeps in at the cut.
    const SaucerShape shape{-0.5, 19.5, 156, 79, 39.5, -0.5, 76, 71, false};
    DrawSaucer(cr, shape, 0.2);
    // The caption sits on a dark display strip across the body, clear of the deck seams.
    const double stripX = 22;
    const double stripY = 42.5;
    const double stripW = 111;
    const double stripH = 21;
    const double corner = 5;
    // The rounded strip is built from four corner arcs, starting at the top right and going round
    // clockwise. It spans x 22–133 and y 42.5–63.5; the new sub-path avoids a stray line from the
    // current point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, stripX + stripW - corner, stripY + corner, corner, -kPi / 2, 0);
    cairo_arc(cr, stripX + stripW - corner, stripY + stripH - corner, corner, 0, kPi / 2);
    cairo_arc(cr, stripX + corner, stripY + stripH - corner, corner, kPi / 2, kPi);
    cairo_arc(cr, stripX + corner, stripY + corner, corner, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
    SetColour(cr, Rgb{28, 34, 30});
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{90, 96, 104});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Centred on 77.5, half the picture's width, at 2.2 pixels per grid unit. Letters are 13.2
    // tall, so they reach 59.7 and stay inside the strip.
    Caption(cr, "LOADING...", 77.5, 46.5, 2.2);
    // As in Wave, a wide dark stroke under a narrower bright one outlines each letter.
    cairo_set_line_width(cr, 4.2);
    SetColour(cr, Rgb{10, 40, 14});
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2.2);
    SetColour(cr, Rgb{60, 255, 80});
    cairo_stroke(cr);
  }
  return picture;
}

}  // namespace zentrix::assets
