# SPDX-License-Identifier: MIT
# 64-bit ARM (AArch64), built with clang and run under qemu-aarch64.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(WIDE_ARITH_TRIPLE aarch64-linux-gnu)
set(WIDE_ARITH_QEMU qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
