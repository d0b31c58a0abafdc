# SPDX-License-Identifier: MIT
# `cpack` in a configured build tree: wide_arith-<version>-Linux.tar.gz of everything this build
# installs, and one Debian package for each install component: libwide-arith<major> (Runtime:
# the shared library), libwide-arith-dev (Development), wide-compare (Program) and, where the
# build installs the Python package, python3-wide-arith (Python). Configured
# with -DCMAKE_INSTALL_PREFIX=/usr, the library goes to the multiarch folder (GNUInstallDirs).
set(CPACK_PACKAGE_NAME wide_arith)
set(CPACK_PACKAGE_VENDOR "the wide_arith authors")
set(CPACK_PACKAGE_CONTACT "wide_arith authors <wide-arith@example.org>")
# CPackDeb puts a summary other than CPack's default in front of each component's description, so
# that every package would have the same synopsis. Each has its own, the first line of its
# component's description, so the summary stays CPack's default, which CPackDeb leaves out.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR TGZ)
if(WIDE_ARITH_DEBIAN_DOCS)
  list(APPEND CPACK_GENERATOR DEB)
endif()
set(CPACK_SOURCE_IGNORE_FILES /build/ "/[.]git/")
set(CPACK_STRIP_FILES ON)

# Debian's control files take a synopsis, then the extended description in lines of at most
# 80 columns, an empty line between paragraphs.
set(about "Prodquo(a, b, c) computes a*b/c and MulShr64(a, b, n) computes a*b/2^n for\n\
signed and unsigned 64-bit operands, with the product held exactly in 128\n\
bits, rounded toward zero or in five other modes, with the exact remainder,\n\
and wrapped, checked or clamped to 64 bits; from C++ and from C.")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION
  "exact 64-bit multiply-divide and multiply-shift (shared library)\n${about}\n\n\
This package holds the shared library.")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION
  "exact 64-bit multiply-divide and multiply-shift (development files)\n${about}\n\n\
This package holds the header, the static library, the link to the shared\n\
library, the CMake package and the pkg-config files.")
set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
  "shows why an exact 128-bit product matters in a*b/c\n${about}\n\n\
wide_compare computes one a*b/c in plain 64-bit arithmetic and with both\n\
routines, and prints the three results.")
set(CPACK_COMPONENT_PYTHON_DESCRIPTION
  "exact 64-bit multiply-divide for Python and numpy arrays\n${about}\n\n\
This package holds the Python 3 package wide_arith, which rescales Python\n\
integers and numpy int64, uint64, datetime64 and timedelta64 arrays exactly,\n\
with overflow raised as OverflowError.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "wide_arith authors <wide-arith@example.org>")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program's own library is in another package of the same build: dpkg-shlibdeps finds it in
# the build tree, and the program depends on that package's exact version.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/wide_arith)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME libwide-arith${PROJECT_VERSION_MAJOR})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
# The ABI is stable within a major version: a package built against 1.4.0 runs with any later 1.x.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# ldconfig runs by dpkg's trigger, as Debian wants.
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_LIST_DIR}/debian/triggers)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libwide-arith-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
  "libwide-arith${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME wide-compare)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS
  "libwide-arith${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION})")
# The Python package finds the library in this architecture's folder, so it is of one
# architecture too; its maintainer scripts byte-compile it and remove the byte code.
set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-wide-arith)
set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
  "libwide-arith${PROJECT_VERSION_MAJOR} (= ${PROJECT_VERSION}), python3, python3-numpy")
set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
  ${CMAKE_CURRENT_LIST_DIR}/debian/python3/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/python3/prerm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# The development package holds the static library too, from a static build configured like this
