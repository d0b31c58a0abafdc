// Prodquo: a·b/c with the product held exactly in 128 bits.
#include <cstdint>
#include <stdexcept>

#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::Hi32;
using internal::Join64;
using internal::Lo32;
using internal::Wide128;

// Out of line, so that the throw's set-up stays off the path of every valid call.
[[noreturn]] void ThrowZeroDivisor() {
  throw std::domain_error("wide_arith::Prodquo: zero divisor");
}

// One digit of schoolbook division by a single 32-bit digit d: [r, w] / d, the remainder left in
// r. Since r < d, [r, w] < d·2^32 and the quotient digit is below 2^32.
inline std::uint32_t DivideDigit(std::uint32_t& r, std::uint32_t w, std::uint32_t d) {
  const std::uint64_t n = Join64(r, w);
  r = static_cast<std::uint32_t>(n % d);
  return static_cast<std::uint32_t>(n / d);
}

// p / d for 2 <= d < 2^32: short division in base 2^32, from the top word down, the remainder
// carried into the next word. The remainder starts at 0, so the top step is a 32-bit division.
inline void DivideByWord(Wide128& p, std::uint32_t d) {
  std::uint32_t r = p.w3 % d;
  p.w3 /= d;
  p.w2 = DivideDigit(r, p.w2, d);
  p.w1 = DivideDigit(r, p.w1, d);
  p.w0 = DivideDigit(r, p.w0, d);
}

// 32 steps of the restoring division below, those that shift the word w out of P into r. Each
// step shifts r:w left one bit and, if r >= d, subtracts d and sets the bottom bit of w; after 32
// steps w holds 32 quotient bits. Invariant: r < d <= 2^63 before a step, so 2r + 1 < 2^64 and r
// fits in 64 bits.
inline std::uint32_t DivideWordSteps(std::uint64_t& r, std::uint32_t w, std::uint64_t d) {
  std::uint64_t rem = r;  // a local copy, which the compiler keeps in registers
  std::uint32_t q = w;
  const auto step = [&rem, &q, d]() {
    rem = (rem << 1) | (q >> 31);
    // A select rather than a masked subtraction: the remainder's chain from step to step is then
    // shift, subtract, select.
    const bool fits = rem >= d;
    const std::uint64_t less = rem - d;
    rem = fits ? less : rem;
    q = (q << 1) | static_cast<std::uint32_t>(fits);
  };
  for (int step4 = 0; step4 < 8; ++step4) {  // 4 steps a turn, 32 in all
    step();
    step();
    step();
    step();
  }
  r = rem;
  return q;
}

// p / d for 2^32 <= d <= 2^63: restoring binary long division, one quotient bit a step, 128 steps.
// Each step shifts the pair R:P left one bit, P's top bit entering R and the quotient bit entering
// P's bottom. So a word of P leaves at the top as a word of quotient enters at the bottom, and
// after the 32 steps that consume the top word the first 32 quotient bits stand in the bottom
// word. Taking the steps word by word, w3 down to w0, and putting each word's quotient bits
// back in its own place is therefore the same 128 steps, with one word in play at a time.
//
// R is the remainder: it stays below d <= 2^63 between steps, so its upper two words are always
// zero and it is kept as a 64-bit value; comparing it with d is comparing the 128-bit values.
inline void DivideLong(Wide128& p, std::uint64_t d) {
  std::uint64_t r = 0;
  p.w3 = DivideWordSteps(r, p.w3, d);
  p.w2 = DivideWordSteps(r, p.w2, d);
  p.w1 = DivideWordSteps(r, p.w1, d);
  p.w0 = DivideWordSteps(r, p.w0, d);
}

}  // namespace

std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c) {
  const std::uint32_t negative =
      internal::NegativeMask(static_cast<std::uint64_t>(a) ^ static_cast<std::uint64_t>(b) ^
                             static_cast<std::uint64_t>(c));
  const std::uint64_t abs_a = internal::Magnitude64(a);
  const std::uint64_t abs_b = internal::Magnitude64(b);
  const std::uint64_t d = internal::Magnitude64(c);
  // Checked before the product, so that a zero divisor is caught even when b is zero.
  if (d == 0) {
    ThrowZeroDivisor();
  }
  std::optional<Wide128> p = internal::MulWide(abs_a, abs_b);
  if (!p) {
    return 0;
  }
  if (Hi32(d) == 0) {
    if (Lo32(d) != 1) {
      DivideByWord(*p, Lo32(d));
    }
  } else {
    DivideLong(*p, d);
  }
  internal::NegateWideIf(*p, negative);
  return internal::Low64(*p);
}

}  // namespace wide_arith
