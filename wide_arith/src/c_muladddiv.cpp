// SPDX-License-Identifier: MIT
// The C functions of MulAddDiv and UMulAddDiv, each forwarding to the C++ form of its name, with
// a zero divisor caught first, as c_interface.cpp catches Prodquo's. In an object of their own, so
// that a C program that calls none links none of it.
#include <cstdint>
#include <type_traits>

#include "c_face.h"
#include "wide_arith/wide_arith.h"

namespace {

using namespace wide_arith::internal::c_face;  // with Rounding

// Serves the plain and the rounded functions of both signs: Int, deduced from the operands, picks
// the C++ form at compile time. All four operands share one type, so the compiler will not notice
// e and c exchanged; c, the divisor, comes last.
template <typename Int>
Int Rounded(Int a, Int b, Int e, Int c, wide_arith_rounding r) {
  // The result is a bare number with no room for a status, so a zero divisor ends the program
  // before the C++ form could throw.
  EndIfZero(c);
  if constexpr (std::is_signed_v<Int>) {
    return wide_arith::MulAddDiv(a, b, e, c, ToRounding(r));
  } else {
    return wide_arith::UMulAddDiv(a, b, e, c, ToRounding(r));
  }
}

// Clamping covers a quotient out of range only. A zero divisor still ends the program, and a bad
// mode rounds toward zero, as in Rounded.
template <typename Int>
Int Saturating(Int a, Int b, Int e, Int c, wide_arith_rounding r) {
  EndIfZero(c);
  if constexpr (std::is_signed_v<Int>) {
    return wide_arith::SaturatingMulAddDiv(a, b, e, c, ToRounding(r));
  } else {
    return wide_arith::SaturatingUMulAddDiv(a, b, e, c, ToRounding(r));
  }
}

template <typename Int>
wide_arith_status Checked(Int* result, Int a, Int b, Int e, Int c, wide_arith_rounding r) {
  // Refused before anything is written, so *result keeps its old value on a zero divisor or a bad
  // mode; the zero divisor is the one reported when both apply.
  const wide_arith_status refused = Refused(c, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  if constexpr (std::is_signed_v<Int>) {
    // The C++ form returns true when the quotient does not fit. With a = INT64_MIN, b = -1, e = 0
    // and c = 1 it is 2^63, so the status is WIDE_ARITH_OVERFLOW.
    return Status(wide_arith::CheckedMulAddDiv(result, a, b, e, c, ToRounding(r)));
  } else {
    return Status(wide_arith::CheckedUMulAddDiv(result, a, b, e, c, ToRounding(r)));
  }
}

template <typename Int>
wide_arith_status WithRemainder(Int* quotient, Int* remainder, Int a, Int b, Int e, Int c,
                                wide_arith_rounding r) {
  // WithRemainderOf tests c and r, then runs the lambda at once on its own local struct and copies
  // both fields out, on overflow too. The lambda therefore needs no check of its own.
  return WithRemainderOf(quotient, remainder, c, r, [=](auto* q, Rounding mode) {
    if constexpr (std::is_signed_v<Int>) {
      return wide_arith::CheckedMulAddDivWithRemainder(q, a, b, e, c, mode);
    } else {
      return wide_arith::CheckedUMulAddDivWithRemainder(q, a, b, e, c, mode);
    }
  });
}

}  // namespace

extern "C" {

int64_t wide_arith_muladddiv(int64_t a, int64_t b, int64_t e, int64_t c) {
  // The mode is a fixed valid one, so ToRounding's fallback plays no part here.
  return Rounded(a, b, e, c, WIDE_ARITH_TOWARD_ZERO);
}

int64_t wide_arith_muladddiv_rounded(int64_t a, int64_t b, int64_t e, int64_t c,
                                     wide_arith_rounding r) {
  return Rounded(a, b, e, c, r);
}

int64_t wide_arith_saturating_muladddiv(int64_t a, int64_t b, int64_t e, int64_t c,
                                        wide_arith_rounding r) {
  return Saturating(a, b, e, c, r);
}

wide_arith_status wide_arith_checked_muladddiv(int64_t* result, int64_t a, int64_t b, int64_t e,
                                               int64_t c, wide_arith_rounding r) {
  return Checked(result, a, b, e, c, r);
}

wide_arith_status wide_arith_muladddiv_with_remainder(int64_t* quotient, int64_t* remainder,
                                                      int64_t a, int64_t b, int64_t e, int64_t c,
                                                      wide_arith_rounding r) {
  return WithRemainder(quotient, remainder, a, b, e, c, r);
}

uint64_t wide_arith_umuladddiv(uint64_t a, uint64_t b, uint64_t e, uint64_t c) {
  // The uint64_t operands alone turn this same call into the unsigned form.
  return Rounded(a, b, e, c, WIDE_ARITH_TOWARD_ZERO);
}

uint64_t wide_arith_umuladddiv_rounded(uint64_t a, uint64_t b, uint64_t e, uint64_t c,
                                       wide_arith_rounding r) {
  return Rounded(a, b, e, c, r);
}

uint64_t wide_arith_saturating_umuladddiv(uint64_t a, uint64_t b, uint64_t e, uint64_t c,
                                          wide_arith_rounding r) {
  return Saturating(a, b, e, c, r);
}

wide_arith_status wide_arith_checked_umuladddiv(uint64_t* result, uint64_t a, uint64_t b,
                                                uint64_t e, uint64_t c, wide_arith_rounding r) {
  // An unsigned quotient overflows above UINT64_MAX: a = 2^63, b = 2, e = 0 gives 2^64 for c = 1,
  // but fits for c = 2.
  return Checked(result, a, b, e, c, r);
}

wide_arith_status wide_arith_umuladddiv_with_remainder(uint64_t* quotient, uint64_t* remainder,
                                                       uint64_t a, uint64_t b, uint64_t e,
                                                       uint64_t c, wide_arith_rounding r) {
  // Both output pointers must be valid unless the call is refused.
  return WithRemainder(quotient, remainder, a, b, e, c, r);
}

}  // extern "C"
