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

# A Qt Test executable run by ctest, linking only the folders it uses.
function(tav_add_test src folder)
  get_filename_component(name ${src} NAME_WE)
  tav_used_libraries(${src} libs)
  add_executable(${name} ${src})
  # Tests print to PDF through Qt Print Support directly; the program loads it as a module.
  target_link_libraries(${name} PRIVATE tavrenix_${folder} ${libs} Qt6::Test Qt6::PrintSupport)
  add_dependencies(${name} resources tavrenix_print)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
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
# with BUILD_TESTING one test executable for each tests/test_*.cpp, and the benchmarks
# of bench/ for a folder that has them (BENCHMARKS).
function(tav_folder)
  cmake_parse_arguments(PARSE_ARGV 0 arg "BENCHMARKS" "" "LINKS")
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(tavrenix_${folder} STATIC ${sources})
  target_include_directories(tavrenix_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(tavrenix_${folder} PUBLIC ${arg_LINKS})
  if(BUILD_TESTING)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_*.cpp)
    foreach(src ${tests})
      tav_add_test(${src} ${folder})
    endforeach()
    if(arg_BENCHMARKS)
      add_subdirectory(bench)
    endif()
  endif()
endfunction()
