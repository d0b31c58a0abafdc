// SPDX-License-Identifier: MIT
// Small helpers shared by the tests, the fuzzer and the benchmark. They are written apart from the
// library's own, so that a fault there cannot hide itself here.
#ifndef WIDE_ARITH_TESTS_BITS_H_
#define WIDE_ARITH_TESTS_BITS_H_

#include <cstdint>

namespace testing_bits {

// The signed value with bit pattern u, so that tables can be written in hexadecimal. Converting an
// unsigned value above INT64_MAX is implementation-defined before C++20, so it is written out.
constexpr std::int64_t I64(std::uint64_t u) {
  return u <= static_cast<std::uint64_t>(INT64_MAX) ? static_cast<std::int64_t>(u)
                                                    : -static_cast<std::int64_t>(~u) - 1;
}

constexpr std::uint64_t U64(std::int64_t x) { return static_cast<std::uint64_t>(x); }

constexpr std::uint64_t Abs(std::int64_t x) { return x < 0 ? 0 - U64(x) : U64(x); }

}  // namespace testing_bits

#endif  // WIDE_ARITH_TESTS_BITS_H_
