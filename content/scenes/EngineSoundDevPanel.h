#pragma once
// The engine-sound test panel in a level, for developers (--dev): a small
// "Sound" button at the screen's left edge opens a panel over the level with
// the bus's engine-running or engine-off source as text and the buttons that
// swap the test clip in and out or play a clip on the panel's own source.

namespace engine {
class GameObject;
}

namespace content {

// Builds the button and the (hidden) panel on a canvas of their own.
void build_engine_sound_dev_panel();

} // namespace content
