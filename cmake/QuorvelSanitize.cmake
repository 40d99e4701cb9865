# Optional instrumented builds.
#
# QUORVEL_SANITIZE=ON compiles and links everything with AddressSanitizer
# and UndefinedBehaviorSanitizer; any report aborts the program, so a test
# that triggers one fails. Build such a tree with QUORVEL_BUILD_WINDOW=OFF to
# keep it to the core and the command line.
#
# QUORVEL_FUZZ=ON (clang only) adds the libFuzzer targets in tests/fuzz.

option(QUORVEL_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(QUORVEL_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(QUORVEL_SANITIZE OR QUORVEL_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

if(QUORVEL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "QUORVEL_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Coverage feedback for the fuzzers from every library they exercise.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
