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
   with no correction. floor(y) is the high word of |a|·F_hi + floor(|a|·F_lo / 2^kBits), since
   nested floors of divisions by 2^kBits are one floor. The remainder |a|·m - floor(x)·d, in [0, d),
   is what the rounding forms need. The quotient floor(|a|·|b|/|c|) is |a|·k + floor(x), and the
   rounding, overflow and remainder follow from it as for Prodquo. */
#ifndef WIDE_ARITH_RATIO_H_
#define WIDE_ARITH_RATIO_H_

#include <cassert>
#include <cstdint>

// A call is inlined into its caller, where the compiler keeps only what the form reads of it (the
// plain forms need no remainder) and folds a constant ratio or mode; built for size, the compiler
// decides, and keeps one copy.
#if defined(__GNUC__) && !defined(__OPTIMIZE_SIZE__)
#define WIDE_ARITH_RATIO_INLINE [[gnu::always_inline]] inline
#else
#define WIDE_ARITH_RATIO_INLINE inline
#endif
// The rounding rule's operators are an instruction each: inlined, built for size as well.
#if defined(__GNUC__)
#define WIDE_ARITH_RULE_INLINE [[gnu::always_inline]] inline
#else
#define WIDE_ARITH_RULE_INLINE inline
#endif

namespace wide_arith {
namespace ratio_internal {

// The logic of the rounding rule on facts held as bools, as the general routines hold them, or as
// words holding 0 or 1, as the ratio holds them so that no compiler makes a branch of a bool's
// && or ?: on data it cannot predict; each kind keeps the operators its callers were measured
// with (docs/performance.md).
WIDE_ARITH_RULE_INLINE constexpr bool And(bool x, bool y) noexcept { return x && y; }
WIDE_ARITH_RULE_INLINE constexpr bool Or(bool x, bool y) noexcept { return x || y; }
WIDE_ARITH_RULE_INLINE constexpr bool Not(bool x) noexcept { return !x; }
WIDE_ARITH_RULE_INLINE constexpr std::uint64_t And(std::uint64_t x, std::uint64_t y) noexcept {
  return x & y;
}
WIDE_ARITH_RULE_INLINE constexpr std::uint64_t Or(std::uint64_t x, std::uint64_t y) noexcept {
  return x | y;
}
WIDE_ARITH_RULE_INLINE constexpr std::uint64_t Not(std::uint64_t x) noexcept { return x ^ 1; }

// The rounding rule, written once for every form of the library, signed and unsigned, general and
// by a ratio: whether a magnitude whose truncation cut off a fraction F rounds away from zero, to
// floor + 1. cut is F > 0, half F >= 1/2, above_half F > 1/2, odd the truncated magnitude's lowest
// bit and negative the quotient's sign (0 for unsigned operands, so that toward negative rounds
// as toward zero and toward positive as away from zero), each a bool or a word of 0 or 1 (Bit). A
// value outside the enumeration (only a cast makes one) is a precondition broken: it asserts, and
// where asserts are off it rounds toward zero.
template <typename Bit>
WIDE_ARITH_RATIO_INLINE constexpr Bit RoundsAway(Rounding rounding, Bit cut, Bit half,
                                                 Bit above_half, Bit odd, Bit negative) noexcept {
  switch (rounding) {
    case Rounding::kTowardZero:
      // cppcheck-suppress knownConditionTrueFalse ; for Bit = bool, false is the answer
      return Bit{0};
    case Rounding::kAwayFromZero:
      return cut;
    case Rounding::kTowardNegative:
      return And(cut, negative);
    case Rounding::kTowardPositive:
      return And(cut, Not(negative));
    case Rounding::kTiesToEven:  // above one half, or a tie with an odd quotient
      return Or(above_half, And(half, odd));
    case Rounding::kTiesToAway:
      return half;
  }
  assert(false && "not a wide_arith::Rounding");
  // cppcheck-suppress knownConditionTrueFalse ; toward zero, where asserts are off
  return Bit{0};
}

// The arithmetic of kBits-bit values, each held in a std::uint64_t with the bits above zero. Every
// step that can carry past kBits bits masks its result with kMask, a no-op at 64 bits: so the
// narrow instance wraps wherever the 64-bit one does, and a step that is exact only in wider
// arithmetic fails there too. kMask is one formula for every width, so that the narrow instance
// computes the 64-bit one's mask the same way.
template <unsigned kBits>
struct Width {
  static_assert(kBits % 2 == 0 && kBits >= 4 && kBits <= 64, "an even width up to 64 bits");
  static constexpr unsigned kHalf = kBits / 2;
  static constexpr std::uint64_t kMask = ~std::uint64_t{0} >> (64 - kBits);
  static constexpr std::uint64_t kHalfMask = (std::uint64_t{1} << kHalf) - 1;
  static constexpr std::uint64_t kTop = std::uint64_t{1} << (kBits - 1);  // also the largest |x|
};

// A value of two kBits-bit words, hi·2^kBits + lo.
struct Pair {
  std::uint64_t hi;
  std::uint64_t lo;
};

// The whole product of x and y from four products of half words (schoolbook on two digits):
// each partial sum below is at most (2^h - 1)^2 + 2·(2^h - 1) = 2^(2h) - 1, so none overflows
// kBits bits, and its high half is the carry into the next column.
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr Pair MulFull(std::uint64_t x, std::uint64_t y) noexcept {
  using W = Width<kBits>;
  const std::uint64_t xl = x & W::kHalfMask;
  const std::uint64_t xh = x >> W::kHalf;
  const std::uint64_t yl = y & W::kHalfMask;
  const std::uint64_t yh = y >> W::kHalf;
  const std::uint64_t t0 = (xl * yl) & W::kMask;
  const std::uint64_t t1 = (xh * yl + (t0 >> W::kHalf)) & W::kMask;
  const std::uint64_t t2 = (xl * yh + (t1 & W::kHalfMask)) & W::kMask;
  const std::uint64_t hi = (xh * yh + (t1 >> W::kHalf) + (t2 >> W::kHalf)) & W::kMask;
  return Pair{hi, ((t2 << W::kHalf) | (t0 & W::kHalfMask)) & W::kMask};
}

// The low kBits bits of x·y, from three products of half words.
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr std::uint64_t MulLow(std::uint64_t x, std::uint64_t y) noexcept {
  using W = Width<kBits>;
  const std::uint64_t xl = x & W::kHalfMask;
  const std::uint64_t xh = x >> W::kHalf;
  const std::uint64_t yl = y & W::kHalfMask;
  const std::uint64_t yh = y >> W::kHalf;
  const std::uint64_t cross = (xh * yl + xl * yh) & W::kHalfMask;
  return (xl * yl + (cross << W::kHalf)) & W::kMask;
}

// Binary long division of the two-word [hi, lo] by d, for hi < d: the quotient fits in one word.
// Only a ratio's making divides, so this may take its 2·kBits steps and branch. The remainder
// doubled may need kBits + 1 bits; where its top bit leaves, the doubled value is at least 2^kBits,
// above d, and the difference, below d, is exact modulo 2^kBits.
template <unsigned kBits>
constexpr Pair DivideOnce(std::uint64_t hi, std::uint64_t lo, std::uint64_t d) noexcept {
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
  return Pair{q, r};  // quotient, remainder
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

// The bits of a kBits-bit two's complement value, and back: the signed value of a bit pattern is
// formed without converting a value above the signed range, which C++17 leaves to the compiler.
template <unsigned kBits>
constexpr std::uint64_t BitsOf(std::int64_t x) noexcept {
  return static_cast<std::uint64_t>(x) & Width<kBits>::kMask;
}
template <unsigned kBits>
constexpr std::int64_t SignedOf(std::uint64_t u) noexcept {
  using W = Width<kBits>;
  // For u >= 2^(kBits-1): u - 2^kBits = -(~u) - 1, where ~u (in kBits bits) fits in int64_t.
  return u < W::kTop ? static_cast<std::int64_t>(u) : -static_cast<std::int64_t>(~u & W::kMask) - 1;
}

// Whether the target's general registers hold 64 bits, so that a 64-bit compare is one
// instruction: named where a 32-bit pointer hides it (wasm32, x32, AArch64's ILP32), assumed
// wherever pointers are 64 bits. The library's forms follow the same rule (src/forms.h reads it).
#if UINTPTR_MAX > 0xFFFFFFFFU || defined(__x86_64__) || defined(_M_X64) || defined(__aarch64__) || \
    defined(_M_ARM64) || defined(__wasm__) || (defined(__riscv_xlen) && __riscv_xlen == 64)
inline constexpr bool kWideRegisters = true;
#else
inline constexpr bool kWideRegisters = false;
#endif

// 1 where x < y, else 0, for kBits-bit x and y, as the borrow out of x - y from its bits, where a
// 64-bit compare would be a branch on a target without flags to set from one (Cortex-M0).
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr std::uint64_t BelowByBorrow(std::uint64_t x,
                                                              std::uint64_t y) noexcept {
  return ((~x & y) | (~(x ^ y) & (x - y))) >> (kBits - 1) & 1;
}

// 1 where x < y, else 0: on 64-bit registers a compare, elsewhere the borrow. The narrow instance
// always takes the borrow; the tests check the borrow at 64 bits against the compare on every
// host, so that a host with 64-bit registers tests the form it does not run.
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr std::uint64_t Below(std::uint64_t x, std::uint64_t y) noexcept {
  if constexpr (kBits == 64 && kWideRegisters) {
    return static_cast<std::uint64_t>(x < y);
  } else {
    return BelowByBorrow<kBits>(x, y);
  }
}

// 1 where x != 0, else 0.
template <unsigned kBits>
constexpr std::uint64_t NonZero(std::uint64_t x) noexcept {
  return Below<kBits>(0, x);
}

// All ones when the kBits-bit value u is negative, else zero.
template <unsigned kBits>
constexpr std::uint64_t SignMaskOf(std::uint64_t u) noexcept {
  return 0 - (u >> (kBits - 1));
}

// |x| of a kBits-bit value, as (u ^ m) - m with m its sign mask: the most negative value's
// magnitude, 2^(kBits-1), comes out as its own bit pattern.
template <unsigned kBits>
constexpr std::uint64_t MagnitudeOf(std::uint64_t u) noexcept {
  const std::uint64_t m = SignMaskOf<kBits>(u) & Width<kBits>::kMask;
  return ((u ^ m) - m) & Width<kBits>::kMask;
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
  const Pair km = DivideOnce<kBits>(0, b_reduced, d);
  // floor([m, 0, 0] / d), a word at a time (m < d, so each step's first word is below d), and one
  // more where anything is left: the ceiling, which cannot carry out of two words.
  const Pair high = DivideOnce<kBits>(km.lo, 0, d);
  const Pair low = DivideOnce<kBits>(high.lo, 0, d);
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
  return MakeOf<kBits>(MagnitudeOf<kBits>(bb), MagnitudeOf<kBits>(cb),
                       static_cast<std::uint32_t>(SignMaskOf<kBits>(bb)),
                       static_cast<std::uint32_t>(SignMaskOf<kBits>(cb)));
}

// The record of the unsigned b/c for c != 0: kBits-bit values, with no signs.
template <unsigned kBits>
constexpr Record<kBits> MakeUnsigned(std::uint64_t b, std::uint64_t c) noexcept {
  return MakeOf<kBits>(b & Width<kBits>::kMask, c & Width<kBits>::kMask, 0, 0);
}

// The truncated quotient of |a|·|b'| / d and what the rounding forms need of it.
struct Truncated {
  std::uint64_t low;        // floor(|a|·|b'| / d) mod 2^kBits
  std::uint64_t above;      // not 0 where floor(|a|·|b'| / d) >= 2^kBits
  std::uint64_t remainder;  // |a|·|b'| mod d
};

// floor(|a|·|b'| / d) = |a|·k + floor(|a|·m / d), and the remainder. |a|·k <= (2^kBits - 1)^2 and
// the second term is below 2^kBits, so their sum fits in two words.
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr Truncated Divide(const Record<kBits>& r,
                                                   std::uint64_t abs_a) noexcept {
  using W = Width<kBits>;
  // The products do not wait for one another: |a|·k, |a|·F_hi, |a|·F_lo and |a|·m.
  const Pair whole = MulFull<kBits>(abs_a, r.integer);
  const Pair f_high = MulFull<kBits>(abs_a, r.high);
  const std::uint64_t f_low = MulFull<kBits>(abs_a, r.low).hi;
  // floor(x), the high word of |a|·F_hi + floor(|a|·F_lo / 2^kBits); the remainder |a|·m -
  // floor(x)·d < d, which its low word holds exactly.
  const std::uint64_t sum = (f_high.lo + f_low) & W::kMask;
  const std::uint64_t e = (f_high.hi + Below<kBits>(sum, f_low)) & W::kMask;
  const std::uint64_t rest =
      (MulLow<kBits>(abs_a, r.fraction) - MulLow<kBits>(e, r.divisor)) & W::kMask;
  const std::uint64_t low = (whole.lo + e) & W::kMask;
  const std::uint64_t carry = Below<kBits>(low, e);
  return Truncated{low, whole.hi | carry, rest};
}

// The rounded quotient of a call: its value's low kBits bits, as a signed value, whether it lies
// outside the signed range, and the remainder a·b - q·c for the caller's own c.
struct Result {
  std::int64_t value;
  bool overflow;
  std::int64_t saturated;  // the value, or where it does not fit the edge on its side
  std::int64_t remainder;
};

// a·b/c for the record of b/c, rounded as `rounding` says, as Prodquo(a, b, c, rounding) gives
// it: a magnitude rounds away from zero to floor + 1 where RoundsAway says, and the sign comes
// after.
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr Result Apply(const Record<kBits>& r, std::int64_t a,
                                               Rounding rounding) noexcept {
  using W = Width<kBits>;
  const std::uint64_t ab = BitsOf<kBits>(a);
  const std::uint64_t a_negative = SignMaskOf<kBits>(ab);
  // The quotient's sign, and every fact below, as a bit (0 or 1) or a mask, not as a bool: the
  // sign and the rounding of a caller's quotients need follow no pattern that a branch could
  // predict, and a compiler may make a branch of a bool's && or ?:.
  const std::uint64_t negative = (a_negative ^ r.negative) & 1;
  const Truncated t = Divide<kBits>(r, MagnitudeOf<kBits>(ab));
  // What the truncation cut off against one half: 2·remainder against d, where 2·remainder <
  // 2d <= 2^kBits fits.
  const std::uint64_t cut = NonZero<kBits>(t.remainder);
  const std::uint64_t twice = (t.remainder << 1) & W::kMask;
  const std::uint64_t half = 1 ^ Below<kBits>(twice, r.divisor);
  const std::uint64_t above_half = Below<kBits>(r.divisor, twice);
  const std::uint64_t away =
      RoundsAway<std::uint64_t>(rounding, cut, half, above_half, t.low & 1, negative) & 1;
  const std::uint64_t away_mask = 0 - away;
  const std::uint64_t sign = (0 - negative) & W::kMask;
  const std::uint64_t low = (t.low + away) & W::kMask;
  const std::uint64_t carry = Below<kBits>(low, t.low);
  const std::uint64_t largest = (W::kTop - 1) + negative;
  const std::uint64_t value = ((low ^ sign) - sign) & W::kMask;
  const std::uint64_t overflow = NonZero<kBits>(t.above) | carry | Below<kBits>(largest, low);
  // The value where it fits, else the edge on the quotient's side: 2^(kBits-1) - 1, or
  // 2^(kBits-1) (the most negative value) for a negative quotient.
  const std::uint64_t clamp = 0 - overflow;
  const std::uint64_t saturated = (value & ~clamp) | (largest & clamp);
  // a·b - q·c = g·(a·b' - q·c'), and a·b' - q·c' is the remainder, less d where q was rounded
  // away, with the sign of a·b: |g·(a·b' - q·c')| < g·d = |c| fits.
  const std::uint64_t left = (t.remainder - (r.divisor & away_mask)) & W::kMask;
  const std::uint64_t product_sign = (0 - ((a_negative ^ r.b_negative) & 1)) & W::kMask;
  const std::uint64_t remainder =
      MulLow<kBits>(((left ^ product_sign) - product_sign) & W::kMask, r.common);
  return Result{SignedOf<kBits>(value), overflow != 0, SignedOf<kBits>(saturated),
                SignedOf<kBits>(remainder)};
}

// The rounded quotient of an unsigned call: its value's low kBits bits, whether it is 2^kBits or
// more, and the remainder a·b - q·c modulo 2^kBits.
struct UResult {
  std::uint64_t value;
  bool overflow;
  std::uint64_t saturated;  // the value, or where it does not fit 2^kBits - 1
  std::uint64_t remainder;
};

// a·b/c for the record of the unsigned b/c, rounded as `rounding` says, as UProdquo(a, b, c,
// rounding) gives it: Apply with no signs. d may exceed 2^(kBits-1), so the remainder is set
// against what is left up to d, d - remainder, which is positive, rather than doubled.
template <unsigned kBits>
WIDE_ARITH_RATIO_INLINE constexpr UResult ApplyUnsigned(const Record<kBits>& r, std::uint64_t a,
                                                        Rounding rounding) noexcept {
  using W = Width<kBits>;
  const Truncated t = Divide<kBits>(r, a & W::kMask);
  const std::uint64_t cut = NonZero<kBits>(t.remainder);
  const std::uint64_t rest = (r.divisor - t.remainder) & W::kMask;
  const std::uint64_t half = 1 ^ Below<kBits>(t.remainder, rest);
  const std::uint64_t above_half = Below<kBits>(rest, t.remainder);
  const std::uint64_t away =
      RoundsAway<std::uint64_t>(rounding, cut, half, above_half, t.low & 1, 0) & 1;
  const std::uint64_t value = (t.low + away) & W::kMask;
  const std::uint64_t overflow = NonZero<kBits>(t.above) | Below<kBits>(value, t.low);
  const std::uint64_t clamp = (0 - overflow) & W::kMask;
  // a·b - q·c = g·(a·b' - q·c'), and a·b' - q·c' is the remainder, less d where q was rounded up.
  const std::uint64_t left = (t.remainder - (r.divisor & (0 - away))) & W::kMask;
  return UResult{value, overflow != 0, value | clamp, MulLow<kBits>(left, r.common)};
}

}  // namespace ratio_internal
}  // namespace wide_arith

#endif /* WIDE_ARITH_RATIO_H_ */
