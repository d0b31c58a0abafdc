// SPDX-License-Identifier: MIT
// The ends of a zero divisor.
#include "zero_divisor.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wide_arith::internal {

namespace {
// What a zero divisor reports: written as this line, thrown without its line end.
[[maybe_unused]] constexpr char kZeroDivisorLine[] = "wide_arith::Prodquo: zero divisor\n";
}  // namespace

// By default the program says why on standard error first; built with
// WIDE_ARITH_ZERO_DIVISOR_ABORT it calls std::abort() alone, and with WIDE_ARITH_ZERO_DIVISOR_TRAP
// it executes a trap instruction, as a native division by zero does on many targets. Neither of
// those needs stdio, which on a microcontroller is most of a small program's flash.
void EndForZeroDivisor() noexcept {
#if defined(WIDE_ARITH_ZERO_DIVISOR_TRAP) && defined(__GNUC__)
  __builtin_trap();
#elif defined(WIDE_ARITH_ZERO_DIVISOR_ABORT) || defined(WIDE_ARITH_ZERO_DIVISOR_TRAP)
  std::abort();
#else
  (void)std::fputs(kZeroDivisorLine, stderr);
  std::abort();
#endif
}

void ReportZeroDivisor() {
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
  throw std::domain_error(std::string(kZeroDivisorLine, sizeof kZeroDivisorLine - 2));
#else
  EndForZeroDivisor();
#endif
}

}  // namespace wide_arith::internal
