// SPDX-License-Identifier: MIT
// The signed ratio's forms over arrays. Apart from the unsigned ones, so that a program calling
// only one signedness links only its objects.
#include "ratio_array.h"

#include <cstddef>
#include <cstdint>

#include "wide_arith/wide_arith.h"

namespace wide_arith {

using internal::ArrayForm;
using internal::RescaleArray;

void Prodquo(std::int64_t* q, const std::int64_t* a, std::size_t n, const Ratio& ratio,
             Rounding rounding) noexcept {
  RescaleArray<ArrayForm::kWrapped>(q, a, n, ratio.record, rounding);
}

void SaturatingProdquo(std::int64_t* q, const std::int64_t* a, std::size_t n, const Ratio& ratio,
                       Rounding rounding) noexcept {
  RescaleArray<ArrayForm::kSaturated>(q, a, n, ratio.record, rounding);
}

bool CheckedProdquo(std::int64_t* q, std::size_t* first, const std::int64_t* a, std::size_t n,
                    const Ratio& ratio, Rounding rounding) noexcept {
  *first = RescaleArray<ArrayForm::kChecked>(q, a, n, ratio.record, rounding);
  return *first != n;
}

}  // namespace wide_arith
