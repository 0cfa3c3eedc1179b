# How a folder of the program is built: one static library per folder, its tests and its
# benchmarks. The folders, bottom to top (scripts/check_layers.sh holds their ranks).
set(TAV_FOLDERS sums qtlayer common practice match lessons worked_examples dialogs app)

# The folder libraries a test or benchmark uses: the folders its includes name, also
# through the fixtures it includes from a tests/ or bench/ folder.
function(tav_used_libraries src out)
  set(files ${src})
  set(seen)
  set(libs)
  while(files)
    list(POP_FRONT files file)
    if(file IN_LIST seen OR NOT EXISTS ${file})
      continue()
    endif()
    list(APPEND seen ${file})
    get_filename_component(here ${file} DIRECTORY)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line ${lines})
      string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*" "\\1" included "${line}")
      if(included MATCHES "^([a-z_]+)/")
        if(CMAKE_MATCH_1 IN_LIST TAV_FOLDERS)
          list(APPEND libs tavrenix_${CMAKE_MATCH_1})
        endif()
        if(included MATCHES "/(tests|bench)/")
          list(APPEND files ${CMAKE_SOURCE_DIR}/${included})
        endif()
      elseif(included MATCHES "\\.h$")
        list(APPEND files ${here}/${included})
      endif()
    endforeach()
  endwhile()
  list(REMOVE_DUPLICATES libs)
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# The tests of a folder: one executable built from all its tests/test_*.cpp, which share
# one compile of the Qt Test headers (a unity build) and one link. Each test file is still
# its own ctest entry, named after the file, and runs alone in its own process (see
# testing/test_main.h).
function(tav_add_tests folder)
  set(name tests_${folder})
  set(libs)
  foreach(src ${ARGN})
    tav_used_libraries(${src} used)
    list(APPEND libs ${used})
  endforeach()
  list(REMOVE_DUPLICATES libs)
  add_executable(${name} ${ARGN})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
  # GCC takes a file that the unity source includes for a header, and warns when a test
  # class uses a helper of its file's anonymous namespace; each file is still compiled once.
  target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  # Tests print to PDF through Qt Print Support directly; the program loads it as a module.
  target_link_libraries(${name} PRIVATE tavrenix_${folder} ${libs} tavrenix_test_main
                        Qt6::PrintSupport)
  add_dependencies(${name} resources tavrenix_print)
  foreach(src ${ARGN})
    get_filename_component(test ${src} NAME_WE)
    add_test(NAME ${test} COMMAND ${name} ${test})
    set_tests_properties(${test} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  endforeach()
endfunction()

# A Google Benchmark executable (extra link libraries after the source, e.g. the offscreen
# main), run once by ctest under the label "bench" to show that it still runs: a short
# minimum time and no limit on the times it reports.
function(tav_add_bench src)
  get_filename_component(name ${src} NAME_WE)
  tav_used_libraries(${src} libs)
  add_executable(${name} ${src})
  target_link_libraries(${name} PRIVATE ${libs} ${ARGN} benchmark::benchmark)
  add_dependencies(${name} resources)
  add_test(NAME ${name} COMMAND ${name} --benchmark_min_time=0.01)
  set_tests_properties(${name} PROPERTIES LABELS bench ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# A folder: a static library of its sources that links the folders below it (LINKS), and
# with BUILD_TESTING the executable of its tests/test_*.cpp, and the benchmarks
# of bench/ for a folder that has them (BENCHMARKS).
function(tav_folder)
  cmake_parse_arguments(PARSE_ARGV 0 arg "BENCHMARKS" "" "LINKS")
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tavrenix_${folder} STATIC ${sources})
  # Compiled a few files at a time (a unity build): the Qt headers are read once per batch.
  set_target_properties(tavrenix_${folder} PROPERTIES UNITY_BUILD ON)
  target_include_directories(tavrenix_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tavrenix_${folder} PUBLIC ${arg_LINKS})
  if(BUILD_TESTING)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_*.cpp)
    if(tests)
      tav_add_tests(${folder} ${tests})
    endif()
    if(arg_BENCHMARKS)
      add_subdirectory(bench)
    endif()
  endif()
endfunction()
