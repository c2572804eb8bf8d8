// Named pipes and endless devices for the tests, made with what every system's build has: the
// shell's mkfifo and a link, so no header of one system is needed to build the tests elsewhere.
#include "support/OddFiles.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace zentrix::test {

namespace fs = std::filesystem;

bool MakeNamedPipe(const fs::path& path) {
  const std::string name = path.string();
  if (name.find('\'') != std::string::npos)
    return false;
  const std::string command = "mkfifo -- '" + name + "' 2>/dev/null";
  std::error_code ignored;
  return std::system(command.c_str()) == 0 && fs::is_fifo(path, ignored);
}

bool MakeEndlessDevice(const fs::path& path) {
  const fs::path device = "/dev/zero";
  std::error_code error;
  if (!fs::is_character_file(device, error))
    return false;
  fs::create_symlink(device, path, error);
  return !error && fs::is_character_file(path, error);
}

}  // namespace zentrix::test
