// The test program's global operator new, counting while asked; kept apart from the tests so
// the compiler cannot pair a test's news and deletes across the replacement.
#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace zentrix::test {
bool countAllocations = false;
long allocationCount = 0;
}  // namespace zentrix::test

void* operator new(std::size_t size) {
  if (zentrix::test::countAllocations) {
    ++zentrix::test::allocationCount;
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) {
    return p;
  }
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
