#pragma once
// The bar of buttons along the top of the garage screen: it opens the shops,
// the daily bonus, the prize wheel, the settings, the photos, the news and the
// contact panel through the widget stack, shows which of its panels is open,
// and lights the daily bonus button while today's advert extra is unclaimed.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "ui/widget/Widget.h"

namespace engine {
class Button;
}
class ThreeStateButton;

class TopBarW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(TopBarW)
public:
    TopBarW() = default;
    TopBarW(const TopBarW&) = default;

    // The top bar created last (none once destroyed).
    static engine::Ref<TopBarW> instance;

    engine::Ref<ThreeStateButton> dailyButton;
    engine::Ref<ThreeStateButton> dailySpinButton;
    engine::Ref<ThreeStateButton> photosButton;
    engine::Ref<ThreeStateButton> infoButton;
    engine::Ref<ThreeStateButton> settingButton;
    engine::Ref<ThreeStateButton> newsButton;
    engine::Ref<engine::Button> cashButton;
    engine::Ref<engine::Button> golaButton;

    void OnDailyClick();
    void OnDailySpinClick();
    void OnSettingClick();
    void OnPhotoClick();
    void OpenNewsPanel();
    void OnInfoClicked();
    void OnCashClick();
    void OnGoldClick();
    void OnShopClick();
    void OnGoldShopClick();
    // A chosen dialog button means its panel is open: a click closes it, else opens its panel.
    void WidgetDialogButtonClick(ThreeStateButton* dialogButton, Orvane::Widget::WidgetName id,
                                 const std::string& tweenName = "");
    void OnBack();
    void SetAllUnchoosed();
    void FreshDailyLightState();
    // Refreshes the daily light 3 s later (unscaled).
    void FreshRedPointSymbol();
    // After a dialog-button click: a top panel that hid itself leaves the stack.
    void ChechTweenOverButtonState();

    void awake() override;
    void start() override;
    void DestroyWidget() override;
    void on_destroy() override;

private:
    void StopListening();
    engine::Event<>::Id reward_listener_ = 0;
};
