# The browser builds, from one tree: dashline.js + .wasm + .data, the page's game over WebGL2
# (scripts/web/ holds the page around it), and for node, with the host's files,
# dashline-node.js, the headless game that plays the same runs as the desktop's headless
# build, and dashline-icons.js, which draws the home-screen icons.
set(DL_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where the page's fonts are packed from")
if(TARGET dl_sdl)
    add_executable(dashline BrowserRun.cpp)
    target_link_libraries(dashline PRIVATE dl_app dl_sdl)
    target_link_options(dashline PRIVATE
        -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
        -sTOTAL_STACK=1MB -lidbfs.js
        "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,UTF8ToString,ccall,addRunDependency,removeRunDependency]"
        # SDL's audio resumes the page's audio context on the first tap through these (named
        # in a file: their names begin with $, which no build tool passes on untouched).
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_SOURCE_DIR}/BrowserLibraryFunctions.json
        # SHELL: keeps each pair whole (CMake folds repeated options into one).
        "SHELL:--preload-file ${DL_WEB_FONTS}/DejaVuSans.ttf@/assets/fonts/DejaVuSans.ttf"
        "SHELL:--preload-file ${DL_WEB_FONTS}/DejaVuSans-Bold.ttf@/assets/fonts/DejaVuSans-Bold.ttf")
    if(DL_WEB_THREADS)
        # dashline-threads.js, beside the page's one-thread dashline.js. The store's thread
        # has its worker ready before main() starts: a thread asked for later would wait for
        # the page to go idle, and the store may wait on it before that.
        set_target_properties(dashline PROPERTIES OUTPUT_NAME dashline-threads)
        target_link_options(dashline PRIVATE -sPTHREAD_POOL_SIZE=1 -sENVIRONMENT=web,worker)
    else()
        target_link_options(dashline PRIVATE -sENVIRONMENT=web)
    endif()
endif()

set(node_options -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1
    -sTOTAL_STACK=1MB)
add_executable(dashline-node main.cpp)
target_link_libraries(dashline-node PRIVATE dl_app)
target_link_options(dashline-node PRIVATE ${node_options})

add_executable(dashline-icons icons/AppIcons.cpp)
target_link_libraries(dashline-icons PRIVATE dl_scenes_icons)
target_link_options(dashline-icons PRIVATE ${node_options})
