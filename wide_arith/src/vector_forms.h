// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The vector forms of the ratio's array forms, and which one a process runs. Each form is a
// table of its kernels, built in a file of its own compiled for its instruction set
// (ratio_sse2.cpp, ratio_avx2.cpp, ratio_avx512.cpp, ratio_neon.cpp, ratio_simd128.cpp), and
// chosen once, when the
// first array form runs: the widest that the processor has and that WIDE_ARITH_VECTOR allows.
#ifndef WIDE_ARITH_SRC_VECTOR_FORMS_H_
#define WIDE_ARITH_SRC_VECTOR_FORMS_H_

#include <cstddef>
#include <cstdint>

#include "forms.h"  // first: it stops a build below C++17 before anything else does
#include "wide_arith/wide_arith.h"

namespace wide_arith::internal {

// What an array form keeps of each element's result.
enum class ArrayForm {
  kWrapped,    // the low 64 bits of the rounded quotient
  kSaturated,  // the rounded quotient clamped to the range
  kChecked,    // the low 64 bits, and the index of the first quotient that did not fit
};
inline constexpr int kArrayForms = 3;

// A vector form's kernel: the form over the whole vectors of a[0..n) into q, returning the index
// of the first quotient that did not fit, or n; the caller does the elements after the last whole
// vector.
template <typename Int>
using VectorKernel = std::size_t (*)(Int* q, const Int* a, std::size_t n,
                                     const detail::Record<64>& r, Rounding rounding) noexcept;

struct VectorKernels {
  VectorKernel<std::int64_t> signed_forms[kArrayForms];
  VectorKernel<std::uint64_t> unsigned_forms[kArrayForms];
  std::size_t width;  // lanes a vector
};

// The kernels of the form in use, or null for the scalar form.
const VectorKernels* KernelsInUse() noexcept;

// The name of the form in use: "scalar", "sse2", "avx2", "avx512", "neon" or "simd128".
const char* VectorFormInUse() noexcept;

#if defined(WIDE_ARITH_X86_FORMS)
extern const VectorKernels kSse2Kernels;
extern const VectorKernels kAvx2Kernels;
extern const VectorKernels kAvx512Kernels;
#endif
#if defined(WIDE_ARITH_NEON_FORMS)
extern const VectorKernels kNeonKernels;
#endif
#if defined(__wasm_simd128__)
extern const VectorKernels kSimd128Kernels;
#endif

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_VECTOR_FORMS_H_
