// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The public forms of Prodquo and UProdquo, written once over the operand type Int (std::int64_t
// or std::uint64_t): each reports a zero divisor, takes the mode's copy of the routine
// (rounding.h's WithRounding) with this build's long divisions, and returns what its form gives,
// so that each exported function is one line. And the compile-time checks that both entry files
// run on their rows.
#ifndef WIDE_ARITH_SRC_PRODQUO_FORMS_H_
#define WIDE_ARITH_SRC_PRODQUO_FORMS_H_

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "prodquo.h"
#include "rounding.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace wide_arith::internal {

// The public record of a quotient and its remainder, for Int.
template <typename Int>
using QuotientRemainderOf =
    std::conditional_t<std::is_signed_v<Int>, QuotientRemainder, UQuotientRemainder>;

template <typename Int>
WIDE_ARITH_INLINE RoundedTo<Int> RoundedForm(Int a, Int b, Int c, Rounding rounding) {
  CheckDivisor(c);
  return WithRounding(rounding, [=](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    return ProdquoRounded<LongDivisionsHere>(a, b, c, mode);
  });
}

template <typename Int>
WIDE_ARITH_INLINE Int SaturatingForm(Int a, Int b, Int c, Rounding rounding) {
  CheckDivisor(c);
  return WithRounding(rounding, [=](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    return Saturate(ProdquoRounded<LongDivisionsHere>(a, b, c, mode));
  });
}

template <typename Int>
WIDE_ARITH_INLINE bool CheckedForm(Int* result, Int a, Int b, Int c, Rounding rounding) {
  const RoundedTo<Int> q = RoundedForm(a, b, c, rounding);
  *result = q.value;
  return q.overflow;
}

template <typename Int>
WIDE_ARITH_INLINE RoundedWithRemainderOf<Int> WithRemainderForm(Int a, Int b, Int c,
                                                                Rounding rounding) {
  CheckDivisor(c);
  return WithRounding(rounding, [=](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    return ProdquoRoundedWithRemainder<LongDivisionsHere>(a, b, c, mode);
  });
}

template <typename Int>
WIDE_ARITH_INLINE QuotientRemainderOf<Int> RemainderForm(Int a, Int b, Int c, Rounding rounding) {
  const RoundedWithRemainderOf<Int> q = WithRemainderForm(a, b, c, rounding);
  return QuotientRemainderOf<Int>{q.quotient.value, q.remainder};
}

template <typename Int>
WIDE_ARITH_INLINE bool CheckedRemainderForm(QuotientRemainderOf<Int>* result, Int a, Int b, Int c,
                                            Rounding rounding) {
  const RoundedWithRemainderOf<Int> q = WithRemainderForm(a, b, c, rounding);
  *result = QuotientRemainderOf<Int>{q.quotient.value, q.remainder};
  return q.quotient.overflow;
}

// The rounded quotient with this build's long divisions, for the compile-time rows.
template <typename Int>
constexpr RoundedTo<Int> RoundedQuotient(Int a, Int b, Int c, Rounding rounding) {
  return ProdquoRounded<LongDivisionsHere>(a, b, c, rounding);
}

// Compile-time rows, for every form of the long division on every target: a wrong result in any
// mode, or undefined behaviour on the way to it, stops the build.
template <typename Int, std::size_t kRows>
constexpr bool RoundingRowsHold(const RoundingRowOf<Int> (&rows)[kRows]) {
  return ForEachLongDivision([&rows](auto form, const char* /*name*/) {
    return EveryRounding(rows, [](Int a, Int b, Int c, Rounding rounding) {
      return ProdquoRounded<decltype(form)>(a, b, c, rounding).value;
    });
  });
}

// Whether every form of the long division gives quotient q and remainder r for (a, b, c) rounded
// as asked, and q·c + r = a·b modulo 2^64, which the remainder's contract promises whatever q's
// wrap.
template <typename Int>
constexpr bool RemainderIs(Int a, Int b, Int c, Rounding rounding, Int q, Int r) {
  return ForEachLongDivision([=](auto form, const char* /*name*/) {
    const auto got = ProdquoRoundedWithRemainder<decltype(form)>(a, b, c, rounding);
    const auto bits = [](Int x) { return static_cast<std::uint64_t>(x); };
    return got.quotient.value == q && got.remainder == r &&
           bits(q) * bits(c) + bits(r) == bits(a) * bits(b);
  });
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_PRODQUO_FORMS_H_
