// SPDX-License-Identifier: MIT
// What an outside project does with wide_arith: include the installed header, call both routines.
#include <wide_arith/wide_arith.h>

#include <cstdint>
#include <cstdio>

int main() {
  // 1.5 s of a 90 kHz clock in nanoseconds: the product 135000 · 10^9 fits, but not always.
  const std::int64_t ns = wide_arith::Prodquo(135000, 1000000000, 90000);
  // 1.5 · 2.25 in Q32.32 fixed point is 3.375.
  const std::int64_t q = wide_arith::MulShr64(std::int64_t{3} << 31, std::int64_t{9} << 30, 32);
  std::printf("wide_arith %s: %lld ns, %lld\n", WIDE_ARITH_VERSION, static_cast<long long>(ns),
              static_cast<long long>(q));
  return ns == 1500000000 && q == (std::int64_t{27} << 29) ? 0 : 1;
}
