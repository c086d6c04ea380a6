/*
 * Builds four shapes on the CPU into one shared list of vertices and one of indices, then uploads
 * both as static buffers. Each maker appends to what is already there, and Init notes the stretch
 * of indices it added, which is how a single mesh is later picked out. The indices count from the
 * start of the shared vertices, so no base offset is needed when drawing.
 */
#include "app/window/gl/Meshes.h"

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace app {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr int kCylinderSides = 20;
constexpr int kSphereRings = 9;
constexpr int kSphereSegments = 14;

struct Builder {
  std::vector<float> vertices;  // position, normal
  std::vector<uint32_t> indices;

  // Six floats make a vertex, so the index of the new one is the total divided by 6, less 1: after
  // the first vertex, 6 / 6 - 1 = 0.
  uint32_t Add(float x, float y, float z, float nx, float ny, float nz) {
    vertices.insert(vertices.end(), {x, y, z, nx, ny, nz});
    return static_cast<uint32_t>(vertices.size() / 6 - 1);
  }
  // Splits the quad along its a to c diagonal, so the corners must be passed in order around the
  // edge.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

// Corners are not shared between faces, since each face needs its own flat normal: 6 faces of 4
// make 24 vertices. Seen from outside, +x winds counter-clockwise and -x clockwise, so drawing
// must not rely on back-face culling.
void AddBox(Builder& m) {
  // Each face: its normal and two axes across it.
  const float faces[6][9] = {{1, 0, 0, 0, 1, 0, 0, 0, 1},  {-1, 0, 0, 0, 1, 0, 0, 0, 1}, {0, 1, 0, 1, 0, 0, 0, 0, 1},
                             {0, -1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 1, 1, 0, 0, 0, 1, 0},  {0, 0, -1, 1, 0, 0, 0, 1, 0}};
  for (const auto& f : faces) {
    uint32_t corner[4];
    const float signs[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (int k = 0; k < 4; ++k) {
      const float su = signs[k][0] * 0.5f, sv = signs[k][1] * 0.5f;
      // Half the normal reaches the face, and the two axes step to its corner. For the first face
      // and signs -1, -1 this gives (0.5, -0.5, -0.5).
      corner[k] = m.Add(f[0] * 0.5f + f[3] * su + f[6] * sv, f[1] * 0.5f + f[4] * su + f[7] * sv,
                        f[2] * 0.5f + f[5] * su + f[8] * sv, f[0], f[1], f[2]);
    }
    m.Quad(corner[0], corner[1], corner[2], corner[3]);
  }
}

void AddCylinder(Builder& m) {
  const uint32_t sideStart = static_cast<uint32_t>(m.vertices.size() / 6);
  // The loop includes the last step, so the seam has its own copy of the first column: 21 columns
  // of a bottom and a top vertex.
  for (int i = 0; i <= kCylinderSides; ++i) {
    const float a = kTau * static_cast<float>(i) / kCylinderSides;
    const float c = std::cos(a), s = std::sin(a);
    m.Add(0.5f * c, -0.5f, 0.5f * s, c, 0, s);
    m.Add(0.5f * c, 0.5f, 0.5f * s, c, 0, s);
  }
  for (uint32_t i = 0; i < kCylinderSides; ++i) {
    const uint32_t b = sideStart + 2 * i;
    m.Quad(b, b + 1, b + 3, b + 2);
  }
  // The caps repeat the rim with vertical normals, because sharing the side's vertices would shade
  // the edge as if it were round. Here y * 2 turns 0.5 or -0.5 into a normal of 1 or -1.
  for (const float y : {0.5f, -0.5f}) {
    const uint32_t centre = m.Add(0, y, 0, 0, y * 2.0f, 0);
    for (int i = 0; i <= kCylinderSides; ++i) {
      const float a = kTau * static_cast<float>(i) / kCylinderSides;
      m.Add(0.5f * std::cos(a), y, 0.5f * std::sin(a), 0, y * 2.0f, 0);
    }
    for (uint32_t i = 0; i < kCylinderSides; ++i)
      m.indices.insert(m.indices.end(), {centre, centre + 1 + i, centre + 2 + i});
  }
}

// On a sphere around the origin the normal is the direction to the point, so the position is just
// half of it. Ten rows of 15 vertices bound the 9 bands; at the poles a row shrinks to a point,
// leaving one triangle of each quad there without area.
void AddSphere(Builder& m) {
  const uint32_t start = static_cast<uint32_t>(m.vertices.size() / 6);
  for (int ring = 0; ring <= kSphereRings; ++ring) {
    const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kSphereRings;
    for (int seg = 0; seg <= kSphereSegments; ++seg) {
      const float a = kTau * static_cast<float>(seg) / kSphereSegments;
      const float x = std::sin(polar) * std::cos(a), y = std::cos(polar), z = std::sin(polar) * std::sin(a);
      m.Add(0.5f * x, 0.5f * y, 0.5f * z, x, y, z);
    }
  }
  const uint32_t row = kSphereSegments + 1;
  for (uint32_t ring = 0; ring < kSphereRings; ++ring)
    for (uint32_t seg = 0; seg < kSphereSegments; ++seg) {
      // The vertex below is one row, 15 vertices, further on: ring 2 and segment 3 give start +
      // 33, with start + 48 beneath it.
      const uint32_t a = start + ring * row + seg;
      m.Quad(a, a + 1, a + 1 + row, a + row);
    }
}

void AddQuad(Builder& m) {
  const uint32_t a = m.Add(-0.5f, -0.5f, 0, 0, 0, -1);
  const uint32_t b = m.Add(0.5f, -0.5f, 0, 0, 0, -1);
  const uint32_t c = m.Add(0.5f, 0.5f, 0, 0, 0, -1);
  const uint32_t d = m.Add(-0.5f, 0.5f, 0, 0, 0, -1);
  m.Quad(a, b, c, d);
}

}  // namespace

Meshes::~Meshes() {
  if (_vertices) glDeleteBuffers(1, &_vertices);
  if (_indices) glDeleteBuffers(1, &_indices);
}

void Meshes::Init() {
  Builder m;
  // The order must match MeshKind, whose values index the ranges. The box takes indices 0 to 35,
  // the cylinder the next 240, the sphere 756 and the quad the last 6.
  void (*const makers[])(Builder&) = {AddBox, AddCylinder, AddSphere, AddQuad};
  for (size_t k = 0; k < _ranges.size(); ++k) {
    const auto first = static_cast<GLsizei>(m.indices.size());
    makers[k](m);
    _ranges[k] = {first, static_cast<GLsizei>(m.indices.size()) - first};
  }
  glGenBuffers(1, &_vertices);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.vertices.size() * sizeof(float)), m.vertices.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &_indices);
  // This binding is recorded in whichever vertex array is bound at the time, so one left bound by
  // the caller would have its index buffer replaced.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(uint32_t)), m.indices.data(),
               GL_STATIC_DRAW);
}

}  // namespace app
