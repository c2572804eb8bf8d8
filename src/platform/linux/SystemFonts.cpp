// The Linux desktop's fonts, found by family and weight through fontconfig.
#include <fontconfig/fontconfig.h>

#include <string>

#include "platform/System.h"

namespace zentrix {

FontMatch FindSystemFont(const std::string& family, bool bold) {
  static const bool started = FcInit() == FcTrue;
  (void)started;  // a fontconfig that can't read its configuration still answers, with less
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FontMatch offered;
  if (match != nullptr) {
    FcChar8* matchedFamily = nullptr;
    FcChar8* path = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch)
      offered.family = reinterpret_cast<const char*>(matchedFamily);
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch)
      offered.file = reinterpret_cast<const char*>(path);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return offered;
}

}  // namespace zentrix
