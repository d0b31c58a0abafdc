// SPDX-License-Identifier: MIT
// Google Benchmark: each workload through the library and each peer, on the same operand sets, in
// four variants: random signs or all positive operands, and a throughput loop (independent calls,
// which the processor may overlap) or a latency loop (each call's first operand depends on the
// previous result, so calls run one after another). bench/ratios.py runs it and prints the ratios.
//
//   bench [Google Benchmark flags]         the benchmarks
//   bench --count WORKLOAD VARIANT PEER    one latency pass, for callgrind (ratios.py does this)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bits.h"
#include "peers.h"

namespace {

struct Operands {
  std::int64_t a;
  std::int64_t b;
  std::int64_t c;  // the divisor, for Prodquo
  std::uint8_t n;  // the count, for MulShr64
};

enum class Workload {
  kUnit,
  kWord,
  kLong,
  kTimestamp,
  kRescale,
  kShift,
  kRatio90kToNs,
  kRatioNsTo90k,
  kRatio48kTo44k1,
  kRatio44k1To48k,
  kRatioAcpiToUs,
  kRatioUsToAcpi,
  kRatioLong,
  kUnsignedWord,
  kUnsignedLong,
  kUnsignedAbove63,
  kUnsignedShift,
};

// The ratio workloads: one b and c for every set, a random with |a| < 2^50.
struct FixedRatio {
  Workload workload;
  std::int64_t b;
  std::int64_t c;
};
constexpr FixedRatio kRatios[] = {
    {Workload::kRatio90kToNs, 1'000'000'000, 90'000},   // 90 kHz ticks to nanoseconds
    {Workload::kRatioNsTo90k, 90'000, 1'000'000'000},   // and back
    {Workload::kRatio48kTo44k1, 44'100, 48'000},        // 48 kHz samples to 44.1 kHz
    {Workload::kRatio44k1To48k, 48'000, 44'100},        // and back
    {Workload::kRatioAcpiToUs, 1'000'000, 3'579'545},   // the ACPI timer's 32-bit count to us
    {Workload::kRatioUsToAcpi, 3'579'545, 1'000'000},   // and back
    {Workload::kRatioLong, 0x2540BE3FF, 0x3B9ACA07FD},  // c >= 2^32: Prodquo's long division
};

const FixedRatio* RatioOf(Workload w) {
  const auto* found = std::find_if(std::begin(kRatios), std::end(kRatios),
                                   [w](const FixedRatio& r) { return r.workload == w; });
  return found == std::end(kRatios) ? nullptr : found;
}

struct WorkloadInfo {
  Workload workload;
  const char* name;
};

constexpr WorkloadInfo kWorkloads[] = {
    {Workload::kUnit, "prodquo_unit"},            // c = +-1
    {Workload::kWord, "prodquo_word"},            // 2 <= |c| < 2^32
    {Workload::kLong, "prodquo_long"},            // |c| >= 2^32: the long division
    {Workload::kTimestamp, "prodquo_timestamp"},  // |a| < 2^50; b, c < 2^32 or < 2^60, half each
    {Workload::kRescale, "prodquo_rescale"},      // |a| < 2^50; 1 <= b, c < 2^31: clock rates
    {Workload::kShift, "mulshr64"},               // n from 0 to 127
    {Workload::kRatio90kToNs, "ratio_90k_to_ns"},
    {Workload::kRatioNsTo90k, "ratio_ns_to_90k"},
    {Workload::kRatio48kTo44k1, "ratio_48k_to_44k1"},
    {Workload::kRatio44k1To48k, "ratio_44k1_to_48k"},
    {Workload::kRatioAcpiToUs, "ratio_acpi_to_us"},
    {Workload::kRatioUsToAcpi, "ratio_us_to_acpi"},
    {Workload::kRatioLong, "ratio_long"},
    // unsigned a and b below 2^64 ("random") or 2^63 ("positive"), and:
    {Workload::kUnsignedWord, "uprodquo_word"},        // 2 <= c < 2^32
    {Workload::kUnsignedLong, "uprodquo_long"},        // 2^32 <= c below 2^64 or 2^63
    {Workload::kUnsignedAbove63, "uprodquo_above63"},  // 2^63 < c < 2^64, in both variants
    {Workload::kUnsignedShift, "umulshr64"},           // n from 0 to 128
};

bool IsUnsigned(Workload w) {
  return w == Workload::kUnsignedWord || w == Workload::kUnsignedLong ||
         w == Workload::kUnsignedAbove63 || w == Workload::kUnsignedShift;
}

// An unsigned operand's bit pattern, below 2^bits and at least at_least: 64 bits, or 63 for the
// all-positive variant.
// cppcheck-suppress constParameter ; cppcheck 2.10 takes the generator's call for a const one
std::int64_t RandomUnsigned(std::mt19937_64& rng, unsigned bits, std::uint64_t at_least = 0) {
  std::uint64_t m = 0;
  do {
    m = rng() >> (64 - bits);
  } while (m < at_least);
  return testing_bits::I64(m);
}

constexpr std::size_t kSets = 65536;

// A magnitude below 2^bits and at least at_least, with a random sign unless positive.
std::int64_t Random(std::mt19937_64& rng, bool positive, unsigned bits,
                    std::uint64_t at_least = 0) {
  std::uint64_t m = 0;
  do {
    m = rng() >> (64 - bits);
  } while (m < at_least);
  const auto v = static_cast<std::int64_t>(m);  // bits <= 63: no conversion out of range
  return !positive && (rng() & 1) != 0 ? -v : v;
}

std::vector<Operands> Make(Workload w, bool positive) {
  std::mt19937_64 rng(0xBE4C4 + static_cast<unsigned>(w));
  std::vector<Operands> sets(kSets);
  for (Operands& s : sets) {
    s.a = Random(rng, positive, 63);
    s.b = Random(rng, positive, 63);
    s.c = 1;
    s.n = 0;
    switch (w) {
      case Workload::kUnit:
        s.c = Random(rng, positive, 1, 1);
        break;
      case Workload::kWord:
        s.c = Random(rng, positive, 32, 2);
        break;
      case Workload::kLong:
        s.c = Random(rng, positive, 63, std::uint64_t{1} << 32);
        break;
      case Workload::kTimestamp: {
        const unsigned bits = (rng() & 1) != 0 ? 32 : 60;
        s.a = Random(rng, positive, 50);
        s.b = Random(rng, positive, bits, 1);
        s.c = Random(rng, positive, bits, std::uint64_t{1} << (bits - 8));
        break;
      }
      case Workload::kRescale:
        s.a = Random(rng, positive, 50);
        s.b = Random(rng, positive, 31, 1);
        s.c = Random(rng, positive, 31, 1);
        break;
      case Workload::kShift:
        s.n = static_cast<std::uint8_t>(rng() % 128);
        break;
      case Workload::kUnsignedWord:
      case Workload::kUnsignedLong:
      case Workload::kUnsignedAbove63:
      case Workload::kUnsignedShift: {
        const unsigned bits = positive ? 63 : 64;
        s.a = RandomUnsigned(rng, bits);
        s.b = RandomUnsigned(rng, bits);
        s.c = w == Workload::kUnsignedWord ? RandomUnsigned(rng, 32, 2)
              : w == Workload::kUnsignedLong
                  ? RandomUnsigned(rng, bits, std::uint64_t{1} << 32)
                  : testing_bits::I64(std::uint64_t{1} << 63 | (rng() | 1));
        s.n = static_cast<std::uint8_t>(rng() % 129);
        break;
      }
      default:  // a ratio workload
        s.a = Random(rng, positive, 50);
        s.b = RatioOf(w)->b;
        s.c = RatioOf(w)->c;
        break;
    }
  }
  return sets;
}

// Zero, read where the compiler cannot see it: `x | (last & zero)` is x, but only once the last
// result is known, which makes each call wait for the one before.
volatile std::int64_t zero_source = 0;

// Whether the peer computes this workload on these operands.
bool Computes(const bench::Peer& peer, Workload w, bool positive) {
  if (peer.positive_only && !positive) {
    return false;
  }
  const int kind = IsUnsigned(w)           ? bench::kUnsigned
                   : RatioOf(w) != nullptr ? bench::kRatio
                                           : bench::kGeneral;
  if ((peer.runs & kind) == 0) {
    return false;
  }
  const bool shift = w == Workload::kShift || w == Workload::kUnsignedShift;
  return shift ? (peer.mulshr64 != nullptr || peer.umulshr64 != nullptr)
               : (peer.prodquo != nullptr || peer.uprodquo != nullptr);
}

// One pass over the sets; the sum keeps every result alive. An unsigned peer gets the operands'
// bit patterns.
template <bool kShift, bool kLatency, bool kUnsigned>
std::uint64_t Pass(const bench::Peer& peer, const std::vector<Operands>& sets, std::int64_t zero) {
  using testing_bits::U64;
  std::uint64_t sum = 0;
  std::int64_t last = 0;
  for (const Operands& s : sets) {
    const std::int64_t a = kLatency ? s.a | (last & zero) : s.a;
    if constexpr (kUnsigned) {
      last = testing_bits::I64(kShift ? peer.umulshr64(U64(a), U64(s.b), s.n)
                                      : peer.uprodquo(U64(a), U64(s.b), U64(s.c)));
    } else {
      last = kShift ? peer.mulshr64(a, s.b, s.n) : peer.prodquo(a, s.b, s.c);
    }
    sum += static_cast<std::uint64_t>(last);
  }
  return sum;
}

using PassFunction = std::uint64_t (*)(const bench::Peer&, const std::vector<Operands>&,
                                       std::int64_t);

template <bool kUnsigned>
PassFunction PassOf(Workload w, bool latency) {
  if (w == Workload::kShift || w == Workload::kUnsignedShift) {
    return latency ? Pass<true, true, kUnsigned> : Pass<true, false, kUnsigned>;
  }
  return latency ? Pass<false, true, kUnsigned> : Pass<false, false, kUnsigned>;
}
PassFunction PassFor(Workload w, bool latency, const bench::Peer& peer) {
  const bool is_unsigned = peer.prodquo == nullptr && peer.mulshr64 == nullptr;
  return is_unsigned ? PassOf<true>(w, latency) : PassOf<false>(w, latency);
}

// What the peer makes of the workload's b and c before its calls, where it makes anything.
void Prepare(const bench::Peer& peer, const std::vector<Operands>& sets) {
  if (peer.prepare != nullptr) {
    peer.prepare(sets.front().b, sets.front().c);
  }
}

void Run(benchmark::State& state, const bench::Peer* peer, PassFunction pass,
         const std::vector<Operands>* sets) {
  Prepare(*peer, *sets);
  const std::int64_t zero = zero_source;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark loop
    benchmark::DoNotOptimize(pass(*peer, *sets, zero));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(sets->size()));
}

