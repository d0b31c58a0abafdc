// SPDX-License-Identifier: MIT
// The ratio's array form timed without Google Benchmark, so that it runs on every target (wasm32
// under Node included): 90 kHz ticks to nanoseconds on 65,536 random 50-bit timestamps, toward
// zero and ties to even, the best of 15 repetitions of 10 calls, in the vector form that
// WIDE_ARITH_VECTOR allows. Run it once a form to compare them.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "wide_arith/wide_arith.h"

int main() {
  constexpr std::size_t kLength = 1 << 16;
  std::vector<std::int64_t> a(kLength);
  std::vector<std::int64_t> q(kLength);
  std::uint64_t x = 0x9E3779B97F4A7C15U;  // xorshift64, with random signs
  for (std::int64_t& v : a) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    v = static_cast<std::int64_t>(x) >> 13;
  }
  wide_arith_ratio ratio;
  if (wide_arith_ratio_init(&ratio, 1000000000, 90000) != WIDE_ARITH_OK) {
    return 1;
  }
  const wide_arith_rounding modes[] = {WIDE_ARITH_TOWARD_ZERO, WIDE_ARITH_TIES_TO_EVEN};
  double best[] = {1e9, 1e9};
  for (int repetition = 0; repetition < 15; ++repetition) {
    for (int m = 0; m < 2; ++m) {
      const auto start = std::chrono::steady_clock::now();
      for (int call = 0; call < 10; ++call) {
        wide_arith_ratio_prodquo_n(q.data(), &ratio, a.data(), kLength, modes[m]);
      }
      const std::chrono::duration<double, std::nano> took =
          std::chrono::steady_clock::now() - start;
      best[m] = std::min(best[m], took.count() / (10.0 * kLength));
    }
  }
  std::printf("%s: toward zero %.2f ns, ties to even %.2f ns an element (q[0] = %" PRId64 ")\n",
              wide_arith_vector_form(), best[0], best[1], q[0]);
  return 0;
}
