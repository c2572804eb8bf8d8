// Controls: the rectangles of a form that paint themselves and receive the mouse and keys.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Fonts.h"
#include "platform/Geometry.h"
#include "platform/Keys.h"
#include "platform/Painter.h"
#include "platform/Raster.h"

namespace zentrix {

class Form;

enum class Cursor { Arrow, Cross };

// Mouse arguments in the receiving control's own pixels; x is a floating value. A press or a
// release names its button; a move names every button held.
struct MouseEvent {
  int button = 0;  // kLeftButton, kRightButton, kMiddleButton
  int shift = 0;   // kShiftMask, kCtrlMask, kAltMask
  float x = 0.0f;
  float y = 0.0f;
};

// Windows' system colours that the layouts name.
inline constexpr Colour kButtonFace = Rgb(240, 240, 240);
inline constexpr Colour kWindowText = Rgb(0, 0, 0);
inline constexpr Colour kHighlightText = Rgb(255, 255, 255);
inline constexpr Colour kHighlight = Rgb(0, 120, 215);

class Control {
 public:
  Control() = default;
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // Puts `child` into this control, above the children added before it.
  void Add(Control& child);
  Control* Parent() const { return parent_; }
  const std::vector<Control*>& Children() const { return children_; }
  Form* FormOf();
  const Form* FormOf() const;

  Rect bounds;  // in the parent's pixels
  bool visible = true;
  bool enabled = true;
  Cursor cursor = Cursor::Arrow;
  std::string toolTip;

  std::function<void(const MouseEvent&)> onMouseMove;
  std::function<void(const MouseEvent&)> onMouseDown;
  std::function<void(const MouseEvent&)> onMouseUp;
  std::function<void()> onClick;

  // Paints the control itself; its children are painted afterwards, above it.
  virtual void Paint(const Painter& painter);
  // The part of the control (in its own pixels) that Paint covers with solid colour, whatever
  // lies beneath: a repaint there need not paint what is under it. None by default.
  virtual Rect OpaqueArea() const { return {}; }
  // Whether a point in the control's own pixels belongs to it.
  virtual bool HitTest(int x, int y) const {
    return x >= 0 && y >= 0 && x < bounds.w && y < bounds.h;
  }

  virtual void MouseMove(const MouseEvent& e);
  virtual void MouseDown(const MouseEvent& e);
  virtual void MouseUp(const MouseEvent& e);
  virtual void Click();
  virtual bool AcceptsFocus() const { return false; }
  virtual void KeyDown(int& keyCode);
  virtual void TextInput(std::string_view text);
  virtual void FocusChanged(bool /*focused*/) {}

  // Asks for the control's rectangle to be painted again at the next redraw.
  void Invalidate() const;

  // The control's top-left corner in its form's pixels, and in the window's design pixels.
  Point PositionInForm() const;
  Point PositionInWindow() const;

 private:
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
};

// A text label: transparent or filled, aligned, optionally word-wrapped, clipped to its box.
class Label : public Control {
 public:
  std::string caption;
  FontSpec font = MsSansSerif();
  Colour foreColour = kWindowText;
  Colour backColour = kButtonFace;
  bool transparent = false;
  TextAlign alignment = TextAlign::Left;
  bool wordWrap = false;

  void Paint(const Painter& painter) override;
  Rect OpaqueArea() const override { return transparent ? Rect{} : Rect{0, 0, bounds.w, bounds.h}; }
};

// A frame without border, or any plain filled rectangle that holds other controls.
class Panel : public Control {
 public:
  Colour backColour = kButtonFace;
  void Paint(const Painter& painter) override;
  Rect OpaqueArea() const override { return {0, 0, bounds.w, bounds.h}; }
};

// A picture shown at the control's top-left corner. The picture is referenced, not copied, so a
// holder can tell which picture an image shows by identity.
class Image : public Control {
 public:
  const Surface* picture = nullptr;
  void Paint(const Painter& painter) override;
  Rect OpaqueArea() const override {
    return picture != nullptr ? Rect{0, 0, picture->Width(), picture->Height()}.Intersect(
                                    {0, 0, bounds.w, bounds.h})
                              : Rect{};
  }
};

// A picture box with the single sunken border; it draws its own raster inside the border.
class PictureBox : public Control {
 public:
  static constexpr int kBorder = 2;
  Colour backColour = Rgb(64, 64, 64);
  bool border = true;

  // Sizes the drawing surface to the inside of the border and fills it with `backColour`; the
  // box shows its own surface again.
  void CreateDrawingSurface();
  // The drawing area shows the pixels of `picture` (from its top-left corner, as much of it as
  // the area holds) instead of the box's own surface, or its own surface again for null. The box
  // keeps a view of those pixels as they are now: the owner shows the surface again after
  // remaking or trading it, and shows null before it goes. Showing is not a change on screen:
  // what differs from before is for the caller to invalidate.
  void ShowSurface(Surface* picture);
  // The parts `changed` of the drawing surface (in its own pixels) are to be shown again.
  void InvalidateDrawingArea(std::span<const Rect> changed) const;
  // What the drawing area shows: its own surface, or the view of the one shown in it.
  Surface& DrawingSurface() { return showingOther_ ? shownView_ : surface_; }
  const Surface& DrawingSurface() const { return showingOther_ ? shownView_ : surface_; }
  int ScaleWidth() const { return surface_.Width(); }

  void Paint(const Painter& painter) override;
  // The drawing area, which its raster covers.
  Rect OpaqueArea() const override;
  // Only the drawing area inside the border takes the mouse; events carry its coordinates.
  bool HitTest(int x, int y) const override;
  void MouseMove(const MouseEvent& e) override;
  void MouseDown(const MouseEvent& e) override;
  void MouseUp(const MouseEvent& e) override;

 private:
  // The event in the drawing area's pixels; false when it lies outside the drawing area.
  bool ToDrawingArea(const MouseEvent& e, MouseEvent& inner) const;
  Surface surface_;
  Surface shownView_;
  bool showingOther_ = false;
};

// A plain push button with a raised edge, for the platform's own message box.
class PushButton : public Label {
 public:
  PushButton();
  void Paint(const Painter& painter) override;
};

// A single-line text box fed by text input.
class TextBox : public Control {
 public:
  TextBox();
  std::string Text() const { return text_; }
  void SetText(std::string_view text);
  int maxLength = 0;  // 0: no limit; counted in characters
  FontSpec font = MsSansSerif();
  Colour foreColour = kWindowText;
  Colour backColour = Rgb(255, 255, 255);

  // Selects `length` characters from `start` (both in characters, clamped to the text).
  void Select(int start, int length);
  int SelStart() const { return selStart_; }
  int SelLength() const { return selLength_; }
  int CaretPosition() const { return caret_; }
  bool Focused() const { return focused_; }

  bool AcceptsFocus() const override { return enabled && visible; }
  void Paint(const Painter& painter) override;
  Rect OpaqueArea() const override { return {0, 0, bounds.w, bounds.h}; }
  void KeyDown(int& keyCode) override;
  void TextInput(std::string_view text) override;
  void MouseDown(const MouseEvent& e) override;
  void FocusChanged(bool focused) override;

 private:
  int CharCount() const;
  size_t ByteOffset(int chars) const;
  void DeleteSelection();
  void Collapse(int position);

  std::string text_;  // UTF-8
  int selStart_ = 0;
  int selLength_ = 0;
  int caret_ = 0;
  bool focused_ = false;
};

}  // namespace zentrix
