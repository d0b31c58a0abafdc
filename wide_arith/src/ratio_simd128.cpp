// SPDX-License-Identifier: MIT
// The ratio's array forms on WebAssembly SIMD, in a module built with it (-msimd128): two lanes,
// each 32 x 32 -> 64-bit product one extmul of the lanes' low halves, gathered into the low two
// 32-bit lanes first. A module has SIMD or it does not, so nothing is chosen at run time: built
// without it, this file is empty and the scalar form runs.
#include <cstddef>
#include <cstdint>

#include "lanes.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>

namespace wide_arith::internal {
namespace {

struct Simd128 {
  using Word = std::uint64_t __attribute__((vector_size(16)));
  static constexpr std::size_t kWidth = 2;
  WIDE_ARITH_INLINE static Word HalfProduct(Word x, Word y) noexcept {
    // [x0, x1, y0, y1] and [y0, y1, x0, x1], of 32-bit lanes: their low two lanes multiplied.
    const v128_t both = wasm_i32x4_shuffle((v128_t)x, (v128_t)y, 0, 2, 4, 6);
    return (Word)wasm_u64x2_extmul_low_u32x4(both, wasm_i32x4_shuffle(both, both, 2, 3, 0, 1));
  }
  WIDE_ARITH_INLINE static Word Magnitude(Word x) noexcept { return detail::Magnitude<64>(x); }
  WIDE_ARITH_INLINE static bool Any(Word x) noexcept { return wasm_v128_any_true((v128_t)x); }
};

}  // namespace

const VectorKernels kSimd128Kernels = kKernelsOf<Simd128>;

}  // namespace wide_arith::internal
#endif
