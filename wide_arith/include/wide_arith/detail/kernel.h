/* SPDX-License-Identifier: MIT */
/* What every form of the library does after its reduction, written once: included by ratio.h,
   whose inline code needs it, and by the library's own sources. Nothing here is part of the
   interface; it may change in any release.

   A reduction of a magnitude P by D (the divisor's magnitude d, or 2^n for the shift) leaves the
   truncated quotient floor(P / D), whether it has bits above the kBits that a result keeps, and
   what the truncation cut off: the remainder r = P - floor(P / D)·d for a division, or only how
   the cut-off fraction F = P / D - floor(P / D) stands against 0 and 1/2 for the shift. From that
   and the quotient's sign the kernel gives the rounded quotient's low bits, whether it overflowed,
   the value clamped to the range, and the remainder that the rounded quotient leaves.

   Every step is written once over the width kBits (64 for the library, a narrow width at which
   the tests check every operand) and over how a fact is held (Bit): a bool, as the general
   routines hold them, or a word of 0 or 1, as the ratio holds them so that no compiler makes a
   branch of a bool's && or ?: on data that it cannot predict. Each kind keeps the operators that
   its callers were measured with (docs/performance.md). */
#ifndef WIDE_ARITH_DETAIL_KERNEL_H_
#define WIDE_ARITH_DETAIL_KERNEL_H_

#include <cassert>
#include <cstdint>
#include <type_traits>

/* The steps are inlined into their callers, where the compiler keeps only what a form reads (the
   plain forms need no remainder) and folds a constant ratio or mode; built for size, the compiler
   decides. The rule's operators are an instruction each: inlined, built for size as well. */
#if defined(__GNUC__) && !defined(__OPTIMIZE_SIZE__)
#define WIDE_ARITH_DETAIL_INLINE [[gnu::always_inline]] inline
#define WIDE_ARITH_DETAIL_INLINE_LAMBDA __attribute__((always_inline))
#else
#define WIDE_ARITH_DETAIL_INLINE inline
#define WIDE_ARITH_DETAIL_INLINE_LAMBDA
#endif
#if defined(__GNUC__)
#define WIDE_ARITH_RULE_INLINE [[gnu::always_inline]] inline
#else
#define WIDE_ARITH_RULE_INLINE inline
#endif

