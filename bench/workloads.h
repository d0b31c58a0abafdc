// SPDX-License-Identifier: MIT
// Operand sets for the benchmarks: pre-generated, with random signs, so that branch prediction
// sees realistic mixes and nothing is constant-folded.
#ifndef WIDE_ARITH_BENCH_WORKLOADS_H_
#define WIDE_ARITH_BENCH_WORKLOADS_H_

#include <cstdint>
#include <vector>

namespace bench {

struct Operands {
  std::int64_t a;
  std::int64_t b;
  std::int64_t c;  // the divisor, for Prodquo
  std::uint8_t n;  // the count, for MulShr64
};

enum class Workload {
  kUnitDivisor,  // Prodquo, c = +-1
  kWordDivisor,  // Prodquo, 2 <= |c| < 2^32
  kLongDivisor,  // Prodquo, |c| >= 2^32: the 128-step path
  kTimestamp,    // Prodquo, a < 2^50, b and c both below 2^32 or both below 2^60, half and half
  kShift,        // MulShr64, random factors, n from 0 to 127
};

constexpr Workload kWorkloads[] = {Workload::kUnitDivisor, Workload::kWordDivisor,
                                   Workload::kLongDivisor, Workload::kTimestamp, Workload::kShift};

constexpr std::size_t kSetsPerWorkload = 65536;

const char* Name(Workload w);
bool IsShift(Workload w);
std::vector<Operands> Make(Workload w);

}  // namespace bench

#endif  // WIDE_ARITH_BENCH_WORKLOADS_H_
