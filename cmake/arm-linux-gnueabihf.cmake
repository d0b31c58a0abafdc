# SPDX-License-Identifier: MIT
# 32-bit ARM with hardware floating point, built with clang and run under qemu-arm.
set(CMAKE_SYSTEM_PROCESSOR armv7)
set(WIDE_ARITH_TRIPLE arm-linux-gnueabihf)
set(WIDE_ARITH_QEMU qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
