#pragma once
// What the autopilot sees of everything coins buy: each in-store upgrade point
// with its panel, each furniture row of the shop and the two player rows, with
// the price its label shows ("FREE" and "MAX" read as such). Reading only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Label;
class SceneObject;
class World;
}  // namespace engine

namespace app {

struct ShopOffer {
  enum class Price { Coins, Free, Max };
  enum class Opener { WorldPoint, Button };

  std::string kind;  // the purchases counter it feeds
  Price price = Price::Max;
  int32_t cost = 0;  // when the price is in coins
  Opener opener = Opener::Button;
  engine::SceneObject* open = nullptr;  // the point tapped, or the button that opens the window
  engine::Button* buy = nullptr;
  engine::Button* close = nullptr;
};

class ShopSight {
 public:
  explicit ShopSight(engine::World& world) : _world(world) {}

  // What can be bought now, in the order the store shows it. Looked at once a frame:
  // the autopilot decides between frames, so the world stands still meanwhile.
  const std::vector<ShopOffer>& Offers() const;
  // Reads a price label: coins, the free label, or MAX.
  static ShopOffer::Price Read(const engine::Label& label, int32_t& cost);

 private:
  void Look(std::vector<ShopOffer>& offers) const;

  engine::World& _world;
  mutable std::vector<ShopOffer> _offers;
  mutable uint64_t _lookedAtFrame = UINT64_MAX;
};

}  // namespace app
