// SPDX-License-Identifier: MIT
// The C interface: each function forwards to the C++ routine of the same name. No exception may
// reach a C caller, so a zero divisor is caught here first, where the C++ routine would throw,
// and becomes a status or the configured end of the program.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "c_face.h"
#include "forms.h"
#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace {

using namespace wide_arith::internal::c_face;  // with its detail and Rounding

// What the C++ ratio forms give for the C ratio's record: they are this call's fields (with the
// remainder, kWithRemainder, as the remainder forms take it). Built for size, every function takes
// the remainder's form, so that the ratio's call is one copy, not two.
template <bool kWithRemainder = false, typename Int>
WIDE_ARITH_DETAIL_INLINE detail::Result<Int> ByRatio(const detail::Record<64>& record, Int a,
                                                     wide_arith_rounding r) {
  // The divisor is not tested here: a caller must first have refused a zero one through Refused or
  // ended on it through MadeRecordOf. A mode outside the enumeration becomes toward zero in
  // ToRounding. The signedness comes from a's type, Int, since both kinds of ratio are read into
  // the same Record<64>.
  return detail::Apply < 64, Int,
         kWithRemainder || wide_arith::internal::kOneCopy > (record, a, ToRounding(r));
}

// The C face of a remainder form, on either operands: the C++ form that reports the overflow.
template <typename Int>
wide_arith_status WithRemainder(Int* quotient, Int* remainder, Int a, Int b, Int c,
                                wide_arith_rounding r) {
  // c goes in twice: once for WithRemainderOf to test, and once, captured by value, for the
  // division itself. The lambda takes auto* because the struct behind q follows Int's sign. A
  // refused call leaves both outputs as they were, while an overflowing one still writes both.
  return WithRemainderOf(quotient, remainder, c, r, [=](auto* q, Rounding mode) {
    // Chosen at compile time, so the call for the other signedness is never instantiated with this
    // q.
    if constexpr (std::is_signed_v<Int>) {
      return wide_arith::CheckedProdquoWithRemainder(q, a, b, c, mode);
    } else {
      return wide_arith::CheckedUProdquoWithRemainder(q, a, b, c, mode);
    }
  });
}

// The C face of a ratio's checked and remainder forms, on either kind of ratio.
template <typename CRatio, typename Int>
wide_arith_status ByRatioChecked(Int* result, const CRatio* ratio, Int a, wide_arith_rounding r) {
  // RecordOf, not MadeRecordOf: the latter would end the program on a zero divisor, which this
  // form reports.
  const detail::Record<64> record = RecordOf(ratio);
  // The divisor is tested before the mode, so a zero-filled ratio with a bad mode gives
  // WIDE_ARITH_ZERO_DIVISOR, not WIDE_ARITH_BAD_ROUNDING.
  const wide_arith_status refused = Refused(record.divisor, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  // From here the result is written whatever the outcome. With a ratio of -1/1 and a = INT64_MIN
  // the quotient is 2^63, one past INT64_MAX, so the caller gets q.value together with
  // WIDE_ARITH_OVERFLOW.
  const auto q = ByRatio(record, a, r);
  *result = q.value;
  return Status(q.overflow);
}
// As ByRatioChecked, with a second output. Both pointers are written once the call is not refused,
// so neither may be null, even when the caller wants one of the two.
template <typename CRatio, typename Int>
wide_arith_status ByRatioWithRemainder(Int* quotient, Int* remainder, const CRatio* ratio, Int a,
                                       wide_arith_rounding r) {
  const detail::Record<64> record = RecordOf(ratio);
  const wide_arith_status refused = Refused(record.divisor, r);
  if (refused != WIDE_ARITH_OK) {
    return refused;
  }
  // The explicit true is what makes q.remainder usable: with the default argument, only a build
  // for size would ask Apply for the remainder.
  const auto q = ByRatio<true>(record, a, r);
  *quotient = q.value;
  *remainder = q.remainder;
  return Status(q.overflow);
}

}  // namespace

