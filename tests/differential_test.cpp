// SPDX-License-Identifier: MIT
// Both routines against an independent 128-bit oracle on boundary-heavy random operands.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <random>
#include <string>

#include "bits.h"
#include "check.h"
#include "oracle.h"
#include "register_width.h"

#ifndef WIDE_ARITH_DIFFERENTIAL_CASES
#define WIDE_ARITH_DIFFERENTIAL_CASES 1000000
#endif

namespace {

using testing_bits::I64;

constexpr std::uint64_t kSeed = 0x5EED2026C0FFEE01;
constexpr long kCases = WIDE_ARITH_DIFFERENTIAL_CASES;
constexpr int kMaxReported = 10;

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
    return I64(((pick >> 32) & 1) != 0 ? 0 - m : m);
  }

 private:
  std::mt19937_64 rng_;
};

TEST(Differential, BothRoutinesMatchTheOracle) {
  std::cout << "oracle: " << oracle::Name() << "; " << kCases << " operand sets; seed " << std::hex
            << std::showbase << kSeed << std::dec << "; the library runs the forms for "
            << wide_arith::internal::kRegisterBits << "-bit registers" << std::endl;
  Operands operands(kSeed);
  int reported = 0;
  for (long i = 0; i < kCases && reported < kMaxReported; ++i) {
    const std::int64_t a = operands.Next();
    const std::int64_t b = operands.Next();
    const std::int64_t c = operands.Next();
    const auto n = static_cast<std::uint8_t>(i % 256);  // every count, 0 to 255, equally often
    const std::string found = check::BothRoutines(a, b, c, n);
    if (!found.empty()) {
      ADD_FAILURE() << "seed " << std::hex << std::showbase << kSeed << std::dec << ", case " << i
                    << ":\n"
                    << found;
      ++reported;
    }
  }
}

}  // namespace
