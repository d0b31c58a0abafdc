# SPDX-License-Identifier: MIT
# 64-bit RISC-V (RV64GC), built with clang and run under qemu-riscv64.
set(CMAKE_SYSTEM_PROCESSOR riscv64)
set(WIDE_ARITH_TRIPLE riscv64-linux-gnu)
set(WIDE_ARITH_QEMU qemu-riscv64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
