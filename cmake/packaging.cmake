# SPDX-License-Identifier: MIT
# `cpack` in a configured build tree: wide_arith-<version>-Linux.tar.gz and a .deb of what this
# build installs. A shared build's .deb depends on what dpkg-shlibdeps finds the library needs.
set(CPACK_PACKAGE_NAME wide_arith)
set(CPACK_PACKAGE_VENDOR "the wide_arith authors")
set(CPACK_PACKAGE_CONTACT "the wide_arith authors")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "Prodquo(a, b, c) computes a*b/c and MulShr64(a, b, n) computes a*b/2^n for signed 64-bit \
operands, with the product held exactly in 128 bits, rounded toward zero and wrapped to 64 bits. \
Includes the wide_compare program.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_RESOURCE_FILE_README ${PROJECT_SOURCE_DIR}/README.md)
set(CPACK_GENERATOR TGZ DEB)
set(CPACK_SOURCE_IGNORE_FILES /build/ "/[.]git/")

# Debian names allow no underscore.
set(CPACK_DEBIAN_PACKAGE_NAME wide-arith)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the wide_arith authors")
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package's own shared library satisfies its program's dependency on it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_RPM_PACKAGE_LICENSE MIT)

include(CPack)
