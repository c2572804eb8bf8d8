// The four looks of the screens' hover buttons.
#include "widgets/ScreenLooks.h"

#include "platform/Fonts.h"

namespace zentrix {

namespace {

// These colours are shared by all four looks.
constexpr Colour kPaleGreen = Rgb(192, 255, 192);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kBlack = Rgb(0, 0, 0);

// Every screen button shares the pale-green face with a green border and caption.
PropertyBag GreenButton(std::string_view caption, bool colourChange) {
  // The border width is written as int16_t{10} so that it is stored as the 16-bit kind; a plain 10
  // would be the 32-bit integer kind.
  return PropertyBag{
      {"Font", StopD(18)},
      {"BorderWidth", int16_t{10}},
      {"Caption", caption},
      {"Old_MouseBackColor", kPaleGreen},
      {"Old_MouseBorderColor", kGreen},
      {"Old_MouseFontColor", kGreen},
      {"ColourChange", colourChange},
  };
}

}  // namespace

// This look is built directly rather than through GreenButton: a black face, a black caption, a
// different font, and ColourChange off.
PropertyBag BackdropLook(std::string_view caption) {
  return PropertyBag{
      {"Font", MsSansSerif(8.25)},
      {"BorderWidth", int16_t{10}},
      {"Caption", caption},
      {"Old_MouseBackColor", kBlack},
      {"Old_MouseBorderColor", kGreen},
      {"Old_MouseFontColor", kBlack},
      {"ColourChange", false},
  };
}

PropertyBag TitleLook(std::string_view caption) {
  return GreenButton(caption, false);
}

PropertyBag ChoiceLook(std::string_view caption, Colour hoverBorder) {
  // With keeps the seven shared keys in their places and appends the three New_ hover keys after
  // ColourChange.
  return GreenButton(caption, true)
      .With({
          {"New_MouseBackColor", Rgb(192, 192, 255)},
          {"New_MouseBorderColor", hoverBorder},
          {"New_MouseFontColor", Rgb(0, 0, 192)},
      });
}

// It differs from ChoiceLook only in its hover keys: a pale yellow face, a green border, an orange
// caption.
PropertyBag ConfirmLook(std::string_view caption) {
  return GreenButton(caption, true)
      .With({
          {"New_MouseBackColor", Rgb(255, 255, 192)},
          {"New_MouseBorderColor", kGreen},
          {"New_MouseFontColor", Rgb(255, 128, 0)},
      });
}

}  // namespace zentrix
