// SPDX-License-Identifier: MIT
// A ratio form given a Rounding outside the enumeration, in a constant expression, with asserts
// on: the assert makes it no constant, and the compiler must reject it (a test builds this file
// and reads the error).
#undef NDEBUG
#include "wide_arith/wide_arith.h"

using wide_arith::Rounding;

static_assert(wide_arith::Prodquo(7, wide_arith::Ratio(1, 2), static_cast<Rounding>(9)) == 3);
static_assert(wide_arith::UProdquo(7, wide_arith::URatio(1, 2), static_cast<Rounding>(7)) == 3);
