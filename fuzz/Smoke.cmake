# Short fuzz runs in the tests of a sanitizer build: the fuzz targets are built with clang in a
# build of their own (fuzz-build/ inside this one), and each runs for MR_FUZZ_SECONDS from the
# checked-in corpus. Without clang, or without its libFuzzer runtime, they are skipped.
find_program(MR_CLANGXX NAMES clang++ clang++-16 clang++-15 clang++-14)
find_program(MR_CLANG NAMES clang clang-16 clang-15 clang-14)
if(NOT MR_CLANGXX OR NOT MR_CLANG)
  message(STATUS "Fuzz smoke runs skipped: no clang")
  return()
endif()

set(probe_dir ${CMAKE_BINARY_DIR}/fuzz-probe)
file(WRITE ${probe_dir}/probe.cpp
  "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n")
execute_process(
  COMMAND ${MR_CLANGXX} -fsanitize=fuzzer,${MR_SANITIZERS} probe.cpp -o probe
  WORKING_DIRECTORY ${probe_dir} RESULT_VARIABLE probe_rc OUTPUT_QUIET ERROR_QUIET)
if(NOT probe_rc EQUAL 0)
  message(STATUS "Fuzz smoke runs skipped: ${MR_CLANGXX} cannot link a libFuzzer program (libclang-rt-dev?)")
  return()
endif()
message(STATUS "Fuzz smoke runs: ${MR_FUZZ_SECONDS} s each, built with ${MR_CLANGXX}")

include(ExternalProject)
include(ProcessorCount)
ProcessorCount(cores)
if(cores EQUAL 0 OR cores GREATER 4)
  set(cores 4)
endif()
set(fuzz_build ${CMAKE_BINARY_DIR}/fuzz-build)
ExternalProject_Add(mr_fuzz_targets
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${fuzz_build}
  CMAKE_ARGS -DCMAKE_C_COMPILER=${MR_CLANG} -DCMAKE_CXX_COMPILER=${MR_CLANGXX}
             -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g"
             -DMR_FUZZ=ON -DMR_FUZZ_ONLY=ON
  BUILD_COMMAND ${CMAKE_COMMAND} --build ${fuzz_build} --target mr_fuzz_all -j ${cores}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)

foreach(target bridge_status save_file script)
  set(dict "")
  if(EXISTS ${PROJECT_SOURCE_DIR}/fuzz/${target}.dict)
    set(dict ${PROJECT_SOURCE_DIR}/fuzz/${target}.dict)
  endif()
  add_test(NAME fuzz.${target}
    COMMAND ${PROJECT_SOURCE_DIR}/fuzz/smoke.sh ${fuzz_build}/bin/fuzz_${target}
            ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target} ${CMAKE_BINARY_DIR}/fuzz-runs/${target}
            ${MR_FUZZ_SECONDS} ${dict})
  set_tests_properties(fuzz.${target} PROPERTIES TIMEOUT 300 COST 800)
endforeach()
