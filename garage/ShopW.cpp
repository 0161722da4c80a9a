/*
 * Ties the coin counter's tween to the shop's visibility: awake() binds the show and hide events
 * to handlers that hide the "CoinAdder" tween and bring it back, and showing also starts
 * "Shopmove" in the "ingame" scene.
 */
#include "garage/ShopW.h"

#include "engine/core/GameObject.h"
#include "frame/scenes/SceneLoading.h"
#include "ui/tween/UITween.h"

ENGINE_CLASS(ShopW, Orvane::Widget::Widget, "ShopW") {
    c.method("OnShopShow", &ShopW::OnShopShow);
    c.method("OnShopHide", &ShopW::OnShopHide);
    c.method("CheckScene", &ShopW::CheckScene);
}

void ShopW::awake() {
    engine::Ref<ShopW> self(this);
    OnShow.add_listener([self] {
        if (self) self->OnShopShow();
    });
    OnHide.add_listener([self] {
        if (self) self->OnShopHide();
    });
}

void ShopW::on_destroy() { DestroyWidget(); }

void ShopW::OnShopShow() {
    UITween::HideTween("CoinAdder");
    CheckScene();
}

void ShopW::OnShopHide() { UITween::ShowTween("CoinAdder"); }

void ShopW::CheckScene() {
    if (SceneLoading::GetCurrentSceneName() == "ingame") UITween::ShowTween("Shopmove");
}
