/*
 * Checks which graphics a screen point hits, and in what order, for a single GraphicRaycaster and
 * for ui().RaycastAll across canvases. Within a canvas, hits run from front to back, the reverse
 * of the order in which CollectGraphics lists graphics for drawing. Across canvases the higher
 * sorting order comes first. Raycast appends to the caller's list, while RaycastAll replaces its
 * contents, so the tests clear the list only between calls of the first kind.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <string>
#include <vector>

#include "support/UiFixture.h"

using namespace engine;

namespace {

class UiRaycast : public testing_support::UiWorld {
 protected:
  // Keeps the order of the hits, so one comparison of names checks both which elements were hit
  // and which lies in front.
  std::vector<std::string> HitNames(const std::vector<UiRaycastResult>& hits) {
    std::vector<std::string> out;
    for (const UiRaycastResult& h : hits) out.push_back(h.sceneObject->name);
    return out;
  }
};

using Names = std::vector<std::string>;

TEST_F(UiRaycast, LaterSiblingsAreHitFirstAndReorderingChangesThat) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& back = MakeImage("Back", canvas.transform(), 0, 0, 200, 200);
  // The child is drawn after Back but before Back's next sibling, so it sits between Back and
  // Front. It covers 10 to 60 on both axes, which includes the test point (20, 20).
  MakeImage("BackChild", back.transform(), 10, 10, 50, 50);
  Image& front = MakeImage("Front", canvas.transform(), 0, 0, 100, 100);
  std::vector<UiRaycastResult> hits;
  canvas.GetComponent<GraphicRaycaster>()->Raycast({20, 20}, hits);
  EXPECT_EQ(HitNames(hits), (Names{"Front", "BackChild", "Back"}));
  EXPECT_GT(hits[0].depth, hits[1].depth);

  // Moving Back to the end takes its child along, so both now lie in front of Front.
  back.transform().SetAsLastSibling();
  hits.clear();
  canvas.GetComponent<GraphicRaycaster>()->Raycast({20, 20}, hits);
  EXPECT_EQ(HitNames(hits), (Names{"BackChild", "Back", "Front"}));
  (void)front;
}

TEST_F(UiRaycast, RaycastersAppendToOneSharedListAndRaycastAllPutsTheTopCanvasFirst) {
  Canvas& hud = MakeCanvas("Hud", 0);
  Canvas& popup = MakeCanvas("Popup", 5);
  MakeImage("HudA", hud.transform(), 0, 0, 100, 100);
  MakeImage("HudB", hud.transform(), 0, 0, 100, 100);
  MakeImage("PopupPanel", popup.transform(), 0, 0, 100, 100);

  std::vector<UiRaycastResult> shared;
  hud.GetComponent<GraphicRaycaster>()->Raycast({50, 50}, shared);
  popup.GetComponent<GraphicRaycaster>()->Raycast({50, 50}, shared);
  // Each raycaster appends after what is there: earlier results stay in place.
  EXPECT_EQ(HitNames(shared), (Names{"HudB", "HudA", "PopupPanel"}));
  EXPECT_EQ(shared[2].canvas, &popup);
  EXPECT_EQ(shared[2].sortingOrder, 5);

  // The list still holds three results from the calls above. Three names afterwards, not six, show
  // that the old ones were dropped.
  ui().RaycastAll({50, 50}, shared);
  EXPECT_EQ(HitNames(shared), (Names{"PopupPanel", "HudB", "HudA"}));
}

TEST_F(UiRaycast, SkipsElementsThatDoNotTakeTheRay) {
  Canvas& canvas = MakeCanvas("Canvas");
  MakeImage("Hit", canvas.transform(), 0, 0, 100, 100);
  MakeImage("Inactive", canvas.transform(), 0, 0, 100, 100).sceneObject().SetActive(false);
  MakeImage("Disabled", canvas.transform(), 0, 0, 100, 100).SetEnabled(false);
  MakeImage("NoTarget", canvas.transform(), 0, 0, 100, 100).raycastTarget = false;
  MakeImage("Elsewhere", canvas.transform(), 500, 500, 100, 100);
  Image& glass = MakeImage("Glass", canvas.transform(), 0, 0, 100, 100);
  // UnderGlass has no group of its own, so this setting on its parent makes it let the ray through
  // as well.
  glass.sceneObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  MakeImage("UnderGlass", glass.transform(), 0, 0, 100, 100);
  // A group that ignores its parents takes rays again below a non-blocking one.
  Image& own = MakeImage("OwnGroup", glass.transform(), 0, 0, 100, 100);
  own.sceneObject().AddComponent<CanvasGroup>().ignoreParentGroups = true;
  // A label sitting on top is hit like any graphic unless told otherwise.
  MakeElement("Caption", canvas.transform(), 0, 0, 100, 100).AddComponent<Label>().raycastTarget = false;

  std::vector<UiRaycastResult> hits;
  ui().RaycastAll({50, 50}, hits);
  // OwnGroup comes first because its parent, Glass, is a later sibling of Hit.
  EXPECT_EQ(HitNames(hits), (Names{"OwnGroup", "Hit"}));
}

TEST_F(UiRaycast, DisabledCanvasOrRaycasterHitsNothing) {
  Canvas& canvas = MakeCanvas("Canvas");
  MakeImage("A", canvas.transform(), 0, 0, 100, 100);
  std::vector<UiRaycastResult> hits;
  canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false);
  ui().RaycastAll({50, 50}, hits);
  EXPECT_TRUE(hits.empty());
  // The raycaster is switched back on so that the disabled canvas alone has to account for the
  // second empty result.
  canvas.GetComponent<GraphicRaycaster>()->SetEnabled(true);
  canvas.SetEnabled(false);
  ui().RaycastAll({50, 50}, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(UiRaycast, NestedCanvasIsHitOnlyThroughItsOwnRaycaster) {
  Canvas& outer = MakeCanvas("Outer");
  SceneObject& inner = MakeElement("Inner", outer.transform(), 0, 0, 300, 300);
  // The inner canvas takes over the graphics below it. Until it has a raycaster they cannot be
  // hit, because Outer's raycaster leaves them out.
  inner.AddComponent<Canvas>().sortingOrder = 1;
  MakeImage("InnerImage", inner.transform(), 0, 0, 100, 100);
  MakeImage("OuterImage", outer.transform(), 0, 0, 100, 100);
  std::vector<UiRaycastResult> hits;
  ui().RaycastAll({50, 50}, hits);
  EXPECT_EQ(HitNames(hits), (Names{"OuterImage"}));
  inner.AddComponent<GraphicRaycaster>();
  ui().RaycastAll({50, 50}, hits);
  // InnerImage now comes first, since its canvas has sorting order 1 against Outer's 0.
  EXPECT_EQ(HitNames(hits), (Names{"InnerImage", "OuterImage"}));
}

TEST_F(UiRaycast, RendererGetsCanvasesBySortingOrderAndGraphicsInHierarchyOrder) {
  Canvas& top = MakeCanvas("Top", 10);
  Canvas& hud = MakeCanvas("Hud", 0);
  Canvas& hidden = MakeCanvas("Hidden", 20);
  hidden.SetEnabled(false);
  Canvas& alsoHud = MakeCanvas("AlsoHud", 0);
  std::vector<Canvas*> order = ui().CanvasesInDrawOrder();
  // Canvases run from lowest to highest sorting order, so the topmost is drawn last. Hud and
  // AlsoHud tie at 0 and keep the order they were made in, and the disabled canvas is left out
  // despite having the highest order.
  EXPECT_EQ(order, (std::vector<Canvas*>{&hud, &alsoHud, &top}));

  Image& panel = MakeImage("Panel", hud.transform(), 0, 0, 10, 10);
  MakeImage("Icon", panel.transform(), 0, 0, 10, 10);
  MakeElement("Text", panel.transform(), 0, 0, 10, 10).AddComponent<Label>();
  MakeImage("Off", hud.transform(), 0, 0, 10, 10).sceneObject().SetActive(false);
  MakeImage("Badge", hud.transform(), 0, 0, 10, 10);
  std::vector<Graphic*> graphics;
  hud.CollectGraphics(graphics);
  std::vector<std::string> names;
  for (Graphic* g : graphics) names.push_back(g->sceneObject().name);
  // A parent is listed before its children and its later siblings, and the inactive Off is
  // skipped.
  EXPECT_EQ(names, (Names{"Panel", "Icon", "Text", "Badge"}));
  EXPECT_EQ(graphics[1]->canvas(), &hud);
}

TEST_F(UiRaycast, RaycasterWithoutCanvasWarnsAndHitsNothing) {
  SceneObject& o = Make("Stray");
  // The object has no Canvas, so the raycast has nothing to search. It must leave the list empty
  // and log the object's name.
  auto& raycaster = o.AddComponent<GraphicRaycaster>();
  std::vector<UiRaycastResult> hits;
  raycaster.Raycast({0, 0}, hits);
  EXPECT_TRUE(hits.empty());
  EXPECT_TRUE(world.log().Contains("Stray"));
}

}  // namespace
