// SPDX-License-Identifier: MIT
// The reference that the differential tests trust: both routines computed straight from their
// contracts with a 128-bit integer type, independent of the library's word arithmetic. A native
// unsigned __int128 where the compiler has one, else Boost.Multiprecision's fixed-width
// uint128_t; a build with neither fails here rather than skip the comparison.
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
#error "the differential tests need unsigned __int128 or Boost.Multiprecision"
#endif

namespace oracle {

using testing_bits::Abs;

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

}  // namespace oracle

#endif  // WIDE_ARITH_TESTS_ORACLE_H_
