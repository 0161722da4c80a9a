#pragma once
// Object templates of the SDK hub and the services it starts: "SDKManager"
// (with the game's store and publisher data), "AdMediationManagers" with its
// event receiver "AdMediationEvents", "QuenvoManagers" and "PromotMoreGamesList".

namespace engine {
class Engine;
}

namespace content {

void register_service_templates(engine::Engine& engine);

} // namespace content
