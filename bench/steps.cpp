// SPDX-License-Identifier: MIT
// Two calls of each form of the long division, for bench/steps.py to count the instructions each
// executes under qemu: two fixed 128-bit products, each divided by a 63-bit divisor, and each form
// of the long division for an unsigned divisor above 2^63 on two more. A form whose code has no
// branch on the operands executes the same count for both. Then a ratio's call,
// rounded to nearest, on two values of a with one ratio, and Prodquo on two operand sets: one with
// a divisor of one word, one with a divisor that takes the long division; then on each set again
// with other signs, which must take the same path.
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
[[gnu::noinline]] internal::DividedProduct wide_arith_steps_above63_for64(internal::Wide128 p,
                                                                          std::uint64_t d) {
  return internal::LongDivisionAbove63For64(p, d);
}
[[gnu::noinline]] internal::DividedProduct wide_arith_steps_above63_for32(internal::Wide128 p,
                                                                          std::uint64_t d) {
  return internal::LongDivisionAbove63For32(p, d);
}
[[gnu::noinline]] std::int64_t wide_arith_steps_ratio(std::int64_t a,
                                                      const wide_arith::detail::Record<64>& ratio) {
  return wide_arith::detail::Apply(ratio, a, wide_arith::Rounding::kTiesToEven).value;
}
[[gnu::noinline]] std::int64_t wide_arith_steps_prodquo(std::int64_t a, std::int64_t b,
                                                        std::int64_t c) {
  return internal::ProdquoRounded<internal::LongDivisionsHere>(
             a, b, c, internal::RoundingConstant<wide_arith::Rounding::kTiesToEven>{})
      .value;
}
}

volatile std::uint64_t sink;
volatile std::int64_t operands[4][3] = {{-0x123456789ABCD, 1000000000, 90000},
                                        {0x5555555555555555, 0x7FFFFFFFFFFF, -0x1F0000001},
                                        {0x123456789ABCD, -1000000000, -90000},
                                        {-0x5555555555555555, 0x7FFFFFFFFFFF, 0x1F0000001}};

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
  // (2^64 - 1)^2 and 0x5555555555555556 · 0x5555555555555555 over divisors above 2^63, odd and
  // even.
  const internal::Wide128 u[] = {{0x00000001, 0x00000000, 0xFFFFFFFE, 0xFFFFFFFF}, p[0]};
  const std::uint64_t above[] = {0x8000000000000001, 0xFEDCBA9876543210};
  for (const auto form : {wide_arith_steps_above63_for64, wide_arith_steps_above63_for32}) {
    for (int i = 0; i < 2; ++i) {
      const internal::DividedProduct q = form(u[i], above[i]);
      sink = q.quotient ^ q.remainder;
    }
  }
  const auto ratio = wide_arith::detail::Make<64>(operands[0][1], operands[0][2]);
  sink = static_cast<std::uint64_t>(wide_arith_steps_ratio(operands[0][0], ratio));
  sink = static_cast<std::uint64_t>(wide_arith_steps_ratio(operands[1][0], ratio));
  sink = static_cast<std::uint64_t>(
      wide_arith_steps_prodquo(operands[0][0], operands[0][1], operands[0][2]));
  sink = static_cast<std::uint64_t>(
      wide_arith_steps_prodquo(operands[1][0], operands[1][1], operands[1][2]));
  sink = static_cast<std::uint64_t>(
      wide_arith_steps_prodquo(operands[2][0], operands[2][1], operands[2][2]));
  sink = static_cast<std::uint64_t>(
      wide_arith_steps_prodquo(operands[3][0], operands[3][1], operands[3][2]));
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
