// The base control and the toolkit's plain controls: label, panel, image, picture box, text box.
#include "platform/Control.h"

#include <algorithm>

#include "platform/App.h"
#include "platform/Form.h"

namespace zentrix {

// Takes this control out of its parent's child list and leaves its children parentless, without
// destroying them. The App, if there is one, is told to drop any reference it keeps to the
// control.
Control::~Control() {
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  for (Control* child : children_)
    child->parent_ = nullptr;
  if (App::Exists())
    App::Instance().ForgetControl(this);
}

// The child is appended to the end of the list, so it paints above its earlier siblings. It is not
// taken out of any earlier parent's list, and adding it twice lists it twice.
void Control::Add(Control& child) {
  child.parent_ = this;
  children_.push_back(&child);
}

// Walks up to the outermost control. The result is null when that control is not a Form, for
// example a control not yet added anywhere.
Form* Control::FormOf() {
  Control* c = this;
  while (c->parent_ != nullptr)
    c = c->parent_;
  return dynamic_cast<Form*>(c);
}

const Form* Control::FormOf() const {
  return const_cast<Control*>(this)->FormOf();
}

void Control::Paint(const Painter&) {}
void Control::MouseMove(const MouseEvent& e) {
  if (onMouseMove)
    onMouseMove(e);
}
void Control::MouseDown(const MouseEvent& e) {
  if (onMouseDown)
    onMouseDown(e);
}
void Control::MouseUp(const MouseEvent& e) {
  if (onMouseUp)
    onMouseUp(e);
}
void Control::Click() {
  if (onClick)
    onClick();
}
void Control::KeyDown(int&) {}
void Control::TextInput(std::string_view) {}

// Invalidates the control's whole bounds, in form coordinates. Nothing happens without an App or
// an owning form, and App::InvalidateRect ignores a hidden form.
void Control::Invalidate() const {
  if (!App::Exists())
    return;
  if (const Form* form = FormOf()) {
    const Point p = PositionInForm();
    App::Instance().InvalidateRect(*form, {p.x, p.y, bounds.w, bounds.h});
  }
}

Point Control::PositionInForm() const {
  // The outermost control is the form; its own bounds hold only its size.
  Point p;
  // A control at (5, 5) in a panel at (10, 20) in a form gives (15, 25). The loop stops before the
  // form, so the form's own position is never added.
  for (const Control* c = this; c->parent_ != nullptr; c = c->parent_) {
    p.x += c->bounds.x;
    p.y += c->bounds.y;
  }
  return p;
}

Point Control::PositionInWindow() const {
  Point p = PositionInForm();
  const Form* form = FormOf();
  // The form's place on the screen comes from the App. Without an App, the position within the
  // form is returned as it is.
  if (form != nullptr && App::Exists()) {
    const Rect r = App::Instance().FormRect(*form);
    p.x += r.x;
    p.y += r.y;
  }
  return p;
}

// --- Label --------------------------------------------------------------------------------

void Label::Paint(const Painter& painter) {
  // A transparent label paints only its text, so whatever is beneath shows through around it.
  if (!transparent)
    painter.FillRect({0, 0, bounds.w, bounds.h}, backColour);
  painter.TextBox(font, caption, foreColour, {0, 0, bounds.w, bounds.h}, alignment, wordWrap);
}

// --- Panel --------------------------------------------------------------------------------

void Panel::Paint(const Painter& painter) {
  painter.FillRect({0, 0, bounds.w, bounds.h}, backColour);
}

// --- Image --------------------------------------------------------------------------------

void Image::Paint(const Painter& painter) {
  if (picture != nullptr)
    painter.Picture(*picture, 0, 0);
}

// --- PictureBox ---------------------------------------------------------------------------

void PictureBox::CreateDrawingSurface() {
  // The surface fills the box inside its border, at least 0 x 0, and starts in the back colour.
  // ShowSurface(nullptr) goes back to showing this surface rather than a borrowed one.
  int inset = border ? kBorder : 0;
  surface_ = Surface(std::max(0, bounds.w - 2 * inset), std::max(0, bounds.h - 2 * inset),
                     ToPixel(backColour));
  ShowSurface(nullptr);
}

void PictureBox::ShowSurface(Surface* picture) {
  // A borrowed picture is shown through a view onto its pixels and stride, cut to the drawing
  // area. The picture must stay alive while it is shown.
  showingOther_ = picture != nullptr;
  if (picture == nullptr) {
    shownView_ = Surface();
    return;
  }
  const int inset = border ? kBorder : 0;
  const int w = std::min(picture->Width(), bounds.w - 2 * inset);
  const int h = std::min(picture->Height(), bounds.h - 2 * inset);
  shownView_ = Surface::View(picture->Data(), w, h, picture->Stride());
}

void PictureBox::Paint(const Painter& painter) {
  const int inset = border ? kBorder : 0;
  const Rect inside{inset, inset, bounds.w - 2 * inset, bounds.h - 2 * inset};
  // A repaint inside the drawing area (nearly every one in play) has no border to draw.
  const Point o = painter.Origin();
  // The border is painted only when the clip reaches outside the drawing area. A clip wholly
  // inside it, with the painter's origin added, skips the border.
  if (border && !inside.Offset(o.x, o.y).Covers(painter.Clip()))
    painter.SunkenBorder({0, 0, bounds.w, bounds.h});
  painter.Child(inside).Picture(DrawingSurface(), 0, 0);
}

void PictureBox::InvalidateDrawingArea(std::span<const Rect> changed) const {
  // Each rect is in drawing-surface coordinates. It is clipped to the surface and moved by the
  // box's place in the form plus the border inset. With the box at (40, 30) and a 2-pixel inset,
  // {0, 0, 8, 8} becomes {42, 32, 8, 8}.
  const Form* form = App::Exists() ? FormOf() : nullptr;
  if (form == nullptr)
    return;
  // The form and the place are looked up once for every part: a tick hands over dozens.
  const int inset = border ? kBorder : 0;
  const Point p = PositionInForm();
  const Rect surface{0, 0, DrawingSurface().Width(), DrawingSurface().Height()};
  App& app = App::Instance();
  for (const Rect& r : changed) {
    const Rect area = r.Intersect(surface);
    if (!area.Empty())
      app.InvalidateRect(*form, area.Offset(p.x + inset, p.y + inset));
  }
}

// Only the part of the drawing surface that lies inside the border is solid. The compositor paints
// that part from this control alone, skipping what lies beneath.
Rect PictureBox::OpaqueArea() const {
  const int inset = border ? kBorder : 0;
  return Rect{inset, inset, DrawingSurface().Width(), DrawingSurface().Height()}.Intersect(
      {inset, inset, bounds.w - 2 * inset, bounds.h - 2 * inset});
}

bool PictureBox::HitTest(int x, int y) const {
  const int inset = border ? kBorder : 0;
  // Points on the border do not hit the box.
  return x >= inset && y >= inset && x < bounds.w - inset && y < bounds.h - inset;
}

// `inner` is always filled in with the shifted coordinates. The return value says whether they
// fall inside the drawing area.
bool PictureBox::ToDrawingArea(const MouseEvent& e, MouseEvent& inner) const {
  inner = e;
  const int inset = border ? kBorder : 0;
  inner.x -= static_cast<float>(inset);
  inner.y -= static_cast<float>(inset);
  // The border is not part of the drawing area, and neither is anything beyond it that a held
  // button drags the pointer over: the box's handlers only ever hear points inside it.
  return inner.x >= 0.0f && inner.y >= 0.0f && inner.x < static_cast<float>(bounds.w - 2 * inset) &&
         inner.y < static_cast<float>(bounds.h - 2 * inset);
}

void PictureBox::MouseMove(const MouseEvent& e) {
  MouseEvent inner;
  if (ToDrawingArea(e, inner))
    Control::MouseMove(inner);
}
void PictureBox::MouseDown(const MouseEvent& e) {
  MouseEvent inner;
  if (ToDrawingArea(e, inner))
    Control::MouseDown(inner);
}
void PictureBox::MouseUp(const MouseEvent& e) {
  MouseEvent inner;
  if (ToDrawingArea(e, inner))
    Control::MouseUp(inner);
}

// --- PushButton ---------------------------------------------------------------------------

PushButton::PushButton() {
  alignment = TextAlign::Centre;
  backColour = kButtonFace;
}

void PushButton::Paint(const Painter& painter) {
  painter.FillRect({0, 0, bounds.w, bounds.h}, backColour);
  // A raised bevel: white top and left edges, dark bottom and right edges, and a grey inner shadow
  // one pixel in.
  painter.FillRect({0, 0, bounds.w, 1}, Rgb(255, 255, 255));
  painter.FillRect({0, 0, 1, bounds.h}, Rgb(255, 255, 255));
  painter.FillRect({0, bounds.h - 1, bounds.w, 1}, Rgb(64, 64, 64));
  painter.FillRect({bounds.w - 1, 0, 1, bounds.h}, Rgb(64, 64, 64));
  painter.FillRect({1, bounds.h - 2, bounds.w - 2, 1}, Rgb(160, 160, 160));
  painter.FillRect({bounds.w - 2, 1, 1, bounds.h - 2}, Rgb(160, 160, 160));
  // Centres one line of text vertically; the TextBox rect starts at that offset.
  int textTop = (bounds.h - FontLineHeight(font)) / 2;
  painter.TextBox(font, caption, foreColour, {0, textTop, bounds.w, bounds.h}, TextAlign::Centre,
                  false);
}

// --- TextBox ------------------------------------------------------------------------------

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx. Every other byte starts a character.
bool IsContinuationByte(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CountChars(std::string_view s) {
  return static_cast<int>(
      std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuationByte(c); }));
}

}  // namespace

