// SPDX-License-Identifier: MIT
// The ratio's arithmetic at 8 bits (4-bit half words), the same code as the 64-bit Ratio's, on
// every input: each a, b and c from -128 to 127 (c != 0), in every rounding mode, against exact
// arithmetic on int, and the unsigned ratio's on each a, b and c from 0 to 255. Each form is
// checked: the wrapped quotient, the overflow, the clamped quotient and the remainder a·b - q·c
// (modulo 2^8, unsigned), rounded by the estimate's offset and, as the remainder forms round, by
// the remainder. Prints each failure (the first few), then "N passed, M failed".
#include <cstdint>
#include <cstdio>

#include "wide_arith/wide_arith.h"

namespace {

namespace ri = wide_arith::detail;
using wide_arith::Rounding;

constexpr unsigned kBits = 8;
constexpr int kLow = -128;
constexpr int kHigh = 127;

// The exact quotient of num/den rounded as asked, for den != 0.
int RoundedQuotient(int num, int den, Rounding rounding) {
  if (den < 0) {
    num = -num;
    den = -den;
  }
  const int floor = num >= 0 ? num / den : -((-num + den - 1) / den);
  const int rem = num - floor * den;  // 0 <= rem < den
  const int ceil = floor + (rem != 0 ? 1 : 0);
  const bool up_is_away = num >= 0;
  switch (rounding) {
    case Rounding::kTowardZero:
      return up_is_away ? floor : ceil;
    case Rounding::kAwayFromZero:
      return up_is_away ? ceil : floor;
    case Rounding::kTowardNegative:
      return floor;
    case Rounding::kTowardPositive:
      return ceil;
    case Rounding::kTiesToEven:
      if (2 * rem != den) {
        return 2 * rem > den ? floor + 1 : floor;
      }
      return floor % 2 == 0 ? floor : floor + 1;
    case Rounding::kTiesToAway:
      if (2 * rem != den) {
        return 2 * rem > den ? floor + 1 : floor;
      }
      return up_is_away ? floor + 1 : floor;
  }
  return floor;
}

// One value in the lanes' form of the ratio's division: any lanes type but detail::OneValue takes
// the vectors' steps.
struct AnotherValue : ri::OneValue {};

// q as an 8-bit two's complement value.
int Wrapped(int q) {
  return static_cast<int>(static_cast<std::int8_t>(static_cast<std::uint8_t>(q & 0xFF)));
}

}  // namespace

