/*
 * Builds interface elements in two steps: a rect maker creates a child object with a
 * RectTransform, and a graphic maker then puts a label or an image on that rect's object.
 * AddTextButton joins both steps, and CaptionOf depends on the child order it leaves behind. The
 * builders return references to the new components, so callers can go on adjusting them.
 */
#include "content/parts/UiParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace content {

engine::RectTransform& AddRect(engine::World& world, const char* name, engine::Transform& parent,
                               engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size) {
  engine::SceneObject& o = world.CreateObject(name, &parent);
  o.layer = parent.sceneObject().layer;
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.PinTo(anchor);
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
  return rect;
}

engine::RectTransform& AddStretchedRect(engine::World& world, const char* name, engine::Transform& parent) {
  engine::SceneObject& o = world.CreateObject(name, &parent);
  o.layer = parent.sceneObject().layer;
  auto& rect = o.AddComponent<engine::RectTransform>();
  rect.Stretch();
  return rect;
}

engine::Label& AddLabel(engine::RectTransform& rect, engine::TextAlignment alignment, float fontSize, std::string text,
                        engine::Color color) {
  auto& label = rect.sceneObject().AddComponent<engine::Label>();
  label.alignment = alignment;
  label.fontSize = fontSize;
  label.color = color;
  label.text = std::move(text);
  // Text is no raycast target, so a press on a caption is left to the button's image beneath it.
  label.raycastTarget = false;
  return label;
}

engine::Image& AddImage(engine::RectTransform& rect, engine::Color color, bool raycastTarget) {
  auto& image = rect.sceneObject().AddComponent<engine::Image>();
  image.color = color;
  image.raycastTarget = raycastTarget;
  return image;
}

engine::Button& AddTextButton(engine::World& world, const char* name, engine::Transform& parent, engine::Vector2 anchor,
                              engine::Vector2 position, engine::Vector2 size, engine::Color color,
                              const std::string& caption) {
  engine::RectTransform& rect = AddRect(world, name, parent, anchor, position, size);
  rect.sceneObject().tag = "Button";
  engine::Image& image = AddImage(rect, color, true);
  auto& button = rect.sceneObject().AddComponent<engine::Button>();
  button.targetImage = &image;
  engine::RectTransform& captionRect = AddStretchedRect(world, "Caption", rect.transform());
  // The font size is half the button's height: a button 120 high gets 60. Callers can replace it
  // through CaptionOf.
  AddLabel(captionRect, engine::TextAlignment::Center, size.y * 0.5f, caption);
  return button;
}

}  // namespace content

namespace content {

// Precondition: child 0 carries a Label. AddTextButton makes the caption first, so anything else
// put under the button must come after it.
engine::Label& CaptionOf(engine::Button& button) {
  return *button.sceneObject().transform().GetChild(0).sceneObject().GetComponent<engine::Label>();
}

}  // namespace content
