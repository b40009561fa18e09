#pragma once
// Stands where libepoxy's header stands in the browser build: the browser's GL is OpenGL ES 3.0
// (WebGL 2), declared by emscripten's own header, and never desktop GL.
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }
