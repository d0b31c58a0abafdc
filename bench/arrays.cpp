// SPDX-License-Identifier: MIT
// The ratio's array forms against a loop of each peer a user would write instead, on whole
// arrays of timestamps: name/length/operands/who, the time for the array (items are elements).
// The vector form is the process's (WIDE_ARITH_VECTOR caps it); bench/arrays.py runs this once
// under each form and prints the time an element.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "wide_arith/wide_arith.h"

#if __has_include(<boost/multiprecision/cpp_int.hpp>) && !defined(WIDE_ARITH_BENCH_NO_BOOST)
#include <boost/multiprecision/cpp_int.hpp>
#define WIDE_ARITH_BENCH_BOOST 1
#endif
#if defined(WIDE_ARITH_BENCH_FFMPEG)
extern "C" {
#include <libavutil/mathematics.h>
}
#endif

namespace {

#if defined(__SIZEOF_INT128__)
__extension__ typedef __int128 Int128;
#endif

struct Workload {
  const char* name;
  std::int64_t b;
  std::int64_t c;
  unsigned bits;  // |a| < 2^bits
};
constexpr Workload kWorkloads[] = {
    {"ratio_90k_to_ns", 1'000'000'000, 90'000, 50},
    {"ratio_ns_to_90k", 90'000, 1'000'000'000, 50},
    {"ratio_48k_to_44k1", 44'100, 48'000, 50},
    {"ratio_tsc_to_us", 1'000'000, 2'419'200'000, 50},  // a 2.4192 GHz time-stamp counter
    {"multiply_ms_to_ns", 1'000'000, 1, 40},
};
constexpr std::size_t kLengths[] = {1024, 65536, 1048576};

std::vector<std::int64_t> Operands(std::size_t n, unsigned bits, bool positive) {
  std::mt19937_64 rng(0xA77A + n + bits);  // NOLINT(cert-msc32-c,cert-msc51-cpp): repeatable
  std::vector<std::int64_t> a(n);
  for (std::int64_t& x : a) {
    const auto magnitude = static_cast<std::int64_t>(rng() >> (64 - bits));
    x = positive || (rng() & 1) == 0 ? magnitude : -magnitude;
  }
  return a;
}

template <typename Body>
void Register(const Workload& w, std::size_t n, bool positive, const char* who, Body body) {
  const std::string name = std::string(w.name) + "/" + std::to_string(n) + "/" +
                           (positive ? "positive" : "random") + "/" + who;
  benchmark::RegisterBenchmark(name.c_str(), [=](benchmark::State& state) {
    const std::vector<std::int64_t> a = Operands(n, w.bits, positive);
    std::vector<std::int64_t> q(n);
    // b and c from memory at every call, so that no peer folds them.
    const Workload held = w;
    benchmark::DoNotOptimize(&held);
    const wide_arith::Ratio ratio(held.b, held.c);  // made once, as a user makes it
    benchmark::DoNotOptimize(&ratio);
    for (auto _ : state) {
      body(q.data(), a.data(), n, held, ratio);
      benchmark::DoNotOptimize(q.data());
      benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
  });
}

void RegisterAll() {
  for (const Workload& w : kWorkloads) {
    for (const std::size_t n : kLengths) {
      for (const bool positive : {false, true}) {
        Register(w, n, positive, "array",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& /*h*/,
                    const wide_arith::Ratio& ratio) { wide_arith::Prodquo(q, a, m, ratio); });
        Register(w, n, positive, "array_checked",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& /*h*/,
                    const wide_arith::Ratio& ratio) {
                   std::size_t first = 0;
                   wide_arith::CheckedProdquo(q, &first, a, m, ratio);
                   benchmark::DoNotOptimize(first);
                 });
        Register(w, n, positive, "array_ties_to_away",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& /*h*/,
                    const wide_arith::Ratio& ratio) {
                   wide_arith::Prodquo(q, a, m, ratio, wide_arith::Rounding::kTiesToAway);
                 });
        // The costliest mode of the scalar call: a tie told from a fraction above one half.
        Register(w, n, positive, "array_ties_to_even",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& /*h*/,
                    const wide_arith::Ratio& ratio) {
                   wide_arith::Prodquo(q, a, m, ratio, wide_arith::Rounding::kTiesToEven);
                 });
        Register(w, n, positive, "ratio_loop",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& /*h*/,
                    const wide_arith::Ratio& ratio) {
                   for (std::size_t i = 0; i < m; ++i) {
                     q[i] = wide_arith::Prodquo(a[i], ratio);
                   }
                 });
#if defined(__SIZEOF_INT128__)
        Register(w, n, positive, "native_int128_loop",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& h,
                    const wide_arith::Ratio& /*ratio*/) {
                   for (std::size_t i = 0; i < m; ++i) {
                     q[i] = static_cast<std::int64_t>(static_cast<Int128>(a[i]) * h.b / h.c);
                   }
                 });
#endif
#if defined(WIDE_ARITH_BENCH_BOOST)
        // The peer on a target without __int128 (32-bit x86). Boost's conversion to a 64-bit
        // integer saturates; every quotient here fits, so it is the value.
        Register(w, n, positive, "boost_int128_loop",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& h,
                    const wide_arith::Ratio& /*ratio*/) {
                   using boost::multiprecision::int128_t;
                   for (std::size_t i = 0; i < m; ++i) {
                     q[i] = static_cast<std::int64_t>(int128_t(a[i]) * h.b / h.c);
                   }
                 });
#endif
#if defined(WIDE_ARITH_BENCH_FFMPEG)
        Register(w, n, positive, "ffmpeg_loop",
                 [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& h,
                    const wide_arith::Ratio& /*ratio*/) {
                   for (std::size_t i = 0; i < m; ++i) {
                     q[i] = av_rescale_rnd(a[i], h.b, h.c, AV_ROUND_ZERO);
                   }
                 });
#endif
        if (w.c == 1) {
          // What a data engine writes for a multiply it must check: one overflow test an element.
          Register(w, n, positive, "mul_overflow_loop",
                   [](std::int64_t* q, const std::int64_t* a, std::size_t m, const Workload& h,
                      const wide_arith::Ratio& /*ratio*/) {
                     bool overflow = false;
                     for (std::size_t i = 0; i < m; ++i) {
                       overflow |= __builtin_mul_overflow(a[i], h.b, &q[i]);
                     }
                     benchmark::DoNotOptimize(overflow);
                   });
        }
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  RegisterAll();
  benchmark::AddCustomContext("vector_form", wide_arith_vector_form());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
