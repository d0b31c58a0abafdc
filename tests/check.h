// SPDX-License-Identifier: MIT
// One operand set through both routines and MulAddDiv, and through each form of a step that has
// more than one, against the oracle; shared by the differential test, the fuzzer and the
// bare-metal runner.
// Every form is called directly, whichever this target runs, so that a fault in the form of
// another target fails here too. It needs no stream library, so that it fits a microcontroller.
#ifndef WIDE_ARITH_TESTS_CHECK_H_
#define WIDE_ARITH_TESTS_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <type_traits>

#include "mulshr64.h"
#include "oracle.h"
#include "prodquo.h"
#include "wide_arith/wide_arith.h"

namespace check {

// One result that differs from the oracle's: routine(a, b, c_or_n) gave got, not want.
struct Mismatch {
  const char* routine;
  std::int64_t a;
  std::int64_t b;
  std::int64_t c_or_n;  // c, or n
  std::int64_t got;
  std::int64_t want;
  bool returned;                   // a zero divisor that returned instead of throwing
  const char* rounding = nullptr;  // the mode, for a rounding form
  const char* division = nullptr;  // the long division's form, where one was named
  const char* via = "";            // ", ratio" where the divisor came as a ratio
};

// The modes by name, in the order of wide_arith::Rounding.
inline const char* RoundingName(wide_arith::Rounding r) {
  static const char* const kNames[] = {"toward zero",     "away from zero", "toward negative",
                                       "toward positive", "ties to even",   "ties to away"};
  const auto i = static_cast<unsigned>(r);
  return i < sizeof kNames / sizeof kNames[0] ? kNames[i] : "not a rounding";
}

// Which form of each step this build of the library runs.
inline const char* ShiftFormInUse() {
  return wide_arith::internal::kWideRegisters ? "for 64-bit registers" : "for 32-bit registers";
}
inline const char* DivisionFormInUse() {
  const char* in_use = nullptr;
  (void)wide_arith::internal::ForEachLongDivision([&in_use](auto form, const char* name) {
    if (decltype(form)::kUpTo63 == wide_arith::internal::LongDivisionsHere::kUpTo63) {
      in_use = name;
    }
    return true;
  });
  return in_use;
}

inline const char* Above63FormInUse() {
  const char* in_use = nullptr;
  (void)wide_arith::internal::ForEachLongDivisionAbove63([&in_use](auto form, const char* name) {
    if (decltype(form)::kAbove63 == wide_arith::internal::LongDivisionsHere::kAbove63) {
      in_use = name;
    }
    return true;
  });
  return in_use;
}

// The mismatch as one line, with the operands that reproduce it.
inline void Describe(const Mismatch& m, char* line, std::size_t size) {
  const auto hex = [](std::int64_t x) { return static_cast<unsigned long long>(x); };
  char mode[32] = "";
  if (m.rounding != nullptr) {
    (void)std::snprintf(mode, sizeof mode, ", %s", m.rounding);
  }
  char routine[96];
  if (m.division != nullptr) {
    (void)std::snprintf(routine, sizeof routine, "%s%s, long division %s,", m.routine, m.via,
                        m.division);
  } else {
    (void)std::snprintf(routine, sizeof routine, "%s%s", m.routine, m.via);
  }
  if (m.returned) {
    (void)std::snprintf(line, size, "%s(%#llx, %#llx, %#llx%s) returned for a zero divisor",
                        routine, hex(m.a), hex(m.b), hex(m.c_or_n), mode);
  } else {
    (void)std::snprintf(line, size, "%s(%#llx, %#llx, %#llx%s) gave %#llx, want %#llx", routine,
                        hex(m.a), hex(m.b), hex(m.c_or_n), mode, hex(m.got), hex(m.want));
  }
}

// Compares got with want for routine(a, b, c_or_n) and reports a difference; found counts them.
template <typename Report>
struct Comparer {
  std::int64_t a;
  std::int64_t b;
  const char* rounding;
  Report& report;
  int found = 0;
  const char* via = "";

  void operator()(const char* routine, std::int64_t c_or_n, std::int64_t got, std::int64_t want,
                  const char* division = nullptr) {
    if (got != want) {
      report(Mismatch{routine, a, b, c_or_n, got, want, false, rounding, division, via});
      ++found;
    }
  }

