// SPDX-License-Identifier: MIT
// wide_arith::Ratio against Prodquo itself, on ratios drawn to break a reciprocal: b and c near
// 2^31, 2^32 and 2^63, a prime c, a power of two, b = c ± 1, b a multiple of c, either larger,
// either sign, c = INT64_MIN; and a at the edges and next to multiples of the reduced divisor,
// where exact quotients and ties sit. Every form, every mode. (The differential test and the
// 8-bit check of every input, ratio_narrow_test.cpp, cover the rest.)
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "bits.h"
#include "wide_arith/wide_arith.h"

namespace {

using testing_bits::I64;
using wide_arith::Ratio;
using wide_arith::Rounding;

// A ratio made at compile time folds into a constant.
static_assert(wide_arith::Prodquo(135000, Ratio(1'000'000'000, 90'000)) == 1'500'000'000);
static_assert(wide_arith::Prodquo(-7, Ratio(1, 2), Rounding::kTowardNegative) == -4);
// (-2^63)·(-2^63)/3 = 2^126/3: the remainder 2^126 mod 3 = 1, for the caller's c.
static_assert(wide_arith::ProdquoWithRemainder(INT64_MIN, Ratio(INT64_MIN, 3)).remainder == 1);
// 6·(-2^63) / (-2^62 + 1) is 12 and a little: 6·(-2^63) - 12·(-2^62 + 1) = -12.
static_assert(wide_arith::ProdquoWithRemainder(6, Ratio(INT64_MIN, INT64_MIN / 2 + 1)).remainder ==
              -12);
// An unsigned ratio too: (2^64 - 1)·(2^64 - 1) / (2^63 + 1) is 2^65 - 8 and 9 / (2^63 + 1).
static_assert(wide_arith::UProdquo(UINT64_MAX,
                                   wide_arith::URatio(UINT64_MAX, 0x8000000000000001)) ==
              0xFFFFFFFFFFFFFFF8);
static_assert(wide_arith::UProdquoWithRemainder(UINT64_MAX,
                                                wide_arith::URatio(UINT64_MAX, 0x8000000000000001))
                  .remainder == 9);

const std::vector<std::int64_t>& Values() {
  static const std::vector<std::int64_t> kValues = [] {
    const std::vector<std::uint64_t> magnitudes = {
        1,
        2,
        3,
        7,
        90000,
        44100,
        48000,
        1000000,
        1000000000,
        0x7FFFFFFF,
        0x80000000,
        0x80000001,
        0xFFFFFFFE,
        0xFFFFFFFF,
        0x100000000,
        0x100000001,
        0x7FFFFFFFFFFFFFFE,
        0x7FFFFFFFFFFFFFFF,
        0x8000000000000000,
        2147483647,           // a prime
        4294967291,           // the largest prime below 2^32
        9223372036854775783,  // the largest prime below 2^63
        std::uint64_t{1} << 40,
        0x5555555555555555,
        0x123456789ABCDEF};
    std::vector<std::int64_t> values;
    for (const std::uint64_t m : magnitudes) {
      values.push_back(I64(m));
      values.push_back(I64(0 - m));
    }
    values.push_back(0);
    return values;
  }();
  return kValues;
}

// a values for a ratio whose reduced divisor is d: the edges, and j·d + e near multiples of d and
// of d/2.
std::vector<std::int64_t> OperandsFor(std::uint64_t d) {
  std::vector<std::int64_t> a = {0, 1, -1, 2, -2, INT64_MAX, INT64_MIN, INT64_MIN + 1};
  for (const std::uint64_t j :
       {std::uint64_t{1}, std::uint64_t{2}, std::uint64_t{3}, std::uint64_t{1000}}) {
    for (const std::uint64_t base : {j * d, j * d + d / 2}) {
      if (base / j < d || base > (std::uint64_t{1} << 62)) {
        continue;  // the product wrapped, or a would not fit
      }
      for (const std::int64_t e : {-1, 0, 1}) {
        a.push_back(I64(base) + e);
        a.push_back(-(I64(base) + e));
      }
    }
  }
  return a;
}

std::uint64_t Gcd(std::uint64_t x, std::uint64_t y) {
  while (y != 0) {
    const std::uint64_t t = x % y;
    x = y;
    y = t;
  }
  return x;
}

std::uint64_t Magnitude(std::int64_t x) {
  return x < 0 ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
}

// The borrow form of the ratio's compare at 64 bits, which only targets without 64-bit registers
// run, against the compare, on every pair of the boundary values and their neighbours.
TEST(Ratio, BorrowFormOfTheCompareAt64BitsIsTheCompare) {
  namespace ri = wide_arith::detail;
  for (const std::int64_t sx : Values()) {
    for (const std::int64_t sy : Values()) {
      for (const std::uint64_t dx : {0U, 1U}) {
        const std::uint64_t x = testing_bits::U64(sx) + dx;
        const std::uint64_t y = testing_bits::U64(sy);
        ASSERT_EQ(ri::BelowByBorrow<64>(x, y), x < y ? 1U : 0U) << std::hex << x << " " << y;
      }
    }
  }
}

TEST(Ratio, EveryFormEqualsProdquoOnRatiosDrawnToBreakIt) {
  long checked = 0;
  for (const std::int64_t b : Values()) {
    for (const std::int64_t c : Values()) {
      if (c == 0) {
        continue;
      }
      const Ratio ratio(b, c);
      const std::uint64_t d = Magnitude(c) / Gcd(Magnitude(b), Magnitude(c));
      for (const std::int64_t a : OperandsFor(d)) {
        for (int mode = 0; mode < 6; ++mode) {
          const auto r = static_cast<Rounding>(mode);
          std::int64_t want_checked = 0;
          std::int64_t got_checked = 0;
          const bool want_overflow = wide_arith::CheckedProdquo(&want_checked, a, b, c, r);
          const bool got_overflow = wide_arith::CheckedProdquo(&got_checked, a, ratio, r);
          const wide_arith::QuotientRemainder want = wide_arith::ProdquoWithRemainder(a, b, c, r);
          const wide_arith::QuotientRemainder got = wide_arith::ProdquoWithRemainder(a, ratio, r);
          ASSERT_EQ(wide_arith::Prodquo(a, ratio, r), wide_arith::Prodquo(a, b, c, r))
              << "a " << a << " b " << b << " c " << c << " rounding " << mode;
          ASSERT_EQ(got_checked, want_checked) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(got_overflow, want_overflow) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(wide_arith::SaturatingProdquo(a, ratio, r),
                    wide_arith::SaturatingProdquo(a, b, c, r))
              << "a " << a << " b " << b << " c " << c << " rounding " << mode;
          ASSERT_EQ(got.quotient, want.quotient) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(got.remainder, want.remainder) << "a " << a << " b " << b << " c " << c;
          wide_arith::QuotientRemainder want_both{};
          wide_arith::QuotientRemainder got_both{};
          ASSERT_EQ(wide_arith::CheckedProdquoWithRemainder(&got_both, a, ratio, r),
                    wide_arith::CheckedProdquoWithRemainder(&want_both, a, b, c, r))
              << "a " << a << " b " << b << " c " << c << " rounding " << mode;
          ASSERT_EQ(got_both.quotient, want_both.quotient) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(got_both.remainder, want.remainder) << "a " << a << " b " << b << " c " << c;
          ++checked;
        }
        ASSERT_EQ(wide_arith::Prodquo(a, ratio), wide_arith::Prodquo(a, b, c));
      }
    }
  }
  EXPECT_GT(checked, 100000);
}

// The unsigned ratio against UProdquo on the same values read as unsigned, which puts b and c
// near 2^64 as well, and a divisor above 2^63 into the reduced ratio.
TEST(URatio, EveryFormEqualsUProdquoOnRatiosDrawnToBreakIt) {
  using testing_bits::U64;
  long checked = 0;
  for (const std::int64_t sb : Values()) {
    for (const std::int64_t sc : Values()) {
      const std::uint64_t b = U64(sb);
      const std::uint64_t c = U64(sc);
      if (c == 0) {
        continue;
      }
      const wide_arith::URatio ratio(b, c);
      for (const std::int64_t sa : OperandsFor(c / Gcd(b, c))) {
        const std::uint64_t a = U64(sa);
        for (int mode = 0; mode < 6; ++mode) {
          const auto r = static_cast<Rounding>(mode);
          std::uint64_t want_checked = 0;
          std::uint64_t got_checked = 0;
          const bool want_overflow = wide_arith::CheckedUProdquo(&want_checked, a, b, c, r);
          const bool got_overflow = wide_arith::CheckedUProdquo(&got_checked, a, ratio, r);
          const auto want = wide_arith::UProdquoWithRemainder(a, b, c, r);
          const auto got = wide_arith::UProdquoWithRemainder(a, ratio, r);
          ASSERT_EQ(wide_arith::UProdquo(a, ratio, r), wide_arith::UProdquo(a, b, c, r))
              << "a " << a << " b " << b << " c " << c << " rounding " << mode;
          ASSERT_EQ(got_checked, want_checked) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(got_overflow, want_overflow) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(wide_arith::SaturatingUProdquo(a, ratio, r),
                    wide_arith::SaturatingUProdquo(a, b, c, r))
              << "a " << a << " b " << b << " c " << c << " rounding " << mode;
          ASSERT_EQ(got.quotient, want.quotient) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(got.remainder, want.remainder) << "a " << a << " b " << b << " c " << c;
          wide_arith::UQuotientRemainder want_both{};
          wide_arith::UQuotientRemainder got_both{};
          ASSERT_EQ(wide_arith::CheckedUProdquoWithRemainder(&got_both, a, ratio, r),
                    wide_arith::CheckedUProdquoWithRemainder(&want_both, a, b, c, r))
              << "a " << a << " b " << b << " c " << c << " rounding " << mode;
          ASSERT_EQ(got_both.quotient, want_both.quotient) << "a " << a << " b " << b << " c " << c;
          ASSERT_EQ(got_both.remainder, want.remainder) << "a " << a << " b " << b << " c " << c;
          ++checked;
        }
        ASSERT_EQ(wide_arith::UProdquo(a, ratio), wide_arith::UProdquo(a, b, c));
      }
    }
  }
  EXPECT_GT(checked, 100000);
}

}  // namespace
