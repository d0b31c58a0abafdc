// SPDX-License-Identifier: MIT
// The tests that run on a bare-metal board, where GoogleTest does not fit: the edge tables and
// the differential run of the hosted tests, through the same checks, against the reference on
// two 64-bit halves; then the deepest stack each routine uses. Prints each failure, then
// "N passed, M failed" as its closing line, N counting the table calls and the operand sets.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "check.h"
#include "differential.h"
#include "oracle.h"
#include "tables.h"
#include "wide_arith/wide_arith.h"

#ifndef WIDE_ARITH_DIFFERENTIAL_CASES
#define WIDE_ARITH_DIFFERENTIAL_CASES 200000
#endif

namespace {

constexpr long kCases = WIDE_ARITH_DIFFERENTIAL_CASES;
constexpr int kMaxReported = 10;

void Report(const check::Mismatch& m) {
  char line[200];
  check::Describe(m, line, sizeof line);
  std::printf("FAILED: %s\n", line);
}

// The deepest stack a call uses, measured: the free stack below the caller is painted, the call
// runs, and the lowest word it changed tells how deep it went. Nothing else runs meanwhile (no
// interrupt is enabled), so only the call writes there.
constexpr std::uint32_t kPaint = 0x5A5A5A5A;
constexpr int kPaintWords = 512;
volatile std::uint32_t* painted_top = nullptr;

// Paints the words below this call's own frame: it calls nothing, so nothing lives below its
// local but the frame's last word.
[[gnu::noinline]] void Paint() {
  volatile std::uint32_t here = 0;
  const auto top = reinterpret_cast<std::uintptr_t>(&here) - 8;
  // The free stack holds no object to point into: its address is all there is.
  painted_top =
      reinterpret_cast<volatile std::uint32_t*>(top);  // NOLINT(performance-no-int-to-ptr)
  for (int i = 0; i < kPaintWords; ++i) {
    painted_top[-i] = kPaint;
  }
}

// Bytes from `from` down to the lowest painted word that changed.
[[gnu::noinline]] std::size_t Reached(std::uintptr_t from) {
  for (int i = kPaintWords - 1; i >= 0; --i) {
    if (painted_top[-i] != kPaint) {
      return from - reinterpret_cast<std::uintptr_t>(&painted_top[-i]);
    }
  }
  return 0;
}

// An upper bound: `top`, this frame's local, lies a few bytes above the stack pointer at the
// call.
[[gnu::noinline]] std::size_t StackBytes(void (*call)()) {
  volatile std::uint32_t top = 0;
  Paint();
  call();
  return Reached(reinterpret_cast<std::uintptr_t>(&top));
}

// Operands read where the compiler cannot see them, and the routines' longest paths.
volatile std::int64_t operand_a = -0x5555555555555556;
volatile std::int64_t operand_b = 0x5555555555555555;
volatile std::int64_t long_divisor = 0x1000000000000001;
volatile std::int64_t word_divisor = 0x7FFFFFF1;
volatile std::int64_t result = 0;
void ProdquoLong() { result = wide_arith::Prodquo(operand_a, operand_b, long_divisor); }
void ProdquoWord() { result = wide_arith::Prodquo(operand_a, operand_b, word_divisor); }
void MulShr64() { result = wide_arith::MulShr64(operand_a, operand_b, 77); }
volatile std::uint64_t unsigned_divisor = 0x8000000000000001;
volatile std::uint64_t unsigned_result = 0;
void UProdquoAbove63() {
  unsigned_result = wide_arith::UProdquo(UINT64_MAX, UINT64_MAX, unsigned_divisor);
}

}  // namespace

int main() {
  int failed =
      tables::CheckProdquo(Report) + tables::CheckMulShr64(Report) + tables::CheckRounding(Report);
  std::printf("edge tables: %ld calls\n", tables::kCalls);
  failed += differential::Run(kCases, kMaxReported, [](long i, const check::Mismatch& m) {
    std::printf("case %ld: ", i);
    Report(m);
  });
  char banner[512];
  differential::Banner(banner, sizeof banner, kCases);
  std::printf("%s\n", banner);
  std::printf(
      "stack: Prodquo %u bytes (long division), %u bytes (one-word divisor); MulShr64 %u "
      "bytes; UProdquo %u bytes (a divisor above 2^63)\n",
      static_cast<unsigned>(StackBytes(ProdquoLong)),
      static_cast<unsigned>(StackBytes(ProdquoWord)), static_cast<unsigned>(StackBytes(MulShr64)),
      static_cast<unsigned>(StackBytes(UProdquoAbove63)));
  std::printf("%ld passed, %d failed\n", tables::kCalls + kCases - failed, failed);
  return failed == 0 ? 0 : 1;
}
