// The raster's loops on a processor with no wider build of its own (arm64, wasm32): the
// baseline, whose vectors the compiler maps to the processor's own (NEON, SIMD128) or to plain
// loops.
#include "platform/RasterKernels.h"

namespace zentrix::kernels {

const RasterKernels& WidestKernels() {
  return BaselineKernels();
}

}  // namespace zentrix::kernels
