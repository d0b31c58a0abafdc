// SPDX-License-Identifier: MIT
// The firmware's own start-up, without the C library's or semihosting, as a firmware image has
// it: a two-entry vector table and a reset handler that copies the initialised data to RAM, zeroes
// the rest, and runs the program's Firmware(), which the including file defines first, so that it
// is inlined there. It stops in a loop; run under qemu, the loop is where it ends.
#ifndef WIDE_ARITH_FIRMWARE_START_H_
#define WIDE_ARITH_FIRMWARE_START_H_

#include <cstdint>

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
  Firmware();
  for (;;) {
  }
}

using Handler = void (*)();
[[gnu::section(".vectors"), gnu::used]] const Handler kVectors[2] = {
    reinterpret_cast<Handler>(board_stack_top),  // NOLINT: the table's first word is an address
    Reset_Handler};

}  // extern "C"

#endif  // WIDE_ARITH_FIRMWARE_START_H_
