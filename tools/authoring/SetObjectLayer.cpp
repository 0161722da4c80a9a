/*
 * Resolves the layer name to an index and passes the object on to MorvikMethod::SetObjectLayer; a
 * negative index means an unknown name, and returning there keeps it from being applied.
 */
#include "tools/authoring/SetObjectLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "frame/MorvikMethod.h"

ENGINE_CLASS(SetObjectLayer, engine::Behaviour, "SetObjectLayer") {}

void SetObjectLayer::SetToTargetLayer() {
    const int layer = engine::LayerMask::name_to_layer(targetlayerName);
    if (layer < 0) {
        engine::log_error("There is no layer named \"" + targetlayerName + "\"", this);
        return;
    }
    MorvikMethod::SetObjectLayer(game_object(), layer, includeChildren);
}
