// Materials, the renderers that hold them, blend shapes and the main light.

#include <gtest/gtest.h>

#include <memory>

#include "engine/view/Light.h"
#include "engine/view/Material.h"
#include "engine/view/Matrix4x4.h"
#include "engine/view/Shape.h"
#include "engine/view/SkinnedMesh.h"
#include "support/TestWorld.h"

namespace {

using engine::Color;
using engine::Material;
using engine::Matrix4x4;
using engine::Shape;
using engine::ShapeKind;
using engine::Vector3;

class ViewComponentsTest : public testing_support::TestWorld {};

TEST(MaterialTest, KeepsNamedPropertiesAndTheMainColourIsOneOfThem) {
  Material m("juice", Color::red());
  // The constructor's colour is stored under _Color, so color() and the named property must agree
  // whichever of them was written.
  EXPECT_EQ(m.GetColor("_Color"), Color::red());
  m.SetColor("_Color", Color::green());
  EXPECT_EQ(m.color(), Color::green());

  m.SetFloat("_Fill", 0.75f);
  m.SetColor("_Foam", Color::white());
  m.SetMatrix("_Frame", Matrix4x4::Translate({1, 2, 3}));
  EXPECT_FLOAT_EQ(m.GetFloat("_Fill"), 0.75f);
  EXPECT_EQ(m.GetColor("_Foam"), Color::white());
  EXPECT_EQ(m.GetMatrix("_Frame"), Matrix4x4::Translate({1, 2, 3}));
  for (const char* name : {"_Color", "_Fill", "_Foam", "_Frame"}) EXPECT_TRUE(m.HasProperty(name)) << name;

  // Reading a name that was never set gives a neutral value for its type: 0, a clear colour or the
  // identity matrix.
  EXPECT_FALSE(m.HasProperty("_Missing"));
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing"), 0.0f);
  EXPECT_EQ(m.GetColor("_Missing"), Color::clear());
  EXPECT_EQ(m.GetMatrix("_Missing"), Matrix4x4::identity());
}

TEST_F(ViewComponentsTest, OwnMaterialIsACopyAndLeavesTheSharedOneAlone) {
  auto shared = std::make_shared<Material>("fruit", Color::yellow());
  Shape& a = Make("a").AddComponent<Shape>(ShapeKind::Sphere, Vector3::one(), Color::white());
  Shape& b = Make("b").AddComponent<Shape>(ShapeKind::Sphere, Vector3::one(), Color::white());
  // Both shapes hold the same material object, so a later change to it shows in both without
  // setting it again.
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  shared->SetColor(Color::green());
  EXPECT_EQ(a.displayColor(), Color::green());  // shared: both see the change
  EXPECT_EQ(b.displayColor(), Color::green());

  // Asking for the shape's own material swaps the shared one for a copy, and only then is the
  // colour written. Writing through sharedMaterial instead would recolour b as well.
  a.material().SetColor(Color::red());
  EXPECT_EQ(a.displayColor(), Color::red());
  EXPECT_EQ(b.displayColor(), Color::green());
  EXPECT_EQ(shared->color(), Color::green());
  EXPECT_EQ(a.material().name, "fruit");  // the copy keeps what it was copied from
  // Once copied, the own material is also what sharedMaterial returns, and asking again gives the
  // same object. A fresh copy on each call would lose earlier changes.
  EXPECT_EQ(&a.material(), a.sharedMaterial().get());
}

TEST_F(ViewComponentsTest, ShapeColourIsTintedByItsMaterial) {
  Shape& s = Make("cup").AddComponent<Shape>(ShapeKind::Cylinder, Vector3{1, 2, 1}, Color(1, 0.5f, 0, 1));
  EXPECT_EQ(s.displayColor(), Color(1, 0.5f, 0, 1));  // no material: as it is
  // The shape had no material, so this call has to create one. The tint multiplies channel by
  // channel: (1, 0.5, 0, 1) times (0.5, 1, 1, 0.5) gives (0.5, 0.5, 0, 0.5).
  s.material().SetColor({0.5f, 1, 1, 0.5f});
  EXPECT_EQ(s.displayColor(), Color(0.5f, 0.5f, 0, 0.5f));
  EXPECT_TRUE(s.isVisible());
  s.visible = false;
  EXPECT_FALSE(s.isVisible());
  s.visible = true;
  // The flag is true again, yet the shape is hidden: it needs both its own flag and an active
  // object.
  s.sceneObject().SetActive(false);
  EXPECT_FALSE(s.isVisible());
}

TEST_F(ViewComponentsTest, BlendShapeWeightsAreKeptInRangeAndBadIndicesChangeNothing) {
  auto& mesh = Make("cup").AddComponent<engine::SkinnedMesh>(std::vector<std::string>{"Fill", "Squash"});
  // Indices follow the order of the names given at creation, and -1 stands for an unknown name.
  EXPECT_EQ(mesh.GetBlendShapeIndex("Squash"), 1);
  EXPECT_EQ(mesh.GetBlendShapeIndex("Melt"), -1);

  mesh.SetBlendShapeWeight(0, 40.0f);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), 40.0f);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(1), 0.0f);
  // Weights are percentages held within 0 to 100, so 130 becomes 100 and -5 becomes 0. This
  // clamping is silent, as tweens may pass the ends.
  mesh.SetBlendShapeWeight(1, 130.0f);  // an overshooting ease
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(1), 100.0f);
  mesh.SetBlendShapeWeight(1, -5.0f);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(1), 0.0f);

  // With two shapes the valid indices are 0 and 1. The last check of the whole list shows that
  // this call neither grew it nor changed an entry.
  mesh.SetBlendShapeWeight(2, 50.0f);
  EXPECT_TRUE(world.log().Contains("SkinnedMesh 'cup': SetBlendShapeWeight index 2 is outside 0..1"));
  // NaN cannot be clamped to a range, so the call is ignored and the 40 stays.
  mesh.SetBlendShapeWeight(0, NAN);
  EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight(0), 40.0f);
  EXPECT_EQ(mesh.blendShapeWeights(), (std::vector<float>{40.0f, 0.0f}));
}

