// Windows has no fork, and a process can't become another user without that user's password; nor
// does a folder's read-only attribute keep new files out there. The work is not run.
#include "support/Unprivileged.h"

namespace zentrix::test {

UnprivilegedRun RunUnprivileged(const std::function<std::string()>& /*work*/) {
  return {false,
          "Windows can't run work as another user without its password, and a folder's "
          "read-only attribute does not keep files out"};
}

}  // namespace zentrix::test
