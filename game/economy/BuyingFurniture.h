#pragma once
// One row of the furniture shop: the piece's price, or the free label when the
// balance does not cover it (the row then buys through a rewarded ad), and the
// owned mark once the piece is bought. Beside a free offer the row still tells
// the piece's price, so the player sees what coins would buy it.

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Button;
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class Furniture;

class BuyingFurniture : public engine::Component {
 public:
  engine::SceneObject* furniture = nullptr;  // the piece this row sells
  engine::Button* _button = nullptr;
  engine::Label* costText = nullptr;
  engine::Label* ownedText = nullptr;
  engine::Label* listPriceText = nullptr;  // optional: the price while the button offers the piece free
  int32_t _cost = 0;  // the piece's price, copied when the row is made
  bool _free = false;

  // True when the piece can be bought with coins now.
  bool AdjustShop(int32_t coin);
  // Bound to the row's button.
  void Buy();

 private:
  Furniture* Piece() const;
  bool IsOwned(const Furniture& piece) const;
  void Purchase(int32_t cost);
  void ShowOwned();
};

}  // namespace game
