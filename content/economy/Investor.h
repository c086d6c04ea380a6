#pragma once
// The investor who visits the island now and then, with its shine, and the pop-up
// on screen that offers its coins for a rewarded video.

namespace engine {
class World;
}

namespace game {
class InvestorComingScript;
}

namespace content {

game::InvestorComingScript& BuildInvestor(engine::World& world);

}  // namespace content
