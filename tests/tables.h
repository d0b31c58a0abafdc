// SPDX-License-Identifier: MIT
// The edge cases of both routines, as bit patterns, and of their rounding forms, shared by the
// hosted tests and the bare-metal runner. Each row is also run with its factors swapped.
#ifndef WIDE_ARITH_TESTS_TABLES_H_
#define WIDE_ARITH_TESTS_TABLES_H_

#include <cstddef>
#include <cstdint>

#include "bits.h"
#include "check.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"

namespace tables {

struct ProdquoCase {
  std::uint64_t a, b, c, want;
};

inline constexpr ProdquoCase kProdquo[] = {
    // signs
    {0xFFFFFFFFFFFFFFF9, 0x0000000000000001, 0x0000000000000002, 0xFFFFFFFFFFFFFFFD},
    {0x0000000000000007, 0xFFFFFFFFFFFFFFFF, 0x0000000000000002, 0xFFFFFFFFFFFFFFFD},
    {0x0000000000000007, 0x0000000000000001, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD},
    {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFF, 0x0000000000000002, 0x0000000000000003},
    {0xFFFFFFFFFFFFFFF9, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFE, 0xFFFFFFFFFFFFFFFD},
    // zero factors
    {0x0000000000000000, 0x0000000000000005, 0x0000000000000003, 0x0000000000000000},
    {0x0000000000000000, 0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000000},
    // d = 1: the product modulo 2^64
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 0x0000000000000001, 0x236D88FE5618CF00},
    // d = -1: its negation
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 0xFFFFFFFFFFFFFFFF, 0xDC927701A9E73100},
    {0x8000000000000000, 0x0000000000000001, 0x0000000000000001, 0x8000000000000000},
    // 2^63 wraps
    {0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0x0000000000000001, 0x8000000000000000},
    {0x8000000000000000, 0x0000000000000001, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000},
    {0x8000000000000000, 0xFFFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF, 0x8000000000000000},
    // single word: the quotient wraps to a negative value
    {0x0123456789ABCDEF, 0x07EDCBA987654321, 0x0000000000000003, 0xE3612482FF720845},
    {0x7FFFFFFFFFFFFFFF, 0x0000000000000002, 0x0000000000000002, 0x7FFFFFFFFFFFFFFF},
    // largest single-word divisor
    {0xEDCBA98765432110, 0x7EDCBA9876543210, 0x00000000FFFFFFFF, 0x6CDB8687496DFD89},
    {0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF, 0x00000000FFFFFFFF},
    {0x8000000000000000, 0x8000000000000000, 0x0000000000000002, 0x0000000000000000},
    // the long division: smallest two-word divisor
    {0x0123456789ABCDEF, 0xF8123456789ABCDF, 0x0000000100000000, 0x3175E0FB55DC9278},
    {0xEDCBA98765432110, 0x7EDCBA9876543210, 0xFFFFFFFE00000001, 0x4750DF88B55F3443},
    // product 2^124 held exactly
    {0x4000000000000000, 0x4000000000000000, 0x4000000000000000, 0x4000000000000000},
    {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF},
    // d = 2^63
    {0x8000000000000000, 0x8000000000000000, 0x8000000000000000, 0x8000000000000000},
    {0x8000000000000000, 0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 0x8000000000000001},
    {0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF, 0x8000000000000000, 0x8000000000000002},
    // quotient below 1
    {0x0000000000000001, 0x0000000000000001, 0x8000000000000000, 0x0000000000000000},
    // the program's operands
    {0xAAAAAAAAAAAAAAAA, 0x5555555555555555, 0x1000000000000000, 0x38E38E38E38E38E2},
};

struct MulShr64Case {
  std::uint64_t a, b;
  unsigned n;
  std::uint64_t want;
};

