// SPDX-License-Identifier: MIT
// MulAddDiv and UMulAddDiv, (a·b + e)/c, against the oracle on boundary-heavy random operands in
// every form, from C++ and from C; and a stream of blocks with the remainder carried, which must
// not drift.
#include <gtest/gtest.h>

#include <cstdint>

#include "bits.h"
#include "check.h"
#include "differential.h"
#include "oracle.h"
#include "wide_arith/wide_arith.h"

namespace {

using testing_bits::I64;
using testing_bits::U64;
using wide_arith::Rounding;

constexpr long kCases = 200000;

// The operand sets: a, b, e and c of every kind the differential run makes, and one set in four
// whose e nearly cancels a·b (the sum near 0, of either sign) or carries it over 2^64 or 2^127.
struct Sum {
  std::int64_t a, b, e, c;
};
Sum SumOf(differential::Operands& operands, long i) {
  Sum s{operands.Next(), operands.Next(), operands.Next(), operands.Next()};
  if (i % 4 == 3) {
    const std::int64_t small = static_cast<std::int64_t>(U64(operands.Next()) % 7) - 3;
    s.b = (i / 4) % 2 == 0 ? 1 : -1;
    s.e = I64(U64(small) - U64(s.a) * U64(s.b));  // a·b + e = small, unless a·b is 2^63
  }
  if (s.c == 0) {
    s.c = 1;
  }
  return s;
}

void Report(const check::Mismatch& m) {
  char line[200];
  check::Describe(m, line, sizeof line);
  ADD_FAILURE() << line;
}

TEST(MulAddDiv, EveryFormMatchesTheOracle) {
  differential::Operands operands(differential::kSeed ^ 0xADD);
  for (long i = 0; i < kCases; ++i) {
    const Sum s = SumOf(operands, i);
    const auto mode = static_cast<Rounding>(i % wide_arith::internal::kRoundingCount);
    ASSERT_EQ(check::MulAddDivFormsOf(s.a, s.b, s.e, s.c, mode, Report), 0);
    // The C functions, on every eighth set.
    if (i % 8 == 0) {
      const oracle::Exact want = oracle::MulAddDivExact(s.a, s.b, s.e, s.c, mode);
      const auto r = static_cast<wide_arith_rounding>(mode);
      std::int64_t cq = 0;
      std::int64_t cr = 0;
      ASSERT_EQ(wide_arith_muladddiv_with_remainder(&cq, &cr, s.a, s.b, s.e, s.c, r),
                oracle::Overflows(want) ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
      ASSERT_EQ(cq, oracle::Wrapped(want));
      ASSERT_EQ(cr, want.remainder);
      ASSERT_EQ(wide_arith_muladddiv_rounded(s.a, s.b, s.e, s.c, r), cq);
      ASSERT_EQ(wide_arith_saturating_muladddiv(s.a, s.b, s.e, s.c, r), oracle::Saturated(want));
      ASSERT_EQ(wide_arith_checked_muladddiv(&cq, s.a, s.b, s.e, s.c, r),
                oracle::Overflows(want) ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    }
  }
}

TEST(MulAddDiv, EveryUnsignedFormMatchesTheOracle) {
  differential::Operands operands(differential::kSeed ^ 0xADDU);
  for (long i = 0; i < kCases; ++i) {
    const Sum s = SumOf(operands, i);
    const std::uint64_t a = U64(s.a);
    const std::uint64_t b = U64(s.b);
    const std::uint64_t e = U64(s.e);
    const std::uint64_t c = U64(s.c);
    const auto mode = static_cast<Rounding>(i % wide_arith::internal::kRoundingCount);
    ASSERT_EQ(check::MulAddDivFormsOf(a, b, e, c, mode, Report), 0);
    if (i % 8 == 0) {
      const oracle::Exact want = oracle::UMulAddDivExact(a, b, e, c, mode);
      const auto r = static_cast<wide_arith_rounding>(mode);
      std::uint64_t cq = 0;
      std::uint64_t cr = 0;
      ASSERT_EQ(wide_arith_umuladddiv_with_remainder(&cq, &cr, a, b, e, c, r),
                oracle::UOverflows(want) ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
      ASSERT_EQ(cq, oracle::UWrapped(want));
      ASSERT_EQ(cr, U64(want.remainder));
      ASSERT_EQ(wide_arith_umuladddiv_rounded(a, b, e, c, r), cq);
      ASSERT_EQ(wide_arith_saturating_umuladddiv(a, b, e, c, r), oracle::USaturated(want));
      ASSERT_EQ(wide_arith_checked_umuladddiv(&cq, a, b, e, c, r),
                oracle::UOverflows(want) ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    }
  }
}

// A stream of blocks of random lengths, each rescaled with the last one's remainder carried in:
// in every mode the quotients and the last remainder account for the whole stream exactly
// (sum·c + remainder = N·b), so nothing drifts, and the last remainder is below |c|. Rounded
// toward negative or positive, where rounding commutes with adding a whole number, the sum is the
// whole stream's quotient itself; so it is in every mode for an all-positive stream but to
// nearest with ties to even, whose tie may fall on either side of an odd carry.
TEST(MulAddDiv, AStreamOfBlocksDoesNotDrift) {
  differential::Operands operands(differential::kSeed ^ 3);
  struct Rate {
    std::int64_t b, c;
  };
  for (const Rate rate : {Rate{48000, 44100}, Rate{1000000000, 90000}, Rate{44100, -48000},
                          Rate{7, 3}, Rate{-1, 2}}) {
    for (int m = 0; m < wide_arith::internal::kRoundingCount; ++m) {
      const auto mode = static_cast<Rounding>(m);
      for (int stream = 0; stream < 20; ++stream) {
        const bool positive = stream % 2 == 0;
        std::int64_t total = 0;
        std::int64_t sum = 0;
        std::int64_t left = 0;
        for (int block = 0; block < 200; ++block) {
          const auto length =
              static_cast<std::int64_t>(U64(operands.Next()) % 5000) - (positive ? 0 : 2500);
          const wide_arith::QuotientRemainder qr =
              wide_arith::MulAddDivWithRemainder(length, rate.b, left, rate.c, mode);
          total += length;
          sum += qr.quotient;
          left = qr.remainder;
          ASSERT_LT(testing_bits::Abs(left), testing_bits::Abs(rate.c));
        }
        ASSERT_EQ(sum * rate.c + left, total * rate.b) << check::RoundingName(mode);
        const bool shift_invariant =
            mode == Rounding::kTowardNegative || mode == Rounding::kTowardPositive ||
            (positive && rate.b > 0 && rate.c > 0 && mode != Rounding::kTiesToEven);
        if (shift_invariant) {
          ASSERT_EQ(sum, wide_arith::Prodquo(total, rate.b, rate.c, mode))
              << check::RoundingName(mode) << " " << rate.b << "/" << rate.c;
        }
      }
    }
  }
}

TEST(MulAddDiv, AZeroDivisorIsAStatusFromC) {
  std::int64_t q = 5;
  std::int64_t r = 5;
  EXPECT_EQ(wide_arith_checked_muladddiv(&q, 1, 2, 3, 0, WIDE_ARITH_TOWARD_ZERO),
            WIDE_ARITH_ZERO_DIVISOR);
  EXPECT_EQ(wide_arith_muladddiv_with_remainder(&q, &r, 1, 2, 3, 1, (wide_arith_rounding)9),
            WIDE_ARITH_BAD_ROUNDING);
  EXPECT_EQ(q, 5);
  EXPECT_EQ(r, 5);
}

}  // namespace
