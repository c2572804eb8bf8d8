// The upgrade shop between waves: seven items bought with the power left over.
#pragma once

#include <array>
#include <cstdint>

#include "game/Shop.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Raster.h"
#include "widgets/ButtonArray.h"
#include "widgets/GroovyLabel.h"

namespace zentrix {

class Weaponry : public Form {
 public:
  // The array's elements: 0 backdrop, 1 "buy", 2 the panel behind the details, 3 "ok".
  static constexpr int kBuy = 1;
  static constexpr int kOk = 3;

  Weaponry();

  ButtonArray<4> GroovyLabel1;
  std::array<GroovyLabel, 1> GroovyLabel0;
  Panel Frame3;
  // 0..6 the items; 7, outside the frame's visible area, only holds the unavailable picture.
  std::array<Image, 8> sideicon;
  Panel Frame1;
  std::array<Label, 4> Label1;
  std::array<Label, 4> Label2;
  Panel Frame2;
  std::array<Label, 2> Label3;

  int16_t SelectedItem = kNothingSelected;

  // The shop's own picture (the crossed-out X), read once; null when it can't be read.
  static const Surface* LoadPictures();

  void OnLoad() override;
  void RefreshShop();
  void sideicon_Click(int index);
  void GroovyLabel1_Click(int index);
  void GroovyLabel1_MouseMove(int index, const MouseEvent& e);

  const Surface* UnavailablePicture() const { return &unavailable_; }

 private:
  Surface unavailable_;
};

}  // namespace zentrix
