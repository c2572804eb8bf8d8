// The about screen's layout and its two ways out.
#include "screens/AboutForm.h"

#include "screens/Layout.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {

namespace {
constexpr Colour kWhite = Rgb(255, 255, 255);
}

AboutForm::AboutForm() {
  caption = "About";
  backColour = Rgb(0, 0, 0);
  placement = FormPlacement::Centred;
  bounds = {0, 0, 404, 333};

  PlaceButton(*this, GroovyLabel1[0], {0, 0, 404, 333}, BackdropLook());
  // The frame sits over the backdrop, so clicks on the text never reach the backdrop's close.
  Frame1.bounds = {16, 48, 369, 217};
  Frame1.backColour = Rgb(0, 0, 0);
  Add(Frame1);
  PlaceLabel(Frame1, Label2, {0, 8, 369, 57}, kAboutText, kWhite, true, 0, TextAlign::Centre, true);
  PlaceLabel(Frame1, Label3, {0, 72, 369, 17}, "Pause game - P", kWhite, true, 0,
             TextAlign::Centre);
  PlaceLabel(Frame1, Label4, {0, 88, 369, 17}, "Launch nuke - Enter", kWhite, true, 0,
             TextAlign::Centre);
  PlaceLabel(Frame1, Label5, {0, 104, 369, 17}, "Show / Hide menu - Escape", kWhite, true, 0,
             TextAlign::Centre);
  PlaceLabel(Frame1, Label1, {0, 160, 369, 57}, kCreditsText, kWhite, true, 0, TextAlign::Centre,
             true);
  PlaceButton(*this, GroovyLabel0, {0, 0, 404, 40}, TitleLook("About"));
  PlaceButton(*this, GroovyLabel1[1], {304, 293, 100, 40}, ConfirmLook("ok"));

  WireButtons(
      GroovyLabel1, [this](int index) { GroovyLabel1_Click(index); },
      [this](int index, const MouseEvent& e) { GroovyLabel1_MouseMove(index, e); });
}

void AboutForm::GroovyLabel1_Click(int /*index*/) {
  // "ok" and the backdrop alike: the screen is made afresh at its next showing.
  Unload();
}

void AboutForm::GroovyLabel1_MouseMove(int index, const MouseEvent& /*e*/) {
  ResetOtherButtons(GroovyLabel1, index);
}

}  // namespace zentrix
