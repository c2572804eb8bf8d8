// The shop: its layout, RefreshShop, choosing an item and buying it.
#include "screens/Weaponry.h"

#include <string>

#include "game/Shop.h"
#include "game/SideCounters.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "playfield/PlayForm.h"
#include "screens/Layout.h"
#include "screens/Screens.h"
#include "widgets/ScreenLooks.h"

namespace zentrix {

namespace {

struct ItemText {
  const char* toolTip;
  const char* name;
  const char* description;
};

constexpr std::array<ItemText, kShopItemCount> kItems = {{
    {"Multi Shots", "Multi Shots", "Allows you to fire more than one shot at a time."},
    {"Power Shots", "Power Shots", "Cheaper power cost per shot. Reduces by 50 each upgrade."},
    {"Engine Thrusters", "Engine Thrusters", "Less power is spent moving around. "},
    {"Power Charger", "Power Recharger",
     "Recharges your power much faster than the standard charger."},
    {"Power Batteries", "Power Batteries",
     "With these, your maximum power storage capacity is increased by 10,000."},
    {"Shield Generators", "Shield Generator",
     "A shield of power is created around you. Protects you from alien collisions and will "
     "replace some energy if it is all expended."},
    {"Nuke", "Nuclear Warhead",
     "Allows you to deploy nuclear technology in the heat of battle. One warhead per purchase"},
}};

constexpr Colour kPaleGreen = Rgb(192, 255, 192);

}  // namespace

// Lays the whole shop out once: the backdrop and title buttons, the column of item icons, the
// detail panel and the power readout. Pictures are not set here; they wait for OnLoad.
Weaponry::Weaponry() {
  caption = "Weaponry";
  backColour = Rgb(0, 0, 0);
  placement = FormPlacement::Centred;
  bounds = {0, 0, 300, 333};

  PlaceButton(*this, GroovyLabel1[0], {0, 0, 300, 333}, BackdropLook());
  PlaceButton(*this, GroovyLabel0[0], {0, 0, 300, 40}, TitleLook("Weaponry"));
  // Element 2 is a button as well, so it gets the shared handlers, but GroovyLabel1_Click ignores
  // its clicks.
  PlaceButton(*this, GroovyLabel1[2], {64, 48, 236, 200}, TitleLook(""));
  PlaceButton(*this, GroovyLabel1[kBuy], {200, 240, 100, 40},
              ChoiceLook("buy", kChoiceHoverBorder).With({{"New_MouseFontColor", Rgb(0, 0, 128)}}));
  PlaceButton(*this, GroovyLabel1[kOk], {200, 293, 100, 40}, ConfirmLook("ok"));

  // The frames lie above the buttons.
  Frame3.bounds = {24, 48, 33, 231};
  Frame3.backColour = Rgb(0, 0, 0);
  Add(Frame3);
  for (int i = 0; i < 8; ++i) {
    Image& icon = sideicon[static_cast<size_t>(i)];
    icon.bounds = i < kShopItemCount ? Rect{0, 32 * i, 32, 32} : Rect{264, 0, 32, 32};
    if (i < kShopItemCount) {
      icon.toolTip = kItems[static_cast<size_t>(i)].toolTip;
      // i is captured by value, so each icon reports its own index to sideicon_Click.
      icon.onClick = [this, i] { sideicon_Click(i); };
    }
    Frame3.Add(icon);
  }

  Frame1.bounds = {80, 64, 201, 169};
  Frame1.backColour = kPaleGreen;
  Add(Frame1);
  const char* kHeadings[] = {"Item:", "Current Level:", "Cost:", "Description:"};
  for (int i = 0; i < 4; ++i) {
    const size_t row = static_cast<size_t>(i);
    // Four rows, 16 pixels apart: a heading on the left and its value on the right, which reads
    // "-" until an item is chosen.
    PlaceLabel(Frame1, Label1[row], {0, 16 * i, 73, 17}, kHeadings[i], kWindowText, true);
    const bool description = i == 3;
    // Only the description row (row 3) is 121 pixels high instead of 17, and only it passes true
    // as the last flag.
    PlaceLabel(Frame1, Label2[row], {80, 16 * i, 121, description ? 121 : 17}, "-", kWindowText,
               true, 0, TextAlign::Left, description);
  }

  Frame2.bounds = {64, 264, 121, 41};
  Frame2.backColour = Rgb(128, 128, 128);
  Add(Frame2);
  PlaceLabel(Frame2, Label3[0], {0, 0, 121, 25}, "Power left:", kPaleGreen, false, Rgb(0, 0, 0),
             TextAlign::Right, false, StopD(14.25));
  PlaceLabel(Frame2, Label3[1], {0, 16, 121, 25}, "0", Rgb(128, 255, 128), false, Rgb(0, 0, 0),
             TextAlign::Right, false, MsSansSerif(13.5));

  // Clicks and hovers on all four elements reach the two handlers below, each with the element's
  // index.
  WireButtons(
      GroovyLabel1, [this](int index) { GroovyLabel1_Click(index); },
      [this](int index, const MouseEvent& e) { GroovyLabel1_MouseMove(index, e); });
}

void Weaponry::OnLoad() {
  // Every item starts with its own picture, the side panel's icon of the same upgrade.
  PlayForm& play = PlayWindow();
  for (int i = 0; i < kShopItemCount; ++i) {
    // Item i takes the play window's SideIcon[i + 3] picture.
    sideicon[static_cast<size_t>(i)].picture = play.SideIcon[static_cast<size_t>(i) + 3].picture;
  }
  // A copy of its own: a crossed-out icon is known by holding this very picture.
  const Surface* unavailable = LoadPictures();
  // A blank 32 x 32 surface is used when the picture can't be read. Either way, the address of
  // unavailable_ is what marks an item as crossed out.
  unavailable_ = unavailable != nullptr ? *unavailable : MakeSurface(32, 32);
  sideicon[7].picture = &unavailable_;
  // Runs after the pictures are set, so that crossing out overwrites the item pictures just
  // copied.
  RefreshShop();
}

const Surface* Weaponry::LoadPictures() {
  return GamePicture("unavailable");
}

void Weaponry::RefreshShop() {
  const PowerGauge gauge = SettleShopPower();
  Label3[1].caption = CounterText(gauge.power).View();

  PlayForm& play = PlayWindow();
  // The maximum is set before the value because SetValue clamps to the current Max. Setting the
  // value first would cut the power down to the old capacity.
  play.PowerBar.SetMax(gauge.capacity);
  play.PowerBar.SetValue(gauge.power);
  play.PowerBar.Invalidate();

  // Only ever crossed out: an item that becomes affordable again stays crossed until the next
  // opening of the shop.
  for (int i = 0; i < kShopItemCount; ++i) {
    if (ItemCrossedOut(i))
      sideicon[static_cast<size_t>(i)].picture = &unavailable_;
  }
  // Clearing the details and the selection after each refresh means Buy does nothing until an icon
  // is clicked again.
  for (Label& detail : Label2)
    detail.caption = "-";
  SelectedItem = kNothingSelected;
  Invalidate();
}

void Weaponry::sideicon_Click(int index) {
  // Identity, not looks: the crossed-out icon holds the very same picture as sideicon(7).
  if (sideicon[static_cast<size_t>(index)].picture == &unavailable_) {
    Beep();
    return;
  }
  // Until RefreshShop runs again, this is the item that a click on Buy will try to buy.
  SelectedItem = static_cast<int16_t>(index);
  const ItemText& item = kItems[static_cast<size_t>(index)];
  Label2[0].caption = item.name;
  Label2[1].caption = CounterText(ItemLevel(index)).View();
  Label2[2].caption = CounterText(ItemPrice(index)).View();
  Label2[3].caption = item.description;
  Invalidate();
}

void Weaponry::GroovyLabel1_Click(int index) {
  // Ok closes the shop. The backdrop and panel elements (0 and 2) fall through to the return
  // below.
  if (index == kOk) {
    Unload();
    return;
  }
  if (index != kBuy)
    return;
  // RefreshShop runs whether or not the purchase succeeds, so a second purchase always needs a
  // fresh click on an icon.
  if (!BuyItem(SelectedItem))
    Beep();  // nothing selected
  RefreshShop();
}

void Weaponry::GroovyLabel1_MouseMove(int index, const MouseEvent& /*e*/) {
  // Hovering any element, the backdrop included, puts out the other buttons.
  ResetOtherButtons(GroovyLabel1, index);
}

}  // namespace zentrix
