// The start routine: the application, the splash window, and the event loop until the end.
#include <clocale>

#include "platform/App.h"
#include "screens/Screens.h"
#include "screens/Splash.h"

int main() {
  // Saved games show their dates in the user's own format.
  std::setlocale(LC_TIME, "");
  zentrix::App app;
  zentrix::WireScreens();
  zentrix::Splash splash;
  splash.Show();
  app.Run();
  zentrix::ResetScreens();
  return 0;
}
