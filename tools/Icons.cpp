// The desktop icon at every size the icon theme asks for, and as a scalable SVG.
#include <cairo-svg.h>

#include "Art.h"

namespace zentrix::assets {

namespace {

// The saucer fills the width of the square and sits a little above its middle, the dome's top
// and the exhaust's bottom about equally far from the edges.
void DrawIcon(cairo_t* cr) {
  const SaucerShape shape{2, 24, 60, 26, 17, 8, 30, 30, true};
  DrawSaucer(cr, shape, 0.2);
}

}  // namespace

Picture MakeDesktopIcon(int size) {
  Picture picture(size, size, true);
  {
    Painter cr(picture);
    cairo_scale(cr, static_cast<double>(size) / kIconDesignSize,
                static_cast<double>(size) / kIconDesignSize);
    DrawIcon(cr);
  }
  return picture;
}

bool WriteScalableIcon(const std::string& path) {
  cairo_surface_t* surface =
      cairo_svg_surface_create(path.c_str(), kIconDesignSize, kIconDesignSize);
  // Pixels rather than points: the icon's size then matches its view box one to one.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  DrawIcon(cr);
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(surface);
  return written;
}

}  // namespace zentrix::assets
