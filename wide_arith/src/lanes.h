// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The ratio's array forms on vectors: the kernel and the ratio's division, written over the type
// that holds a value (ratio.h, detail/kernel.h), run on a vector of Lanes::kWidth 64-bit lanes at
// once, with Lanes::HalfProduct the vector's 32 x 32 -> 64-bit product of each lane's low halves
// and Lanes::Magnitude each lane's |x| as detail::Magnitude gives it (one instruction where the
// set has one). Each lane is the scalar call's arithmetic step for step, so each lane's result is
// the scalar call's. Included only by the files that build one vector form each (ratio_sse2.cpp and
// the others), each compiled for its instruction set: every function here is a template on Lanes,
// whose vector type differs from one form to the next, so no form's code can stand in for
// another's or for the scalar code at link time.
#ifndef WIDE_ARITH_SRC_LANES_H_
#define WIDE_ARITH_SRC_LANES_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "rounding.h"
#include "vector_forms.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith::internal {

// The rescale of a[0..m) into q[0..m) for m = n rounded down to a whole number of vectors, by the
// ratio of record r in the mode `mode`: the index of the first quotient that did not fit
// (kChecked), where the loop stops, the elements after that quotient's vector left to the caller;
// or n. The caller does the elements after m with the scalar form. kByRemainder: the
// fraction from the remainder, for an unsigned ratio whose d needs it (ratio.h's
// FractionByRemainder). kHalves: how many half words of F the estimate multiplies by, with r's
// words InThreeHalves for three.
template <typename Lanes, ArrayForm kForm, detail::Terms kTerms, bool kByRemainder,
          detail::FHalves kHalves, typename Int, typename Mode>
WIDE_ARITH_INLINE std::size_t RescaleLanesIn(Int* q, const Int* a, std::size_t n,
                                             const detail::Record<64>& record, Mode mode) noexcept {
  using Word = typename Lanes::Word;
  constexpr std::size_t kWidth = Lanes::kWidth;
  constexpr bool kSigned = std::is_signed_v<Int>;
  // The record's words, read once: a store to q may alias them (int64_t and uint64_t may alias
  // each other), and the loop would read and broadcast them again after every store.
  const detail::Record<64> r = record;
  const Word each{};
  const Word divisor = each + r.divisor;
  const Word ratio_sign = each + (0 - std::uint64_t{r.negative & 1U});
  detail::Offset<64> offset = detail::OffsetFor<64>(!kByRemainder, mode);
  if constexpr (kHalves == detail::FHalves::kThree) {
    offset = detail::InThreeHalves(offset);
  }
  std::size_t first = n;
  for (std::size_t i = 0; i + kWidth <= n; i += kWidth) {
    Word bits;
    std::memcpy(&bits, a + i, sizeof bits);  // any alignment; q may be a
    // The quotient's sign as a mask, from a's (which |a| shares) and the ratio's, and as a bit.
    Word sign = each;
    if constexpr (kSigned) {
      sign = detail::SignMaskOf<64>(bits) ^ ratio_sign;
    }
    const Word negative = sign & 1;
    detail::Truncated<Word, Word> t = detail::Divide<64, Lanes, kTerms, kHalves>(
        r, kSigned ? Lanes::Magnitude(bits) : bits, detail::OnSide(offset, negative),
        each + offset.to_even);
    if constexpr (kByRemainder) {
      t.fraction = detail::FractionOf<64, kSigned, Word>(t.remainder, divisor);
    }
    const detail::Rounded<Word, Word> x =
        detail::Round<64, kSigned, Word>(t, negative, sign, offset.rounding);
    if constexpr (kForm == ArrayForm::kSaturated) {
      const Word out = detail::Saturated<64, kSigned>(x);
      std::memcpy(q + i, &out, sizeof out);
    } else {
      std::memcpy(q + i, &x.bits, sizeof x.bits);
    }
    if constexpr (kForm == ArrayForm::kChecked) {
      if (Lanes::Any(x.overflow)) {
        // The lanes are read from memory only here, where a quotient did not fit: a lane read
        // by index where the loop tests them would store the vector on every pass.
        std::uint64_t overflow[kWidth];
        std::memcpy(overflow, &x.overflow, sizeof overflow);
        std::size_t lane = 0;
        while (overflow[lane] == 0) {
          ++lane;
        }
        first = i + lane;
        break;
      }
    }
  }
  return first;
}

// The same, with the mode's copy (rounding.h's WithRounding), and the source of the fraction and
// the products (ratio.h's WithProducts, with a copy for a whole multiplier) chosen once for the
// whole array.
template <typename Lanes, ArrayForm kForm, typename Int>
std::size_t RescaleLanes(Int* q, const Int* a, std::size_t n, const detail::Record<64>& r,
                         Rounding rounding) noexcept {
  const std::size_t first = WithRounding(rounding, [=, &r](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    using detail::FHalves;
    using detail::Terms;
    if constexpr (std::is_unsigned_v<Int>) {  // a signed ratio never needs it: no copy for it
      if (detail::FractionByRemainder(r)) {
        return RescaleLanesIn<Lanes, kForm, Terms::kBoth, true, FHalves::kFour>(q, a, n, r, mode);
      }
    }
    return detail::WithProducts<true>(
        r, [=](auto products, const detail::Record<64>& taken) WIDE_ARITH_INLINE_LAMBDA {
          using P = decltype(products);
          return RescaleLanesIn<Lanes, kForm, P::kTerms, false, P::kHalves>(q, a, n, taken, mode);
        });
  });
  if constexpr (kForm == ArrayForm::kChecked) {
    // After the first overflow's vector nothing needs a test: the wrapping form, a call of its
    // own, gives each element its value.
    if (first != n) {
      const std::size_t next = first - first % Lanes::kWidth + Lanes::kWidth;
      RescaleLanes<Lanes, ArrayForm::kWrapped>(q + next, a + next, n - next, r, rounding);
    }
  }
  return first;
}

// Every array form of one vector form, as the table of vector_forms.h holds them.
template <typename Lanes>
constexpr VectorKernels kKernelsOf = {{RescaleLanes<Lanes, ArrayForm::kWrapped, std::int64_t>,
                                       RescaleLanes<Lanes, ArrayForm::kSaturated, std::int64_t>,
                                       RescaleLanes<Lanes, ArrayForm::kChecked, std::int64_t>},
                                      {RescaleLanes<Lanes, ArrayForm::kWrapped, std::uint64_t>,
                                       RescaleLanes<Lanes, ArrayForm::kSaturated, std::uint64_t>,
                                       RescaleLanes<Lanes, ArrayForm::kChecked, std::uint64_t>},
                                      Lanes::kWidth};

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_LANES_H_
