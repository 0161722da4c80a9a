#pragma once
// The rate-me prompt's content: its handler template "RatemeLevelHandler" and
// the star panel of the message box.

class MessageBox;

namespace content {

// Fills the message box's star part (its starRoot): five stars that light up
// under the pointer, and the "Never" and "Later" buttons.
void build_rate_panel(MessageBox& box);

} // namespace content
