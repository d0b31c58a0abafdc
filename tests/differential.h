// SPDX-License-Identifier: MIT
// The differential run shared by the hosted test and the bare-metal runner: boundary-heavy random
// operand sets from a fixed seed, each through check.h against the oracle.
#ifndef WIDE_ARITH_TESTS_DIFFERENTIAL_H_
#define WIDE_ARITH_TESTS_DIFFERENTIAL_H_

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>

#include "bits.h"
#include "check.h"
#include "oracle.h"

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

  // Operands made so that rounding has work at an edge: a·b/c or a·b/2^n exactly halfway between
  // two whole numbers (a tie), or a quotient within a few units of ±2^63 or ±2^64, where rounding
  // can carry it out of int64_t. `kind` picks which.
  struct Set {
    std::int64_t a, b, c;
    std::uint8_t n;
  };
  Set Made(unsigned kind) {
    const auto sign = [this](std::uint64_t m) {
      return testing_bits::I64((rng_() & 1) != 0 ? 0 - m : m);
    };
    const auto odd = [this](unsigned bits) { return (rng_() >> (64 - bits)) | 1; };
    switch (kind % 4) {
      case 0: {  // a·b/c = t·b/2 with t·b odd, c = 2k of 2 to 63 bits: word and long divisions
        const unsigned k_bits = 1 + static_cast<unsigned>(rng_() % 62);
        const std::uint64_t k = (rng_() >> (64 - k_bits)) | (std::uint64_t{1} << (k_bits - 1));
        const std::uint64_t t = odd(63 - k_bits);
        return Set{sign(k * t), sign(odd(63)), sign(2 * k), 0};
      }
      case 1: {  // a·b = odd·2^(n-1): the half bit alone
        const unsigned i = static_cast<unsigned>(rng_() % 63);
        const unsigned j = static_cast<unsigned>(rng_() % 63);
        const std::uint64_t a = odd(63 - i) << i;
        const std::uint64_t b = odd(63 - j) << j;
        return Set{sign(a), sign(b), sign(odd(40)), static_cast<std::uint8_t>(i + j + 1)};
      }
      case 2: {  // a·(c + δ)/c = a + a·δ/c, with |a| near 2^63 and δ small: near ±2^63
        static constexpr std::uint64_t kNear[] = {0x7FFFFFFFFFFFFFFF, 0x8000000000000000,
                                                  0x7FFFFFFFFFFFFFFE, 0xFFFFFFFF};
        const std::uint64_t c = (rng_() >> (1 + rng_() % 62)) | 2;
        const std::uint64_t delta = rng_() % 5;
        const std::uint64_t b = c + delta - 2 > 0x7FFFFFFFFFFFFFFF ? c : c + delta - 2;
        const std::uint64_t a = kNear[rng_() % 4];
        return Set{sign(a), sign(b), sign(c), static_cast<std::uint8_t>(rng_() % 64)};
      }
      default: {  // a·b/2^n near ±2^63 and ±2^64: b = 2^n ± small, n up to 62
        const unsigned n = static_cast<unsigned>(rng_() % 63);
        const std::uint64_t b = (std::uint64_t{1} << n) + rng_() % 5 - 2;
        const std::uint64_t a = (rng_() & 1) != 0 ? 0x7FFFFFFFFFFFFFFF : 0x8000000000000000;
        return Set{sign(a), sign(b == 0 ? 1 : b), sign(2 * b + 1 - (rng_() & 2)),
                   static_cast<std::uint8_t>(n + (rng_() & 1))};
      }
    }
  }

  // The same for unsigned operands, whose edges are 2^64 and a divisor above 2^63: a tie over
  // such a divisor, a quotient within a few units of 2^64, and a·b/2^n near 2^64 or, at n = 128,
  // near one half.
  Set MadeUnsigned(unsigned kind) {
    const auto top = [this] { return rng_() | 0x8000000000000000; };
    switch (kind % 3) {
      case 0: {  // a·b/c = (c/2)·odd/c, c even and above 2^63
        const std::uint64_t c = top() & ~std::uint64_t{1};
        return Set{testing_bits::I64(c >> 1), testing_bits::I64((rng_() >> (rng_() % 64)) | 1),
                   testing_bits::I64(c), 0};
      }
      case 1: {  // a·(c + δ)/c with a near 2^64: the quotient near 2^64, over every kind of c
        static constexpr std::uint64_t kNear[] = {UINT64_MAX, UINT64_MAX - 1, 0x8000000000000000};
        const std::uint64_t c = (rng_() >> (rng_() % 64)) | 2;
        const std::uint64_t b = c + rng_() % 5 - 2;
        return Set{testing_bits::I64(kNear[rng_() % 3]), testing_bits::I64(b), testing_bits::I64(c),
                   static_cast<std::uint8_t>(64 + rng_() % 2)};
      }
      default: {  // a·b/2^n with a·b near 2^(n+64), or at n = 128 near 2^127
        const unsigned n = static_cast<unsigned>(rng_() % 65);
        const std::uint64_t b =
            (n == 64 ? 0x8000000000000000 : std::uint64_t{1} << (n % 64)) + rng_() % 5 - 2;
        return Set{testing_bits::I64(UINT64_MAX - rng_() % 3), testing_bits::I64(b), 1,
                   static_cast<std::uint8_t>(n == 64 ? 128 : n)};
      }
    }
  }

 private:
  std::mt19937_64 rng_;
};

