// SPDX-License-Identifier: MIT
// The ends of a zero divisor.
#include "zero_divisor.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace wide_arith::internal {

namespace {

// What a zero divisor reports: the C++ routines' line, thrown without its line end, names the
// routine (callers may match it); the C functions' names what a C caller can find, the library.
[[maybe_unused]] constexpr char kProdquoLine[] = "wide_arith::Prodquo: zero divisor\n";
[[maybe_unused]] constexpr char kCLine[] = "wide_arith: zero divisor\n";

// By default the program says why on standard error first; built with
// WIDE_ARITH_ZERO_DIVISOR_ABORT it calls std::abort() alone, and with WIDE_ARITH_ZERO_DIVISOR_TRAP
// it executes a trap instruction, as a native division by zero does on many targets. Neither of
// those needs stdio, which on a microcontroller is most of a small program's flash.
WIDE_ARITH_ZERO_DIVISOR_END void End([[maybe_unused]] const char* line) noexcept {
#if defined(WIDE_ARITH_ZERO_DIVISOR_TRAP) && defined(__GNUC__)
  __builtin_trap();
#elif defined(WIDE_ARITH_ZERO_DIVISOR_ABORT) || defined(WIDE_ARITH_ZERO_DIVISOR_TRAP)
  std::abort();
#else
  (void)std::fputs(line, stderr);
  std::abort();
#endif
}

}  // namespace

void EndForZeroDivisor() noexcept { End(kCLine); }

void ReportZeroDivisor() {
#if defined(__cpp_exceptions) || defined(_CPPUNWIND)
  throw std::domain_error(std::string(kProdquoLine, sizeof kProdquoLine - 2));
#else
  End(kProdquoLine);
#endif
}

}  // namespace wide_arith::internal
