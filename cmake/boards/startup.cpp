// SPDX-License-Identifier: MIT
// Start-up code for the test programs on a Cortex-M board (cortex-m.ld): the vector table, and a
// reset handler that copies the initialised data to RAM and enters newlib's semihosting start-up
// (_start: zeroed data, heap and stack, constructors, main, exit). A fault (a trap instruction,
// say) ends the run with status 134, as SIGABRT does on a hosted target, instead of hanging.
#include <cstdint>

extern "C" {

extern std::uint32_t board_data_load[];
extern std::uint32_t board_data_start[];
extern std::uint32_t board_data_end[];
extern std::uint32_t board_stack_top[];
void _start();
void _exit(int status);

[[noreturn]] void Reset_Handler() {
  const std::uint32_t* from = board_data_load;
  for (std::uint32_t* to = board_data_start; to < board_data_end; ++to, ++from) {
    *to = *from;
  }
  _start();
  for (;;) {
  }
}

[[noreturn]] void Fault_Handler() {
  _exit(134);
  for (;;) {
  }
}

using Handler = void (*)();

// The initial stack pointer, then reset, NMI, hard fault and the other exceptions of ARMv6-M and
// ARMv7-M (the M0's reserved entries are the M3's memory, bus and usage faults).
[[gnu::section(".vectors"), gnu::used]] const Handler kVectors[16] = {
    reinterpret_cast<Handler>(board_stack_top),  // NOLINT: the table's first word is an address
    Reset_Handler,
    Fault_Handler,
    Fault_Handler,
    Fault_Handler,
    Fault_Handler,
    Fault_Handler,
    nullptr,
    nullptr,
    nullptr,
    nullptr,
    Fault_Handler,
    Fault_Handler,
    nullptr,
    Fault_Handler,
    Fault_Handler};

}  // extern "C"
