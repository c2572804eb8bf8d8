# Installing the game: the executable, its data, the desktop entry, the icons and the licence.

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

# The desktop entry and the icons, under the one desktop id.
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
