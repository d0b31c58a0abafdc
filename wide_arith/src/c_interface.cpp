// SPDX-License-Identifier: MIT
// The C interface: each function forwards to the C++ routine of the same name. No exception may
// reach a C caller, so a zero divisor is caught here first, where the C++ routine would throw,
// and becomes a status or the configured end of the program.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace {

using wide_arith::Rounding;

constexpr bool IsRounding(wide_arith_rounding r) {
  return r >= WIDE_ARITH_TOWARD_ZERO && r <= WIDE_ARITH_TIES_TO_AWAY;
}

// The C++ mode of a C one; a value outside the enumeration rounds toward zero.
constexpr Rounding ToRounding(wide_arith_rounding r) {
  return IsRounding(r) ? static_cast<Rounding>(r) : Rounding::kTowardZero;
}

template <typename Int>
void EndIfZero(Int c) {
  if (c == 0) {
    wide_arith::internal::EndForZeroDivisor();
  }
}

// The status of a form that reports, before it runs: WIDE_ARITH_OK where it may.
template <typename Int>
constexpr wide_arith_status Refused(Int c, wide_arith_rounding r) {
  if (c == 0) {
    return WIDE_ARITH_ZERO_DIVISOR;
  }
  return IsRounding(r) ? WIDE_ARITH_OK : WIDE_ARITH_BAD_ROUNDING;
}

constexpr wide_arith_status Status(bool overflow) {
  return overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK;
}

// The record of the C++ ratio that a C one holds, which wide_arith_ratio_init (or _uratio_init)
// copied there byte for byte; read into a plain record, so that a call makes no ratio of its own.
// A made ratio's divisor is at least 1; a C ratio that no init made, zero-filled as a static or
// calloc'd one is, has divisor 0, and is a zero divisor: the status forms report it, and the
// others end the program, as for a c of 0.
namespace detail = wide_arith::detail;
template <typename CRatio>
detail::Record<64> RecordOf(const CRatio* ratio) {
  detail::Record<64> record{};
  std::memcpy(&record, ratio, sizeof record);
  return record;
}
template <typename CRatio>
detail::Record<64> MadeRecordOf(const CRatio* ratio) {
  const detail::Record<64> record = RecordOf(ratio);
  EndIfZero(record.divisor);
  return record;
}

// What the C++ ratio forms give for the C ratio's record: they are this call's fields.
template <typename Int>
WIDE_ARITH_DETAIL_INLINE detail::Result<Int> ByRatio(const detail::Record<64>& record, Int a,
                                                     wide_arith_rounding r) {
  return detail::Apply(record, a, ToRounding(r));
}

