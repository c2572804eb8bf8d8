// The pictures and sounds the game ships, each made by one function of the generator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace zentrix::assets {

// Sprite sheets: images on the upper row, masks on the lower.
inline constexpr int kShipFrames = 12;
inline constexpr int kShipFrameWidth = 76;
inline constexpr int kShipFrameHeight = 51;

// Footprint width of ship frame k: the wings foreshorten as the ship turns about its axis.
int ShipWidth(int frame);

Picture MakeShipSheet();
Picture MakeShieldedShipSheet();
Picture MakeAlienSheet();
Picture MakeExplosionSheet();
Picture MakeShotSheet();
Picture MakeWarheadSheet();
Picture MakeStarSheet();
Picture MakeBackdrop();

// Single pictures: panel and shop icons, the unused list pictures, the splash.
Picture MakeSideIcon(int index);
Picture MakeUnavailable();
Picture MakeListArrow();
Picture MakeListFrame();
Picture MakeSplash();

// The desktop icon: the saucer on a clear background, drawn afresh at each size from the same
// paths, so every size is sharp rather than a shrunken copy of another.
inline constexpr int kIconDesignSize = 64;  // the square the saucer is laid out in
inline constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
Picture MakeDesktopIcon(int size = kIconDesignSize);
// The same icon as an SVG file of kIconDesignSize user units square; false when it can't be
// written.
bool WriteScalableIcon(const std::string& path);

// Where a saucer's parts go: the body ellipse's box, the dome ellipse's box (only its upper half
// shows, standing on the body), and whether the exhaust bump under the body is drawn.
struct SaucerShape {
  double bodyX, bodyY, bodyW, bodyH;
  double domeX, domeY, domeW, domeH;
  bool bump;
};

// Draws the saucer into any Cairo context. spin is the turn of the rim in radians; seams and
// lights repeat every quarter turn.
void DrawSaucer(cairo_t* cr, const SaucerShape& shape, double spin);

// Sound cues: 16-bit mono samples at kSampleRate.
inline constexpr int kSampleRate = 22050;
std::vector<int16_t> MakeCue(int number);
std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples);

}  // namespace zentrix::assets
