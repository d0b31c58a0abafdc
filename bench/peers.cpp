// SPDX-License-Identifier: MIT
#include "peers.h"

#include "bits.h"
#include "mulshr64.h"
#include "prodquo.h"
#if defined(__SIZEOF_INT128__)
#include "oracle.h"  // the native shift
#endif
#include "wide_arith/wide_arith.h"

#if __has_include(<boost/multiprecision/cpp_int.hpp>) && !defined(WIDE_ARITH_BENCH_NO_BOOST)
#include <boost/multiprecision/cpp_int.hpp>
#define WIDE_ARITH_BENCH_BOOST 1
#endif

#if defined(WIDE_ARITH_BENCH_FFMPEG)
extern "C" {
#include <libavutil/mathematics.h>
}
#endif

namespace bench {
namespace {

using testing_bits::I64;

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Int128;
__extension__ typedef unsigned __int128 Uint128;

// |a·b| <= 2^126, so neither the product nor the quotient can overflow, and / truncates toward
// zero as Prodquo does. The workloads never divide by zero.
__attribute__((noinline)) std::int64_t Native(std::int64_t a, std::int64_t b, std::int64_t c) {
  const Int128 q = static_cast<Int128>(a) * b / c;
  return I64(static_cast<std::uint64_t>(static_cast<Uint128>(q)));
}

// The oracle's shift is already the straightforward native code: the magnitude shifted, the sign
// applied after.
__attribute__((noinline)) std::int64_t NativeShift(std::int64_t a, std::int64_t b, std::uint8_t n) {
  return oracle::MulShr64(a, b, n);
}
#endif

#if defined(WIDE_ARITH_BENCH_BOOST)
using boost::multiprecision::int128_t;

// Boost's conversion to a 64-bit integer saturates, so the low 64 bits are taken by hand.
std::int64_t BoostLow64(const int128_t& q) {
  const int128_t m = q < 0 ? int128_t(-q) : q;
  const auto low = static_cast<std::uint64_t>(m & int128_t(UINT64_MAX));
  return I64(q < 0 ? 0 - low : low);
}

__attribute__((noinline)) std::int64_t Boost(std::int64_t a, std::int64_t b, std::int64_t c) {
  return BoostLow64(int128_t(a) * b / c);
}

__attribute__((noinline)) std::int64_t BoostShift(std::int64_t a, std::int64_t b, std::uint8_t n) {
  if (n >= 128) {
    return 0;
  }
  const int128_t p = int128_t(a) * b;
  const int128_t m = (p < 0 ? int128_t(-p) : p) >> n;
  return BoostLow64(p < 0 ? int128_t(-m) : m);
}
#endif

// The library's routines with every step in the form for 64-bit registers, or for 32-bit ones,
// whichever this target would run, and Prodquo with the long division that adds back 2d: what
// each form would cost here.
// The workloads never divide by zero.
namespace internal = wide_arith::internal;
__attribute__((noinline)) std::int64_t Prodquo64(std::int64_t a, std::int64_t b, std::int64_t c) {
  return internal::ProdquoTowardZero<
      internal::WithLongDivision<internal::LongDivisionForm::kFor64>>(a, b, c);
}
__attribute__((noinline)) std::int64_t Prodquo32(std::int64_t a, std::int64_t b, std::int64_t c) {
  return internal::ProdquoTowardZero<
      internal::WithLongDivision<internal::LongDivisionForm::kFor32>>(a, b, c);
}
__attribute__((noinline)) std::int64_t ProdquoAddBack(std::int64_t a, std::int64_t b,
                                                      std::int64_t c) {
  return internal::ProdquoTowardZero<
      internal::WithLongDivision<internal::LongDivisionForm::kAddBack>>(a, b, c);
}
__attribute__((noinline)) std::int64_t Shift64(std::int64_t a, std::int64_t b, std::uint8_t n) {
  return internal::MulShr64In<internal::ShiftRightFor64>(a, b, n);
}
__attribute__((noinline)) std::int64_t Shift32(std::int64_t a, std::int64_t b, std::uint8_t n) {
  return internal::MulShr64In<internal::ShiftRightFor32>(a, b, n);
}

// The rounding forms as a caller uses them, a mode or a flag at each call. Each wrapper adds a
// jump (and for the checked forms a load of the result and an add of the flag) to the library's
// call.
using wide_arith::Rounding;
__attribute__((noinline)) std::int64_t TiesToAway(std::int64_t a, std::int64_t b, std::int64_t c) {
  return wide_arith::Prodquo(a, b, c, Rounding::kTiesToAway);
}
__attribute__((noinline)) std::int64_t ShiftTiesToAway(std::int64_t a, std::int64_t b,
                                                       std::uint8_t n) {
  return wide_arith::MulShr64(a, b, n, Rounding::kTiesToAway);
}
__attribute__((noinline)) std::int64_t Checked(std::int64_t a, std::int64_t b, std::int64_t c) {
  std::int64_t q = 0;
  const bool overflow = wide_arith::CheckedProdquo(&q, a, b, c);
  return q + static_cast<std::int64_t>(overflow);  // no branch on the flag
}
__attribute__((noinline)) std::int64_t ShiftChecked(std::int64_t a, std::int64_t b,
                                                    std::uint8_t n) {
  std::int64_t q = 0;
  const bool overflow = wide_arith::CheckedMulShr64(&q, a, b, n);
  return q + static_cast<std::int64_t>(overflow);
}
__attribute__((noinline)) std::int64_t Saturating(std::int64_t a, std::int64_t b, std::int64_t c) {
  return wide_arith::SaturatingProdquo(a, b, c);
}
__attribute__((noinline)) std::int64_t ShiftSaturating(std::int64_t a, std::int64_t b,
                                                       std::uint8_t n) {
  return wide_arith::SaturatingMulShr64(a, b, n);
}
__attribute__((noinline)) std::int64_t Remainder(std::int64_t a, std::int64_t b, std::int64_t c) {
  const wide_arith::QuotientRemainder q = wide_arith::ProdquoWithRemainder(a, b, c);
  return q.quotient ^ q.remainder;
}

// A ratio made once for the workload, then each call through it, as a caller who rescales by a
// fixed ratio would write it; read from memory at each call, as the others read b and c.
wide_arith::Ratio ratio(1, 1);
void PrepareRatio(std::int64_t b, std::int64_t c) { ratio = wide_arith::Ratio(b, c); }
__attribute__((noinline)) std::int64_t ByRatio(std::int64_t a, std::int64_t /*b*/,
                                               std::int64_t /*c*/) {
  return wide_arith::Prodquo(a, ratio);
}
__attribute__((noinline)) std::int64_t ByRatioTiesToAway(std::int64_t a, std::int64_t /*b*/,
                                                         std::int64_t /*c*/) {
  return wide_arith::Prodquo(a, ratio, Rounding::kTiesToAway);
}
// The modes that ask most of the fraction: floor, whose rounding turns on the sign, and ties to
// even, which tells a tie from a fraction above one half.
__attribute__((noinline)) std::int64_t ByRatioTowardNegative(std::int64_t a, std::int64_t /*b*/,
                                                             std::int64_t /*c*/) {
  return wide_arith::Prodquo(a, ratio, Rounding::kTowardNegative);
}
__attribute__((noinline)) std::int64_t ByRatioTiesToEven(std::int64_t a, std::int64_t /*b*/,
                                                         std::int64_t /*c*/) {
  return wide_arith::Prodquo(a, ratio, Rounding::kTiesToEven);
}

// The unsigned family, called with unsigned operands (peers.h), and its peers: native unsigned
// __int128 where the compiler has it, Boost's uint128_t where installed. UProdquo and UMulShr64
// themselves are called directly, as the signed routines are.
using U64 = std::uint64_t;
__attribute__((noinline)) U64 UnsignedTiesToAway(U64 a, U64 b, U64 c) {
  return wide_arith::UProdquo(a, b, c, Rounding::kTiesToAway);
}
__attribute__((noinline)) U64 UnsignedShiftTiesToAway(U64 a, U64 b, std::uint8_t n) {
  return wide_arith::UMulShr64(a, b, n, Rounding::kTiesToAway);
}
__attribute__((noinline)) U64 UnsignedChecked(U64 a, U64 b, U64 c) {
  U64 q = 0;
  const bool overflow = wide_arith::CheckedUProdquo(&q, a, b, c);
  return q + static_cast<U64>(overflow);
}
__attribute__((noinline)) U64 UnsignedShiftChecked(U64 a, U64 b, std::uint8_t n) {
  U64 q = 0;
  const bool overflow = wide_arith::CheckedUMulShr64(&q, a, b, n);
  return q + static_cast<U64>(overflow);
}
__attribute__((noinline)) U64 UnsignedSaturating(U64 a, U64 b, U64 c) {
  return wide_arith::SaturatingUProdquo(a, b, c);
}
__attribute__((noinline)) U64 UnsignedShiftSaturating(U64 a, U64 b, std::uint8_t n) {
  return wide_arith::SaturatingUMulShr64(a, b, n);
}
__attribute__((noinline)) U64 UnsignedRemainder(U64 a, U64 b, U64 c) {
  const wide_arith::UQuotientRemainder q = wide_arith::UProdquoWithRemainder(a, b, c);
  return q.quotient ^ q.remainder;
}
wide_arith::URatio uratio(1, 1);
void PrepareURatio(std::int64_t b, std::int64_t c) {
  uratio = wide_arith::URatio(testing_bits::U64(b), testing_bits::U64(c));
}
__attribute__((noinline)) U64 ByURatio(U64 a, U64 /*b*/, U64 /*c*/) {
  return wide_arith::UProdquo(a, uratio);
}
constexpr auto kUProdquo = static_cast<U64 (*)(U64, U64, U64)>(wide_arith::UProdquo);
constexpr auto kUMulShr64 =
    static_cast<U64 (*)(U64, U64, std::uint8_t) noexcept>(wide_arith::UMulShr64);

#if defined(__SIZEOF_INT128__)
// The unsigned product and quotient cannot overflow either: / truncates, and the low 64 bits are
// the result.
__attribute__((noinline)) U64 NativeUnsigned(U64 a, U64 b, U64 c) {
  return static_cast<U64>(static_cast<Uint128>(a) * b / c);
}
__attribute__((noinline)) U64 NativeUnsignedShift(U64 a, U64 b, std::uint8_t n) {
  return n >= 128 ? 0 : static_cast<U64>((static_cast<Uint128>(a) * b) >> n);
}
#endif

#if defined(WIDE_ARITH_BENCH_BOOST)
using boost::multiprecision::uint128_t;
U64 BoostULow64(const uint128_t& q) { return static_cast<U64>(q & uint128_t(UINT64_MAX)); }
__attribute__((noinline)) U64 BoostUnsigned(U64 a, U64 b, U64 c) {
  return BoostULow64(uint128_t(a) * b / c);
}
__attribute__((noinline)) U64 BoostUnsignedShift(U64 a, U64 b, std::uint8_t n) {
  return n >= 128 ? 0 : BoostULow64((uint128_t(a) * b) >> n);
}
#endif

#if defined(WIDE_ARITH_BENCH_FFMPEG)
// Its nearest rounding, ties away from zero, against the library's kTiesToAway.
__attribute__((noinline)) std::int64_t Ffmpeg(std::int64_t a, std::int64_t b, std::int64_t c) {
  return av_rescale_rnd(a, b, c, AV_ROUND_NEAR_INF);
}
#endif

const Peer kPeers[] = {
    {"wide_arith", wide_arith::Prodquo, wide_arith::MulShr64, false, kBoth, nullptr},
    {"forms64", Prodquo64, Shift64, false, kGeneral, nullptr},
    {"forms32", Prodquo32, Shift32, false, kGeneral, nullptr},
    {"add_back", ProdquoAddBack, nullptr, false, kGeneral, nullptr},  // the third form
#if defined(__SIZEOF_INT128__)
    {"native_int128", Native, NativeShift, false, kBoth, nullptr},
#endif
#if defined(WIDE_ARITH_BENCH_BOOST)
    {"boost_int128", Boost, BoostShift, false, kBoth, nullptr},
#endif
    {"ties_to_away", TiesToAway, ShiftTiesToAway, false, kBoth, nullptr},
    {"checked", Checked, ShiftChecked, false, kGeneral, nullptr},
    {"saturating", Saturating, ShiftSaturating, false, kGeneral, nullptr},
    {"remainder", Remainder, nullptr, false, kGeneral, nullptr},
    {"ratio", ByRatio, nullptr, false, kRatio, PrepareRatio},
    {"ratio_ties_to_away", ByRatioTiesToAway, nullptr, false, kRatio, PrepareRatio},
    {"ratio_toward_negative", ByRatioTowardNegative, nullptr, false, kRatio, PrepareRatio},
    {"ratio_ties_to_even", ByRatioTiesToEven, nullptr, false, kRatio, PrepareRatio},
    // The unsigned routines also run the general workloads, whose all-positive operands take the
    // signed routine's path: the same work with no sign.
    {"unsigned", nullptr, nullptr, false, kGeneral | kUnsigned, nullptr, kUProdquo, kUMulShr64},
#if defined(__SIZEOF_INT128__)
    {"native_uint128", nullptr, nullptr, false, kUnsigned, nullptr, NativeUnsigned,
     NativeUnsignedShift},
#endif
#if defined(WIDE_ARITH_BENCH_BOOST)
    {"boost_uint128", nullptr, nullptr, false, kUnsigned, nullptr, BoostUnsigned,
     BoostUnsignedShift},
#endif
    {"unsigned_ties_to_away", nullptr, nullptr, false, kUnsigned, nullptr, UnsignedTiesToAway,
     UnsignedShiftTiesToAway},
    {"unsigned_checked", nullptr, nullptr, false, kUnsigned, nullptr, UnsignedChecked,
     UnsignedShiftChecked},
    {"unsigned_saturating", nullptr, nullptr, false, kUnsigned, nullptr, UnsignedSaturating,
     UnsignedShiftSaturating},
    {"unsigned_remainder", nullptr, nullptr, false, kUnsigned, nullptr, UnsignedRemainder, nullptr},
    {"uratio", nullptr, nullptr, false, kRatio, PrepareURatio, ByURatio, nullptr},
#if defined(WIDE_ARITH_BENCH_FFMPEG)
    {"ffmpeg", Ffmpeg, nullptr, true, kBoth, nullptr},
#endif
};

}  // namespace

const Peer* Peers(int* count) {
  *count = static_cast<int>(sizeof kPeers / sizeof kPeers[0]);
  return kPeers;
}

}  // namespace bench
