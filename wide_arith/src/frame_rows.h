// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The edge rows of the shared frame (wide128.h), each written once: wide128.cpp checks every row at
// compile time, and the tests run the same rows through the code that each target's compiler
// generated, with readable failures.
#ifndef WIDE_ARITH_SRC_FRAME_ROWS_H_
#define WIDE_ARITH_SRC_FRAME_ROWS_H_

#include <cstdint>

#include "rows.h"
#include "wide128.h"

namespace wide_arith::internal {

// Magnitude64(x), x as a bit pattern.
struct MagnitudeRow {
  std::uint64_t x, want;
};
inline constexpr MagnitudeRow kMagnitudeRows[] = {
    {0, 0},
    {1, 1},
    {0xFFFFFFFFFFFFFFFF, 1},
    {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
    {0x8000000000000000, 0x8000000000000000},  // 2^63, where -x would overflow
    {0x8000000000000001, 0x7FFFFFFFFFFFFFFF},
    {0x00000000FFFFFFFF, 0x00000000FFFFFFFF},  // high word zero: unchanged
    {0xFFFFFFFF00000000, 0x0000000100000000},  // low word zero: no borrow from the high word
    {0xFFFFFFFF00000001, 0x00000000FFFFFFFF},
    {0xAAAAAAAAAAAAAAAA, 0x5555555555555556},
};

// MulWide(u, v), also with the factors swapped.
struct ProductRow {
  std::uint64_t u, v;
  Wide128 want;
};
inline constexpr ProductRow kProductRows[] = {
    {0, 1, {0, 0, 0, 0}},  // a zero factor: in the shortcuts and in the full product
    {0, 0x123456789, {0, 0, 0, 0}},
    {0, 0x8000000000000000, {0, 0, 0, 0}},
    {kMaxMagnitude, 1, {0, 0x80000000, 0, 0}},  // second factor 1: a copy of the first
    {1, 0x0000000100000000, {0, 1, 0, 0}},
    {0xFFFFFFFF, 0xFFFFFFFF, {0x00000001, 0xFFFFFFFE, 0, 0}},  // both high words zero
    {0xFFFFFFFF, 2, {0xFFFFFFFE, 1, 0, 0}},
    {0x0000000100000000, 0xFFFFFFFF, {0, 0xFFFFFFFF, 0, 0}},
    {kMaxMagnitude, kMaxMagnitude, {0, 0, 0, 0x40000000}},  // the largest product, 2^126
    {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, {0x00000001, 0, 0xFFFFFFFF, 0x3FFFFFFF}},
    {kMaxMagnitude, 0x7FFFFFFFFFFFFFFF, {0, 0x80000000, 0xFFFFFFFF, 0x3FFFFFFF}},
    {0x7FFFFFFFFFFFFFFF, 0xFFFFFFFF, {0x00000001, 0x7FFFFFFF, 0x7FFFFFFF, 0}},
    {0x5555555555555556, 0x5555555555555555, {0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C}},
};

// MulWide for unsigned operands, whose factors use all 64 bits: both carries out of the middle
// column at once, up to the largest product, (2^64 - 1)^2. The rows above hold for it too.
inline constexpr ProductRow kUnsignedProductRows[] = {
    {UINT64_MAX, UINT64_MAX, {0x00000001, 0x00000000, 0xFFFFFFFE, 0xFFFFFFFF}},
    {UINT64_MAX, 2, {0xFFFFFFFE, 0xFFFFFFFF, 0x00000001, 0x00000000}},
    {0xFFFFFFFF00000000, 0xFFFFFFFF00000000, {0x00000000, 0x00000000, 0x00000001, 0xFFFFFFFE}},
    {UINT64_MAX, 0xFFFFFFFF, {0x00000001, 0xFFFFFFFF, 0xFFFFFFFE, 0x00000000}},
    {UINT64_MAX, 0x8000000000000001, {0xFFFFFFFF, 0x7FFFFFFF, 0x00000000, 0x80000000}},
    {UINT64_MAX, 0xFFFFFFFF00000001, {0xFFFFFFFF, 0x00000000, 0x00000000, 0xFFFFFFFF}},
    {0xFFFFFFFF80000000, 0xFFFFFFFF80000000, {0x00000000, 0x40000000, 0x00000000, 0xFFFFFFFF}},
};

// NegateWide(w): zero stays zero, carries run through every word.
struct NegationRow {
  Wide128 w, want;
};
inline constexpr NegationRow kNegationRows[] = {
    {{0, 0, 0, 0}, {0, 0, 0, 0}},  // the carry runs off the top
    {{1, 0, 0, 0}, {0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},
    {{0, 1, 0, 0}, {0, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}},  // carry stops at w1
    {{0, 0, 0, 0x80000000}, {0, 0, 0, 0x80000000}},           // 2^127 is its own negation
    {{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C},
     {0x71C71C72, 0x1C71C71C, 0x8E38E38E, 0xE38E38E3}},
};

// Low64(w), the result rule: the low two words as a signed value, at and around the sign boundary.
struct Low64Row {
  Wide128 w;
  std::int64_t want;
};
inline constexpr Low64Row kLow64Rows[] = {
    {{0, 0, 0xFFFFFFFF, 0xFFFFFFFF}, 0},
    {{0xFFFFFFFF, 0xFFFFFFFF, 0, 0}, -1},
    {{0, 0x80000000, 0, 0}, INT64_MIN},
    {{0xFFFFFFFF, 0x7FFFFFFF, 1, 1}, INT64_MAX},
    {{0xE38E38E2, 0x38E38E38, 0x1C71C71C, 0}, 0x38E38E38E38E38E2},
};

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_FRAME_ROWS_H_
