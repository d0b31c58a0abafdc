// SPDX-License-Identifier: MIT
// The shared frame, through the library's internal header: the rows that are worth a readable
// failure message or a run with swapped factors. wide128.cpp checks the edge rows at compile time.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "bits.h"
#include "wide128.h"

namespace wide_arith::internal {

// Failures print a Wide128 as its four words, top first.
void PrintTo(const Wide128& w, std::ostream* os) {
  *os << std::hex << std::showbase << "{w3=" << w.w3 << " w2=" << w.w2 << " w1=" << w.w1
      << " w0=" << w.w0 << "}";
}

namespace {

using testing_bits::I64;

constexpr std::int64_t kMin = INT64_MIN;
constexpr std::int64_t kMax = INT64_MAX;

TEST(Magnitude64, EdgeValues) {
  // x as a bit pattern
  const struct {
    std::uint64_t x, want;
  } cases[] = {
      {0, 0},
      {1, 1},
      {0xFFFFFFFFFFFFFFFF, 1},
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
      {0x8000000000000000, 0x8000000000000000},  // 2^63, where -x would overflow
      {0x8000000000000001, 0x7FFFFFFFFFFFFFFF},
      {0x00000000FFFFFFFF, 0x00000000FFFFFFFF},  // high word zero: unchanged
      {0xFFFFFFFF00000000, 0x0000000100000000},  // low word zero: no borrow from the high word
      {0xFFFFFFFF00000001, 0x00000000FFFFFFFF},
      {0xAAAAAAAAAAAAAAAA, 0x5555555555555556},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Magnitude64(I64(c.x)), c.want) << std::hex << "x=" << c.x;
  }
}

TEST(SignMask, OddNumberOfNegativeOperands) {
  const std::int64_t minus_one = -1;
  EXPECT_EQ(SignMask(minus_one, std::int64_t{1}), ~0U);
  EXPECT_EQ(SignMask(minus_one, minus_one), 0U);
  EXPECT_EQ(SignMask(kMin, std::int64_t{-5}, std::int64_t{-7}), ~0U);
  EXPECT_EQ(SignMask(std::int64_t{0}, minus_one, kMin), 0U);  // zero counts as non-negative
  EXPECT_EQ(SignMask(kMax, std::int64_t{0x00000000FFFFFFFF}), 0U);
}

TEST(MulWide, ProductsWithFactorsSwapped) {
  const std::uint64_t k2p63 = 0x8000000000000000;
  const struct {
    std::uint64_t u, v;
    Wide128 want;
  } cases[] = {
      {0, 1, {0, 0, 0, 0}},  // a zero factor: in the shortcuts and in the full product
      {0, 0x123456789, {0, 0, 0, 0}},
      {0, 0x8000000000000000, {0, 0, 0, 0}},
      {k2p63, 1, {0, 0x80000000, 0, 0}},  // second factor 1: a copy of the first
      {1, k2p63, {0, 0x80000000, 0, 0}},  // first factor 1: the full product
      {1, 0x0000000100000000, {0, 1, 0, 0}},
      {0xFFFFFFFF, 0xFFFFFFFF, {0x00000001, 0xFFFFFFFE, 0, 0}},  // both high words zero
      {0xFFFFFFFF, 2, {0xFFFFFFFE, 1, 0, 0}},
      {0x0000000100000000, 0xFFFFFFFF, {0, 0xFFFFFFFF, 0, 0}},
      {k2p63, k2p63, {0, 0, 0, 0x40000000}},  // the largest product, 2^126
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, {0x00000001, 0, 0xFFFFFFFF, 0x3FFFFFFF}},
      {k2p63, 0x7FFFFFFFFFFFFFFF, {0, 0x80000000, 0xFFFFFFFF, 0x3FFFFFFF}},
      {0x7FFFFFFFFFFFFFFF, 0xFFFFFFFF, {0x00000001, 0x7FFFFFFF, 0x7FFFFFFF, 0}},
      {0x5555555555555556, 0x5555555555555555, {0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C}},
  };
  for (const auto& c : cases) {
    for (const bool swap : {false, true}) {
      const std::uint64_t u = swap ? c.v : c.u;
      const std::uint64_t v = swap ? c.u : c.v;
      EXPECT_EQ(MulWide(u, v), c.want) << std::hex << "u=" << u << " v=" << v;
    }
  }
}

TEST(NegateWide, NegatesTwiceBackToTheValue) {
  const struct {
    Wide128 w, want;
  } cases[] = {
      {{0, 0, 0, 0}, {0, 0, 0, 0}},  // the zero value stays zero: the carry runs off the top
      {{1, 0, 0, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
      {{0, 1, 0, 0}, {0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},  // carry stops at w1
      {{0, 0, 0, 0x80000000}, {0, 0, 0, 0x80000000}},           // 2^127 is its own negation
      {{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C},
       {0x71C71C72, 0x1C71C71C, 0x8E38E38E, 0xE38E38E3}},
  };
  for (const auto& c : cases) {
    Wide128 w = c.w;
    NegateWide(w);
    EXPECT_EQ(w, c.want);
    NegateWide(w);
    EXPECT_EQ(w, c.w) << "negating twice gives the value back";
    EXPECT_EQ(SignedLow64(Join64(w.w1, w.w0), ~0U), Low64(c.want))
        << "the sign step on the low 64 bits gives the negation's low 64 bits";
    EXPECT_EQ(SignedLow64(Join64(w.w1, w.w0), 0), Low64(w)) << "a clear mask changes nothing";
  }
}

// The factors' bound is what keeps the product's middle column in one word; a debug build refuses
// a factor above it.
#if !defined(NDEBUG) && GTEST_HAS_DEATH_TEST
TEST(MulWideDeathTest, RefusesAFactorAbove2To63) {
  EXPECT_DEATH((void)MulWide(~std::uint64_t{0}, ~std::uint64_t{0}), "kMaxMagnitude");
}
#endif

TEST(Low64, ReadsTheLowWordsAsSigned) {
  EXPECT_EQ(Low64({0, 0, 0xFFFFFFFF, 0xFFFFFFFF}), 0);
  EXPECT_EQ(Low64({0xFFFFFFFF, 0xFFFFFFFF, 0, 0}), -1);
  EXPECT_EQ(Low64({0, 0x80000000, 0, 0}), kMin);
  EXPECT_EQ(Low64({0xFFFFFFFF, 0x7FFFFFFF, 1, 1}), kMax);
  EXPECT_EQ(Low64({0xE38E38E2, 0x38E38E38, 0x1C71C71C, 0}), 0x38E38E38E38E38E2);
}

}  // namespace
}  // namespace wide_arith::internal
