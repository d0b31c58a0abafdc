# SPDX-License-Identifier: MIT
# Bare-metal Arm Cortex-M with Debian's gcc-arm-none-eabi, libnewlib-arm-none-eabi and
# libstdc++-arm-none-eabi-newlib. WIDE_ARITH_CORTEX names the core: cortex-m0 (ARMv6-M: no
# divide instruction, no 32 x 32 -> 64 multiply) or cortex-m3 (ARMv7-M). The project's programs
# are linked for a qemu board with that core (microbit for the M0, mps2-an385 for the M3) with
# the start-up code in boards/ and newlib's semihosting library, and run by qemu-system-arm: the
# standard streams and the exit status pass through semihosting. The library itself needs none of
# that: only the compile flags.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(WIDE_ARITH_CORTEX "cortex-m3" CACHE STRING "The Cortex-M core: cortex-m0 or cortex-m3")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WIDE_ARITH_CORTEX)
if(WIDE_ARITH_CORTEX STREQUAL "cortex-m0")
  set(WIDE_ARITH_BOARD microbit)
elseif(WIDE_ARITH_CORTEX STREQUAL "cortex-m3")
  set(WIDE_ARITH_BOARD mps2-an385)
else()
  message(FATAL_ERROR "WIDE_ARITH_CORTEX is '${WIDE_ARITH_CORTEX}': cortex-m0 or cortex-m3")
endif()

set(CMAKE_C_COMPILER arm-none-eabi-gcc)
set(CMAKE_CXX_COMPILER arm-none-eabi-g++)
set(CMAKE_C_FLAGS_INIT "-mcpu=${WIDE_ARITH_CORTEX} -mthumb -ffunction-sections -fdata-sections")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--specs=rdimon.specs -Wl,--gc-sections \
-L${CMAKE_CURRENT_LIST_DIR}/boards -T${WIDE_ARITH_BOARD}.ld")
# The compiler checks build a library: a program needs the board's start-up code.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-system-arm -M ${WIDE_ARITH_BOARD} -nographic
  -semihosting -kernel)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
