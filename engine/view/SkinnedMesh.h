#pragma once
// A mesh that bends through blend shapes (a cup filling, a fruit squashing): named
// shapes with weights 0..100 that the renderer blends, drawn with its material.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/view/Renderer.h"

namespace engine {

class SkinnedMesh : public Renderer {
 public:
  SkinnedMesh() = default;
  explicit SkinnedMesh(std::vector<std::string> blendShapeNames) { SetBlendShapes(std::move(blendShapeNames)); }

  // Which mesh the renderer shows, and its extents before the transform's scale.
  std::string mesh;
  Vector3 size = Vector3::one();

  // Replaces the blend shapes; every weight starts at 0.
  void SetBlendShapes(std::vector<std::string> names);
  int32_t blendShapeCount() const { return static_cast<int32_t>(_names.size()); }
  // -1 when there is none of that name.
  int32_t GetBlendShapeIndex(std::string_view name) const;
  const std::string& GetBlendShapeName(int32_t index) const;

  // Weights are kept in 0..100 (an overshooting tween is clamped). A bad index or a
  // weight that is not a number is logged and changes nothing.
  void SetBlendShapeWeight(int32_t index, float weight);
  float GetBlendShapeWeight(int32_t index) const;
  const std::vector<float>& blendShapeWeights() const { return _weights; }

 private:
  bool CheckIndex(int32_t index, const char* what) const;

  std::vector<std::string> _names;
  std::vector<float> _weights;
};

}  // namespace engine
