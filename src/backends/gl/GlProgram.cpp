/*
 * Compiles a vertex and a fragment shader from source and links them into one program, which the
 * object owns and deletes. Build reports failure by returning false with the stage and driver log
 * in the error text.
 */
#include "backends/gl/GlProgram.h"

#include <vector>

namespace ch {

GlProgram::~GlProgram() {
  if (program_) glDeleteProgram(program_);
}

const char* GlProgram::VersionLine() {
  return epoxy_is_desktop_gl() ? "#version 330 core\n"
                               : "#version 300 es\nprecision highp float;\nprecision mediump sampler2D;\n";
}

GLuint GlProgram::Compile(GLenum stage, const char* source, const char* defines, std::string& error) {
  GLuint shader = glCreateShader(stage);
  // The version line has to come first, as GLSL allows only blanks and comments before it; the
  // defines follow so the source can test them.
  const char* parts[] = {VersionLine(), defines, source};
  glShaderSource(shader, 3, parts, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  GLint length = 0;
  glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed char, so an empty log still reads as a valid string.
  std::vector<char> log(std::size_t(std::max(length, 1)));
  glGetShaderInfoLog(shader, length, nullptr, log.data());
  error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
  glDeleteShader(shader);
  return 0;
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error, const char* defines) {
  GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
  if (!vs) return false;
  GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Attached shaders are only marked for deletion here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok) return true;
  char log[1024] = {};
  glGetProgramInfoLog(program_, sizeof log, nullptr, log);
  error = std::string("link: ") + log;
  glDeleteProgram(program_);
  // Zero tells the destructor that there is nothing left to delete.
  program_ = 0;
  return false;
}

}  // namespace ch
