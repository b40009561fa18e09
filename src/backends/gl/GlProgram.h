#pragma once
// A linked GLSL program. Sources carry no version line: the one the context speaks is put in
// front ("#version 330 core" on desktop GL, "#version 300 es" with default precisions on GLES
// and WebGL 2), so one text serves both.
#include <epoxy/gl.h>

#include <string>

namespace ch {

class GlProgram {
 public:
  GlProgram() = default;
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;
  ~GlProgram();

  // Compiles and links; false with the compiler's message in `error`. `defines` go after the
  // version line of both stages.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error, const char* defines = "");
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void Use() const { glUseProgram(program_); }

  static const char* VersionLine();

 private:
  static GLuint Compile(GLenum stage, const char* source, const char* defines, std::string& error);
  GLuint program_ = 0;
};

}  // namespace ch
