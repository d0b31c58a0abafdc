// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// Edge rows of the rounding forms, each with its result in every mode. The library checks them at
// compile time, for each form of each step (the compiler's evaluator proves the arithmetic); the
// tests run them through the code that each target's compiler generated.
#ifndef WIDE_ARITH_SRC_ROUNDING_ROWS_H_
#define WIDE_ARITH_SRC_ROUNDING_ROWS_H_

#include <cstddef>
#include <cstdint>

#include "rounding.h"
#include "rows.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith::internal {

// a·b/c_or_n (the divisor c, or 2^n for the count n) and its result in each mode, in the order of
// Rounding: toward zero, away from zero, toward negative, toward positive, ties to even, ties to
// away. The comment is the exact quotient.
// Int is the routines' operand type, std::int64_t or std::uint64_t.
template <typename Int>
struct RoundingRowOf {
  Int a, b, c_or_n;
  Int want[kRoundingCount];
};
using RoundingRow = RoundingRowOf<std::int64_t>;
using URoundingRow = RoundingRowOf<std::uint64_t>;

inline constexpr RoundingRow kProdquoRoundingRows[] = {
    // c = ±1: exact, the same in every mode
    {INT64_MIN, -1, -1, {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN}},
    {7, -3, 1, {-21, -21, -21, -21, -21, -21}},
    // one word: ties of both parities and signs, thirds
    {-7, 1, 2, {-3, -4, -4, -3, -4, -4}},  // -3.5
    {7, 1, 2, {3, 4, 3, 4, 4, 4}},         // 3.5
    {5, 1, 2, {2, 3, 2, 3, 2, 3}},         // 2.5
    {-7, 1, 3, {-2, -3, -3, -2, -2, -2}},  // -2.33
    {8, 1, 3, {2, 3, 2, 3, 3, 3}},         // 2.67
    // 2^63 - 1/2: rounding up carries into bit 63, which a negative quotient may hold
    {0xFFFFFFFF,
     0x100000001,
     2,
     {INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN, INT64_MIN, INT64_MIN}},
    {-std::int64_t{0xFFFFFFFF},
     0x100000001,
     2,
     {-INT64_MAX, INT64_MIN, INT64_MIN, -INT64_MAX, INT64_MIN, INT64_MIN}},
    // -0x1C71C71C8E38E38E38E38E38E.00000001...: wraps, the same in every mode but two
    {-0x5555555555555556,
     0x5555555555555555,
     0xFFFFFFFF,
     {0x71C71C718E38E38E, 0x71C71C718E38E38E, 0x71C71C718E38E38E, 0x71C71C718E38E38E,
      0x71C71C718E38E38E, 0x71C71C718E38E38E}},
    // the long division: ties, a wrapped quotient with a fraction, exact quotients
    {0x300000000, 1, 0x200000000, {1, 2, 1, 2, 2, 2}},    // 1.5
    {-0x500000000, 1, -0x200000000, {2, 3, 2, 3, 2, 3}},  // 2.5
    {INT64_MAX,
     INT64_MAX,
     0x100000001,
     {-0x40000000C0000000, -0x40000000BFFFFFFF, -0x40000000C0000000, -0x40000000BFFFFFFF,
      -0x40000000BFFFFFFF, -0x40000000BFFFFFFF}},
    {INT64_MIN,
     INT64_MIN,
     INT64_MIN,
     {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN}},
    {INT64_MIN,
     INT64_MAX,
     INT64_MAX,
     {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN}},
};

inline constexpr RoundingRow kMulShr64RoundingRows[] = {
    {7, -3, 0, {-21, -21, -21, -21, -21, -21}},  // n = 0: exact
    {3, 1, 1, {1, 2, 1, 2, 2, 2}},               // 1.5
    {5, 1, 1, {2, 3, 2, 3, 2, 3}},               // 2.5
    {-3, 1, 1, {-1, -2, -2, -1, -2, -2}},        // -1.5
    // n >= 128: below one quarter, and not zero
    {-1, 1, 200, {0, -1, -1, 0, 0, 0}},
    {1, 1, 128, {0, 1, 0, 1, 0, 0}},
    // the half bit alone, in the high half of the product (2^126 / 2^127), and in its low half
    {INT64_MIN, INT64_MIN, 127, {0, 1, 0, 1, 0, 1}},
    {0x30000000000, 0x40000000, 71, {1, 2, 1, 2, 2, 2}},  // 1.5
    {-0x500000, 0x100000, 41, {-2, -3, -3, -2, -2, -3}},  // -2.5
    // half and lower bits cut off across the halves' edge
    {INT64_MIN,
     INT64_MAX,
     64,
     {-0x3FFFFFFFFFFFFFFF, -0x4000000000000000, -0x4000000000000000, -0x3FFFFFFFFFFFFFFF,
      -0x4000000000000000, -0x4000000000000000}},
    {INT64_MAX,
     INT64_MAX,
     65,
     {0x1FFFFFFFFFFFFFFF, 0x2000000000000000, 0x1FFFFFFFFFFFFFFF, 0x2000000000000000,
      0x2000000000000000, 0x2000000000000000}},
    // 2^63 and 2^63 - 1/2
    {INT64_MIN, INT64_MIN, 63, {INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN, INT64_MIN}},
    {0xFFFFFFFF,
     0x100000001,
     1,
     {INT64_MAX, INT64_MIN, INT64_MAX, INT64_MIN, INT64_MIN, INT64_MIN}},
};

