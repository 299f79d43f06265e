# Checks kept out of the default build and of CI.
#
# TAVEM_SANITIZE: everything (program, tests, benchmarks) under AddressSanitizer and
# UndefinedBehaviorSanitizer; undefined behaviour stops the process like a memory error,
# so a test that meets it fails.
# TAVEM_FUZZ: coverage-guided fuzzing of the file readers with libFuzzer (clang only).
# The whole library is instrumented for coverage and both sanitizers, and fuzz/ builds
# one harness per reader.
option(TAVEM_SANITIZE "Build everything under AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(TAVEM_FUZZ "Build the libFuzzer harnesses of the file readers (clang)" OFF)

if(TAVEM_SANITIZE OR TAVEM_FUZZ)
  # Qt's own inline array code copies zero bytes from a null pointer: that one check
  # stays recoverable, so the suppression file can name Qt's header, and halt_on_error
  # still stops at any other place that meets it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fsanitize-recover=nonnull-attribute -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  # What the tests run with: the libraries' own reports left out.
  set(TAVEM_SANITIZER_ENV
    "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1:suppressions=${CMAKE_CURRENT_LIST_DIR}/ubsan.supp"
    "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endif()

# A test's time limit, and Qt Test's limit for each of its functions: a sanitized build
# runs several times slower.
if(TAVEM_SANITIZE)
  set(TAVEM_TEST_TIMEOUT 1800)
  list(APPEND TAVEM_SANITIZER_ENV "QTEST_FUNCTION_TIMEOUT=1800000")
else()
  set(TAVEM_TEST_TIMEOUT 300)
endif()

if(TAVEM_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "TAVEM_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
