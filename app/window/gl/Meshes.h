#pragma once
// The unit meshes every shape is drawn from, made once with their normals: a box
// and a cylinder of extents 1 centred on the origin, a sphere of diameter 1 and a
// quad in x, y facing -z. Each is drawn instanced, one transform per instance.

#include <array>
#include <cstddef>

#include "app/window/gl/Gl.h"

namespace app {

enum class MeshKind { Box, Cylinder, Sphere, Quad, Count };

class Meshes {
 public:
  Meshes() = default;
  ~Meshes();
  Meshes(const Meshes&) = delete;
  Meshes& operator=(const Meshes&) = delete;

  // Uploads the meshes (the context must be current) into one vertex and one index buffer.
  void Init();

  struct Range {
    GLsizei first = 0;  // index offset
    GLsizei count = 0;
  };
  GLuint vertexBuffer() const { return _vertices; }
  GLuint indexBuffer() const { return _indices; }
  Range range(MeshKind kind) const { return _ranges[static_cast<size_t>(kind)]; }

 private:
  GLuint _vertices = 0;
  GLuint _indices = 0;
  std::array<Range, static_cast<size_t>(MeshKind::Count)> _ranges{};
};

}  // namespace app
