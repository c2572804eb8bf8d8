// Helpers the screens share for putting their stored-property buttons and labels in place.
#pragma once

#include <string_view>

#include "platform/Control.h"
#include "platform/Fonts.h"
#include "widgets/GroovyLabel.h"
#include "widgets/PropertyBag.h"

namespace zentrix {

// Creates `button` from its stored properties, puts it at `r` and into `parent`, above the
// controls added before it. Every screen button is made this way, never set up by hand.
inline void PlaceButton(Control& parent, GroovyLabel& button, const Rect& r,
                        const PropertyBag& properties) {
  button.ReadProperties(properties, MsSansSerif());
  button.Move(r);
  parent.Add(button);
}

// A label as the screens' tables describe them: text, box, colours, alignment.
inline void PlaceLabel(Control& parent, Label& label, const Rect& r, std::string_view caption,
                       Colour foreColour, bool transparent, Colour backColour = Rgb(0, 0, 0),
                       TextAlign alignment = TextAlign::Left, bool wordWrap = false,
                       FontSpec font = MsSansSerif()) {
  label.bounds = r;
  label.caption = caption;
  label.foreColour = foreColour;
  label.transparent = transparent;
  label.backColour = backColour;
  label.alignment = alignment;
  label.wordWrap = wordWrap;
  label.font = font;
  parent.Add(label);
}

}  // namespace zentrix
