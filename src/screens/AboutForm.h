// The about screen: what the game is, its keys, and a word on where its art comes from.
#pragma once

#include "platform/Control.h"
#include "platform/Form.h"
#include "widgets/ButtonArray.h"
#include "widgets/GroovyLabel.h"

namespace zentrix {

inline constexpr const char* kAboutText =
    "Zentrix is a simple game to play with very few controls. The aim is to get as far as "
    "possible without dying and to have fun blasting aliens. Movement is done using the mouse "
    "only, firing is achieved by clicking the below keys show the other commands";
inline constexpr const char* kCreditsText =
    "Every picture, sprite and sound in this game was drawn and synthesised for it, in code, "
    "when the game is built. Thank you for playing!";

class AboutForm : public Form {
 public:
  AboutForm();

  // 0 the backdrop, 1 "ok"; a click on either closes the screen.
  ButtonArray<2> GroovyLabel1;
  GroovyLabel GroovyLabel0;
  Panel Frame1;
  Label Label1, Label2, Label3, Label4, Label5;

  void GroovyLabel1_Click(int index);
  void GroovyLabel1_MouseMove(int index, const MouseEvent& e);
};

}  // namespace zentrix
