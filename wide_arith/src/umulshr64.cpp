// SPDX-License-Identifier: MIT
// UMulShr64: a·b/2^n for unsigned operands, the product held exactly in 128 bits.
#include <cstdint>

#include "mulshr64.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::ShiftRightFor32;
using internal::ShiftRightFor64;

// Compile-time rows, for both forms of the shift on every target: the unsigned rows
// (rounding_rows.h), whose first result is toward zero, factors swapped too. The shifts of an
// unsigned product's words are those of a signed one, which mulshr64.cpp checks at every count.
template <internal::Shift kShift>
constexpr bool RowsHold() {
  return internal::EveryRow(internal::kUMulShr64RoundingRows, [](const internal::URoundingRow& t) {
    const auto n = static_cast<std::uint8_t>(t.c_or_n);
    return internal::MulShr64In<kShift>(t.a, t.b, n) == t.want[0] &&
           internal::MulShr64In<kShift>(t.b, t.a, n) == t.want[0];
  });
}
static_assert(RowsHold<ShiftRightFor64>() && RowsHold<ShiftRightFor32>());

}  // namespace

std::uint64_t UMulShr64(std::uint64_t a, std::uint64_t b, std::uint8_t n) noexcept {
  return internal::MulShr64In<internal::kShiftRight>(a, b, n);
}

}  // namespace wide_arith
