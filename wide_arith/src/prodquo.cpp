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

// p / d for 2 <= d < 2^32: short division in base 2^32, from the top word down, the remainder
// carried into the next word. The remainder starts at 0, so the top step is a 32-bit division.
constexpr void DivideByWord(Wide128& p, std::uint32_t d) {
  std::uint32_t r = p.w3 % d;
  p.w3 /= d;
  p.w2 = DivideDigit(r, p.w2, d);
  p.w1 = DivideDigit(r, p.w1, d);
  p.w0 = DivideDigit(r, p.w0, d);
}

// 32 steps of the restoring division below, those that shift the word w out of P into r. Each
// step shifts r:w left one bit and, if r >= d, subtracts d and sets the bottom bit of w; after 32
// steps w holds 32 quotient bits. Invariant: r < d <= 2^63 before a step, so 2r + 1 < 2^64 and r
// fits in 64 bits.
constexpr std::uint32_t DivideWordSteps(std::uint64_t& r, std::uint32_t w, std::uint64_t d) {
  std::uint64_t rem = r;  // a local copy, which the compiler keeps in registers
  std::uint32_t q = w;
  const auto step = [&rem, &q, d]() {
    rem = (rem << 1) | (q >> 31);
    // A select rather than a masked subtraction: the remainder's chain from step to step is then
    // shift, subtract, select.
    const bool fits = rem >= d;
    const std::uint64_t less = rem - d;
    rem = fits ? less : rem;
    q = (q << 1) | static_cast<std::uint32_t>(fits);
  };
  for (int step4 = 0; step4 < 8; ++step4) {  // 4 steps a turn, 32 in all
    step();
    step();
    step();
    step();
  }
  assert(rem < d);  // the invariant that keeps r in 64 bits
  r = rem;
  return q;
}

// p / d for 2^32 <= d <= 2^63: restoring binary long division, one quotient bit a step, 128 steps.
// Each step shifts the pair R:P left one bit, P's top bit entering R and the quotient bit entering
// P's bottom. So a word of P leaves at the top as a word of quotient enters at the bottom, and
// after the 32 steps that consume the top word the first 32 quotient bits stand in the bottom
// word. Taking the steps word by word, w3 down to w0, and putting each word's quotient bits
// back in its own place is therefore the same 128 steps, with one word in play at a time.
//
// R is the remainder: it stays below d <= 2^63 between steps, so its upper two words are always
// zero and it is kept as a 64-bit value; comparing it with d is comparing the 128-bit values.
constexpr void DivideLong(Wide128& p, std::uint64_t d) {
  std::uint64_t r = 0;
  p.w3 = DivideWordSteps(r, p.w3, d);
  p.w2 = DivideWordSteps(r, p.w2, d);
  p.w1 = DivideWordSteps(r, p.w1, d);
  p.w0 = DivideWordSteps(r, p.w0, d);
}

// p / d for 1 <= d <= 2^63, by the narrowest path that gives the whole quotient.
constexpr void Divide(Wide128& p, std::uint64_t d) {
  if (Hi32(d) != 0) {
    DivideLong(p, d);
  } else if (Lo32(d) != 1) {
    DivideByWord(p, Lo32(d));
  }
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
  return internal::ReduceProduct(negative, abs_a, abs_b, [d](Wide128& p) { Divide(p, d); });
}

// Compile-time rows: the compiler evaluates each one, so a wrong quotient, or undefined behaviour
// on the way to it, stops the build on every target. P is the program's product
// 0x5555555555555556 · 0x5555555555555555; M = (2^63 - 1)^2; T = 2^126, the largest product.
constexpr Wide128 Divided(Wide128 p, std::uint64_t d) {
  Divide(p, d);
  return p;
}
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
constexpr Wide128 kM{0x00000001, 0x00000000, 0xFFFFFFFF, 0x3FFFFFFF};
constexpr Wide128 kT{0, 0, 0, 0x40000000};
// single word, the top word not below d
static_assert(Divided(kP, 3) == Wide128{0x2F684BDA, 0xF684BDA1, 0xD097B425, 0x097B425E});
static_assert(Divided(kP, 0xFFFFFFFF) == Wide128{0x71C71C72, 0x8E38E38E, 0x1C71C71C, 0});
static_assert(Divided(kT, 2) == Wide128{0, 0, 0, 0x20000000});
static_assert(Divided(kM, 0xFFFFFFFF) == Wide128{0x3FFFFFFF, 0x3FFFFFFF, 0x40000000, 0});
static_assert(Divided(kP, 1) == kP);
// 128 steps, from the smallest two-word divisor to the largest
static_assert(Divided(kP, 0x100000000) == Wide128{0xE38E38E3, 0x71C71C71, 0x1C71C71C, 0});
static_assert(Divided(kP, 0x1000000000000000) == Wide128{0x1C71C71E, 0xC71C71C7, 1, 0});
static_assert(Divided(kP, 0x7FFFFFFE00000001) == Wide128{0xC71C71CA, 0x38E38E39, 0, 0});
static_assert(Divided(kM, 0x7FFFFFFFFFFFFFFF) == Wide128{0xFFFFFFFF, 0x7FFFFFFF, 0, 0});
static_assert(Divided(kM, 0x8000000000000000) == Wide128{0xFFFFFFFE, 0x7FFFFFFF, 0, 0});
static_assert(Divided(kT, 0x8000000000000000) == Wide128{0, 0x80000000, 0, 0});
static_assert(Divided(kT, 0x7FFFFFFFFFFFFFFF) == Wide128{1, 0x80000000, 0, 0});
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
