// The fonts Windows lists in its registry, read as families and weights: the part of the font
// lookup that needs no system, so that the tests can hold it to every way an entry is written.
#pragma once

#include <string>
#include <vector>

namespace zentrix {

// One value of the registry's font list: its name ("Liberation Sans Bold (TrueType)", "Cambria &
// Cambria Math (TrueType)", "MS Sans Serif 8,10,12,14,18,24") and its data, the file (a bare name
// lies in the system's font folder). Both in UTF-8.
struct RegisteredFont {
  std::string name;
  std::string file;
};

// The file of `family` in the weight asked among `fonts`, as a full path (a bare file name is
// taken from `fontsFolder`); the other weight of the family when the one asked is missing. Only
// outline fonts count (TrueType and OpenType): the bitmap fonts of the old font files come in a
// few fixed sizes that the font library picks by number, not by size. Empty when the family has
// no outline font.
std::string FindRegisteredFont(const std::vector<RegisteredFont>& fonts, const std::string& family,
                               bool bold, const std::string& fontsFolder);

}  // namespace zentrix
