// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The ratio's forms over arrays, written once over the operand type Int (std::int64_t or
// std::uint64_t): the whole vectors of the array by the vector form in use (vector_forms.h), and
// the elements after them, or all of them where the form in use is the scalar one, by the scalar
// call in a loop that the mode's copy (rounding.h's WithRounding) holds whole. Each element is
// read before its output is written, which is what lets q be a itself.
#ifndef WIDE_ARITH_SRC_RATIO_ARRAY_H_
#define WIDE_ARITH_SRC_RATIO_ARRAY_H_

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "rounding.h"
#include "vector_forms.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith::internal {

// The form over a[0..n) into q[0..n) one element at a time: the index of the first quotient that
// did not fit (kChecked), or n.
template <ArrayForm kForm, typename Int>
std::size_t RescaleScalar(Int* q, const Int* a, std::size_t n, const detail::Record<64>& r,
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

// The form over a[0..n) into q[0..n) by the ratio of record r: the index of the first quotient
// that did not fit (kChecked), or n.
template <ArrayForm kForm, typename Int>
std::size_t RescaleArray(Int* q, const Int* a, std::size_t n, const detail::Record<64>& r,
                         Rounding rounding) noexcept {
  std::size_t done = 0;
  std::size_t first = n;
  const VectorKernels* kernels = KernelsInUse();
  if (kernels != nullptr && n >= kernels->width) {
    const auto form = static_cast<int>(kForm);
    if constexpr (std::is_signed_v<Int>) {
      first = kernels->signed_forms[form](q, a, n, r, rounding);
    } else {
      first = kernels->unsigned_forms[form](q, a, n, r, rounding);
    }
    done = n - n % kernels->width;
  }
  const std::size_t rest = RescaleScalar<kForm>(q + done, a + done, n - done, r, rounding);
  return first != n ? first : done + rest;
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_RATIO_ARRAY_H_
