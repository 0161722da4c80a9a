#pragma once
// The coin shop panel "ShopPanle": while it is open the coin counter's
// "CoinAdder" tween is hidden, and in a level the shop slides in ("Shopmove").

#include "ui/widget/Widget.h"

class ShopW : public Orvane::Widget::Widget {
    ENGINE_COMPONENT(ShopW)
public:
    ShopW() = default;
    ShopW(const ShopW&) = default;

    // Replaces the widget base's start-up: binds the show and hide events.
    void awake() override;
    void on_destroy() override;
    void OnShopShow();
    void OnShopHide();
    void CheckScene();
};
