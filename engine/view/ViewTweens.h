#pragma once
// Tween shortcuts for what the renderer reads: a camera's lens, a material's
// colour, alpha and float properties, a shape's colour and a blend-shape weight.
// Each tween targets the component's object, so it dies silently with it.
//
//   Tweens::OrthoSize(camera, 8.0f, 0.6f).SetEase(Ease::InOutSine);
//   Tweens::MaterialFade(cupRenderer, 0.0f, 0.3f);

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Material;
class Renderer;
class SceneObject;
class Shape;
class SkinnedMesh;
class World;

namespace Tweens {

// --- Camera lens ---------------------------------------------------------------------
Tween OrthoSize(Camera& camera, float end, float duration);
Tween FieldOfView(Camera& camera, float end, float duration);

// --- A renderer's own material (Renderer::material(): shared ones stay as they are) --
Tween MaterialColor(Renderer& renderer, Color end, float duration);
Tween MaterialFade(Renderer& renderer, float endAlpha, float duration);
Tween MaterialFloat(Renderer& renderer, std::string property, float end, float duration);
Tween MaterialColor(Renderer& renderer, std::string property, Color end, float duration);

// --- A shared material: every renderer holding it changes. The tween keeps it
// alive; with a target it dies with that object. ---------------------------------------
Tween MaterialColor(World& world, std::shared_ptr<Material> material, Color end, float duration,
                    SceneObject* target = nullptr);
Tween MaterialFade(World& world, std::shared_ptr<Material> material, float endAlpha, float duration,
                   SceneObject* target = nullptr);
Tween MaterialFloat(World& world, std::shared_ptr<Material> material, std::string property, float end,
                    float duration, SceneObject* target = nullptr);

// --- Shapes and blend shapes ------------------------------------------------------------
Tween ShapeColor(Shape& shape, Color end, float duration);
Tween ShapeFade(Shape& shape, float endAlpha, float duration);
// A bad index is logged by the mesh on every step; check GetBlendShapeIndex first.
Tween BlendShapeWeight(SkinnedMesh& mesh, int32_t index, float end, float duration);

}  // namespace Tweens
}  // namespace engine
