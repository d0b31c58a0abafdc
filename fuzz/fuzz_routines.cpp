// SPDX-License-Identifier: MIT
// libFuzzer target: both routines and (a·b + e)/c, signed and unsigned, against the 128-bit oracle
// on operands read from the input.
//
// The input is a, b and c as 8 bytes each, least significant byte first, then the count n as one
// byte, the rounding mode of the rounding forms as one (modulo the number of modes) and e as 8
// bytes; a shorter input is padded with zero bytes, a longer one cut (run with -max_len=34).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "bits.h"
#include "check.h"

namespace {

constexpr std::size_t kSize = 34;

// Byte by byte, so that the operands are the same on a big-endian host.
std::int64_t Read64(const std::uint8_t* p) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) {
    u = (u << 8) | p[i];
  }
  return testing_bits::I64(u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t in[kSize] = {};
  for (std::size_t i = 0; i < size && i < kSize; ++i) {
    in[i] = data[i];
  }
  const auto report = [](const check::Mismatch& m) {
    char line[200];
    check::Describe(m, line, sizeof line);
    (void)std::fprintf(stderr, "%s\n", line);
  };
  const std::int64_t a = Read64(in);
  const std::int64_t b = Read64(in + 8);
  const std::int64_t c = Read64(in + 16);
  const std::int64_t e = Read64(in + 26);
  const auto mode =
      static_cast<wide_arith::Rounding>(in[25] % wide_arith::internal::kRoundingCount);
  // The unsigned routines read the same bytes as unsigned operands.
  const int found =
      check::BothRoutines(a, b, c, in[24], report) +
      check::EveryForm(a, b, c, in[24], mode, report) +
      check::Unsigned(testing_bits::U64(a), testing_bits::U64(b), testing_bits::U64(c), in[24],
                      mode, report) +
      check::MulAddDivFormsOf(a, b, e, c, mode, report) +
      check::MulAddDivFormsOf(testing_bits::U64(a), testing_bits::U64(b), testing_bits::U64(e),
                              testing_bits::U64(c), mode, report);
  if (found != 0) {
    std::abort();
  }
  return 0;
}
