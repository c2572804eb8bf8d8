# The page: the game built as WebAssembly with Emscripten. The modal loops sleep deep inside
# nested calls, which Asyncify lets a page do; the saves live in IndexedDB (IDBFS); the packed
# files (pictures, cues, fonts) come in a .data file of their own, made with the site
# (Install.cmake here), so changing art does not relink the program.
set(ZENTRIX_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# WebAssembly's 128-bit vectors: the raster's loops, written on GCC's vector types, run on them
# about three times faster for the sprites, and the sharp scaling of the whole screen to a
# full-HD page about a quarter faster (bench/wasm/simd.sh, under node); every current browser
# has them. For the libraries made so far and every one after.
get_property(made DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
foreach(target ${made})
  target_compile_options(${target} PRIVATE -msimd128)
endforeach()
add_compile_options(-msimd128)

function(zentrix_platform_executable target)
  target_link_options(${target} PRIVATE
    # Every wait of the loop (the modal ones included) is a sleep that hands the browser its
    # turn. The dialogs nest a few loops deep, and each level's locals are kept while asleep.
    -sASYNCIFY
    -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    # The packed files arrive through the file packager's loader, which needs the file system
    # and its helpers in the program; the page reaches the user's folder through FS.
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=[FS,FS_createPath,FS_createDataFile,FS_createPreloadedFile,addRunDependency,removeRunDependency]")
endfunction()
