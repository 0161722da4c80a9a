/*
 * A root transform has no parent, so Init hands set_parent a null parent.
 */
#include "tools/authoring/SetParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

ENGINE_CLASS(SetParent, engine::Behaviour, "SetParent") {}

void SetParent::Init() { transform()->set_parent(transform()->root()->parent(), true); }
