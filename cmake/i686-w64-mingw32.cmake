# SPDX-License-Identifier: MIT
# 32-bit Windows (g++-mingw-w64-i686-posix), run under the 32-bit Wine (wine32:i386): wine64
# given a 32-bit program exits 0 without running it, so it must not be the emulator here.
set(CMAKE_SYSTEM_PROCESSOR X86)
set(WIDE_ARITH_MINGW_TRIPLE i686-w64-mingw32)
find_program(WIDE_ARITH_WINE NAMES wine REQUIRED)
include(${CMAKE_CURRENT_LIST_DIR}/mingw.cmake)

# i686 MinGW unwinds with DWARF tables registered in libgcc: an exception thrown in the DLL (a
# zero divisor) is caught in the program only when both use the one shared libgcc. A DLL build
# therefore links the GCC runtime as DLLs, which the build puts beside its programs and installs.
if(BUILD_SHARED_LIBS)
  set(CMAKE_EXE_LINKER_FLAGS_INIT "")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "")
  set(WIDE_ARITH_RUNTIME_DLLS libgcc_s_dw2-1.dll libstdc++-6.dll libwinpthread-1.dll)
endif()
