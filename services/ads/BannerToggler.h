#pragma once
// Keeps the network banner (and the house banner) off a panel that must not be
// covered: while enabled with autoLockBanner its object is on the banner lock
// list; disabling it with autoUnLockBanner takes the lock back. A lock left by
// a destroyed object is pruned by the advert wrapper.

#include "engine/core/Behaviour.h"

namespace engine {
class GameObject;
}

class BannerToggler : public engine::Behaviour {
    ENGINE_COMPONENT(BannerToggler)
public:
    bool autoLockBanner = false;
    bool autoUnLockBanner = false;

    void LockBanner();
    void UnLockBanner();
    static void LockBanner(engine::GameObject* item);
    static void UnLockBanner(engine::GameObject* item);

    void on_enable() override;
    void on_disable() override;
};
