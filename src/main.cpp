// The start routine: the application, the game's hooks, the splash window, and the event loop
// until the end.
#include <clocale>

#include "platform/App.h"
#include "screens/Splash.h"
#include "start/Wiring.h"

int main() {
  // Saved games show their dates in the user's own format.
  std::setlocale(LC_TIME, "");
  zentrix::App app;
  zentrix::WireGame();
  zentrix::Splash splash;
  splash.Show();
  app.Run();
  zentrix::DestroyGameForms();
  return 0;
}
