# The game as a page's program (scripts/build-web.sh): tetherlink.js and tetherlink.wasm, with the
# data, sounds and the font in tetherlink.data. The page itself is web/index.html.
set(TETHERLINK_WEB_FONT "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf" CACHE FILEPATH
    "The TrueType file shipped for Arial")
set(CMAKE_EXECUTABLE_SUFFIX ".js")

# CMake would mangle the $ of these names on a command line. SDL's audio looks for both at run time.
set(TETHERLINK_WEB_LIBRARY_FUNCS ${CMAKE_BINARY_DIR}/web-library-funcs.rsp)
file(WRITE ${TETHERLINK_WEB_LIBRARY_FUNCS} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")

target_link_options(tetherlink PRIVATE
  # The game's loop stays as it is and is parked once a frame (platform/web/frame_pacing_web.cpp).
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  # The music streams on a thread of its own and the editor's proof makes its plans on another; their
  # workers and spares are ready before main starts.
  -pthread -sPTHREAD_POOL_SIZE=4
  # A fixed heap: growing one shared with threads slows every access from JavaScript. The game
  # needs about a fifth of it.
  -sINITIAL_MEMORY=128MB -sEXIT_RUNTIME=1 -sENVIRONMENT=web,worker
  -lidbfs.js "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/web/pre.js" @${TETHERLINK_WEB_LIBRARY_FUNCS}
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/images/font.bmp@/images/font.bmp"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/images/planets.png@/images/planets.png"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/images/units.png@/images/units.png"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/sounds@/sounds"
  "SHELL:--preload-file ${TETHERLINK_WEB_FONT}@/fonts/LiberationSans-Regular.ttf")
set_property(TARGET tetherlink APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/pre.js)
# The data is preloaded into the page's root folder, the game's working folder.
set_property(SOURCE ${CMAKE_SOURCE_DIR}/platform/host/data_folders.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS TETHERLINK_DATA_FROM_BINDIR=".")
