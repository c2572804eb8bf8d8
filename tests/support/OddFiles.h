// Things that can stand where a file is looked for without being one, for the tests of code that
// must neither wait on them nor read them for ever. Each gives false where the system can't make
// one; the test then leaves that case out.
#pragma once

#include <filesystem>

namespace zentrix::test {

// A named pipe with no writer: opening it to read waits for one, and so does reading it.
bool MakeNamedPipe(const std::filesystem::path& path);

// A link to a device that never runs out of bytes (/dev/zero).
bool MakeEndlessDevice(const std::filesystem::path& path);

}  // namespace zentrix::test
