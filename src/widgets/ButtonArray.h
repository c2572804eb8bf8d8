// A screen's array of hover buttons: one Click and one MouseMove handler taking the element's
// index, and the rule that hovering one button puts out all the others.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <functional>
#include <ranges>

#include "platform/Control.h"
#include "widgets/GroovyLabel.h"

namespace zentrix {

// Elements 0..N of a screen's `GroovyLabel1`, so N + 1 of them. Element 0 is the backdrop.
template <size_t Count>
using ButtonArray = std::array<GroovyLabel, Count>;

// Called from a screen's MouseMove handler for element `index`: every other element, from 0
// upwards, goes back to its normal colours. The element itself lights afterwards, when its own
// hover step runs after the handler. Moving onto the backdrop (index 0, which never lights) so
// puts out every button; moving onto a control outside the array puts out nothing.
template <std::ranges::random_access_range Buttons>
requires std::derived_from<std::ranges::range_value_t<Buttons>, GroovyLabel>
void ResetOtherButtons(Buttons& buttons, int index) {
  const int count = static_cast<int>(std::ranges::size(buttons));
  for (int j = 0; j < count; ++j) {
    if (j != index)
      buttons[static_cast<size_t>(j)].ColorReset();
  }
}

// Gives every element the array's shared handlers, each call carrying the element's index.
// Either handler may be empty.
template <std::ranges::random_access_range Buttons>
requires std::derived_from<std::ranges::range_value_t<Buttons>, GroovyLabel>
void WireButtons(Buttons& buttons, const std::function<void(int)>& click,
                 const std::function<void(int, const MouseEvent&)>& mouseMove) {
  const int count = static_cast<int>(std::ranges::size(buttons));
  for (int i = 0; i < count; ++i) {
    GroovyLabel& button = buttons[static_cast<size_t>(i)];
    button.onClick = click ? std::function<void()>([click, i] { click(i); }) : nullptr;
    button.onMouseMove = mouseMove ? std::function<void(const MouseEvent&)>(
                                         [mouseMove, i](const MouseEvent& e) { mouseMove(i, e); })
                                   : nullptr;
  }
}

}  // namespace zentrix
