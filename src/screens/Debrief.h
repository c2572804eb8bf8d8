// The debrief after every wave and every lost game: "Well Done" or "Game Over".
#pragma once

#include "platform/Control.h"
#include "platform/Form.h"
#include "widgets/ButtonArray.h"
#include "widgets/GroovyLabel.h"

namespace zentrix {

inline constexpr const char* kClearedMessage =
    "Well done!! You have completed the level. You may now continue to the next.";
inline constexpr const char* kGameOverMessage =
    "Game Over. You have failed in your task to destroy the alien invaders. Better luck next "
    "time!";

class Debrief : public Form {
 public:
  // The array's elements: 0 backdrop, 1 Buy / Main, 2 continue ("ok"), 3 Save.
  static constexpr int kBuyOrMain = 1;
  static constexpr int kContinue = 2;
  static constexpr int kSave = 3;

  Debrief();

  ButtonArray<4> GroovyLabel1;
  GroovyLabel GroovyLabel0;
  Panel Frame1;
  Label InfoText;

  // The mode, fixed at load from WaveCleared.
  bool Cleared() const { return cleared_; }

  void OnLoad() override;
  void GroovyLabel1_Click(int index);
  void GroovyLabel1_MouseMove(int index, const MouseEvent& e);

 private:
  bool cleared_ = false;
};

// Builds a fresh Debrief, shows it modally over the play window and discards it once its modal
// run ends. The frame tick calls this from inside itself.
void ShowDebrief();

}  // namespace zentrix
