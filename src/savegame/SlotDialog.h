// The slot list shared by the save and load dialogs: the window, its controls, choosing a slot,
// and what showing and hiding the dialog do to them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Control.h"
#include "platform/Form.h"
#include "savegame/codec/SlotFiles.h"
#include "widgets/ButtonArray.h"
#include "widgets/GroovyLabel.h"

namespace zentrix {

// A stored date and time of day as the dialog shows them, in the user's formats; "?" for a value
// no calendar holds (a damaged file can bring any number in).
std::string SlotDateText(double oleDate);
std::string SlotTimeText(double oleTime);

// The slot labels' two colours.
inline constexpr Colour kSlotColour = 0xC0FFC0;
inline constexpr Colour kChosenSlotColour = 0x00C000;

// What the date and time boxes show while no slot is chosen.
inline constexpr std::string_view kBlankDate = "Date: 00/00/00";
inline constexpr std::string_view kBlankTime = "Time: 00:00";

class SlotDialog : public Form {
 public:
  enum class Kind { Save, Load };

  // Element 0 is the backdrop; 1 confirms ("save" or "Load"), 2 cancels.
  static constexpr int kBackdropButton = 0;
  static constexpr int kConfirmButton = 1;
  static constexpr int kCancelButton = 2;

  explicit SlotDialog(Kind kind);

  // --- controls ----------------------------------------------------------------------------
  ButtonArray<3> GroovyLabel1;
  GroovyLabel GroovyLabel0;
  Panel Frame3;
  Label Label1;
  TextBox FileName;
  Panel Frame2;
  Label FileDate;
  Label FileTime;
  Panel Frame1;
  std::array<Label, kSlotCount> FileLabel;

  // The slot last chosen; it outlives each showing, since the dialog is only ever hidden.
  int16_t SelectedSlot = 0;

  Kind DialogKind() const { return kind_; }

  // --- events ------------------------------------------------------------------------------
  void OnActivate() override;
  void OnDeactivate() override;
  void FileLabel_Click(int index);
  void FileName_Click();
  void GroovyLabel1_MouseMove(int index, const MouseEvent& e);
  virtual void GroovyLabel1_Click(int index) = 0;

 protected:
  // A message box over the dialog. The dialog keeps its state while the box is up: the box
  // taking and giving back the focus is not a hiding and showing of the dialog.
  void ShowMessage(std::string_view text);

 private:
  void LayOut();

  Kind kind_;
  bool inMessageBox_ = false;
};

}  // namespace zentrix
