// SPDX-License-Identifier: MIT
// The smallest firmware that calls both routines, for what they cost in flash on a
// microcontroller: its own vector table and reset handler, no C library start-up, no semihosting.
// It stops in a loop; run under qemu, the loop is where it ends.
#include <wide_arith/wide_arith.h>

#include <cstdint>

namespace {

// Read and written where the compiler cannot see, so that both calls are made.
volatile std::int64_t operands[3] = {-0x5555555555555556, 0x5555555555555555, 0x1000000000000000};
volatile std::int64_t results[2];

}  // namespace

extern "C" {

extern std::uint32_t board_data_load[];
extern std::uint32_t board_data_start[];
extern std::uint32_t board_data_end[];
extern std::uint32_t board_bss_start[];
extern std::uint32_t board_bss_end[];
extern std::uint32_t board_stack_top[];

[[noreturn]] void Reset_Handler() {
  const std::uint32_t* from = board_data_load;
  for (std::uint32_t* to = board_data_start; to < board_data_end; ++to, ++from) {
    *to = *from;
  }
  for (std::uint32_t* to = board_bss_start; to < board_bss_end; ++to) {
    *to = 0;
  }
  results[0] = wide_arith::Prodquo(operands[0], operands[1], operands[2]);
  results[1] = wide_arith::MulShr64(operands[0], operands[1], 60);
  for (;;) {
  }
}

using Handler = void (*)();
[[gnu::section(".vectors"), gnu::used]] const Handler kVectors[2] = {
    reinterpret_cast<Handler>(board_stack_top),  // NOLINT: the table's first word is an address
    Reset_Handler};

}  // extern "C"
