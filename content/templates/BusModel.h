#pragma once
// A player vehicle's looks without its physics: the body and the tyres of
// "Bus/<key>" with the garage's paint and wheels on them, for the garage's
// previews.

#include <string>

namespace engine {
class GameObject;
}

namespace content {

void build_bus_model(engine::GameObject& root, const std::string& key);

} // namespace content
