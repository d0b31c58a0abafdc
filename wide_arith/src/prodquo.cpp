// SPDX-License-Identifier: MIT
// Prodquo: a·b/c with the product held exactly in 128 bits.
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::Hi32;
using internal::Join64;
using internal::Lo32;
using internal::Wide128;

// A zero divisor has no quotient to return. Where exceptions are on it throws; where the library
// is compiled without them it says so on standard error and ends the program.
//
// Kept out of line and cold, so that none of its set-up reaches the path of a valid call: inlined,
// the throw's calls through the PLT would make 32-bit x86 position-independent code load the GOT
// pointer on every call of Prodquo.
#if defined(__GNUC__)
[[noreturn, gnu::noinline, gnu::cold]]
#else
[[noreturn]]
#endif
void ReportZeroDivisor() {
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
  throw std::domain_error("wide_arith::Prodquo: zero divisor");
#else
  (void)std::fputs("wide_arith::Prodquo: zero divisor\n", stderr);
  std::abort();
#endif
}

// One digit of schoolbook division by a single 32-bit digit d: [r, w] / d, the remainder left in
// r. Since r < d, [r, w] < d·2^32 and the quotient digit is below 2^32.
constexpr std::uint32_t DivideDigit(std::uint32_t& r, std::uint32_t w, std::uint32_t d) {
  const std::uint64_t n = Join64(r, w);
  r = static_cast<std::uint32_t>(n % d);
  return static_cast<std::uint32_t>(n / d);
}

// The low 64 bits of p / d for 2 <= d < 2^32: short division in base 2^32 from the top word
// down, the remainder carried into the next word. The quotient digits of w3 and w2 lie above the
// 64 bits that the result keeps; only the remainder they leave is needed, and that is
// [w3, w2] mod d, one 64 / 32-bit division in place of two dependent digit steps.
constexpr std::uint64_t DivideByWord(const Wide128& p, std::uint32_t d) {
  auto r = static_cast<std::uint32_t>(Join64(p.w3, p.w2) % d);
  const std::uint32_t q1 = DivideDigit(r, p.w1, d);
  const std::uint32_t q0 = DivideDigit(r, p.w0, d);
  return Join64(q1, q0);
}

// The 32 steps of the long division below that shift the word w into the remainder r, one
// quotient bit each, returned as a word.
//
// The steps are those of restoring division (shift R left one bit, w's next bit from the top
// entering at the bottom; subtract d if that is at least d; the quotient bit says whether it was),
// done without the restore: r is always the trial remainder, 2R + bit - d, whether or not it went
// below zero. If it did, R is r + d, and the next trial 2R + bit' - d is 2r + bit' + d; otherwise
// R is r and the next trial is 2r + bit' - d. So each step adds +d or -d by the sign of r alone,
// and the quotient bit is 1 exactly when the new r is not negative: the same bits as restoring
// division, from an add and a mask, with nothing to compare or select. (A 64-bit compare and
// select is a pair of instructions on 64-bit machines but a chain of them on 32-bit ones, where
// g++ turns it into a branch on every step.)
//
// Range: -d <= r < d after each step (r >= 0: 2r + bit - d < 2d - d; r < 0: 2r + bit + d >= -d),
// and d <= 2^63, so r is exact as a 64-bit two's complement value. 2r + bit itself may not be,
// but the step's sum is taken modulo 2^64 and its true value lies in that range, so it comes out
// exact. The remainder itself is never needed: only the quotient bits are.
constexpr std::uint32_t DivideWordSteps(std::uint64_t& r, std::uint32_t w, std::uint64_t d) {
  const std::uint64_t minus_d = 0 - d;
  const std::uint64_t flip = minus_d ^ d;  // turns -d into d
  std::uint64_t rem = r;
  // w's bits leave at the top as the quotient bits enter at the bottom. They enter inverted, as
  // r's sign bits, which saves an instruction a step; the last line turns them over.
  std::uint32_t q = w;
  const auto step = [&rem, &q, minus_d, flip]() {
    const std::uint64_t negative = 0 - (rem >> 63);  // all ones when r < 0
    rem = ((rem << 1) | (q >> 31)) + (minus_d ^ (flip & negative));
    q = (q << 1) | static_cast<std::uint32_t>(rem >> 63);
  };
  // 4 steps a turn, 32 in all: the loop's own count and branch then cost a quarter as much, and
  // the compilers unroll it no further.
  for (int turn = 0; turn < 8; ++turn) {
    step();
    step();
    step();
    step();
  }
  assert(rem + d <= 2 * d - 1);  // -d <= r < d, as above (2d - 1 is 2^64 - 1 for d = 2^63)
  r = rem;
  return ~q;
}

