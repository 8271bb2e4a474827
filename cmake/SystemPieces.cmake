# SPDX-License-Identifier: GPL-3.0-or-later
# The pieces of the program that use X11, fontconfig or CUPS directly are built only where these
# are found; Qt's own path stands in for each elsewhere, as on Windows and macOS.
# ARITMETICA_PLAIN_QT switches all three off, so that this path is built and tested here too.
option(ARITMETICA_PLAIN_QT "Build with Qt alone: no X11, fontconfig or CUPS of our own" OFF)
set(_system_default ON)
if(ARITMETICA_PLAIN_QT OR NOT UNIX OR APPLE)
  set(_system_default OFF)
endif()
option(ARITMETICA_X11 "The background window filled by the X server (xcb)" ${_system_default})
option(ARITMETICA_FONTCONFIG "The font configuration read and the fonts listed early" ${_system_default})
option(ARITMETICA_CUPS "The print service's answer read from the CUPS client" ${_system_default})
if(ARITMETICA_PLAIN_QT)
  # The umbrella wins over values left in the cache by an earlier configuration.
  set(ARITMETICA_X11 OFF CACHE BOOL "" FORCE)
  set(ARITMETICA_FONTCONFIG OFF CACHE BOOL "" FORCE)
  set(ARITMETICA_CUPS OFF CACHE BOOL "" FORCE)
endif()

set(ARITMETICA_HAVE_X11 OFF)
if(ARITMETICA_X11)
  find_path(XCB_INCLUDE_DIR xcb/xcb.h)
  find_library(XCB_LIBRARY xcb)
  if(XCB_INCLUDE_DIR AND XCB_LIBRARY)
    set(ARITMETICA_HAVE_X11 ON)
  else()
    message(STATUS "xcb not found: the background window is painted by Qt")
  endif()
endif()

set(ARITMETICA_HAVE_FONTCONFIG OFF)
if(ARITMETICA_FONTCONFIG)
  find_package(Fontconfig)
  if(Fontconfig_FOUND)
    set(ARITMETICA_HAVE_FONTCONFIG ON)
  else()
    message(STATUS "fontconfig not found: the toolkit reads the fonts when it first needs them")
  endif()
endif()

set(ARITMETICA_HAVE_CUPS OFF)
if(ARITMETICA_CUPS)
  find_package(Cups)
  if(CUPS_FOUND)
    set(ARITMETICA_HAVE_CUPS ON)
  else()
    message(STATUS "CUPS not found: the print service's answer is read through Qt alone")
  endif()
endif()

# For the tests and benchmarks, which need the same pieces to run theirs.
foreach(piece X11 FONTCONFIG CUPS)
  set(ARITMETICA_HAVE_${piece} ${ARITMETICA_HAVE_${piece}} CACHE INTERNAL "")
endforeach()
