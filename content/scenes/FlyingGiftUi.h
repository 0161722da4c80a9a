#pragma once
// The level's flying gift, on a canvas of its own: every two minutes of game
// time a gift button crosses the screen along one of two paths; a tap opens
// its dialog (the game pauses), whose "Watch video" plays a rewarded video and
// pays the gift's reward (fuel +100 %) once it has paid out.
//   GiftCanvas/FlyGift/Gift               the flying gift
//   GiftCanvas/GiftDialog/Yes, .../No     watch the video, or let the gift fly on
//   GiftCanvas/GiftDialog/OK             close the no-video tip

namespace content {

void build_flying_gift();

} // namespace content
