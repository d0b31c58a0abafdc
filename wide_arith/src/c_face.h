// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// What the C functions share: a C mode read as a C++ one, the status of a form that refuses before
// it runs, the remainder forms' face, and the record of the C++ ratio that a C one holds.
#ifndef WIDE_ARITH_SRC_C_FACE_H_
#define WIDE_ARITH_SRC_C_FACE_H_

#include <cstring>
#include <type_traits>

#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace wide_arith::internal::c_face {

namespace detail = wide_arith::detail;
using wide_arith::Rounding;

static constexpr bool IsRounding(wide_arith_rounding r) {
  return r >= WIDE_ARITH_TOWARD_ZERO && r <= WIDE_ARITH_TIES_TO_AWAY;
}

// The C++ mode of a C one; a value outside the enumeration rounds toward zero.
static constexpr Rounding ToRounding(wide_arith_rounding r) {
  return IsRounding(r) ? static_cast<Rounding>(r) : Rounding::kTowardZero;
}

template <typename Int>
static void EndIfZero(Int c) {
  if (c == 0) {
    wide_arith::internal::EndForZeroDivisor();
  }
}

// The status of a form that reports, before it runs: WIDE_ARITH_OK where it may.
template <typename Int>
static constexpr wide_arith_status Refused(Int c, wide_arith_rounding r) {
  if (c == 0) {
    return WIDE_ARITH_ZERO_DIVISOR;
  }
  return IsRounding(r) ? WIDE_ARITH_OK : WIDE_ARITH_BAD_ROUNDING;
}

static constexpr wide_arith_status Status(bool overflow) {
  return overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK;
}

// The C face of a remainder form on either operands, whose divisor is c: checked(&q, mode) is the
// C++ form that gives the quotient, the remainder and whether the quotient overflowed, called
// only where the call is not refused.
template <typename Int, typename Checked>
static wide_arith_status WithRemainderOf(Int* quotient, Int* remainder, Int c,
                                         wide_arith_rounding r, Checked checked) {
  const wide_arith_status refused = Refused(c, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  std::conditional_t<std::is_signed_v<Int>, wide_arith::QuotientRemainder,
                     wide_arith::UQuotientRemainder>
      q{};
  const bool overflow = checked(&q, ToRounding(r));
  *quotient = q.quotient;
  *remainder = q.remainder;
  return Status(overflow);
}

// The record of the C++ ratio that a C one holds, which wide_arith_ratio_init (or _uratio_init)
// copied there byte for byte; read into a plain record, so that a call makes no ratio of its own.
// A made ratio's divisor is at least 1; a C ratio that no init made, zero-filled as a static or
// calloc'd one is, has divisor 0, and is a zero divisor: the status forms report it, and the
// others end the program, as for a c of 0.
template <typename CRatio>
static detail::Record<64> RecordOf(const CRatio* ratio) {
  detail::Record<64> record{};
  std::memcpy(&record, ratio, sizeof record);
  return record;
}
template <typename CRatio>
static detail::Record<64> MadeRecordOf(const CRatio* ratio) {
  const detail::Record<64> record = RecordOf(ratio);
  EndIfZero(record.divisor);
  return record;
}

}  // namespace wide_arith::internal::c_face

#endif  // WIDE_ARITH_SRC_C_FACE_H_
