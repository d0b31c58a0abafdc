// SPDX-License-Identifier: MIT
// Which vector form a process runs: the widest that the processor has, capped by the environment
// variable WIDE_ARITH_VECTOR (scalar, sse2, avx2, avx512, neon, simd128); a value that names none
// of this build's forms is ignored. Chosen once, at the first call, and the same for the rest of
// the process.
#include "vector_forms.h"

#include <cstdlib>
#include <cstring>

namespace wide_arith::internal {
namespace {

struct Form {
  const char* name;
  const VectorKernels* kernels;  // null for the scalar form
  bool (*present)();             // whether this processor runs it
};

bool Always() { return true; }

#if defined(WIDE_ARITH_X86_FORMS)
bool HasSse2() { return static_cast<bool>(__builtin_cpu_supports("sse2")); }
bool HasAvx2() { return static_cast<bool>(__builtin_cpu_supports("avx2")); }
bool HasAvx512() { return static_cast<bool>(__builtin_cpu_supports("avx512f")); }
#endif

// Narrowest first.
constexpr Form kForms[] = {
    {"scalar", nullptr, Always},
#if defined(WIDE_ARITH_X86_FORMS)
    {"sse2", &kSse2Kernels, HasSse2},
    {"avx2", &kAvx2Kernels, HasAvx2},
    {"avx512", &kAvx512Kernels, HasAvx512},
#endif
#if defined(WIDE_ARITH_NEON_FORMS)
    {"neon", &kNeonKernels, Always},  // every AArch64 processor has it
#endif
#if defined(__wasm_simd128__)
    {"simd128", &kSimd128Kernels, Always},  // a module built with SIMD loads only where SIMD runs
#endif
};
constexpr std::size_t kFormCount = sizeof kForms / sizeof kForms[0];

const Form& Choose() {
  std::size_t end = kFormCount;  // one past the widest form allowed
  if constexpr (kFormCount > 1) {
    // Read once, before any thread of the caller's could change it; a value that names no form
    // of this build leaves the widest.
    const char* wanted = std::getenv("WIDE_ARITH_VECTOR");  // NOLINT(concurrency-mt-unsafe)
    for (std::size_t i = 0; wanted != nullptr && i < kFormCount; ++i) {
      if (std::strcmp(wanted, kForms[i].name) == 0) {
        end = i + 1;
      }
    }
  }
  std::size_t chosen = 0;
  for (std::size_t i = 1; i < end; ++i) {
    if (kForms[i].present()) {
      chosen = i;
    }
  }
  return kForms[chosen];
}

const Form& InUse() {
  if constexpr (kFormCount == 1) {
    return kForms[0];  // nothing to choose, and no first call to wait for
  } else {
    static const Form& in_use = Choose();
    return in_use;
  }
}

}  // namespace

const VectorKernels* KernelsInUse() noexcept { return InUse().kernels; }

const char* VectorFormInUse() noexcept { return InUse().name; }

}  // namespace wide_arith::internal
