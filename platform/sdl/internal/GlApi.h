#pragma once

// The GL entry points the renderer calls. On the desktop libepoxy loads them from the driver
// and tells a desktop context from an ES one; in a browser they are WebGL2's, which is
// OpenGL ES 3.0 and the only kind of context the window asks for there.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace dl {

// The context's version, major * 10 + minor.
inline int glContextVersion() {
#ifdef __EMSCRIPTEN__
    return 30;
#else
    return epoxy_gl_version();
#endif
}

inline bool glContextIsEs() {
#ifdef __EMSCRIPTEN__
    return true;
#else
    return !epoxy_is_desktop_gl();
#endif
}

}  // namespace dl
