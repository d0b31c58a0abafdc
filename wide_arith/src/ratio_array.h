// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The ratio's forms over arrays, written once over the operand type Int (std::int64_t or
// std::uint64_t): each element is the ratio's call on a[i], the kernel's result kept as the form
// asks, in a loop that the mode's copy (rounding.h's WithRounding) holds whole, so that no
// element reads the mode. Each element is read before its output is written, which is what lets
// q be a itself.
#ifndef WIDE_ARITH_SRC_RATIO_ARRAY_H_
#define WIDE_ARITH_SRC_RATIO_ARRAY_H_

#include <cstddef>
#include <cstdint>

#include "rounding.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith::internal {

// What an array form keeps of each element's result.
enum class ArrayForm {
  kWrapped,    // the low 64 bits of the rounded quotient
  kSaturated,  // the rounded quotient clamped to the range
  kChecked,    // the low 64 bits, and the index of the first quotient that did not fit
};

// The form over a[0..n) into q[0..n), by the ratio of record r: the index of the first quotient
// that did not fit (kChecked), or n.
template <ArrayForm kForm, typename Int>
std::size_t RescaleArray(Int* q, const Int* a, std::size_t n, const detail::Record<64>& r,
                         Rounding rounding) noexcept {
  return WithRounding(rounding, [=, &r](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    std::size_t first = n;
    for (std::size_t i = 0; i < n; ++i) {
      const detail::Result<Int> x = detail::Apply(r, a[i], mode);
      if constexpr (kForm == ArrayForm::kSaturated) {
        q[i] = x.saturated;
      } else {
        q[i] = x.value;
      }
      if constexpr (kForm == ArrayForm::kChecked) {
        // Overflow is rare and a caller's arrays keep to one side of it: a branch that predicts.
        if (x.overflow && first == n) {
          first = i;
        }
      }
    }
    return first;
  });
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_RATIO_ARRAY_H_
