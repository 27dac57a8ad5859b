# Helpers that every area uses to add its tests, fuzz targets and benchmarks, so that
# labels, isolation and sanitizer handling stay the same everywhere.
#
#   trevka_add_test(NAME n KIND qt|gtest|plain SOURCES ... [LIBS ...] LABELS area [threads]
#                   [XVFB] [TIMEOUT seconds] [ARGS ...])
#   trevka_add_fuzz(NAME n SOURCES ... [LIBS ...] CORPUS dir [DICT file] LABELS area)
#   trevka_add_benchmark(NAME n SOURCES ... [LIBS ...])

set(TREVKA_TEST_AREAS link sensors scene items registry segled sdk idd usbchip shell
    themes editor capturewindows widgets painting downloads e2e platform settings)
set(TREVKA_ISOLATED_RUN ${CMAKE_SOURCE_DIR}/tests/isolated-run)
option(TREVKA_FUZZ "Build libFuzzer targets (needs clang)" OFF)

function(_trevka_check_labels name labels)
  set(has_area FALSE)
  foreach(label IN LISTS labels)
    if(label IN_LIST TREVKA_TEST_AREAS)
      set(has_area TRUE)
    elseif(NOT label STREQUAL "threads" AND NOT label STREQUAL "fuzz")
      message(FATAL_ERROR "${name}: unknown test label '${label}'")
    endif()
  endforeach()
  if(NOT has_area)
    message(FATAL_ERROR "${name}: needs an area label (${TREVKA_TEST_AREAS})")
  endif()
endfunction()

# The time-outs catch hangs, never slowness: on a loaded machine (CI beside other work) a
# sanitizer build runs many times slower than on an idle one, so every bound is scaled
# well beyond what a test needs there. QtTest's own per-function watchdog (5 minutes
# unless told) gets the same bound.
set(TREVKA_TEST_TIMEOUT_FACTOR 4)

function(_trevka_test_timeout test seconds)
  math(EXPR bound "${seconds} * ${TREVKA_TEST_TIMEOUT_FACTOR}")
  set_tests_properties(${test} PROPERTIES TIMEOUT ${bound})
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT QTEST_FUNCTION_TIMEOUT=${bound}000)
endfunction()

# intercept_tls_get_addr=0: this ASan runtime guesses the bounds of a dlopened library's
# thread-local block from the 16 bytes before it whenever the block starts 16 bytes into a
# page, a layout current glibc no longer has; about one run in thirty of an OpenGL test
# (Mesa's driver and LLVM use such blocks) then read garbage bounds, and the leak check
# died on a segfault at exit ("Tracer caught signal 11"). The blocks are ordinary heap
# chunks reached from the thread's vector of them, so leak checking still sees them.
function(_trevka_test_environment test)
  set(supp ${CMAKE_SOURCE_DIR}/tests/sanitizers)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    QT_QPA_PLATFORM=offscreen
    TZ=UTC
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0:intercept_tls_get_addr=0
    LSAN_OPTIONS=suppressions=${supp}/lsan.supp:print_suppressions=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=${supp}/ubsan.supp
    TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${supp}/tsan.supp
    TREVKA_SOURCE_DIR=${CMAKE_SOURCE_DIR})
endfunction()

# A test's own code is a small part of what it runs but most of what the test trees
# compile (QtTest's and GoogleTest's macros expand to much code): it is built without
# optimisation, while the code under test keeps the tree's flags.
function(_trevka_quick_test_code target)
  if(TREVKA_SANITIZER)
    target_compile_options(${target} PRIVATE -O0)
  endif()
endfunction()

function(trevka_add_test)
  cmake_parse_arguments(T "XVFB" "NAME;KIND;TIMEOUT" "SOURCES;LIBS;LABELS;ARGS" ${ARGN})
  _trevka_check_labels(${T_NAME} "${T_LABELS}")
  # The ThreadSanitizer tree builds and runs only the tests that exercise threads.
  if(TREVKA_SANITIZER STREQUAL "thread" AND NOT "threads" IN_LIST T_LABELS)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS})
  _trevka_quick_test_code(${T_NAME})
  if(T_KIND STREQUAL "qt")
    target_link_libraries(${T_NAME} PRIVATE Qt5::Test)
  elseif(T_KIND STREQUAL "gtest")
    target_link_libraries(${T_NAME} PRIVATE GTest::gtest GTest::gtest_main)
  elseif(NOT T_KIND STREQUAL "plain")
    message(FATAL_ERROR "${T_NAME}: KIND must be qt, gtest or plain")
  endif()
  set(runner ${TREVKA_ISOLATED_RUN})
  if(T_XVFB)
    set(runner ${runner} --xvfb)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${runner} $<TARGET_FILE:${T_NAME}> ${T_ARGS})
  set_tests_properties(${T_NAME} PROPERTIES LABELS "${T_LABELS}")
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 300)
  endif()
  _trevka_test_timeout(${T_NAME} ${T_TIMEOUT})
  _trevka_test_environment(${T_NAME})
  set_property(GLOBAL APPEND PROPERTY TREVKA_TEST_TARGETS ${T_NAME})
