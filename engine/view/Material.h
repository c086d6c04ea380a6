#pragma once
// How a surface looks: a main colour and named float, colour and matrix properties
// that the renderer reads. A material is a value; renderers share one through a
// shared_ptr, or take their own copy (Renderer::material()) to change it alone.

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/view/Matrix4x4.h"

namespace engine {

class Material {
 public:
  // The property the main colour is kept in, so SetColor/GetColor reach it by name too.
  static constexpr std::string_view kMainColor = "_Color";

  Material() { _colors.emplace(kMainColor, Color::white()); }
  explicit Material(std::string name, Color mainColor = Color::white()) : name(std::move(name)) {
    _colors.emplace(kMainColor, mainColor);
  }

  std::string name;

  Color color() const { return GetColor(kMainColor); }
  void SetColor(Color c) { SetColor(kMainColor, c); }

  void SetFloat(std::string_view property, float value) { Put(_floats, property, value); }
  void SetColor(std::string_view property, Color value) { Put(_colors, property, value); }
  void SetMatrix(std::string_view property, const Matrix4x4& value) { Put(_matrices, property, value); }
  // A property never set reads as 0, clear black and the identity: ask HasProperty first
  // where the difference matters.
  float GetFloat(std::string_view property) const;
  Color GetColor(std::string_view property) const;
  Matrix4x4 GetMatrix(std::string_view property) const;
  bool HasProperty(std::string_view property) const;
  bool HasFloat(std::string_view property) const { return _floats.find(property) != _floats.end(); }
  bool HasColor(std::string_view property) const { return _colors.find(property) != _colors.end(); }
  bool HasMatrix(std::string_view property) const { return _matrices.find(property) != _matrices.end(); }

  // Everything set, by name, for the renderer.
  const std::map<std::string, float, std::less<>>& floats() const { return _floats; }
  const std::map<std::string, Color, std::less<>>& colors() const { return _colors; }
  const std::map<std::string, Matrix4x4, std::less<>>& matrices() const { return _matrices; }

 private:
  template <class Map, class T>
  static void Put(Map& map, std::string_view property, const T& value) {
    if (auto it = map.find(property); it != map.end())
      it->second = value;
    else
      map.emplace(std::string(property), value);
  }

  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Color, std::less<>> _colors;
  std::map<std::string, Matrix4x4, std::less<>> _matrices;
};

}  // namespace engine
