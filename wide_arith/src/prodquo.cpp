// SPDX-License-Identifier: MIT
// Prodquo: a·b/c with the product held exactly in 128 bits.
#include "prodquo.h"

#include <cstdint>

#include "edge_rows.h"
#include "wide128.h"
#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace wide_arith {
namespace {

using internal::Wide128;

constexpr std::int64_t ProdquoOf(std::int64_t a, std::int64_t b, std::int64_t c) {
  internal::CheckDivisor(c);
  return internal::ProdquoTowardZero<internal::LongDivisionsHere>(a, b, c);
}

// Compile-time rows, for every form of the long division on every target: the compiler evaluates
// each one, so a wrong quotient, or undefined behaviour on the way to it, stops the build. P is
// the program's product 0x5555555555555556 · 0x5555555555555555; M = (2^63 - 1)^2; T = 2^126, the
// largest product.
constexpr bool EveryDivision(const Wide128& p, std::uint64_t d, std::uint64_t want) {
  return internal::ForEachLongDivision([&p, d, want](auto form, const char* /*name*/) {
    return internal::DivideTruncated<decltype(form), false>(p, d).low == want;
  });
}
constexpr Wide128 kP{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C};
constexpr Wide128 kM{0x00000001, 0x00000000, 0xFFFFFFFF, 0x3FFFFFFF};
constexpr Wide128 kT{0, 0, 0, 0x40000000};
// single word, the top word not below d
static_assert(EveryDivision(kP, 3, 0xF684BDA12F684BDA));
static_assert(EveryDivision(kP, 0xFFFFFFFF, 0x8E38E38E71C71C72));
static_assert(EveryDivision(kT, 2, 0));
static_assert(EveryDivision(kM, 0xFFFFFFFF, 0x3FFFFFFF3FFFFFFF));
static_assert(EveryDivision(kP, 1, 0xE38E38E38E38E38E));
// the long division, from the smallest two-word divisor to the largest
static_assert(EveryDivision(kP, 0x100000000, 0x71C71C71E38E38E3));
static_assert(EveryDivision(kP, 0x1000000000000000, 0xC71C71C71C71C71E));
static_assert(EveryDivision(kP, 0x7FFFFFFE00000001, 0x38E38E39C71C71CA));
static_assert(EveryDivision(kM, 0x7FFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF));
static_assert(EveryDivision(kM, 0x8000000000000000, 0x7FFFFFFFFFFFFFFE));
static_assert(EveryDivision(kT, 0x8000000000000000, 0x8000000000000000));
static_assert(EveryDivision(kT, 0x7FFFFFFFFFFFFFFF, 0x8000000000000001));
static_assert(EveryDivision(kT, 0x100000001, 0xC00000003FFFFFFF));  // an odd divisor
// the whole routine on the tests' edge rows (edge_rows.h), in every form, factors swapped too
template <typename Divisions>
constexpr bool EdgeRowsHold() {
  return internal::EveryRowBothWays(
      internal::kProdquoRows, [](std::uint64_t a, std::uint64_t b, const internal::ProdquoRow& t) {
        return static_cast<std::uint64_t>(internal::ProdquoTowardZero<Divisions>(
                   internal::ToSigned<64>(a), internal::ToSigned<64>(b),
                   internal::ToSigned<64>(t.c))) == t.want;
      });
}
static_assert(internal::ForEachLongDivision([](auto form, const char* /*name*/) {
  return EdgeRowsHold<decltype(form)>();
}));
// the whole routine: signs, wrapping, the zero second factor
static_assert(ProdquoOf(-7, 1, 2) == -3 && ProdquoOf(7, -1, 2) == -3 && ProdquoOf(7, 1, -2) == -3);
static_assert(ProdquoOf(-7, -1, 2) == 3 && ProdquoOf(-7, -1, -2) == -3);
static_assert(ProdquoOf(INT64_MIN, -1, 1) == INT64_MIN && ProdquoOf(INT64_MIN, 1, -1) == INT64_MIN);
static_assert(ProdquoOf(INT64_MAX, INT64_MAX, INT64_MAX) == INT64_MAX);
static_assert(ProdquoOf(INT64_MIN, INT64_MIN, INT64_MIN) == INT64_MIN);
static_assert(ProdquoOf(INT64_MIN, 0, -1) == 0 && ProdquoOf(0, INT64_MIN, 3) == 0);
static_assert(ProdquoOf(-0x5555555555555556, 0x5555555555555555, 0x1000000000000000) ==
              0x38E38E38E38E38E2);

}  // namespace

std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c) { return ProdquoOf(a, b, c); }

}  // namespace wide_arith
