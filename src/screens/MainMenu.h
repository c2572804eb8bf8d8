// The main menu: the hub between play and the other screens, made once and only hidden.
#pragma once

#include "platform/Form.h"
#include "widgets/ButtonArray.h"
#include "widgets/GroovyLabel.h"

namespace zentrix {

class MainMenu : public Form {
 public:
  // The array's elements: 0 backdrop, 1 "New game", 2 "load game", 3 "save game", 4 "About",
  // 5 "Quit".
  static constexpr int kNewGame = 1;
  static constexpr int kLoadGame = 2;
  static constexpr int kSaveGame = 3;
  static constexpr int kAbout = 4;
  static constexpr int kQuit = 5;

  MainMenu();

  ButtonArray<6> GroovyLabel1;
  GroovyLabel GroovyLabel0;

  void GroovyLabel1_Click(int index);
  void GroovyLabel1_MouseMove(int index, const MouseEvent& e);
  void OnKeyDown(int& keyCode) override;
};

}  // namespace zentrix
