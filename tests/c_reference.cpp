// SPDX-License-Identifier: MIT
// The C test's reference: the oracle, the differential run's operand sets and the edge tables,
// called from C.
#include "c_reference.h"

#include <cstddef>
#include <cstdint>

#include "differential.h"
#include "oracle.h"
#include "rounding_rows.h"
#include "tables.h"
#include "wide_arith/wide_arith.h"

namespace {

using wide_arith::internal::kRoundingCount;

// Taking the array by reference lets the compiler deduce its length, so a table that grows is
// counted without an edit here, and a bare pointer does not compile.
template <typename T, std::size_t kSize>
constexpr long Rows(const T (&/*rows*/)[kSize]) {
  return static_cast<long>(kSize);
}

// These sums must cover the same tables that c_reference_row walks: a table added to only one of
// the two leaves rows unreached or sends an index past the last table.
constexpr long kPlain = Rows(tables::kProdquo) + Rows(tables::kMulShr64);
constexpr long kRounding = Rows(wide_arith::internal::kProdquoRoundingRows) +
                           Rows(wide_arith::internal::kMulShr64RoundingRows);

void Fill(const oracle::Exact& e, c_reference_want* want) {
  want->wrapped = oracle::Wrapped(e);
  want->overflow = oracle::Overflows(e) ? 1 : 0;
  want->saturated = oracle::Saturated(e);
  want->remainder = e.remainder;
}

// A negative remainder is stored modulo 2^64, so -1 becomes 2^64 - 1.
void FillUnsigned(const oracle::Exact& e, c_reference_uwant* want) {
  want->wrapped = oracle::UWrapped(e);
  want->overflow = oracle::UOverflows(e) ? 1 : 0;
  want->saturated = oracle::USaturated(e);
  want->remainder = testing_bits::U64(e.remainder);
}

constexpr long kUnsignedRounding = Rows(wide_arith::internal::kUProdquoRoundingRows) +
                                   Rows(wide_arith::internal::kUMulShr64RoundingRows);

}  // namespace

extern "C" {

// Each plain row as a Prodquo set (with the MulShr64 rows' count) and each rounding row, in every
// mode.
long c_reference_rows(void) { return (kPlain + kRounding) * kRoundingCount; }

// The mode varies fastest: with six modes, index 13 is row 2 in mode 1. The index is not checked,
// so it must be at least 0 and below c_reference_rows().
void c_reference_row(long index, c_reference_set* set) {
  long row = index / kRoundingCount;
  set->rounding = static_cast<int>(index % kRoundingCount);
  // A row gives either a divisor or a shift. These defaults fill in the other one, so that both
  // routines can run on any set without a zero divisor.
  set->c = 1;
  set->n = 0;
  if (row < Rows(tables::kProdquo)) {
    const tables::ProdquoRow& t = tables::kProdquo[row];
    set->a = testing_bits::I64(t.a);
    set->b = testing_bits::I64(t.b);
    set->c = testing_bits::I64(t.c);
    return;
  }
  // From here row counts from the start of the next table: if kProdquo had 10 rows, row 12 would
  // become row 2 of kMulShr64.
  row -= Rows(tables::kProdquo);
  if (row < Rows(tables::kMulShr64)) {
    const tables::MulShr64Row& t = tables::kMulShr64[row];
    set->a = testing_bits::I64(t.a);
    set->b = testing_bits::I64(t.b);
    set->n = static_cast<std::uint8_t>(t.n);
    return;
  }
  row -= Rows(tables::kMulShr64);
  // The last two tables share a row type, so one reference serves both, and only the shift table's
  // index needs the divide table's length taken off.
  const bool divide = row < Rows(wide_arith::internal::kProdquoRoundingRows);
  const wide_arith::internal::RoundingRow& t =
      divide ? wide_arith::internal::kProdquoRoundingRows[row]
             : wide_arith::internal::kMulShr64RoundingRows
                   [row - Rows(wide_arith::internal::kProdquoRoundingRows)];
  set->a = t.a;
  set->b = t.b;
  if (divide) {
    set->c = t.c_or_n;
  } else {
    set->n = static_cast<std::uint8_t>(t.c_or_n);
  }
}

// Operand sets in the differential run's order; called with index 0, 1, 2, ... in turn.
void c_reference_differential(long index, c_reference_set* set) {
  // The generator is built on the first call and kept between calls, so a second pass from index 0
  // does not get a fresh one.
  static differential::Operands operands(differential::kSeed);
  const differential::Operands::Set s = differential::SetOf(operands, index);
  *set = c_reference_set{s.a, s.b, s.c, s.n, static_cast<int>(differential::ModeOf(index))};
}

void c_reference_prodquo(const c_reference_set* set, c_reference_want* want) {
  Fill(oracle::ProdquoExact(set->a, set->b, set->c,
                            static_cast<wide_arith::Rounding>(set->rounding)),
       want);
}

// Only a, b, n and the mode are read, so c may be anything here, 0 included.
void c_reference_mulshr64(const c_reference_set* set, c_reference_want* want) {
  Fill(oracle::MulShr64Exact(set->a, set->b, set->n,
                             static_cast<wide_arith::Rounding>(set->rounding)),
       want);
}

long c_reference_urows(void) { return kUnsignedRounding * kRoundingCount; }

// The same index split as c_reference_row, but over the two rounding tables alone.
void c_reference_urow(long index, c_reference_set* set) {
  const long row = index / kRoundingCount;
  const bool divide = row < Rows(wide_arith::internal::kUProdquoRoundingRows);
  const wide_arith::internal::URoundingRow& t =
      divide ? wide_arith::internal::kUProdquoRoundingRows[row]
             : wide_arith::internal::kUMulShr64RoundingRows
                   [row - Rows(wide_arith::internal::kUProdquoRoundingRows)];
  // The set's fields are signed, so an operand of 2^63 is held as the most negative int64_t;
  // c_reference_uprodquo and c_reference_umulshr64 turn it back before calling the oracle.
  set->a = testing_bits::I64(t.a);
  set->b = testing_bits::I64(t.b);
  set->c = divide ? testing_bits::I64(t.c_or_n) : 1;
  set->n = divide ? 0 : static_cast<std::uint8_t>(t.c_or_n);
  set->rounding = static_cast<int>(index % kRoundingCount);
}

void c_reference_uprodquo(const c_reference_set* set, c_reference_uwant* want) {
  FillUnsigned(oracle::UProdquoExact(testing_bits::U64(set->a), testing_bits::U64(set->b),
                                     testing_bits::U64(set->c),
                                     static_cast<wide_arith::Rounding>(set->rounding)),
               want);
}

void c_reference_umulshr64(const c_reference_set* set, c_reference_uwant* want) {
  FillUnsigned(oracle::UMulShr64Exact(testing_bits::U64(set->a), testing_bits::U64(set->b), set->n,
                                      static_cast<wide_arith::Rounding>(set->rounding)),
               want);
}

}  // extern "C"
