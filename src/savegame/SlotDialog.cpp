// The slot list shared by the save and load dialogs.
#include "savegame/SlotDialog.h"

#include <optional>
#include <string>
#include <vector>

#include "game/GameHost.h"
#include "game/Rules.h"
#include "platform/DateTime.h"
#include "platform/System.h"
#include "savegame/SaveFolder.h"
#include "savegame/codec/OleDate.h"
#include "widgets/PropertyBag.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {

namespace {

constexpr Colour kBlack = 0x000000;
constexpr Colour kGrey = 0x808080;
constexpr Colour kGreen = 0x008000;
constexpr Colour kLightGrey = 0xE0E0E0;

constexpr int kNameLength = static_cast<int>(kSlotNameBytes);

// One line of the window's layout: a control, what holds it, where, and its design settings.
struct LayoutRow {
  Control& control;
  Control& holder;
  Rect place;
  PropertyBag settings;
};

// Applies a row's settings to the plain controls the way the buttons read theirs: a key that is
// missing leaves the control's own default.
void Apply(const LayoutRow& row) {
  const PropertyBag& bag = row.settings;
  row.holder.Add(row.control);
  if (auto* button = dynamic_cast<GroovyLabel*>(&row.control)) {
    button->ReadProperties(bag);
    button->Move(row.place);
    return;
  }
  row.control.bounds = row.place;
  row.control.enabled = bag.Read("Enabled", true);
  if (auto* label = dynamic_cast<Label*>(&row.control)) {
    label->caption = bag.Read("Caption", label->caption);
    label->foreColour = bag.Read("ForeColor", label->foreColour);
    label->backColour = bag.Read("BackColor", label->backColour);
    label->alignment = bag.Read("Alignment", int32_t{0}) == 2 ? TextAlign::Centre : TextAlign::Left;
  } else if (auto* panel = dynamic_cast<Panel*>(&row.control)) {
    panel->backColour = bag.Read("BackColor", panel->backColour);
  } else if (auto* box = dynamic_cast<TextBox*>(&row.control)) {
    box->SetText(bag.Read("Text", box->Text()));
    box->foreColour = bag.Read("ForeColor", box->foreColour);
    box->backColour = bag.Read("BackColor", box->backColour);
    box->maxLength = bag.Read("MaxLength", int32_t{box->maxLength});
  }
}

}  // namespace

std::string SlotDateText(double oleDate) {
  const std::optional<CalendarTime> time = CalendarFromOleDate(oleDate);
  return time ? FormatShortDate(time->Year, time->Month, time->Day) : "?";
}

std::string SlotTimeText(double oleTime) {
  const std::optional<CalendarTime> time = CalendarFromOleDate(oleTime);
  return time ? FormatTimeOfDay(time->Hour, time->Minute, time->Second) : "?";
}

SlotDialog::SlotDialog(Kind kind) : kind_(kind) {
  LayOut();
  WireButtons(
      GroovyLabel1, [this](int index) { GroovyLabel1_Click(index); },
      [this](int index, const MouseEvent& e) { GroovyLabel1_MouseMove(index, e); });
  for (int i = 0; i < kSlotCount; ++i) {
    FileLabel[static_cast<size_t>(i)].onClick = [this, i] { FileLabel_Click(i); };
  }
  FileName.onClick = [this] { FileName_Click(); };
}

