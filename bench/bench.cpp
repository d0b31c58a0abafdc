// SPDX-License-Identifier: MIT
// Google Benchmark: each workload through the library and each peer, on the same operand sets.
// bench/ratios.py runs it with interleaved repetitions and prints the ratios to native __int128.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "peers.h"
#include "workloads.h"

namespace {

void Run(benchmark::State& state, const bench::Peer* peer, bench::Workload w,
         const std::vector<bench::Operands>* sets) {
  const bool shift = bench::IsShift(w);
  for (auto _ : state) {    // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    std::uint64_t sum = 0;  // consumes every result, so that no call can be dropped
    if (shift) {
      for (const bench::Operands& s : *sets) {
        sum += static_cast<std::uint64_t>(peer->mulshr64(s.a, s.b, s.n));
      }
    } else {
      for (const bench::Operands& s : *sets) {
        sum += static_cast<std::uint64_t>(peer->prodquo(s.a, s.b, s.c));
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets->size()));
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  const bench::Peer* peers = bench::Peers(&count);
#if !defined(__SIZEOF_INT128__)
  (void)std::fprintf(stderr, "native __int128: not available on this target, skipped\n");
#endif
#if !__has_include(<boost/multiprecision/cpp_int.hpp>)
  (void)std::fprintf(stderr, "Boost.Multiprecision: not installed (libboost-dev), skipped\n");
#endif
  std::vector<std::vector<bench::Operands>> sets;
  sets.reserve(sizeof bench::kWorkloads / sizeof bench::kWorkloads[0]);
  for (const bench::Workload w : bench::kWorkloads) {
    sets.push_back(bench::Make(w));
    for (int i = 0; i < count; ++i) {
      const std::string name = std::string(bench::Name(w)) + "/" + peers[i].name;
      benchmark::RegisterBenchmark(name.c_str(), Run, &peers[i], w, &sets.back());
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
