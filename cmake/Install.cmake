# Installing the game: the executable, its data, the manual page, the desktop entry, metadata,
# icons and licence.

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

# The licence and the news.
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE ${CMAKE_SOURCE_DIR}/NEWS.md
        DESTINATION ${ZENTRIX_INSTALL_DOCDIR})
add_custom_target(zentrix_packaging ALL DEPENDS ${packaging_files})
