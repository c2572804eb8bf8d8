// The four looks of the screens' hover buttons, as stored settings a screen starts from and
// overrides key by key.
#pragma once

#include <string_view>

#include "platform/Raster.h"
#include "widgets/PropertyBag.h"

namespace zentrix {

// The hover border of a choice button: navy on the main menu, green on every other screen.
inline constexpr Colour kMainMenuHoverBorder = Rgb(0, 0, 128);
inline constexpr Colour kChoiceHoverBorder = Rgb(0, 128, 0);

// Element 0 of a screen's array: the whole-window black panel that never lights. The save and
// load dialogs give it the caption "Label" (black on black).
PropertyBag BackdropLook(std::string_view caption = "");
// The bar across the top of a screen (and the shop's panel behind the item details, without
// caption); it never lights.
PropertyBag TitleLook(std::string_view caption);
// A button that lights blue.
PropertyBag ChoiceLook(std::string_view caption, Colour hoverBorder);
// "ok", "cancel", "save", "Load", "Quit": a button that lights yellow with an orange caption.
PropertyBag ConfirmLook(std::string_view caption);

}  // namespace zentrix
