// SPDX-License-Identifier: MIT
// One operand set through both routines and the oracle, shared by the differential test and the
// fuzzer: what differs, described with the operands that reproduce it, or nothing.
#ifndef WIDE_ARITH_TESTS_CHECK_H_
#define WIDE_ARITH_TESTS_CHECK_H_

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "mulshr64.h"
#include "oracle.h"
#include "prodquo.h"
#include "wide_arith/wide_arith.h"

namespace check {

inline std::string Describe(const char* routine, std::int64_t a, std::int64_t b, long long last,
                            const std::string& what) {
  std::ostringstream s;
  s << std::hex << std::showbase << routine << "(" << a << ", " << b << ", " << last << ") " << what
    << "\n";
  return s.str();
}

inline std::string GaveWant(std::int64_t got, std::int64_t want) {
  std::ostringstream s;
  s << std::hex << std::showbase << "gave " << got << ", want " << want;
  return s.str();
}

// Empty when both routines, and each form of a step that has more than one, agree with the
// oracle. Every form is called directly, whichever this target runs, so that a fault in the form
// of another target fails here too. A zero divisor must throw where exceptions are
// on; built without them it ends the program, which only a death test can see, so it is skipped.
inline std::string BothRoutines(std::int64_t a, std::int64_t b, std::int64_t c, std::uint8_t n) {
  namespace internal = wide_arith::internal;
  std::string found;
  if (c != 0) {
    const std::int64_t want = oracle::Prodquo(a, b, c);
    const struct {
      const char* name;
      std::int64_t got;
    } divisions[] = {
        {"Prodquo", wide_arith::Prodquo(a, b, c)},
        {"Prodquo, long division by trial values,",
         internal::ProdquoWith<internal::DivideLongByTrial>(a, b, c)},
        {"Prodquo, long division in 32-bit words,",
         internal::ProdquoWith<internal::DivideLongInWords>(a, b, c)},
    };
    for (const auto& division : divisions) {
      if (division.got != want) {
        found += Describe(division.name, a, b, c, GaveWant(division.got, want));
      }
    }
  } else {
#if defined(__cpp_exceptions)
    try {
      (void)wide_arith::Prodquo(a, b, c);
      found += Describe("Prodquo", a, b, c, "returned for a zero divisor");
    } catch (const std::domain_error&) {
      // the contract: a zero divisor throws
    }
#endif
  }
  const std::int64_t want = oracle::MulShr64(a, b, n);
  const struct {
    const char* name;
    std::int64_t got;
  } shifts[] = {
      {"MulShr64", wide_arith::MulShr64(a, b, n)},
      {"MulShr64, shift in 64-bit halves,",
       internal::MulShr64With<internal::ShiftRightInHalves>(a, b, n)},
      {"MulShr64, shift in 32-bit words,",
       internal::MulShr64With<internal::ShiftRightInWords>(a, b, n)},
  };
  for (const auto& shift : shifts) {
    if (shift.got != want) {
      found += Describe(shift.name, a, b, n, GaveWant(shift.got, want));
    }
  }
  return found;
}

}  // namespace check

#endif  // WIDE_ARITH_TESTS_CHECK_H_
