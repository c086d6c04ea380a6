#pragma once
// Whether a physics query (raycast, overlap) reports trigger colliders.

namespace engine {

enum class QueryTriggers { Collide, Ignore };

}  // namespace engine
