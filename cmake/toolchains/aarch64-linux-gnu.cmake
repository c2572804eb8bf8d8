# Cross-building for 64-bit ARM Linux with Debian's cross compiler, against the arm64 sysroot
# that scripts/ports/arm64-sysroot.sh unpacks (its path in ZENTRIX_ARM64_SYSROOT, given with -D or
# in the environment). Programs built here run under qemu-aarch64, which ctest and
# gtest_discover_tests use through the emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

if(NOT ZENTRIX_ARM64_SYSROOT)
  set(ZENTRIX_ARM64_SYSROOT "$ENV{ZENTRIX_ARM64_SYSROOT}")
endif()
if(NOT ZENTRIX_ARM64_SYSROOT OR NOT IS_DIRECTORY "${ZENTRIX_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
  message(FATAL_ERROR "ZENTRIX_ARM64_SYSROOT must name the folder scripts/ports/arm64-sysroot.sh printed")
endif()
# try_compile projects read this file again; they must see the same sysroot.
set(ENV{ZENTRIX_ARM64_SYSROOT} "${ZENTRIX_ARM64_SYSROOT}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ZENTRIX_ARM64_SYSROOT)

set(ZENTRIX_ARM64_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${ZENTRIX_ARM64_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${ZENTRIX_ARM64_TRIPLE}-g++)
# The cross compiler's own C library and libstdc++ come first (/usr/aarch64-linux-gnu); the
# sysroot adds every other library, its headers and its .pc files.
set(CMAKE_SYSROOT ${ZENTRIX_ARM64_SYSROOT})
set(CMAKE_LIBRARY_ARCHITECTURE ${ZENTRIX_ARM64_TRIPLE})

set(CMAKE_FIND_ROOT_PATH ${ZENTRIX_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# pkg-config reads only the sysroot's .pc files and puts the sysroot before the paths they give.
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${ZENTRIX_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${ZENTRIX_ARM64_SYSROOT}/usr/lib/${ZENTRIX_ARM64_TRIPLE}/pkgconfig:${ZENTRIX_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# The libraries' own dependencies (libpulse under SDL, and so on) are found by the linker in the
# sysroot's library folders.
foreach(dir lib/${ZENTRIX_ARM64_TRIPLE} usr/lib/${ZENTRIX_ARM64_TRIPLE})
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -Wl,-rpath-link,${ZENTRIX_ARM64_SYSROOT}/${dir}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS_INIT " -Wl,-rpath-link,${ZENTRIX_ARM64_SYSROOT}/${dir}")
endforeach()

# qemu-aarch64 runs a program with the sysroot as its root for every file it opens: the arm64
# dynamic loader, libc and the libraries all come from there.
find_program(ZENTRIX_QEMU_AARCH64 qemu-aarch64)
if(ZENTRIX_QEMU_AARCH64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ZENTRIX_QEMU_AARCH64} -L ${ZENTRIX_ARM64_SYSROOT})
endif()