endfunction()

# A fuzz target is one source with LLVMFuzzerTestOneInput. The normal build replays its
# seed corpus through a plain driver under CTest; with TREVKA_FUZZ (clang) it becomes a
# real libFuzzer binary named fuzz_<name>, and fuzz-targets/<name> in the build tree
# names its seed corpus and dictionary (a libFuzzer dictionary of the tokens its parser
# knows) for scripts/fuzz.
function(trevka_add_fuzz)
  cmake_parse_arguments(F "" "NAME;CORPUS;DICT" "SOURCES;LIBS;LABELS" ${ARGN})
  _trevka_check_labels(fuzz_${F_NAME} "${F_LABELS}")
  if(NOT IS_DIRECTORY "${F_CORPUS}")
    message(FATAL_ERROR "fuzz_${F_NAME}: no seed corpus at '${F_CORPUS}'")
  endif()
  if(F_DICT AND NOT EXISTS "${F_DICT}")
    message(FATAL_ERROR "fuzz_${F_NAME}: no dictionary at '${F_DICT}'")
  endif()
  if(TREVKA_FUZZ)
    add_executable(fuzz_${F_NAME} ${F_SOURCES})
    target_link_libraries(fuzz_${F_NAME} PRIVATE ${F_LIBS})
    target_compile_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${F_NAME} PRIVATE -fsanitize=fuzzer)
    file(WRITE ${CMAKE_BINARY_DIR}/fuzz-targets/${F_NAME} "seeds=${F_CORPUS}\ndict=${F_DICT}\n")
    return()
  endif()
  if(TREVKA_SANITIZER STREQUAL "thread")
    return()
  endif()
  if(NOT TARGET trevka_fuzz_replay_main)
    add_library(trevka_fuzz_replay_main OBJECT ${CMAKE_SOURCE_DIR}/fuzz/ReplayMain.cpp)
  endif()
  add_executable(fuzz_${F_NAME}_replay ${F_SOURCES} $<TARGET_OBJECTS:trevka_fuzz_replay_main>)
  target_link_libraries(fuzz_${F_NAME}_replay PRIVATE ${F_LIBS})
  _trevka_quick_test_code(fuzz_${F_NAME}_replay)
  add_test(NAME fuzz_${F_NAME}_replay
           COMMAND ${TREVKA_ISOLATED_RUN} $<TARGET_FILE:fuzz_${F_NAME}_replay> ${F_CORPUS})
  set_tests_properties(fuzz_${F_NAME}_replay PROPERTIES LABELS "${F_LABELS};fuzz")
  _trevka_test_timeout(fuzz_${F_NAME}_replay 300)
  _trevka_test_environment(fuzz_${F_NAME}_replay)
  set_property(GLOBAL APPEND PROPERTY TREVKA_TEST_TARGETS fuzz_${F_NAME}_replay)
endfunction()

function(trevka_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT benchmark_FOUND OR TREVKA_SANITIZER OR TREVKA_FUZZ)
    return()
  endif()
  add_executable(bench_${B_NAME} ${B_SOURCES})
  target_link_libraries(bench_${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark_main)
endfunction()

# One target that builds every registered test, so the ThreadSanitizer tree can build
# just what its tests need.
function(trevka_finish_test_targets)
  get_property(targets GLOBAL PROPERTY TREVKA_TEST_TARGETS)
  add_custom_target(trevka_tests)
  if(targets)
    add_dependencies(trevka_tests ${targets})
  endif()
endfunction()

# Adds every sub-folder of the current folder that has a CMakeLists.txt, in name order:
# each area or tool adds itself by existing.
function(trevka_add_subdirectories)
  file(GLOB subdirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT subdirs)
  foreach(sub IN LISTS subdirs)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt)
      add_subdirectory(${sub})
    endif()
  endforeach()
endfunction()
