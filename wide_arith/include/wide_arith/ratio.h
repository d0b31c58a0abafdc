/* SPDX-License-Identifier: MIT */
/* The arithmetic behind wide_arith::Ratio (wide_arith.h): a·b/c for a fixed b/c by multiplications
   with a reciprocal made once. Included by wide_arith.h, which declares the interface; nothing
   here is part of it. It lives in a public header so that a call is inlined and a constant ratio
   folds into the caller's code.

   Everything is written once over the operand width kBits: 64 for the library's Ratio, and a
   narrow width (8, with 4-bit half words) at which the tests check every operand. A value of
   kBits bits is held in a std::uint64_t, its bits above kBits zero, and every product is of two
   half words (kBits / 2 bits each), so the 64-bit instance multiplies 32-bit words, 32 x 32 -> 64,
   as the rest of the library does.

   Making a ratio: with g = gcd(|b|, |c|), the reduced ratio b'/c' = (b/g)/(c/g) has the same
   value, and d = |c'|. Its integer part k = floor(|b'| / d) and fraction m = |b'| mod d are kept,
   and the fraction m/d as a reciprocal of two words, rounded up: F = ceil(m·2^(2·kBits) / d),
   below 2^(2·kBits) since m <= d - 1. An unsigned ratio (URatio) is the same with no signs, and
   its d may be as large as 2^kBits - 1 where a signed one's is at most 2^(kBits-1).

   A call: |a|·|b'| / d = |a|·k + |a|·m / d. The first term is a product. For the second,
   x = |a|·m / d, the estimate y = |a|·F / 2^(2·kBits) lies in [x, x + |a| / 2^(2·kBits)), and
   |a| / 2^(2·kBits) < 2^-kBits < 1/d, since |a| < 2^kBits and d < 2^kBits. The fraction of x is a
   multiple of 1/d, at most 1 - 1/d, so y stays below floor(x) + 1: floor(y) = floor(x), exactly,
   with no correction. floor(y) is the high word of the three-word |a|·F, and its middle word tells
   the rounding forms what x's fraction is against 0 and 1/2: an offset added to it (Offset) makes
   the top word come out rounded. The remainder, what that quotient leaves, is computed only where
   a form returns it, or where an unsigned d is too large for that reading and the remainder
   rounds. The quotient floor(|a|·|b|/|c|) is |a|·k + floor(x),
   and the kernel that every form of the library runs (detail/kernel.h) rounds it, tests it for
   overflow, clamps it and gives its remainder. */
#ifndef WIDE_ARITH_RATIO_H_
#define WIDE_ARITH_RATIO_H_

#include <cassert>
#include <cstdint>
#include <type_traits>

#include "wide_arith/detail/kernel.h"

