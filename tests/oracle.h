// SPDX-License-Identifier: MIT
// The reference that the differential tests trust: both routines computed straight from their
// contracts, independent of the library's word arithmetic. A native unsigned __int128 where the
// compiler has one, else Boost.Multiprecision's fixed-width uint128_t, else (a microcontroller)
// plain shift-and-add and shift-and-subtract on two 64-bit halves, which the hosted tests check
// against the other two.
#ifndef WIDE_ARITH_TESTS_ORACLE_H_
#define WIDE_ARITH_TESTS_ORACLE_H_

#include <cstdint>

#include "bits.h"
#include "wide_arith/wide_arith.h"  // Rounding

#if defined(__SIZEOF_INT128__)
#define WIDE_ARITH_ORACLE_NAME "unsigned __int128"
#elif __has_include(<boost/multiprecision/cpp_int.hpp>)
#include <boost/multiprecision/cpp_int.hpp>
#define WIDE_ARITH_ORACLE_NAME "boost::multiprecision::uint128_t"
#else
#define WIDE_ARITH_ORACLE_NAME "two 64-bit halves"
#define WIDE_ARITH_ORACLE_TWO_HALVES 1
#endif

namespace oracle {

using testing_bits::Abs;

// Exact 128-bit values as two 64-bit halves, with only what the contracts need: a product by
// shift and add, bit by bit; a quotient by shift and subtract, bit by bit; a shift. Slow and
// plain on purpose: nothing here is shaped like the library's code.
namespace halves {

struct Uint128 {
  std::uint64_t hi;
  std::uint64_t lo;
};

inline Uint128 Product(std::uint64_t a, std::uint64_t b) {
  Uint128 sum{0, 0};
  Uint128 shifted{0, a};  // a·2^i
  for (int i = 0; i < 64; ++i) {
    if (((b >> i) & 1) != 0) {
      const std::uint64_t lo = sum.lo + shifted.lo;
      sum.hi += shifted.hi + (lo < sum.lo ? 1 : 0);
      sum.lo = lo;
    }
    shifted.hi = (shifted.hi << 1) | (shifted.lo >> 63);
    shifted.lo <<= 1;
  }
  return sum;
}

// The low 64 bits of x / d, for 1 <= d <= 2^63: the remainder stays below d, so twice it plus a
// bit still fits in 64 bits.
inline std::uint64_t QuotientLow64(const Uint128& x, std::uint64_t d) {
  std::uint64_t r = 0;
  std::uint64_t q = 0;
  for (int i = 127; i >= 0; --i) {
    const std::uint64_t bit = i >= 64 ? (x.hi >> (i - 64)) & 1 : (x.lo >> i) & 1;
    r = (r << 1) | bit;
    q <<= 1;
    if (r >= d) {
      r -= d;
      q |= 1;
    }
  }
  return q;
}

// The low 64 bits of x >> n, for n < 128.
inline std::uint64_t ShiftLow64(const Uint128& x, unsigned n) {
  if (n == 0) {
    return x.lo;
  }
  if (n < 64) {
    return (x.lo >> n) | (x.hi << (64 - n));
  }
  return x.hi >> (n - 64);
}

inline std::int64_t Signed(std::uint64_t low, bool negative) {
  return testing_bits::I64(negative ? 0 - low : low);
}

// The same values as a type with operators, for the rounding oracle below; each operator is the
// plainest loop or carry that gives it.
struct Wide {
  std::uint64_t hi = 0;
  std::uint64_t lo = 0;
  Wide() = default;
  // cppcheck-suppress missingReturn ; a constructor, which cppcheck 2.10 reads as a function here
  Wide(std::uint64_t x) : lo(x) {}  // NOLINT(google-explicit-constructor): as the native types
  // cppcheck-suppress missingReturn
  Wide(std::uint64_t high, std::uint64_t low) : hi(high), lo(low) {}
};
inline bool operator==(const Wide& x, const Wide& y) { return x.hi == y.hi && x.lo == y.lo; }
inline bool operator!=(const Wide& x, const Wide& y) { return !(x == y); }
inline bool operator<(const Wide& x, const Wide& y) {
  return x.hi != y.hi ? x.hi < y.hi : x.lo < y.lo;
}
inline bool operator>(const Wide& x, const Wide& y) { return y < x; }
inline Wide operator+(const Wide& x, const Wide& y) {
  const std::uint64_t lo = x.lo + y.lo;
  return Wide(x.hi + y.hi + (lo < x.lo ? 1 : 0), lo);
}
inline Wide operator-(const Wide& x, const Wide& y) {
  return Wide(x.hi - y.hi - (x.lo < y.lo ? 1 : 0), x.lo - y.lo);
}
inline Wide operator<<(const Wide& x, unsigned n) {
  Wide r = x;
  for (unsigned i = 0; i < n; ++i) {
    r = Wide((r.hi << 1) | (r.lo >> 63), r.lo << 1);
  }
  return r;
}
inline Wide operator>>(const Wide& x, unsigned n) {
  Wide r = x;
  for (unsigned i = 0; i < n; ++i) {
    r = Wide(r.hi >> 1, (r.lo >> 1) | (r.hi << 63));
  }
  return r;
}
inline Wide operator*(const Wide& x, std::uint64_t y) {  // x < 2^64 here
  const Uint128 p = Product(x.lo, y);
  return {p.hi, p.lo};
}
// Shift and subtract, one quotient bit a step.
inline void DivMod(const Wide& x, const Wide& d, Wide& q, Wide& r) {
  q = Wide();
  r = Wide();
  for (int i = 127; i >= 0; --i) {
    const std::uint64_t bit = i >= 64 ? (x.hi >> (i - 64)) & 1 : (x.lo >> i) & 1;
    r = (r << 1) + Wide(bit);
    q = q << 1;
    if (!(r < d)) {
      r = r - d;
      q = q + Wide(1);
    }
  }
}
inline Wide operator/(const Wide& x, const Wide& d) {
  Wide q;
  Wide r;
  DivMod(x, d, q, r);
  return q;
}
inline Wide operator%(const Wide& x, const Wide& d) {
  Wide q;
  Wide r;
  DivMod(x, d, q, r);
  return r;
}
inline std::uint64_t Low64(const Wide& x) { return x.lo; }
inline std::uint64_t High64(const Wide& x) { return x.hi; }

// c must not be zero.
inline std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c) {
  return Signed(QuotientLow64(Product(Abs(a), Abs(b)), Abs(c)), ((a < 0) != (b < 0)) != (c < 0));
}

inline std::int64_t MulShr64(std::int64_t a, std::int64_t b, unsigned n) {
  if (n >= 128) {
    return 0;
  }
  return Signed(ShiftLow64(Product(Abs(a), Abs(b)), n), (a < 0) != (b < 0));
}

}  // namespace halves

