// SPDX-License-Identifier: MIT
// Compile-time rows for the shared frame in wide128.h. The compiler evaluates each one, so a wrong
// edge result, or undefined behaviour on the way to it (a signed overflow in a conversion, a
// negation of INT64_MIN), stops the build of the library on every compiler and target. Nothing
// here produces code.
#include "wide128.h"

#include <cstdint>

namespace wide_arith::internal {
namespace {

constexpr Wide128 Negated(Wide128 w) {
  NegateWide(w);
  return w;
}
constexpr std::uint64_t LowBits(const Wide128& w) { return Join64(w.w1, w.w0); }
constexpr std::uint64_t kTwo63 = std::uint64_t{1} << 63;

// the bit-pattern conversion, on both sides of 2^63
static_assert(ToSigned64(0) == 0 && ToSigned64(0x7FFFFFFFFFFFFFFF) == INT64_MAX);
static_assert(ToSigned64(0x8000000000000000) == INT64_MIN && ToSigned64(~std::uint64_t{0}) == -1);

// the sign rule: an odd number of negative operands; zero is not negative
static_assert(SignMask(std::int64_t{-1}, std::int64_t{1}) == ~0U);
static_assert(SignMask(std::int64_t{-1}, std::int64_t{-1}) == 0U);
static_assert(SignMask(INT64_MIN, std::int64_t{-5}, std::int64_t{-7}) == ~0U);
static_assert(SignMask(std::int64_t{0}, std::int64_t{-1}, INT64_MIN) == 0U);

// magnitudes, 2^63 among them
static_assert(Magnitude64(INT64_MIN) == kTwo63 && Magnitude64(-1) == 1);
static_assert(Magnitude64(INT64_MAX) == 0x7FFFFFFFFFFFFFFF && Magnitude64(0) == 0);
static_assert(Magnitude64(0x00000000FFFFFFFF) == 0x00000000FFFFFFFF);
static_assert(Magnitude64(-0x0000000100000000) == 0x0000000100000000);

// the product: each shortcut and the full schoolbook product at its largest
static_assert(MulWide(kTwo63, 0) == Wide128{0, 0, 0, 0});
static_assert(MulWide(kTwo63, 1) == Wide128{0, 0x80000000, 0, 0});
static_assert(MulWide(1, kTwo63) == Wide128{0, 0x80000000, 0, 0});
static_assert(MulWide(0xFFFFFFFF, 0xFFFFFFFF) == Wide128{1, 0xFFFFFFFE, 0, 0});
static_assert(MulWide(kTwo63, kTwo63) == Wide128{0, 0, 0, 0x40000000});
static_assert(MulWide(0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF) ==
              Wide128{1, 0, 0xFFFFFFFF, 0x3FFFFFFF});
static_assert(MulWide(0x5555555555555556, 0x5555555555555555) ==
              Wide128{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C});

// the negation: zero stays zero, carries run through every word
static_assert(Negated(Wide128{0, 0, 0, 0}) == Wide128{0, 0, 0, 0});
static_assert(Negated(Wide128{1, 0, 0, 0}) ==
              Wide128{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
static_assert(Negated(Wide128{0, 1, 0, 0}) == Wide128{0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF});
static_assert(Negated(Wide128{0, 0, 0, 0x80000000}) == Wide128{0, 0, 0, 0x80000000});

// the sign step on the low 64 bits alone is the result of the whole negation, and a clear mask
// leaves the value as it is
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
static_assert(SignedLow64(LowBits(kP), ~0U) == Low64(Negated(kP)));
static_assert(SignedLow64(0, ~0U) == 0 && SignedLow64(1, ~0U) == -1);
static_assert(SignedLow64(0x8000000000000000, ~0U) == INT64_MIN);
static_assert(SignedLow64(0x7FFFFFFFFFFFFFFF, ~0U) == -INT64_MAX);
static_assert(SignedLow64(LowBits(kP), 0) == Low64(kP));

// the result rule: the low two words as a signed value, at and around the sign boundary
static_assert(Low64(Wide128{0xFFFFFFFF, 0x7FFFFFFF, 1, 1}) == INT64_MAX);
static_assert(Low64(Wide128{0, 0x80000000, 0, 0}) == INT64_MIN);
static_assert(Low64(Wide128{0xFFFFFFFF, 0xFFFFFFFF, 0, 0}) == -1);
static_assert(Low64(Wide128{0, 0, 0xFFFFFFFF, 0xFFFFFFFF}) == 0);

}  // namespace
}  // namespace wide_arith::internal
