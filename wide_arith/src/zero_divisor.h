// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// How a zero divisor leaves a Prodquo form, which has no quotient to return for it.
#ifndef WIDE_ARITH_SRC_ZERO_DIVISOR_H_
#define WIDE_ARITH_SRC_ZERO_DIVISOR_H_

#include <cstdint>

#include "forms.h"  // first: it stops a build below C++17 before anything else does

// Kept out of line and cold, so that none of their set-up reaches the path of a valid call:
// inlined, the throw's calls through the PLT would make 32-bit x86 position-independent code load
// the GOT pointer on every call of Prodquo.
#if defined(__GNUC__)
#define WIDE_ARITH_ZERO_DIVISOR_END [[noreturn, gnu::noinline, gnu::cold]]
#else
#define WIDE_ARITH_ZERO_DIVISOR_END [[noreturn]]
#endif

namespace wide_arith::internal {

// The C++ routines' report: throws std::domain_error where the library is compiled with
// exceptions, and ends the program as EndForZeroDivisor does where it is not.
WIDE_ARITH_ZERO_DIVISOR_END void ReportZeroDivisor();

// The C++ routines' guard: before the product, so that a zero divisor is caught even when the
// second factor is zero.
template <typename Int>
constexpr void CheckDivisor(Int c) {
  if (c == 0) {
    ReportZeroDivisor();
  }
}

// Ends the program, the way the build chose, whether exceptions are on or not: the C face's end,
// from which no exception may escape. Its line names the library, not a C++ routine.
WIDE_ARITH_ZERO_DIVISOR_END void EndForZeroDivisor() noexcept;

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_ZERO_DIVISOR_H_