#if defined(WIDE_ARITH_ORACLE_TWO_HALVES)
inline const char* Name() { return WIDE_ARITH_ORACLE_NAME; }
using halves::MulShr64;
using halves::Prodquo;
#else

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 Uint128;
inline std::uint64_t Low64(Uint128 x) { return static_cast<std::uint64_t>(x); }
inline std::uint64_t High64(Uint128 x) { return static_cast<std::uint64_t>(x >> 64); }
#else
using Uint128 = boost::multiprecision::uint128_t;
inline std::uint64_t Low64(const Uint128& x) {
  return static_cast<std::uint64_t>(x & Uint128(UINT64_MAX));
}
inline std::uint64_t High64(const Uint128& x) { return Low64(x >> 64); }
#endif

inline const char* Name() { return WIDE_ARITH_ORACLE_NAME; }

// The low 64 bits of s·q, given |q| and whether s is -1.
inline std::int64_t Signed(const Uint128& q, bool negative) {
  std::uint64_t low = Low64(q);
  if (negative) {
    low = 0 - low;
  }
  return testing_bits::I64(low);
}

// c must not be zero.
inline std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c) {
  const Uint128 q = Uint128(Abs(a)) * Abs(b) / Abs(c);
  return Signed(q, ((a < 0) != (b < 0)) != (c < 0));
}

inline std::int64_t MulShr64(std::int64_t a, std::int64_t b, unsigned n) {
  if (n >= 128) {
    return 0;
  }
  const Uint128 q = (Uint128(Abs(a)) * Abs(b)) >> n;
  return Signed(q, (a < 0) != (b < 0));
}
#endif

// The rounding forms, from their contract: the exact quotient x = P / D of the magnitudes, with
// P = |a·b| and D = |c| or 2^n, as a whole part Q and a remainder R, rounded by the mode's rule on
// the signed value, then wrapped, checked or clamped.
#if defined(WIDE_ARITH_ORACLE_TWO_HALVES)
using Wide = halves::Wide;
#else
using Wide = Uint128;
#endif

// The rounded quotient exactly: its sign and magnitude (up to 2^126 + 1), and for Prodquo the
// remainder a·b - q·c.
struct Exact {
  bool negative;
  std::uint64_t hi, lo;  // the magnitude
  std::int64_t remainder;
};

// Whether x = Q + R/D, 0 <= R < D, rounds to Q + 1 (its magnitude going up), for a value of the
// given sign.
template <typename W>
bool MagnitudeUp(wide_arith::Rounding mode, bool negative, const W& q, const W& r, const W& d) {
  const bool exact = r == W(0);
  const W rest = d - r;  // the distance up to Q + 1
  switch (mode) {
    case wide_arith::Rounding::kTowardZero:
      return false;
    case wide_arith::Rounding::kAwayFromZero:
      return !exact;
    case wide_arith::Rounding::kTowardNegative:  // -x rounded up is a larger magnitude
      return !exact && negative;
    case wide_arith::Rounding::kTowardPositive:
      return !exact && !negative;
    case wide_arith::Rounding::kTiesToEven:
      return r > rest || (r == rest && (Low64(q) & 1) != 0);
    case wide_arith::Rounding::kTiesToAway:
      return !exact && !(r < rest);
  }
  return false;
}

