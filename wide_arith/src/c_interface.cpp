// SPDX-License-Identifier: MIT
// The C interface: each function forwards to the C++ routine of the same name. No exception may
// reach a C caller, so a zero divisor is caught here first, where the C++ routine would throw,
// and becomes a status or the configured end of the program.
#include <cstdint>
#include <cstring>

#include "prodquo.h"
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

void EndIfZero(std::int64_t c) {
  if (c == 0) {
    wide_arith::internal::EndForZeroDivisor();
  }
}

// The status of a form that reports, before it runs: WIDE_ARITH_OK where it may.
constexpr wide_arith_status Refused(std::int64_t c, wide_arith_rounding r) {
  if (c == 0) {
    return WIDE_ARITH_ZERO_DIVISOR;
  }
  return IsRounding(r) ? WIDE_ARITH_OK : WIDE_ARITH_BAD_ROUNDING;
}

constexpr wide_arith_status Status(bool overflow) {
  return overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK;
}

// The record of the C++ ratio that a C one holds, which wide_arith_ratio_init copied there byte for
// byte; read into a plain record, so that a call makes no ratio of its own.
namespace ratio_internal = wide_arith::ratio_internal;
ratio_internal::Record<64> RecordOf(const wide_arith_ratio* ratio) {
  ratio_internal::Record<64> record{};
  std::memcpy(&record, ratio, sizeof record);
  return record;
}

// What the C++ ratio forms give for the C ratio: they are this call's fields.
WIDE_ARITH_RATIO_INLINE ratio_internal::Result ByRatio(const wide_arith_ratio* ratio,
                                                       std::int64_t a, wide_arith_rounding r) {
  return ratio_internal::Apply(RecordOf(ratio), a, ToRounding(r));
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
  const wide_arith_status refused = Refused(c, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  // ProdquoWithRemainder's own steps, with the overflow test that the C++ form has no room for.
  namespace internal = wide_arith::internal;
  const internal::RoundedWithRemainder q = internal::WithRounding(ToRounding(r), [=](auto mode) {
    return internal::ProdquoWithRemainderIn<internal::kLongDivision>(a, b, c, mode);
  });
  *quotient = q.quotient.value;
  *remainder = q.remainder;
  return Status(q.quotient.overflow);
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
  return ByRatio(ratio, a, WIDE_ARITH_TOWARD_ZERO).value;
}

int64_t wide_arith_ratio_prodquo_rounded(const wide_arith_ratio* ratio, int64_t a,
                                         wide_arith_rounding r) {
  return ByRatio(ratio, a, r).value;
}

int64_t wide_arith_ratio_saturating_prodquo(const wide_arith_ratio* ratio, int64_t a,
                                            wide_arith_rounding r) {
  return ByRatio(ratio, a, r).saturated;
}

wide_arith_status wide_arith_ratio_checked_prodquo(int64_t* result, const wide_arith_ratio* ratio,
                                                   int64_t a, wide_arith_rounding r) {
  if (!IsRounding(r)) {
    return WIDE_ARITH_BAD_ROUNDING;
  }
  const ratio_internal::Result q = ByRatio(ratio, a, r);
  *result = q.value;
  return Status(q.overflow);
}

wide_arith_status wide_arith_ratio_prodquo_with_remainder(int64_t* quotient, int64_t* remainder,
                                                          const wide_arith_ratio* ratio, int64_t a,
                                                          wide_arith_rounding r) {
  if (!IsRounding(r)) {
    return WIDE_ARITH_BAD_ROUNDING;
  }
  const ratio_internal::Result q = ByRatio(ratio, a, r);
  *quotient = q.value;
  *remainder = q.remainder;
  return Status(q.overflow);
}

const char* wide_arith_version(void) { return WIDE_ARITH_VERSION; }

}  // extern "C"
