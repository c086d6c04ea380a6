#include "content/store/StoreDoor.h"

#include "content/ObjectNames.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/entrance/EntryZone.h"
#include "game/entrance/PlayerMovementCoordinator.h"

namespace content {

void BuildStoreDoor(engine::World& world, game::PlayerMovementCoordinator& player, engine::Transform& inStoreButtons) {
  // Just outside the door, so walking out crosses it once and coming back once more.
  engine::SceneObject& entrance = world.CreateObject("StoreEntrance");
  entrance.transform().SetPosition({0.0f, 1.0f, -9.9f});
  auto& trigger = entrance.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {3.0f, 2.0f, 1.2f};
  entrance.AddComponent<game::EntryZone>();

  // Going out, the character steps from the doorway onto the path, clear of the
  // entrance and of the baskets and the sell crate on either side, facing the orchard.
  engine::SceneObject& doorway = world.CreateObject("StoreDoorway");
  doorway.transform().SetPosition({0.0f, 0.0f, -11.0f});
  engine::SceneObject& doorstep = world.CreateObject("StoreDoorstep");
  doorstep.transform().SetPosition({0.0f, 0.0f, -8.0f});
  player.doorway = &doorway.transform();
  player.doorstep = &doorstep.transform();

  engine::SceneObject& exitObject = world.CreateObject(content::names::kExitStoreButton, &inStoreButtons);
  exitObject.tag = "Button";  // the store view does not scroll under it
  auto& rect = exitObject.AddComponent<engine::RectTransform>();
  rect.PinTo({0.5f, 0.0f});
  rect.pivot = {0.5f, 0.0f};
  rect.anchoredPosition = {0.0f, 90.0f};
  rect.sizeDelta = {360.0f, 130.0f};
  auto& image = exitObject.AddComponent<engine::Image>();
  image.color = engine::Color::FromBytes(60, 170, 90);
  auto& button = exitObject.AddComponent<engine::Button>();
  button.targetImage = &image;
  button.onClick.AddListener([&player] { player.GetOutside(); });

  engine::SceneObject& textObject = world.CreateObject("Text", &exitObject.transform());
  textObject.AddComponent<engine::RectTransform>().Stretch();
  auto& text = textObject.AddComponent<engine::Label>();
  text.text = "Go outside";
  text.fontSize = 54.0f;
  text.alignment = engine::TextAlignment::Center;
  text.color = engine::Color::white();
  text.raycastTarget = false;
}

}  // namespace content
