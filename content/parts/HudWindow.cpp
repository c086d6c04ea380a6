/*
 * Provides the common frame of the HUD's windows in two steps. AddHudWindow makes the
 * screen-filling holder, the backdrop and the centred window; the caller then fills the window and
 * finally calls HideUntilOpened to hide it and wire the two buttons. The buyable mark is separate
 * and belongs to an opener button instead of a window.
 */
#include "content/parts/HudWindow.h"

#include "content/parts/UiParts.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/Background.h"
#include "game/ui/OpenWindow.h"
#include "game/ui/UIBreather.h"

namespace content {

HudWindow AddHudWindow(engine::World& world, const char* holderName, const char* windowName, engine::Transform& parent,
                       engine::Vector2 size, engine::Color color) {
  engine::RectTransform& holder = AddStretchedRect(world, holderName, parent);
  // Created before the window, so it comes first among the holder's children.
  engine::RectTransform& backdrop = AddStretchedRect(world, "Backdrop", holder.transform());
  AddImage(backdrop, engine::Color(0.0f, 0.0f, 0.0f, 1.0f), true);
  backdrop.sceneObject().AddComponent<game::Background>().finalColorForAppearing =
      engine::Color(0.0f, 0.0f, 0.0f, 0.55f);
  // The backdrop is switched off at once, but the window stays active so the caller can go on
  // filling it.
  backdrop.sceneObject().SetActive(false);
  engine::RectTransform& window = AddRect(world, windowName, holder.transform(), {0.5f, 0.5f}, {0.0f, 0.0f}, size);
  AddImage(window, color, true);
  return {&holder, &backdrop, &window};
}

// The OpenWindow component lives on the opener button and serves both buttons, so one object
// handles opening and closing.
void HideUntilOpened(const HudWindow& window, engine::Button& open, engine::Button& close) {
  window.window->sceneObject().SetActive(false);
  auto& opener = open.sceneObject().AddComponent<game::OpenWindow>();
  opener.windowToOpen = &window.window->sceneObject();
  opener.tweenDuration = 0.25f;
  open.onClick.AddListener([&opener] { opener.OpenTheWindow(); });
  // The lambda refers to the component itself, not to a local copy, so it stays usable after this
  // function returns. The opener button must exist for as long as the close button can be clicked.
  close.onClick.AddListener([&opener] { opener.CloseTheWindow(); });
}

// The mark is a child of the opener, so it moves with the button. It is returned active; showing
// and hiding it is left to the caller.
engine::SceneObject& AddBuyableMark(engine::World& world, const char* name, engine::Button& opener,
                                    engine::Vector2 anchor, engine::Vector2 position) {
  engine::RectTransform& mark =
      AddRect(world, name, opener.sceneObject().transform(), anchor, position, {64.0f, 64.0f});
  AddImage(mark, engine::Color::FromBytes(230, 60, 50));
  AddLabel(AddStretchedRect(world, "Text", mark.transform()), engine::TextAlignment::Center, 48.0f, "!");
  auto& pulse = mark.sceneObject().AddComponent<game::UIBreather>();
  pulse.breathingMaxScale = 1.2f;
  pulse.breathingPeriod = 0.5f;
  return mark.sceneObject();
}

}  // namespace content
