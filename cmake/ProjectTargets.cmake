# Helpers that every target of the tree is declared with, so that all are built alike.

# Libraries are linked with no undefined symbols left, except in the fuzz build: clang puts
# its sanitizer runtime only into executables, so the libraries' references to it stay open.
if(PROJECT_FUZZ)
  set(PROJECT_NO_UNDEFINED "")
else()
  set(PROJECT_NO_UNDEFINED "-Wl,-z,defs")
endif()

# A module of the system (a plug-in, the dialogs library, an engine or editor stand-in):
# <Name>.so in the bin folder, hidden visibility, and exactly the extern "C" exports its
# version script lists.
#   project_add_module(Plotwise EXPORTS Plotwise.map SOURCES ... LIBS ...)
# EXPORTS is relative to the source folder, or an absolute path (a generated script).
function(project_add_module name)
  cmake_parse_arguments(M "" "EXPORTS" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${M_SOURCES})
  if(IS_ABSOLUTE ${M_EXPORTS})
    set(map ${M_EXPORTS})
  else()
    set(map ${CMAKE_CURRENT_SOURCE_DIR}/${M_EXPORTS})
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name} SUFFIX ".so"
    C_VISIBILITY_PRESET hidden CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON
    LINK_DEPENDS ${map})
  target_link_options(${name} PRIVATE "-Wl,--version-script=${map}" ${PROJECT_NO_UNDEFINED})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${M_LIBS})
  if(PROJECT_TESTS)
    add_test(NAME ${name}.exports
      COMMAND ${CMAKE_SOURCE_DIR}/tools/check-exports $<TARGET_FILE:${name}> ${map})
  endif()
endfunction()

# The version script of a module whose exports are the rows of an entry table (every row
# PREFIX##ENTRY(name, ...) or PREFIX##VOID(name, ...)) and the EXTRA names; OUT names the file.
#   project_exports_from_table(OUT map TABLE EngineEntries.def PREFIX ENGINE_ NAME CAMVyro EXTRA ...)
function(project_exports_from_table)
  cmake_parse_arguments(E "" "OUT;TABLE;PREFIX;NAME" "EXTRA" ${ARGN})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${E_TABLE})
  file(STRINGS ${E_TABLE} rows REGEX "^${E_PREFIX}(ENTRY|VOID)\\(")
  set(exports "")
  foreach(name ${E_EXTRA})
    string(APPEND exports "    ${name};\n")
  endforeach()
  foreach(row ${rows})
    string(REGEX REPLACE "^${E_PREFIX}(ENTRY|VOID)\\(([A-Za-z0-9_]+),.*" "\\2" name "${row}")
    string(APPEND exports "    ${name};\n")
  endforeach()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${E_NAME}.map)
  file(CONFIGURE OUTPUT ${map} CONTENT "{\n  global:\n${exports}  local: *;\n};\n")
  set(${E_OUT} ${map} PARENT_SCOPE)
endfunction()

# A static PIC library of the system's code that several modules carry (host SDK, engine
# binding): each module that links it gets its own copy of its slots and tables.
#   project_add_static(host_sdk SOURCES ... LIBS ...)
function(project_add_static name)
  cmake_parse_arguments(S "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${S_SOURCES})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${S_LIBS})
endfunction()

# A platform stand-in library (one instance per process): a C++ library whose exports are
# everything in its namespaces and nothing else.
#   project_add_platform_library(platform_win NAMESPACES win DIRS platform/win LIBS ...)
function(project_add_platform_library name)
  cmake_parse_arguments(P "" "" "NAMESPACES;DIRS;LIBS" ${ARGN})
  set(sources)
  foreach(dir ${P_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} SHARED ${sources})
  set(patterns)
  foreach(ns ${P_NAMESPACES})
    # Unquoted, so that ld matches them as globs; "?" stands for the blanks of the
    # demangled names of vtables, type information and thunks.
    foreach(prefix "" "vtable?for?" "typeinfo?for?" "typeinfo?name?for?" "VTT?for?"
        "guard?variable?for?" "non-virtual?thunk?to?" "virtual?thunk?to?")
      string(APPEND patterns "    ${prefix}${ns}::*;\n")
    endforeach()
  endforeach()
  set(map ${CMAKE_CURRENT_BINARY_DIR}/${name}.map)
  file(WRITE ${map} "{\n  global:\n  extern \"C++\" {\n${patterns}  };\n  local: *;\n};\n")
  target_link_options(${name} PRIVATE "-Wl,--version-script=${map}" ${PROJECT_NO_UNDEFINED})
  set_target_properties(${name} PROPERTIES LINK_DEPENDS ${map})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${P_LIBS} ${CMAKE_DL_LIBS})
endfunction()

# A GoogleTest program in the bin folder; its cases are found when the tests run.
#   project_add_test(win_tests SOURCES ... LIBS ...)
function(project_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PROJECT_GERBER_FIXTURES="${PROJECT_GERBER_FIXTURES}"
    PROJECT_SOURCE_ROOT="${CMAKE_SOURCE_DIR}"
    PROJECT_BIN_DIR="${PROJECT_BIN_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_BIN_DIR}
    PROPERTIES ENVIRONMENT
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tools/lsan.supp;VYRO_FAIL_ON_MESSAGE_CAP=1")
endfunction()

# A Google Benchmark program in the bin folder.
function(project_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${B_LIBS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE
    PROJECT_GERBER_FIXTURES="${PROJECT_GERBER_FIXTURES}" PROJECT_BIN_DIR="${PROJECT_BIN_DIR}")
endfunction()

# A libFuzzer target (fuzz preset only).
function(project_add_fuzzer name)
  cmake_parse_arguments(F "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${F_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endfunction()
