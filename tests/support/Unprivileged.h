// Work done as a user whom file permissions bind, for the tests of what a player may not write.
// The superuser is not bound by them (and CI runs as the superuser), so there the work runs in a
// child process that has given up its rights. One file per system below tests/support does it.
#pragma once

#include <functional>
#include <string>

namespace zentrix::test {

struct UnprivilegedRun {
  bool Ran = false;  // false: this system can't run work as a lesser user; `Text` says why
  std::string Text;  // what the work gave back, or why it did not run
};

// Runs `work` as an ordinary user: in this process when it is one already, else in a child that
// has become "nobody". A child that fails to give up its rights, or says nothing, comes back as a
// run whose text says so, never as a run that was not possible.
UnprivilegedRun RunUnprivileged(const std::function<std::string()>& work);

}  // namespace zentrix::test
