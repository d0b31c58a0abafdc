// SPDX-License-Identifier: MIT
// The shared frame, through the library's internal header, on the rows of frame_rows.h, which
// wide128.cpp checks at compile time too.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <ostream>

#include "bits.h"
#include "frame_rows.h"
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
  for (const auto& c : kMagnitudeRows) {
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
  for (const auto& c : kProductRows) {
    for (const bool swap : {false, true}) {
      const std::uint64_t u = swap ? c.v : c.u;
      const std::uint64_t v = swap ? c.u : c.v;
      EXPECT_EQ(MulWide(u, v), c.want) << std::hex << "u=" << u << " v=" << v;
    }
  }
}

// Unsigned factors use all 64 bits; the signed rows' products hold for them too.
void ExpectUnsignedProducts(const ProductRow* rows, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    for (const bool swap : {false, true}) {
      const std::uint64_t u = swap ? rows[i].v : rows[i].u;
      const std::uint64_t v = swap ? rows[i].u : rows[i].v;
      EXPECT_EQ(MulWide<std::uint64_t>(u, v), rows[i].want) << std::hex << "u=" << u << " v=" << v;
    }
  }
}
TEST(MulWide, UnsignedProductsWithFactorsSwapped) {
  ExpectUnsignedProducts(kProductRows, std::size(kProductRows));
  ExpectUnsignedProducts(kUnsignedProductRows, std::size(kUnsignedProductRows));
}

TEST(NegateWide, NegatesTwiceBackToTheValue) {
  for (const auto& c : kNegationRows) {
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
  for (const auto& c : kLow64Rows) {
    EXPECT_EQ(Low64(c.w), c.want);
  }
}

}  // namespace
}  // namespace wide_arith::internal
