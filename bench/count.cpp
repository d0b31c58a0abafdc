// SPDX-License-Identifier: MIT
// One pass of one workload through one implementation, for instruction counts:
//   valgrind --tool=callgrind --toggle-collect='Run*' bench_count prodquo_word wide_arith
// counts only the calls (and the loop around them); divide by the number of sets.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "peers.h"
#include "workloads.h"

namespace {

// Out of line, so that callgrind can collect exactly this loop.
__attribute__((noinline)) std::uint64_t Run(const bench::Peer& peer, bool shift,
                                            const std::vector<bench::Operands>& sets) {
  std::uint64_t sum = 0;
  for (const bench::Operands& s : sets) {
    sum += static_cast<std::uint64_t>(shift ? peer.mulshr64(s.a, s.b, s.n)
                                            : peer.prodquo(s.a, s.b, s.c));
  }
  return sum;
}

}  // namespace

int main(int argc, char** argv) {
  int count = 0;
  const bench::Peer* peers = bench::Peers(&count);
  if (argc != 3) {
    (void)std::fprintf(stderr, "usage: bench_count WORKLOAD IMPLEMENTATION\n");
    return 2;
  }
  for (const bench::Workload w : bench::kWorkloads) {
    for (int i = 0; i < count; ++i) {
      if (std::strcmp(argv[1], bench::Name(w)) == 0 && std::strcmp(argv[2], peers[i].name) == 0) {
        const std::vector<bench::Operands> sets = bench::Make(w);
        (void)std::printf("%zu calls, checksum %llx\n", sets.size(),
                          static_cast<unsigned long long>(Run(peers[i], bench::IsShift(w), sets)));
        return 0;
      }
    }
  }
  (void)std::fprintf(stderr, "bench_count: no workload %s with implementation %s here\n", argv[1],
                     argv[2]);
  return 2;
}
