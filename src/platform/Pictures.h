// The game's pictures, read once from the pictures folder beside the program and kept.
#pragma once

#include <string_view>

#include "platform/Raster.h"

namespace zentrix {

// The picture `name` (without ".png") of the program's pictures folder, read at its first use
// and kept for the program's life, so showing it again reads nothing. A picture that is missing
// or can't be read comes back null, and the first asking says so in one line on standard error,
// naming the file: the game still runs, and a broken install is plain to see.
const Surface* GamePicture(std::string_view name);

}  // namespace zentrix
