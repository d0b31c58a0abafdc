// SPDX-License-Identifier: MIT
// Prodquo: edge cases, each also run with the factors swapped, and the zero divisor.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#if !defined(__cpp_exceptions) && GTEST_HAS_DEATH_TEST && !defined(_WIN32)
#include <sys/wait.h>  // the signal that ended the death test's child

#include <csignal>
#endif

#include "check.h"
#include "report.h"
#include "tables.h"
#include "wide_arith/wide_arith.h"

namespace {

using wide_arith::Prodquo;

TEST(Prodquo, EdgeCasesWithFactorsSwapped) { (void)tables::CheckProdquo(report::Failure); }

#if defined(__cpp_exceptions) || GTEST_HAS_DEATH_TEST
// Caught before the product and before the zero-factor shortcut: no result for any a and b.
constexpr std::int64_t kFactors[] = {0, 1, -1, INT64_MIN, INT64_MAX};
#endif

#if defined(__cpp_exceptions)
// The text is part of the contract: the header gives it.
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
#elif GTEST_HAS_DEATH_TEST && !defined(_WIN32)
// Built without exceptions, the library ends the program as it was configured to: the line on
// standard error and SIGABRT, SIGABRT alone, or a trap, which the kernel reports as a signal of its
// own (SIGILL for x86's ud2 and ARM's udf, SIGTRAP for AArch64's brk). Where GoogleTest cannot fork
// (WebAssembly), tests/zero_divisor.cpp shows the same end.
#if defined(WIDE_ARITH_TEST_END_TRAP)
bool KilledByATrap(int status) { return WIFSIGNALED(status) && WTERMSIG(status) != SIGABRT; }
#endif

TEST(ProdquoDeathTest, ZeroDivisorEndsTheProgramAsConfigured) {
  for (const std::int64_t a : kFactors) {
    for (const std::int64_t b : kFactors) {
#if defined(WIDE_ARITH_TEST_END_TRAP)
      EXPECT_EXIT((void)Prodquo(a, b, 0), KilledByATrap, "^$") << "a=" << a << " b=" << b;
#elif defined(WIDE_ARITH_TEST_END_ABORT)
      EXPECT_EXIT((void)Prodquo(a, b, 0), testing::KilledBySignal(SIGABRT), "^$")
          << "a=" << a << " b=" << b;
#else
      EXPECT_EXIT((void)Prodquo(a, b, 0), testing::KilledBySignal(SIGABRT),
                  "^wide_arith::Prodquo: zero divisor\n$")
          << "a=" << a << " b=" << b;
#endif
    }
  }
}
#endif

}  // namespace
