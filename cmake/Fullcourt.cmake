# Build settings shared by every library, and the helper that turns a library folder into
# a static library plus its one GoogleTest binary.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)

find_program(FULLCOURT_CCACHE ccache)
if(FULLCOURT_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${FULLCOURT_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${FULLCOURT_CCACHE})
endif()

find_program(FULLCOURT_MOLD mold)
if(FULLCOURT_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The simulation must compute the same bits on every machine and build: no contraction of
# floating-point operations into fused ones, and never -ffast-math.
add_compile_options(-Wall -Wextra -ffp-contract=off -fno-fast-math)
if(FULLCOURT_WERROR)
  add_compile_options(-Werror)
endif()
if(FULLCOURT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
# ThreadSanitizer. The engine's lock words tell it when they are taken and released (through its
# annotation interface, compiled in only here), so it sees their ordering and reports inversions.
if(FULLCOURT_TSAN)
  if(FULLCOURT_SANITIZE)
    message(FATAL_ERROR "FULLCOURT_TSAN cannot be combined with FULLCOURT_SANITIZE")
  endif()
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
# Fuzz builds instrument the engine library with AddressSanitizer (engine/base/CMakeLists.txt), so
# every executable that links it, the game included, needs the sanitizer runtime.
if(FULLCOURT_FUZZ)
  add_link_options(-fsanitize=address)
endif()

# fc_library(<target> [DEPS <targets...>] [PRIVATE_DEPS <targets...>] [TEST_DEPS <targets...>]
#            [EXCLUDE <subfolders...>])
# Globs every .cpp/.h below the calling folder into a static library; every *_test.cpp goes
# into <target>_tests, registered with ctest. Adding a file touches no build file. Subfolders
# named in EXCLUDE are left out (they build as libraries of their own).
function(fc_library target)
  cmake_parse_arguments(FC "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "(_test|_fuzz)\\.cpp$")
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(folder ${FC_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
    list(FILTER tests EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/")
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${FC_DEPS} PRIVATE ${FC_PRIVATE_DEPS})
  if(FULLCOURT_TESTS AND tests)
    add_executable(${target}_tests ${tests})
    target_link_libraries(${target}_tests PRIVATE ${target} ${FC_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target}_tests PRIVATE
      FULLCOURT_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    # Fixtures sit beside the tests that use them (a testdata folder next to the code).
    target_compile_definitions(${target}_tests PRIVATE FULLCOURT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    gtest_discover_tests(${target}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
