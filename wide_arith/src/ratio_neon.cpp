// SPDX-License-Identifier: MIT
// The ratio's array forms on NEON (Advanced SIMD, which every AArch64 processor has): two lanes,
// each 32 x 32 -> 64-bit product one umull of the lanes' narrowed low halves.
#include <arm_neon.h>

#include <cstddef>
#include <cstdint>

#include "lanes.h"

namespace wide_arith::internal {
namespace {

struct Neon {
  using Word = std::uint64_t __attribute__((vector_size(16)));
  static constexpr std::size_t kWidth = 2;
  WIDE_ARITH_INLINE static Word HalfProduct(Word x, Word y) noexcept {
    return (Word)vmull_u32(vmovn_u64((uint64x2_t)x), vmovn_u64((uint64x2_t)y));
  }
  WIDE_ARITH_INLINE static Word Magnitude(Word x) noexcept { return detail::Magnitude<64>(x); }
  WIDE_ARITH_INLINE static bool Any(Word x) noexcept { return vmaxvq_u32((uint32x4_t)x) != 0; }
};

}  // namespace

const VectorKernels kNeonKernels = kKernelsOf<Neon>;

}  // namespace wide_arith::internal
