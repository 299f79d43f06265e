# The fast build: a cold build with no compiler cache on a 2-core machine must stay
# short as the program grows. Most of a source's compile time goes to parsing the Qt
# and standard headers it shares with its neighbours, so the sources of each folder are
# compiled together in small batches (unity builds) and the library's common headers
# are parsed once (precompiled headers); executables link with lld when it is there.
#
# TAVEM_FAST_BUILD=OFF is the plain build: every source compiled alone, as written. It
# is the check that each source includes what it uses and that no file-local name of
# one source leans on a neighbour's; both configurations must build and pass the tests.
option(TAVEM_FAST_BUILD "Unity batches per folder, precompiled headers and lld" ON)
set(TAVEM_UNITY_BATCH 8 CACHE STRING "Sources of one folder compiled together in the fast build")
# A test source's own code compiles in a fraction of the time its headers take, so test
# areas are batched in larger groups.
set(TAVEM_TEST_UNITY_BATCH 16 CACHE STRING "Test sources of one area compiled together in the fast build")

if(TAVEM_FAST_BUILD)
  # lld links the program and each test area in a fraction of the default linker's time.
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=lld" TAVEM_HAS_LLD)
  if(TAVEM_HAS_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# tavem_unity_per_folder(<target> [<batch size>]): compiles the target's sources in batches
# of TAVEM_UNITY_BATCH (or the size given), each batch from one folder, in the order the
# folder lists them.
# File-local names (anonymous namespaces, statics) must therefore be unique within a
# folder. The sources that include the engine's headers (directly or through a header
# of the 3D view or its Qt host) are batched apart from their folder's others: those
# headers cost more to parse than most sources, and a batch parses them once.
function(tavem_unity_per_folder target)
  set(dimensione ${TAVEM_UNITY_BATCH})
  if(ARGC GREATER 1)
    set(dimensione ${ARGV1})
  endif()
  if(NOT TAVEM_FAST_BUILD)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(src IN LISTS sources)
    if(NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path "${src}" ABSOLUTE BASE_DIR "${dir}")
    file(RELATIVE_PATH rel "${PROJECT_SOURCE_DIR}" "${path}")
    if(rel MATCHES "^\\.\\.")
      continue()
    endif()
    get_filename_component(folder "${rel}" DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    file(STRINGS "${path}" motore LIMIT_COUNT 1
      REGEX "^#include [<\"](Ogre|view3d/|platform/ogreqt/)")
    if(motore)
      string(APPEND key "_3d")
    endif()
    if(NOT DEFINED count_${key})
      set(count_${key} 0)
    endif()
    math(EXPR batch "${count_${key}} / ${dimensione}")
    math(EXPR count_${key} "${count_${key}} + 1")
    set_source_files_properties("${path}" TARGET_DIRECTORY ${target} PROPERTIES
      UNITY_GROUP "${key}_${batch}")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# The headers that nearly every source of the library and of the tests includes: Qt's
# basic classes and the graphics items. The library parses them once;
# the test areas reuse its result (their own definitions appear in none of these
# headers, so the compiler accepts it for them).
set(TAVEM_PRECOMPILED_HEADERS
  <QByteArray> <QDataStream> <QDebug> <QHash> <QLineF> <QList> <QObject> <QPointF> <QPointer>
  <QRectF> <QSet> <QSize> <QString> <QUrl> <QVariant> <QVector>
  <QBrush> <QColor> <QCursor> <QFont> <QImage> <QPainter> <QPainterPath> <QPen> <QPolygonF>
  <QTransform> <QVector3D>
  <QGraphicsItem> <QGraphicsScene> <QGraphicsView> <QMainWindow> <QWidget>
  <algorithm> <cmath> <functional> <memory>)
# No header of the program stands here: a precompiled header's own warnings (an unused
# file-local function, say) don't show in the sources that include it.

# tavem_precompiled_headers(<target> [REUSE_FROM <other>])
function(tavem_precompiled_headers target)
  if(NOT TAVEM_FAST_BUILD)
    return()
  endif()
  cmake_parse_arguments(ARG "" "REUSE_FROM" "" ${ARGN})
  if(ARG_REUSE_FROM)
    target_precompile_headers(${target} REUSE_FROM ${ARG_REUSE_FROM})
  else()
    target_precompile_headers(${target} PRIVATE ${TAVEM_PRECOMPILED_HEADERS})
  endif()
endfunction()