// The C face of a remainder form, on either operands: the C++ form that reports the overflow.
template <typename Int>
wide_arith_status WithRemainder(Int* quotient, Int* remainder, Int a, Int b, Int c,
                                wide_arith_rounding r) {
  const wide_arith_status refused = Refused(c, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  std::conditional_t<std::is_signed_v<Int>, wide_arith::QuotientRemainder,
                     wide_arith::UQuotientRemainder>
      q{};
  bool overflow = false;
  if constexpr (std::is_signed_v<Int>) {
    overflow = wide_arith::CheckedProdquoWithRemainder(&q, a, b, c, ToRounding(r));
  } else {
    overflow = wide_arith::CheckedUProdquoWithRemainder(&q, a, b, c, ToRounding(r));
  }
  *quotient = q.quotient;
  *remainder = q.remainder;
  return Status(overflow);
}

// The C face of a ratio's checked and remainder forms, on either kind of ratio.
template <typename CRatio, typename Int>
wide_arith_status ByRatioChecked(Int* result, const CRatio* ratio, Int a, wide_arith_rounding r) {
  const detail::Record<64> record = RecordOf(ratio);
  const wide_arith_status refused = Refused(record.divisor, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  const auto q = ByRatio(record, a, r);
  *result = q.value;
  return Status(q.overflow);
}
template <typename CRatio, typename Int>
wide_arith_status ByRatioWithRemainder(Int* quotient, Int* remainder, const CRatio* ratio, Int a,
                                       wide_arith_rounding r) {
  const detail::Record<64> record = RecordOf(ratio);
  const wide_arith_status refused = Refused(record.divisor, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  const auto q = ByRatio(record, a, r);
  *quotient = q.value;
  *remainder = q.remainder;
  return Status(q.overflow);
}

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

int64_t wide_arith_prodquo(int64_t a, int64_t b, int64_t c) {
  EndIfZero(c);
  return wide_arith::Prodquo(a, b, c);
}

int64_t wide_arith_mulshr64(int64_t a, int64_t b, uint8_t n) {
  return wide_arith::MulShr64(a, b, n);
}

int64_t wide_arith_prodquo_rounded(int64_t a, int64_t b, int64_t c, wide_arith_rounding r) {
  EndIfZero(c);
  return wide_arith::Prodquo(a, b, c, ToRounding(r));
}

int64_t wide_arith_mulshr64_rounded(int64_t a, int64_t b, uint8_t n, wide_arith_rounding r) {
  return wide_arith::MulShr64(a, b, n, ToRounding(r));
}

int64_t wide_arith_saturating_prodquo(int64_t a, int64_t b, int64_t c, wide_arith_rounding r) {
  EndIfZero(c);
  return wide_arith::SaturatingProdquo(a, b, c, ToRounding(r));
}

int64_t wide_arith_saturating_mulshr64(int64_t a, int64_t b, uint8_t n, wide_arith_rounding r) {
  return wide_arith::SaturatingMulShr64(a, b, n, ToRounding(r));
}

wide_arith_status wide_arith_checked_prodquo(int64_t* result, int64_t a, int64_t b, int64_t c,
                                             wide_arith_rounding r) {
  const wide_arith_status refused = Refused(c, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  return Status(wide_arith::CheckedProdquo(result, a, b, c, ToRounding(r)));
}

wide_arith_status wide_arith_checked_mulshr64(int64_t* result, int64_t a, int64_t b, uint8_t n,
                                              wide_arith_rounding r) {
  if (!IsRounding(r)) {
    return WIDE_ARITH_BAD_ROUNDING;
  }
  return Status(wide_arith::CheckedMulShr64(result, a, b, n, ToRounding(r)));
}

wide_arith_status wide_arith_prodquo_with_remainder(int64_t* quotient, int64_t* remainder,
                                                    int64_t a, int64_t b, int64_t c,
                                                    wide_arith_rounding r) {
  return WithRemainder(quotient, remainder, a, b, c, r);
}

wide_arith_status wide_arith_ratio_init(wide_arith_ratio* ratio, int64_t b, int64_t c) {
  if (c == 0) {
    return WIDE_ARITH_ZERO_DIVISOR;
  }
  const wide_arith::Ratio made(b, c);
  std::memcpy(ratio, &made.record, sizeof made.record);
  return WIDE_ARITH_OK;
}

int64_t wide_arith_ratio_prodquo(const wide_arith_ratio* ratio, int64_t a) {
  return ByRatio(MadeRecordOf(ratio), a, WIDE_ARITH_TOWARD_ZERO).value;
}

int64_t wide_arith_ratio_prodquo_rounded(const wide_arith_ratio* ratio, int64_t a,
                                         wide_arith_rounding r) {
  return ByRatio(MadeRecordOf(ratio), a, r).value;
}

int64_t wide_arith_ratio_saturating_prodquo(const wide_arith_ratio* ratio, int64_t a,
                                            wide_arith_rounding r) {
  return ByRatio(MadeRecordOf(ratio), a, r).saturated;
}

wide_arith_status wide_arith_ratio_checked_prodquo(int64_t* result, const wide_arith_ratio* ratio,
                                                   int64_t a, wide_arith_rounding r) {
  return ByRatioChecked(result, ratio, a, r);
}

wide_arith_status wide_arith_ratio_prodquo_with_remainder(int64_t* quotient, int64_t* remainder,
                                                          const wide_arith_ratio* ratio, int64_t a,
                                                          wide_arith_rounding r) {
  return ByRatioWithRemainder(quotient, remainder, ratio, a, r);
}

uint64_t wide_arith_uprodquo(uint64_t a, uint64_t b, uint64_t c) {
  EndIfZero(c);
  return wide_arith::UProdquo(a, b, c);
}

uint64_t wide_arith_umulshr64(uint64_t a, uint64_t b, uint8_t n) {
  return wide_arith::UMulShr64(a, b, n);
}

uint64_t wide_arith_uprodquo_rounded(uint64_t a, uint64_t b, uint64_t c, wide_arith_rounding r) {
  EndIfZero(c);
  return wide_arith::UProdquo(a, b, c, ToRounding(r));
}

uint64_t wide_arith_umulshr64_rounded(uint64_t a, uint64_t b, uint8_t n, wide_arith_rounding r) {
  return wide_arith::UMulShr64(a, b, n, ToRounding(r));
}

uint64_t wide_arith_saturating_uprodquo(uint64_t a, uint64_t b, uint64_t c, wide_arith_rounding r) {
  EndIfZero(c);
  return wide_arith::SaturatingUProdquo(a, b, c, ToRounding(r));
}

uint64_t wide_arith_saturating_umulshr64(uint64_t a, uint64_t b, uint8_t n, wide_arith_rounding r) {
  return wide_arith::SaturatingUMulShr64(a, b, n, ToRounding(r));
}

wide_arith_status wide_arith_checked_uprodquo(uint64_t* result, uint64_t a, uint64_t b, uint64_t c,
                                              wide_arith_rounding r) {
  const wide_arith_status refused = Refused(c, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  return Status(wide_arith::CheckedUProdquo(result, a, b, c, ToRounding(r)));
}

wide_arith_status wide_arith_checked_umulshr64(uint64_t* result, uint64_t a, uint64_t b, uint8_t n,
                                               wide_arith_rounding r) {
  if (!IsRounding(r)) {
    return WIDE_ARITH_BAD_ROUNDING;
  }
  return Status(wide_arith::CheckedUMulShr64(result, a, b, n, ToRounding(r)));
}

wide_arith_status wide_arith_uprodquo_with_remainder(uint64_t* quotient, uint64_t* remainder,
                                                     uint64_t a, uint64_t b, uint64_t c,
                                                     wide_arith_rounding r) {
  return WithRemainder(quotient, remainder, a, b, c, r);
}

wide_arith_status wide_arith_uratio_init(wide_arith_uratio* ratio, uint64_t b, uint64_t c) {
  if (c == 0) {
    return WIDE_ARITH_ZERO_DIVISOR;
  }
  const wide_arith::URatio made(b, c);
  std::memcpy(ratio, &made.record, sizeof made.record);
  return WIDE_ARITH_OK;
}

uint64_t wide_arith_uratio_uprodquo(const wide_arith_uratio* ratio, uint64_t a) {
  return ByRatio(MadeRecordOf(ratio), a, WIDE_ARITH_TOWARD_ZERO).value;
}

uint64_t wide_arith_uratio_uprodquo_rounded(const wide_arith_uratio* ratio, uint64_t a,
                                            wide_arith_rounding r) {
  return ByRatio(MadeRecordOf(ratio), a, r).value;
}

uint64_t wide_arith_uratio_saturating_uprodquo(const wide_arith_uratio* ratio, uint64_t a,
                                               wide_arith_rounding r) {
  return ByRatio(MadeRecordOf(ratio), a, r).saturated;
}

wide_arith_status wide_arith_uratio_checked_uprodquo(uint64_t* result,
                                                     const wide_arith_uratio* ratio, uint64_t a,
                                                     wide_arith_rounding r) {
  return ByRatioChecked(result, ratio, a, r);
}

wide_arith_status wide_arith_uratio_uprodquo_with_remainder(uint64_t* quotient, uint64_t* remainder,
                                                            const wide_arith_uratio* ratio,
                                                            uint64_t a, wide_arith_rounding r) {
  return ByRatioWithRemainder(quotient, remainder, ratio, a, r);
}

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

const char* wide_arith_version(void) { return WIDE_ARITH_VERSION; }

}  // extern "C"
