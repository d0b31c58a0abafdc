// SPDX-License-Identifier: MIT
// The ratio's array forms on AVX-512 (its foundation, AVX512F): eight lanes, each 32 x 32 ->
// 64-bit product one vpmuludq. Compiled with -mavx512f and run only where the processor has it
// (vector_forms.cpp).
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "lanes.h"

namespace wide_arith::internal {
namespace {

struct Avx512 {
  using Word = std::uint64_t __attribute__((vector_size(64)));
  static constexpr std::size_t kWidth = 8;
  WIDE_ARITH_INLINE static Word HalfProduct(Word x, Word y) noexcept {
    // The zero-masked product: gcc 12 warns of the plain one's undefined pass-through.
    return (Word)_mm512_maskz_mul_epu32(0xFF, (__m512i)x, (__m512i)y);
  }
  // |x| of each lane, the most negative value's magnitude as its own bit pattern, as
  // detail::Magnitude gives it: one instruction, which g++ does not find in that formula. Zero-
  // masked, as the product is, for gcc 12's warning on the plain one.
  WIDE_ARITH_INLINE static Word Magnitude(Word x) noexcept {
    return (Word)_mm512_maskz_abs_epi64(0xFF, (__m512i)x);
  }
  WIDE_ARITH_INLINE static bool Any(Word x) noexcept {
    return _mm512_test_epi64_mask((__m512i)x, (__m512i)x) != 0;
  }
};

}  // namespace

const VectorKernels kAvx512Kernels = kKernelsOf<Avx512>;

}  // namespace wide_arith::internal
