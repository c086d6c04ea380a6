/*
 * Batches triangles on the CPU and sends them to GL whenever the texture changes or the caller
 * flushes. Init must succeed first; then each frame runs Begin, any number of Triangles calls and
 * a last Flush, without which the final batch stays undrawn. The pending vertices and their
 * texture are the state these calls share.
 */
#include "app/window/gl/Canvas2D.h"

#include <cstddef>

namespace app {

namespace {

// Pixel y runs down while clip space y runs up, hence the subtraction from 1.0: on an output 600
// high, y 0 lands at 1, 300 at 0 and 600 at -1.
constexpr const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
uniform vec2 uOutputSize;
out vec4 vColor;
out vec2 vUv;
void main() {
  vColor = aColor;
  vUv = aUv;
  gl_Position = vec4(aPosition.x / uOutputSize.x * 2.0 - 1.0, 1.0 - aPosition.y / uOutputSize.y * 2.0, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 300 es
precision mediump float;
in vec4 vColor;
in vec2 vUv;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
}
)";

}  // namespace

Canvas2D::~Canvas2D() {
  if (_vao) glDeleteVertexArrays(1, &_vao);
  if (_buffer) glDeleteBuffers(1, &_buffer);
  if (_white) glDeleteTextures(1, &_white);
}

bool Canvas2D::Init(std::string& error) {
  if (!_program.Build(kVertex, kFragment, error)) return false;
  _outputSize = _program.Uniform("uOutputSize");
  glGenVertexArrays(1, &_vao);
  glGenBuffers(1, &_buffer);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0. The attribute numbers here
  // must match the locations in the vertex shader.
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glBindVertexArray(0);

  glGenTextures(1, &_white);
  glBindTexture(GL_TEXTURE_2D, _white);
  const uint8_t full = 255;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}

void Canvas2D::Begin(int outputWidth, int outputHeight) {
  // Vertices gathered but not flushed before this point are dropped, not drawn.
  _vertices.clear();
  _texture = 0;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  // Alpha has its own source factor so that the output's coverage is kept: alpha 0.5 over an
  // opaque pixel gives 0.5 + 0.5 = 1, where GL_SRC_ALPHA would give 0.25 + 0.5 = 0.75 and leave it
  // partly transparent.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(_program.id());
  glUniform2f(_outputSize, static_cast<float>(outputWidth), static_cast<float>(outputHeight));
  glActiveTexture(GL_TEXTURE0);
  glUniform1i(_program.Uniform("uTexture"), 0);
}

void Canvas2D::Triangles(std::span<const Vertex> vertices, GLuint texture) {
  // The pending batch belongs to the old texture, so it is drawn before the switch. This also
  // keeps overlapping triangles in the order they were given.
  if (texture != _texture) {
    Flush();
    _texture = texture;
  }
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void Canvas2D::Flush() {
  if (_vertices.empty()) return;
  glUseProgram(_program.id());
  glBindTexture(GL_TEXTURE_2D, _texture ? _texture : _white);
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _buffer);
  // The whole store is replaced on each flush, so the driver need not wait for an earlier draw
  // that still reads the old one.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
  glBindVertexArray(0);
  _vertices.clear();
}

}  // namespace app
