// SPDX-License-Identifier: MIT
// UMulAddDiv: (a·b + e)/c for unsigned operands, the product and the sum held exactly.
#include <cstdint>

#include "muladddiv.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

// Binding the operand type here lets plain literals such as 7 convert to 64 bits instead of
// deducing int. Arguments run a, b, e, c, rounding, then the expected quotient and remainder.
constexpr auto Is = internal::MulAddDivIs<std::uint64_t>;

static_assert(Is(7, 1, 1, 2, Rounding::kTowardZero, 4, 0));
static_assert(Is(5, 1, 2, 2, Rounding::kTiesToEven, 4, UINT64_MAX));  // 3.5 up: -1, modulo 2^64
// the largest sum, (2^64 - 1)^2 + 2^64 - 1 = 2^128 - 2^64: its quotient 2^64 wraps to 0, and over
// a divisor above 2^63 it is 2^65 - 6 with 6 left
static_assert(Is(UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, Rounding::kTowardZero, 0, 0));
// The expected quotient is the low 64 bits of 2^65 - 6, that is 2^64 - 6.
static_assert(Is(UINT64_MAX, UINT64_MAX, UINT64_MAX, 0x8000000000000001, Rounding::kTowardZero,
                 0xFFFFFFFFFFFFFFFA, 6));
// Here the product alone fits 64 bits; adding e carries it out.
static_assert(Is(UINT64_MAX, 1, 1, 1, Rounding::kTowardZero, 0, 0));  // 2^64 wraps to 0

}  // namespace

std::uint64_t UMulAddDiv(std::uint64_t a, std::uint64_t b, std::uint64_t e, std::uint64_t c) {
  return internal::MulAddDivValue(a, b, e, c, Rounding::kTowardZero);
}

// Rounding acts on the quotient of the whole sum: (5·1 + 2)/2 = 3.5 gives 4 to even, 3 toward
// zero.
std::uint64_t UMulAddDiv(std::uint64_t a, std::uint64_t b, std::uint64_t e, std::uint64_t c,
                         Rounding rounding) {
  return internal::MulAddDivValue(a, b, e, c, rounding);
}

// The mode can decide whether the quotient fits: ((2^64 - 1)·2 + 1)/2 = 2^64 - 1/2 fits toward
// zero, but rounds up to 2^64.
bool CheckedUMulAddDiv(std::uint64_t* result, std::uint64_t a, std::uint64_t b, std::uint64_t e,
                       std::uint64_t c, Rounding rounding) {
  return internal::CheckedMulAddDivForm(result, a, b, e, c, rounding);
}

std::uint64_t SaturatingUMulAddDiv(std::uint64_t a, std::uint64_t b, std::uint64_t e,
                                   std::uint64_t c, Rounding rounding) {
  return internal::SaturatingMulAddDivForm(a, b, e, c, rounding);
}

// Rounding up makes the remainder negative, kept modulo 2^64: 7 over 2 as 4 leaves UINT64_MAX.
UQuotientRemainder UMulAddDivWithRemainder(std::uint64_t a, std::uint64_t b, std::uint64_t e,
                                           std::uint64_t c, Rounding rounding) {
  return internal::MulAddDivRemainderForm(a, b, e, c, rounding);
}

bool CheckedUMulAddDivWithRemainder(UQuotientRemainder* result, std::uint64_t a, std::uint64_t b,
                                    std::uint64_t e, std::uint64_t c, Rounding rounding) {
  return internal::CheckedMulAddDivRemainderForm(result, a, b, e, c, rounding);
}

}  // namespace wide_arith
