// SPDX-License-Identifier: MIT
// Both routines against an independent 128-bit oracle on boundary-heavy random operands.
#include "differential.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "check.h"
#include "oracle.h"

#ifndef WIDE_ARITH_DIFFERENTIAL_CASES
#define WIDE_ARITH_DIFFERENTIAL_CASES 1000000
#endif

namespace {

constexpr long kCases = WIDE_ARITH_DIFFERENTIAL_CASES;
constexpr int kMaxReported = 10;

TEST(Differential, BothRoutinesMatchTheOracle) {
  std::cout << "oracle: " << oracle::Name() << "; " << kCases << " operand sets; seed " << std::hex
            << std::showbase << differential::kSeed << std::dec << "; the library runs the shift "
            << check::ShiftFormInUse() << ", the long division " << check::DivisionFormInUse()
            << std::endl;
  (void)differential::Run(kCases, kMaxReported, [](long i, const check::Mismatch& m) {
    char line[200];
    check::Describe(m, line, sizeof line);
    ADD_FAILURE() << "case " << i << ": " << line;
  });
}

// The reference that a target without a 128-bit type trusts (a microcontroller), against the one
// this host has.
TEST(Differential, TwoHalvesReferenceMatchesTheOracle) {
  differential::Operands operands(differential::kSeed ^ 1);
  for (long i = 0; i < 100000; ++i) {
    const std::int64_t a = operands.Next();
    const std::int64_t b = operands.Next();
    const std::int64_t c = operands.Next();
    const auto n = static_cast<unsigned>(i % 256);
    if (c != 0) {
      ASSERT_EQ(oracle::halves::Prodquo(a, b, c), oracle::Prodquo(a, b, c))
          << std::hex << std::showbase << "Prodquo(" << a << ", " << b << ", " << c << ")";
    }
    ASSERT_EQ(oracle::halves::MulShr64(a, b, n), oracle::MulShr64(a, b, n))
        << std::hex << std::showbase << "MulShr64(" << a << ", " << b << ", " << std::dec << n
        << ")";
  }
}

}  // namespace
