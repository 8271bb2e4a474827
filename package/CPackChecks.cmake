# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it builds the package: the fields only the packager can fill.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "The package needs a maintainer: configure with "
                      "-DPACKAGE_MAINTAINER=\"Name <address>\" (see README.md).")
endif()
if(NOT CPACK_ARITMETICA_METAINFO)
  message(FATAL_ERROR "The package needs its AppStream metainfo: configure with "
                      "-DPACKAGE_HOMEPAGE=... -DPACKAGE_APPSTREAM_ID=... -DPACKAGE_SCREENSHOTS_URL=... "
                      "(see README.md).")
endif()
