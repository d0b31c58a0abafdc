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
#else
using Uint128 = boost::multiprecision::uint128_t;
inline std::uint64_t Low64(const Uint128& x) {
  return static_cast<std::uint64_t>(x & Uint128(UINT64_MAX));
}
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

}  // namespace oracle

#endif  // WIDE_ARITH_TESTS_ORACLE_H_
