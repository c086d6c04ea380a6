#pragma once
// A test world with helpers to build small interfaces: canvases with raycasters,
// elements pinned at a canvas point, buttons, and a tap fed through pointer input.

#include "engine/input/PointerInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "support/TestWorld.h"

namespace testing_support {

class UiWorld : public TestWorld {
 protected:
  // A screen canvas laid out for the screen's own size, so canvas units are pixels.
  engine::Canvas& MakeCanvas(const std::string& name, int32_t sortingOrder = 0) {
    engine::SceneObject& o = Make(name);
    o.AddComponent<engine::RectTransform>();
    auto& canvas = o.AddComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    o.AddComponent<engine::GraphicRaycaster>();
    return canvas;
  }
  // An element of the given size with its bottom-left corner at (x, y) of its parent.
  engine::SceneObject& MakeElement(const std::string& name, engine::Transform& parent, float x, float y, float w,
                                   float h) {
    engine::SceneObject& o = Make(name, &parent);
    auto& rt = o.AddComponent<engine::RectTransform>();
    rt.PinTo({0.0f, 0.0f});
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return o;
  }
  engine::Image& MakeImage(const std::string& name, engine::Transform& parent, float x, float y, float w, float h) {
    return MakeElement(name, parent, x, y, w, h).AddComponent<engine::Image>();
  }
  engine::Button& MakeButton(const std::string& name, engine::Transform& parent, float x, float y, float w, float h,
                             int* clicks) {
    engine::Image& image = MakeImage(name, parent, x, y, w, h);
    auto& button = image.sceneObject().AddComponent<engine::Button>();
    button.targetImage = &image;
    if (clicks) button.onClick.AddListener([clicks] { ++*clicks; });
    return button;
  }
  engine::InputDispatcher& MakeDispatcher() { return Make("InputDispatcher").AddComponent<engine::InputDispatcher>(); }

  engine::PointerInput& pointer() { return world.system<engine::PointerInput>(); }
  engine::UiSystem& ui() { return world.system<engine::UiSystem>(); }

  void Press(engine::Vector2 p) {
    pointer().TouchDown(0, p);
    Step();
  }
  void Release(engine::Vector2 p) {
    pointer().TouchMove(0, p);
    pointer().TouchUp(0, p);
    Step();
  }
  void Tap(engine::Vector2 p) {
    Press(p);
    Release(p);
  }
};

}  // namespace testing_support
