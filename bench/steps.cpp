// SPDX-License-Identifier: MIT
// Two calls of each form of the long division, for bench/steps.py to count the instructions each
// executes under qemu: two fixed 128-bit products, each divided by a 63-bit divisor. A form whose
// code has no branch on the operands executes the same count for both.
#include <cstdint>

#include "prodquo.h"

namespace internal = wide_arith::internal;

// Out of line and with C names, so that the count can find each one by its symbol.
extern "C" {
[[gnu::noinline]] internal::DividedProduct wide_arith_steps_for64(internal::Wide128 p,
                                                                  std::uint64_t d) {
  return internal::LongDivisionFor64(p, d);
}
[[gnu::noinline]] internal::DividedProduct wide_arith_steps_for32(internal::Wide128 p,
                                                                  std::uint64_t d) {
  return internal::LongDivisionFor32(p, d);
}
[[gnu::noinline]] internal::DividedProduct wide_arith_steps_add_back(internal::Wide128 p,
                                                                     std::uint64_t d) {
  return internal::LongDivisionAddBack(p, d);
}
}

volatile std::uint64_t sink;

int main() {
  // The program's product 0x5555555555555556 · 0x5555555555555555, and (2^63 - 1)^2, whose
  // quotient bits differ.
  const internal::Wide128 p[] = {{0x8E38E38E, 0xE38E38E3, 0x71C71C71, 0x1C71C71C},
                                 {0x00000001, 0x00000000, 0xFFFFFFFF, 0x3FFFFFFF}};
  const std::uint64_t d[] = {0x7FFFFFFE00000001, 0x00000001F0000001};
  for (const auto form :
       {wide_arith_steps_for64, wide_arith_steps_for32, wide_arith_steps_add_back}) {
    for (int i = 0; i < 2; ++i) {
      const internal::DividedProduct q = form(p[i], d[i]);
      sink = q.quotient ^ q.remainder;
    }
  }
  return 0;
}

#if defined(__ARM_ARCH_6M__) || defined(__ARM_ARCH_7M__)
// Built for a microcontroller and run under qemu-arm's Linux emulation, which starts here with a
// stack but without the board's startup code; ends on an undefined instruction after main.
extern "C" [[noreturn]] void _start() {
  (void)main();
  __builtin_trap();
}
#endif
