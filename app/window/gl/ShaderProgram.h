#pragma once
// A linked GLSL ES 3.00 program, deleted with its owner.

#include <string>

#include "app/window/gl/Gl.h"

namespace app {

class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  // False (and the compiler's or linker's words in `error`) when it does not build.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
  GLuint id() const { return _program; }
  GLint Uniform(const char* name) const { return glGetUniformLocation(_program, name); }

 private:
  GLuint _program = 0;
};

}  // namespace app
