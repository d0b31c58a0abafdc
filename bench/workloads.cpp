// SPDX-License-Identifier: MIT
#include "workloads.h"

#include <random>

namespace bench {
namespace {

// A magnitude of 1 to 63 bits, below 2^bits, with a random sign.
std::int64_t Random(std::mt19937_64& rng, unsigned bits, std::uint64_t at_least = 0) {
  std::uint64_t m = 0;
  // Redraws until m reaches at_least, which keeps the accepted values uniform; at_least must be
  // below 2^bits or the loop never ends. With at_least 0 the first draw is taken, so 0 can come
  // out.
  do {
    m = rng() >> (64 - bits);
  } while (m < at_least);
  const auto v = static_cast<std::int64_t>(m);  // bits <= 63: no conversion out of range
  return (rng() & 1) != 0 ? -v : v;
}

}  // namespace

const char* Name(Workload w) {
  switch (w) {
    case Workload::kUnitDivisor:
      return "prodquo_unit";
    case Workload::kWordDivisor:
      return "prodquo_word";
    case Workload::kLongDivisor:
      return "prodquo_long";
    case Workload::kTimestamp:
      return "prodquo_timestamp";
    case Workload::kShift:
      return "mulshr64";
  }
  return "";
}

bool IsShift(Workload w) { return w == Workload::kShift; }

std::vector<Operands> Make(Workload w) {
  // The seed depends on the workload alone, so a workload gets the same operands on every run.
  std::mt19937_64 rng(0xBE4C4 + static_cast<unsigned>(w));
  std::vector<Operands> sets(kSetsPerWorkload);
  for (Operands& s : sets) {
    s.a = Random(rng, 63);
    s.b = Random(rng, 63);
    s.n = 0;
    switch (w) {
      case Workload::kUnitDivisor:
        s.c = (rng() & 1) != 0 ? -1 : 1;
        break;
      case Workload::kWordDivisor:
        s.c = Random(rng, 32, 2);
        break;
      case Workload::kLongDivisor:
        s.c = Random(rng, 63, std::uint64_t{1} << 32);
        break;
      case Workload::kTimestamp: {
        const unsigned bits = (rng() & 1) != 0 ? 32 : 60;
        s.a = Random(rng, 50);
        s.b = Random(rng, bits, 1);
        // c is at least 2^(bits - 8) and b is below 2^bits, so |b/c| is below 2^8. With |a| below
        // 2^50 the quotient stays below 2^58 and fits in 64 bits.
        s.c = Random(rng, bits, std::uint64_t{1} << (bits - 8));
        break;
      }
      case Workload::kShift:
        s.c = 1;
        s.n = static_cast<std::uint8_t>(rng() % 128);
        break;
    }
  }
  return sets;
}

}  // namespace bench