// Out of line and named apart, so that callgrind can count exactly this pass:
//   valgrind --tool=callgrind --toggle-collect='*CountedPass*' bench --count ...
[[gnu::noinline]] std::uint64_t CountedPass(const bench::Peer& peer, PassFunction pass,
                                            const std::vector<Operands>& sets) {
  Prepare(peer, sets);
  return pass(peer, sets, zero_source);
}

int Count(const char* workload, const char* variant, const char* peer_name) {
  int count = 0;
  const bench::Peer* peers = bench::Peers(&count);
  for (const WorkloadInfo& w : kWorkloads) {
    for (int i = 0; i < count; ++i) {
      const bool positive = std::strcmp(variant, "positive") == 0;
      if (std::strcmp(workload, w.name) == 0 && std::strcmp(peer_name, peers[i].name) == 0 &&
          Computes(peers[i], w.workload, positive)) {
        const std::vector<Operands> sets = Make(w.workload, positive);
        const std::uint64_t sum = CountedPass(peers[i], PassFor(w.workload, true, peers[i]), sets);
        (void)std::printf("%zu calls, checksum %llx\n", sets.size(),
                          static_cast<unsigned long long>(sum));
        return 0;
      }
    }
  }
  (void)std::fprintf(stderr, "bench: no workload %s with peer %s here\n", workload, peer_name);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::strcmp(argv[1], "--count") == 0) {
    return Count(argv[2], argv[3], argv[4]);
  }
  int count = 0;
  const bench::Peer* peers = bench::Peers(&count);
