/*
 * Checks the tweens that drive cameras, renderers, materials and blend shapes. Some start from a
 * component and must end with it; the one started from a shared material belongs to the world
 * instead and must finish without any object. Halfway values are compared under a linear ease,
 * since another curve would not pass the midpoint at half time.
 */
#include "engine/view/ViewTweens.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/view/Camera.h"
#include "engine/view/Material.h"
#include "engine/view/Shape.h"
#include "engine/view/SkinnedMesh.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using engine::Ease;
using engine::Material;
namespace Tweens = engine::Tweens;

class ViewTweensTest : public testing_support::TestWorld {};

TEST_F(ViewTweensTest, CameraLensSizeTweensToItsEnd) {
  auto& cam = Make("camera").AddComponent<engine::Camera>();
  cam.orthographicSize = 4.0f;
  Tweens::OrthoSize(cam, 8.0f, 0.5f).SetEase(Ease::Linear);
  // Half of the 32 frames, so the size has gone from 4 halfway to 8.
  Step(16);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 6.0f);
  Step(16);
  EXPECT_FLOAT_EQ(cam.orthographicSize, 8.0f);
}

TEST_F(ViewTweensTest, RendererFadeChangesOnlyItsOwnMaterial) {
  auto shared = std::make_shared<Material>("glass", Color(1, 1, 1, 1));
  auto& a = Make("a").AddComponent<engine::Shape>();
  auto& b = Make("b").AddComponent<engine::Shape>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  Tweens::MaterialFade(a, 0.0f, 0.25f).SetEase(Ease::Linear);
  // Both tweens run on one renderer and have to write to the same private copy; if each made its
  // own, one of the two changes would be lost.
  Tweens::MaterialFloat(a, "_Fill", 1.0f, 0.25f).SetEase(Ease::Linear);
  Step(8);
  EXPECT_FLOAT_EQ(a.material().color().a, 0.5f);
  EXPECT_FLOAT_EQ(a.material().GetFloat("_Fill"), 0.5f);
  Step(8);
  EXPECT_FLOAT_EQ(a.material().color().a, 0.0f);
  // The other shape still holds the original object, and that object's alpha never moved.
  EXPECT_EQ(b.sharedMaterial(), shared);
  EXPECT_FLOAT_EQ(shared->color().a, 1.0f);
}

TEST_F(ViewTweensTest, SharedMaterialTweenReachesEveryHolderAndOutlivesThem) {
  auto shared = std::make_shared<Material>("juice", Color::white());
  auto& a = Make("a").AddComponent<engine::Shape>();
  a.SetSharedMaterial(shared);
  // Takes the world and the material, not a component, so destroying the only shape that uses the
  // material must not stop it.
  Tweens::MaterialColor(world, shared, Color::red(), 0.25f);
  world.Destroy(a.sceneObject());  // no target: the material lives on in the tween
  StepSeconds(0.25);
  EXPECT_EQ(shared->color(), Color::red());
}

TEST_F(ViewTweensTest, TweenDiesWithItsObject) {
  auto& mesh = Make("cup").AddComponent<engine::SkinnedMesh>(std::vector<std::string>{"Fill"});
  auto& shape = Make("label").AddComponent<engine::Shape>();
  auto fill = Tweens::BlendShapeWeight(mesh, 0, 100.0f, 1.0f);
  auto fade = Tweens::ShapeFade(shape, 0.0f, 1.0f);
  // Both tweens need 64 frames, so they are still under way when their objects are destroyed.
  Step(4);
  world.Destroy(mesh.sceneObject());
  world.Destroy(shape.sceneObject());
  // Together with the first 4 frames this passes the full length of both tweens.
  Step(80);  // would write through freed components if the tweens lived on
  EXPECT_FALSE(fill.IsActive());
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
