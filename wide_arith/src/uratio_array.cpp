// SPDX-License-Identifier: MIT
// The unsigned ratio's forms over arrays. Apart from the signed ones, so that a program calling
// only one signedness links only its objects.
#include <cstddef>
#include <cstdint>

#include "ratio_array.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {

using internal::ArrayForm;
using internal::RescaleArray;

void UProdquo(std::uint64_t* q, const std::uint64_t* a, std::size_t n, const URatio& ratio,
              Rounding rounding) noexcept {
  RescaleArray<ArrayForm::kWrapped>(q, a, n, ratio.record, rounding);
}

void SaturatingUProdquo(std::uint64_t* q, const std::uint64_t* a, std::size_t n,
                        const URatio& ratio, Rounding rounding) noexcept {
  RescaleArray<ArrayForm::kSaturated>(q, a, n, ratio.record, rounding);
}

bool CheckedUProdquo(std::uint64_t* q, std::size_t* first, const std::uint64_t* a, std::size_t n,
                     const URatio& ratio, Rounding rounding) noexcept {
  *first = RescaleArray<ArrayForm::kChecked>(q, a, n, ratio.record, rounding);
  return *first != n;
}

}  // namespace wide_arith