TextBox::TextBox() {
  cursor = Cursor::Arrow;
}

int TextBox::CharCount() const {
  return CountChars(text_);
}

// Maps a character index to a byte index. For "éa" (bytes C3 A9 61), 0 gives 0, 1 gives 2, and any
// index of 2 or more gives 3, the text's length.
size_t TextBox::ByteOffset(int chars) const {
  size_t i = 0;
  int seen = 0;
  while (i < text_.size()) {
    if (!IsContinuationByte(text_[i])) {
      if (seen == chars)
        return i;
      ++seen;
    }
    ++i;
  }
  return text_.size();
}

// Replacing the text puts the caret at its end with nothing selected.
void TextBox::SetText(std::string_view text) {
  text_ = std::string(text);
  Collapse(CharCount());
  Invalidate();
}

// Both values are clamped to the text. With 5 characters, Select(3, 10) gives start 3, length 2
// and the caret at 5.
void TextBox::Select(int start, int length) {
  int count = CharCount();
  selStart_ = std::clamp(start, 0, count);
  selLength_ = std::clamp(length, 0, count - selStart_);
  caret_ = selStart_ + selLength_;
  Invalidate();
}

// The caret is clamped to 0..CharCount() and any selection goes. There is no repaint here; callers
// invalidate.
void TextBox::Collapse(int position) {
  caret_ = std::clamp(position, 0, CharCount());
  selStart_ = caret_;
  selLength_ = 0;
}

