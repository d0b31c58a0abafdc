// SPDX-License-Identifier: MIT
// Calls Prodquo with a zero divisor, in a build without exceptions: the call must not return.
#include <wide_arith/wide_arith.h>

#include <cstdio>

int main(int argc, char** /*argv*/) {
  // The divisor depends on the command line, so that nothing about it is known when compiling.
  const auto result = wide_arith::Prodquo(7, 3, argc - 1);
  std::printf("Prodquo returned %lld for a zero divisor\n", static_cast<long long>(result));
  return 0;
}
