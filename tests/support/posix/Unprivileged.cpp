// The superuser's work handed to a child that has become "nobody", the result back through a pipe.
#include "support/Unprivileged.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zentrix::test {

UnprivilegedRun RunUnprivileged(const std::function<std::string()>& work) {
  // An effective user other than root is already bound by permissions, so the work runs in this
  // process.
  if (::geteuid() != 0)
    return {true, work()};
  int ends[2];
  if (::pipe(ends) != 0)
    return {true, "no pipe to the unprivileged child"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    constexpr uid_t kNobody = 65534;
    std::string reply = "root could not be given up";
    // Groups go first, then the group id, then the user id, because after setuid the child may no
    // longer change its groups or its group id.
    if (::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0)
      reply = work();
    // The child writes its reply even when giving up root failed, so the parent always has
    // something to report.
    [[maybe_unused]] const ssize_t written = ::write(ends[1], reply.data(), reply.size());
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string reply;
  char buffer[256];
  // Reading stops at end of file, which comes only because the parent closed its own write end. A
  // failed fork skips the read, and the empty reply is then reported.
  for (ssize_t got; child > 0 && (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    reply.append(buffer, static_cast<size_t>(got));
  ::close(ends[0]);
  int status = 0;
  if (child > 0)
    ::waitpid(child, &status, 0);
  if (reply.empty())
    return {true, "the unprivileged child said nothing"};
  return {true, reply};
}

}  // namespace zentrix::test
