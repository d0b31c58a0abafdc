# SPDX-License-Identifier: MIT
# Cross-compiling with clang for a Debian cross target, named by WIDE_ARITH_TRIPLE, with its
# emulator WIDE_ARITH_QEMU (a preset sets both, or -D does) and the target's own compile and link
# flags, if any, in WIDE_ARITH_CROSS_FLAGS and WIDE_ARITH_CROSS_LINK_FLAGS. Debian's libstdc++-12-dev-<arch>-cross
# and binutils-<triple> give clang the headers, libraries and linker; qemu-user runs the tests. The programs are linked
# statically, so the emulator needs no copy of the target's dynamic loader.
set(CMAKE_SYSTEM_NAME Linux)
if(NOT CMAKE_SYSTEM_PROCESSOR)
  string(REGEX MATCH "^[^-]+" CMAKE_SYSTEM_PROCESSOR "${WIDE_ARITH_TRIPLE}")
endif()
# The compiler checks read this file again in a project of their own, which must see them too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WIDE_ARITH_TRIPLE WIDE_ARITH_QEMU
  WIDE_ARITH_CROSS_FLAGS WIDE_ARITH_CROSS_LINK_FLAGS)
# What the build needs from Debian, asked for by name before the compiler checks fail less
# plainly (a missing linker is "unrecognised emulation mode").
find_program(WIDE_ARITH_CROSS_LD ${WIDE_ARITH_TRIPLE}-ld NO_CACHE)
if(NOT WIDE_ARITH_CROSS_LD)
  message(FATAL_ERROR "no linker for ${WIDE_ARITH_TRIPLE}: install binutils-${WIDE_ARITH_TRIPLE} "
    "(Debian: apt-get install binutils-${WIDE_ARITH_TRIPLE})")
endif()
find_program(WIDE_ARITH_CROSS_QEMU ${WIDE_ARITH_QEMU} NO_CACHE)
if(NOT WIDE_ARITH_CROSS_QEMU)
  message(FATAL_ERROR "no ${WIDE_ARITH_QEMU} to run the tests: install qemu-user "
    "(Debian: apt-get install qemu-user)")
endif()
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET ${WIDE_ARITH_TRIPLE})
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET ${WIDE_ARITH_TRIPLE})
set(CMAKE_C_FLAGS_INIT "${WIDE_ARITH_CROSS_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${WIDE_ARITH_CROSS_FLAGS}")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static ${WIDE_ARITH_CROSS_LINK_FLAGS}")
set(CMAKE_CROSSCOMPILING_EMULATOR ${WIDE_ARITH_QEMU})

set(CMAKE_FIND_ROOT_PATH /usr/${WIDE_ARITH_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
