#pragma once
// Names for the 32 object layers (SceneObject::layer) and the bit masks built from
// them. One per physics world, so every World names its own layers.

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class DebugLog;

enum class LayerNameResult { Named, LayerOutOfRange, NameEmpty, NameInUse };

class LayerMask {
 public:
  static constexpr int32_t kLayerCount = 32;

  // Starts with the usual names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast",
  // 4 "Water", 5 "UI".
  explicit LayerMask(DebugLog& log);

  // The mask bit of one layer; 0 for a layer outside 0..31.
  static constexpr int32_t Bit(int32_t layer) {
    return layer >= 0 && layer < kLayerCount ? static_cast<int32_t>(1u << static_cast<uint32_t>(layer)) : 0;
  }
  static constexpr bool Contains(int32_t mask, int32_t layer) { return (mask & Bit(layer)) != 0; }

  // Names (or renames) a layer; an empty name clears it. Errors are logged.
  LayerNameResult SetLayerName(int32_t layer, std::string_view name);
  // The layer with this name, or -1.
  int32_t NameToLayer(std::string_view name) const;
  // The name of a layer, or "" when it has none.
  std::string LayerToName(int32_t layer) const;

  // The mask of the named layers; an unknown name is logged and adds nothing.
  int32_t GetMask(std::initializer_list<std::string_view> names) const;
  template <class... Names>
  int32_t GetMask(const Names&... names) const {
    return GetMask({std::string_view(names)...});
  }

 private:
  DebugLog& _log;
  std::array<std::string, kLayerCount> _names;
};

}  // namespace engine