namespace wide_arith {
namespace detail {

// How a call multiplies, the one step that differs between a value and a vector of them: the
// product of two half words (each below 2^(kBits/2), so that it fits a word), here for one value
// a std::uint64_t. The array forms have a lane type of their own, whose product is a vector
// instruction on the low 32 bits of each 64-bit lane.
struct OneValue {
  using Word = std::uint64_t;
  WIDE_ARITH_RULE_INLINE static constexpr Word HalfProduct(Word x, Word y) noexcept {
    return x * y;
  }
};

// A value of two kBits-bit words, hi·2^kBits + lo.
template <typename Word = std::uint64_t>
struct Pair {
  Word hi;
  Word lo;
};

// x's low half word, the operand of a product of half words. A vector's product instruction reads
// only the low 32 bits of each 64-bit lane, so that there the mask would be an instruction for
// nothing, and x is its own low half.
template <unsigned kBits, typename Word>
WIDE_ARITH_DETAIL_INLINE constexpr Word LowHalf(Word x) noexcept {
  if constexpr (kScalar<Word>) {
    return x & Width<kBits>::kHalfMask;
  } else {
    static_assert(kBits == 64, "a vector's lanes hold 64-bit values");
    return x;
  }
}

// x·y + z + w, z and w below 2^kBits, from four products of half words (schoolbook on two
// digits): the low halves of z and w join the column of the low half words, z's high half the
// next and w's the column of x's low half by y's high one, so that each partial sum below is at
// most (2^h - 1)^2 + 2·(2^h - 1) = 2^(2h) - 1, which no column overflows, and its high half is the
// carry into the next column; the sum is at most (2^kBits - 1)^2 + 2·(2^kBits - 1) < 2^(2·kBits),
// so the top word takes every carry.
template <unsigned kBits, typename Lanes = OneValue, typename Word = typename Lanes::Word>
WIDE_ARITH_DETAIL_INLINE constexpr Pair<Word> MulFullPlus(Word x, Word y, Word z, Word w) noexcept {
  using W = Width<kBits>;
  const Word xl = LowHalf<kBits>(x);
  const Word xh = x >> W::kHalf;
  const Word yl = LowHalf<kBits>(y);
  const Word yh = y >> W::kHalf;
  const Word t0 = (Lanes::HalfProduct(xl, yl) + (z & W::kHalfMask) + (w & W::kHalfMask)) & W::kMask;
  const Word t1 = (Lanes::HalfProduct(xh, yl) + (t0 >> W::kHalf) + (z >> W::kHalf)) & W::kMask;
  const Word t2 = (Lanes::HalfProduct(xl, yh) + (t1 & W::kHalfMask) + (w >> W::kHalf)) & W::kMask;
  const Word hi = (Lanes::HalfProduct(xh, yh) + (t1 >> W::kHalf) + (t2 >> W::kHalf)) & W::kMask;
  return Pair<Word>{hi, ((t2 << W::kHalf) | (t0 & W::kHalfMask)) & W::kMask};
}

// The whole product of x and y, as x·y + 0 + 0, whose adds of zero the compiler drops.
template <unsigned kBits, typename Lanes = OneValue, typename Word = typename Lanes::Word>
WIDE_ARITH_DETAIL_INLINE constexpr Pair<Word> MulFull(Word x, Word y) noexcept {
  return MulFullPlus<kBits, Lanes>(x, y, Word{}, Word{});
}

// x·y for y below 2^(kBits/2), from two products of half words: the high one plus the low one's
// carry is at most (2^h - 1)^2 + 2^h - 1 < 2^(2h), so it fits a word.
template <unsigned kBits, typename Lanes = OneValue, typename Word = typename Lanes::Word>
WIDE_ARITH_DETAIL_INLINE constexpr Pair<Word> MulByHalf(Word x, Word y) noexcept {
  using W = Width<kBits>;
  const Word low = Lanes::HalfProduct(LowHalf<kBits>(x), y) & W::kMask;
  const Word high = (Lanes::HalfProduct(x >> W::kHalf, y) + (low >> W::kHalf)) & W::kMask;
  return Pair<Word>{high >> W::kHalf, ((high << W::kHalf) | (low & W::kHalfMask)) & W::kMask};
}
// The low kBits bits of x·y, from three products of half words.
template <unsigned kBits, typename Lanes = OneValue, typename Word = typename Lanes::Word>
WIDE_ARITH_DETAIL_INLINE constexpr Word MulLow(Word x, Word y) noexcept {
  using W = Width<kBits>;
  const Word xl = LowHalf<kBits>(x);
  const Word xh = x >> W::kHalf;
  const Word yl = LowHalf<kBits>(y);
  const Word yh = y >> W::kHalf;
  const Word cross = (Lanes::HalfProduct(xh, yl) + Lanes::HalfProduct(xl, yh)) & W::kHalfMask;
  return (Lanes::HalfProduct(xl, yl) + (cross << W::kHalf)) & W::kMask;
}

// Binary long division of the two-word [hi, lo] by d, for hi < d: the quotient fits in one word.
// Only a ratio's making divides, so this may take its 2·kBits steps and branch. The remainder
// doubled may need kBits + 1 bits; where its top bit leaves, the doubled value is at least 2^kBits,
// above d, and the difference, below d, is exact modulo 2^kBits.
template <unsigned kBits>
constexpr Pair<> DivideOnce(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) noexcept {
  using W = Width<kBits>;
  std::uint64_t r = hi;
  std::uint64_t q = 0;
  for (unsigned i = 0; i < kBits; ++i) {
    const bool top = (r >> (kBits - 1)) != 0;
    r = ((r << 1) | (lo >> (kBits - 1 - i) & 1)) & W::kMask;
    q = (q << 1) & W::kMask;
    if (top || r >= d) {
      r = (r - d) & W::kMask;
      q |= 1;
    }
  }
  return Pair<>{q, r};  // quotient, remainder
}

// gcd(x, y) by Stein's binary algorithm: shifts and subtractions, no division.
constexpr std::uint64_t Gcd(std::uint64_t x, std::uint64_t y) noexcept {
  if (x == 0 || y == 0) {
    return x | y;
  }
  unsigned twos = 0;
  while (((x | y) & 1) == 0) {
    x >>= 1;
    y >>= 1;
    ++twos;
  }
  while ((x & 1) == 0) {
    x >>= 1;
  }
  while (y != 0) {
    while ((y & 1) == 0) {
      y >>= 1;
    }
    if (x > y) {
      const std::uint64_t t = x;
      x = y;
      y = t;
    }
    y -= x;
  }
  return x << twos;
}

// The bits of a kBits-bit two's complement value.
template <unsigned kBits>
constexpr std::uint64_t BitsOf(std::int64_t x) noexcept {
  return static_cast<std::uint64_t>(x) & Width<kBits>::kMask;
}

// 1 where x != 0, else 0.
template <unsigned kBits, typename Word = std::uint64_t>
constexpr Word NonZero(Word x) noexcept {
  return Below<kBits>(Word{0}, x);
}

// 1 where x == 0, else 0: a vector's own compare for equality where it has one for 64-bit lanes
// (AVX2, AVX-512, NEON), else from NonZero.
template <unsigned kBits, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Word IsZero(Word x) noexcept {
  if constexpr (kBits == 64 && !kScalar<Word> && !kVectorBelowByBorrow) {
    return (Word)(x == 0) & 1;  // a lane of all ones where x == 0
  } else {
    return NonZero<kBits>(x) ^ 1;
  }
}

// A ratio, made once: everything a call needs, and nothing it would have to divide for.
template <unsigned kBits>
struct Record {
  std::uint64_t integer;   // k = floor(|b'| / d)
  std::uint64_t fraction;  // m = |b'| mod d, below d
  std::uint64_t high;      // F_hi and F_lo: F = ceil(m·2^(2·kBits) / d), below 2^(2·kBits)
  std::uint64_t low;
  std::uint64_t divisor;     // d = |c'|, 1 <= d < 2^kBits (at most 2^(kBits-1) when signed)
  std::uint64_t common;      // g = gcd(|b|, |c|), 1 <= g < 2^kBits
  std::uint32_t b_negative;  // all ones when b < 0
  std::uint32_t negative;    // all ones when b/c < 0
  std::uint64_t unused;      // room in the C face's record, so that this one can grow
};

// The record of the ratio of the magnitudes abs_b / abs_c, abs_c != 0, whose signs are given as
// masks.
template <unsigned kBits>
constexpr Record<kBits> MakeOf(std::uint64_t abs_b, std::uint64_t abs_c, std::uint32_t b_negative,
                               std::uint32_t c_negative) noexcept {
  const std::uint64_t g = Gcd(abs_b, abs_c);
  const std::uint64_t b_reduced = DivideOnce<kBits>(0, abs_b, g).hi;
  const std::uint64_t d = DivideOnce<kBits>(0, abs_c, g).hi;
  const Pair<> km = DivideOnce<kBits>(0, b_reduced, d);
  // floor([m, 0, 0] / d), a word at a time (m < d, so each step's first word is below d), and one
  // more where anything is left: the ceiling, which cannot carry out of two words.
  const Pair<> high = DivideOnce<kBits>(km.lo, 0, d);
  const Pair<> low = DivideOnce<kBits>(high.lo, 0, d);
  const std::uint64_t up = low.lo != 0 ? 1 : 0;
  const std::uint64_t f_low = (low.hi + up) & Width<kBits>::kMask;
  const std::uint64_t f_high = (high.hi + (f_low < up ? 1 : 0)) & Width<kBits>::kMask;
  return Record<kBits>{km.hi, km.lo, f_high, f_low, d, g, b_negative, b_negative ^ c_negative, 0};
}

// The record of b/c for c != 0.
template <unsigned kBits>
constexpr Record<kBits> Make(std::int64_t b, std::int64_t c) noexcept {
  const std::uint64_t bb = BitsOf<kBits>(b);
  const std::uint64_t cb = BitsOf<kBits>(c);
  return MakeOf<kBits>(Magnitude<kBits>(bb), Magnitude<kBits>(cb),
                       static_cast<std::uint32_t>(SignMaskOf<kBits>(bb)),
                       static_cast<std::uint32_t>(SignMaskOf<kBits>(cb)));
}

// The record of the unsigned b/c for c != 0: kBits-bit values, with no signs.
template <unsigned kBits>
constexpr Record<kBits> MakeUnsigned(std::uint64_t b, std::uint64_t c) noexcept {
  return MakeOf<kBits>(b & Width<kBits>::kMask, c & Width<kBits>::kMask, 0, 0);
}

// Which terms of a ratio's call are there: a ratio with no integer part (k = 0, |b'| < d) or no
// fraction (m = 0, a whole multiplier) needs only the other term, whose products a caller that
// knows it, once for a whole array, leaves out. The terms left out are zero, so the result is the
// same to the bit. An integer part below 2^(kBits/2), as most rescaling ratios have, is one half
// word, and its product takes two products of half words rather than four (kBothHalfInteger).
enum class Terms { kBoth, kBothHalfInteger, kFractionOnly, kIntegerOnly };

// What the estimate's middle word mid tells of the fraction j/d (0 <= j < d) of x = |a|·m/d:
// y's fraction is j/d + e with 0 <= e < |a|/2^(2·kBits), and the estimate's two low words hold it
// times 2^(2·kBits) exactly; mid alone tells the facts that rounding turns on, since
// e·2^(2·kBits) < |a| < 2^kBits never reaches it, while each gap between multiples of 1/d that a
// fact turns on is 2^kBits or more once scaled:
//   x has a fraction, j > 0: y's fraction is at least 1/d, which scaled is 2^(2·kBits)/d >
//     2^kBits, where j = 0 leaves e: mid != 0, for every ratio.
//   j/d >= 1/2: a j/d below 1/2 is at most 1/2 - 1/(2d), and where 2·|a|·d <= 2^(2·kBits) e keeps
//     y's fraction below 1/2 there: mid >= 2^(kBits-1).
//   a tie, j/d = 1/2: a j/d above is at least 1/2 + 1/(2d), scaled at least 2^kBits above one half
//     where d <= 2^(kBits-1), and a tie leaves only e above it: mid = 2^(kBits-1) exactly.
// The last two bounds hold for every signed ratio (|a|, d <= 2^(kBits-1)) and for every unsigned
// one with d <= 2^(kBits-1); an unsigned d above may break them, and its calls round by the
// remainder instead (FractionOf).
template <unsigned kBits>
constexpr bool FractionByRemainder(const Record<kBits>& r) noexcept {
  return r.divisor > Width<kBits>::kTop;
}
// Rounding by an offset. With o added to the estimate's middle word (o/2^kBits to y, in the
// estimate's units), the top word is floor(y + o/2^kBits), and each mode is one offset, so that the
// top word comes out rounded with no step after the sum:
//   2^kBits - 1, for a magnitude rounded up (away from zero, and toward negative or positive on
//     its side): floor(x) + 1 exactly where mid > 0, which is where x has a fraction.
//   2^(kBits-1), for the two nearest modes, in the calls whose bounds above hold: floor(x) + 1
//     exactly where mid >= 2^(kBits-1), which is where x's fraction is at least one half:
//     floor(x + 1/2), which ties to away wants. The middle word that is left,
//     mid - 2^(kBits-1) modulo 2^kBits, is zero exactly at a tie. Ties to even keeps
//     floor(x + 1/2) where it is even; at a tie x = n + 1/2 gives n + 1, and where that is odd, n
//     is even and one below: at a tie the quotient's lowest bit is cleared.
//   0 for toward zero.
// The kernel then truncates, and what the rounded quotient leaves, a·b' - q·c' with q one above
// floor(x) where the offset carried, is what Divide's remainder holds.
template <unsigned kBits>
struct Offset {
  std::uint64_t negative;  // the offset of a negative quotient
  std::uint64_t positive;  // of the others
  std::uint64_t to_even;   // 1 where a tie is cleared to even, or 0
  Rounding rounding;       // the mode the kernel then applies
};
// The offset of a call in mode `rounding` whose estimate's facts hold (by_estimate); elsewhere no
// offset, and the kernel rounds by the mode. A mode known when compiling folds it away.
template <unsigned kBits>
WIDE_ARITH_DETAIL_INLINE constexpr Offset<kBits> OffsetFor(bool by_estimate,
                                                           Rounding rounding) noexcept {
  using W = Width<kBits>;
  constexpr Rounding kTruncate = Rounding::kTowardZero;
  if (by_estimate) {
    switch (rounding) {
      case Rounding::kTowardZero:
        return Offset<kBits>{0, 0, 0, kTruncate};
      case Rounding::kAwayFromZero:
        return Offset<kBits>{W::kMask, W::kMask, 0, kTruncate};
      case Rounding::kTowardNegative:
        return Offset<kBits>{W::kMask, 0, 0, kTruncate};
      case Rounding::kTowardPositive:
        return Offset<kBits>{0, W::kMask, 0, kTruncate};
      case Rounding::kTiesToEven:
        return Offset<kBits>{W::kTop, W::kTop, 1, kTruncate};
      case Rounding::kTiesToAway:
        return Offset<kBits>{W::kTop, W::kTop, 0, kTruncate};
    }
  }
  return Offset<kBits>{0, 0, 0, rounding};  // a bad mode reaches the kernel, which asserts
}

// The offset of a quotient whose sign is `negative` (1 where negative, else 0), by a mask where
// the two sides differ: the signs of a caller's quotients need follow no pattern. Where they do
// not (every mode but the two directed ones), the sign is not read.
template <unsigned kBits, typename Word>
WIDE_ARITH_DETAIL_INLINE constexpr Word OnSide(const Offset<kBits>& offset,
                                               Word negative) noexcept {
  const Word each{};
  if (offset.negative == offset.positive) {
    return each + offset.positive;
  }
  return (each + offset.positive) ^ ((each + (offset.negative ^ offset.positive)) & (0 - negative));
}

// The estimate's top word with the offset, floor(y + o), and its middle word; and what the top word
// is where the middle word is zero (at a tie, with the nearest modes' offset), which one value
// knows before the middle word's sum is done.
template <typename Word>
struct Estimate {
  Word top;
  Word mid;
  Word top_at_tie;
};

// How many half words of F an estimate multiplies |a| by: all four, or the top three, for a ratio
// whose d is small enough that F rounded up to them keeps every fact above (ThreeHalvesHold).
enum class FHalves { kFour, kThree };

// With h = kBits/2, F3 = ceil(m·2^(3h) / d) = ceil(F / 2^h) (a ceiling of a ceiling by whole
// numbers is one), and y3 = |a|·F3 / 2^(3h) = x + e3 with 0 <= e3 < |a|/2^(3h) < 2^(-h). Each fact
// above holds for y3 with the fraction's top h bits in place of the middle word where
// d <= 2^(h-1), since each gap it turns on is then at least 1/(2d) >= 2^(-h), above e3:
//   floor(y3) = floor(x): e3 < 1/d.
//   x has a fraction: then y3's is at least 1/d > 2^(-h), where no fraction leaves e3 < 2^(-h),
//     so the offset 1 - 2^(-h) carries exactly where x has one.
//   the nearest modes: a j/d below 1/2 is at most 1/2 - 1/(2d), and e3 < 1/(2d) keeps y3's below
//     1/2; one above is at least 1/2 + 1/(2d), so that y3 + 1/2 leaves a fraction of 2^(-h) or
//     more, and a tie leaves e3 < 2^(-h): the top h bits are zero exactly at a tie.
// The offsets are the same, in units of 2^(-h) of y3 rather than 2^(-kBits) of y: shifted down by
// h (InThreeHalves), 2^kBits - 1 and 2^(kBits-1) become 2^h - 1 and 2^(h-1). An unsigned ratio
// with d above 2^(kBits-1), which rounds by the remainder, never meets the bound.
template <unsigned kBits>
constexpr bool ThreeHalvesHold(const Record<kBits>& r) noexcept {
  return r.divisor <= (Width<kBits>::kTop >> Width<kBits>::kHalf);
}
// The record whose high and low words are F3's top two half words and its lowest, from F3 =
// floor((F + 2^h - 1) / 2^h): F_lo + 2^h - 1, whose carry goes to F_hi, and that sum's high half.
// F < 2^(4h) - 2^(4h)/d (m <= d - 1) gives F3 < 2^(3h) - 2^(3h)/d: the carry stays in two half
// words.
template <unsigned kBits>
constexpr Record<kBits> InThreeHalves(Record<kBits> r) noexcept {
  using W = Width<kBits>;
  const std::uint64_t low = (r.low + W::kHalfMask) & W::kMask;
  r.high = (r.high + Below<kBits>(low, r.low)) & W::kMask;
  r.low = low >> W::kHalf;
  return r;
}
template <unsigned kBits>
constexpr Offset<kBits> InThreeHalves(Offset<kBits> offset) noexcept {
  offset.negative >>= Width<kBits>::kHalf;
  offset.positive >>= Width<kBits>::kHalf;
  return offset;
}

// The top two words of |a|·F + o·2^kBits, floor(|a|·F / 2^kBits) + o: |a|·F_hi plus the high
// word of |a|·F_lo plus the offset. One value joins the offset to the columns of |a|·F_hi and adds
// the high word, whose carry is a compiler's add with carry; a vector's lanes (and the tests'
// second form of one value) join both addends to the columns (MulFullPlus), where a carry would
// cost a compare.
// With three half words (a record InThreeHalves gives), floor(|a|·F3 / 2^kBits) + o·2^h, whose top
// word is floor(y3 + o/2^h) and whose low half word is the top h bits of that sum's fraction,
// returned as the middle word's high half: six products of half words, summed a column at a time,
// each column's sum a product and two half words at most, (2^h - 1)^2 + 2·(2^h - 1) = 2^kBits - 1,
// which no column overflows, the top word of the sum included.
template <unsigned kBits, typename Lanes, FHalves kHalves, typename Word>
WIDE_ARITH_DETAIL_INLINE constexpr Estimate<Word> EstimateTop(const Record<kBits>& r, Word abs_a,
                                                              Word offset) noexcept {
  using W = Width<kBits>;
  const Word each{};
  if constexpr (kHalves == FHalves::kThree) {
    const Word a0 = LowHalf<kBits>(abs_a);
    const Word a1 = abs_a >> W::kHalf;
    const Word f0 = each + r.low;
    const Word f1 = LowHalf<kBits>(each + r.high);
    const Word f2 = each + (r.high >> W::kHalf);
    const Word c1 =
        Lanes::HalfProduct(a1, f0) + (Lanes::HalfProduct(a0, f0) >> W::kHalf);  // weight 2^h
    const Word c1_more = Lanes::HalfProduct(a0, f1) + (c1 & W::kHalfMask);
    const Word c2 = Lanes::HalfProduct(a1, f1) + (c1 >> W::kHalf) + offset;  // weight 2^kBits
    const Word c2_more = Lanes::HalfProduct(a0, f2) + (c2 & W::kHalfMask) + (c1_more >> W::kHalf);
    const Word top =
        (Lanes::HalfProduct(a1, f2) + (c2 >> W::kHalf) + (c2_more >> W::kHalf)) & W::kMask;
    return Estimate<Word>{top, (c2_more << W::kHalf) & W::kMask, top};
  } else if constexpr (std::is_same_v<Lanes, OneValue>) {
    // Where mid = f_high.lo + f_low is zero, f_low is -f_high.lo modulo 2^kBits, and the carry,
    // f_low != 0, is f_high.lo != 0, which does not wait for f_low.
    const Pair<Word> f_high = MulFullPlus<kBits, Lanes>(abs_a, each + r.high, each, offset);
    const Word f_low = MulFull<kBits, Lanes>(abs_a, each + r.low).hi;
    const Word mid = (f_high.lo + f_low) & W::kMask;
    return Estimate<Word>{(f_high.hi + Below<kBits>(mid, f_low)) & W::kMask, mid,
                          (f_high.hi + NonZero<kBits>(f_high.lo)) & W::kMask};
  } else {
    const Word f_low = MulFull<kBits, Lanes>(abs_a, each + r.low).hi;
    const Pair<Word> top = MulFullPlus<kBits, Lanes>(abs_a, each + r.high, f_low, offset);
    return Estimate<Word>{top.hi, top.lo, top.hi};
  }
}

// floor(|a|·|b'| / d + o) = |a|·k + floor(|a|·m / d + o), of each lane of abs_a, for the offset
// o = offset/2^kBits (offset/2^(kBits/2) with three half words of F, whose record and offset
// InThreeHalves gives) and to_even of Offset, and the remainder, which a caller that does not use
// it leaves uncomputed: a·b' - q·c' for the quotient q given, in (-d, d), modulo 2^kBits. The
// fraction's facts are left at zero: a caller that rounds by them takes them from the remainder.
// |a|·k <= (2^kBits - 1)^2 and the second term is below 2^kBits, so their sum fits in two words.
template <unsigned kBits, typename Lanes = OneValue, Terms kTerms = Terms::kBoth,
          FHalves kHalves = FHalves::kFour, typename Word = typename Lanes::Word>
WIDE_ARITH_DETAIL_INLINE constexpr Truncated<Word, Word> Divide(const Record<kBits>& r, Word abs_a,
                                                                Word offset = Word{},
                                                                Word to_even = Word{}) noexcept {
  using W = Width<kBits>;
  const Word each{};  // the record's words, in every lane
  // The products do not wait for one another: |a|·k, |a|·F_hi, |a|·F_lo and |a|·m.
  Pair<Word> whole{each, each};
  if constexpr (kTerms == Terms::kBothHalfInteger) {
    whole = MulByHalf<kBits, Lanes>(abs_a, each + r.integer);
  } else if constexpr (kTerms != Terms::kFractionOnly) {
    whole = MulFull<kBits, Lanes>(abs_a, each + r.integer);
  }
  Estimate<Word> y{each, each, each};
  Word rest = each;
  if constexpr (kTerms != Terms::kIntegerOnly) {
    // |a|·F in three words: floor(x) on top, y's fraction below it, of which the middle word is
    // all the rounding needs, so the low one is never formed (nested floors of divisions by
    // 2^kBits are one floor). The remainder |a|·m - floor(x)·d < d, which its low word holds
    // exactly.
    y = EstimateTop<kBits, Lanes, kHalves>(r, abs_a, offset);
    rest = (MulLow<kBits, Lanes>(abs_a, each + r.fraction) -
            MulLow<kBits, Lanes>(y.top, each + r.divisor)) &
           W::kMask;
  }
  const Word sum = (whole.lo + y.top) & W::kMask;
  const Word carry = Below<kBits>(sum, y.top);
  // At a tie to even an odd quotient is cleared to the even one below it, which leaves d more.
  // One value on 64-bit registers takes a tie's parity from the top word at a tie, before the
  // middle word is done, so that the clear is a compare of mid with it (mid < 1 exactly where mid
  // is zero) and a subtraction after the sum: a cycle less on the call's path. Elsewhere, where
  // that compare would be a borrow from the bits, mid is tested for zero, as a vector's lanes do
  // it (one instruction where they compare 64-bit lanes for equality).
  Word clear = each;
  Word low = sum;
  if constexpr (kTerms != Terms::kIntegerOnly) {
    if constexpr (std::is_same_v<Lanes, OneValue> && kWideRegisters) {
      clear = Below<kBits>(y.mid, to_even & (whole.lo + y.top_at_tie) & 1);
      low = sum - clear;
    } else {
      const Word tie = to_even & IsZero<kBits>(y.mid);
      low = sum & ~tie;
      clear = tie & sum;
    }
  }
  rest = (rest + ((each + r.divisor) & (0 - clear))) & W::kMask;
  return Truncated<Word, Word>{low, NonZero<kBits>(whole.hi) | carry,
                               Fraction<Word>{each, each, each}, rest};
}

// The products a ratio's call takes, as a type, so that each choice is a copy of its own.
template <Terms kTermsTaken, FHalves kHalvesTaken>
struct Products {
  static constexpr Terms kTerms = kTermsTaken;
  static constexpr FHalves kHalves = kHalvesTaken;
};

// Calls take(Products<...>{}, record) with the products that ratio r needs and its record for
// them (InThreeHalves for three half words): three half words of F where they hold (six products
// rather than eight), no integer term where k = 0, two products for a k of one half word; a
// larger d takes the four half words, with no integer term or with both, as a copy for a half-word
// k would not pay for its code for so rare a ratio. kWhole gives a ratio with no fraction (m = 0,
// a whole multiplier) a copy of its own, the integer term alone. Each choice is of the ratio
// alone, the same for every a: a loop over one ratio predicts it, and the path does not follow
// the operands. The array forms choose once for an array, a call on 64-bit registers at each call.
template <bool kWhole, unsigned kBits, typename Take>
WIDE_ARITH_DETAIL_INLINE constexpr auto WithProducts(const Record<kBits>& r, Take take) {
  if constexpr (kWhole) {
    if (r.fraction == 0) {
      return take(Products<Terms::kIntegerOnly, FHalves::kFour>{}, r);
    }
  }
  if (!ThreeHalvesHold(r)) {
    if (r.integer == 0) {
      return take(Products<Terms::kFractionOnly, FHalves::kFour>{}, r);
    }
    return take(Products<Terms::kBoth, FHalves::kFour>{}, r);
  }
  const Record<kBits> r3 = InThreeHalves(r);
  if (r.integer == 0) {
    return take(Products<Terms::kFractionOnly, FHalves::kThree>{}, r3);
  }
  // The half-word k, the likelier, is the case that falls through: with the test the other way
  // round g++ lays the same instructions out so that its loops over such a ratio are slower
  // (docs/performance.md, "A ratio made once").
  if (r.integer > Width<kBits>::kHalfMask) {
    return take(Products<Terms::kBoth, FHalves::kThree>{}, r3);
  }
  return take(Products<Terms::kBothHalfInteger, FHalves::kThree>{}, r3);
}

// Divide for one value, with the offset on the quotient's side: on 64-bit registers by the
// products its ratio needs (WithProducts). On 32-bit registers, and in a build for size, a call
// keeps one copy of the code, with every product: the copies are two to three times the code at
// each call, and a board's flash counts it.
#if defined(__OPTIMIZE_SIZE__)
inline constexpr bool kProductsByRatio = false;
#else
inline constexpr bool kProductsByRatio = kWideRegisters;
#endif
template <unsigned kBits>
WIDE_ARITH_DETAIL_INLINE constexpr Truncated<std::uint64_t> DivideOneValue(
    const Record<kBits>& r, std::uint64_t abs_a, const Offset<kBits>& offset,
    std::uint64_t negative) noexcept {
  if constexpr (kProductsByRatio) {
    return WithProducts<false>(
        r, [abs_a, offset, negative](auto products,
                                     const Record<kBits>& taken) WIDE_ARITH_DETAIL_INLINE_LAMBDA {
          using P = decltype(products);
          const Offset<kBits> o = P::kHalves == FHalves::kThree ? InThreeHalves(offset) : offset;
          return Divide<kBits, OneValue, P::kTerms, P::kHalves>(taken, abs_a, OnSide(o, negative),
                                                                o.to_even);
        });
  } else {
    return Divide<kBits>(r, abs_a, OnSide(offset, negative), offset.to_even);
  }
}

// The rounded quotient of a call on operands of type Int (std::int64_t or std::uint64_t): its
// value's low kBits bits, whether it lies outside the range, the value clamped to the range, and
// the remainder a·b - q·c for the caller's own c (modulo 2^kBits for unsigned operands).
template <typename Int>
struct Result {
  Int value;
  bool overflow;
  Int saturated;
  Int remainder;
};

// a·b/c for the record of b/c, rounded as `rounding` says, as Prodquo(a, b, c, rounding) or
// UProdquo gives it. Every fact is a word of 0 or 1, or a mask, rather than a bool: the sign and
// the rounding of a caller's quotients need follow no pattern that a branch could predict. A
// form that returns the remainder (kWithRemainder) forms it anyway, and reads the fraction from
// it; the others read it from the estimate, round to nearest by the offset, and leave the
// remainder uncomputed.
template <unsigned kBits, typename Int, bool kWithRemainder = false>
WIDE_ARITH_DETAIL_INLINE constexpr Result<Int> Apply(const Record<kBits>& r, Int a,
                                                     Rounding rounding) noexcept {
  static_assert(std::is_same_v<Int, std::int64_t> || std::is_same_v<Int, std::uint64_t>,
                "the operands are std::int64_t or std::uint64_t");
  using W = Width<kBits>;
  constexpr bool kSigned = std::is_signed_v<Int>;
  const std::uint64_t bits = static_cast<std::uint64_t>(a) & W::kMask;
  std::uint64_t a_negative = 0;  // a's sign as a mask, the quotient's as a bit; unsigned, none
  std::uint64_t negative = 0;
  if constexpr (kSigned) {
    a_negative = SignMaskOf<kBits>(bits);
    negative = (a_negative ^ r.negative) & 1;
  }
  const bool by_estimate = !kWithRemainder && (kSigned || !FractionByRemainder(r));
  const Offset<kBits> offset = OffsetFor<kBits>(by_estimate, rounding);
  Truncated<std::uint64_t> t =
      DivideOneValue<kBits>(r, kSigned ? Magnitude<kBits>(bits) : bits, offset, negative);
  if (!by_estimate) {
    t.fraction = FractionOf<kBits, kSigned, std::uint64_t>(t.remainder, r.divisor);
  }
  const Rounded<std::uint64_t> q =
      Round<kBits, kSigned>(t, negative, (0 - negative) & W::kMask, offset.rounding);
  // a·b - q·c = g·(a·b' - q·c'), and a·b' - q·c' is what the rounded quotient leaves with the
  // sign of a·b: |g·(a·b' - q·c')| < g·d = |c| fits.
  std::uint64_t left = Left<kBits>(t.remainder, r.divisor, q.away);
  if constexpr (kSigned) {
    const std::uint64_t product_sign = (0 - ((a_negative ^ r.b_negative) & 1)) & W::kMask;
    left = ((left ^ product_sign) - product_sign) & W::kMask;
  }
  return Result<Int>{ValueOf<kBits, Int>(q.bits), q.overflow != 0,
                     ValueOf<kBits, Int>(Saturated<kBits, kSigned>(q)),
                     ValueOf<kBits, Int>(MulLow<kBits>(left, r.common))};
}

}  // namespace detail
}  // namespace wide_arith

#endif /* WIDE_ARITH_RATIO_H_ */