namespace wide_arith {
namespace detail {

// The logic of the rounding rule on facts held as bools or as words holding 0 or 1 (a
// std::uint64_t, or a vector of them, one fact a lane).
WIDE_ARITH_RULE_INLINE constexpr bool And(bool x, bool y) noexcept { return x && y; }
WIDE_ARITH_RULE_INLINE constexpr bool Or(bool x, bool y) noexcept { return x || y; }
WIDE_ARITH_RULE_INLINE constexpr bool Not(bool x) noexcept { return !x; }
template <typename Word>
WIDE_ARITH_RULE_INLINE constexpr Word And(Word x, Word y) noexcept {
  return x & y;
}
template <typename Word>
WIDE_ARITH_RULE_INLINE constexpr Word Or(Word x, Word y) noexcept {
  return x | y;
}
template <typename Word>
WIDE_ARITH_RULE_INLINE constexpr Word Not(Word x) noexcept {
  return x ^ 1;
}

// The rounding rule, for every form of the library: whether a magnitude whose truncation cut off
// a fraction F rounds away from zero, to floor + 1. cut is F > 0, half F >= 1/2, above_half
// F > 1/2, odd the truncated magnitude's lowest bit and negative the quotient's sign (0 for
// unsigned operands, so that toward negative rounds as toward zero and toward positive as away
// from zero). A value outside the enumeration (only a cast makes one) is a precondition broken:
// it asserts, and where asserts are off it rounds toward zero.
template <typename Bit>
WIDE_ARITH_DETAIL_INLINE constexpr Bit RoundsAway(Rounding rounding, Bit cut, Bit half,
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
// step that can carry past kBits bits masks its result with kMask, a no-op at 64 bits: so a
// narrow instance wraps wherever the 64-bit one does, and a step that is exact only in wider
// arithmetic fails there too. kMask is one formula for every width, so that a narrow instance
// computes the 64-bit one's mask the same way.
template <unsigned kBits>
struct Width {
  static_assert(kBits % 2 == 0 && kBits >= 4 && kBits <= 64, "an even width up to 64 bits");
  static constexpr unsigned kHalf = kBits / 2;
  static constexpr std::uint64_t kMask = ~std::uint64_t{0} >> (64 - kBits);
  static constexpr std::uint64_t kHalfMask = (std::uint64_t{1} << kHalf) - 1;
  static constexpr std::uint64_t kTop = std::uint64_t{1} << (kBits - 1);  // also the largest |x|
};

// Whether the target's general registers hold 64 bits, so that a 64-bit compare is one
// instruction: named where a 32-bit pointer hides it (wasm32, x32, AArch64's ILP32), assumed
// wherever pointers are 64 bits. The library's forms follow the same rule (src/forms.h reads it).
#if UINTPTR_MAX > 0xFFFFFFFFU || defined(__x86_64__) || defined(_M_X64) || defined(__aarch64__) || \
    defined(_M_ARM64) || defined(__wasm__) || (defined(__riscv_xlen) && __riscv_xlen == 64)
inline constexpr bool kWideRegisters = true;
#else
inline constexpr bool kWideRegisters = false;
#endif

// Every step below is written over Word, the type that holds a kBits-bit value: a
// std::uint64_t, or a vector of them (gcc's and clang's vector extensions), which runs the same
// step on every lane at once.
template <typename Word>
inline constexpr bool kScalar = std::is_same_v<Word, std::uint64_t>;

// 1 where x < y, else 0, for kBits-bit x and y, as the borrow out of x - y from its bits, where a
// 64-bit compare would be a branch on a target without flags to set from one (Cortex-M0).
template <unsigned kBits, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Word BelowByBorrow(Word x, Word y) noexcept {
  return ((~x & y) | (~(x ^ y) & (x - y))) >> (kBits - 1) & 1;
}

// Whether a vector's unsigned 64-bit compare is the borrow of a subtraction: WebAssembly's SIMD has
// none, nor has x86 before SSE4.2, and the compiler takes the lanes apart for one, where the
// borrow, from the lanes' bits, stays in the vector. Each file of a vector form is compiled for
// its own instruction set, so this is a constant of each file (internal linkage, not inline).
#if defined(__wasm_simd128__) || (defined(__SSE2__) && !defined(__SSE4_2__))
constexpr bool kVectorBelowByBorrow = true;
#else
constexpr bool kVectorBelowByBorrow = false;
#endif

// 1 where x < y, else 0: on 64-bit registers a compare, elsewhere the borrow, and in a vector the
// lanes' compare, whose all-ones lanes become 1. A narrow instance always takes the borrow; the
// tests check the borrow at 64 bits against the compare on every host, so that a host with 64-bit
// registers tests the form it does not run.
template <unsigned kBits, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Word Below(Word x, Word y) noexcept {
  if constexpr (kBits == 64 && !kScalar<Word> && !kVectorBelowByBorrow) {
    return (Word)(x < y) & 1;  // a lane of all ones where x < y
  } else if constexpr (kBits == 64 && kScalar<Word> && kWideRegisters) {
    return static_cast<Word>(x < y);
  } else {
    return BelowByBorrow<kBits>(x, y);
  }
}

// x < y as a Bit: a bool from the compiler's own compare, a word from Below.
template <typename Bit, unsigned kBits, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Bit Less(Word x, Word y) noexcept {
  if constexpr (std::is_same_v<Bit, bool>) {
    return x < y;
  } else {
    return Below<kBits>(x, y);
  }
}

// The signed value of a kBits-bit two's complement pattern u, formed without converting a value
// above the signed range, which C++17 leaves to the compiler: for u >= 2^(kBits-1),
// u - 2^kBits = -(~u) - 1, where ~u (in kBits bits) fits in int64_t.
template <unsigned kBits>
constexpr std::int64_t ToSigned(std::uint64_t u) noexcept {
  using W = Width<kBits>;
  return u < W::kTop ? static_cast<std::int64_t>(u) : -static_cast<std::int64_t>(~u & W::kMask) - 1;
}

// All ones when the kBits-bit value u is negative, else zero.
template <unsigned kBits, typename Word = std::uint64_t>
constexpr Word SignMaskOf(Word u) noexcept {
  return 0 - (u >> (kBits - 1));
}

// |x| of a kBits-bit value, as (u ^ m) - m with m its sign mask: the most negative value's
// magnitude, 2^(kBits-1), comes out as its own bit pattern.
template <unsigned kBits, typename Word = std::uint64_t>
constexpr Word Magnitude(Word u) noexcept {
  const Word m = SignMaskOf<kBits>(u) & Width<kBits>::kMask;
  return ((u ^ m) - m) & Width<kBits>::kMask;
}

// The value of a kBits-bit pattern as Int: signed as above, unsigned as it is.
template <unsigned kBits, typename Int>
constexpr Int ValueOf(std::uint64_t u) noexcept {
  if constexpr (std::is_signed_v<Int>) {
    return ToSigned<kBits>(u);
  } else {
    return u;
  }
}

// What the truncation cut off, as the three facts that the modes ask of it.
template <typename Bit>
struct Fraction {
  Bit cut;         // F > 0: the quotient is not exact
  Bit half;        // F >= 1/2
  Bit above_half;  // F > 1/2
};

// The fraction that a remainder 0 <= r < d stands for: r / d against 1/2. For a signed divisor,
// d <= 2^(kBits-1), that is 2r against d, where 2r < 2^kBits cannot overflow; an unsigned
// divisor may be larger, and there r is set against what is left up to d, d - r, which is
// positive.
template <unsigned kBits, bool kSigned, typename Bit, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Fraction<Bit> FractionOf(Word r, Word d) noexcept {
  using W = Width<kBits>;
  if constexpr (kScalar<Word>) {
    assert(r < d && (!kSigned || d <= W::kTop));
  }
  const Bit cut = Less<Bit, kBits>(Word{0}, r);
  if constexpr (kSigned) {
    const Word twice = (r << 1) & W::kMask;
    return Fraction<Bit>{cut, Not(Less<Bit, kBits>(twice, d)), Less<Bit, kBits>(d, twice)};
  } else {
    const Word rest = (d - r) & W::kMask;
    return Fraction<Bit>{cut, Not(Less<Bit, kBits>(r, rest)), Less<Bit, kBits>(rest, r)};
  }
}

// A reduction's truncated quotient, with what the rounding forms need of it.
template <typename Bit, typename Word = std::uint64_t>
struct Truncated {
  Word low;                // floor(P / D) mod 2^kBits
  Bit above;               // floor(P / D) >= 2^kBits: bits lie above the low kBits
  Fraction<Bit> fraction;  // what the truncation cut off
  Word remainder;          // r, for a division: 0 <= r < d
};

// The rounded quotient: its value's low kBits bits (the two's complement pattern for a signed
// one), whether that value lies outside the range, whether its magnitude was rounded away from
// zero, and its sign.
template <typename Bit, typename Word = std::uint64_t>
struct Rounded {
  Word bits;
  Bit overflow;
  Bit away;
  Bit negative;
};

// 1 where a quotient of magnitude low (kBits bits) and sign negative (1 where negative) lies
// outside the signed range, low > 2^(kBits-1) - 1 + negative. A value compares. A vector's lanes
// read the top bit of (low - negative) & low: low - negative is at least 2^(kBits-1) exactly where
// low is above the range, except for low = 0 with negative = 1, where it wraps and low, zero,
// clears it; wherever low - negative's top bit is set and low > 0, low's is set too. Three
// instructions, where an unsigned compare of 64-bit lanes is a borrow or a biased signed compare.
template <typename Bit, unsigned kBits, typename Word>
WIDE_ARITH_DETAIL_INLINE constexpr Bit AboveSignedRange(Word low, Bit negative) noexcept {
  if constexpr (kScalar<Word>) {
    return Less<Bit, kBits>((Width<kBits>::kTop - 1) + Word(negative), low);
  } else {
    static_assert(kBits == 64, "a vector's lanes hold 64-bit values");
    return ((low - negative) & low) >> 63;
  }
}

// The rounding step: t rounded as `rounding` says, for a quotient whose sign is given both as a
// fact and as a mask (kBits ones for a negative quotient, else zero; always zero for unsigned
// operands), each as its caller has it at hand. The
// magnitude M = floor(P / D) + away is below 2^(2·kBits); a signed quotient fits where M's bits
// above the low kBits are zero and its low kBits bits are at most 2^(kBits-1) - 1, or
// 2^(kBits-1) for a negative quotient, an unsigned one where those bits are zero. The carry out of
// low + 1 is a bit above them too. The facts are joined by | rather than ||, so that no branch
// waits on any of them.
template <unsigned kBits, bool kSigned, typename Bit, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Rounded<Bit, Word> Round(const Truncated<Bit, Word>& t,
                                                            Bit negative, Word sign,
                                                            Rounding rounding) noexcept {
  using W = Width<kBits>;
  const Bit away = RoundsAway<Bit>(rounding, t.fraction.cut, t.fraction.half, t.fraction.above_half,
                                   Bit(t.low & 1), negative);
  const Word low = (t.low + Word(away)) & W::kMask;
  const Bit carry = Less<Bit, kBits>(low, t.low);
  // A value's facts are joined as unsigned words, so that no branch waits on them; a vector's
  // lane by lane.
  const auto join = [](auto x, auto y) {
    if constexpr (std::is_integral_v<Bit>) {
      return static_cast<unsigned>(x) | static_cast<unsigned>(y);
    } else {
      return x | y;
    }
  };
  if constexpr (kSigned) {
    const auto overflow = join(join(t.above, carry), AboveSignedRange<Bit, kBits>(low, negative));
    return Rounded<Bit, Word>{((low ^ sign) - sign) & W::kMask, Bit(overflow), away, negative};
  } else {
    const auto overflow = join(t.above, carry);
    return Rounded<Bit, Word>{low, Bit(overflow), away, negative};
  }
}

// The rounded quotient clamped to the range: where it does not fit, the edge on its side,
// 2^(kBits-1) - 1 or, for a negative quotient, 2^(kBits-1) (the most negative value's pattern),
// and 2^kBits - 1 unsigned. Selected by masks, since the sign and the overflow of a caller's
// quotients may follow no pattern that a branch could predict.
template <unsigned kBits, bool kSigned, typename Bit, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Word Saturated(const Rounded<Bit, Word>& q) noexcept {
  using W = Width<kBits>;
  const Word clamp = (0 - Word(q.overflow)) & W::kMask;
  if constexpr (kSigned) {
    const Word edge = (W::kTop - 1) + Word(q.negative);
    return (q.bits & ~clamp) | (edge & clamp);
  } else {
    return q.bits | clamp;
  }
}

// The magnitude of what the rounded quotient leaves, P - M·d, modulo 2^kBits: the remainder r
// where M was rounded toward zero, r - d, in (-d, 0), where it was rounded away. The remainder of
// a·b by c has the sign of a·b applied to it (for unsigned operands none, and r - d wraps, so that
// q·c + remainder = a·b modulo 2^kBits in every mode).
template <unsigned kBits, typename Bit, typename Word = std::uint64_t>
WIDE_ARITH_DETAIL_INLINE constexpr Word Left(Word r, Word d, Bit away) noexcept {
  return (r - (d & (0 - Word(away)))) & Width<kBits>::kMask;
}

}  // namespace detail
}  // namespace wide_arith

#endif /* WIDE_ARITH_DETAIL_KERNEL_H_ */
