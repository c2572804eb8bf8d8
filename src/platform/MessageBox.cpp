// The message box form: a title bar, the text word-wrapped, and an OK button.
#include "platform/MessageBox.h"

#include <algorithm>
#include <string>

#include "platform/App.h"
#include "platform/Form.h"

namespace zentrix {

namespace {

// Counts calls to ShowMessageBox. It rises before the box is built, so a box still on screen
// already counts.
int shownCount = 0;

class MessageBoxForm : public Form {
 public:
  MessageBoxForm(std::string_view title, std::string_view text) {
    caption = std::string(title);
    keyPreview = true;
    backColour = kButtonFace;
    const FontSpec font = MsSansSerif();
    // The text's width plus 2, held between 160 and 420 pixels. A short text measuring 100 gets a
    // 160-wide box, and a longer one wraps within 420.
    const int textWidth = std::clamp(TextWidth(font, text) + 2, 160, 420);
    // Height of the wrapped text, measured by laying it out once off screen.
    scratch_ = Surface(textWidth, 400);
    Painter probe(scratch_);
    const int textHeight =
        probe.TextBox(font, text, kWindowText, {0, 0, textWidth, 400}, TextAlign::Left, true);
    // From top to bottom: the title, a 20-pixel gap, the text, a 20-pixel gap, the 23-high button
    // and a 14-pixel margin. The extra 48 of width is the 24-pixel margin on each side that
    // message_ starts at.
    bounds = {0, 0, textWidth + 48, kTitleHeight + 20 + textHeight + 20 + 23 + 14};

    title_.caption = caption;
    title_.font = MsSansSerif(8.25, true);
    title_.foreColour = Rgb(255, 255, 255);
    title_.backColour = Rgb(0, 84, 166);
    title_.bounds = {2, 2, bounds.w - 4, kTitleHeight};
    Add(title_);

    message_.caption = std::string(text);
    message_.font = font;
    message_.transparent = true;
    message_.wordWrap = true;
    message_.bounds = {24, kTitleHeight + 20, textWidth, textHeight};
    Add(message_);

    ok_.caption = "OK";
    ok_.bounds = {(bounds.w - 75) / 2, bounds.h - 23 - 14, 75, 23};
    // Unloading ends the wait in ShowModal, so ShowMessageBox returns.
    ok_.onClick = [this] { Unload(); };
    Add(ok_);
  }

  void Paint(const Painter& painter) override {
    painter.FillRect({0, 0, bounds.w, bounds.h}, Rgb(100, 100, 100));
    painter.FillRect({1, 1, bounds.w - 2, bounds.h - 2}, backColour);
  }

  void OnKeyDown(int& keyCode) override {
    // keyPreview is on, so these keys reach the form before the focused OK button. Setting keyCode
    // to 0 keeps the button from also seeing them.
    if (keyCode == kKeyReturn || keyCode == kKeyEscape || keyCode == kKeySpace) {
      keyCode = 0;
      Unload();
    }
  }

 private:
  static constexpr int kTitleHeight = 20;
  Surface scratch_;
  Label title_;
  Label message_;
  PushButton ok_;
};

}  // namespace

void ShowMessageBox(std::string_view caption, std::string_view text) {
  ++shownCount;
  // The box lives on the stack, so it is destroyed as soon as ShowModal returns.
  MessageBoxForm box(caption, text);
  box.ShowModal();
}

int MessageBoxCount() {
  return shownCount;
}

}  // namespace zentrix
