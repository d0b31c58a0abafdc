// SPDX-License-Identifier: MIT
// A ratio with a zero divisor, made in a constant expression: the compiler must reject it (a test
// builds this file and reads the error).
#include "wide_arith/wide_arith.h"

constexpr wide_arith::Ratio kNoRatio(1, 0);