void SlotDialog::LayOut() {
  const bool save = kind_ == Kind::Save;
  caption = save ? "Save" : "Load";
  bounds = {0, 0, 333, 240};
  backColour = kBlack;
  placement = FormPlacement::Centred;
  keyPreview = true;  // Escape closes the dialog whatever has the focus

  std::vector<LayoutRow> rows = {
      {GroovyLabel1[0], *this, {0, 0, 333, 240}, BackdropLook("Label")},
      {GroovyLabel0,
       *this,
       {0, 0, 333, 40},
       TitleLook(save ? "Save Game" : "Load Game").With({{"Enabled", false}})},
      {Frame3, *this, {24, 48, 281, 25}, {{"BackColor", kGrey}}},
      {Label1,
       Frame3,
       {8, 0, 57, 17},
       {{"Caption", "File name:"}, {"ForeColor", kLightGrey}, {"BackColor", kGrey}}},
      // The load dialog only shows the chosen slot's name.
      {FileName,
       Frame3,
       {64, 0, 217, 25},
       {{"Text", ""},
        {"ForeColor", kBlack},
        {"BackColor", kSlotColour},
        {"MaxLength", kNameLength},
        {"Enabled", save}}},
      {Frame2, *this, {200, 80, 105, 57}, {{"BackColor", kGrey}}},
      {FileDate, Frame2, {8, 8, 89, 17}, {{"Caption", kBlankDate}}},
      {FileTime, Frame2, {8, 32, 89, 17}, {{"Caption", kBlankTime}}},
      {Frame1, *this, {24, 80, 167, 137}, {{"BackColor", kGreen}}},
  };
  for (int i = 0; i < kSlotCount; ++i) {
    rows.push_back({FileLabel[static_cast<size_t>(i)],
                    Frame1,
                    {0, 8 + 24 * i, 167, 25},
                    {{"Caption", "-"},
                     {"Alignment", int32_t{2}},
                     {"ForeColor", kWindowText},
                     {"BackColor", kSlotColour}}});
  }
  rows.push_back({GroovyLabel1[2], *this, {232, 152, 100, 40}, ConfirmLook("cancel")});
  rows.push_back(
      {GroovyLabel1[1], *this, {232, 200, 100, 40}, ConfirmLook(save ? "save" : "Load")});

  for (const LayoutRow& row : rows) {
    Apply(row);
  }
}

void SlotDialog::OnActivate() {
  if (inMessageBox_)
    return;
  std::array<std::string, kSlotCount> names;
  if (ReadSlotNames(SaveFolder(), names)) {
    for (size_t i = 0; i < names.size(); ++i) {
      FileLabel[i].caption = names[i];
    }
    FileLabel_Click(0);
  } else {
    // First use: the folder is missing. The placeholder is whatever slot 0 shows now ("-" on a
    // first run). Nothing else changes: no slot is chosen, and a save goes to the slot chosen
    // last.
    CreateSaveSlots(SaveFolder(), FileLabel[0].caption);
    std::string failure;
    SavesWritten(failure);  // placeholders: made again at the next showing if they do not last
  }
  Invalidate();
}

void SlotDialog::OnDeactivate() {
  if (inMessageBox_)
    return;
  FileLabel[static_cast<size_t>(SelectedSlot)].backColour = kSlotColour;
  FileName.SetText("");
  FileDate.caption = kBlankDate;
  FileTime.caption = kBlankTime;
  Invalidate();
}

void SlotDialog::FileLabel_Click(int index) {
  SelectedSlot = static_cast<int16_t>(index);
  for (Label& label : FileLabel) {
    label.backColour = kSlotColour;
  }
  FileLabel[static_cast<size_t>(index)].backColour = kChosenSlotColour;

  const SlotHeader header = ReadSlotHeader(SaveFolder(), index);
  FileName.SetText(header.NameText);
  // A placeholder slot holds only its name: its date and time would read as 30 December 1899
  // at midnight, which means nothing to the player, so such a slot shows the blank ones.
  if (header.Complete) {
    FileDate.caption = "Date: " + SlotDateText(header.DateSaved);
    FileTime.caption = "Time: " + SlotTimeText(header.TimeSaved);
  } else {
    FileDate.caption = kBlankDate;
    FileTime.caption = kBlankTime;
  }
  if (kind_ == Kind::Save)
    FileName_Click();
  Invalidate();
}

void SlotDialog::FileName_Click() {
  // The whole name, so that typing replaces it.
  if (kind_ == Kind::Save)
    FileName.Select(0, kNameLength);
}

void SlotDialog::GroovyLabel1_MouseMove(int index, const MouseEvent& /*e*/) {
  ResetOtherButtons(GroovyLabel1, index);
}

void SlotDialog::ShowMessage(std::string_view text) {
  inMessageBox_ = true;
  Host().ShowMessage(kAppTitle, text);
  inMessageBox_ = false;
}

}  // namespace zentrix
