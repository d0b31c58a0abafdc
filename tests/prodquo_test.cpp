// SPDX-License-Identifier: MIT
// Prodquo: edge cases, each also run with the factors swapped, and the zero divisor.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "bits.h"
#include "wide_arith/wide_arith.h"

namespace {

using testing_bits::I64;
using wide_arith::Prodquo;

TEST(Prodquo, EdgeCasesWithFactorsSwapped) {
  // Operands and results as bit patterns.
  const struct {
    std::uint64_t a, b, c, want;
  } cases[] = {
      // signs
      {0xFFFFFFFFFFFFFFF9, 0x0000000000000001, 0x0000000000000002, 0xFFFFFFFFFFFFFFFD},
      {0x0000000000000007, 0xFFFFFFFFFFFFFFFF, 0x0000000000000002, 0xFFFFFFFFFFFFFFFD},
      {0x0000000000000007, 0x0000000000000001, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD},
      {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFF, 0x0000000000000002, 0x0000000000000003},
      {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD},
      // zero factors
      {0x0000000000000000, 0x0000000000000005, 0x0000000000000003, 0x0000000000000000},
      {0x0000000000000000, 0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
      // d = 1: the product modulo 2^64
      {0x123456789ABCDEF0, 0x7EDCBA9876543210, 0x0000000000000001, 0x236D88FE5618CF00},
      // d = -1: its negation
      {0x123456789ABCDEF0, 0x7EDCBA9876543210, 0xFFFFFFFFFFFFFFFF, 0xDC927701A9E73100},
      {0x8000000000000000, 0x0000000000000001, 0x0000000000000001, 0x8000000000000000},
      // 2^63 wraps
      {0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001, 0x8000000000000000},
      {0x8000000000000000, 0x0000000000000001, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000},
      {0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000},
      // single word: the quotient wraps to a negative value
      {0x0123456789ABCDEF, 0x07EDCBA987654321, 0x0000000000000003, 0xE3612482FF720845},
      {0x7FFFFFFFFFFFFFFF, 0x0000000000000002, 0x0000000000000002, 0x7FFFFFFFFFFFFFFF},
      // largest single-word divisor
      {0xEDCBA98765432110, 0x7EDCBA9876543210, 0x00000000FFFFFFFF, 0x6CDB8687496DFD89},
      {0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF},
      {0x8000000000000000, 0x8000000000000000, 0x0000000000000002, 0x0000000000000000},
      // the long division: smallest two-word divisor
      {0x0123456789ABCDEF, 0xF8123456789ABCDF, 0x0000000100000000, 0x3175E0FB55DC9278},
      {0xEDCBA98765432110, 0x7EDCBA9876543210, 0xFFFFFFFE00000001, 0x4750DF88B55F3443},
      // product 2^124 held exactly
      {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000000},
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
      // d = 2^63
      {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000000},
      {0x8000000000000000, 0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x8000000000000001},
      {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000, 0x8000000000000002},
      // quotient below 1
      {0x0000000000000001, 0x0000000000000001, 0x8000000000000000, 0x0000000000000000},
      // the program's operands
      {0xAAAAAAAAAAAAAAAA, 0x5555555555555555, 0x1000000000000000, 0x38E38E38E38E38E2},
  };
  for (const auto& t : cases) {
    for (const bool swap : {false, true}) {
      const std::int64_t a = I64(swap ? t.b : t.a);
      const std::int64_t b = I64(swap ? t.a : t.b);
      EXPECT_EQ(Prodquo(a, b, I64(t.c)), I64(t.want))
          << std::hex << std::showbase << "Prodquo(" << a << ", " << b << ", " << I64(t.c) << ")";
    }
  }
}

#if defined(__cpp_exceptions) || GTEST_HAS_DEATH_TEST
// Caught before the product and before the zero-factor shortcut: no result for any a and b.
constexpr std::int64_t kFactors[] = {0, 1, -1, INT64_MIN, INT64_MAX};
#endif

#if defined(__cpp_exceptions)
// The text is part of the contract: the header and the README give it.
TEST(Prodquo, ZeroDivisorThrowsTheDocumentedError) {
  for (const std::int64_t a : kFactors) {
    for (const std::int64_t b : kFactors) {
      try {
        (void)Prodquo(a, b, 0);
        ADD_FAILURE() << "returned for a zero divisor: a=" << a << " b=" << b;
      } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "wide_arith::Prodquo: zero divisor") << "a=" << a << " b=" << b;
      }
    }
  }
}
#elif GTEST_HAS_DEATH_TEST
// Built without exceptions, the library says so on standard error and aborts. Where GoogleTest
// cannot fork (WebAssembly), tests/zero_divisor.cpp shows the same end.
TEST(ProdquoDeathTest, ZeroDivisorAborts) {
  for (const std::int64_t a : kFactors) {
    for (const std::int64_t b : kFactors) {
      EXPECT_DEATH((void)Prodquo(a, b, 0), "^wide_arith::Prodquo: zero divisor\n$")
          << "a=" << a << " b=" << b;
    }
  }
}
#endif

}  // namespace
