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

// The C++ ratio that a C one holds: wide_arith_ratio_init copied it there, byte for byte.
wide_arith::Ratio RatioOf(const wide_arith_ratio* ratio) {
  wide_arith::Ratio made(1, 1);
  std::memcpy(&made.record, ratio, sizeof made.record);
  return made;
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
  return wide_arith::Prodquo(a, RatioOf(ratio));
}

int64_t wide_arith_ratio_prodquo_rounded(const wide_arith_ratio* ratio, int64_t a,
                                         wide_arith_rounding r) {
  return wide_arith::Prodquo(a, RatioOf(ratio), ToRounding(r));
}

int64_t wide_arith_ratio_saturating_prodquo(const wide_arith_ratio* ratio, int64_t a,
                                            wide_arith_rounding r) {
  return wide_arith::SaturatingProdquo(a, RatioOf(ratio), ToRounding(r));
}

wide_arith_status wide_arith_ratio_checked_prodquo(int64_t* result, const wide_arith_ratio* ratio,
                                                   int64_t a, wide_arith_rounding r) {
  if (!IsRounding(r)) {
    return WIDE_ARITH_BAD_ROUNDING;
  }
  return Status(wide_arith::CheckedProdquo(result, a, RatioOf(ratio), ToRounding(r)));
}

wide_arith_status wide_arith_ratio_prodquo_with_remainder(int64_t* quotient, int64_t* remainder,
                                                          const wide_arith_ratio* ratio, int64_t a,
                                                          wide_arith_rounding r) {
  if (!IsRounding(r)) {
    return WIDE_ARITH_BAD_ROUNDING;
  }
  const wide_arith::Ratio made = RatioOf(ratio);
  const wide_arith::ratio_internal::Result q =
      wide_arith::ratio_internal::Apply(made.record, a, ToRounding(r));
  *quotient = q.value;
  *remainder = q.remainder;
  return Status(q.overflow);
}

const char* wide_arith_version(void) { return WIDE_ARITH_VERSION; }

}  // extern "C"
