# Installing the game (the executable, its data, the manual page, the desktop entry, metadata,
# icons and licence), and the Debian package CPack makes from that install.

option(ZENTRIX_DEBIAN_DOCS
       "Install the Debian copyright file and changelog in place of LICENSE and NEWS.md" OFF)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The executable in its bin folder; the pictures, the cue files and the marker that tells the
# game it was installed in the data folder, where the game looks for them from its own folder.
install(TARGETS zentrix RUNTIME DESTINATION ${ZENTRIX_INSTALL_BINDIR})
install(DIRECTORY ${ZENTRIX_OUTPUT_DIR}/pictures DESTINATION ${ZENTRIX_INSTALL_DATADIR})
set(cue_files)
foreach(cue 1 2 3 4 5)
  list(APPEND cue_files "${ZENTRIX_OUTPUT_DIR}/&H0000${cue}.ini")
endforeach()
install(FILES ${cue_files} ${CMAKE_SOURCE_DIR}/packaging/zentrix.installed
        DESTINATION ${ZENTRIX_INSTALL_DATADIR})

# Gzips a file of the build's packaging folder the way Debian wants it: best compression, no
# name or time stamp in the header, so the same input always gives the same bytes.
function(zentrix_gzip name)
  add_custom_command(
    OUTPUT ${ZENTRIX_PACKAGING_DIR}/${name}.gz
    COMMAND sh -c "gzip -9n -c '${name}' > '${name}.gz'"
    WORKING_DIRECTORY ${ZENTRIX_PACKAGING_DIR}
    DEPENDS ${ZENTRIX_PACKAGING_DIR}/${name}
    VERBATIM)
endfunction()

# The manual page.
configure_file(${CMAKE_SOURCE_DIR}/packaging/zentrix.6.in ${ZENTRIX_PACKAGING_DIR}/zentrix.6 @ONLY)
zentrix_gzip(zentrix.6)
set(packaging_files ${ZENTRIX_PACKAGING_DIR}/zentrix.6.gz)
install(FILES ${ZENTRIX_PACKAGING_DIR}/zentrix.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The desktop entry, the software-centre metadata and the icons, all under the one desktop id.
configure_file(${CMAKE_SOURCE_DIR}/packaging/${ZENTRIX_APP_ID}.metainfo.xml.in
               ${ZENTRIX_PACKAGING_DIR}/${ZENTRIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${ZENTRIX_PACKAGING_DIR}/${ZENTRIX_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/${ZENTRIX_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size ${ZENTRIX_ICON_SIZES})
  install(FILES ${ZENTRIX_ICON_DIR}/${size}x${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZENTRIX_APP_ID}.png)
endforeach()
install(FILES ${ZENTRIX_ICON_DIR}/scalable.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZENTRIX_APP_ID}.svg)

# The licence and the news; a Debian package carries them as its copyright file and changelog.
set(ZENTRIX_MAINTAINER "The Zentrix developers <zentrix-game@users.noreply.github.com>")
if(ZENTRIX_DEBIAN_DOCS)
  execute_process(COMMAND env LC_ALL=C date -u -R -d "${ZENTRIX_RELEASE_DATE} 12:00"
                  OUTPUT_VARIABLE ZENTRIX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/debian/changelog.in
                 ${ZENTRIX_PACKAGING_DIR}/changelog @ONLY)
  zentrix_gzip(changelog)
  list(APPEND packaging_files ${ZENTRIX_PACKAGING_DIR}/changelog.gz)
  install(FILES ${CMAKE_SOURCE_DIR}/packaging/debian/copyright
                ${ZENTRIX_PACKAGING_DIR}/changelog.gz
          DESTINATION ${ZENTRIX_INSTALL_DOCDIR})
else()
  install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NEWS.md
          DESTINATION ${ZENTRIX_INSTALL_DOCDIR})
endif()
add_custom_target(zentrix_packaging ALL DEPENDS ${packaging_files})

# The Debian package: `cpack -G DEB` in a build configured by scripts/package.sh.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentrix)
set(CPACK_PACKAGE_VENDOR "The Zentrix developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade shooter with waves of aliens and a power economy")
# Debian shows the description as written, so its lines are kept short here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
       "Waves of alien saucers weave down a starfield towards your ship, which follows"
       "the mouse and fires at a click. Every action draws on one pool of power that"
       "slowly recharges: steering, shooting and escaped aliens cost power, shot-down"
       "aliens pay it back. Between waves a shop sells upgrades, shield charges and"
       "nuclear warheads, and games are saved in five slots."
       ""
       "The game scales to any screen with crisp pixels, full screen or in a window.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZENTRIX_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/zentrix-game/zentrix")
# The libraries come from dpkg-shlibdeps. The fonts are looked up by name at run time, and the
# game's look is made and tested with Play Bold for the display font and Liberation Sans for
# the plain one: their packages come with the game, as Debian does it, rather than copies of the
# fonts. The stand-ins after them (League Spartan, DejaVu) are for copies run elsewhere.
# A cross build gives the libraries' dependencies itself (scripts/package.sh works them out with
# dpkg-shlibdeps against the target's packages), since CPack's run would ask this machine's.
set(ZENTRIX_DEB_LIBRARY_DEPENDS "" CACHE STRING
    "The package's library dependencies, in place of CPack's run of dpkg-shlibdeps")
if(ZENTRIX_DEB_LIBRARY_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ZENTRIX_DEB_LIBRARY_DEPENDS}, fonts-play, fonts-liberation2")
else()
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-play, fonts-liberation2")
endif()
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# A cross build's package is for its target: Debian's name of the processor, not this machine's.
if(CMAKE_CROSSCOMPILING AND CMAKE_SYSTEM_PROCESSOR STREQUAL "aarch64")
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE arm64)
endif()
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
include(CPack)
