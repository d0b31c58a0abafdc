// SPDX-License-Identifier: MIT
// MulShr64: edge cases, each also run with the factors swapped.
#include <gtest/gtest.h>

#include <cstdint>

#include "check.h"
#include "tables.h"
#include "wide_arith/wide_arith.h"

namespace {

using wide_arith::MulShr64;

TEST(MulShr64, EdgeCountsWithFactorsSwapped) {
  (void)tables::CheckMulShr64([](const check::Mismatch& m) {
    char line[200];
    check::Describe(m, line, sizeof line);
    ADD_FAILURE() << line;
  });
}

}  // namespace
