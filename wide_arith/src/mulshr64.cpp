// SPDX-License-Identifier: MIT
// MulShr64: a·b/2^n with the product held exactly in 128 bits.
#include <cassert>
#include <cstdint>

#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::Join64;
using internal::Wide128;

// The low 64 bits of p >> n for 0 <= n <= 127, in two forms with the same result. Each moves
// whole words down first (zeros entering above w3), then shifts by the bits that remain, the
// low bits of the next word up entering at the top. Only the result's low 64 bits are formed.
// (x << 1) << (w - 1 - s) is x << (w - s) for 1 <= s <= w - 1 and 0 for s = 0, where x << w
// itself would be undefined; so s = 0 leaves the words as the moves left them.
//
// The moves are selects by masks, since a compiler may turn a plain select into a branch on n,
// and everything stays in registers: words read from an array at a variable offset would go
// through memory, where a compiler may store them together and each load then waits on that
// store.

// With 64-bit registers: the words as two 64-bit halves. The upper half comes down when n & 64;
// then one funnel shift by n % 64.
constexpr std::uint64_t ShiftRightInHalves(const Wide128& p, unsigned n) noexcept {
  assert(n < 128);
  const std::uint64_t low = Join64(p.w1, p.w0);
  const std::uint64_t high = Join64(p.w3, p.w2);
  // all ones when the upper half comes down
  const std::uint64_t down = 0 - static_cast<std::uint64_t>((n >> 6) & 1U);
  const std::uint64_t bottom = low ^ ((low ^ high) & down);
  const std::uint64_t top = high & ~down;
  const unsigned s = n % 64;
  return (bottom >> s) | ((top << 1) << (63 - s));
}

// With 32-bit registers, where a 64-bit variable shift is itself a chain of 32-bit shifts and
// selects: the words move down by two when n & 64 and by one more when n & 32, then the result's
// two words are funnel shifts by n % 32 of the words at 0, 1 and 2.
constexpr std::uint64_t ShiftRightInWords(const Wide128& p, unsigned n) noexcept {
  assert(n < 128);
  const std::uint32_t two = 0U - ((n >> 6) & 1U);  // all ones when the words move by two
  const std::uint32_t a0 = (p.w0 & ~two) | (p.w2 & two);
  const std::uint32_t a1 = (p.w1 & ~two) | (p.w3 & two);
  const std::uint32_t a2 = p.w2 & ~two;
  const std::uint32_t a3 = p.w3 & ~two;
  const std::uint32_t one = 0U - ((n >> 5) & 1U);  // all ones when they move by one more
  const std::uint32_t m0 = (a0 & ~one) | (a1 & one);
  const std::uint32_t m1 = (a1 & ~one) | (a2 & one);
  const std::uint32_t m2 = (a2 & ~one) | (a3 & one);
  const unsigned s = n % 32;
  const auto funnel = [s](std::uint32_t lo, std::uint32_t hi) {
    return (lo >> s) | ((hi << 1) << (31 - s));
  };
  return Join64(funnel(m1, m2), funnel(m0, m1));
}

// Whether 64-bit shifts and selects are single instructions here, as on x86-64, AArch64 or s390x,
// rather than chains of 32-bit ones, as on 32-bit x86 or ARM; the width of a pointer stands for
// the width of the registers. Both forms are checked at compile time below on every target.
constexpr bool kWideRegisters = sizeof(void*) >= 8;

constexpr std::uint64_t ShiftRightWide(const Wide128& p, unsigned n) noexcept {
  if constexpr (kWideRegisters) {
    return ShiftRightInHalves(p, n);
  } else {
    return ShiftRightInWords(p, n);
  }
}

constexpr std::int64_t MulShr64Of(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept {
  const std::uint32_t negative = internal::SignMask(a, b);
  const std::uint64_t abs_a = internal::Magnitude64(a);
  const std::uint64_t abs_b = internal::Magnitude64(b);
  // The product is below 2^128, so a count of 128 or more leaves nothing of it.
  if (n >= 128) {
    return 0;
  }
  return internal::ReduceProduct(negative, abs_a, abs_b,
                                 [n](const Wide128& p) { return ShiftRightWide(p, n); });
}

// Compile-time rows, for both forms of the shift: the compiler evaluates each one, so a wrong
// result, or undefined behaviour on the way to it (a shift by the full width), stops the build on
// every target. P is the program's product 0x5555555555555556 · 0x5555555555555555.
constexpr bool BothShifts(const Wide128& p, unsigned n, std::uint64_t want) {
  return ShiftRightInHalves(p, n) == want && ShiftRightInWords(p, n) == want;
}
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
static_assert(BothShifts(kP, 0, 0xE38E38E38E38E38E));
static_assert(BothShifts(kP, 4, 0x1E38E38E38E38E38));
static_assert(BothShifts(kP, 32, 0x71C71C71E38E38E3));
static_assert(BothShifts(kP, 60, 0xC71C71C71C71C71E));
static_assert(BothShifts(kP, 64, 0x1C71C71C71C71C71));
static_assert(BothShifts(kP, 96, 0x1C71C71C));
static_assert(BothShifts(kP, 127, 0));
static_assert(BothShifts(Wide128{0, 0, 0, 0x80000000}, 127, 1));
static_assert(BothShifts(Wide128{0xFFFFFFFF, 0, 1, 0}, 33, 0x80000000));
// the whole routine: rounding toward zero, the count guard, wrapping
static_assert(MulShr64Of(-1, 1, 1) == 0 && MulShr64Of(-3, 1, 1) == -1 && MulShr64Of(3, 1, 1) == 1);
static_assert(MulShr64Of(INT64_MIN, INT64_MIN, 126) == 1 &&
              MulShr64Of(INT64_MIN, INT64_MIN, 127) == 0);
static_assert(MulShr64Of(-1, -1, 128) == 0 && MulShr64Of(INT64_MAX, 3, 128) == 0);
static_assert(MulShr64Of(INT64_MIN, -1, 255) == 0 && MulShr64Of(-5, 7, 200) == 0);
static_assert(MulShr64Of(INT64_MIN, INT64_MIN, 63) == INT64_MIN);
static_assert(MulShr64Of(INT64_MIN, -1, 0) == INT64_MIN && MulShr64Of(5, 0, 3) == 0);
static_assert(MulShr64Of(-0x5555555555555556, 0x5555555555555555, 60) == 0x38E38E38E38E38E2);

}  // namespace

std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept {
  return MulShr64Of(a, b, n);
}

}  // namespace wide_arith
