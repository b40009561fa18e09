#pragma once
// Stands where libepoxy's header stands in the browser build: the browser's GL is OpenGL ES 3.0
// (WebGL 2), declared by emscripten's own header, and never desktop GL.
#include <GLES3/gl3.h>

inline bool epoxy_is_desktop_gl() { return false; }

// Timer queries are desktop GL's: the GL timer asks epoxy_is_desktop_gl() first and so never
// reaches these in the browser.
#define GL_TIME_ELAPSED 0x88BF
inline void glGetQueryObjectiv(GLuint, GLenum, GLint* value) { *value = 0; }
inline void glGetQueryObjectui64v(GLuint, GLenum, GLuint64* value) { *value = 0; }
