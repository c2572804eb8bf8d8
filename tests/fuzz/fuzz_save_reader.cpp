// Fuzz target for the saved-game parser: any bytes parse safely; what loads is a state the rules
// can run on, and saves back the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "savegame/codec/SaveRecord.h"
#include "support/GameInvariants.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zentrix;
  static const auto state = std::make_unique<GameState>();
  const std::span<const uint8_t> bytes(data, size);
  const LoadResult result = ParseSaveRecord(bytes);

  if (result.Ok == (result.Damaged || !result.Message.empty())) {
    std::abort();  // a result is either loadable or damaged with a reason
  }
  if (!result.Ok) {
    if (ApplySaveRecord(result.Record, *state)) {
      std::abort();  // a damaged record slipped through
    }
    return 0;
  }
  if (!ApplySaveRecord(result.Record, *state)) {
    std::abort();
  }
  // The load hands this state straight to play: it must keep every index and sum of the rules
  // in range.
  bool unsound = false;
  test::CheckLoadableState(*state, [&unsound](const std::string& what) {
    std::fprintf(stderr, "loaded an unsound state: %s\n", what.c_str());
    unsound = true;
  });
  if (unsound) {
    std::abort();
  }
  if (!result.Record.RanShort) {
    // A whole record was read: writing it again gives exactly the bytes it came from.
    const auto encoded = EncodeSaveRecord(result.Record);
    if (encoded.size() > size || !std::equal(encoded.begin(), encoded.end(), data)) {
      std::abort();
    }
  }
  return 0;
}
