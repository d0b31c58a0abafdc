# SPDX-License-Identifier: MIT
# Big-endian 64-bit IBM Z, built with clang and run under qemu-s390x.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(WIDE_ARITH_TRIPLE s390x-linux-gnu)
set(WIDE_ARITH_QEMU qemu-s390x)
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
