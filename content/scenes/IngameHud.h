#pragma once
// The level's HUD and its panels, built under the scene's canvas: the timer
// with its bar and star hints, the passenger counter, the info message, the
// camera, pause and skip buttons, and the pause, win, fail and result panels
// with their reward tables and end buttons.
//
// Buttons reach the level rule by method name: a click sends the message of
// that name (with the button's object as the argument where a method takes
// one) to the rule's object. The reward choices call the HUD directly.

namespace engine {
class GameObject;
} // namespace engine

class CarParkGameRule;
class CarParkUICtrl;

namespace content {

// Builds the HUD under `canvas`, wires it to the rule (rule.uiCtrl, and the
// rule's RewordText label on the win panel) and returns it.
CarParkUICtrl* build_ingame_hud(engine::GameObject& canvas, CarParkGameRule& rule);

} // namespace content
