// SPDX-License-Identifier: MIT
// Compile-time rows for the shared frame in wide128.h. The compiler evaluates each one, so a wrong
// edge result, or undefined behaviour on the way to it (a signed overflow in a conversion, a
// negation of INT64_MIN), stops the build of the library on every compiler and target. Nothing
// here produces code.
#include "wide128.h"

#include <cstdint>

#include "frame_rows.h"

namespace wide_arith::internal {
namespace {

constexpr Wide128 Negated(Wide128 w) {
  NegateWide(w);
  return w;
}
constexpr std::uint64_t LowBits(const Wide128& w) { return Join64(w.w1, w.w0); }

// the bit-pattern conversion, on both sides of 2^63
static_assert(ToSigned<64>(0) == 0 && ToSigned<64>(0x7FFFFFFFFFFFFFFF) == INT64_MAX);
static_assert(ToSigned<64>(0x8000000000000000) == INT64_MIN &&
              ToSigned<64>(~std::uint64_t{0}) == -1);

// the sign rule: an odd number of negative operands; zero is not negative
static_assert(SignMask(std::int64_t{-1}, std::int64_t{1}) == ~0U);
static_assert(SignMask(std::int64_t{-1}, std::int64_t{-1}) == 0U);
static_assert(SignMask(INT64_MIN, std::int64_t{-5}, std::int64_t{-7}) == ~0U);
static_assert(SignMask(std::int64_t{0}, std::int64_t{-1}, INT64_MIN) == 0U);

// magnitudes, products (factors swapped too), negations and the result rule, on the rows that the
// tests run as well
static_assert(EveryRow(kMagnitudeRows, [](const MagnitudeRow& r) {
  return Magnitude64(ToSigned<64>(r.x)) == r.want;
}));
static_assert(EveryRow(kProductRows, [](const ProductRow& r) {
  return MulWide(r.u, r.v) == r.want && MulWide(r.v, r.u) == r.want;
}));
constexpr bool UnsignedProductIs(const ProductRow& r) {
  return MulWide<std::uint64_t>(r.u, r.v) == r.want && MulWide<std::uint64_t>(r.v, r.u) == r.want;
}
static_assert(EveryRow(kProductRows, UnsignedProductIs) &&
              EveryRow(kUnsignedProductRows, UnsignedProductIs));
static_assert(EveryRow(kNegationRows, [](const NegationRow& r) {
  return Negated(r.w) == r.want && Negated(Negated(r.w)) == r.w;
}));
static_assert(EveryRow(kLow64Rows, [](const Low64Row& r) { return Low64(r.w) == r.want; }));

// the sign step on the low 64 bits alone is the result of the whole negation, and a clear mask
// leaves the value as it is
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
static_assert(SignedLow64(LowBits(kP), ~0U) == Low64(Negated(kP)));
static_assert(SignedLow64(0, ~0U) == 0 && SignedLow64(1, ~0U) == -1);
static_assert(SignedLow64(0x8000000000000000, ~0U) == INT64_MIN);
static_assert(SignedLow64(0x7FFFFFFFFFFFFFFF, ~0U) == -INT64_MAX);
static_assert(SignedLow64(LowBits(kP), 0) == Low64(kP));

}  // namespace
}  // namespace wide_arith::internal
