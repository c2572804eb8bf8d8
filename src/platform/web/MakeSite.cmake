# Makes the page's site folder (cmake -P, from Install.cmake): the page, the program, the packed
# files, the icon and the licences. Everything is put in a fresh folder beside the site and
# moved in place at the end, so a site folder is always whole.
foreach(var SITE PROGRAM GAME_FOLDER DATA_FOLDER MARKER FONT_FOLDER PAGE ICONS LICENCE PYTHON PACKAGER)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "MakeSite.cmake: ${var} is not given")
  endif()
endforeach()

set(fresh ${SITE}.new)
file(REMOVE_RECURSE ${fresh})
file(MAKE_DIRECTORY ${fresh} ${fresh}/licences)

# The page and the program.
file(GLOB page_files ${PAGE}/*)
file(COPY ${page_files} DESTINATION ${fresh})
get_filename_component(program_dir ${PROGRAM} DIRECTORY)
get_filename_component(program_name ${PROGRAM} NAME_WE)
file(COPY ${PROGRAM} ${program_dir}/${program_name}.wasm DESTINATION ${fresh})

# The icon the browser shows for the page.
file(COPY_FILE ${ICONS}/scalable.svg ${fresh}/zentrix.svg)
file(COPY_FILE ${ICONS}/48x48.png ${fresh}/zentrix.png)

# The packed files: the pictures, the cue files and the installed copy's marker in the data
# folder, the fonts in /zentrix/fonts.
set(preload ${GAME_FOLDER}/pictures@${DATA_FOLDER}/pictures ${MARKER}@${DATA_FOLDER}/zentrix.installed)
foreach(cue 1 2 3 4 5)
  list(APPEND preload "${GAME_FOLDER}/&H0000${cue}.ini@${DATA_FOLDER}/&H0000${cue}.ini")
endforeach()
file(GLOB fonts ${FONT_FOLDER}/*.ttf ${FONT_FOLDER}/*.otf)
foreach(font ${fonts})
  get_filename_component(name ${font} NAME)
  list(APPEND preload ${font}@/zentrix/fonts/${name})
endforeach()
execute_process(
  COMMAND ${PYTHON} ${PACKAGER} ${fresh}/zentrix.data --preload ${preload}
          --js-output=${fresh}/zentrix-data.js
  RESULT_VARIABLE packed)
if(NOT packed EQUAL 0)
  message(FATAL_ERROR "MakeSite.cmake: the file packager failed")
endif()

# The licences: the game's, the fonts', the libraries' and Emscripten's (its C and C++ libraries
# and its JavaScript are in the program).
file(COPY_FILE ${LICENCE} ${fresh}/licences/zentrix.txt)
file(COPY_FILE /usr/share/doc/fonts-play/copyright ${fresh}/licences/font-play.txt)
file(COPY_FILE /usr/share/doc/fonts-liberation2/copyright ${fresh}/licences/font-liberation.txt)
# Which fonts went in cut down and renamed (the Open Font License's Reserved Font Names stay off
# a modified font), and which as they are.
file(READ ${FONT_FOLDER}/fonts.txt fonts_report)
file(WRITE ${fresh}/licences/fonts.txt
     "The page's fonts, from Debian's fonts-play and fonts-liberation2, under the SIL Open Font\n"
     "License 1.1 (font-play.txt, font-liberation.txt):\n\n${fonts_report}")
file(COPY_FILE /usr/share/doc/emscripten/copyright ${fresh}/licences/emscripten.txt)
set(libraries libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer freetype)
foreach(library ${libraries})
  file(GLOB source ${LIBRARY_SOURCES}/${library}_*/debian/copyright)
  if(source)
    list(GET source 0 source)
    file(COPY_FILE ${source} ${fresh}/licences/${library}.txt)
  endif()
endforeach()
if(NOT EXISTS ${fresh}/licences/freetype.txt)
  # Without the sources, the licences the libraries installed in their prefix, and FreeType's
  # own words.
  foreach(prefix ${LIBRARY_PREFIX})
    file(GLOB installed ${prefix}/share/licenses/*/LICENSE.txt)
    foreach(file ${installed})
      get_filename_component(dir ${file} DIRECTORY)
      get_filename_component(name ${dir} NAME)
      file(COPY_FILE ${file} ${fresh}/licences/${name}.txt)
    endforeach()
  endforeach()
  file(WRITE ${fresh}/licences/freetype.txt
       "Portions of this software are copyright (C) The FreeType Project (www.freetype.org).\n"
       "All rights reserved. FreeType is used under the FreeType License (FTL).\n")
endif()

file(REMOVE_RECURSE ${SITE})
file(RENAME ${fresh} ${SITE})
