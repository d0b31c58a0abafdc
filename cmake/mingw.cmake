# SPDX-License-Identifier: MIT
# Windows with Debian's MinGW-w64 cross compilers (the posix-thread variants), named by
# WIDE_ARITH_MINGW_TRIPLE; programs run under Wine through run-wine.sh. The GCC runtime is linked
# statically, so a program needs no DLL but the project's own.
set(CMAKE_SYSTEM_NAME Windows)
# Cached, as WIDE_ARITH_WINE is, for what else works on the build (.ci/windows).
set(WIDE_ARITH_MINGW_TRIPLE ${WIDE_ARITH_MINGW_TRIPLE} CACHE STRING "The MinGW-w64 target triple")
set(CMAKE_C_COMPILER ${WIDE_ARITH_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${WIDE_ARITH_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${WIDE_ARITH_MINGW_TRIPLE}-windres)
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/run-wine.sh ${WIDE_ARITH_WINE})

# The target's own root, and each prefix named with CMAKE_PREFIX_PATH (an install of wide_arith
# for Windows, say), which the searches below would otherwise look for under that root.
set(CMAKE_FIND_ROOT_PATH /usr/${WIDE_ARITH_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
