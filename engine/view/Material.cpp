/*
 * Looks up properties in three separate maps, one per type, so one name can hold a float, a colour
 * and a matrix at once; a failed lookup returns a default and adds no entry.
 */
#include "engine/view/Material.h"

namespace engine {

float Material::GetFloat(std::string_view property) const {
  auto it = _floats.find(property);
  return it == _floats.end() ? 0.0f : it->second;
}

Color Material::GetColor(std::string_view property) const {
  auto it = _colors.find(property);
  return it == _colors.end() ? Color::clear() : it->second;
}

Matrix4x4 Material::GetMatrix(std::string_view property) const {
  auto it = _matrices.find(property);
  return it == _matrices.end() ? Matrix4x4::identity() : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return HasFloat(property) || HasColor(property) || HasMatrix(property);
}

}  // namespace engine
