# SPDX-License-Identifier: MIT
# GoogleTest, found or built in one place. wide_arith_googletest_found(<var>) says whether the tests
# can have it: its sources where WIDE_ARITH_GTEST_FROM_SOURCE is on (for a 32-bit or cross build,
# where the installed libraries do not fit the target, or a build without exceptions), else the
# installed package. wide_arith_googletest() makes GTest::gtest_main from the one or the other, or
# stops with the package to install.
option(WIDE_ARITH_GTEST_FROM_SOURCE "Build GoogleTest from WIDE_ARITH_GTEST_SOURCE_DIR" OFF)
set(WIDE_ARITH_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest's sources")

function(wide_arith_googletest_found var)
  if(WIDE_ARITH_GTEST_FROM_SOURCE)
    set(found ON)
    if(NOT EXISTS "${WIDE_ARITH_GTEST_SOURCE_DIR}/CMakeLists.txt")
      set(found OFF)
    endif()
  else()
    find_package(GTest QUIET)
    set(found ${GTest_FOUND})
  endif()
  set(${var} ${found} PARENT_SCOPE)
endfunction()

function(wide_arith_googletest)
  # GoogleTest: the installed package, or built here from its sources (for a 32-bit or cross build,
  # where the installed libraries do not fit the target, or a build without exceptions).
  if(WIDE_ARITH_GTEST_FROM_SOURCE)
    if(NOT EXISTS "${WIDE_ARITH_GTEST_SOURCE_DIR}/CMakeLists.txt")
      message(FATAL_ERROR "GoogleTest's sources are not in '${WIDE_ARITH_GTEST_SOURCE_DIR}': "
        "install them (Debian: apt-get install googletest), or name their folder with "
        "-DWIDE_ARITH_GTEST_SOURCE_DIR")
    endif()
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
      set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # wasi-libc has no threads
    endif()
    # GoogleTest is linked statically into the tests, also when wide_arith is a shared library: a
    # MinGW DLL of it would export the static GCC runtime it carries, which then clashes at link.
    set(BUILD_SHARED_LIBS OFF)
    add_subdirectory(${WIDE_ARITH_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL)
    if(WIDE_ARITH_NO_EXCEPTIONS)
      # GoogleTest's own flags turn exceptions back on; keep them off, as in the rest of the build.
      target_compile_options(gtest PRIVATE -fno-exceptions)
      target_compile_options(gtest_main PRIVATE -fno-exceptions)
      target_compile_definitions(gtest PUBLIC GTEST_HAS_EXCEPTIONS=0)
    endif()
    if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
      target_compile_definitions(gtest PUBLIC GTEST_HAS_STREAM_REDIRECTION=0)  # no dup(), mkstemp()
    endif()
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
      message(FATAL_ERROR "The tests need GoogleTest, which was not found. Install it (Debian: "
        "apt-get install libgtest-dev), or configure with -DBUILD_TESTING=OFF to build without "
        "the tests.")
    endif()
  endif()
endfunction()
