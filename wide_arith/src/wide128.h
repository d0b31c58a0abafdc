// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The frame that Prodquo and MulShr64 share: the sign of the result, the operands' magnitudes,
// their exact 128-bit product, 128-bit negation, and the low 64 bits as the result. Everything is
// done on unsigned 32-bit words with 32 x 32 -> 64-bit products, so no step depends on a native
// 128-bit type, on the byte order, or on signed overflow (which is undefined).
//
// Every operation is constexpr, so that wide128.cpp can check edge rows with static_assert: a
// constant evaluation that meets undefined behaviour (a signed overflow, a read past an array)
// does not compile, on any compiler or target.
#ifndef WIDE_ARITH_SRC_WIDE128_H_
#define WIDE_ARITH_SRC_WIDE128_H_

#include <cassert>
#include <cstdint>
#include <type_traits>

#include "forms.h"  // first: it stops a build below C++17 before anything else does

// Where inlining is a matter of speed rather than taste, g++ and clang are told; other compilers
// choose for themselves, with the same results.
#if defined(__GNUC__)
#define WIDE_ARITH_INLINE [[gnu::always_inline]] inline
#define WIDE_ARITH_INLINE_LAMBDA __attribute__((always_inline))
#define WIDE_ARITH_OUT_OF_LINE [[gnu::noinline]]
#else
#define WIDE_ARITH_INLINE inline
#define WIDE_ARITH_INLINE_LAMBDA
#define WIDE_ARITH_OUT_OF_LINE
#endif

