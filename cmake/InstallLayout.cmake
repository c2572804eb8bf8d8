# The install folders, and the generated headers through which the game knows its version and,
# once installed, where its files are.
include(GNUInstallDirs)

# One name for the game on the desktop: the desktop entry, the metadata and the icons carry it.
set(ZENTRIX_APP_ID io.github.zentrix_game.Zentrix)
# The day this version was released, as the manual page, the metadata and the changelog show it.
set(ZENTRIX_RELEASE_DATE 2026-12-13)

set(ZENTRIX_INSTALL_BINDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING
    "Folder of the installed executable, below the prefix (games for a Debian package)")
set(ZENTRIX_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/zentrix CACHE STRING
    "Folder of the installed pictures and cue files, below the prefix")
set(ZENTRIX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/zentrix)

foreach(kind BINDIR DATADIR)
  if(IS_ABSOLUTE "${ZENTRIX_INSTALL_${kind}}")
    set(ZENTRIX_INSTALL_FULL_${kind} "${ZENTRIX_INSTALL_${kind}}")
  else()
    set(ZENTRIX_INSTALL_FULL_${kind} "${CMAKE_INSTALL_PREFIX}/${ZENTRIX_INSTALL_${kind}}")
  endif()
endforeach()
# The game finds its data by this path from its own folder, so an installed tree can be moved
# (or unpacked anywhere) as a whole and still run.
file(RELATIVE_PATH ZENTRIX_DATA_FROM_BIN ${ZENTRIX_INSTALL_FULL_BINDIR} ${ZENTRIX_INSTALL_FULL_DATADIR})

# The generated headers sit in a platform/ folder of their own: they tell the program about the
# build it came from, and the layers that need them (the files, the start routine, the screens)
# may reach the platform.
set(ZENTRIX_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
# The manual page, desktop metadata and Debian documents, as configured for this build.
set(ZENTRIX_PACKAGING_DIR ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/cmake/Version.h.in ${ZENTRIX_GENERATED_DIR}/platform/Version.h @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/cmake/InstallLayout.h.in
               ${ZENTRIX_GENERATED_DIR}/platform/InstallLayout.h @ONLY)
