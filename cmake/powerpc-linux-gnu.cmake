# SPDX-License-Identifier: MIT
# 32-bit big-endian PowerPC, built with clang and run under qemu-ppc: neither a native 128-bit type
# nor little-endian word order can hide a fault here.
set(CMAKE_SYSTEM_PROCESSOR ppc)
set(WIDE_ARITH_TRIPLE powerpc-linux-gnu)
set(WIDE_ARITH_QEMU qemu-ppc)
# For 32-bit PowerPC clang looks for the C library in lib32 first, which on a host with
# g++-multilib is the i386 one: the target's own folder comes first. The secure PLT keeps the
# static programs free of writable and executable segments.
set(WIDE_ARITH_CROSS_FLAGS "-msecure-plt")
set(WIDE_ARITH_CROSS_LINK_FLAGS "-B/usr/${WIDE_ARITH_TRIPLE}/lib -L/usr/${WIDE_ARITH_TRIPLE}/lib")
include(${CMAKE_CURRENT_LIST_DIR}/clang-cross.cmake)
