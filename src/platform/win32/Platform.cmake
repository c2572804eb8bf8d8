# Windows: one static zentrix.exe built with MinGW-w64 against the SDL libraries that
# scripts/ports/build-libs.sh builds, with its icon, version and manifest inside, and the fonts
# it needs beside it. Programs built here run under Wine (the tests' emulator below).

# The static libraries' own dependencies (sdl2.pc's and freetype2.pc's private ones: the Windows
# system libraries), without SDL's replacement of main: the game starts at its own main, so
# SDL2main, -Dmain=SDL_main and -mwindows go (the last comes back on the game alone).
set(zentrix_sdl_links ${SDL2_STATIC_LDFLAGS})
list(REMOVE_ITEM zentrix_sdl_links -lSDL2main -mwindows)
set(zentrix_sdl_cflags ${SDL2_STATIC_CFLAGS_OTHER})
list(REMOVE_ITEM zentrix_sdl_cflags -Dmain=SDL_main)
set_target_properties(PkgConfig::SDL2 PROPERTIES
  INTERFACE_LINK_LIBRARIES "${zentrix_sdl_links}"
  INTERFACE_LINK_OPTIONS ""
  INTERFACE_COMPILE_OPTIONS "${zentrix_sdl_cflags}")
target_link_libraries(zentrix_platform PRIVATE winmm)
# Every program is one .exe without DLLs beside it: the C++ runtime and the threads library
# linked in.
add_link_options(-static)
# GCC does not realign the stack for the 32-byte spills of AVX2 code on 64-bit Windows (its bug
# 54412): aligned vector moves of stack slots would fault. The assembler writes them unaligned.
target_compile_options(zentrix_platform PRIVATE -Wa,-muse-unaligned-vector-move)

# The tests and tools run under Wine, in the cached prefix of scripts/ports/wine-prefix.sh, through
# a wrapper that knows it (a build or a ctest run started without that environment still finds
# it).
if(BUILD_TESTING OR NOT DEFINED BUILD_TESTING)
  execute_process(COMMAND ${CMAKE_SOURCE_DIR}/scripts/ports/wine-prefix.sh
                  OUTPUT_VARIABLE zentrix_wine_prefix_lines
                  RESULT_VARIABLE zentrix_wine_prefix_result)
  if(NOT zentrix_wine_prefix_result EQUAL 0)
    message(FATAL_ERROR "scripts/ports/wine-prefix.sh failed: no Wine prefix to run the tests in")
  endif()
  string(STRIP "${zentrix_wine_prefix_lines}" zentrix_wine_prefix_lines)
  string(REGEX REPLACE ".*\n" "" ZENTRIX_WINE_PREFIX "${zentrix_wine_prefix_lines}")
  configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
                 @ONLY FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
                 GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
endif()
# Wine shows the build machine's root as drive Z:, so a path of the build machine is a Windows
# path once Z: stands before it.
set(ZENTRIX_TARGET_PATH_PREFIX "Z:")

# The fonts the game brings: Windows has none of the stand-ins the Linux desktop finds. Play Bold
# stands in for "StopD", Liberation Sans (regular and bold) for "MS Sans Serif".
set(ZENTRIX_BUNDLED_FONTS
    /usr/share/fonts/opentype/play/Play-Bold.otf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf
    /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf)
set(ZENTRIX_FONT_LICENCES
    /usr/share/doc/fonts-play/copyright
    /usr/share/doc/fonts-liberation2/copyright)
foreach(font ${ZENTRIX_BUNDLED_FONTS} ${ZENTRIX_FONT_LICENCES})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR "${font} is missing: install fonts-play and fonts-liberation2")
  endif()
endforeach()
set(zentrix_font_copies)
foreach(font ${ZENTRIX_BUNDLED_FONTS})
  get_filename_component(name ${font} NAME)
  add_custom_command(OUTPUT ${ZENTRIX_OUTPUT_DIR}/fonts/${name}
                     COMMAND ${CMAKE_COMMAND} -E copy ${font} ${ZENTRIX_OUTPUT_DIR}/fonts/${name}
                     DEPENDS ${font} VERBATIM)
  list(APPEND zentrix_font_copies ${ZENTRIX_OUTPUT_DIR}/fonts/${name})
endforeach()
add_custom_target(zentrix_fonts ALL DEPENDS ${zentrix_font_copies})
add_dependencies(zentrix_platform zentrix_fonts)

# What a player downloads (made by Install.cmake here): a zip and an installer.
set(ZENTRIX_STAGE_NAME Zentrix-${PROJECT_VERSION})
set(ZENTRIX_ZIP ${CMAKE_BINARY_DIR}/windows/${ZENTRIX_STAGE_NAME}-windows-x64.zip)
set(ZENTRIX_INSTALLER ${CMAKE_BINARY_DIR}/windows/${ZENTRIX_STAGE_NAME}-windows-x64-setup.exe)

# What the game's executable needs beside its code: a program for the desktop (no console window
# of its own; --help and --version find the one they were started from), and its resources: the
# icon, the version information and the manifest.
function(zentrix_platform_executable target)
  target_link_options(${target} PRIVATE -mwindows)
  set(icon ${CMAKE_BINARY_DIR}/packaging/zentrix.ico)
  set(icon_pngs)
  foreach(size 16 24 32 48 64 128)
    list(APPEND icon_pngs ${ZENTRIX_ICON_DIR}/${size}x${size}.png)
  endforeach()
  set(large_png ${ZENTRIX_ICON_DIR}/256x256.png)
  find_program(ZENTRIX_ICOTOOL icotool REQUIRED)
  # The largest picture is stored as PNG inside the icon, the rest as bitmaps, as Windows' own
  # icons are.
  add_custom_command(OUTPUT ${icon}
                     COMMAND ${ZENTRIX_ICOTOOL} -c -o ${icon} ${icon_pngs} --raw=${large_png}
                     DEPENDS zentrix_assets ${icon_pngs} ${large_png} VERBATIM)
  set(ZENTRIX_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/zentrix.manifest.in
                 ${CMAKE_BINARY_DIR}/packaging/zentrix.manifest @ONLY)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/zentrix.rc.in
                 ${CMAKE_BINARY_DIR}/packaging/zentrix.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_BINARY_DIR}/packaging/zentrix.rc)
  set_source_files_properties(${CMAKE_BINARY_DIR}/packaging/zentrix.rc PROPERTIES
    OBJECT_DEPENDS "${icon};${CMAKE_BINARY_DIR}/packaging/zentrix.manifest")
endfunction()
