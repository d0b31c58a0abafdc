# SPDX-License-Identifier: MIT
# 64-bit Windows (g++-mingw-w64-x86-64-posix), run under wine64.
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(WIDE_ARITH_MINGW_TRIPLE x86_64-w64-mingw32)
# Debian's wine64 package puts the 64-bit loader in /usr/lib/wine. The cache keeps the answer for
# whatever else runs this build's programs (.ci/windows).
find_program(WIDE_ARITH_WINE NAMES wine64 PATHS /usr/lib/wine REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)
