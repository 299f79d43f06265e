# Nubilo, the point-cloud viewer, is a project of its own (viewer/): it stands on Qt 5
# and PCL, and no target may link Qt 5 and Qt 6 together. It is configured and built
# here as an external project, the program placed in app/Nubilodir beside TavemCad, and
# its tests join this build's CTest run.
include(ExternalProject)

option(TAVEM_NUBILO "Build Nubilo, the point-cloud viewer (Qt 5, PCL)" ON)
# The viewer's build runs beside this one's: give it its own share of the cores.
set(TAVEM_NUBILO_JOBS "" CACHE STRING "Parallel jobs of Nubilo's build (empty: the build tool's default)")

if(TAVEM_NUBILO)
  set(nubilo_dir ${CMAKE_BINARY_DIR}/viewer)
  set(nubilo_args
    -DCMAKE_BUILD_TYPE=${CMAKE_BUILD_TYPE}
    -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
    -DNUBILO_OUTPUT_DIR=${CMAKE_BINARY_DIR}/app/Nubilodir
    -DNUBILO_TESTS=${TAVEM_TESTS}
    -DNUBILO_BENCH=${TAVEM_BENCH})
  set(nubilo_depends "")
  if(TAVEM_TESTS)
    list(APPEND nubilo_args -DNUBILO_SEGMENT_WRITER=$<TARGET_FILE:nubilo_scrittoresegmento>)
    list(APPEND nubilo_depends nubilo_scrittoresegmento)
  endif()
  set(nubilo_build ${CMAKE_COMMAND} --build <BINARY_DIR>)
  if(TAVEM_NUBILO_JOBS)
    list(APPEND nubilo_build --parallel ${TAVEM_NUBILO_JOBS})
  endif()
  ExternalProject_Add(nubilo
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/viewer
    BINARY_DIR ${nubilo_dir}
    CMAKE_ARGS ${nubilo_args}
    BUILD_COMMAND ${nubilo_build}
    INSTALL_COMMAND ""
    DEPENDS ${nubilo_depends}
    # Its own sources change without this project knowing: always ask its build tool.
    BUILD_ALWAYS ON
    USES_TERMINAL_BUILD ON)
  if(TAVEM_TESTS)
    # The viewer's tests (labels "nubilo", and "gl" for those that need a display) are
    # listed by its own build tree; ctest in this tree reads them once they exist.
    file(WRITE ${CMAKE_BINARY_DIR}/nubilo_tests.cmake
      "if(EXISTS \"${nubilo_dir}/tests/CTestTestfile.cmake\")\n"
      "  include(\"${nubilo_dir}/tests/CTestTestfile.cmake\")\n"
      "endif()\n")
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
      ${CMAKE_BINARY_DIR}/nubilo_tests.cmake)
  endif()
endif()
