// The rate-me prompt's template: the handler with its usual values (ask after
// three new levels, at most twice per start, the two-step question, right at
// the level's end).

#include "content/Registry.h"
#include "engine/core/GameObject.h"
#include "services/rateme/RatemeLevelHandler.h"

CONTENT_TEMPLATE("RatemeLevelHandler") {
    auto* handler = root.add_component<RatemeLevelHandler>();
    handler->showRatemeLevelInterval = 3;
    handler->showRatemeCountLimit = 2;
    handler->countLimitOnlyCurrentPlay = true;
    handler->hasTwoLevel = true;
    handler->onlyShowDiaglogAfterGameCompleteMenu = true;
}
