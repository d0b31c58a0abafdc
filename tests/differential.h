// SPDX-License-Identifier: MIT
// The differential run shared by the hosted test and the bare-metal runner: boundary-heavy random
// operand sets from a fixed seed, each through check.h against the oracle.
#ifndef WIDE_ARITH_TESTS_DIFFERENTIAL_H_
#define WIDE_ARITH_TESTS_DIFFERENTIAL_H_

#include <cstdint>
#include <random>

#include "bits.h"
#include "check.h"

namespace differential {

constexpr std::uint64_t kSeed = 0x5EED2026C0FFEE01;

// Operands where faults hide: fixed edge values, powers of two and their neighbours, and random
// values of random bit length (so that every path of the product and the division is taken), each
// with a random sign.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  std::int64_t Next() {
    static constexpr std::uint64_t kEdges[] = {
        0,
        1,
        2,
        3,
        0x7FFFFFFF,
        0x80000000,
        0xFFFFFFFE,
        0xFFFFFFFF,
        0x100000000,
        0x100000001,
        0x1FFFFFFFF,
        0xFFFFFFFF00000000,
        0x7FFFFFFFFFFFFFFF,
        0x8000000000000000,
        0xAAAAAAAAAAAAAAAA,
        0x5555555555555555,
        0x1000000000000000,
        0xFFFFFFFFFFFFFFFF,
    };
    const std::uint64_t pick = rng_();
    std::uint64_t m = 0;
    switch (pick % 4) {
      case 0:
        m = kEdges[(pick >> 8) % (sizeof kEdges / sizeof kEdges[0])];
        break;
      case 1:  // 2^k - 1, 2^k or 2^k + 1
        m = (std::uint64_t{1} << ((pick >> 8) % 64)) + (pick >> 16) % 3 - 1;
        break;
      default:  // a random value of random bit length
        m = rng_() >> ((pick >> 8) % 64);
        break;
    }
    return testing_bits::I64(((pick >> 32) & 1) != 0 ? 0 - m : m);
  }

 private:
  std::mt19937_64 rng_;
};

// Runs the first `cases` operand sets, every count from 0 to 255 equally often, and calls
// report(case number, const check::Mismatch&) for each result that differs, until `most` have.
// Returns how many differed.
template <typename Report>
int Run(long cases, int most, Report&& report) {
  Operands operands(kSeed);
  int found = 0;
  for (long i = 0; i < cases && found < most; ++i) {
    const std::int64_t a = operands.Next();
    const std::int64_t b = operands.Next();
    const std::int64_t c = operands.Next();
    const auto n = static_cast<std::uint8_t>(i % 256);
    found +=
        check::BothRoutines(a, b, c, n, [&report, i](const check::Mismatch& m) { report(i, m); });
  }
  return found;
}

}  // namespace differential

#endif  // WIDE_ARITH_TESTS_DIFFERENTIAL_H_
