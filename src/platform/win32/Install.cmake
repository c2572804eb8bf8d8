# What a Windows player gets: a portable zip (the game, its pictures, cues and fonts, licences and
# a read-me in one folder, saving beside itself) and an installer made with NSIS (Program Files,
# a Start-menu shortcut, an uninstaller; saves in the user's application data folder).
#
#   cmake --build <build> --target zentrix_zip zentrix_installer
#
# Both are made from one staged folder, <build>/windows/stage/Zentrix-<version>.

set(ZENTRIX_LIBRARY_SOURCES "" CACHE PATH
    "The unpacked library sources of scripts/ports/fetch-sources.sh, for their licences")
# (Their names, ZENTRIX_ZIP and ZENTRIX_INSTALLER, are set in Platform.cmake: the tests know them.)
set(windows_dir ${CMAKE_BINARY_DIR}/windows)
set(stage ${windows_dir}/stage/${ZENTRIX_STAGE_NAME})

# The licences: the game's, and those of everything linked into it or shipped beside it.
set(licence_copies
    "${CMAKE_SOURCE_DIR}/LICENSE|LICENSE.txt"
    "/usr/share/doc/fonts-play/copyright|Play-font.txt"
    "/usr/share/doc/fonts-liberation2/copyright|Liberation-fonts.txt"
    "/usr/share/doc/mingw-w64-x86-64-dev/copyright|MinGW-w64-runtime.txt"
    "/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright|GCC-runtime.txt")
if(ZENTRIX_LIBRARY_SOURCES)
  # name in the read-me, source package, its licence file
  foreach(entry "SDL2|libsdl2|LICENSE.txt" "SDL2_image|libsdl2-image|LICENSE.txt"
                "SDL2_ttf|libsdl2-ttf|LICENSE.txt" "SDL2_mixer|libsdl2-mixer|LICENSE.txt"
                "FreeType|freetype|docs/FTL.TXT")
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 name)
    list(GET parts 1 package)
    list(GET parts 2 licence)
    file(GLOB folder LIST_DIRECTORIES true "${ZENTRIX_LIBRARY_SOURCES}/${package}_*")
    list(LENGTH folder found)
    if(NOT found EQUAL 1 OR NOT EXISTS "${folder}/${licence}")
      message(FATAL_ERROR "no ${licence} of ${package} in ${ZENTRIX_LIBRARY_SOURCES}")
    endif()
    list(APPEND licence_copies "${folder}/${licence}|${name}.txt")
  endforeach()
else()
  message(WARNING "ZENTRIX_LIBRARY_SOURCES is not set: the zip and the installer would lack the libraries' licences")
endif()

configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt.in ${windows_dir}/README.txt @ONLY
               NEWLINE_STYLE CRLF)

# The staged folder, made afresh from the build each time the game or its files change.
set(stage_commands
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/licences ${stage}/fonts
    COMMAND ${CMAKE_STRIP} -o ${stage}/zentrix.exe $<TARGET_FILE:zentrix>
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZENTRIX_OUTPUT_DIR}/pictures ${stage}/pictures
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${ZENTRIX_OUTPUT_DIR}/fonts ${stage}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${windows_dir}/README.txt ${stage}/README.txt)
foreach(cue 1 2 3 4 5)
  list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy "${ZENTRIX_OUTPUT_DIR}/&H0000${cue}.ini" ${stage}/)
endforeach()
set(licence_sources)
foreach(entry ${licence_copies})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 from)
  list(GET parts 1 to)
  list(APPEND stage_commands COMMAND ${CMAKE_COMMAND} -E copy ${from} ${stage}/licences/${to})
  list(APPEND licence_sources ${from})
endforeach()
add_custom_command(OUTPUT ${windows_dir}/stage.stamp
                   ${stage_commands}
                   COMMAND ${CMAKE_COMMAND} -E touch ${windows_dir}/stage.stamp
                   DEPENDS zentrix zentrix_assets zentrix_fonts ${windows_dir}/README.txt
                           ${licence_sources}
                   COMMENT "Staging the Windows files"
                   VERBATIM)

# The zip: the staged folder as it is, to be unpacked anywhere the player can write.
add_custom_command(OUTPUT ${ZENTRIX_ZIP}
                   COMMAND ${CMAKE_COMMAND} -E rm -f ${ZENTRIX_ZIP}
                   COMMAND ${CMAKE_COMMAND} -E tar cf ${ZENTRIX_ZIP} --format=zip ${ZENTRIX_STAGE_NAME}
                   WORKING_DIRECTORY ${windows_dir}/stage
                   DEPENDS ${windows_dir}/stage.stamp
                   COMMENT "Packing ${ZENTRIX_ZIP}"
                   VERBATIM)
add_custom_target(zentrix_zip DEPENDS ${ZENTRIX_ZIP})

# The installer: the same files and the marker that makes an installed copy save in the user's
# application data folder (Program Files is not the player's to write).
find_program(ZENTRIX_MAKENSIS makensis)
if(ZENTRIX_MAKENSIS)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/installer.nsi.in ${windows_dir}/installer.nsi @ONLY)
  add_custom_command(OUTPUT ${ZENTRIX_INSTALLER}
                     COMMAND ${CMAKE_COMMAND} -DSTAGE=${stage} -DOUT=${windows_dir}/files.nsh
                             -P ${CMAKE_SOURCE_DIR}/packaging/windows/InstallerFiles.cmake
                     COMMAND ${ZENTRIX_MAKENSIS} -V2 -NOCD ${windows_dir}/installer.nsi
                     WORKING_DIRECTORY ${windows_dir}
                     DEPENDS ${windows_dir}/stage.stamp ${windows_dir}/installer.nsi
                             ${CMAKE_SOURCE_DIR}/packaging/windows/InstallerFiles.cmake
                             ${CMAKE_SOURCE_DIR}/packaging/zentrix.installed
                     COMMENT "Making ${ZENTRIX_INSTALLER}"
                     VERBATIM)
  add_custom_target(zentrix_installer DEPENDS ${ZENTRIX_INSTALLER})
else()
  add_custom_target(zentrix_installer
                    COMMAND ${CMAKE_COMMAND} -E echo "makensis is missing: install nsis"
                    COMMAND ${CMAKE_COMMAND} -E false)
endif()
