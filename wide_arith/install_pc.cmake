# SPDX-License-Identifier: MIT
# Run by `cmake --install`: writes this build's pkg-config file, named for its kind and
# configuration (wide_arith-shared.pc, wide_arith-static-debug.pc, ...), then wide_arith.pc as a
# copy of the best one that the prefix now holds: shared before static, Release before Debug. So
# a static and a shared build, Debug and Release, can share a prefix, and each stays reachable.
#
# The prefix is written out where it is a system one (/usr, /usr/local), so that pkg-config can
# drop -I/usr/include and the like; elsewhere it is found from the file's own place, so that the
# install can be moved. Set by the caller: pc_kind, pc_debug, pc_link_name, pc_link_file, pc_libdir,
# pc_includedir, pc_version, pc_description, pc_cxx_runtime (the static library's C++ runtime for a C link).
if(IS_ABSOLUTE "${pc_libdir}")
  set(pc_dir "$ENV{DESTDIR}${pc_libdir}/pkgconfig")
else()
  set(pc_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${pc_libdir}/pkgconfig")
endif()
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/?$" OR IS_ABSOLUTE "${pc_libdir}")
  set(pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH pc_up "/prefix/${pc_libdir}/pkgconfig" "/prefix")
  string(REGEX REPLACE "/$" "" pc_up "${pc_up}")
  set(pc_prefix "\${pcfiledir}/${pc_up}")
endif()
if(IS_ABSOLUTE "${pc_libdir}")
  file(RELATIVE_PATH pc_libdir "${CMAKE_INSTALL_PREFIX}" "${pc_libdir}")
endif()

set(pc_name "wide_arith-${pc_kind}")
set(pc_what "${pc_kind} library")
if(pc_debug)
  string(APPEND pc_name "-debug")
  string(APPEND pc_what ", Debug build")
endif()
if(pc_kind STREQUAL "shared")
  # Whoever includes the header of a shared build needs to know it (dllimport on Windows).
  set(pc_cflags " -DWIDE_ARITH_SHARED")
  set(pc_libs "-L\${libdir} -l${pc_link_name}")
  set(pc_libs_private "")
else()
  # The archive by its path: where a shared library of the same name sits beside it, -l would
  # take that one. A C++ link needs nothing besides; a C one (cc, with pkg-config --static) the C++
  # runtime, which a shared library would have named itself.
  set(pc_cflags "")
  set(pc_libs "\${libdir}/${pc_link_file}")
  list(TRANSFORM pc_cxx_runtime PREPEND "-l")
  list(JOIN pc_cxx_runtime " " pc_libs_private)
endif()
message(STATUS "Installing: ${pc_dir}/${pc_name}.pc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/wide_arith.pc.in" "${pc_dir}/${pc_name}.pc" @ONLY)

foreach(pc_best IN ITEMS wide_arith-shared wide_arith-static wide_arith-shared-debug
    wide_arith-static-debug)
  if(EXISTS "${pc_dir}/${pc_best}.pc")
    message(STATUS "Installing: ${pc_dir}/wide_arith.pc (as ${pc_best}.pc)")
    file(COPY_FILE "${pc_dir}/${pc_best}.pc" "${pc_dir}/wide_arith.pc")
    break()
  endif()
endforeach()
