// SPDX-License-Identifier: MIT
// MulShr64: a·b/2^n with the product held exactly in 128 bits.
#include <cstdint>

#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::Wide128;

// p >> n for 0 <= n <= 127: k = n / 32 whole-word moves, then a funnel shift by s = n % 32 bits.
constexpr void ShiftRightWide(Wide128& p, unsigned n) noexcept {
  // After k moves word i holds the product's word i + k, and zeros have entered above w3. Reading
  // the words at offset k does all k moves at once, without a branch on k.
  const std::uint32_t words[7] = {p.w0, p.w1, p.w2, p.w3, 0, 0, 0};
  const std::uint32_t* moved = words + n / 32;  // 0 <= n / 32 <= 3
  // Funnel shift from the bottom word up: each word takes the s low bits of the word above into
  // its top bits. (x << 1) << (31 - s) is x << (32 - s) for 1 <= s <= 31 and 0 for s = 0, where
  // x << 32 itself would be undefined; so s = 0 leaves the words as the moves left them.
  const unsigned s = n % 32;
  const auto funnel = [s](std::uint32_t lo, std::uint32_t hi) {
    return (lo >> s) | ((hi << 1) << (31 - s));
  };
  p.w0 = funnel(moved[0], moved[1]);
  p.w1 = funnel(moved[1], moved[2]);
  p.w2 = funnel(moved[2], moved[3]);
  p.w3 = moved[3] >> s;
}

constexpr std::int64_t MulShr64Of(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept {
  const std::uint32_t negative = internal::SignMask(a, b);
  const std::uint64_t abs_a = internal::Magnitude64(a);
  const std::uint64_t abs_b = internal::Magnitude64(b);
  // The product is below 2^128, so a count of 128 or more leaves nothing of it.
  if (n >= 128) {
    return 0;
  }
  return internal::ReduceProduct(negative, abs_a, abs_b, [n](Wide128& p) { ShiftRightWide(p, n); });
}

// Compile-time rows: the compiler evaluates each one, so a wrong result, or undefined behaviour
// on the way to it (a shift by 32, a word read past the array), stops the build on every target.
// P is the program's product 0x5555555555555556 · 0x5555555555555555.
constexpr Wide128 Shifted(Wide128 p, unsigned n) {
  ShiftRightWide(p, n);
  return p;
}
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
static_assert(Shifted(kP, 0) == kP);
static_assert(Shifted(kP, 4) == Wide128{0x38E38E38, 0x1E38E38E, 0xC71C71C7, 0x01C71C71});
static_assert(Shifted(kP, 32) == Wide128{0xE38E38E3, 0x71C71C71, 0x1C71C71C, 0});
static_assert(Shifted(kP, 60) == Wide128{0x1C71C71E, 0xC71C71C7, 1, 0});
static_assert(Shifted(kP, 96) == Wide128{0x1C71C71C, 0, 0, 0});
static_assert(Shifted(kP, 127) == Wide128{0, 0, 0, 0});
static_assert(Shifted(Wide128{0, 0, 0, 0x80000000}, 127) == Wide128{1, 0, 0, 0});
// the whole routine: rounding toward zero, the count guard, wrapping
static_assert(MulShr64Of(-1, 1, 1) == 0 && MulShr64Of(-3, 1, 1) == -1 && MulShr64Of(3, 1, 1) == 1);
static_assert(MulShr64Of(INT64_MIN, INT64_MIN, 126) == 1 &&
              MulShr64Of(INT64_MIN, INT64_MIN, 127) == 0);
static_assert(MulShr64Of(INT64_MIN, INT64_MIN, 128) == 0 && MulShr64Of(INT64_MIN, -1, 255) == 0);
static_assert(MulShr64Of(INT64_MIN, INT64_MIN, 63) == INT64_MIN);
static_assert(MulShr64Of(INT64_MIN, -1, 0) == INT64_MIN && MulShr64Of(5, 0, 3) == 0);
static_assert(MulShr64Of(-0x5555555555555556, 0x5555555555555555, 60) == 0x38E38E38E38E38E2);

}  // namespace

std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept {
  return MulShr64Of(a, b, n);
}

}  // namespace wide_arith
