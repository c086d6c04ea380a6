#pragma once
// The row of stars on an in-store upgrade panel. Each star is an image whose parent
// is its outline. In the constant layout every outline shows, centred as a row; in
// the progressive layout only the earned stars and one empty one after them show,
// centred on the earned count. Stars are only ever filled, never emptied.

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

struct StarRow {
  std::vector<engine::SceneObject*> stars;
  float offsetBetweenStars = 1.0f;
  float fillDuration = 0.3f;
  float y = 0.0f;  // the row's local height and depth
  float z = 0.0f;

  // The height and depth of the first outline.
  void TakeRowHeightFromFirst();
  void ShowOutlines(bool shown) const;
  void LayOutConstant() const;
  // Fills stars 0 .. earned-1 (constant layout).
  void FillFirst(int32_t earned) const;
  // Lays out, shows and fills the earned stars and the one empty star after them.
  void FillProgressive(int32_t earned) const;

  int32_t count() const { return static_cast<int32_t>(stars.size()); }
};

}  // namespace game
