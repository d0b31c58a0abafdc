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

// The low 64 bits of p >> n for 0 <= n <= 127, from p's words taken as two 64-bit halves.
// p >> n moves the halves down by n / 64 (a select: the upper half comes down when n & 64, zeros
// entering above it), then shifts that pair right by s = n % 64 bits, the upper half's s low bits
// entering at the top. Only the low half of the result is formed; the upper half is never needed.
//
// The select is written with masks, since a compiler may turn a plain one into a branch on n.
// Everything stays in registers: words read from an array at a variable offset would go through
// memory, where the compiler stores them together and each load then waits on that store.
constexpr std::uint64_t ShiftRightWide(const Wide128& p, unsigned n) noexcept {
  assert(n < 128);
  const std::uint64_t low = Join64(p.w1, p.w0);
  const std::uint64_t high = Join64(p.w3, p.w2);
  // all ones when the upper half comes down
  const std::uint64_t down = 0 - static_cast<std::uint64_t>((n >> 6) & 1U);
  const std::uint64_t bottom = low ^ ((low ^ high) & down);
  const std::uint64_t top = high & ~down;
  // (x << 1) << (63 - s) is x << (64 - s) for 1 <= s <= 63 and 0 for s = 0, where x << 64 itself
  // would be undefined; so s = 0 leaves the pair as the select left it.
  const unsigned s = n % 64;
  return (bottom >> s) | ((top << 1) << (63 - s));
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

// Compile-time rows: the compiler evaluates each one, so a wrong result, or undefined behaviour
// on the way to it (a shift by 32), stops the build on every target. P is the program's product
// 0x5555555555555556 · 0x5555555555555555.
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
static_assert(ShiftRightWide(kP, 0) == 0xE38E38E38E38E38E);
static_assert(ShiftRightWide(kP, 4) == 0x1E38E38E38E38E38);
static_assert(ShiftRightWide(kP, 32) == 0x71C71C71E38E38E3);
static_assert(ShiftRightWide(kP, 60) == 0xC71C71C71C71C71E);
static_assert(ShiftRightWide(kP, 64) == 0x1C71C71C71C71C71);
static_assert(ShiftRightWide(kP, 96) == 0x1C71C71C);
static_assert(ShiftRightWide(kP, 127) == 0);
static_assert(ShiftRightWide(Wide128{0, 0, 0, 0x80000000}, 127) == 1);
static_assert(ShiftRightWide(Wide128{0xFFFFFFFF, 0, 1, 0}, 33) == 0x80000000);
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
