// SPDX-License-Identifier: MIT
// The rounding, checked, saturating and remainder forms: the edge rows in every mode, the
// overflow edges, a broken Rounding value, and a zero divisor.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "check.h"
#include "report.h"
#include "tables.h"
#include "wide_arith/wide_arith.h"

namespace {

using wide_arith::Rounding;

TEST(Rounding, EdgeRowsInEveryModeWithFactorsSwapped) {
  (void)tables::CheckRounding(report::Failure);
}

// Quotients at the edges of int64_t, where rounding decides whether the result fits.
TEST(Rounding, OverflowAtTheEdgesOfInt64) {
  const struct {  // NOLINT(clang-analyzer-optin.performance.Padding): in the order a row reads
    std::int64_t a, b, c;
    Rounding rounding;
    std::int64_t wrapped;
    bool overflow;
    std::int64_t saturated;
  } cases[] = {
      // NOLINT(clang-analyzer-optin.performance.Padding): in the order a row is read
      {INT64_MAX, 1, 1, Rounding::kTowardZero, INT64_MAX, false, INT64_MAX},
      {INT64_MIN, 1, 1, Rounding::kTowardZero, INT64_MIN, false, INT64_MIN},
      {INT64_MIN, -1, 1, Rounding::kTowardZero, INT64_MIN, true, INT64_MAX},
      // 2^63 - 1/2 rounds up to 2^63 in the modes that round a tie up; -(2^63 - 1/2) still fits
      {0xFFFFFFFF, 0x100000001, 2, Rounding::kTowardZero, INT64_MAX, false, INT64_MAX},
      {0xFFFFFFFF, 0x100000001, 2, Rounding::kTiesToEven, INT64_MIN, true, INT64_MAX},
      {0xFFFFFFFF, 0x100000001, 2, Rounding::kTowardPositive, INT64_MIN, true, INT64_MAX},
      {-0xFFFFFFFFLL, 0x100000001, 2, Rounding::kTiesToAway, INT64_MIN, false, INT64_MIN},
      {-0xFFFFFFFFLL, 0x100000001, -2, Rounding::kTowardPositive, INT64_MIN, true, INT64_MAX},
      // 2^64 - 1/2 carries out of the low 64 bits when it rounds up
      {INT64_MAX, 4, 2, Rounding::kTowardZero, -2, true, INT64_MAX},
      {-0x7FFFFFFFFFFFFFFFLL, 4, 2, Rounding::kTowardZero, 2, true, INT64_MIN},
      // 2^63 + 1/(2^63 - 2): 2^63 toward zero, 2^63 + 1 away from it
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, Rounding::kTowardZero, INT64_MIN,
       true, INT64_MAX},
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFE, Rounding::kAwayFromZero,
       INT64_MIN + 1, true, INT64_MAX},
  };
  for (const auto& t : cases) {
    std::int64_t got = 0;
    const bool overflow = wide_arith::CheckedProdquo(&got, t.a, t.b, t.c, t.rounding);
    EXPECT_EQ(got, t.wrapped) << t.a << ", " << t.b << ", " << t.c;
    EXPECT_EQ(overflow, t.overflow) << t.a << ", " << t.b << ", " << t.c;
    EXPECT_EQ(wide_arith::SaturatingProdquo(t.a, t.b, t.c, t.rounding), t.saturated)
        << t.a << ", " << t.b << ", " << t.c;
    EXPECT_EQ(wide_arith::Prodquo(t.a, t.b, t.c, t.rounding), t.wrapped);
  }
}

// A drift-free rescale: carrying each call's remainder into the next keeps the running total
// exact, where dropping it loses up to one unit a call.
TEST(Rounding, RemainderCarriedMakesARescaleExact) {
  // 90 kHz ticks to 48 kHz samples, 7 ticks at a time, 1000 times
  std::int64_t carried = 0;  // ticks·48000 not yet turned into samples, below 90000
  std::int64_t samples = 0;
  for (int i = 0; i < 1000; ++i) {
    const wide_arith::QuotientRemainder q =
        wide_arith::ProdquoWithRemainder(7, 48000, 90000, Rounding::kTowardNegative);
    const wide_arith::QuotientRemainder extra = wide_arith::ProdquoWithRemainder(
        carried + q.remainder, 1, 90000, Rounding::kTowardNegative);
    samples += q.quotient + extra.quotient;
    carried = extra.remainder;
  }
  EXPECT_EQ(samples, 7000 * 48000 / 90000);
  EXPECT_EQ(samples * 90000 + carried, std::int64_t{7000} * 48000);
}

#if defined(NDEBUG)
// Only a cast makes a value outside the enumeration: without asserts every form, the ratio's and
// the unsigned ones included, rounds toward zero.
TEST(Rounding, ValueOutsideTheEnumerationRoundsTowardZero) {
  for (const int raw : {6, 7, 100, 255}) {
    const auto broken = static_cast<Rounding>(raw);
    EXPECT_EQ(wide_arith::Prodquo(-7, 1, 2, broken), -3);
    EXPECT_EQ(wide_arith::MulShr64(-7, 1, 1, broken), -3);
    EXPECT_EQ(wide_arith::SaturatingProdquo(INT64_MIN, -1, 1, broken), INT64_MAX);
    const wide_arith::QuotientRemainder q = wide_arith::ProdquoWithRemainder(-7, 1, 2, broken);
    EXPECT_EQ(q.quotient, -3);
    EXPECT_EQ(q.remainder, -1);
    EXPECT_EQ(wide_arith::Prodquo(-7, wide_arith::Ratio(1, 2), broken), -3);
    EXPECT_EQ(wide_arith::UProdquo(7, 1, 2, broken), 3U);
    EXPECT_EQ(wide_arith::UProdquo(7, wide_arith::URatio(1, 2), broken), 3U);
  }
}
#elif GTEST_HAS_DEATH_TEST
// With asserts on, every form stops at the assert: the general ones and the ratio's, inline in
// the caller, signed and unsigned.
TEST(RoundingDeathTest, ValueOutsideTheEnumerationAsserts) {
  const auto broken = static_cast<Rounding>(6);
  EXPECT_DEATH((void)wide_arith::Prodquo(-7, 1, 2, broken), "Rounding");
  EXPECT_DEATH((void)wide_arith::UProdquo(7, 1, 2, broken), "Rounding");
  EXPECT_DEATH((void)wide_arith::Prodquo(-7, wide_arith::Ratio(1, 2), broken), "Rounding");
  EXPECT_DEATH((void)wide_arith::UProdquo(7, wide_arith::URatio(1, 2), broken), "Rounding");
}
#endif

}  // namespace