// The calls one operand set gets: both plain routines and their forms, then the rounding forms
// of both in one mode, the mode going round all six.
inline wide_arith::Rounding ModeOf(long i) {
  return static_cast<wide_arith::Rounding>((i / 7) % wide_arith::internal::kRoundingCount);
}

// Operand set i of the run: every count from 0 to 255 equally often among the random ones, and one
// set in eight made at a rounding edge. Called with i = 0, 1, 2, ... in turn on one Operands.
inline Operands::Set SetOf(Operands& operands, long i) {
  if (i % 8 == 7) {
    return operands.Made(static_cast<unsigned>(i / 8));
  }
  const std::int64_t a = operands.Next();
  const std::int64_t b = operands.Next();
  const std::int64_t c = operands.Next();
  return Operands::Set{a, b, c, static_cast<std::uint8_t>(i % 256)};
}

// The run's first line, the same on every host: the oracle, the operand sets and the forms that
// this build of the library runs. CI looks for it, to tell a run from an emulator that ran nothing.
inline void Banner(char* line, std::size_t size, long cases) {
  (void)std::snprintf(
      line, size,
      "oracle: %s; %ld operand sets; seed %#llx; the library runs the shift %s, "
      "the long division %s; each set through both routines and, in one rounding "
      "mode, every rounding form, and the Prodquo forms through a ratio of b and c; "
      "and the same for the unsigned routines on the sets' bit patterns, with the long "
      "division %s; every fourth set with an addend e through every MulAddDiv form, signed "
      "and unsigned",
      oracle::Name(), cases, static_cast<unsigned long long>(kSeed), check::ShiftFormInUse(),
      check::DivisionFormInUse(), check::Above63FormInUse());
}

// Runs the first `cases` operand sets (SetOf) through check.h, and calls report(case number, const
// check::Mismatch&) for each result that differs, until `most` have. Returns how many differed.
template <typename Report>
int Run(long cases, int most, Report&& report) {
  Operands operands(kSeed);
  Operands addends(kSeed ^ 0xE);  // its own stream, so that the sets stay as they were
  int found = 0;
  for (long i = 0; i < cases && found < most; ++i) {
    const Operands::Set s = SetOf(operands, i);
    const auto each = [&report, i](const check::Mismatch& m) { report(i, m); };
    found += check::BothRoutines(s.a, s.b, s.c, s.n, each);
    found += check::EveryForm(s.a, s.b, s.c, s.n, ModeOf(i), each);
    const Operands::Set u = i % 8 == 3 ? operands.MadeUnsigned(static_cast<unsigned>(i / 8)) : s;
    found += check::Unsigned(testing_bits::U64(u.a), testing_bits::U64(u.b), testing_bits::U64(u.c),
                             u.n, ModeOf(i), each);
    if (i % 4 == 0) {
      // One in four of these nearly cancels a·b, so that the sum is small or crosses 0.
      std::int64_t e = addends.Next();
      if (i % 16 == 4) {
        e = testing_bits::I64(static_cast<std::uint64_t>(i % 7) - 3 -
                              testing_bits::U64(s.a) * testing_bits::U64(s.b));
      }
      found += check::MulAddDivFormsOf(s.a, s.b, e, s.c, ModeOf(i), each);
      found +=
          check::MulAddDivFormsOf(testing_bits::U64(u.a), testing_bits::U64(u.b),
                                  testing_bits::U64(e), testing_bits::U64(u.c), ModeOf(i), each);
    }
  }
  return found;
}

}  // namespace differential

#endif  // WIDE_ARITH_TESTS_DIFFERENTIAL_H_
