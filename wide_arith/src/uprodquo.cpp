// SPDX-License-Identifier: MIT
// UProdquo: a·b/c for unsigned operands, the product held exactly in 128 bits.
#include <cstdint>

#include "prodquo.h"
#include "rounding_rows.h"
#include "wide128.h"
#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace wide_arith {
namespace {

using internal::Wide128;

// Compile-time rows, for every form of the long division on every target, and for the form that
// only an unsigned divisor above 2^63 takes: a wrong quotient, or undefined behaviour on the way
// to it, stops the build. U = (2^64 - 1)^2, the largest unsigned product.
constexpr Wide128 kU{0x00000001, 0x00000000, 0xFFFFFFFE, 0xFFFFFFFF};
constexpr bool Above63(const Wide128& p, std::uint64_t d, std::uint64_t quotient,
                       std::uint64_t remainder) {
  return internal::ForEachLongDivisionAbove63([&](auto form, const char* /*name*/) {
    const internal::DividedProduct q =
        internal::LongDivisionOf<decltype(form)::kAbove63, true>(p, d);
    return q.quotient == quotient && q.remainder == remainder;
  });
}
static_assert(Above63(kU, UINT64_MAX, UINT64_MAX, 0));
static_assert(Above63(kU, 0x8000000000000001, 0xFFFFFFFFFFFFFFF8, 0x0000000000000009));
static_assert(Above63(kU, 0xFFFFFFFFFFFFFFFE, 0, 1));  // a quotient of 2^64
static_assert(Above63(Wide128{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0}, 0xFFFFFFFF00000000,
                      0x0000000100000001, 0x00000000FFFFFFFF));
static_assert(Above63(Wide128{5, 0, 0, 0}, 0x8000000000000001, 0, 5));
// the whole routine on the unsigned rows (rounding_rows.h), whose first result is toward zero, in
// every form of the long division, factors swapped too
template <typename Divisions>
constexpr bool RowsHold() {
  return internal::EveryRow(internal::kUProdquoRoundingRows, [](const internal::URoundingRow& t) {
    return internal::ProdquoTowardZero<Divisions>(t.a, t.b, t.c_or_n) == t.want[0] &&
           internal::ProdquoTowardZero<Divisions>(t.b, t.a, t.c_or_n) == t.want[0];
  });
}
static_assert(internal::ForEachLongDivision([](auto form, const char* /*name*/) {
  return RowsHold<decltype(form)>();
}));

}  // namespace

std::uint64_t UProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c) {
  internal::CheckDivisor(c);
  return internal::ProdquoTowardZero<internal::LongDivisionsHere>(a, b, c);
}

}  // namespace wide_arith
