# Shared helpers for the subsystem folders.

# korvani_subsystem(NAME [LOGIC_DEPS ...] [UI_DEPS ...])
# Builds <NAME> from the folder's logic sources and <NAME>_ui from its window sources.
# A source belongs to the window library when its file name starts with "f" followed by an
# upper-case letter (the unit names of windows) or it lives in a "ui/" subfolder.
function(korvani_subsystem name)
  cmake_parse_arguments(K "" "" "LOGIC_DEPS;UI_DEPS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(logic "")
  set(ui "")
  foreach(f ${all})
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    get_filename_component(base ${f} NAME)
    if(rel MATCHES "^ui/" OR base MATCHES "^f[A-Z]")
      list(APPEND ui ${f})
    elseif(NOT rel MATCHES "^(tools|main)/")
      list(APPEND logic ${f})
    endif()
  endforeach()

  list(FILTER logic INCLUDE REGEX "\\.cpp$|\\.h$")
  set(logic_cpp ${logic})
  list(FILTER logic_cpp INCLUDE REGEX "\\.cpp$")
  if(logic_cpp)
    add_library(${name} STATIC ${logic})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Gui ${K_LOGIC_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE Qt6::Gui ${K_LOGIC_DEPS})
  endif()

  set(ui_cpp ${ui})
  list(FILTER ui_cpp INCLUDE REGEX "\\.cpp$")
  if(ui_cpp)
    add_library(${name}_ui STATIC ${ui})
    set_target_properties(${name}_ui PROPERTIES AUTOMOC ON AUTOUIC ON)
    target_link_libraries(${name}_ui PUBLIC ${name} Qt6::Widgets ${K_UI_DEPS})
  else()
    add_library(${name}_ui INTERFACE)
    target_link_libraries(${name}_ui INTERFACE ${name} Qt6::Widgets ${K_UI_DEPS})
  endif()
endfunction()

# korvani_test(NAME SOURCES... LIBS ...): one GoogleTest executable; every test case becomes a
# CTest test with a timeout, run headless.
function(korvani_test name)
  cmake_parse_arguments(K "" "TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT K_TIMEOUT)
    set(K_TIMEOUT 60)
  endif()
  add_executable(${name} ${K_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${K_LIBS} GTest::gtest GTest::gtest_main korvani_testsupport)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES TIMEOUT ${K_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen;KORVANI_SCRIPTED_DIALOGS=1;KORVANI_PROGRAM_DIR=${KORVANI_PROGRAM_DIR}")
endfunction()

