// On an x86-64 the raster's loops run the AVX2 build wherever the processor (and the system
// saving its registers) has AVX2, and the baseline elsewhere.
#include <gtest/gtest.h>

#include "platform/Raster.h"

namespace zentrix {
namespace {

TEST(RasterKernels, TheProcessorsBestBuildRuns) {
  __builtin_cpu_init();
  const char* expected = __builtin_cpu_supports("avx2") ? "avx2" : "baseline";
  EXPECT_STREQ(RasterKernelName(), expected);
  ForceBaselineRaster(true);
  EXPECT_STREQ(RasterKernelName(), "baseline");
  ForceBaselineRaster(false);
  EXPECT_STREQ(RasterKernelName(), expected);
}

}  // namespace
}  // namespace zentrix
