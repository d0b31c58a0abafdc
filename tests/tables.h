// SPDX-License-Identifier: MIT
// The edge cases of both routines, as bit patterns, and of their rounding forms, shared by the
// hosted tests and the bare-metal runner. Each row is also run with its factors swapped.
#ifndef WIDE_ARITH_TESTS_TABLES_H_
#define WIDE_ARITH_TESTS_TABLES_H_

#include <cstddef>
#include <cstdint>

#include "bits.h"
#include "check.h"
#include "edge_rows.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"

namespace tables {

using wide_arith::internal::MulShr64Row;
using wide_arith::internal::ProdquoRow;
inline constexpr const auto& kProdquo = wide_arith::internal::kProdquoRows;
inline constexpr const auto& kMulShr64 = wide_arith::internal::kMulShr64Rows;

// What a row's c_or_n operand is: Prodquo's divisor, MulShr64's count.
inline std::int64_t DivisorOrCount(const ProdquoRow& t) { return testing_bits::I64(t.c); }
inline std::int64_t DivisorOrCount(const MulShr64Row& t) { return t.n; }

// Each row, and each row with its factors swapped, through call(a, b, row); report(const
// check::Mismatch&) for each result that differs. Returns how many did.
template <typename Row, std::size_t kRows, typename Call, typename Report>
int CheckRows(const Row (&rows)[kRows], const char* routine, Call&& call, Report&& report) {
  using testing_bits::I64;
  int found = 0;
  for (const Row& t : rows) {
    for (const bool swap : {false, true}) {
      const std::int64_t a = I64(swap ? t.b : t.a);
      const std::int64_t b = I64(swap ? t.a : t.b);
      const std::int64_t got = call(a, b, t);
      if (got != I64(t.want)) {
        report(check::Mismatch{routine, a, b, DivisorOrCount(t), got, I64(t.want), false});
        ++found;
      }
    }
  }
  return found;
}

template <typename Report>
int CheckProdquo(Report&& report) {
  return CheckRows(
      kProdquo, "Prodquo",
      [](std::int64_t a, std::int64_t b, const ProdquoRow& t) {
        return wide_arith::Prodquo(a, b, DivisorOrCount(t));
      },
      report);
}

template <typename Report>
int CheckMulShr64(Report&& report) {
  return CheckRows(
      kMulShr64, "MulShr64",
      [](std::int64_t a, std::int64_t b, const MulShr64Row& t) {
        return wide_arith::MulShr64(a, b, static_cast<std::uint8_t>(t.n));
      },
      report);
}

// The rounding forms' rows (rounding_rows.h, which the library checks at compile time) through
// the public routines, in every mode, each also with its factors swapped.
template <typename Int, typename Call, std::size_t kRows, typename Report>
int CheckRoundingRows(const wide_arith::internal::RoundingRowOf<Int> (&rows)[kRows],
                      const char* routine, Call&& call, Report&& report) {
  const auto bits = [](Int x) { return testing_bits::I64(static_cast<std::uint64_t>(x)); };
  int found = 0;
  for (const auto& t : rows) {
    for (int i = 0; i < wide_arith::internal::kRoundingCount; ++i) {
      const auto mode = static_cast<wide_arith::Rounding>(i);
      for (const bool swap : {false, true}) {
        const Int a = swap ? t.b : t.a;
        const Int b = swap ? t.a : t.b;
        const Int got = call(a, b, t.c_or_n, mode);
        if (got != t.want[i]) {
          report(check::Mismatch{routine, bits(a), bits(b), bits(t.c_or_n), bits(got),
                                 bits(t.want[i]), false, check::RoundingName(mode)});
          ++found;
        }
      }
    }
  }
  return found;
}

template <typename Report>
int CheckRounding(Report&& report) {
  namespace internal = wide_arith::internal;
  return CheckRoundingRows(
             internal::kProdquoRoundingRows, "Prodquo",
             [](std::int64_t a, std::int64_t b, std::int64_t c, wide_arith::Rounding mode) {
               return wide_arith::Prodquo(a, b, c, mode);
             },
             report) +
         CheckRoundingRows(
             internal::kMulShr64RoundingRows, "MulShr64",
             [](std::int64_t a, std::int64_t b, std::int64_t n, wide_arith::Rounding mode) {
               return wide_arith::MulShr64(a, b, static_cast<std::uint8_t>(n), mode);
             },
             report) +
         CheckRoundingRows(
             internal::kUProdquoRoundingRows, "UProdquo",
             [](std::uint64_t a, std::uint64_t b, std::uint64_t c, wide_arith::Rounding mode) {
               return wide_arith::UProdquo(a, b, c, mode);
             },
             report) +
         CheckRoundingRows(
             internal::kUMulShr64RoundingRows, "UMulShr64",
             [](std::uint64_t a, std::uint64_t b, std::uint64_t n, wide_arith::Rounding mode) {
               return wide_arith::UMulShr64(a, b, static_cast<std::uint8_t>(n), mode);
             },
             report);
}

// The number of calls that CheckProdquo, CheckMulShr64 and CheckRounding make together.
inline constexpr long kCalls =
    2 * static_cast<long>(sizeof kProdquo / sizeof kProdquo[0] +
                          sizeof kMulShr64 / sizeof kMulShr64[0]) +
    2L * wide_arith::internal::kRoundingCount *
        static_cast<long>(sizeof wide_arith::internal::kProdquoRoundingRows /
                              sizeof wide_arith::internal::kProdquoRoundingRows[0] +
                          sizeof wide_arith::internal::kMulShr64RoundingRows /
                              sizeof wide_arith::internal::kMulShr64RoundingRows[0] +
                          sizeof wide_arith::internal::kUProdquoRoundingRows /
                              sizeof wide_arith::internal::kUProdquoRoundingRows[0] +
                          sizeof wide_arith::internal::kUMulShr64RoundingRows /
                              sizeof wide_arith::internal::kUMulShr64RoundingRows[0]);

}  // namespace tables

#endif  // WIDE_ARITH_TESTS_TABLES_H_
