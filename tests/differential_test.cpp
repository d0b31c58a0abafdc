// SPDX-License-Identifier: MIT
// Both routines against an independent 128-bit oracle on boundary-heavy random operands.
#include "differential.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#include "check.h"
#include "oracle.h"
#include "report.h"

#ifndef WIDE_ARITH_DIFFERENTIAL_CASES
// A build can define its own count to lengthen or shorten the run. The value is stored in a long.
#define WIDE_ARITH_DIFFERENTIAL_CASES 1000000
#endif

namespace {

constexpr long kCases = WIDE_ARITH_DIFFERENTIAL_CASES;
// Checked between operand sets, not within one, so a set with several wrong results can take the
// reports past 10.
constexpr int kMaxReported = 10;

// Run's count is dropped, so only report::CaseFailure can make this test fail.
TEST(Differential, BothRoutinesMatchTheOracle) {
  char banner[512];
  differential::Banner(banner, sizeof banner, kCases);
  // std::endl flushes, so the banner is out before the long run starts, even if the run then
  // crashes.
  std::cout << banner << std::endl;
  (void)differential::Run(kCases, kMaxReported, report::CaseFailure);
}

// The reference that a target without a 128-bit type trusts (a microcontroller), against the one
// this host has.
TEST(Differential, TwoHalvesReferenceMatchesTheOracle) {
  // Another seed gives operands unlike the main run's, yet the same ones every time.
  differential::Operands operands(differential::kSeed ^ 1);
  for (long i = 0; i < 100000; ++i) {
    const std::int64_t a = operands.Next();
    const std::int64_t b = operands.Next();
    const std::int64_t c = operands.Next();
    // Counts from 128 to 255 are included on purpose: there both references must return 0 without
    // shifting.
    const auto n = static_cast<unsigned>(i % 256);
    // Next() can return 0, which neither reference accepts as a divisor.
    if (c != 0) {
      ASSERT_EQ(oracle::halves::Prodquo(a, b, c), oracle::Prodquo(a, b, c))
          << std::hex << std::showbase << "Prodquo(" << a << ", " << b << ", " << c << ")";
    }
    ASSERT_EQ(oracle::halves::MulShr64(a, b, n), oracle::MulShr64(a, b, n))
        << std::hex << std::showbase << "MulShr64(" << a << ", " << b << ", " << std::dec << n
        << ")";
  }
}

#if !defined(WIDE_ARITH_ORACLE_TWO_HALVES)
// The same for the rounding forms' reference, on random and made operand sets, every mode.
TEST(Differential, TwoHalvesRoundingMatchesTheOracle) {
  using oracle::halves::Wide;
  // Exact has no operator==. A zero magnitude is never marked negative, so comparing the signs
  // directly is sound.
  const auto same = [](const oracle::Exact& x, const oracle::Exact& y) {
    return x.negative == y.negative && x.hi == y.hi && x.lo == y.lo && x.remainder == y.remainder;
  };
  differential::Operands operands(differential::kSeed ^ 2);
  for (long i = 0; i < 20000; ++i) {
    // Braces evaluate left to right, so the three draws have a fixed order and a failing set can
    // be reproduced.
    differential::Operands::Set s{operands.Next(), operands.Next(), operands.Next(),
                                  static_cast<std::uint8_t>(i % 256)};
    if (i % 2 == 1) {
      // Replaces the count too. i = 1, 3, 5, 7 give kinds 0, 1, 2, 3, then the cycle repeats.
      s = operands.Made(static_cast<unsigned>(i / 2));
    }
    const auto mode = static_cast<wide_arith::Rounding>(i % wide_arith::internal::kRoundingCount);
    if (s.c != 0) {
      // Wide here is the two-halves type; the call without a template argument computes in this
      // host's native or Boost type.
      ASSERT_TRUE(same(oracle::ProdquoExact<Wide>(s.a, s.b, s.c, mode),
                       oracle::ProdquoExact(s.a, s.b, s.c, mode)))
          << std::hex << std::showbase << "Prodquo(" << s.a << ", " << s.b << ", " << s.c << ", "
          << check::RoundingName(mode) << ")";
    }
    ASSERT_TRUE(same(oracle::MulShr64Exact<Wide>(s.a, s.b, s.n, mode),
                     oracle::MulShr64Exact(s.a, s.b, s.n, mode)))
        << std::hex << std::showbase << "MulShr64(" << s.a << ", " << s.b << ", " << std::dec
        << unsigned{s.n} << ", " << check::RoundingName(mode) << ")";
    // The same bits read as unsigned: -1 becomes 2^64 - 1, which reaches products and divisors too
    // large for the signed forms.
    const std::uint64_t ua = testing_bits::U64(s.a);
    const std::uint64_t ub = testing_bits::U64(s.b);
    const std::uint64_t uc = testing_bits::U64(s.c);
    if (uc != 0) {
      ASSERT_TRUE(same(oracle::UProdquoExact<Wide>(ua, ub, uc, mode),
                       oracle::UProdquoExact(ua, ub, uc, mode)))
          << std::hex << std::showbase << "UProdquo(" << ua << ", " << ub << ", " << uc << ", "
          << check::RoundingName(mode) << ")";
    }
    // At n = 128 an unsigned product can exceed one half: a = b = 2^64 - 1 is above 2^127, so it
    // is scaled to 3/4, not 1/4.
    ASSERT_TRUE(same(oracle::UMulShr64Exact<Wide>(ua, ub, s.n, mode),
                     oracle::UMulShr64Exact(ua, ub, s.n, mode)))
        << std::hex << std::showbase << "UMulShr64(" << ua << ", " << ub << ", " << std::dec
        << unsigned{s.n} << ", " << check::RoundingName(mode) << ")";
  }
}
#endif

}  // namespace
