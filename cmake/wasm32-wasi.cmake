# SPDX-License-Identifier: MIT
# WebAssembly, wasm32-wasi, with clang and Debian's wasi-libc, libc++-14-dev-wasm32,
# libc++abi-14-dev-wasm32 and libclang-rt-14-dev-wasm32. That libc++ has no exceptions and no
# threads, so everything is built with -fno-exceptions. Programs are WASI command modules, run
# under Node's built-in WASI by run-wasi.mjs.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})  # Platform/WASI.cmake

set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions")

find_program(WIDE_ARITH_NODE node REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WIDE_ARITH_NODE} --no-warnings
  ${CMAKE_CURRENT_LIST_DIR}/run-wasi.mjs)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