// The unsigned routines' rows. Toward negative is toward zero and toward positive away from it;
// the first result is the plain routine's too.
inline constexpr URoundingRow kUProdquoRoundingRows[] = {
    // UINT64_MAX in each place
    {UINT64_MAX, 1, 1, {UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX}},
    {1, UINT64_MAX, 1, {UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX}},
    {1, 1, UINT64_MAX, {0, 1, 0, 1, 0, 0}},
    {UINT64_MAX,
     UINT64_MAX,
     UINT64_MAX,
     {UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX, UINT64_MAX}},
    {UINT64_MAX, UINT64_MAX, 1, {1, 1, 1, 1, 1, 1}},
    {UINT64_MAX, 1, 0xFFFFFFFFFFFFFFFE, {1, 2, 1, 2, 1, 1}},
    // ties: 3.5, 2.5, 2.33, and 1.5 and 2.5 over a divisor above 2^63
    {7, 1, 2, {3, 4, 3, 4, 4, 4}},
    {5, 1, 2, {2, 3, 2, 3, 2, 3}},
    {7, 1, 3, {2, 3, 2, 3, 2, 2}},
    {0x7FFFFFFFFFFFFFFF, 3, 0xFFFFFFFFFFFFFFFE, {1, 2, 1, 2, 2, 2}},
    {0x7FFFFFFFFFFFFFFF, 5, 0xFFFFFFFFFFFFFFFE, {2, 3, 2, 3, 2, 3}},
    // d = 2^64 - 1 and 2^63: 1.5 and a bit, and 2^65 - 4 + 2^-63, which wraps
    {0x8000000000000000, 3, UINT64_MAX, {1, 2, 1, 2, 2, 2}},
    {UINT64_MAX,
     UINT64_MAX,
     0x8000000000000000,
     {0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD,
      0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFC}},
    // d = 2^63 + 1, the smallest divisor of its own form, and 2^32 + 1 and 2^32 - 1
    {UINT64_MAX,
     UINT64_MAX,
     0x8000000000000001,
     {0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF9,
      0xFFFFFFFFFFFFFFF8, 0xFFFFFFFFFFFFFFF8}},
    {UINT64_MAX,
     UINT64_MAX,
     0x100000001,
     {0xFFFFFFFF00000001, 0xFFFFFFFF00000001, 0xFFFFFFFF00000001, 0xFFFFFFFF00000001,
      0xFFFFFFFF00000001, 0xFFFFFFFF00000001}},
    {UINT64_MAX,
     UINT64_MAX,
     0xFFFFFFFF,
     {0xFFFFFFFEFFFFFFFF, 0xFFFFFFFEFFFFFFFF, 0xFFFFFFFEFFFFFFFF, 0xFFFFFFFEFFFFFFFF,
      0xFFFFFFFEFFFFFFFF, 0xFFFFFFFEFFFFFFFF}},
    // quotients of 2^64 - 1/2 and 2^64
    {0x1F, 0x1084210842108421, 2, {UINT64_MAX, 0, UINT64_MAX, 0, 0, 0}},
    {0x8000000000000000, 4, 2, {0, 0, 0, 0, 0, 0}},
};

inline constexpr URoundingRow kUMulShr64RoundingRows[] = {
    // n = 0, 63, 64 and 127 on the largest product, (2^64 - 1)^2
    {UINT64_MAX, UINT64_MAX, 0, {1, 1, 1, 1, 1, 1}},
    {UINT64_MAX,
     UINT64_MAX,
     63,
     {0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD, 0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFD,
      0xFFFFFFFFFFFFFFFC, 0xFFFFFFFFFFFFFFFC}},
    {UINT64_MAX,
     UINT64_MAX,
     64,
     {0xFFFFFFFFFFFFFFFE, UINT64_MAX, 0xFFFFFFFFFFFFFFFE, UINT64_MAX, 0xFFFFFFFFFFFFFFFE,
      0xFFFFFFFFFFFFFFFE}},
    {UINT64_MAX, UINT64_MAX, 127, {1, 2, 1, 2, 2, 2}},
    // ties
    {3, 1, 1, {1, 2, 1, 2, 2, 2}},
    {5, 1, 1, {2, 3, 2, 3, 2, 3}},
    // n = 128: above one half, below it, and not zero; from 129 on always below
    {UINT64_MAX, UINT64_MAX, 128, {0, 1, 0, 1, 1, 1}},
    {UINT64_MAX, 0x8000000000000001, 128, {0, 1, 0, 1, 1, 1}},
    {0x8000000000000000, UINT64_MAX, 128, {0, 1, 0, 1, 0, 0}},
    {1, 1, 128, {0, 1, 0, 1, 0, 0}},
    {UINT64_MAX, UINT64_MAX, 129, {0, 1, 0, 1, 0, 0}},
    {UINT64_MAX, UINT64_MAX, 200, {0, 1, 0, 1, 0, 0}},
    {0, UINT64_MAX, 200, {0, 0, 0, 0, 0, 0}},
};

// Whether call(a, b, c_or_n, rounding) gives each row's result in every mode.
template <typename Int, typename Call, std::size_t kRows>
constexpr bool EveryRounding(const RoundingRowOf<Int> (&rows)[kRows], Call call) {
  return EveryRow(rows, [call](const RoundingRowOf<Int>& row) {
    for (int i = 0; i < kRoundingCount; ++i) {
      if (call(row.a, row.b, row.c_or_n, static_cast<Rounding>(i)) != row.want[i]) {
        return false;
      }
    }
    return true;
  });
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_ROUNDING_ROWS_H_