#if !defined(__SIZEOF_INT128__)
  (void)std::fprintf(stderr, "native __int128: not available on this target, skipped\n");
#endif
#if !__has_include(<boost/multiprecision/cpp_int.hpp>)
  (void)std::fprintf(stderr, "Boost.Multiprecision: not installed (libboost-dev), skipped\n");
#endif
#if !defined(WIDE_ARITH_BENCH_FFMPEG)
  (void)std::fprintf(stderr, "FFmpeg's libavutil: not found for this target, skipped\n");
#endif
  // Names are workload/signs/loop/peer, e.g. prodquo_long/positive/latency/wide_arith.
  std::vector<std::vector<Operands>> sets;
  sets.reserve(2 * (sizeof kWorkloads / sizeof kWorkloads[0]));
  for (const WorkloadInfo& w : kWorkloads) {
    for (const bool positive : {false, true}) {
      sets.push_back(Make(w.workload, positive));
      for (const bool latency : {false, true}) {
        for (int i = 0; i < count; ++i) {
          if (!Computes(peers[i], w.workload, positive)) {
            continue;
          }
          const std::string name = std::string(w.name) + (positive ? "/positive" : "/random") +
                                   (latency ? "/latency/" : "/throughput/") + peers[i].name;
          benchmark::RegisterBenchmark(name.c_str(), Run, &peers[i],
                                       PassFor(w.workload, latency, peers[i]), &sets.back());
        }
      }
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
