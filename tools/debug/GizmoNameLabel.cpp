/*
 * Only registers the component class by name, with nothing bound to it.
 */
#include "tools/debug/GizmoNameLabel.h"

ENGINE_CLASS(GizmoNameLabel, engine::Behaviour, "GizmoNameLabel") {}