// The low 64 bits of p / d for 2^32 <= d <= 2^63: binary long division, one quotient bit a
// step. Each step shifts the pair R:P left one bit, P's top bit entering R and the quotient bit
// entering P's bottom, so a word of P leaves at the top as a word of quotient enters at the
// bottom: taking the steps word by word, w3 down to w0, each word's 32 steps give that word's
// quotient bits.
//
// R stays below d <= 2^63 between steps, so its upper two words are always zero. The 32 steps that
// shift in w3 can never subtract, since w3 <= 0x40000000 < 2^32 <= d: they leave R = w3 and
// quotient bits 0, and are taken at once (r = R, not negative, is a valid start for the steps
// above). The 96 steps of w2, w1 and w0 run for every input; w2's quotient bits lie above the
// result's 64 bits and are dropped.
constexpr std::uint64_t DivideLong(const Wide128& p, std::uint64_t d) {
  assert(p.w3 <= 0x40000000 && Hi32(d) != 0);
  std::uint64_t r = p.w3;
  (void)DivideWordSteps(r, p.w2, d);
  const std::uint32_t q1 = DivideWordSteps(r, p.w1, d);
  const std::uint32_t q0 = DivideWordSteps(r, p.w0, d);
  return Join64(q1, q0);
}

// The low 64 bits of p / d for 1 <= d <= 2^63, by the narrowest path that gives them.
constexpr std::uint64_t Divide(const Wide128& p, std::uint64_t d) {
  if (Hi32(d) != 0) {
    return DivideLong(p, d);
  }
  if (Lo32(d) != 1) {
    return DivideByWord(p, Lo32(d));
  }
  return Join64(p.w1, p.w0);
}

constexpr std::int64_t ProdquoOf(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::uint32_t negative = internal::SignMask(a, b, c);
  const std::uint64_t abs_a = internal::Magnitude64(a);
  const std::uint64_t abs_b = internal::Magnitude64(b);
  const std::uint64_t d = internal::Magnitude64(c);
  // Checked before the product, so that a zero divisor is caught even when b is zero.
  if (d == 0) {
    ReportZeroDivisor();
  }
  return internal::ReduceProduct(negative, abs_a, abs_b,
                                 [d](const Wide128& p) { return Divide(p, d); });
}

// Compile-time rows: the compiler evaluates each one, so a wrong quotient, or undefined behaviour
// on the way to it, stops the build on every target. P is the program's product
// 0x5555555555555556 · 0x5555555555555555; M = (2^63 - 1)^2; T = 2^126, the largest product.
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
constexpr Wide128 kM{0x00000001, 0x00000000, 0xFFFFFFFF, 0x3FFFFFFF};
constexpr Wide128 kT{0, 0, 0, 0x40000000};
// single word, the top word not below d
static_assert(Divide(kP, 3) == 0xF684BDA12F684BDA);
static_assert(Divide(kP, 0xFFFFFFFF) == 0x8E38E38E71C71C72);
static_assert(Divide(kT, 2) == 0);
static_assert(Divide(kM, 0xFFFFFFFF) == 0x3FFFFFFF3FFFFFFF);
static_assert(Divide(kP, 1) == 0xE38E38E38E38E38E);
// the long division, from the smallest two-word divisor to the largest
static_assert(Divide(kP, 0x100000000) == 0x71C71C71E38E38E3);
static_assert(Divide(kP, 0x1000000000000000) == 0xC71C71C71C71C71E);
static_assert(Divide(kP, 0x7FFFFFFE00000001) == 0x38E38E39C71C71CA);
static_assert(Divide(kM, 0x7FFFFFFFFFFFFFFF) == 0x7FFFFFFFFFFFFFFF);
static_assert(Divide(kM, 0x8000000000000000) == 0x7FFFFFFFFFFFFFFE);
static_assert(Divide(kT, 0x8000000000000000) == 0x8000000000000000);
static_assert(Divide(kT, 0x7FFFFFFFFFFFFFFF) == 0x8000000000000001);
static_assert(Divide(kT, 0x100000001) == 0xC00000003FFFFFFF);  // an odd divisor
// the whole routine: signs, wrapping, the zero second factor
static_assert(ProdquoOf(-7, 1, 2) == -3 && ProdquoOf(7, -1, 2) == -3 && ProdquoOf(7, 1, -2) == -3);
static_assert(ProdquoOf(-7, -1, 2) == 3 && ProdquoOf(-7, -1, -2) == -3);
static_assert(ProdquoOf(INT64_MIN, -1, 1) == INT64_MIN && ProdquoOf(INT64_MIN, 1, -1) == INT64_MIN);
static_assert(ProdquoOf(INT64_MAX, INT64_MAX, INT64_MAX) == INT64_MAX);
static_assert(ProdquoOf(INT64_MIN, INT64_MIN, INT64_MIN) == INT64_MIN);
static_assert(ProdquoOf(INT64_MIN, 0, -1) == 0 && ProdquoOf(0, INT64_MIN, 3) == 0);
static_assert(ProdquoOf(-0x5555555555555556, 0x5555555555555555, 0x1000000000000000) ==
              0x38E38E38E38E38E2);

}  // namespace

std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c) { return ProdquoOf(a, b, c); }

}  // namespace wide_arith