namespace wide_arith::internal {

// An unsigned 128-bit value, least significant word first:
// value = w0 + w1·2^32 + w2·2^64 + w3·2^96.
struct Wide128 {
  std::uint32_t w0;
  std::uint32_t w1;
  std::uint32_t w2;
  std::uint32_t w3;
};

constexpr bool operator==(const Wide128& x, const Wide128& y) noexcept {
  return x.w0 == y.w0 && x.w1 == y.w1 && x.w2 == y.w2 && x.w3 == y.w3;
}

constexpr std::uint32_t Lo32(std::uint64_t x) noexcept { return static_cast<std::uint32_t>(x); }
constexpr std::uint32_t Hi32(std::uint64_t x) noexcept {
  return static_cast<std::uint32_t>(x >> 32);
}
constexpr std::uint64_t Join64(std::uint32_t hi, std::uint32_t lo) noexcept {
  return (static_cast<std::uint64_t>(hi) << 32) | lo;
}
constexpr std::uint64_t Mul32(std::uint32_t x, std::uint32_t y) noexcept {
  return static_cast<std::uint64_t>(x) * y;
}

// Whose magnitudes a routine multiplies is its operand type Int, std::int64_t or std::uint64_t,
// which every step that differs between them takes as its template argument: a signed operand's
// magnitude is at most 2^63, the magnitude of INT64_MIN (kMaxMagnitude); an unsigned operand is
// its own magnitude, up to 2^64 - 1. Each step that the smaller bound lets take a shortcut is
// written for both.
constexpr std::uint64_t kMaxMagnitude = std::uint64_t{1} << 63;

// The signed 64-bit value whose two's complement bit pattern is u (the kernel's, which says how).
using detail::ToSigned;

// The sign of the result: all ones when an odd number of the operands is negative, else zero.
// That is the top bit of the exclusive or of their bit patterns; zero counts as non-negative. No
// unsigned operand is negative.
template <typename... Ints>
constexpr std::uint32_t SignMask(Ints... x) noexcept {
  if constexpr ((std::is_unsigned_v<Ints> && ...)) {
    return 0;
  } else {
    const std::uint64_t bits = (static_cast<std::uint64_t>(x) ^ ...);
    return 0U - static_cast<std::uint32_t>(bits >> 63);
  }
}

// |x| as an unsigned value, the kernel's: the negation is done on the unsigned bit pattern,
// because -x is undefined for INT64_MIN, whose magnitude 2^63 comes out as the same bit pattern
// 0x8000000000000000. Every magnitude is therefore at most 2^63.
constexpr std::uint64_t Magnitude64(std::int64_t x) noexcept {
  return detail::Magnitude<64>(static_cast<std::uint64_t>(x));
}
// An unsigned operand is its own magnitude.
constexpr std::uint64_t Magnitude64(std::uint64_t x) noexcept { return x; }

// The exact product of two magnitudes u and v, each at most 2^63 for signed operands, as a plain
// value, which the compilers keep in registers for the reduction that follows.
//
// Schoolbook product on 32-bit digits u = [uh, ul], v = [vh, vl], after the shortcuts that need
// fewer multiplications. For signed operands the product is at most 2^126, so w3 <= 0x40000000;
// for unsigned ones it is at most (2^64 - 1)^2 = 2^128 - 2^65 + 1.
template <typename Int = std::int64_t>
constexpr Wide128 MulWide(std::uint64_t u, std::uint64_t v) noexcept {
  assert(std::is_unsigned_v<Int> ||
         (u <= kMaxMagnitude && v <= kMaxMagnitude));  // else m below can overflow its word
  const std::uint32_t ul = Lo32(u);
  const std::uint32_t uh = Hi32(u);
  const std::uint32_t vl = Lo32(v);
  const std::uint32_t vh = Hi32(v);
  if (vh == 0) {
    if (vl == 1) {
      return Wide128{ul, uh, 0, 0};
    }
    if (uh == 0) {
      const std::uint64_t t = Mul32(ul, vl);
      return Wide128{Lo32(t), Hi32(t), 0, 0};
    }
  }
  // (2^32 - 1)^2 + 2·(2^32 - 1) = 2^64 - 1, so a partial product plus two words never overflows
  // 64 bits: each sum below is exact, and its high word is the carry into the next column.
  const std::uint64_t t0 = Mul32(ul, vl);
  const std::uint64_t x = Mul32(uh, vl) + Hi32(t0);
  const std::uint64_t t2 = Mul32(ul, vh) + Lo32(x);
  const std::uint32_t w1 = Lo32(t2);
  const std::uint32_t c1 = Hi32(t2);
  if constexpr (std::is_signed_v<Int>) {
    // m is everything above bit 63 of ul·vl + (uh·vl + ul·vh)·2^32. With uh, vh <= 2^31 that sum
    // is below 2^64 + 2·2^31·(2^32 - 1)·2^32 = 2^96, so m < 2^32 fits in one word.
    const std::uint32_t m = Hi32(x) + c1;
    // w2 is the low word of uh·vh + m; the carry out of w2 lands in the high word, which is w3.
    const std::uint64_t t3 = Mul32(uh, vh) + m;
    return Wide128{Lo32(t0), w1, Lo32(t3), Hi32(t3)};
  } else {
    // With full words the two carries may not fit one word together, but uh·vh plus both is at
    // most (2^32 - 1)^2 + 2·(2^32 - 1) = 2^64 - 1 again.
    const std::uint64_t t3 = Mul32(uh, vh) + Hi32(x) + c1;
    return Wide128{Lo32(t0), w1, Lo32(t3), Hi32(t3)};
  }
}

// Two's complement of w in place: every word is complemented, then 1 is added to w0 and the carry
// passed up through w1, w2 and w3; the carry out of w3 wraps off, as 2^128 - w does. The zero
// value stays zero. This and Low64 are the result rule on the whole 128-bit value; the routines
// take the shortcut SignedLow64, which wide128.cpp checks against them.
constexpr void NegateWide(Wide128& w) noexcept {
  std::uint64_t t = static_cast<std::uint64_t>(~w.w0) + 1;
  w.w0 = Lo32(t);
  t = static_cast<std::uint64_t>(~w.w1) + Hi32(t);
  w.w1 = Lo32(t);
  t = static_cast<std::uint64_t>(~w.w2) + Hi32(t);
  w.w2 = Lo32(t);
  w.w3 = ~w.w3 + Hi32(t);
}

// The result rule applied to NegateWide(P) when mask is all ones, to P when it is zero, given only
// P's low 64 bits. Carries run upward, so the low 64 bits of the negation are the 64-bit two's
// complement of the low 64 bits, (low ^ m) - m with m all ones; w2 and w3, which the result drops,
// need not be formed. The mask, rather than a branch, keeps an unpredictable sign off the path.
constexpr std::int64_t SignedLow64(std::uint64_t low, std::uint32_t mask) noexcept {
  const std::uint64_t m = Join64(mask, mask);
  return ToSigned<64>((low ^ m) - m);
}

// The same rule for a routine on Int: signed as above, and for unsigned operands, whose mask is
// zero, the low 64 bits as they are.
template <typename Int>
constexpr Int LowAs(std::uint64_t low, std::uint32_t mask) noexcept {
  if constexpr (std::is_signed_v<Int>) {
    return SignedLow64(low, mask);
  } else {
    (void)mask;
    return low;
  }
}

// The result rule's last step: w1·2^32 + w0 read as a signed 64-bit value; w2 and w3 are
// dropped.
constexpr std::int64_t Low64(const Wide128& w) noexcept { return ToSigned<64>(Join64(w.w1, w.w0)); }

// The part of every routine that follows the operands' sign, magnitudes and guard: the product
// of the magnitudes u and v, the routine's reduction of it, and its last step, finish, which
// applies the sign (and, in the rounding forms, rounds). A zero second factor ends the call before
// the product, with finish's value-initialised result: 0, with nothing to report. The plain
// routines' reductions keep only the low 64 bits of the quotient, the only bits that their result
// keeps; the rounding forms' keep what rounding and the overflow test need as well (rounding.h).
//
// Inlined into each routine, so that the operands stay in registers: clang on 32-bit x86 would
// otherwise pass them on to it on the stack.
template <typename Int = std::int64_t, typename Reduction, typename Finish>
WIDE_ARITH_INLINE constexpr auto ReduceProduct(std::uint64_t u, std::uint64_t v, Reduction reduce,
                                               Finish finish) {
  using Result = decltype(finish(reduce(Wide128{})));
  if (v == 0) {
    return Result{};
  }
  return finish(reduce(MulWide<Int>(u, v)));
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_WIDE128_H_
