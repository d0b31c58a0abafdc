// MulShr64: a·b/2^n with the product held exactly in 128 bits.
#include <cstdint>

#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::Wide128;

// p >> n for 0 <= n <= 127: k = n / 32 whole-word moves, then a funnel shift by s = n % 32 bits.
inline void ShiftRightWide(Wide128& p, unsigned n) noexcept {
  // After k moves word i holds the product's word i + k, and zeros have entered above w3. Reading
  // the words at offset k does all k moves at once, without a branch on k.
  const std::uint32_t words[7] = {p.w0, p.w1, p.w2, p.w3, 0, 0, 0};
  const std::uint32_t* moved = words + n / 32;  // 0 <= n / 32 <= 3
  // Funnel shift from the bottom word up: each word takes the s low bits of the word above into
  // its top bits. (x << 1) << (31 - s) is x << (32 - s) for 1 <= s <= 31 and 0 for s = 0, where
  // x << 32 itself would be undefined; so s = 0 leaves the words as the moves left them.
  const unsigned s = n % 32;
  const auto funnel = [s](std::uint32_t lo, std::uint32_t hi) {
    return (lo >> s) | ((hi << 1) << (31 - s));
  };
  p.w0 = funnel(moved[0], moved[1]);
  p.w1 = funnel(moved[1], moved[2]);
  p.w2 = funnel(moved[2], moved[3]);
  p.w3 = moved[3] >> s;
}

}  // namespace

std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept {
  const std::uint32_t negative =
      internal::NegativeMask(static_cast<std::uint64_t>(a) ^ static_cast<std::uint64_t>(b));
  const std::uint64_t abs_a = internal::Magnitude64(a);
  const std::uint64_t abs_b = internal::Magnitude64(b);
  // The product is below 2^128, so a count of 128 or more leaves nothing of it.
  if (n >= 128) {
    return 0;
  }
  std::optional<Wide128> p = internal::MulWide(abs_a, abs_b);
  if (!p) {
    return 0;
  }
  ShiftRightWide(*p, n);
  internal::NegateWideIf(*p, negative);
  return internal::Low64(*p);
}

}  // namespace wide_arith
