// SPDX-License-Identifier: MIT
// The smallest firmware that calls both routines, for what they cost in flash on a
// microcontroller (start.h starts it).
#include <wide_arith/wide_arith.h>

#include <cstdint>

namespace {

// Read and written where the compiler cannot see, so that both calls are made.
volatile std::int64_t operands[3] = {-0x5555555555555556, 0x5555555555555555, 0x1000000000000000};
volatile std::int64_t results[2];

}  // namespace

[[gnu::always_inline]] inline void Firmware() {
  results[0] = wide_arith::Prodquo(operands[0], operands[1], operands[2]);
  results[1] = wide_arith::MulShr64(operands[0], operands[1], 60);
}

#include "start.h"