TEST_F(ViewComponentsTest, MainLightIsTheFirstDirectionalOneAndShinesAlongItsForward) {
  EXPECT_EQ(engine::Light::main(world), nullptr);
  auto& point = Make("lamp").AddComponent<engine::Light>();
  point.type = engine::LightType::Point;
  // With no directional light in the world, a light of another kind is used.
  EXPECT_EQ(engine::Light::main(world), &point);
  // The type is left at its default, which the test relies on being directional. It is chosen
  // although the lamp was made first.
  auto& sun = Make("sun").AddComponent<engine::Light>();
  // A quarter turn about x carries the forward axis (0, 0, 1) to (0, -1, 0).
  sun.transform().SetRotation(engine::Quaternion::Euler(90, 0, 0));
  EXPECT_EQ(engine::Light::main(world), &sun);
  EXPECT_NEAR(sun.direction().y, -1.0f, 1e-5f);  // straight down
}

TEST(Matrix4x4Test, TrsMovesPointsAsATransformDoes) {
  const Vector3 t{1, 2, 3};
  const auto q = engine::Quaternion::Euler(10, 70, -20);
  const Vector3 s{2, 1, 0.5f};
  const Matrix4x4 m = Matrix4x4::TRS(t, q, s);
  const Vector3 p{0.5f, -1, 4};
  // The order matters: scale first, then rotate, then move. The uneven scale and the turn about
  // three axes make a wrong order give a different point.
  const Vector3 expected = t + q * Vector3::Scale(s, p);
  const Vector3 got = m.MultiplyPoint3x4(p);
  EXPECT_NEAR(got.x, expected.x, 1e-5f);
  EXPECT_NEAR(got.y, expected.y, 1e-5f);
  EXPECT_NEAR(got.z, expected.z, 1e-5f);
  // A direction is scaled and rotated but not moved: (0, 0, 1) shrinks to (0, 0, 0.5) before the
  // turn, and the translation must not appear.
  const Vector3 dir = m.MultiplyVector({0, 0, 1});
  const Vector3 expectedDir = q * Vector3{0, 0, 0.5f};
  EXPECT_NEAR(dir.x, expectedDir.x, 1e-5f);
  EXPECT_NEAR(dir.z, expectedDir.z, 1e-5f);
}

}  // namespace