template <typename W>
Exact Rounded(const W& p, const W& d, bool negative, wide_arith::Rounding mode,
              bool product_negative) {
  const W q = p / d;
  const W r = p % d;
  const bool up = MagnitudeUp(mode, negative, q, r, d);
  const W m = up ? q + W(1) : q;
  // P - M·D: R, or R - D when the magnitude went up; only Prodquo's, where D < 2^64, is kept
  const std::uint64_t left = up ? Low64(r) - Low64(d) : Low64(r);
  const std::int64_t remainder = testing_bits::I64(product_negative ? 0 - left : left);
  return Exact{negative && m != W(0), High64(m), Low64(m), remainder};
}

// c must not be zero. W is the 128-bit type to compute in: this target's, or the two halves.
template <typename W = Wide>
Exact ProdquoExact(std::int64_t a, std::int64_t b, std::int64_t c, wide_arith::Rounding mode) {
  const bool product_negative = (a < 0) != (b < 0);
  return Rounded(W(Abs(a)) * Abs(b), W(Abs(c)), product_negative != (c < 0), mode,
                 product_negative);
}

template <typename W = Wide>
Exact MulShr64Exact(std::int64_t a, std::int64_t b, unsigned n, wide_arith::Rounding mode) {
  const bool negative = (a < 0) != (b < 0);
  const W p = W(Abs(a)) * Abs(b);
  if (n >= 128) {
    // 2^n does not fit, but P <= 2^126 < 2^n / 2: the quotient is 0 and below one half; scaling
    // P and D down to P = 1, D = 4 keeps every rounding.
    return Rounded(p == W(0) ? W(0) : W(1), W(4), negative, mode, negative);
  }
  return Rounded(p, W(1) << n, negative, mode, negative);
}

// The unsigned routines: the same exact quotient with no signs, and the remainder modulo 2^64.
template <typename W = Wide>
Exact UProdquoExact(std::uint64_t a, std::uint64_t b, std::uint64_t c, wide_arith::Rounding mode) {
  return Rounded(W(a) * b, W(c), false, mode, false);
}

template <typename W = Wide>
Exact UMulShr64Exact(std::uint64_t a, std::uint64_t b, unsigned n, wide_arith::Rounding mode) {
  const W p = W(a) * b;
  if (n >= 128) {
    // 2^n does not fit. The quotient is 0, and only how P compares with 2^(n-1) (one half)
    // matters: at n = 128, P against 2^127, which P = a·b of two words below 2^64 cannot equal;
    // from 129 on, P < 2^128 is always below. Scaled to D = 4, P is 1 below one half and 3 above.
    const W half = W(1) << 127;
    const bool above_half = n == 128 && p > half;
    return Rounded(p == W(0) ? W(0) : W(above_half ? 3 : 1), W(4), false, mode, false);
  }
  return Rounded(p, W(1) << n, false, mode, false);
}

// (a·b + e)/c: the sum's magnitude and sign from the product's and e's, then as Prodquo. Its
// remainder is a·b + e - q·c, with the sum's sign.
template <typename W = Wide>
Exact MulAddDivExact(std::int64_t a, std::int64_t b, std::int64_t e, std::int64_t c,
                     wide_arith::Rounding mode) {
  const bool product_negative = (a < 0) != (b < 0);
  const W product = W(Abs(a)) * Abs(b);
  const W addend = W(Abs(e));
  W sum = product + addend;
  bool negative = product_negative;
  if (e != 0 && (e < 0) != product_negative) {
    sum = addend > product ? addend - product : product - addend;
    negative = addend > product ? e < 0 : product_negative;
  }
  return Rounded(sum, W(Abs(c)), negative != (c < 0), mode, negative);
}

template <typename W = Wide>
Exact UMulAddDivExact(std::uint64_t a, std::uint64_t b, std::uint64_t e, std::uint64_t c,
                      wide_arith::Rounding mode) {
  return Rounded(W(a) * b + W(e), W(c), false, mode, false);
}

inline std::uint64_t UWrapped(const Exact& e) { return e.lo; }
inline bool UOverflows(const Exact& e) { return e.hi != 0; }
inline std::uint64_t USaturated(const Exact& e) { return UOverflows(e) ? UINT64_MAX : e.lo; }

// What the three kinds of form return for it.
inline std::int64_t Wrapped(const Exact& e) {
  return testing_bits::I64(e.negative ? 0 - e.lo : e.lo);
}
inline bool Overflows(const Exact& e) {
  return e.hi != 0 || e.lo > static_cast<std::uint64_t>(INT64_MAX) + (e.negative ? 1 : 0);
}
inline std::int64_t Saturated(const Exact& e) {
  if (!Overflows(e)) {
    return Wrapped(e);
  }
  return e.negative ? INT64_MIN : INT64_MAX;
}

}  // namespace oracle

#endif  // WIDE_ARITH_TESTS_ORACLE_H_
