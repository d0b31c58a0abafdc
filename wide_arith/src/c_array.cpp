// SPDX-License-Identifier: MIT
// The C face of the ratio's array forms, and the vector form they run. Apart from the other C
// functions, so that a program that rescales no array links none of this.
#include <cstddef>
#include <cstdint>

#include "c_face.h"
#include "vector_forms.h"
#include "wide_arith/wide_arith.h"

namespace {

using namespace wide_arith::internal::c_face;  // with its detail and Rounding

// The C++ ratio that a C one holds, for the array forms, which take a C++ ratio: the record
// copied into a made one, so that the call runs the C++ routine itself.
template <typename CppRatio>
CppRatio CppRatioOf(const detail::Record<64>& record) {
  static constexpr CppRatio kMade(1, 1);  // made when compiling
  CppRatio made = kMade;
  made.record = record;
  return made;
}

// The C face of an array form: the ratio and the mode checked before any output is written, then
// the C++ form, form(ratio, rounding), which returns the index of the first quotient that did
// not fit (n for the forms that report none).
template <typename CppRatio, typename CRatio, typename Form>
wide_arith_status ByRatioArray(std::size_t* first, const CRatio* ratio, std::size_t n,
                               wide_arith_rounding r, Form form) {
  const detail::Record<64> record = RecordOf(ratio);
  const wide_arith_status refused = Refused(record.divisor, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  const std::size_t at = form(CppRatioOf<CppRatio>(record), ToRounding(r));
  if (first != nullptr) {
    *first = at;
  }
  return Status(at != n);
}

}  // namespace

extern "C" {

wide_arith_status wide_arith_ratio_prodquo_n(int64_t* q, const wide_arith_ratio* ratio,
                                             const int64_t* a, size_t n, wide_arith_rounding r) {
  return ByRatioArray<wide_arith::Ratio>(nullptr, ratio, n, r, [=](const auto& cpp, Rounding m) {
    wide_arith::Prodquo(q, a, n, cpp, m);
    return n;
  });
}

wide_arith_status wide_arith_ratio_saturating_prodquo_n(int64_t* q, const wide_arith_ratio* ratio,
                                                        const int64_t* a, size_t n,
                                                        wide_arith_rounding r) {
  return ByRatioArray<wide_arith::Ratio>(nullptr, ratio, n, r, [=](const auto& cpp, Rounding m) {
    wide_arith::SaturatingProdquo(q, a, n, cpp, m);
    return n;
  });
}

wide_arith_status wide_arith_ratio_checked_prodquo_n(int64_t* q, size_t* first,
                                                     const wide_arith_ratio* ratio,
                                                     const int64_t* a, size_t n,
                                                     wide_arith_rounding r) {
  return ByRatioArray<wide_arith::Ratio>(first, ratio, n, r, [=](const auto& cpp, Rounding m) {
    std::size_t at = n;
    wide_arith::CheckedProdquo(q, &at, a, n, cpp, m);
    return at;
  });
}

wide_arith_status wide_arith_uratio_uprodquo_n(uint64_t* q, const wide_arith_uratio* ratio,
                                               const uint64_t* a, size_t n, wide_arith_rounding r) {
  return ByRatioArray<wide_arith::URatio>(nullptr, ratio, n, r, [=](const auto& cpp, Rounding m) {
    wide_arith::UProdquo(q, a, n, cpp, m);
    return n;
  });
}

wide_arith_status wide_arith_uratio_saturating_uprodquo_n(uint64_t* q,
                                                          const wide_arith_uratio* ratio,
                                                          const uint64_t* a, size_t n,
                                                          wide_arith_rounding r) {
  return ByRatioArray<wide_arith::URatio>(nullptr, ratio, n, r, [=](const auto& cpp, Rounding m) {
    wide_arith::SaturatingUProdquo(q, a, n, cpp, m);
    return n;
  });
}

wide_arith_status wide_arith_uratio_checked_uprodquo_n(uint64_t* q, size_t* first,
                                                       const wide_arith_uratio* ratio,
                                                       const uint64_t* a, size_t n,
                                                       wide_arith_rounding r) {
  return ByRatioArray<wide_arith::URatio>(first, ratio, n, r, [=](const auto& cpp, Rounding m) {
    std::size_t at = n;
    wide_arith::CheckedUProdquo(q, &at, a, n, cpp, m);
    return at;
  });
}

const char* wide_arith_vector_form(void) { return wide_arith::internal::VectorFormInUse(); }

}  // extern "C"