# one (with -DCMAKE_INSTALL_PREFIX=/usr): name its folder here and cpack takes its Development
# component beside this build's components.
# That build must not have built the program: cpack would take its statically linked wide_compare
# into wide-compare, which depends on the shared library's package and must use it.
set(WIDE_ARITH_PACKAGE_STATIC_BUILD "" CACHE PATH "A static build whose library the packages take")
if(WIDE_ARITH_PACKAGE_STATIC_BUILD)
  set(static_cache "${WIDE_ARITH_PACKAGE_STATIC_BUILD}/CMakeCache.txt")
  if(NOT EXISTS "${static_cache}")
    message(FATAL_ERROR "WIDE_ARITH_PACKAGE_STATIC_BUILD is '${WIDE_ARITH_PACKAGE_STATIC_BUILD}', "
      "which is not a configured build folder (no CMakeCache.txt there)")
  endif()
  file(STRINGS "${static_cache}" static_shared REGEX "^BUILD_SHARED_LIBS:[A-Z]+=(ON|TRUE|YES|1)$")
  if(static_shared)
    message(FATAL_ERROR "WIDE_ARITH_PACKAGE_STATIC_BUILD names a shared build: "
      "'${WIDE_ARITH_PACKAGE_STATIC_BUILD}'")
  endif()
  file(STRINGS "${static_cache}" static_driver REGEX "^WIDE_ARITH_BUILD_DRIVER:[A-Z]+=(ON|TRUE|YES|1)$")
  if(static_driver)
    message(FATAL_ERROR "WIDE_ARITH_PACKAGE_STATIC_BUILD names a build that also builds "
      "wide_compare, which the packages would take linked statically: configure "
      "'${WIDE_ARITH_PACKAGE_STATIC_BUILD}' with -DWIDE_ARITH_BUILD_DRIVER=OFF")
  endif()
  set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};wide_arith;ALL;/"
    "${WIDE_ARITH_PACKAGE_STATIC_BUILD};wide_arith;ALL;/")
endif()

# What each Debian package holds in its documentation folder: the copyright in the
# machine-readable format (cmake/debian/copyright.in, whose licence text .ci/lint checks against
# LICENSE) and a changelog (WIDE_ARITH_DEBIAN_DOCS, in the top-level CMakeLists.txt).
if(WIDE_ARITH_DEBIAN_DOCS)
  # What cpack runs to write the Debian packages, each with the Debian package that has it: every
  # one missing is named, with its package, in one message.
  set(missing_programs "")
  set(missing_packages "")
  foreach(tool IN ITEMS gzip:gzip file:file dpkg-shlibdeps:dpkg-dev readelf:binutils
      objcopy:binutils)
    string(REPLACE ":" ";" tool "${tool}")
    list(GET tool 0 program)
    list(GET tool 1 package)
    find_program(WIDE_ARITH_TOOL_${program} ${program})
    if(NOT EXISTS "${WIDE_ARITH_TOOL_${program}}")
      list(APPEND missing_programs ${program})
      list(APPEND missing_packages ${package})
    endif()
  endforeach()
  if(missing_programs)
    list(REMOVE_DUPLICATES missing_packages)
    list(JOIN missing_programs ", " missing_programs)
    list(JOIN missing_packages " " missing_packages)
    message(FATAL_ERROR "the Debian packages need ${missing_programs}: apt-get install "
      "${missing_packages} (or -DWIDE_ARITH_DEBIAN_DOCS=OFF: no Debian packages)")
  endif()
  set(WIDE_ARITH_GZIP ${WIDE_ARITH_TOOL_gzip})
  set(deb_maintainer "${CPACK_DEBIAN_PACKAGE_MAINTAINER}")
  # The release date of this version in CHANGELOG.md, as the changelog's date.
  file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md release REGEX "^## ${PROJECT_VERSION} - ")
  string(REGEX REPLACE "^.* - " "" release "${release}")
  if(release STREQUAL "")
    string(TIMESTAMP release "%Y-%m-%d" UTC)
  endif()
  execute_process(COMMAND date -u -R -d "${release}" OUTPUT_VARIABLE deb_date
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(components RUNTIME DEVELOPMENT PROGRAM)
  if(WIDE_ARITH_PYTHON)
    list(APPEND components PYTHON)
  endif()
  foreach(component IN LISTS components)
    set(deb_package ${CPACK_DEBIAN_${component}_PACKAGE_NAME})
    string(TOLOWER ${component} name)
    string(SUBSTRING ${name} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${name} 1 -1 rest)
    set(dir ${PROJECT_BINARY_DIR}/debian/${deb_package})
    foreach(file IN ITEMS copyright changelog)
      # The templates' licence line is the project's, not part of the Debian file.
      file(READ ${CMAKE_CURRENT_LIST_DIR}/debian/${file}.in template)
      string(REGEX REPLACE "^# SPDX-License-Identifier: [^\n]*\n" "" template "${template}")
      file(CONFIGURE OUTPUT ${dir}/${file} CONTENT "${template}" @ONLY)
    endforeach()
    execute_process(COMMAND ${WIDE_ARITH_GZIP} -9nf ${dir}/changelog COMMAND_ERROR_IS_FATAL ANY)
    install(FILES ${dir}/copyright ${dir}/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${deb_package} COMPONENT ${first}${rest})
  endforeach()
endif()

include(CPack)
