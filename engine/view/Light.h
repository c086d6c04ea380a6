#pragma once
// A light for the renderer. The main light is directional: its transform's forward
// is the direction the light travels.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class LightType { Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1.0f;
  float range = 10.0f;  // point lights only
  bool shadows = true;

  // The way the light travels (a directional light's rays).
  Vector3 direction() const;

  // The first enabled directional light on an active object, else the first enabled light.
  static Light* main(World& world);
};

}  // namespace engine
