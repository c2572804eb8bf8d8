// Reading the registry's font list by family and weight.
#include "platform/win32/FontRegistry.h"

#include <string_view>

namespace zentrix {

namespace {

char Lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i]))
      return false;
  }
  return true;
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && SameText(text.substr(text.size() - end.size()), end);
}

// The faces a value names, when it names outline fonts: "A & B (TrueType)" gives A and B.
std::vector<std::string_view> OutlineFaces(std::string_view name) {
  std::vector<std::string_view> faces;
  bool outline = false;
  for (const std::string_view kind : {" (TrueType)", " (OpenType)"}) {
    if (EndsWith(name, kind)) {
      name.remove_suffix(kind.size());
      outline = true;
      break;
    }
  }
  if (!outline)
    return faces;
  constexpr std::string_view kAnd = " & ";
  size_t start = 0;
  for (size_t at = name.find(kAnd); at != std::string_view::npos; at = name.find(kAnd, start)) {
    faces.push_back(name.substr(start, at - start));
    start = at + kAnd.size();
  }
  faces.push_back(name.substr(start));
  return faces;
}

enum class Weight { None, Regular, Bold };

// Which weight of `family` a face's name stands for: the family alone or with "Regular" is the
// regular weight, with "Bold" the bold one (after a space, or a hyphen as some installers write
// the face's full name); anything else (Italic, Light, Condensed, ...) is no match.
Weight WeightOf(std::string_view face, std::string_view family) {
  if (SameText(face, family))
    return Weight::Regular;
  if (face.size() <= family.size() || !SameText(face.substr(0, family.size()), family))
    return Weight::None;
  const char separator = face[family.size()];
  if (separator != ' ' && separator != '-')
    return Weight::None;
  const std::string_view style = face.substr(family.size() + 1);
  if (SameText(style, "Regular"))
    return Weight::Regular;
  if (SameText(style, "Bold"))
    return Weight::Bold;
  return Weight::None;
}

bool IsBareName(std::string_view file) {
  return file.find_first_of("\\/:") == std::string_view::npos;
}

}  // namespace

std::string FindRegisteredFont(const std::vector<RegisteredFont>& fonts, const std::string& family,
                               bool bold, const std::string& fontsFolder) {
  const Weight wanted = bold ? Weight::Bold : Weight::Regular;
  const RegisteredFont* other = nullptr;
  for (const RegisteredFont& font : fonts) {
    if (font.file.empty())
      continue;
    for (const std::string_view face : OutlineFaces(font.name)) {
      const Weight weight = WeightOf(face, family);
      if (weight == wanted) {
        return IsBareName(font.file) ? fontsFolder + "\\" + font.file : font.file;
      }
      if (weight != Weight::None && other == nullptr)
        other = &font;
    }
  }
  if (other == nullptr)
    return {};
  return IsBareName(other->file) ? fontsFolder + "\\" + other->file : other->file;
}

}  // namespace zentrix
