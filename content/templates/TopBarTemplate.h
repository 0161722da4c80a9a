#pragma once
// The top bar's content: its row of buttons, each a three-state button with a
// chosen look, a plain look and a red point, and the coin and gold shop
// buttons. The widget template of the top bar is built with this; the top bar
// registers the buttons' clicks itself when it is created.

namespace engine {
class GameObject;
}

namespace content {

void build_top_bar(engine::GameObject& root);

} // namespace content
