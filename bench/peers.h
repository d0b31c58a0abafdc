// SPDX-License-Identifier: MIT
// The same two functions as the library, computed by its peers, out of line as the library's are:
// native __int128 where the compiler has it, Boost.Multiprecision's int128_t where installed,
// FFmpeg's av_rescale_rnd where libavutil is; and the library's rounding, checked, saturating and
// remainder forms, to be timed against its plain routines.
#ifndef WIDE_ARITH_BENCH_PEERS_H_
#define WIDE_ARITH_BENCH_PEERS_H_

#include <cstdint>

namespace bench {

// The workloads a peer runs: the general ones, the ratio ones (one b and c for every set), or both;
// and the unsigned ones, whose operands are read as std::uint64_t.
enum Runs { kGeneral = 1, kRatio = 2, kBoth = 3, kUnsigned = 4 };

// A peer of the unsigned workloads has the unsigned functions instead, and the loop passes them the
// operands' bit patterns.
struct Peer {
  const char* name;
  std::int64_t (*prodquo)(std::int64_t, std::int64_t, std::int64_t);   // or null
  std::int64_t (*mulshr64)(std::int64_t, std::int64_t, std::uint8_t);  // or null
  bool positive_only;  // defined only for b >= 0 and c > 0 (FFmpeg's av_rescale_rnd)
  int runs;            // a Runs
  // Called with the workload's b and c before its calls, which then read what it made rather
  // than b and c: the library's Ratio. Null for the others.
  void (*prepare)(std::int64_t, std::int64_t);
  std::uint64_t (*uprodquo)(std::uint64_t, std::uint64_t, std::uint64_t) = nullptr;
  std::uint64_t (*umulshr64)(std::uint64_t, std::uint64_t, std::uint8_t) = nullptr;
};

// The library first, then each peer that this build has.
const Peer* Peers(int* count);

}  // namespace bench

#endif  // WIDE_ARITH_BENCH_PEERS_H_