extern "C" {

int64_t wide_arith_prodquo(int64_t a, int64_t b, int64_t c) {
  // This signature has no status to carry a refusal, so a zero divisor ends the program.
  EndIfZero(c);
  return wide_arith::Prodquo(a, b, c);
}

int64_t wide_arith_mulshr64(int64_t a, int64_t b, uint8_t n) {
  // n is a shift count, not a divisor, so there is no zero to catch and n is passed on as it came.
  return wide_arith::MulShr64(a, b, n);
}

int64_t wide_arith_prodquo_rounded(int64_t a, int64_t b, int64_t c, wide_arith_rounding r) {
  EndIfZero(c);
  // A bad mode is not reported here, unlike in the checked form: it silently rounds toward zero.
  return wide_arith::Prodquo(a, b, c, ToRounding(r));
}

int64_t wide_arith_mulshr64_rounded(int64_t a, int64_t b, uint8_t n, wide_arith_rounding r) {
  return wide_arith::MulShr64(a, b, n, ToRounding(r));
}

int64_t wide_arith_saturating_prodquo(int64_t a, int64_t b, int64_t c, wide_arith_rounding r) {
  // Division by zero does not saturate: only a quotient out of range is clamped, and c = 0 still
  // ends the program.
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
  // Only the quotient has to fit, not the product: a = 2^62, b = 4, c = 8 gives 2^61 and
  // WIDE_ARITH_OK, while c = 1 gives 2^64 and WIDE_ARITH_OVERFLOW.
  return Status(wide_arith::CheckedProdquo(result, a, b, c, ToRounding(r)));
}

wide_arith_status wide_arith_checked_mulshr64(int64_t* result, int64_t a, int64_t b, uint8_t n,
                                              wide_arith_rounding r) {
  // Refused needs a divisor and a shift has none, so the mode is tested alone. Past this point
  // ToRounding is a plain cast.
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
  // Tested before the constructor, which would throw. The caller's ratio is left untouched, so one
  // that was zero-filled still counts as a zero divisor in later calls.
  if (c == 0) {
    return WIDE_ARITH_ZERO_DIVISOR;
  }
  const wide_arith::Ratio made(b, c);
  // RecordOf reads back the same number of bytes, so wide_arith_ratio must be at least as large as
  // the record, and the code that makes a ratio and the code that uses it must agree on the
  // record's layout.
  std::memcpy(ratio, &made.record, sizeof made.record);
  return WIDE_ARITH_OK;
}

int64_t wide_arith_ratio_prodquo(const wide_arith_ratio* ratio, int64_t a) {
  // MadeRecordOf runs first and ends the program on a zero divisor. The overflow flag that ByRatio
  // also returns is dropped here, so a caller that must know of overflow needs the checked form.
  return ByRatio(MadeRecordOf(ratio), a, WIDE_ARITH_TOWARD_ZERO).value;
}

int64_t wide_arith_ratio_prodquo_rounded(const wide_arith_ratio* ratio, int64_t a,
                                         wide_arith_rounding r) {
  return ByRatio(MadeRecordOf(ratio), a, r).value;
}

int64_t wide_arith_ratio_saturating_prodquo(const wide_arith_ratio* ratio, int64_t a,
                                            wide_arith_rounding r) {
  // The same call as the rounded form makes; only the field read from its result differs.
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
  // The unsigned functions keep the signed ones' rules: zero ends the program, and a bad mode
  // rounds toward zero.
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
  // A shift can overflow too: a = b = 2^63 with n = 0 leaves 2^126, far above UINT64_MAX, but n =
  // 63 brings it down to 2^63, which fits.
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
  // The record has the same type as a signed ratio's, so its bytes alone do not choose the
  // arithmetic; the separate C types keep the two kinds apart at the call.
  std::memcpy(ratio, &made.record, sizeof made.record);
  return WIDE_ARITH_OK;
}

uint64_t wide_arith_uratio_uprodquo(const wide_arith_uratio* ratio, uint64_t a) {
  // a is a uint64_t, and that alone makes ByRatio run the unsigned form on this record.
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

// The macro is expanded when the library is compiled, so this tells the version of the library
// linked, whatever the caller was compiled against.
const char* wide_arith_version(void) { return WIDE_ARITH_VERSION; }

}  // extern "C"
