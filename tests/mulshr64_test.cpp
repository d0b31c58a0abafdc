// SPDX-License-Identifier: MIT
// MulShr64: edge cases, each also run with the factors swapped.
#include <gtest/gtest.h>

#include <cstdint>

#include "check.h"
#include "report.h"
#include "tables.h"
#include "wide_arith/wide_arith.h"

namespace {

using wide_arith::MulShr64;

TEST(MulShr64, EdgeCountsWithFactorsSwapped) { (void)tables::CheckMulShr64(report::Failure); }

}  // namespace
