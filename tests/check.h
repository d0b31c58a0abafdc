// SPDX-License-Identifier: MIT
// One operand set through both routines, and through each form of a step that has more than one,
// against the oracle; shared by the differential test, the fuzzer and the bare-metal runner.
// Every form is called directly, whichever this target runs, so that a fault in the form of
// another target fails here too. It needs no stream library, so that it fits a microcontroller.
#ifndef WIDE_ARITH_TESTS_CHECK_H_
#define WIDE_ARITH_TESTS_CHECK_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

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
    (void)std::snprintf(routine, sizeof routine, "%s, long division %s,", m.routine, m.division);
  } else {
    (void)std::snprintf(routine, sizeof routine, "%s", m.routine);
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

  void operator()(const char* routine, std::int64_t c_or_n, std::int64_t got, std::int64_t want,
                  const char* division = nullptr) {
    if (got != want) {
      report(Mismatch{routine, a, b, c_or_n, got, want, false, rounding, division});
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

// Every rounding form of both routines in one mode, and each form of each step through the
// internal frame, against the oracle's exact rounding: the wrapped value, the overflow flag, the
// clamped value and the remainder. A zero divisor must throw from every Prodquo form where
// exceptions are on. Calls report(const Mismatch&) for each difference; returns how many.
template <typename Report>
int EveryForm(std::int64_t a, std::int64_t b, std::int64_t c, std::uint8_t n,
              wide_arith::Rounding mode, Report&& report) {
  namespace internal = wide_arith::internal;
  Comparer<Report> compare{a, b, RoundingName(mode), report};
  if (c != 0) {
    const oracle::Exact e = oracle::ProdquoExact(a, b, c, mode);
    const std::int64_t wrapped = oracle::Wrapped(e);
    const std::int64_t overflows = oracle::Overflows(e) ? 1 : 0;
    compare("Prodquo", c, wide_arith::Prodquo(a, b, c, mode), wrapped);
    std::int64_t checked = 0;
    const bool overflow = wide_arith::CheckedProdquo(&checked, a, b, c, mode);
    compare("CheckedProdquo", c, checked, wrapped);
    compare("CheckedProdquo's overflow", c, overflow ? 1 : 0, overflows);
    compare("SaturatingProdquo", c, wide_arith::SaturatingProdquo(a, b, c, mode),
            oracle::Saturated(e));
    const wide_arith::QuotientRemainder qr = wide_arith::ProdquoWithRemainder(a, b, c, mode);
    compare("ProdquoWithRemainder's quotient", c, qr.quotient, wrapped);
    compare("ProdquoWithRemainder's remainder", c, qr.remainder, e.remainder);
    // The same through a ratio made of b and c, which must give what (a, b, c) gives.
    const wide_arith::Ratio ratio(b, c);
    compare("Prodquo, ratio", c, wide_arith::Prodquo(a, ratio, mode), wrapped);
    std::int64_t ratio_checked = 0;
    const bool ratio_overflow = wide_arith::CheckedProdquo(&ratio_checked, a, ratio, mode);
    compare("CheckedProdquo, ratio", c, ratio_checked, wrapped);
    compare("CheckedProdquo's overflow, ratio", c, ratio_overflow ? 1 : 0, overflows);
    compare("SaturatingProdquo, ratio", c, wide_arith::SaturatingProdquo(a, ratio, mode),
            oracle::Saturated(e));
    const wide_arith::QuotientRemainder ratio_qr = wide_arith::ProdquoWithRemainder(a, ratio, mode);
    compare("ProdquoWithRemainder's quotient, ratio", c, ratio_qr.quotient, wrapped);
    compare("ProdquoWithRemainder's remainder, ratio", c, ratio_qr.remainder, e.remainder);
    if (mode == wide_arith::Rounding::kTowardZero) {
      compare("Prodquo(a, ratio)", c, wide_arith::Prodquo(a, ratio), wrapped);
    }
    (void)internal::ForEachLongDivision([&](auto form, const char* division) {
      const auto got = internal::ProdquoRoundedWithRemainder<decltype(form)>(a, b, c, mode);
      compare("Prodquo", c, got.quotient.value, wrapped, division);
      compare("Prodquo's overflow", c, got.quotient.overflow ? 1 : 0, overflows, division);
      compare("Prodquo's remainder", c, got.remainder, e.remainder, division);
      return true;
    });
  } else {
    std::int64_t unused = 0;
    compare.Throws("Prodquo", c, [&] { (void)wide_arith::Prodquo(a, b, c, mode); });
    compare.Throws("CheckedProdquo", c,
                   [&] { (void)wide_arith::CheckedProdquo(&unused, a, b, c, mode); });
    compare.Throws("SaturatingProdquo", c,
                   [&] { (void)wide_arith::SaturatingProdquo(a, b, c, mode); });
    compare.Throws("ProdquoWithRemainder", c,
                   [&] { (void)wide_arith::ProdquoWithRemainder(a, b, c, mode); });
    compare.Throws("Ratio", c, [&] { (void)wide_arith::Ratio(b, c); });
  }
  const oracle::Exact e = oracle::MulShr64Exact(a, b, n, mode);
  const std::int64_t wrapped = oracle::Wrapped(e);
  const std::int64_t overflows = oracle::Overflows(e) ? 1 : 0;
  compare("MulShr64", n, wide_arith::MulShr64(a, b, n, mode), wrapped);
  std::int64_t checked = 0;
  const bool overflow = wide_arith::CheckedMulShr64(&checked, a, b, n, mode);
  compare("CheckedMulShr64", n, checked, wrapped);
  compare("CheckedMulShr64's overflow", n, overflow ? 1 : 0, overflows);
  compare("SaturatingMulShr64", n, wide_arith::SaturatingMulShr64(a, b, n, mode),
          oracle::Saturated(e));
  const auto for64 = internal::MulShr64RoundedIn<internal::ShiftRightFor64>(a, b, n, mode);
  const auto for32 = internal::MulShr64RoundedIn<internal::ShiftRightFor32>(a, b, n, mode);
  compare("MulShr64, shift for 64-bit registers,", n, for64.value, wrapped);
  compare("MulShr64's overflow, shift for 64-bit registers,", n, for64.overflow ? 1 : 0, overflows);
  compare("MulShr64, shift for 32-bit registers,", n, for32.value, wrapped);
  compare("MulShr64's overflow, shift for 32-bit registers,", n, for32.overflow ? 1 : 0, overflows);
  return compare.found;
}

// The unsigned routines on the operands' bit patterns, through every form as EveryForm does: the
// plain routines, every rounding form in one mode, each form of each step (the long division for a
// divisor above 2^63 included, where c is one), and a URatio made of b and c. Reported values are
// bit patterns. Calls report(const Mismatch&) for each difference; returns how many.
template <typename Report>
int Unsigned(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint8_t n,
             wide_arith::Rounding mode, Report&& report) {
  namespace internal = wide_arith::internal;
  using testing_bits::I64;
  Comparer<Report> compare{I64(a), I64(b), RoundingName(mode), report};
  const auto same = [&compare](const char* routine, std::uint64_t c_or_n, std::uint64_t got,
                               std::uint64_t want, const char* division = nullptr) {
    compare(routine, I64(c_or_n), I64(got), I64(want), division);
  };
  if (c != 0) {
    const oracle::Exact toward_zero =
        oracle::UProdquoExact(a, b, c, wide_arith::Rounding::kTowardZero);
    same("UProdquo", c, wide_arith::UProdquo(a, b, c), oracle::UWrapped(toward_zero));
    const oracle::Exact e = oracle::UProdquoExact(a, b, c, mode);
    const std::uint64_t wrapped = oracle::UWrapped(e);
    const std::uint64_t overflows = oracle::UOverflows(e) ? 1 : 0;
    const auto remainder = static_cast<std::uint64_t>(e.remainder);
    same("UProdquo", c, wide_arith::UProdquo(a, b, c, mode), wrapped);
    std::uint64_t checked = 0;
    const bool overflow = wide_arith::CheckedUProdquo(&checked, a, b, c, mode);
    same("CheckedUProdquo", c, checked, wrapped);
    same("CheckedUProdquo's overflow", c, overflow ? 1 : 0, overflows);
    same("SaturatingUProdquo", c, wide_arith::SaturatingUProdquo(a, b, c, mode),
         oracle::USaturated(e));
    const wide_arith::UQuotientRemainder qr = wide_arith::UProdquoWithRemainder(a, b, c, mode);
    same("UProdquoWithRemainder's quotient", c, qr.quotient, wrapped);
    same("UProdquoWithRemainder's remainder", c, qr.remainder, remainder);
    const wide_arith::URatio ratio(b, c);
    same("UProdquo, ratio", c, wide_arith::UProdquo(a, ratio, mode), wrapped);
    if (mode == wide_arith::Rounding::kTowardZero) {
      same("UProdquo(a, ratio)", c, wide_arith::UProdquo(a, ratio), wrapped);
    }
    std::uint64_t ratio_checked = 0;
    const bool ratio_overflow = wide_arith::CheckedUProdquo(&ratio_checked, a, ratio, mode);
    same("CheckedUProdquo, ratio", c, ratio_checked, wrapped);
    same("CheckedUProdquo's overflow, ratio", c, ratio_overflow ? 1 : 0, overflows);
    same("SaturatingUProdquo, ratio", c, wide_arith::SaturatingUProdquo(a, ratio, mode),
         oracle::USaturated(e));
    const wide_arith::UQuotientRemainder ratio_qr =
        wide_arith::UProdquoWithRemainder(a, ratio, mode);
    same("UProdquoWithRemainder's quotient, ratio", c, ratio_qr.quotient, wrapped);
    same("UProdquoWithRemainder's remainder, ratio", c, ratio_qr.remainder, remainder);
    // Each form of the long division takes a divisor up to 2^63; the form of its own, one above.
    const auto each_form = [&](auto form, const char* division) {
      same("UProdquo", c, internal::ProdquoTowardZero<decltype(form)>(a, b, c),
           oracle::UWrapped(toward_zero), division);
      const auto got = internal::ProdquoRoundedWithRemainder<decltype(form)>(a, b, c, mode);
      same("UProdquo", c, got.quotient.value, wrapped, division);
      same("UProdquo's overflow", c, got.quotient.overflow ? 1 : 0, overflows, division);
      same("UProdquo's remainder", c, got.remainder, remainder, division);
      return true;
    };
    (void)internal::ForEachLongDivision(each_form);
    if (c > internal::kMaxMagnitude) {
      const internal::Wide128 p = internal::MulWide<internal::Operands::kUnsigned>(a, b);
      const oracle::Exact down = oracle::UProdquoExact(a, b, c, wide_arith::Rounding::kTowardZero);
      (void)internal::ForEachLongDivisionAbove63([&](auto form, const char* division) {
        const internal::DividedProduct q =
            internal::LongDivisionOf<decltype(form)::kAbove63, true>(p, c);
        same("UProdquo", c, q.quotient, oracle::UWrapped(down), division);
        same("UProdquo's remainder", c, q.remainder, static_cast<std::uint64_t>(down.remainder),
             division);
        return true;
      });
    }
  } else {
    std::uint64_t unused = 0;
    compare.Throws("UProdquo", 0, [&] { (void)wide_arith::UProdquo(a, b, c); });
    compare.Throws("UProdquo", 0, [&] { (void)wide_arith::UProdquo(a, b, c, mode); });
    compare.Throws("CheckedUProdquo", 0,
                   [&] { (void)wide_arith::CheckedUProdquo(&unused, a, b, c, mode); });
    compare.Throws("SaturatingUProdquo", 0,
                   [&] { (void)wide_arith::SaturatingUProdquo(a, b, c, mode); });
    compare.Throws("UProdquoWithRemainder", 0,
                   [&] { (void)wide_arith::UProdquoWithRemainder(a, b, c, mode); });
    compare.Throws("URatio", 0, [&] { (void)wide_arith::URatio(b, c); });
  }
  const oracle::Exact toward_zero =
      oracle::UMulShr64Exact(a, b, n, wide_arith::Rounding::kTowardZero);
  same("UMulShr64", n, wide_arith::UMulShr64(a, b, n), oracle::UWrapped(toward_zero));
  same("UMulShr64, shift for 64-bit registers,", n,
       internal::MulShr64In<internal::ShiftRightFor64>(a, b, n), oracle::UWrapped(toward_zero));
  same("UMulShr64, shift for 32-bit registers,", n,
       internal::MulShr64In<internal::ShiftRightFor32>(a, b, n), oracle::UWrapped(toward_zero));
  const oracle::Exact e = oracle::UMulShr64Exact(a, b, n, mode);
  const std::uint64_t wrapped = oracle::UWrapped(e);
  const std::uint64_t overflows = oracle::UOverflows(e) ? 1 : 0;
  same("UMulShr64", n, wide_arith::UMulShr64(a, b, n, mode), wrapped);
  std::uint64_t checked = 0;
  const bool overflow = wide_arith::CheckedUMulShr64(&checked, a, b, n, mode);
  same("CheckedUMulShr64", n, checked, wrapped);
  same("CheckedUMulShr64's overflow", n, overflow ? 1 : 0, overflows);
  same("SaturatingUMulShr64", n, wide_arith::SaturatingUMulShr64(a, b, n, mode),
       oracle::USaturated(e));
  const auto for64 = internal::MulShr64RoundedIn<internal::ShiftRightFor64>(a, b, n, mode);
  const auto for32 = internal::MulShr64RoundedIn<internal::ShiftRightFor32>(a, b, n, mode);
  same("UMulShr64, shift for 64-bit registers,", n, for64.value, wrapped);
  same("UMulShr64's overflow, shift for 64-bit registers,", n, for64.overflow ? 1 : 0, overflows);
  same("UMulShr64, shift for 32-bit registers,", n, for32.value, wrapped);
  same("UMulShr64's overflow, shift for 32-bit registers,", n, for32.overflow ? 1 : 0, overflows);
  return compare.found;
}

}  // namespace check

#endif  // WIDE_ARITH_TESTS_CHECK_H_