  // Where exceptions are on, call() must throw std::domain_error for the zero divisor c.
  template <typename Call>
  void Throws(const char* routine, std::int64_t c, Call call) {
#if defined(__cpp_exceptions)
    try {
      call();
      report(Mismatch{routine, a, b, c, 0, 0, true, rounding});
      ++found;
    } catch (const std::domain_error&) {
      // the contract: a zero divisor throws
    }
#else
    (void)routine;
    (void)c;
    (void)call;
#endif
  }
};

// Calls report(const Mismatch&) for each result that differs from the oracle, and returns how many
// did. A zero divisor must throw where exceptions are on; built without them it ends the program,
// which only a death test can see, so it is skipped.
template <typename Report>
int BothRoutines(std::int64_t a, std::int64_t b, std::int64_t c, std::uint8_t n, Report&& report) {
  namespace internal = wide_arith::internal;
  Comparer<Report> compare{a, b, nullptr, report};
  if (c != 0) {
    const std::int64_t want = oracle::Prodquo(a, b, c);
    compare("Prodquo", c, wide_arith::Prodquo(a, b, c), want);
    (void)internal::ForEachLongDivision([&](auto form, const char* name) {
      compare("Prodquo", c, internal::ProdquoTowardZero<decltype(form)>(a, b, c), want, name);
      return true;
    });
  } else {
    compare.Throws("Prodquo", c, [&] { (void)wide_arith::Prodquo(a, b, c); });
  }
  const std::int64_t want = oracle::MulShr64(a, b, n);
  compare("MulShr64", n, wide_arith::MulShr64(a, b, n), want);
  compare("MulShr64, shift for 64-bit registers,", n,
          internal::MulShr64In<internal::ShiftRightFor64>(a, b, n), want);
  compare("MulShr64, shift for 32-bit registers,", n,
          internal::MulShr64In<internal::ShiftRightFor32>(a, b, n), want);
  return compare.found;
}

// What a report calls each check of EveryFormOf.
struct Names {
  const char *prodquo, *overflow, *remainder, *checked, *checked_overflow, *saturating,
      *with_remainder_quotient, *with_remainder_remainder, *both_quotient, *both_remainder,
      *both_overflow, *mulshr64, *checked_mulshr64, *checked_mulshr64_overflow,
      *saturating_mulshr64, *shift64, *shift64_overflow, *shift32, *shift32_overflow;
};

// The public family on Int by one name each, and the oracle's answers for it, so that one
// template below checks the signed and the unsigned routines alike.
template <typename Int>
struct Family;
template <>
struct Family<std::int64_t> {
  using Ratio = wide_arith::Ratio;
  using QuotientRemainder = wide_arith::QuotientRemainder;
  static constexpr Names kNames{"Prodquo",
                                "Prodquo's overflow",
                                "Prodquo's remainder",
                                "CheckedProdquo",
                                "CheckedProdquo's overflow",
                                "SaturatingProdquo",
                                "ProdquoWithRemainder's quotient",
                                "ProdquoWithRemainder's remainder",
                                "CheckedProdquoWithRemainder's quotient",
                                "CheckedProdquoWithRemainder's remainder",
                                "CheckedProdquoWithRemainder's overflow",
                                "MulShr64",
                                "CheckedMulShr64",
                                "CheckedMulShr64's overflow",
                                "SaturatingMulShr64",
                                "MulShr64, shift for 64-bit registers,",
                                "MulShr64's overflow, shift for 64-bit registers,",
                                "MulShr64, shift for 32-bit registers,",
                                "MulShr64's overflow, shift for 32-bit registers,"};
  template <typename... Args>
  static auto Prodquo(Args... x) {
    return wide_arith::Prodquo(x...);
  }
  template <typename... Args>
  static auto Checked(Args... x) {
    return wide_arith::CheckedProdquo(x...);
  }
  template <typename... Args>
  static auto Saturating(Args... x) {
    return wide_arith::SaturatingProdquo(x...);
  }
  template <typename... Args>
  static auto WithRemainder(Args... x) {
    return wide_arith::ProdquoWithRemainder(x...);
  }
  template <typename... Args>
  static auto CheckedWithRemainder(Args... x) {
    return wide_arith::CheckedProdquoWithRemainder(x...);
  }
  template <typename... Args>
  static auto MulShr64(Args... x) {
    return wide_arith::MulShr64(x...);
  }
  template <typename... Args>
  static auto CheckedMulShr64(Args... x) {
    return wide_arith::CheckedMulShr64(x...);
  }
  template <typename... Args>
  static auto SaturatingMulShr64(Args... x) {
    return wide_arith::SaturatingMulShr64(x...);
  }
  template <typename... Args>
  static auto MulAddDiv(Args... x) {
    return wide_arith::MulAddDiv(x...);
  }
  template <typename... Args>
  static auto CheckedMulAddDiv(Args... x) {
    return wide_arith::CheckedMulAddDiv(x...);
  }
  template <typename... Args>
  static auto SaturatingMulAddDiv(Args... x) {
    return wide_arith::SaturatingMulAddDiv(x...);
  }
  template <typename... Args>
  static auto MulAddDivWithRemainder(Args... x) {
    return wide_arith::MulAddDivWithRemainder(x...);
  }
  template <typename... Args>
  static auto CheckedMulAddDivWithRemainder(Args... x) {
    return wide_arith::CheckedMulAddDivWithRemainder(x...);
  }
  static oracle::Exact MulAddDivExact(std::int64_t a, std::int64_t b, std::int64_t e,
                                      std::int64_t c, wide_arith::Rounding mode) {
    return oracle::MulAddDivExact(a, b, e, c, mode);
  }
  static oracle::Exact ProdquoExact(std::int64_t a, std::int64_t b, std::int64_t c,
                                    wide_arith::Rounding mode) {
    return oracle::ProdquoExact(a, b, c, mode);
  }
  static oracle::Exact MulShr64Exact(std::int64_t a, std::int64_t b, std::uint8_t n,
                                     wide_arith::Rounding mode) {
    return oracle::MulShr64Exact(a, b, n, mode);
  }
  static std::int64_t Wrapped(const oracle::Exact& e) { return oracle::Wrapped(e); }
  static bool Overflows(const oracle::Exact& e) { return oracle::Overflows(e); }
  static std::int64_t Saturated(const oracle::Exact& e) { return oracle::Saturated(e); }
  static std::int64_t Remainder(const oracle::Exact& e) { return e.remainder; }
};
template <>
struct Family<std::uint64_t> {
  using Ratio = wide_arith::URatio;
  using QuotientRemainder = wide_arith::UQuotientRemainder;
  static constexpr Names kNames{"UProdquo",
                                "UProdquo's overflow",
                                "UProdquo's remainder",
                                "CheckedUProdquo",
                                "CheckedUProdquo's overflow",
                                "SaturatingUProdquo",
                                "UProdquoWithRemainder's quotient",
                                "UProdquoWithRemainder's remainder",
                                "CheckedUProdquoWithRemainder's quotient",
                                "CheckedUProdquoWithRemainder's remainder",
                                "CheckedUProdquoWithRemainder's overflow",
                                "UMulShr64",
                                "CheckedUMulShr64",
                                "CheckedUMulShr64's overflow",
                                "SaturatingUMulShr64",
                                "UMulShr64, shift for 64-bit registers,",
                                "UMulShr64's overflow, shift for 64-bit registers,",
                                "UMulShr64, shift for 32-bit registers,",
                                "UMulShr64's overflow, shift for 32-bit registers,"};
  template <typename... Args>
  static auto Prodquo(Args... x) {
    return wide_arith::UProdquo(x...);
  }
  template <typename... Args>
  static auto Checked(Args... x) {
    return wide_arith::CheckedUProdquo(x...);
  }
  template <typename... Args>
  static auto Saturating(Args... x) {
    return wide_arith::SaturatingUProdquo(x...);
  }
  template <typename... Args>
  static auto WithRemainder(Args... x) {
    return wide_arith::UProdquoWithRemainder(x...);
  }
  template <typename... Args>
  static auto CheckedWithRemainder(Args... x) {
    return wide_arith::CheckedUProdquoWithRemainder(x...);
  }
  template <typename... Args>
  static auto MulShr64(Args... x) {
    return wide_arith::UMulShr64(x...);
  }
  template <typename... Args>
  static auto CheckedMulShr64(Args... x) {
    return wide_arith::CheckedUMulShr64(x...);
  }
  template <typename... Args>
  static auto SaturatingMulShr64(Args... x) {
    return wide_arith::SaturatingUMulShr64(x...);
  }
  template <typename... Args>
  static auto MulAddDiv(Args... x) {
    return wide_arith::UMulAddDiv(x...);
  }
  template <typename... Args>
  static auto CheckedMulAddDiv(Args... x) {
    return wide_arith::CheckedUMulAddDiv(x...);
  }
  template <typename... Args>
  static auto SaturatingMulAddDiv(Args... x) {
    return wide_arith::SaturatingUMulAddDiv(x...);
  }
  template <typename... Args>
  static auto MulAddDivWithRemainder(Args... x) {
    return wide_arith::UMulAddDivWithRemainder(x...);
  }
  template <typename... Args>
  static auto CheckedMulAddDivWithRemainder(Args... x) {
    return wide_arith::CheckedUMulAddDivWithRemainder(x...);
  }
  static oracle::Exact MulAddDivExact(std::uint64_t a, std::uint64_t b, std::uint64_t e,
                                      std::uint64_t c, wide_arith::Rounding mode) {
    return oracle::UMulAddDivExact(a, b, e, c, mode);
  }
  static oracle::Exact ProdquoExact(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                    wide_arith::Rounding mode) {
    return oracle::UProdquoExact(a, b, c, mode);
  }
  static oracle::Exact MulShr64Exact(std::uint64_t a, std::uint64_t b, std::uint8_t n,
                                     wide_arith::Rounding mode) {
    return oracle::UMulShr64Exact(a, b, n, mode);
  }
  static std::uint64_t Wrapped(const oracle::Exact& e) { return oracle::UWrapped(e); }
  static bool Overflows(const oracle::Exact& e) { return oracle::UOverflows(e); }
  static std::uint64_t Saturated(const oracle::Exact& e) { return oracle::USaturated(e); }
  static std::uint64_t Remainder(const oracle::Exact& e) {
    return static_cast<std::uint64_t>(e.remainder);
  }
};

// Every routine of the family on Int (std::int64_t, or std::uint64_t on the operands' bit
// patterns), against the oracle's exact rounding: the plain routines, every rounding form in one
// mode (the wrapped value, the overflow flag, the clamped value and the remainder), each form of
// each step through the internal frame (for unsigned operands the long division for a divisor
// above 2^63 too, where c is one), and a ratio made of b and c. A zero divisor must throw from
// every Prodquo form where exceptions are on. Reported values are bit patterns. Calls
// report(const Mismatch&) for each difference; returns how many.
template <typename Int, typename Report>
int EveryFormOf(Int a, Int b, Int c, std::uint8_t n, wide_arith::Rounding mode, Report&& report) {
  namespace internal = wide_arith::internal;
  using F = Family<Int>;
  constexpr const Names& kName = F::kNames;
  const auto bits = [](Int x) { return testing_bits::I64(static_cast<std::uint64_t>(x)); };
  Comparer<Report> compare{bits(a), bits(b), RoundingName(mode), report};
  const auto same = [&compare, bits](const char* routine, Int c_or_n, Int got, Int want,
                                     const char* division = nullptr) {
    compare(routine, bits(c_or_n), bits(got), bits(want), division);
  };
  if (c != 0) {
    const oracle::Exact toward_zero = F::ProdquoExact(a, b, c, wide_arith::Rounding::kTowardZero);
    same(kName.prodquo, c, F::Prodquo(a, b, c), F::Wrapped(toward_zero));
    const oracle::Exact e = F::ProdquoExact(a, b, c, mode);
    const Int wrapped = F::Wrapped(e);
    const Int overflows = F::Overflows(e) ? 1 : 0;
    const Int remainder = F::Remainder(e);
    const typename F::Ratio ratio(b, c);
    // Each form twice: with (a, b, c), and with (a, ratio), which must give the same.
    const auto each_way = [&](const char* via, auto... divisor) {
      compare.via = via;
      same(kName.prodquo, c, F::Prodquo(a, divisor..., mode), wrapped);
      Int checked = 0;
      const bool overflow = F::Checked(&checked, a, divisor..., mode);
      same(kName.checked, c, checked, wrapped);
      same(kName.checked_overflow, c, overflow ? 1 : 0, overflows);
      same(kName.saturating, c, F::Saturating(a, divisor..., mode), F::Saturated(e));
      const typename F::QuotientRemainder qr = F::WithRemainder(a, divisor..., mode);
      same(kName.with_remainder_quotient, c, qr.quotient, wrapped);
      same(kName.with_remainder_remainder, c, qr.remainder, remainder);
      typename F::QuotientRemainder both{};
      const bool both_overflow = F::CheckedWithRemainder(&both, a, divisor..., mode);
      same(kName.both_quotient, c, both.quotient, wrapped);
      same(kName.both_remainder, c, both.remainder, remainder);
      same(kName.both_overflow, c, both_overflow ? 1 : 0, overflows);
      compare.via = "";
    };
    each_way("", b, c);
    each_way(", ratio", ratio);
    if (mode == wide_arith::Rounding::kTowardZero) {
      compare.via = "(a, ratio)";
      same(kName.prodquo, c, F::Prodquo(a, ratio), wrapped);
      compare.via = "";
    }
    // Each form of the long division takes a divisor up to 2^63; one above takes a form of its own.
    (void)internal::ForEachLongDivision([&](auto form, const char* division) {
      same(kName.prodquo, c, internal::ProdquoTowardZero<decltype(form)>(a, b, c),
           F::Wrapped(toward_zero), division);
      const auto got = internal::ProdquoRoundedWithRemainder<decltype(form)>(a, b, c, mode);
      same(kName.prodquo, c, got.quotient.value, wrapped, division);
      same(kName.overflow, c, got.quotient.overflow ? 1 : 0, overflows, division);
      same(kName.remainder, c, got.remainder, remainder, division);
      return true;
    });
    if constexpr (std::is_unsigned_v<Int>) {
      if (c > internal::kMaxMagnitude) {
        const internal::Wide128 p = internal::MulWide<std::uint64_t>(a, b);
        (void)internal::ForEachLongDivisionAbove63([&](auto form, const char* division) {
          const internal::DividedProduct q =
              internal::LongDivisionOf<decltype(form)::kAbove63, true>(p, c);
          same(kName.prodquo, c, q.quotient, F::Wrapped(toward_zero), division);
          same(kName.remainder, c, q.remainder, F::Remainder(toward_zero), division);
          return true;
        });
      }
    }
  } else {
    Int unused = 0;
    typename F::QuotientRemainder unused_qr{};
    compare.Throws(kName.prodquo, 0, [&] { (void)F::Prodquo(a, b, c); });
    compare.Throws(kName.prodquo, 0, [&] { (void)F::Prodquo(a, b, c, mode); });
    compare.Throws(kName.checked, 0, [&] { (void)F::Checked(&unused, a, b, c, mode); });
    compare.Throws(kName.saturating, 0, [&] { (void)F::Saturating(a, b, c, mode); });
    compare.Throws(kName.with_remainder_quotient, 0,
                   [&] { (void)F::WithRemainder(a, b, c, mode); });
    compare.Throws(kName.both_quotient, 0,
                   [&] { (void)F::CheckedWithRemainder(&unused_qr, a, b, c, mode); });
    compare.Throws("Ratio", 0, [&] { (void)typename F::Ratio(b, c); });
  }
  const oracle::Exact toward_zero = F::MulShr64Exact(a, b, n, wide_arith::Rounding::kTowardZero);
  same(kName.mulshr64, n, F::MulShr64(a, b, n), F::Wrapped(toward_zero));
  same(kName.shift64, n, internal::MulShr64In<internal::ShiftRightFor64>(a, b, n),
       F::Wrapped(toward_zero));
  same(kName.shift32, n, internal::MulShr64In<internal::ShiftRightFor32>(a, b, n),
       F::Wrapped(toward_zero));
  const oracle::Exact e = F::MulShr64Exact(a, b, n, mode);
  const Int wrapped = F::Wrapped(e);
  const Int overflows = F::Overflows(e) ? 1 : 0;
  same(kName.mulshr64, n, F::MulShr64(a, b, n, mode), wrapped);
  Int checked = 0;
  const bool overflow = F::CheckedMulShr64(&checked, a, b, n, mode);
  same(kName.checked_mulshr64, n, checked, wrapped);
  same(kName.checked_mulshr64_overflow, n, overflow ? 1 : 0, overflows);
  same(kName.saturating_mulshr64, n, F::SaturatingMulShr64(a, b, n, mode), F::Saturated(e));
  const auto for64 = internal::MulShr64RoundedIn<internal::ShiftRightFor64>(a, b, n, mode);
  const auto for32 = internal::MulShr64RoundedIn<internal::ShiftRightFor32>(a, b, n, mode);
  same(kName.shift64, n, for64.value, wrapped);
  same(kName.shift64_overflow, n, for64.overflow ? 1 : 0, overflows);
  same(kName.shift32, n, for32.value, wrapped);
  same(kName.shift32_overflow, n, for32.overflow ? 1 : 0, overflows);
  return compare.found;
}

// (a·b + e)/c by every MulAddDiv form on Int against the oracle (a zero c must throw, where
// exceptions are on), reported as EveryFormOf reports, with e after the routine's name. Calls
// report(const Mismatch&) for each difference; returns how many.
template <typename Int, typename Report>
int MulAddDivFormsOf(Int a, Int b, Int e, Int c, wide_arith::Rounding mode, Report&& report) {
  using F = Family<Int>;
  const auto bits = [](Int x) { return testing_bits::I64(static_cast<std::uint64_t>(x)); };
  char with_e[48];
  (void)std::snprintf(with_e, sizeof with_e, " with e = %#llx",
                      static_cast<unsigned long long>(static_cast<std::uint64_t>(e)));
  Comparer<Report> compare{bits(a), bits(b), RoundingName(mode), report};
  compare.via = with_e;
  // Each check's name, the unsigned routines' with their U.
  constexpr const char* kNames[2][9] = {
      {"MulAddDiv", "CheckedMulAddDiv", "CheckedMulAddDiv's overflow", "SaturatingMulAddDiv",
       "MulAddDivWithRemainder's quotient", "MulAddDivWithRemainder's remainder",
       "CheckedMulAddDivWithRemainder's quotient", "CheckedMulAddDivWithRemainder's remainder",
       "CheckedMulAddDivWithRemainder's overflow"},
      {"UMulAddDiv", "CheckedUMulAddDiv", "CheckedUMulAddDiv's overflow", "SaturatingUMulAddDiv",
       "UMulAddDivWithRemainder's quotient", "UMulAddDivWithRemainder's remainder",
       "CheckedUMulAddDivWithRemainder's quotient", "CheckedUMulAddDivWithRemainder's remainder",
       "CheckedUMulAddDivWithRemainder's overflow"}};
  const char* const* const name = kNames[std::is_signed_v<Int> ? 0 : 1];
  if (c == 0) {
    compare.Throws(name[0], 0, [&] { (void)F::MulAddDiv(a, b, e, c, mode); });
    return compare.found;
  }
  const oracle::Exact want = F::MulAddDivExact(a, b, e, c, mode);
  const Int wrapped = F::Wrapped(want);
  const Int overflows = F::Overflows(want) ? 1 : 0;
  const Int remainder = F::Remainder(want);
  const auto same = [&compare, bits, c](const char* routine, Int got, Int expected) {
    compare(routine, bits(c), bits(got), bits(expected));
  };
  same(name[0], F::MulAddDiv(a, b, e, c, mode), wrapped);
  if (mode == wide_arith::Rounding::kTowardZero) {
    same(name[0], F::MulAddDiv(a, b, e, c), wrapped);
  }
  Int checked = 0;
  const bool overflow = F::CheckedMulAddDiv(&checked, a, b, e, c, mode);
  same(name[1], checked, wrapped);
  same(name[2], overflow ? 1 : 0, overflows);
  same(name[3], F::SaturatingMulAddDiv(a, b, e, c, mode), F::Saturated(want));
  const typename F::QuotientRemainder qr = F::MulAddDivWithRemainder(a, b, e, c, mode);
  same(name[4], qr.quotient, wrapped);
  same(name[5], qr.remainder, remainder);
  typename F::QuotientRemainder both{};
  const bool both_overflow = F::CheckedMulAddDivWithRemainder(&both, a, b, e, c, mode);
  same(name[6], both.quotient, wrapped);
  same(name[7], both.remainder, remainder);
  same(name[8], both_overflow ? 1 : 0, overflows);
  return compare.found;
}

// The signed family, and the unsigned one on the operands' bit patterns.
template <typename Report>
int EveryForm(std::int64_t a, std::int64_t b, std::int64_t c, std::uint8_t n,
              wide_arith::Rounding mode, Report&& report) {
  return EveryFormOf<std::int64_t>(a, b, c, n, mode, report);
}
template <typename Report>
int Unsigned(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint8_t n,
             wide_arith::Rounding mode, Report&& report) {
  return EveryFormOf<std::uint64_t>(a, b, c, n, mode, report);
}

}  // namespace check

#endif  // WIDE_ARITH_TESTS_CHECK_H_
