# SPDX-License-Identifier: MIT
# 64-bit little-endian POWER, built with clang and run under qemu-ppc64le.
set(CMAKE_SYSTEM_PROCESSOR ppc64le)
set(WIDE_ARITH_TRIPLE powerpc64le-linux-gnu)
set(WIDE_ARITH_QEMU qemu-ppc64le)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