inline constexpr MulShr64Case kMulShr64[] = {
    // rounds toward zero, not an arithmetic shift
    {0xFFFFFFFFFFFFFFFF, 0x0000000000000001, 1, 0x0000000000000000},
    {0xFFFFFFFFFFFFFFFD, 0x0000000000000001, 1, 0xFFFFFFFFFFFFFFFF},
    {0x0000000000000003, 0x0000000000000001, 1, 0x0000000000000001},
    // n = 0: the product modulo 2^64
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 0, 0x236D88FE5618CF00},
    {0x123456789ABCDEF0, 0x8123456789ABCDF0, 0, 0xDC927701A9E73100},
    // two word moves and a 15-bit funnel shift
    {0x4000000000000000, 0x4000000000000000, 79, 0x0000200000000000},
    {0x4000000000000000, 0x4000000000000000, 100, 0x0000000001000000},
    {0x4000000000000000, 0x4000000000000000, 124, 0x0000000000000001},
    {0x4000000000000000, 0x4000000000000000, 125, 0x0000000000000000},
    {0x4000000000000000, 0x4000000000000000, 127, 0x0000000000000000},
    {0x4000000000000000, 0x4000000000000000, 64, 0x1000000000000000},
    // no count of 128 or more reaches the shift
    {0x4000000000000000, 0x4000000000000000, 128, 0x0000000000000000},
    {0x4000000000000000, 0x4000000000000000, 200, 0x0000000000000000},
    {0x4000000000000000, 0x4000000000000000, 255, 0x0000000000000000},
    {0x8000000000000000, 0x8000000000000000, 128, 0x0000000000000000},
    {0x8000000000000000, 0x7FFFFFFFFFFFFFFF, 200, 0x0000000000000000},
    {0x8000000000000000, 0x8000000000000000, 126, 0x0000000000000001},
    {0x8000000000000000, 0x8000000000000000, 127, 0x0000000000000000},
    // 2^63 wraps
    {0x8000000000000000, 0x8000000000000000, 63, 0x8000000000000000},
    {0x8000000000000000, 0x8000000000000001, 63, 0x7FFFFFFFFFFFFFFF},
    // counts around the word edges
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 31, 0x143E095446DB11FC},
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 32, 0x8A1F04AA236D88FE},
    {0x123456789ABCDEF0, 0x8123456789ABCDF0, 33, 0xBAF07DAAEE493B81},
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 63, 0x120AE99D143E0954},
    {0xEDCBA98765432110, 0x7EDCBA9876543210, 64, 0xF6FA8B3175E0FB56},
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 65, 0x0482BA67450F8255},
    {0x123456789ABCDEF0, 0x8123456789ABCDF0, 95, 0xFFFFFFFFEDF51663},
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 96, 0x00000000090574CE},
    {0x123456789ABCDEF0, 0x7EDCBA9876543210, 97, 0x000000000482BA67},
    // the program's operands
    {0xAAAAAAAAAAAAAAAA, 0x5555555555555555, 60, 0x38E38E38E38E38E2},
};

// What a row's last operand is: Prodquo's divisor, MulShr64's count.
inline std::int64_t Last(const ProdquoCase& t) { return testing_bits::I64(t.c); }
inline std::int64_t Last(const MulShr64Case& t) { return t.n; }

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
        report(check::Mismatch{routine, a, b, Last(t), got, I64(t.want), false});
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
      [](std::int64_t a, std::int64_t b, const ProdquoCase& t) {
        return wide_arith::Prodquo(a, b, Last(t));
      },
      report);
}

template <typename Report>
int CheckMulShr64(Report&& report) {
  return CheckRows(
      kMulShr64, "MulShr64",
      [](std::int64_t a, std::int64_t b, const MulShr64Case& t) {
        return wide_arith::MulShr64(a, b, static_cast<std::uint8_t>(t.n));
      },
      report);
}

// The rounding forms' rows (rounding_rows.h, which the library checks at compile time) through
// the public routines, in every mode, each also with its factors swapped.
template <typename Call, std::size_t kRows, typename Report>
int CheckRoundingRows(const wide_arith::internal::RoundingRow (&rows)[kRows], const char* routine,
                      Call&& call, Report&& report) {
  int found = 0;
  for (const auto& t : rows) {
    for (int i = 0; i < wide_arith::internal::kRoundings; ++i) {
      const auto mode = static_cast<wide_arith::Rounding>(i);
      for (const bool swap : {false, true}) {
        const std::int64_t a = swap ? t.b : t.a;
        const std::int64_t b = swap ? t.a : t.b;
        const std::int64_t got = call(a, b, t.last, mode);
        if (got != t.want[i]) {
          report(check::Mismatch{routine, a, b, t.last, got, t.want[i], false,
                                 check::RoundingName(mode)});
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
             report);
}

// The number of calls that CheckProdquo, CheckMulShr64 and CheckRounding make together.
inline constexpr long kCalls =
    2 * static_cast<long>(sizeof kProdquo / sizeof kProdquo[0] +
                          sizeof kMulShr64 / sizeof kMulShr64[0]) +
    2L * wide_arith::internal::kRoundings *
        static_cast<long>(sizeof wide_arith::internal::kProdquoRoundingRows /
                              sizeof wide_arith::internal::kProdquoRoundingRows[0] +
                          sizeof wide_arith::internal::kMulShr64RoundingRows /
                              sizeof wide_arith::internal::kMulShr64RoundingRows[0]);

}  // namespace tables

#endif  // WIDE_ARITH_TESTS_TABLES_H_
