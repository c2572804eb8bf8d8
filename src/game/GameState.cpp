// The game's one GameState and the host the rules talk to.
#include "game/GameState.h"

#include "game/GameHost.h"

namespace zentrix {

GameState Game;

namespace {
GameHost* currentHost = nullptr;
}

GameHost& Host() {
  return *currentHost;
}
void SetHost(GameHost* host) {
  currentHost = host;
}

}  // namespace zentrix
