// libFuzzer target: both routines against the 128-bit oracle on operands read from the input.
//
// The input is a, b and c as 8 bytes each, least significant byte first, then the count n as one
// byte; a shorter input is padded with zero bytes, a longer one cut.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "bits.h"
#include "oracle.h"
#include "wide_arith/wide_arith.h"

namespace {

constexpr std::size_t kSize = 25;

// Byte by byte, so that the operands are the same on a big-endian host.
std::int64_t Read64(const std::uint8_t* p) {
  std::uint64_t u = 0;
  for (int i = 7; i >= 0; --i) {
    u = (u << 8) | p[i];
  }
  return testing_bits::I64(u);
}

[[noreturn]] void Mismatch(const char* routine, std::int64_t a, std::int64_t b, long long last,
                           const char* what, std::int64_t got, std::int64_t want) {
  (void)std::fprintf(stderr, "%s(%lld, %lld, %lld) %s: got %lld, want %lld\n", routine,
                     static_cast<long long>(a), static_cast<long long>(b), last, what,
                     static_cast<long long>(got), static_cast<long long>(want));
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::uint8_t in[kSize] = {};
  for (std::size_t i = 0; i < size && i < kSize; ++i) {
    in[i] = data[i];
  }
  const std::int64_t a = Read64(in);
  const std::int64_t b = Read64(in + 8);
  const std::int64_t c = Read64(in + 16);
  const std::uint8_t n = in[24];

  if (c == 0) {
    try {
      const std::int64_t got = wide_arith::Prodquo(a, b, c);
      Mismatch("Prodquo", a, b, c, "returned for a zero divisor", got, 0);
    } catch (const std::domain_error&) {
      // the contract: a zero divisor throws
    }
  } else {
    const std::int64_t got = wide_arith::Prodquo(a, b, c);
    const std::int64_t want = oracle::Prodquo(a, b, c);
    if (got != want) {
      Mismatch("Prodquo", a, b, c, "differs", got, want);
    }
  }

  const std::int64_t got = wide_arith::MulShr64(a, b, n);
  const std::int64_t want = oracle::MulShr64(a, b, n);
  if (got != want) {
    Mismatch("MulShr64", a, b, n, "differs", got, want);
  }
  return 0;
}
