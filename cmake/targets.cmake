# The programs find ui/ and the packed content here, relative to themselves.
set(NIMBRA_SHARE_DIR ${CMAKE_BINARY_DIR}/share/nimbra)
file(MAKE_DIRECTORY ${NIMBRA_SHARE_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/ui ${NIMBRA_SHARE_DIR}/ui SYMBOLIC)
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/tests/journeys ${NIMBRA_SHARE_DIR}/journeys SYMBOLIC)

set(NIMBRA_STANDARD_HEADERS
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex> <optional>
  <set> <string> <string_view> <unordered_map> <variant> <vector> <fmt/format.h> <nlohmann/json.hpp>
  <platform/date_time.h> <platform/engine.h> <platform/json.h> <platform/log.h> <platform/text.h>)
set(NIMBRA_GAME_HEADERS <foundation/config/constants.h> <foundation/data_model/nx_data_table.h>)

# nimbra_precompiled(NAME [HEADERS ...] [LINK ...]): the heaviest headers, compiled once for many targets.
function(nimbra_precompiled name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINK" ${ARGN})
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC PkgConfig::Basics Threads::Threads ${ARG_LINK})
  target_precompile_headers(${name} PRIVATE ${NIMBRA_STANDARD_HEADERS} ${ARG_HEADERS})
endfunction()

nimbra_precompiled(precompiled)
nimbra_precompiled(precompiled_game HEADERS ${NIMBRA_GAME_HEADERS})
nimbra_precompiled(precompiled_qt
  HEADERS <QGuiApplication> <QImage> <QPainter> <QPointer> <QQmlEngine> <QQuickItem> <QQuickWindow>
  LINK Qt6::DBus Qt6::Gui Qt6::Multimedia Qt6::Qml Qt6::Quick Qt6::Svg)

# nimbra_sources(TARGET FOLDER [PRECOMPILED name] [EXCLUDE regex] [LINK ...]): gives TARGET every source below FOLDER.
function(nimbra_sources target folder)
  cmake_parse_arguments(ARG "" "PRECOMPILED;EXCLUDE" "LINK" ${ARGN})
  if(NOT ARG_PRECOMPILED)
    set(ARG_PRECOMPILED precompiled)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
  endif()
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  endif()
  target_sources(${target} PRIVATE ${sources})
  target_link_libraries(${target} PUBLIC ${ARG_PRECOMPILED} ${ARG_LINK})
  target_precompile_headers(${target} REUSE_FROM ${ARG_PRECOMPILED})
endfunction()

# Libraries are object libraries: components register themselves, and an archive would drop them.
function(nimbra_library name folder)
  add_library(${name} OBJECT)
  nimbra_sources(${name} ${folder} ${ARGN})
endfunction()

function(nimbra_program name folder)
  add_executable(${name})
  nimbra_sources(${name} ${folder} ${ARGN})
endfunction()

# nimbra_packed_relocations(TARGET...): programs that hold the whole game keep their relative relocations packed. There
# are some 170,000, for vtables and the pointers of tables, and the loader reads every one as the program starts: a
# list of 4 MB that then stays resident in each process. mold 1.10 packs them without the version that the C library
# asks for, so these link with GNU ld.
function(nimbra_packed_relocations)
  foreach(target IN LISTS ARGN)
    target_link_options(${target} PRIVATE -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  endforeach()
endfunction()