void TextBox::DeleteSelection() {
  if (selLength_ == 0)
    return;
  size_t from = ByteOffset(selStart_), to = ByteOffset(selStart_ + selLength_);
  text_.erase(from, to - from);
  Collapse(selStart_);
}

// Keys not handled here return before Invalidate. Left and Right with a selection move to its
// start or its end; without one they step one character, clamped at the ends.
void TextBox::KeyDown(int& keyCode) {
  if (!enabled)
    return;
  switch (keyCode) {
    case kKeyBack:
      if (selLength_ > 0) {
        DeleteSelection();
      } else if (caret_ > 0) {
        // Backspace selects the character before the caret and then deletes it as a selection.
        Select(caret_ - 1, 1);
        DeleteSelection();
      }
      break;
    case kKeyDelete:
      if (selLength_ > 0) {
        DeleteSelection();
      } else if (caret_ < CharCount()) {
        Select(caret_, 1);
        DeleteSelection();
      }
      break;
    case kKeyLeft:
      Collapse(selLength_ > 0 ? selStart_ : caret_ - 1);
      break;
    case kKeyRight:
      Collapse(selLength_ > 0 ? selStart_ + selLength_ : caret_ + 1);
      break;
    case kKeyHome:
      Collapse(0);
      break;
    case kKeyEnd:
      Collapse(CharCount());
      break;
    default:
      return;
  }
  Invalidate();
}

