// SPDX-License-Identifier: MIT
// MulShr64: a·b/2^n with the product held exactly in 128 bits.
#include "mulshr64.h"

#include <cstdint>

#include "edge_rows.h"
#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::ShiftRightFor32;
using internal::ShiftRightFor64;
using internal::Wide128;

constexpr std::int64_t MulShr64Of(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept {
  return internal::MulShr64In<internal::kShiftRight>(a, b, n);
}

// Compile-time rows, for both forms of the shift on every target: the compiler evaluates each
// one, so a wrong result, or undefined behaviour on the way to it (a shift by the full width),
// stops the build. Q = 0x7EDCBA9876543211 · 0x7123456789ABCDEF, whose four words all differ, so
// that a word taken from the wrong place shows; it is shifted by a count in each quarter of
// every word move with a non-zero bit shift, and by each whole-word count.
// P is the program's product 0x5555555555555556 · 0x5555555555555555.
constexpr bool BothShifts(const Wide128& p, unsigned n, std::uint64_t want) {
  return ShiftRightFor64(p, n) == want && ShiftRightFor32(p, n) == want;
}
constexpr Wide128 kQ{0x6F0D5ADF, 0x135A1DF7, 0x9C66C632, 0x3810E8EF};
static_assert(BothShifts(kQ, 0, 0x135A1DF76F0D5ADF));
static_assert(BothShifts(kQ, 1, 0x09AD0EFBB786AD6F));
static_assert(BothShifts(kQ, 17, 0x631909AD0EFBB786));
static_assert(BothShifts(kQ, 31, 0x38CD8C6426B43BEE));
static_assert(BothShifts(kQ, 32, 0x9C66C632135A1DF7));
static_assert(BothShifts(kQ, 33, 0xCE33631909AD0EFB));
static_assert(BothShifts(kQ, 45, 0x477CE33631909AD0));
static_assert(BothShifts(kQ, 63, 0x7021D1DF38CD8C64));
static_assert(BothShifts(kQ, 64, 0x3810E8EF9C66C632));
static_assert(BothShifts(kQ, 65, 0x1C087477CE336319));
static_assert(BothShifts(kQ, 79, 0x00007021D1DF38CD));
static_assert(BothShifts(kQ, 95, 0x000000007021D1DF));
static_assert(BothShifts(kQ, 96, 0x000000003810E8EF));
static_assert(BothShifts(kQ, 97, 0x000000001C087477));
static_assert(BothShifts(kQ, 109, 0x000000000001C087));
static_assert(BothShifts(kQ, 121, 0x000000000000001C));
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
static_assert(BothShifts(kP, 60, 0xC71C71C71C71C71E));
static_assert(BothShifts(kP, 127, 0));
static_assert(BothShifts(Wide128{0, 0, 0, 0x80000000}, 127, 1));
// the whole routine on the tests' edge rows (edge_rows.h), in both forms, factors swapped too
template <internal::Shift kShift>
constexpr bool EdgeRowsHold() {
  return internal::EveryRowBothWays(internal::kMulShr64Rows, [](std::uint64_t a, std::uint64_t b,
                                                                const internal::MulShr64Row& t) {
    return static_cast<std::uint64_t>(
               internal::MulShr64In<kShift>(internal::ToSigned<64>(a), internal::ToSigned<64>(b),
                                            static_cast<std::uint8_t>(t.n))) == t.want;
  });
}
static_assert(EdgeRowsHold<ShiftRightFor64>() && EdgeRowsHold<ShiftRightFor32>());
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
