// SPDX-License-Identifier: MIT
// The ratio's array forms on AVX2: four lanes, each 32 x 32 -> 64-bit product one vpmuludq.
// Compiled with -mavx2 and run only where the processor has it (vector_forms.cpp).
#include <immintrin.h>

#include <cstddef>
#include <cstdint>

#include "lanes.h"

namespace wide_arith::internal {
namespace {

struct Avx2 {
  using Word = std::uint64_t __attribute__((vector_size(32)));
  static constexpr std::size_t kWidth = 4;
  WIDE_ARITH_INLINE static Word HalfProduct(Word x, Word y) noexcept {
    return (Word)_mm256_mul_epu32((__m256i)x, (__m256i)y);
  }
  // |x| of each lane, as detail::Magnitude gives it: -x where x's top bit is set, picked by that
  // bit (AVX2 has no 64-bit shift of the sign, which the formula's mask would need).
  WIDE_ARITH_INLINE static Word Magnitude(Word x) noexcept {
    const __m256d bits = _mm256_castsi256_pd((__m256i)x);
    const __m256d negated = _mm256_castsi256_pd((__m256i)(Word{} - x));
    return (Word)_mm256_castpd_si256(_mm256_blendv_pd(bits, negated, bits));
  }
  WIDE_ARITH_INLINE static bool Any(Word x) noexcept {
    return _mm256_testz_si256((__m256i)x, (__m256i)x) == 0;
  }
};

}  // namespace

const VectorKernels kAvx2Kernels = kKernelsOf<Avx2>;

}  // namespace wide_arith::internal
