# Installs the build into a temporary DESTDIR and checks the result from outside:
#  - the installed korvani-cli, started through its link in bin/, finds its program folder
#    (the installed one, not the build's) and that folder holds everything the program reads;
#  - it reads one of the installed example pictures;
#  - the installed program, started through bin/korvani, opens its editor and ends cleanly;
#  - the desktop entry and the icons are in place.
#
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DPROGRAM_DIR=<libdir>/korvani -P CheckInstall.cmake

function(fail message)
  file(REMOVE_RECURSE ${WORK_DIR})
  message(FATAL_ERROR "${message}")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix /usr)
set(root ${WORK_DIR}/root)
execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${root}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  fail("cmake --install failed (${code}): ${err}")
endif()

set(cli ${root}${prefix}/bin/korvani-cli)
if(NOT IS_SYMLINK ${cli} OR NOT IS_SYMLINK ${root}${prefix}/bin/korvani)
  fail("bin/korvani and bin/korvani-cli are not links")
endif()
execute_process(COMMAND ${cli} datacheck RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  fail("datacheck of the installed program folder failed (${code}):\n${out}${err}")
endif()
if(NOT out STREQUAL "complete: ${root}${prefix}/${PROGRAM_DIR}/\n")
  fail("the installed korvani-cli took the wrong program folder: ${out}")
endif()

execute_process(COMMAND ${cli} info ${root}${prefix}/${PROGRAM_DIR}/examples/Landschaft.jpg
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0 OR NOT out MATCHES "Format: JPEG\nWidth: 1600\nHeight: 1200\n")
  fail("the installed korvani-cli did not read an example (${code}):\n${out}${err}")
endif()

# An interface chosen before, so no first-start question waits; a dialog nobody answers ends the
# run with an error instead of waiting.
set(home ${WORK_DIR}/home)
file(WRITE ${home}/TESSBROOK/KorvaniXL_2/NoRibbonSelect.ini "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen XDG_DATA_HOME=${home}
                        KORVANI_CLOSE_EDITOR_AFTER_MS=300 KORVANI_SCRIPTED_DIALOGS=1 ${root}${prefix}/bin/korvani
                RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT code EQUAL 0 OR NOT EXISTS ${home}/TESSBROOK/KorvaniXL_2/program.ini)
  fail("the installed program did not start and end cleanly (${code}):\n${out}${err}")
endif()

set(entry ${root}${prefix}/share/applications/korvani.desktop)
foreach(file ${entry} ${root}${prefix}/share/icons/hicolor/48x48/apps/korvani.png
             ${root}${prefix}/share/icons/hicolor/256x256/apps/korvani.png)
  if(NOT EXISTS ${file})
    fail("not installed: ${file}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "installed layout complete")
