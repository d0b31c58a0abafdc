// SPDX-License-Identifier: MIT
// The forms of each step timed against each other, for targets without Google Benchmark
// (wasm32 under Node, say): MulShr64's shift (random factors, counts from 0 to 127) and Prodquo's
// long division, each of its two other forms against the one for 32-bit registers (random
// factors, divisors from 2^32 to 2^63), random signs or all positive, in a
// throughput and a latency loop as in bench.cpp; the forms alternate within each repetition, and
// the median of the repetitions is printed.
//
//   forms [repetitions]
//   node --no-warnings cmake/run-wasi.mjs build/wasm32/bench/forms.wasm
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <vector>

#include "mulshr64.h"
#include "prodquo.h"

namespace {

namespace internal = wide_arith::internal;

struct Factors {
  std::int64_t a;
  std::int64_t b;
  std::int64_t c;  // 2^32 <= |c| < 2^63: the long division
  std::uint8_t n;
};

using Form = std::int64_t (*)(std::int64_t a, const Factors& s);

// Out of line, as the library's routines are.
[[gnu::noinline]] std::int64_t ShiftFor64(std::int64_t a, const Factors& s) {
  return internal::MulShr64In<internal::ShiftRightFor64>(a, s.b, s.n);
}
[[gnu::noinline]] std::int64_t ShiftFor32(std::int64_t a, const Factors& s) {
  return internal::MulShr64In<internal::ShiftRightFor32>(a, s.b, s.n);
}
[[gnu::noinline]] std::int64_t DivideFor64(std::int64_t a, const Factors& s) {
  return internal::ProdquoTowardZero<
      internal::WithLongDivision<internal::LongDivisionForm::kFor64>>(a, s.b, s.c);
}
[[gnu::noinline]] std::int64_t DivideFor32(std::int64_t a, const Factors& s) {
  return internal::ProdquoTowardZero<
      internal::WithLongDivision<internal::LongDivisionForm::kFor32>>(a, s.b, s.c);
}
[[gnu::noinline]] std::int64_t DivideAddBack(std::int64_t a, const Factors& s) {
  return internal::ProdquoTowardZero<
      internal::WithLongDivision<internal::LongDivisionForm::kAddBack>>(a, s.b, s.c);
}

// Two forms of a step, timed against each other: the ratio is the first's time over the second's.
struct Forms {
  const char* step;
  const char* first_name;
  Form first;
  const char* second_name;
  Form second;
};
constexpr Forms kForms[] = {
    {"MulShr64, shift", "64-bit", ShiftFor64, "32-bit", ShiftFor32},
    {"Prodquo, long division", "64-bit", DivideFor64, "32-bit", DivideFor32},
    {"Prodquo, long division", "add back", DivideAddBack, "32-bit", DivideFor32},
};

std::vector<Factors> Make(bool positive) {
  // NOLINTNEXTLINE(cert-msc32-c,cert-msc51-cpp): the same operands in every run, on purpose
  std::mt19937_64 rng(0xF0285);
  std::vector<Factors> sets(65536);
  for (Factors& s : sets) {
    const auto factor = [&rng, positive]() {
      const auto v = static_cast<std::int64_t>(rng() >> 1);
      return !positive && (rng() & 1) != 0 ? -v : v;
    };
    s.a = factor();
    s.b = factor();
    do {
      s.c = factor();
    } while (s.c > -0x100000000 && s.c < 0x100000000);
    s.n = static_cast<std::uint8_t>(rng() % 128);
  }
  return sets;
}

volatile std::int64_t zero_source = 0;  // zero, unknown to the compiler (see bench.cpp)
volatile std::uint64_t sink = 0;

// Nanoseconds a call over one pass of the sets.
double Pass(Form form, const std::vector<Factors>& sets, bool latency) {
  const std::int64_t zero = zero_source;
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t sum = 0;
  std::int64_t last = 0;
  for (const Factors& s : sets) {
    last = form(latency ? s.a | (last & zero) : s.a, s);
    sum += static_cast<std::uint64_t>(last);
  }
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  sink = sum;
  return took.count() / static_cast<double>(sets.size());
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  const long asked = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  const int repetitions = asked > 0 && asked < 10000 ? static_cast<int>(asked) : 31;
  for (const Forms& forms : kForms) {
    std::printf("%s: %s / %s, ns a call, median of %d repetitions\n", forms.step, forms.first_name,
                forms.second_name, repetitions);
    std::printf("%-20s %10s %10s %8s\n", "variant", forms.first_name, forms.second_name, "ratio");
    for (const bool positive : {false, true}) {
      const std::vector<Factors> sets = Make(positive);
      for (const bool latency : {false, true}) {
        std::vector<double> firsts;
        std::vector<double> seconds;
        std::vector<double> ratios;
        // Untimed passes first: a WebAssembly engine compiles a function again, optimised, once
        // it has run for a while, and until then its time says nothing.
        for (int r = 0; r < 20; ++r) {
          (void)Pass(forms.first, sets, latency);
          (void)Pass(forms.second, sets, latency);
        }
        for (int r = 0; r < repetitions; ++r) {
          firsts.push_back(Pass(forms.first, sets, latency));
          seconds.push_back(Pass(forms.second, sets, latency));
          ratios.push_back(firsts.back() / seconds.back());
        }
        std::printf("%-20s %10.2f %10.2f %7.2fx\n",
                    positive ? (latency ? "positive/latency" : "positive/throughput")
                             : (latency ? "random/latency" : "random/throughput"),
                    Median(firsts), Median(seconds), Median(ratios));
      }
    }
  }
  return 0;
}
