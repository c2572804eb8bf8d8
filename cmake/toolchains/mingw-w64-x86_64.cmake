# Cross-building for 64-bit Windows with Debian's MinGW-w64 (posix threads, so std::jthread and
# std::mutex work). Programs built here run under Wine, which ctest and gtest_discover_tests use
# through the emulator.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZENTRIX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ZENTRIX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZENTRIX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZENTRIX_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${ZENTRIX_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${ZENTRIX_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers only from the MinGW tree and the prefixes given with CMAKE_PREFIX_PATH
# (the libraries built by scripts/ports/build-libs.sh); programs from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${ZENTRIX_MINGW_TRIPLE} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The prefix's own .pc files, never the build machine's: pkg-config would otherwise hand the
# desktop's SDL headers to a Windows build.
if(CMAKE_PREFIX_PATH)
  list(GET CMAKE_PREFIX_PATH 0 _zentrix_prefix)
  set(ENV{PKG_CONFIG_LIBDIR} "${_zentrix_prefix}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
endif()

find_program(ZENTRIX_WINE wine)
if(ZENTRIX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENTRIX_WINE})
endif()
