/*
 * Builds tweens from pairs of small functions, one reading the current value and one writing the
 * next, handed to To or WorldValueTo with an end value and a duration. The component versions use
 * To with the component's scene object and capture a raw pointer to the component. The
 * shared-material versions use WorldValueTo, capture the shared_ptr and pass the result through
 * WithOptionalTarget. Colour tweens write alpha as well, so one running beside a fade on the same
 * colour competes with it for alpha.
 */
#include "engine/view/ViewTweens.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "engine/view/Camera.h"
#include "engine/view/Material.h"
#include "engine/view/Renderer.h"
#include "engine/view/Shape.h"
#include "engine/view/SkinnedMesh.h"

namespace engine::Tweens {

// Getters and setters hold the component, not a reference into it, so a renderer
// whose material is swapped mid-tween drives the new one; the target ends the
// tween before the component goes.

namespace {
// A shared material lives as long as its tween holds it; a target, when given, ends the tween sooner.
Tween WithOptionalTarget(Tween tween, SceneObject* target) {
  if (target) tween.SetTarget(*target);
  return tween;
}
}  // namespace

Tween OrthoSize(Camera& camera, float end, float duration) {
  Camera* c = &camera;
  return To(
      camera.sceneObject(), [c] { return c->orthographicSize; }, [c](float v) { c->orthographicSize = v; }, end,
      duration);
}

Tween FieldOfView(Camera& camera, float end, float duration) {
  Camera* c = &camera;
  return To(
      camera.sceneObject(), [c] { return c->fieldOfView; }, [c](float v) { c->fieldOfView = v; }, end, duration);
}

// material() makes the private copy the first time either function runs, so reading the start
// value is enough to part this renderer from the shared material.
Tween MaterialColor(Renderer& renderer, Color end, float duration) {
  Renderer* r = &renderer;
  return To(
      renderer.sceneObject(), [r] { return r->material().color(); }, [r](Color v) { r->material().SetColor(v); }, end,
      duration);
}

// Each function keeps its own copy of the property name, since the parameter is gone once this
// call returns.
Tween MaterialColor(Renderer& renderer, std::string property, Color end, float duration) {
  Renderer* r = &renderer;
  return To(
      renderer.sceneObject(), [r, property] { return r->material().GetColor(property); },
      [r, property](Color v) { r->material().SetColor(property, v); }, end, duration);
}

// The colour is read afresh at each step and only its alpha replaced, so red, green and blue set
// by other code during the fade are kept.
Tween MaterialFade(Renderer& renderer, float endAlpha, float duration) {
  Renderer* r = &renderer;
  return To(
      renderer.sceneObject(), [r] { return r->material().color().a; },
      [r](float a) { r->material().SetColor(r->material().color().WithAlpha(a)); }, endAlpha, duration);
}

Tween MaterialFloat(Renderer& renderer, std::string property, float end, float duration) {
  Renderer* r = &renderer;
  return To(
      renderer.sceneObject(), [r, property] { return r->material().GetFloat(property); },
      [r, property](float v) { r->material().SetFloat(property, v); }, end, duration);
}

// The material must not be null, as both functions dereference it unchecked. It is changed in
// place, with no private copy as in the Renderer version.
Tween MaterialColor(World& world, std::shared_ptr<Material> material, Color end, float duration, SceneObject* target) {
  return WithOptionalTarget(WorldValueTo(
                                world, [material] { return material->color(); },
                                [material](Color v) { material->SetColor(v); }, end, duration),
                            target);
}

Tween MaterialFade(World& world, std::shared_ptr<Material> material, float endAlpha, float duration,
                   SceneObject* target) {
  return WithOptionalTarget(
      WorldValueTo(
          world, [material] { return material->color().a; },
          [material](float a) { material->SetColor(material->color().WithAlpha(a)); }, endAlpha, duration),
      target);
}

Tween MaterialFloat(World& world, std::shared_ptr<Material> material, std::string property, float end, float duration,
                    SceneObject* target) {
  return WithOptionalTarget(WorldValueTo(
                                world, [material, property] { return material->GetFloat(property); },
                                [material, property](float v) { material->SetFloat(property, v); }, end, duration),
                            target);
}

Tween ShapeColor(Shape& shape, Color end, float duration) {
  Shape* s = &shape;
  return To(
      shape.sceneObject(), [s] { return s->color; }, [s](Color v) { s->color = v; }, end, duration);
}

Tween ShapeFade(Shape& shape, float endAlpha, float duration) {
  Shape* s = &shape;
  return To(
      shape.sceneObject(), [s] { return s->color.a; }, [s](float a) { s->color.a = a; }, endAlpha, duration);
}

// The mesh clamps what is written to 0..100: with an end of 120 the weight holds at 100 while the
// tween's value is above it. With a bad index the start value reads as 0 and no step changes
// anything.
Tween BlendShapeWeight(SkinnedMesh& mesh, int32_t index, float end, float duration) {
  SkinnedMesh* m = &mesh;
  return To(
      mesh.sceneObject(), [m, index] { return m->GetBlendShapeWeight(index); },
      [m, index](float v) { m->SetBlendShapeWeight(index, v); }, end, duration);
}

}  // namespace engine::Tweens
