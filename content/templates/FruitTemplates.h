#pragma once
// The fruit object of each kind: a body, a solid collider, the two fruit halves
// and a shape of the fruit's colour, tagged "Fruit".

#include "engine/core/Template.h"
#include "game/core/AvailableBeverages.h"

namespace content {

engine::Template MakeFruitTemplate(game::AvailableBeverages kind);

}  // namespace content
