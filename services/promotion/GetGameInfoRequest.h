#pragma once
// A view's pending request for game records, kept by the cross-promotion
// manager until it can be answered. The callback receives the records, and for
// the unpromoted list a second call with none once its end is reached.

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "services/promotion/PromotResponseBodies.h"

namespace Quenvo {

struct GetGameInfoRequest {
    using Callback = std::function<void(const PromotGameList*)>;
    using InvokRequestMethod = std::function<bool(GetGameInfoRequest&)>;

    engine::Ref<engine::GameObject> item;
    Callback callback;
    int targetIndex = 0;
    PromotResourceInfoLoaderState state = PromotResourceInfoLoaderState::InRequesting;

    bool isDone() const { return state == PromotResourceInfoLoaderState::Success; }
    bool InRequesting() const {
        return state == PromotResourceInfoLoaderState::InRequesting ||
               state == PromotResourceInfoLoaderState::DelayInRequesting;
    }
};

} // namespace Quenvo
