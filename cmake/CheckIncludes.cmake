cmake_minimum_required(VERSION 3.25)
# Keeps the layers honest. Run as a script:
#   cmake -DSOURCE_DIR=<src> -DWIDGETS_DIR=<QtWidgets include folder> -P CheckIncludes.cmake
# and it fails, listing every offence, when
#   - a file includes a header of a folder in a later layer (see KORVANI_LAYERS), or
#   - a logic file (not under ui/, not a window unit f<Upper>…) includes a window header of the
#     project or a QtWidgets header.
# Tool folders share a layer and may use one another; main, the composition root that builds
# the programs, may use everything.

set(KORVANI_LAYERS
  "imaging rawdecode"
  "fx"
  "widgets"
  "app"
  "editor"
  "effects manual expert composition raw print calendar"
  "batch"
  "main")

get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)
if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR must name the source folder")
endif()

set(rank 0)
foreach(layer ${KORVANI_LAYERS})
  separate_arguments(folders UNIX_COMMAND "${layer}")
  foreach(folder ${folders})
    set(rank_of_${folder} ${rank})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# Every public header of QtWidgets ("QWidget", "qdialog.h", ...).
set(widget_headers "")
if(WIDGETS_DIR AND IS_DIRECTORY "${WIDGETS_DIR}")
  file(GLOB names RELATIVE "${WIDGETS_DIR}" "${WIDGETS_DIR}/*")
  foreach(name ${names})
    if(NOT IS_DIRECTORY "${WIDGETS_DIR}/${name}")
      list(APPEND widget_headers "${name}")
    endif()
  endforeach()
endif()
if(NOT widget_headers)
  message(FATAL_ERROR "no QtWidgets headers found in '${WIDGETS_DIR}'")
endif()

function(is_window_file rel out)
  get_filename_component(base "${rel}" NAME)
  if(rel MATCHES "(^|/)ui/" OR rel MATCHES "^main/" OR base MATCHES "^f[A-Z]")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(offences "")
set(checked 0)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.h")
foreach(rel ${sources})
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  if(NOT DEFINED rank_of_${folder})
    list(APPEND offences "${rel}: folder '${folder}' has no layer")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  is_window_file("${rel}" window)
  file(STRINGS "${SOURCE_DIR}/${rel}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" target "${line}")
    string(REGEX MATCH "^[^/]+" first "${target}")
    # A project header: its folder must not lie in a later layer.
    if(target MATCHES "/" AND DEFINED rank_of_${first})
      if(rank_of_${first} GREATER rank_of_${folder})
        list(APPEND offences "${rel}: includes ${target}, a later layer than ${folder}")
      endif()
      if(NOT window)
        is_window_file("${target}" target_is_window)
        if(target_is_window)
          list(APPEND offences "${rel}: a logic file includes the window header ${target}")
        endif()
      endif()
    elseif(NOT window)
      get_filename_component(header "${target}" NAME)
      if(target MATCHES "^QtWidgets(/|$)" OR header IN_LIST widget_headers)
        list(APPEND offences "${rel}: a logic file includes the QtWidgets header ${target}")
      endif()
    endif()
  endforeach()
endforeach()

if(offences)
  list(LENGTH offences count)
  string(REPLACE ";" "\n  " listing "${offences}")
  message(FATAL_ERROR "${count} include(s) against the layers:\n  ${listing}")
endif()
message(STATUS "${checked} files keep to the layers")
