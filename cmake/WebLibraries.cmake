# The browser build's libraries: built by scripts/web.sh from Debian's source packages into
# DL_WEB_PREFIX, and named here as the desktop's finders name them. Linked by path: given as
# -lSDL2 and the like, emscripten would take them for its own downloadable ports.
set(DL_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the browser's libraries")
# The page's build for cross-origin isolated pages: every object compiled for shared memory,
# and the libraries in DL_WEB_PREFIX built the same way.
option(DL_WEB_THREADS "Build the browser edition with threads" OFF)
if(DL_WEB_THREADS)
    add_compile_options(-pthread)
    add_link_options(-pthread)
endif()
if(NOT EXISTS "${DL_WEB_PREFIX}/lib/libsqlite3.a" OR (DL_WINDOW AND NOT EXISTS "${DL_WEB_PREFIX}/lib/libSDL2.a"))
    message(FATAL_ERROR "No browser libraries in DL_WEB_PREFIX (${DL_WEB_PREFIX}): use scripts/web.sh")
endif()

# dl_web_library(TARGET INCLUDE_SUBDIR ARCHIVES...)
function(dl_web_library target include)
    add_library(${target} INTERFACE IMPORTED GLOBAL)
    set(archives "")
    foreach(name ${ARGN})
        list(APPEND archives "${DL_WEB_PREFIX}/lib/${name}.a")
    endforeach()
    set_target_properties(${target} PROPERTIES
        INTERFACE_INCLUDE_DIRECTORIES "${DL_WEB_PREFIX}/include;${DL_WEB_PREFIX}/include/${include}"
        INTERFACE_LINK_LIBRARIES "${archives}")
endfunction()

dl_web_library(glm::glm glm)
dl_web_library(nlohmann_json::nlohmann_json nlohmann)
dl_web_library(SQLite::SQLite3 . libsqlite3)
dl_web_library(PkgConfig::BULLET bullet libBulletDynamics libBulletCollision libLinearMath)
dl_web_library(PkgConfig::SDL2 SDL2 libSDL2)
dl_web_library(PkgConfig::SDL2_TTF SDL2 libSDL2_ttf libfreetype)
dl_web_library(PkgConfig::SDL2_MIXER SDL2 libSDL2_mixer)
