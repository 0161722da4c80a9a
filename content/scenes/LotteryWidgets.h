#pragma once
// The prize lottery's screen "SpinPrizeWheelPanel" (built into its widget
// template) and the garage's top bar, whose prize-wheel button opens it.

namespace engine {
class GameObject;
}

namespace content {

// Paths under the panel (Canvas/SpinPrizeWheelPanel(Clone)/...):
//   Spin              the free spin (while the first free spin is not taken)
//   WatchAd/Watch     a spin for a rewarded advert (WatchAd/NoAd without one)
//   Styles/Wheel, Styles/Row, Styles/Frame   the wheel, the sliding row or the hopping frame
//   Claim/Claim       close the prize's claim dialog, shown where no reward tip can be (a
//                     cash pack's coins are paid then)
//   Close             back to the garage
void build_lottery_panel(engine::GameObject& root);
// The top bar over the garage screen (Canvas/TopBar/Spin opens the lottery).
void add_garage_top_bar(engine::GameObject* canvas);

} // namespace content
