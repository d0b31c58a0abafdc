// SPDX-License-Identifier: MIT
// wide_compare: a·b/c for one fixed set of operands, three ways. The plain 64-bit product wraps
// before the division and gives a wrong quotient; Prodquo and MulShr64 hold the product exactly
// in 128 bits and agree on the true quotient's low 64 bits.
#include <wide_arith/wide_arith.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

static_assert(sizeof(unsigned) >= sizeof(std::uint32_t), "%08X prints an unsigned int");

// The operands. a is negative, with magnitude 0x5555555555555556; c is 2^60 and n the same scale.
constexpr std::int64_t kA = -0x5555555555555556;  // bit pattern 0xAAAAAAAAAAAAAAAA
constexpr std::int64_t kB = 0x5555555555555555;
constexpr std::int64_t kC = 0x1000000000000000;
constexpr std::uint8_t kN = 60;

// a·b modulo 2^64, read as a signed value: the product as plain 64-bit arithmetic leaves it. The
// multiplication is done on the unsigned bit patterns because a signed one that overflows is
// undefined. int64_t is two's complement without padding bits, so copying the bits is the
// defined way back.
std::int64_t WrappingProduct(std::int64_t a, std::int64_t b) {
  const std::uint64_t p = static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b);
  std::int64_t wrapped = 0;
  std::memcpy(&wrapped, &p, sizeof wrapped);
  return wrapped;
}

void PrintResult(const char* format, std::int64_t result) {
  const auto bits = static_cast<std::uint64_t>(result);
  std::printf(format, static_cast<unsigned>(bits >> 32), static_cast<unsigned>(bits & 0xFFFFFFFFU));
}

}  // namespace

int main() {
  // kC is neither 0 nor -1, so the plain division cannot fail or overflow.
  PrintResult("Plain result: \t\t%08X %08X\n", WrappingProduct(kA, kB) / kC);
  PrintResult("Prodquo result: \t%08X %08X\n", wide_arith::Prodquo(kA, kB, kC));
  PrintResult("MulShr64 result: \t%08X %08X\n", wide_arith::MulShr64(kA, kB, kN));
  // Output is buffered; a device that cannot take it (a full disk, a closed pipe) shows up here,
  // and a program whose output was lost must not report success.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    const int error = errno;
    (void)std::fprintf(stderr, "wide_compare: cannot write to standard output: %s\n",
                       std::strerror(error));
    return EXIT_FAILURE;
  }
  return 0;
}
