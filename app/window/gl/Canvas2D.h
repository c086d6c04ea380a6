#pragma once
// The interface's drawing in OpenGL ES: coloured and textured triangles in output
// pixels (origin top-left), gathered into one buffer and drawn in as few calls as
// the textures allow, blended over what is there.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "app/window/gl/Gl.h"
#include "app/window/gl/ShaderProgram.h"

namespace app {

class Canvas2D {
 public:
  struct Vertex {
    float x, y;  // output pixels, y down
    uint8_t r, g, b, a;
    float u, v;  // into the texture's red channel, which scales alpha
  };

  Canvas2D() = default;
  ~Canvas2D();
  Canvas2D(const Canvas2D&) = delete;
  Canvas2D& operator=(const Canvas2D&) = delete;

  // False (and the cause) when the program does not build. The context must be current.
  bool Init(std::string& error);

  // Starts drawing over an output of this size; the scene's depth test is off from here.
  void Begin(int outputWidth, int outputHeight);
  // Every three vertices are a triangle; `texture` 0 is plain colour.
  void Triangles(std::span<const Vertex> vertices, GLuint texture = 0);
  // Draws what was gathered.
  void Flush();

 private:
  ShaderProgram _program;
  GLint _outputSize = -1;
  GLuint _vao = 0;
  GLuint _buffer = 0;
  GLuint _white = 0;  // a 1x1 texture of full red: colour as it is
  GLuint _texture = 0;
  std::vector<Vertex> _vertices;
};

}  // namespace app
