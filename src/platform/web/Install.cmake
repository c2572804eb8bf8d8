# The page's site in place of an install: one self-contained folder, build-web's site/, with the
# page, the program (.js, .wasm), its packed files (.data and their loader), an icon and the
# licences of everything in it. `cmake --build` makes it; scripts/build-web.sh prints its path.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ZENTRIX_SITE_DIR ${CMAKE_BINARY_DIR}/site)
# The sources the libraries were built from (scripts/ports/fetch-sources.sh): their Debian
# copyright files go into the site. Without them, the licences the libraries installed.
set(ZENTRIX_WEB_LIBRARY_SOURCES "" CACHE PATH
    "The unpacked sources of SDL2, its add-ons and FreeType, for their copyright files")
# The fonts the page packs, from Debian's font packages, as "source|new family|name in the page":
# Play Bold for "StopD", Liberation Sans for "MS Sans Serif" (SystemFonts.cpp knows them by
# their names in the page), the very files the desktop's fontconfig picks (Play in its OpenType
# build, which fontconfig prefers to the TrueType one), so that the page draws their texts as
# the desktop does. Cut down when that changes no pixel (PackFonts.cmake).
set(ZENTRIX_WEB_FONTS
    "/usr/share/fonts/opentype/play/Play-Bold.otf|Zentrix Display|display-bold.otf"
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf|Zentrix Sans|sans-regular.ttf"
    "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf|Zentrix Sans|sans-bold.ttf")
set(ZENTRIX_WEB_FONT_DIR ${CMAKE_BINARY_DIR}/web-fonts)
set(font_sources)
foreach(entry ${ZENTRIX_WEB_FONTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 source)
  list(APPEND font_sources ${source})
endforeach()
add_custom_command(
  OUTPUT ${ZENTRIX_WEB_FONT_DIR}/fonts.txt
  COMMAND ${CMAKE_COMMAND}
          -D OUT=${ZENTRIX_WEB_FONT_DIR}
          -D "FONTS=${ZENTRIX_WEB_FONTS}"
          -D SCRIPT=${ZENTRIX_WEB_DIR}/subset_fonts.py
          # Debian's own Python, where python3-fonttools is.
          -D PYTHON=/usr/bin/python3
          -D HELPER=${ZENTRIX_WEB_HELPER}
          -P ${ZENTRIX_WEB_DIR}/PackFonts.cmake
  DEPENDS ${font_sources} ${ZENTRIX_WEB_DIR}/subset_fonts.py ${ZENTRIX_WEB_DIR}/PackFonts.cmake
          ${ZENTRIX_WEB_HELPER}
  COMMENT "Cutting the page's fonts down to the game's characters"
  VERBATIM)
add_custom_target(zentrix_web_fonts DEPENDS ${ZENTRIX_WEB_FONT_DIR}/fonts.txt)

# Where the packed files lie in the page's own file system: an install into /zentrix, the data
# folder reached from the executable's folder (/zentrix/bin) as the install layout says.
cmake_path(SET ZENTRIX_WEB_DATA_FOLDER NORMALIZE "/zentrix/bin/${ZENTRIX_DATA_FROM_BIN}")

file(GLOB ZENTRIX_WEB_PAGE_FILES CONFIGURE_DEPENDS ${ZENTRIX_WEB_DIR}/page/*)
add_custom_target(zentrix_site ALL
  COMMAND ${CMAKE_COMMAND}
          -D SITE=${ZENTRIX_SITE_DIR}
          -D PROGRAM=$<TARGET_FILE:zentrix>
          -D GAME_FOLDER=${ZENTRIX_OUTPUT_DIR}
          -D DATA_FOLDER=${ZENTRIX_WEB_DATA_FOLDER}
          -D MARKER=${CMAKE_SOURCE_DIR}/packaging/zentrix.installed
          -D FONT_FOLDER=${ZENTRIX_WEB_FONT_DIR}
          -D PAGE=${ZENTRIX_WEB_DIR}/page
          -D ICONS=${ZENTRIX_ICON_DIR}
          -D LICENCE=${CMAKE_SOURCE_DIR}/LICENSE
          -D LIBRARY_SOURCES=${ZENTRIX_WEB_LIBRARY_SOURCES}
          -D "LIBRARY_PREFIX=${CMAKE_FIND_ROOT_PATH}"
          -D PYTHON=${Python3_EXECUTABLE}
          -D PACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py
          -P ${ZENTRIX_WEB_DIR}/MakeSite.cmake
  DEPENDS zentrix zentrix_assets zentrix_web_fonts ${ZENTRIX_WEB_PAGE_FILES}
          ${ZENTRIX_WEB_DIR}/MakeSite.cmake
  COMMENT "Making the site folder ${ZENTRIX_SITE_DIR}"
  VERBATIM)
