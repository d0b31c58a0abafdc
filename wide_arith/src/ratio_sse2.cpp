// SPDX-License-Identifier: MIT
// The ratio's array forms on SSE2: two lanes, each 32 x 32 -> 64-bit product one pmuludq.
// Compiled with -msse2 (the baseline of x86-64, not of 32-bit x86) and run only where the
// processor has it (vector_forms.cpp).
#include <emmintrin.h>

#include <cstddef>
#include <cstdint>

#include "lanes.h"

namespace wide_arith::internal {
namespace {

struct Sse2 {
  using Word = std::uint64_t __attribute__((vector_size(16)));
  static constexpr std::size_t kWidth = 2;
  WIDE_ARITH_INLINE static Word HalfProduct(Word x, Word y) noexcept {
    return (Word)_mm_mul_epu32((__m128i)x, (__m128i)y);
  }
  WIDE_ARITH_INLINE static Word Magnitude(Word x) noexcept { return detail::Magnitude<64>(x); }
  // Whether any lane is not zero: a lane of 1 has no byte whose top bit movemask would read,
  // so each byte is compared with zero first.
  WIDE_ARITH_INLINE static bool Any(Word x) noexcept {
    return _mm_movemask_epi8(_mm_cmpeq_epi8((__m128i)x, _mm_setzero_si128())) != 0xFFFF;
  }
};

}  // namespace

const VectorKernels kSse2Kernels = kKernelsOf<Sse2>;

}  // namespace wide_arith::internal
