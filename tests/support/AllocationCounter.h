// Counts heap allocations of this test program while a test asks it to.
#pragma once

namespace zentrix::test {
// While true, every global operator new adds one to allocationCount.
extern bool countAllocations;
extern long allocationCount;
}  // namespace zentrix::test
