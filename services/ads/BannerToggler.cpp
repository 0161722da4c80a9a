/*
 * Ties a banner lock to an object's enabled state by passing that object to SDKManager, which does
 * the actual locking; the two flags act independently.
 */
#include "services/ads/BannerToggler.h"

#include "engine/core/GameObject.h"
#include "frame/sdk/SDKManager.h"

ENGINE_CLASS(BannerToggler, engine::Behaviour, "BannerToggler") {
    c.field("autoLockBanner", &BannerToggler::autoLockBanner);
    c.field("autoUnLockBanner", &BannerToggler::autoUnLockBanner);
    // LockBanner and UnLockBanner are overloaded, so the cast picks the member without arguments;
    // a plain member address would be ambiguous here.
    c.method("LockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::LockBanner));
    c.method("UnLockBanner", static_cast<void (BannerToggler::*)()>(&BannerToggler::UnLockBanner));
}

void BannerToggler::on_enable() {
    if (autoLockBanner) LockBanner();
}

void BannerToggler::on_disable() {
    if (autoUnLockBanner) UnLockBanner();
}

void BannerToggler::LockBanner() { LockBanner(game_object()); }
void BannerToggler::UnLockBanner() { UnLockBanner(game_object()); }
void BannerToggler::LockBanner(engine::GameObject* item) { SDKManager::LockBanner(item); }
void BannerToggler::UnLockBanner(engine::GameObject* item) { SDKManager::UnLockBanner(item); }
