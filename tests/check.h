// SPDX-License-Identifier: MIT
// One operand set through both routines, and through each form of a step that has more than one,
// against the oracle; shared by the differential test, the fuzzer and the bare-metal runner.
// Every form is called directly, whichever this target runs, so that a fault in the form of
// another target fails here too. It needs no stream library, so that it fits a microcontroller.
#ifndef WIDE_ARITH_TESTS_CHECK_H_
#define WIDE_ARITH_TESTS_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "mulshr64.h"
#include "oracle.h"
#include "prodquo.h"
#include "wide_arith/wide_arith.h"

namespace check {

// One result that differs from the oracle's: routine(a, b, last) gave got, not want.
struct Mismatch {
  const char* routine;
  std::int64_t a;
  std::int64_t b;
  std::int64_t last;  // c, or n
  std::int64_t got;
  std::int64_t want;
  bool returned;  // a zero divisor that returned instead of throwing
};

// Which form of each step this build of the library runs.
inline const char* ShiftFormInUse() {
  return wide_arith::internal::kWideRegisters ? "in 64-bit halves" : "in 32-bit words";
}
inline const char* DivisionFormInUse() {
  return wide_arith::internal::kDivideByTrial ? "by trial values" : "in 32-bit words";
}

// The mismatch as one line, with the operands that reproduce it.
inline void Describe(const Mismatch& m, char* line, std::size_t size) {
  const auto hex = [](std::int64_t x) { return static_cast<unsigned long long>(x); };
  if (m.returned) {
    (void)std::snprintf(line, size, "%s(%#llx, %#llx, %#llx) returned for a zero divisor",
                        m.routine, hex(m.a), hex(m.b), hex(m.last));
  } else {
    (void)std::snprintf(line, size, "%s(%#llx, %#llx, %#llx) gave %#llx, want %#llx", m.routine,
                        hex(m.a), hex(m.b), hex(m.last), hex(m.got), hex(m.want));
  }
}

// Calls report(const Mismatch&) for each result that differs from the oracle, and returns how many
// did. A zero divisor must throw where exceptions are on; built without them it ends the program,
// which only a death test can see, so it is skipped.
template <typename Report>
int BothRoutines(std::int64_t a, std::int64_t b, std::int64_t c, std::uint8_t n, Report&& report) {
  namespace internal = wide_arith::internal;
  int found = 0;
  const auto compare = [&](const char* routine, std::int64_t last, std::int64_t got,
                           std::int64_t want) {
    if (got != want) {
      report(Mismatch{routine, a, b, last, got, want, false});
      ++found;
    }
  };
  if (c != 0) {
    const std::int64_t want = oracle::Prodquo(a, b, c);
    compare("Prodquo", c, wide_arith::Prodquo(a, b, c), want);
    compare("Prodquo, long division by trial values,", c,
            internal::ProdquoWith<internal::DivideLongByTrial>(a, b, c), want);
    compare("Prodquo, long division in 32-bit words,", c,
            internal::ProdquoWith<internal::DivideLongInWords>(a, b, c), want);
  } else {
#if defined(__cpp_exceptions)
    try {
      (void)wide_arith::Prodquo(a, b, c);
      report(Mismatch{"Prodquo", a, b, c, 0, 0, true});
      ++found;
    } catch (const std::domain_error&) {
      // the contract: a zero divisor throws
    }
#endif
  }
  const std::int64_t want = oracle::MulShr64(a, b, n);
  compare("MulShr64", n, wide_arith::MulShr64(a, b, n), want);
  compare("MulShr64, shift in 64-bit halves,", n,
          internal::MulShr64With<internal::ShiftRightInHalves>(a, b, n), want);
  compare("MulShr64, shift in 32-bit words,", n,
          internal::MulShr64With<internal::ShiftRightInWords>(a, b, n), want);
  return found;
}

}  // namespace check

#endif  // WIDE_ARITH_TESTS_CHECK_H_