void TextBox::TextInput(std::string_view text) {
  if (!enabled)
    return;
  // The selection is deleted even when nothing typed fits afterwards. A maxLength of 0 or less
  // means no limit.
  DeleteSelection();
  // Typing stops at the maximum length; what does not fit is dropped, character by character.
  size_t pos = 0;
  while (pos < text.size()) {
    size_t len = 1;
    // Groups a lead byte with its continuation bytes, so one whole character is inserted at a
    // time.
    while (pos + len < text.size() && IsContinuationByte(text[pos + len]))
      ++len;
    if (maxLength > 0 && CharCount() >= maxLength)
      break;
    text_.insert(ByteOffset(caret_), text.substr(pos, len));
    Collapse(caret_ + 1);
    pos += len;
  }
  Invalidate();
}

void TextBox::MouseDown(const MouseEvent& e) {
  if (!enabled)
    return;
  // Place the caret at the character nearest the click.
  int best = 0;
  float bestDistance = 1e9f;
  // Each caret position is measured from the same 2-pixel left inset that Paint uses. Every
  // position from 0 to CharCount() is tried, and on equal distance the earlier one wins.
  for (int i = 0; i <= CharCount(); ++i) {
    float x = 2.0f +
              static_cast<float>(TextWidth(font, std::string_view(text_).substr(0, ByteOffset(i))));
    float d = std::abs(x - e.x);
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  Collapse(best);
  // The click handler runs after the caret has moved.
  Control::MouseDown(e);
  Invalidate();
}

void TextBox::FocusChanged(bool focused) {
  focused_ = focused;
  Invalidate();
}

void TextBox::Paint(const Painter& painter) {
  painter.FillRect({0, 0, bounds.w, bounds.h}, backColour);
  const int textTop = (bounds.h - FontLineHeight(font)) / 2;
  const int x0 = 2;
  // The highlight spans the selection's pixel extent. The whole text is drawn over it, and then
  // the selected part is drawn again in the highlight text colour.
  if (focused_ && selLength_ > 0) {
    int a = TextWidth(font, std::string_view(text_).substr(0, ByteOffset(selStart_)));
    int b = TextWidth(font, std::string_view(text_).substr(0, ByteOffset(selStart_ + selLength_)));
    painter.FillRect({x0 + a, textTop, b - a, FontLineHeight(font)}, kHighlight);
  }
  painter.Text(font, text_, enabled ? foreColour : Rgb(109, 109, 109), x0, textTop);
  if (focused_ && selLength_ > 0) {
    // Redraw the selected part in the highlight text colour over the highlight.
    size_t from = ByteOffset(selStart_), to = ByteOffset(selStart_ + selLength_);
    int a = TextWidth(font, std::string_view(text_).substr(0, from));
    painter.Text(font, std::string_view(text_).substr(from, to - from), kHighlightText, x0 + a,
                 textTop);
  } else if (focused_ && enabled) {
    int c = TextWidth(font, std::string_view(text_).substr(0, ByteOffset(caret_)));
    painter.FillRect({x0 + c, textTop, 1, FontLineHeight(font)}, foreColour);
  }
}

}  // namespace zentrix
