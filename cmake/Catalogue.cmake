# SPDX-License-Identifier: GPL-3.0-or-later
# programs/catalogue.txt, the one place the fourteen programs are written: a row per program,
# its fields split by "|", lines starting with "#" left out.

set(PROGRAM_CATALOGUE_FILE ${PROJECT_SOURCE_DIR}/programs/catalogue.txt)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROGRAM_CATALOGUE_FILE})
file(STRINGS ${PROGRAM_CATALOGUE_FILE} PROGRAM_ROWS REGEX "^[^#]" ENCODING UTF-8)
list(LENGTH PROGRAM_ROWS _count)
if(NOT _count EQUAL 14)
  message(FATAL_ERROR "${PROGRAM_CATALOGUE_FILE}: ${_count} programs, not fourteen")
endif()

# Sets program, menu_name, family, operations, comment, manual_text and readme_text from a row.
macro(catalogue_row row)
  string(REPLACE "|" ";" _fields "${row}")
  list(LENGTH _fields _n)
  if(NOT _n EQUAL 7)
    message(FATAL_ERROR "${PROGRAM_CATALOGUE_FILE}: not seven fields in \"${row}\"")
  endif()
  list(GET _fields 0 program)
  list(GET _fields 1 menu_name)
  list(GET _fields 2 family)
  list(GET _fields 3 operations)
  list(GET _fields 4 comment)
  list(GET _fields 5 manual_text)
  list(GET _fields 6 readme_text)
endmacro()
