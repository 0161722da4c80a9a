#pragma once
// The dialog anchor of a scene: the object "FWindow", a full-size rectangle of
// the scene's canvas with a FinalPosition of kind FWindow, under which the
// information dialogs open. Every scene that opens dialogs adds one with this,
// after its other UI, so that dialogs draw above it.

namespace engine {
class Transform;
}
class FinalPosition;

namespace content {

FinalPosition* add_dialog_anchor(engine::Transform* canvas);

} // namespace content
