// A modal message box with a caption, a text and one OK button, drawn as one of our own forms.
#pragma once

#include <string_view>

namespace zentrix {

// Shows the box over everything and returns when it has been closed with OK, Enter or Escape.
void ShowMessageBox(std::string_view caption, std::string_view text);

// How many message boxes have been shown (for tests).
int MessageBoxCount();

}  // namespace zentrix
