// The hover button of every screen: a rounded rectangle with a centred caption that lights up
// under the mouse and goes out when its screen says so.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Control.h"
#include "platform/Fonts.h"
#include "platform/Raster.h"
#include "widgets/PropertyBag.h"
#include "widgets/RoundedShape.h"

namespace zentrix {

// The caption component: one line of text, transparent, centred across the label's width.
struct CaptionLabel {
  std::string caption = "Label";
  FontSpec font = MsSansSerif();
  Colour textColour = Rgb(0, 0, 0);
  // Where the layout put the label. The top is kept fractional as the layout computes it; the
  // label's box on screen starts at that top rounded half to even.
  double left = 0.0;
  double top = 0.0;
  int width = 0;

  int PixelTop() const;
  int Height() const { return FontLineHeight(font); }
  Rect Box() const;
};

class GroovyLabel : public Control {
 public:
  // The stored properties' defaults.
  static constexpr int16_t kDefaultBorderWidth = 20;
  static constexpr Colour kDefaultBackColour = Rgb(255, 255, 255);
  static constexpr Colour kDefaultBorderColour = Rgb(128, 128, 128);
  static constexpr Colour kDefaultFontColour = Rgb(0, 0, 0);
  static constexpr const char* kDefaultCaption = "Label1";

  GroovyLabel();

  // --- members, in the order of the control's interface -------------------------------------
  bool Enabled() const { return enabled; }
  // A disabled button raises no events and so never lights; its look stays as it is.
  void SetEnabled(bool newEnabled) { enabled = newEnabled; }

  const FontSpec& Font() const { return label1_.font; }
  void SetFont(const FontSpec& newFont);

  // Lays the control out, then repaints it.
  void Refresh();

  const std::string& Caption() const { return label1_.caption; }
  // The label keeps its place; the next layout is what moves it.
  void SetCaption(std::string_view newCaption);

  // Back to the normal colours, when lit and hover colouring is on.
  virtual void ColorReset();

  int16_t BorderWidth() const { return static_cast<int16_t>(shape1_.borderWidth); }
  void SetBorderWidth(int16_t newBorderWidth);

  // The fill showing now: the hover fill while lit. Writing sets both what shows and the normal
  // fill, so a lit button shows the new colour at once and keeps it after ColorReset.
  Colour BackColor() const { return shape1_.fill; }
  void SetBackColor(Colour newBackColor);
  Colour BorderColor() const { return shape1_.border; }
  void SetBorderColor(Colour newBorderColor);
  Colour FontColor() const { return label1_.textColour; }
  void SetFontColor(Colour newFontColor);

  // The hover colours are stored only; they show at the next lighting.
  Colour MouseBorderColor() const { return mouseBorderColor_; }
  void SetMouseBorderColor(Colour newMouseBorderColor) { mouseBorderColor_ = newMouseBorderColor; }
  Colour MouseBackColor() const { return mouseBackColor_; }
  void SetMouseBackColor(Colour newMouseBackColor) { mouseBackColor_ = newMouseBackColor; }
  Colour MouseFontColor() const { return mouseFontColor_; }
  void SetMouseFontColor(Colour newMouseFontColor) { mouseFontColor_ = newMouseFontColor; }

  // Stored only: switching it off while lit leaves the hover colours showing, since ColorReset
  // then does nothing.
  bool ColourChange() const { return colourChange_; }
  void SetColourChange(bool newColourChange) { colourChange_ = newColourChange; }

  bool Hovering() const { return hovering_; }

  // --- the normal colours, for the record ---------------------------------------------------
  Colour NormalBackColor() const { return normalBackColor_; }
  Colour NormalBorderColor() const { return normalBorderColor_; }
  Colour NormalFontColor() const { return normalFontColor_; }

  // --- placing ----------------------------------------------------------------------------
  // Moves and sizes the control, then lays it out. A size the layout cannot take (a negative
  // width or height) leaves the control 100 x 100.
  void Move(const Rect& r);
  void SetBounds(const Rect& r) { Move(r); }

  // --- stored properties --------------------------------------------------------------------
  // Reads the instance's settings; `windowFont` is the font of the window holding the button,
  // the default of "Font". Leaves the button not lit.
  void ReadProperties(const PropertyBag& bag, const FontSpec& windowFont = MsSansSerif());
  void WriteProperties(PropertyBag& bag, const FontSpec& windowFont = MsSansSerif()) const;
  // A button placed for the first time, before anything is stored.
  void InitProperties();
  bool AutoRedraw() const { return autoRedraw_; }

  // --- the components, for the record -------------------------------------------------------
  const RoundedShape& Shape1() const { return shape1_; }
  const CaptionLabel& Label1() const { return label1_; }

  // --- the platform's side ------------------------------------------------------------------
  void Paint(const Painter& painter) override;
  // The rounded rectangle's band between its corners.
  Rect OpaqueArea() const override;
  void MouseMove(const MouseEvent& e) override;
  void Click() override;

 protected:
  // Asks for the control to be drawn again.
  virtual void Repaint();

 private:
  void Layout();
  // Screens may write `bounds` directly; a size not yet laid out is laid out before use, as the
  // resize would have done.
  void LayOutIfResized();
  void ShowColours(Colour fill, Colour border, Colour text);

  RoundedShape shape1_;
  CaptionLabel label1_;
  bool colourChange_ = false;
  bool hovering_ = false;
  bool autoRedraw_ = false;
  Colour normalBackColor_ = 0;
  Colour normalBorderColor_ = 0;
  Colour normalFontColor_ = 0;
  Colour mouseBackColor_ = 0;
  Colour mouseBorderColor_ = 0;
  Colour mouseFontColor_ = 0;
  int laidOutWidth_ = -1;
  int laidOutHeight_ = -1;
};

}  // namespace zentrix