int main() {
  long passed = 0;
  long failed = 0;
  const auto check = [&](bool ok, const char* what, int a, int b, int c, int mode, long got,
                         long want) {
    if (ok) {
      ++passed;
      return;
    }
    if (++failed <= 10) {
      std::printf("FAILED: %s, a = %d, b = %d, c = %d, rounding %d: got %ld, want %ld\n", what, a,
                  b, c, mode, got, want);
    }
  };
  for (int c = kLow; c <= kHigh; ++c) {
    if (c == 0) {
      continue;
    }
    for (int b = kLow; b <= kHigh; ++b) {
      const ri::Record<kBits> ratio = ri::Make<kBits>(b, c);
      for (int a = kLow; a <= kHigh; ++a) {
        for (int mode = 0; mode < 6; ++mode) {
          const auto rounding = static_cast<Rounding>(mode);
          const int q = RoundedQuotient(a * b, c, rounding);
          const ri::Result<std::int64_t> got = ri::Apply<kBits>(ratio, std::int64_t{a}, rounding);
          const bool overflow = q < kLow || q > kHigh;
          const int saturated = q < kLow ? kLow : q > kHigh ? kHigh : q;
          check(got.value == Wrapped(q), "quotient", a, b, c, mode, static_cast<long>(got.value),
                Wrapped(q));
          check(got.overflow == overflow, "overflow", a, b, c, mode, got.overflow ? 1 : 0,
                overflow ? 1 : 0);
          check(got.saturated == saturated, "clamped quotient", a, b, c, mode,
                static_cast<long>(got.saturated), saturated);
          check(got.remainder == a * b - q * c, "remainder", a, b, c, mode,
                static_cast<long>(got.remainder), a * b - q * c);
          const auto by_remainder = ri::Apply<kBits, std::int64_t, true>(ratio, a, rounding);
          check(by_remainder.value == got.value && by_remainder.overflow == got.overflow,
                "quotient read from the remainder", a, b, c, mode,
                static_cast<long>(by_remainder.value), static_cast<long>(got.value));
        }
      }
    }
  }
  // The vectors' form of the division, which forms |a|·F_hi + (|a|·F_lo's high word) as one
  // product plus a word, with the offset in the product's columns, run on one value: the same
  // quotient and remainder as the scalar call's for every magnitude and every ratio of
  // 8-bit magnitudes, with each offset a mode takes (none, one half, one half to even, all ones);
  // and with F's top three half words, for every ratio whose d allows them.
  using W = ri::Width<kBits>;
  const std::uint64_t offsets[][2] = {{0, 0}, {W::kTop, 0}, {W::kTop, 1}, {W::kMask, 0}};
  for (int c = 1; c <= 255; ++c) {
    for (int b = 0; b <= 255; ++b) {
      const ri::Record<kBits> ratio =
          ri::MakeOf<kBits>(static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(c), 0, 0);
      for (std::uint64_t a = 0; a <= 255; ++a) {
        for (int k = 0; k < 4; ++k) {
          const auto one = ri::Divide<kBits>(ratio, a, offsets[k][0], offsets[k][1]);
          const auto fused =
              ri::Divide<kBits, AnotherValue>(ratio, a, offsets[k][0], offsets[k][1]);
          const bool same = one.low == fused.low && one.above == fused.above &&
                            one.fraction.cut == fused.fraction.cut &&
                            one.fraction.half == fused.fraction.half &&
                            one.fraction.above_half == fused.fraction.above_half &&
                            one.remainder == fused.remainder;
          check(same, "the vectors' division (mode: the offset's index)", static_cast<int>(a), b, c,
                k, static_cast<long>(fused.low), static_cast<long>(one.low));
          if (ri::ThreeHalvesHold(ratio)) {
            const auto three =
                ri::Divide<kBits, AnotherValue, ri::Terms::kBoth, ri::FHalves::kThree>(
                    ri::InThreeHalves(ratio), a, offsets[k][0] >> W::kHalf, offsets[k][1]);
            check(three.low == one.low && three.above == one.above &&
                      three.remainder == one.remainder,
                  "three half words of F (mode: the offset's index)", static_cast<int>(a), b, c, k,
                  static_cast<long>(three.low), static_cast<long>(one.low));
          }
        }
      }
    }
  }
  // Unsigned: a, b and c from 0 to 255, where toward negative is toward zero and toward positive
  // away from it, since nothing is negative.
  for (int c = 1; c <= 255; ++c) {
    for (int b = 0; b <= 255; ++b) {
      const ri::Record<kBits> ratio =
          ri::MakeUnsigned<kBits>(static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(c));
      for (int a = 0; a <= 255; ++a) {
        for (int mode = 0; mode < 6; ++mode) {
          const auto rounding = static_cast<Rounding>(mode);
          const int q = RoundedQuotient(a * b, c, rounding);
          const ri::Result<std::uint64_t> got =
              ri::Apply<kBits>(ratio, static_cast<std::uint64_t>(a), rounding);
          const bool overflow = q > 255;
          const int saturated = overflow ? 255 : q;
          const int remainder = (a * b - q * c) & 0xFF;
          check(got.value == static_cast<std::uint64_t>(q & 0xFF), "unsigned quotient", a, b, c,
                mode, static_cast<long>(got.value), q & 0xFF);
          check(got.overflow == overflow, "unsigned overflow", a, b, c, mode, got.overflow ? 1 : 0,
                overflow ? 1 : 0);
          check(got.saturated == static_cast<std::uint64_t>(saturated), "unsigned clamped quotient",
                a, b, c, mode, static_cast<long>(got.saturated), saturated);
          check(got.remainder == static_cast<std::uint64_t>(remainder), "unsigned remainder", a, b,
                c, mode, static_cast<long>(got.remainder), remainder);
          const auto by_remainder =
              ri::Apply<kBits, std::uint64_t, true>(ratio, static_cast<std::uint64_t>(a), rounding);
          check(by_remainder.value == got.value && by_remainder.overflow == got.overflow,
                "unsigned quotient read from the remainder", a, b, c, mode,
                static_cast<long>(by_remainder.value), static_cast<long>(got.value));
        }
      }
    }
  }
  std::printf(
      "ratio at %u bits: every a, b and c (c != 0) in every mode, signed and unsigned, %ld "
      "checks\n",
      kBits, passed + failed);
  std::printf("%ld passed, %ld failed\n", passed, failed);
  return failed == 0 ? 0 : 1;
}
