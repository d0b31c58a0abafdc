// SPDX-License-Identifier: MIT
// The smallest firmware that calls every routine of the family, plain and rounding, checked,
// saturating and remainder forms, for what the whole family costs in flash (start.h starts it).
#include <wide_arith/wide_arith.h>

#include <cstdint>

namespace {

volatile std::int64_t operands[3] = {-0x5555555555555556, 0x5555555555555555, 0x1000000000000000};
volatile std::uint8_t mode = 4;
volatile std::int64_t results[10];

}  // namespace

[[gnu::always_inline]] inline void Firmware() {
  const std::int64_t a = operands[0];
  const std::int64_t b = operands[1];
  const std::int64_t c = operands[2];
  const auto rounding = static_cast<wide_arith::Rounding>(mode);
  std::int64_t checked = 0;
  results[0] = wide_arith::Prodquo(a, b, c);
  results[1] = wide_arith::MulShr64(a, b, 60);
  results[2] = wide_arith::Prodquo(a, b, c, rounding);
  results[3] = wide_arith::MulShr64(a, b, 60, rounding);
  results[4] = wide_arith::CheckedProdquo(&checked, a, b, c, rounding) ? checked : 0;
  results[5] = wide_arith::CheckedMulShr64(&checked, a, b, 60, rounding) ? checked : 0;
  results[6] = wide_arith::SaturatingProdquo(a, b, c, rounding);
  results[7] = wide_arith::SaturatingMulShr64(a, b, 60, rounding);
  const wide_arith::QuotientRemainder qr = wide_arith::ProdquoWithRemainder(a, b, c, rounding);
  results[8] = qr.quotient;
  results[9] = qr.remainder;
}

#include "start.h"
