// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// Prodquo's long division, for a divisor d of 2^32 or more: its forms for d <= 2^63 and for an
// unsigned d above 2^63, how their steps are written out or looped, the form a policy names, and
// the visitors through which the tests and the compile-time rows run every form on every host.
// Which forms a build runs is forms.h's LongDivisionsHere, passed down to the routines.
#ifndef WIDE_ARITH_SRC_LONG_DIVISION_H_
#define WIDE_ARITH_SRC_LONG_DIVISION_H_

#include <cassert>
#include <cstdint>
#include <utility>

#include "forms.h"
#include "wide128.h"

namespace wide_arith::internal {

// The low 64 bits of a quotient, and the whole remainder.
struct DividedProduct {
  std::uint64_t quotient;   // ⌊p / d⌋ mod 2^64
  std::uint64_t remainder;  // p - ⌊p / d⌋·d, below d
};

// The long division, for 2^32 <= d <= 2^63: binary long division of the 128-bit p by d, one
// quotient bit a step. Each step shifts the remainder R left one bit, the dividend's next bit
// entering at the bottom, and subtracts d where that is at least d; the quotient bit says whether
// it did. R < d <= 2^63 between steps, so 2R + bit < 2^64 fits in 64 bits. A larger divisor, which
// only unsigned operands have, takes forms of its own (LongDivisionAbove63For64 and For32, below).
//
// The 32 steps of w3 can never subtract, since w3 < 2^32 <= d: they leave R = w3 and quotient
// bits 0, and are taken at once. The 96 steps of w2, w1 and w0 run for every input,
// written with no branch, so that the time need not depend on the operands (where a compiler
// still makes a select a branch is in docs/performance.md, and bench/steps.py checks the form
// each target runs); w2's quotient bits lie above the result's 64 bits and are dropped. Both
// forms below give the same bits.

// The 32 steps of a word written out, and inlined into the word, whose state then stays in
// registers: compilers may turn a loop of selects into a branch a step, and no branch may depend
// on the operands (clang does, in a loop of the trial form's steps).
template <typename Step, int... kSteps>
WIDE_ARITH_INLINE constexpr void UnrollSteps(Step& step,
                                             std::integer_sequence<int, kSteps...> /*steps*/) {
  (((void)kSteps, step()), ...);
}
template <typename Step>
WIDE_ARITH_INLINE constexpr void UnrollSteps(Step& step) {
  UnrollSteps(step, std::make_integer_sequence<int, 32>{});
}

// The 32 steps of a word for the forms on 32-bit words, kStepsATurn written out in each turn of
// a loop; built for size, one step in the loop.
template <int kStepsATurn, typename Step>
WIDE_ARITH_INLINE constexpr void LoopSteps(Step& step) {
  static_assert(32 % kStepsATurn == 0);
  if constexpr (kOneCopy) {
    for (int i = 0; i < 32; ++i) {
      step();
    }
  } else {
    for (int turn = 0; turn < 32 / kStepsATurn; ++turn) {
      UnrollSteps(step, std::make_integer_sequence<int, kStepsATurn>{});
    }
  }
}

// For 64-bit registers: the trial value T = 2R + bit is carried instead of R. The quotient bit is
// T >= d, a compare with the fixed d, and the next trial value is 2T + bit' or 2(T - d) + bit'
// (mod 2^64: its true value is below 2d <= 2^64), both formed from T beside the compare, so each
// step waits only for a compare and a select. bits holds the dividend bits still to come, from
// the top; the quotient bits collect in q. On 64-bit registers it is the fastest form
// (docs/performance.md). The kept candidate is an or, the taken one an
// add, so that neither compiler folds the two into one add of a selected addend, which puts the
// add after the select.
WIDE_ARITH_INLINE constexpr std::uint32_t WordStepsFor64(std::uint64_t& t, std::uint32_t bits,
                                                         std::uint64_t d) {
  const std::uint64_t two_d = d << 1;  // mod 2^64: 0 for d = 2^63, where 2(T - d) = 2T - 2^64
  std::uint64_t trial = t;
  std::uint32_t rest = bits;
  std::uint32_t q = 0;
  const auto step = [&trial, &rest, &q, d, two_d]() {
    const std::uint64_t bit = rest >> 31;
    rest <<= 1;
    const bool take = trial >= d;
    const std::uint64_t kept = (trial << 1) | bit;
    const std::uint64_t taken = (trial << 1) + (bit - two_d);
    trial = take ? taken : kept;
    q = (q << 1) | static_cast<std::uint32_t>(take);
  };
  UnrollSteps(step);
  t = trial;
  return q;
}

WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionFor64(Wide128 p, std::uint64_t d) {
  assert(Hi32(d) != 0 && d <= kMaxMagnitude);
  // Each word's steps take the next word's top bit as their last bit'.
  std::uint64_t t = (static_cast<std::uint64_t>(p.w3) << 1) | (p.w2 >> 31);
  (void)WordStepsFor64(t, (p.w2 << 1) | (p.w1 >> 31), d);
  const std::uint32_t q1 = WordStepsFor64(t, (p.w1 << 1) | (p.w0 >> 31), d);
  const std::uint32_t q0 = WordStepsFor64(t, p.w0 << 1, d);
  // The last bit' was a 0 from below w0, so t = 2R + 0, which is below 2d <= 2^64.
  return DividedProduct{Join64(q1, q0), t >> 1};
}

// For 32-bit registers the remainder lives in two 32-bit words, and the two forms below carry the
// same state: r is always the trial remainder 2R + bit - d, whether or not it went below zero.
// If it did, R is r + d, and the next trial 2R + bit' - d is 2r + bit' + d; otherwise R is r and
// the next trial is 2r + bit' - d. So each step adds +d or -d by the sign of r alone
// (non-restoring division), and the quotient bit is 1 exactly when the new r is not negative.
//
// Range: -d <= r < d after each step (r >= 0: 2r + bit - d < 2d - d; r < 0: 2r + bit + d >= -d),
// and d <= 2^63, so r is exact as a 64-bit two's complement value [rh, rl]. 2r + bit itself may
// not be, but the step's sum is taken modulo 2^64 and its true value lies in that range.
//
// Each form divides one word w of the dividend, 32 steps, and returns its 32 quotient bits.

// The selected addend: -d, or d where r < 0, picked by a mask and added with an explicit carry.
// The addend waits for r's sign, and the sum for the addend.
WIDE_ARITH_INLINE constexpr std::uint32_t WordStepsFor32(std::uint32_t& rh, std::uint32_t& rl,
                                                         std::uint32_t w, std::uint64_t d) {
  const std::uint64_t minus_d = 0 - d;
  const std::uint32_t ml = Lo32(minus_d);
  const std::uint32_t mh = Hi32(minus_d);
  const std::uint32_t fl = ml ^ Lo32(d);  // turns -d into d, word by word
  const std::uint32_t fh = mh ^ Hi32(d);
  std::uint32_t hi = rh;
  std::uint32_t lo = rl;
  // w's bits leave at the top as the quotient bits enter at the bottom. They enter inverted, as
  // r's sign bits, which saves an instruction a step; the last line turns them over.
  std::uint32_t q = w;
  const auto step = [&hi, &lo, &q, ml, mh, fl, fh]() WIDE_ARITH_INLINE_LAMBDA {
    const std::uint32_t sign_mask = 0U - (hi >> 31);  // all ones when r < 0
    const std::uint32_t al = ml ^ (fl & sign_mask);
    const std::uint32_t ah = mh ^ (fh & sign_mask);
    const std::uint32_t sl = (lo << 1 | q >> 31) + al;
    const std::uint32_t carry = sl < al ? 1U : 0U;
    hi = (hi << 1 | lo >> 31) + ah + carry;
    lo = sl;
    q = (q << 1) | (hi >> 31);
  };
  // 4 steps a turn: g++ -m32 runs a plain loop of 32 steps slower, and all 32 written out slower
  // still, since the constants no longer fit in its registers (docs/performance.md).
  LoopSteps<4>(step);
  rh = hi;
  rl = lo;
  return ~q;
}

// The addend split in two: every step subtracts d, and where r was negative also adds back 2d,
// which restores the previous step's subtraction (the d of R = r + d, doubled) at the same time.
// 2r + bit - d + (2d if r < 0) is the step above. Subtracting d does not wait for r's sign, so
// the chain from one step's r to the next is the sign, the mask on 2d, and an add with carry:
// g++ on 32-bit x86 runs it faster than the other form (docs/performance.md).
// 2d is taken modulo 2^64, 0 for d = 2^63, where adding 2^64 leaves the 64-bit sum unchanged.
//
// The doubled remainder is formed word by word as x + x + the bit from below, an add or lea,
// where g++ makes a 64-bit shift a shld. w's bits leave at the top, and r's sign bits enter
// at the bottom as w + w - mask, one step late: each is the inverted quotient bit of the step
// before. The word's own 32 bits are then the last 31 of those and the final sign, inverted.
WIDE_ARITH_INLINE constexpr std::uint32_t WordStepsAddBack(std::uint32_t& rh, std::uint32_t& rl,
                                                           std::uint32_t w, std::uint64_t d) {
  const std::uint32_t dl = Lo32(d);
  const std::uint32_t dh = Hi32(d);
  const std::uint64_t two_d = d << 1;
  const std::uint32_t tl = Lo32(two_d);
  const std::uint32_t th = Hi32(two_d);
  std::uint32_t hi = rh;
  std::uint32_t lo = rl;
  std::uint32_t bits = w;
  const auto step = [&hi, &lo, &bits, dl, dh, tl, th]() WIDE_ARITH_INLINE_LAMBDA {
    const std::uint32_t sign_mask = 0U - (hi >> 31);  // all ones when r < 0
    const std::uint32_t bit = bits >> 31;
    bits = bits + bits - sign_mask;
    const std::uint32_t low_top = lo >> 31;
    const std::uint32_t doubled_lo = lo + lo + bit;
    const std::uint32_t doubled_hi = hi + hi + low_top;
    const std::uint32_t borrow = doubled_lo < dl ? 1U : 0U;
    const std::uint32_t sl = doubled_lo - dl;
    const std::uint32_t sh = doubled_hi - dh - borrow;
    const std::uint32_t bl = tl & sign_mask;
    const std::uint32_t bh = th & sign_mask;
    lo = sl + bl;
    const std::uint32_t carry = lo < bl ? 1U : 0U;
    hi = sh + bh + carry;
  };
  // 16 steps a turn, two turns a word, which g++ -m32 writes out: one copy of the 32 steps,
  // looped over the words, is a third of the code of a copy for each word, and as fast.
  LoopSteps<16>(step);
  rh = hi;
  rl = lo;
  return ~((bits << 1) | (hi >> 31));
}

// The long division over the three words w2, w1 and w0 with either form of their steps: one copy
// of a word's steps looped over the words, or a copy for each word.
template <std::uint32_t (*kWordSteps)(std::uint32_t&, std::uint32_t&, std::uint32_t, std::uint64_t),
          bool kLoopOverWords>
WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionOfWords(Wide128 p, std::uint64_t d) {
  assert(Hi32(d) != 0 && d <= kMaxMagnitude);
  std::uint32_t rh = 0;
  std::uint32_t rl = p.w3;  // R = w3, not negative: a valid start for the steps above
  std::uint32_t q1 = 0;
  std::uint32_t q0 = 0;
  if constexpr (kLoopOverWords) {
    // Shifting the quotient digits in drops w2's, which lie above the 64 bits kept.
    std::uint64_t q = 0;
    std::uint32_t word = p.w2;
    for (int i = 0; i < 3; ++i) {
      q = (q << 32) | kWordSteps(rh, rl, word, d);
      word = i == 0 ? p.w1 : p.w0;
    }
    q1 = Hi32(q);
    q0 = Lo32(q);
  } else {
    (void)kWordSteps(rh, rl, p.w2, d);
    q1 = kWordSteps(rh, rl, p.w1, d);
    q0 = kWordSteps(rh, rl, p.w0, d);
  }
  // r is the last trial remainder 2R + bit - d; where it went below zero, R is r + d.
  const std::uint64_t r = Join64(rh, rl);
  const std::uint64_t sign_mask = 0 - (r >> 63);
  return DividedProduct{Join64(q1, q0), r + (d & sign_mask)};
}

// Built for size, each form's steps are one copy looped over the words. Otherwise the form for
// 32-bit registers has a copy for each word, and the form that adds back 2d loops over the words
// anyway (above).
WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionFor32(Wide128 p, std::uint64_t d) {
  return LongDivisionOfWords<WordStepsFor32, kOneCopy>(p, d);
}
WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionAddBack(Wide128 p, std::uint64_t d) {
  return LongDivisionOfWords<WordStepsAddBack, true>(p, d);
}

// The long division for 2^63 < d < 2^64, which only unsigned operands have, in two forms with the
// same result. There the trial value 2R + bit of the forms above can reach 2^65, so both carry
// values that stay within 64 bits, and both read the quotient bit off a threshold: 2R + bit >= d
// exactly when R >= thr(bit) = ceil((d - bit) / 2) = ceil(d / 2) - (bit & d & 1), which the
// dividend's bit picks ahead of the step. Each starts from R = w3, as the forms above do, and runs
// its steps for w2, w1 and w0 for every input.

// For 64-bit registers: R itself is carried, below d. Kept, 2R + bit is below d; taken,
// 2R + bit - d is below d too; so both are exact modulo 2^64, and both are formed from R beside
// the compare, which leaves each step the compare and the select to wait for, as in the form for
// 64-bit registers above.
WIDE_ARITH_INLINE constexpr std::uint32_t WordStepsAbove63For64(std::uint64_t& r,
                                                                std::uint32_t bits,
                                                                std::uint64_t d) {
  const std::uint64_t odd = d & 1;
  const std::uint64_t half_up = (d >> 1) + odd;  // ceil(d / 2)
  std::uint64_t rem = r;
  std::uint32_t rest = bits;
  std::uint32_t q = 0;
  const auto step = [&rem, &rest, &q, d, half_up, odd]() WIDE_ARITH_INLINE_LAMBDA {
    const std::uint64_t bit = rest >> 31;
    rest <<= 1;
    const bool take = rem >= half_up - (bit & odd);
    const std::uint64_t kept = (rem << 1) | bit;
    const std::uint64_t taken = (rem << 1) + (bit - d);
    rem = take ? taken : kept;
    q = (q << 1) | static_cast<std::uint32_t>(take);
  };
  UnrollSteps(step);
  r = rem;
  return q;
}

// For 32-bit registers, where a compiler makes that select a branch (g++ on 32-bit x86 does):
// x = R - thr(bit) is carried, R less the threshold of the bit it meets next, a signed value in
// [-ceil(d / 2), ceil(d / 2)) and so exact as a 64-bit two's complement value. The quotient bit is
// x >= 0, and with thr(bit) + thr(bit) + bit = d + c, c = (d ^ bit) & 1, the next value is
// 2R + bit - d - thr(bit') = 2·x + c - thr(bit') where the bit was taken, and d more where it was
// not: 2·x + (c + (bit' & d & 1) - ceil(d / 2)) + (d where x < 0). As in the forms above that add
// back, the step waits only for x's sign, the mask on d and an add; the rest comes from the bits.
// `next` is the word's bits one place on, the next word's top bit last.
WIDE_ARITH_INLINE constexpr std::uint32_t WordStepsAbove63For32(std::uint64_t& x,
                                                                std::uint32_t bits,
                                                                std::uint32_t next,
                                                                std::uint64_t d) {
  const std::uint32_t odd_mask = 0U - static_cast<std::uint32_t>(d & 1);
  const std::uint64_t minus_half_up = 0 - ((d >> 1) + (d & 1));
  std::uint32_t c_bits = bits ^ odd_mask;  // c of each step, from the top
  std::uint32_t odd_next = next & odd_mask;
  std::uint64_t t = x;
  std::uint32_t q = 0;
  const auto step = [&t, &q, &c_bits, &odd_next, minus_half_up, d]() WIDE_ARITH_INLINE_LAMBDA {
    const std::uint64_t sign_mask = 0 - (t >> 63);  // all ones where x < 0: not taken
    q = (q << 1) | static_cast<std::uint32_t>(t >> 63);
    const std::uint64_t small = (c_bits >> 31) + (odd_next >> 31);
    c_bits <<= 1;
    odd_next <<= 1;
    t = (t << 1) + (minus_half_up + small) + (d & sign_mask);
  };
  LoopSteps<4>(step);
  x = t;
  return ~q;  // the bits entered as not taken
}

// Built for size, each form's steps are one copy looped over the words; otherwise a copy for each.
WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionAbove63For64(Wide128 p, std::uint64_t d) {
  assert(d > kMaxMagnitude);
  std::uint64_t r = p.w3;
  if constexpr (kOneCopy) {
    std::uint64_t q = 0;
    std::uint32_t word = p.w2;
    for (int i = 0; i < 3; ++i) {
      q = (q << 32) | WordStepsAbove63For64(r, word, d);
      word = i == 0 ? p.w1 : p.w0;
    }
    return DividedProduct{q, r};
  } else {
    (void)WordStepsAbove63For64(r, p.w2, d);
    const std::uint32_t q1 = WordStepsAbove63For64(r, p.w1, d);
    const std::uint32_t q0 = WordStepsAbove63For64(r, p.w0, d);
    return DividedProduct{Join64(q1, q0), r};
  }
}

// x starts as w3 - thr(the top bit of w2), and the bit after w0's last is a 0, whose threshold
// ceil(d / 2) the last step took off: R = x + ceil(d / 2).
WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionAbove63For32(Wide128 p, std::uint64_t d) {
  assert(d > kMaxMagnitude);
  const std::uint64_t half_up = (d >> 1) + (d & 1);
  std::uint64_t x = p.w3 - half_up + ((p.w2 >> 31) & d & 1);
  const std::uint32_t next2 = (p.w2 << 1) | (p.w1 >> 31);
  const std::uint32_t next1 = (p.w1 << 1) | (p.w0 >> 31);
  const std::uint32_t next0 = p.w0 << 1;
  std::uint64_t q = 0;
  if constexpr (kOneCopy) {
    std::uint32_t word = p.w2;
    std::uint32_t next = next2;
    for (int i = 0; i < 3; ++i) {
      q = (q << 32) | WordStepsAbove63For32(x, word, next, d);
      word = i == 0 ? p.w1 : p.w0;
      next = i == 0 ? next1 : next0;
    }
  } else {
    (void)WordStepsAbove63For32(x, p.w2, next2, d);
    const std::uint32_t q1 = WordStepsAbove63For32(x, p.w1, next1, d);
    const std::uint32_t q0 = WordStepsAbove63For32(x, p.w0, next0, d);
    q = Join64(q1, q0);
  }
  return DividedProduct{q, x + half_up};
}

// The form of the long division that kForm names, for 2^32 <= d <= 2^63, and for an unsigned
// 2^63 < d < 2^64 (kAbove63), which has two forms.
template <LongDivisionForm kForm, bool kAbove63>
WIDE_ARITH_INLINE constexpr DividedProduct LongDivisionOf(Wide128 p, std::uint64_t d) {
  if constexpr (kAbove63) {
    static_assert(kForm != LongDivisionForm::kAddBack, "above 2^63: for 64 or 32-bit registers");
    if constexpr (kForm == LongDivisionForm::kFor64) {
      return LongDivisionAbove63For64(p, d);
    } else {
      return LongDivisionAbove63For32(p, d);
    }
  } else if constexpr (kForm == LongDivisionForm::kFor64) {
    return LongDivisionFor64(p, d);
  } else if constexpr (kForm == LongDivisionForm::kAddBack) {
    return LongDivisionAddBack(p, d);
  } else {
    return LongDivisionFor32(p, d);
  }
}

// The long division is out of line and takes the product by value, in registers, so that the
// shorter paths pay nothing for its registers (passed by reference, the product costs the paths
// without a long division instructions of their own). The plain routines, which drop the
// remainder, have an entry of their own that does not form it.
template <LongDivisionForm kForm, bool kAbove63>
WIDE_ARITH_OUT_OF_LINE constexpr std::uint64_t LongQuotient(Wide128 p, std::uint64_t d) {
  return LongDivisionOf<kForm, kAbove63>(p, d).quotient;
}
template <LongDivisionForm kForm, bool kAbove63>
WIDE_ARITH_OUT_OF_LINE constexpr DividedProduct LongQuotientRemainder(Wide128 p, std::uint64_t d) {
  return LongDivisionOf<kForm, kAbove63>(p, d);
}

// Every policy the tests and the compile-time rows run, with its name, each passed to
// visit(policy, name) as a LongDivisions type; true if every visit is. ForEachLongDivision takes
// each form for d <= 2^63 (with this build's form above 2^63), ForEachLongDivisionAbove63 each
// form above 2^63 (with this build's form below).
template <LongDivisionForm kForm>
using WithLongDivision = LongDivisions<kForm, LongDivisionsHere::kAbove63>;
template <typename Visit>
constexpr bool ForEachLongDivision(Visit visit) {
  using Form = LongDivisionForm;
  const bool for64 = visit(WithLongDivision<Form::kFor64>{}, "for 64-bit registers");
  const bool for32 = visit(WithLongDivision<Form::kFor32>{}, "for 32-bit registers");
  const bool add_back = visit(WithLongDivision<Form::kAddBack>{}, "adding back 2d");
  return for64 && for32 && add_back;
}
template <typename Visit>
constexpr bool ForEachLongDivisionAbove63(Visit visit) {
  using Form = LongDivisionForm;
  constexpr Form kUpTo = LongDivisionsHere::kUpTo63;
  const bool for64 =
      visit(LongDivisions<kUpTo, Form::kFor64>{}, "above 2^63, for 64-bit registers");
  const bool for32 =
      visit(LongDivisions<kUpTo, Form::kFor32>{}, "above 2^63, for 32-bit registers");
  return for64 && for32;
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_LONG_DIVISION_H_
