// SPDX-License-Identifier: MIT
// MulAddDiv: (a·b + e)/c with the product and the sum held exactly, in every form.
#include "muladddiv.h"

#include <cstdint>

#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

constexpr auto Is = internal::MulAddDivIs<std::int64_t>;

// the sum's sign, from each side: e of a·b's sign, e of the other one smaller, and larger
static_assert(Is(7, 1, 1, 2, Rounding::kTowardZero, 4, 0));
static_assert(Is(7, 1, -1, 2, Rounding::kTowardZero, 3, 0));
static_assert(Is(1, 1, -8, 2, Rounding::kTowardZero, -3, -1));
static_assert(Is(-1, 1, 8, 2, Rounding::kTowardNegative, 3, 1));
static_assert(Is(3, -5, 15, 7, Rounding::kAwayFromZero, 0, 0));
static_assert(Is(0, INT64_MIN, INT64_MIN, -1, Rounding::kTowardZero, INT64_MIN, 0));
// the largest sums, near 2^126 + 2^63, over the long division; the sum crossing 2^64
static_assert(Is(INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, Rounding::kTowardZero, INT64_MIN + 1,
                 0));
static_assert(Is(INT64_MIN, INT64_MIN, INT64_MAX, INT64_MIN, Rounding::kTiesToEven, INT64_MAX, -1));
static_assert(Is(INT64_MAX, 2, 2, 4, Rounding::kTowardZero, 0x4000000000000000, 0));
// (0xFFFFFFFF is an unsigned int, which unary minus would wrap: negated as an int64_t)
constexpr std::int64_t kWord = 0xFFFFFFFF;
static_assert(Is(-0x100000000, 0x100000000, 1, 0x100000000, Rounding::kTowardPositive, -kWord,
                 -kWord));
// a tie made by the addend, in each mode that meets one
static_assert(Is(5, 1, 2, 2, Rounding::kTiesToEven, 4, -1));
static_assert(Is(5, 1, 2, 2, Rounding::kTiesToAway, 4, -1));
static_assert(Is(-5, 1, -2, 2, Rounding::kTiesToAway, -4, 1));

}  // namespace

std::int64_t MulAddDiv(std::int64_t a, std::int64_t b, std::int64_t e, std::int64_t c) {
  return internal::MulAddDivValue(a, b, e, c, Rounding::kTowardZero);
}

std::int64_t MulAddDiv(std::int64_t a, std::int64_t b, std::int64_t e, std::int64_t c,
                       Rounding rounding) {
  return internal::MulAddDivValue(a, b, e, c, rounding);
}

bool CheckedMulAddDiv(std::int64_t* result, std::int64_t a, std::int64_t b, std::int64_t e,
                      std::int64_t c, Rounding rounding) {
  return internal::CheckedMulAddDivForm(result, a, b, e, c, rounding);
}

std::int64_t SaturatingMulAddDiv(std::int64_t a, std::int64_t b, std::int64_t e, std::int64_t c,
                                 Rounding rounding) {
  return internal::SaturatingMulAddDivForm(a, b, e, c, rounding);
}

QuotientRemainder MulAddDivWithRemainder(std::int64_t a, std::int64_t b, std::int64_t e,
                                         std::int64_t c, Rounding rounding) {
  return internal::MulAddDivRemainderForm(a, b, e, c, rounding);
}

bool CheckedMulAddDivWithRemainder(QuotientRemainder* result, std::int64_t a, std::int64_t b,
                                   std::int64_t e, std::int64_t c, Rounding rounding) {
  return internal::CheckedMulAddDivRemainderForm(result, a, b, e, c, rounding);
}

}  // namespace wide_arith
