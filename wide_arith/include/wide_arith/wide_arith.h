// SPDX-License-Identifier: MIT
// wide_arith: signed 64-bit multiply-divide and multiply-shift with an exact 128-bit product.
//
// Both routines form a·b exactly (it never overflows), reduce it, round toward zero and return
// the low 64 bits of the signed result. They keep no state, allocate nothing and may be called
// from any number of threads at once. They work on 32-bit words only, so they give the same
// results on every target: 32-bit or 64-bit, little- or big-endian.
#ifndef WIDE_ARITH_WIDE_ARITH_H_
#define WIDE_ARITH_WIDE_ARITH_H_

#include <cstdint>

#include "wide_arith/config.h"  // WIDE_ARITH_VERSION, WIDE_ARITH_API

namespace wide_arith {

// Prodquo returns a·b/c, the product held exactly in 128 bits.
//
// The quotient is rounded toward zero: the result is the low 64 bits of s·⌊|a|·|b| / |c|⌋, where
// s is -1 when an odd number of a, b and c is negative. A quotient that does not fit in 64 bits
// wraps without any report: Prodquo(INT64_MIN, -1, 1) is INT64_MIN, and
// Prodquo(-0x5555555555555556, 0x5555555555555555, 0x1000000000000000) is 0x38E38E38E38E38E2,
// the low 64 bits of -0x1C71C71C71C71C71E.
//
// Prodquo(7, -1, 2) == -3; Prodquo(INT64_MAX, INT64_MAX, INT64_MAX) == INT64_MAX.
//
// A zero divisor has no result, whatever a and b are (Prodquo(a, 0, 0) included). Where the
// library is compiled with exceptions it throws std::domain_error("wide_arith::Prodquo: zero
// divisor"); compiled without them (-fno-exceptions) it writes that text as one line to standard
// error and ends the program with std::abort().
WIDE_ARITH_API std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c);

// MulShr64 returns a·b/2^n, the product held exactly in 128 bits.
//
// The quotient is rounded toward zero: for n < 128 the result is the low 64 bits of
// s·⌊|a|·|b| / 2^n⌋, where s is -1 when exactly one of a and b is negative; for n >= 128 it is 0.
// Every count from 0 to 255 is accepted, and there is no failure. The count is a std::uint8_t, so
// a wider argument is converted modulo 256 before the call: an int count of 256 arrives as 0.
//
// This is not an arithmetic shift of the signed product, which rounds toward minus infinity:
// MulShr64(-1, 1, 1) == 0 where (-1) >> 1 == -1, and MulShr64(-3, 1, 1) == -1.
// For 0 <= n <= 62, MulShr64(a, b, n) == Prodquo(a, b, std::int64_t{1} << n).
WIDE_ARITH_API std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept;

}  // namespace wide_arith

#endif  // WIDE_ARITH_WIDE_ARITH_H_
