#pragma once
// The global time scale and its pause locks. Every part of the game changes the
// time scale through TimeManager: `scale` is the scale the game wants, and while
// any scene object holds a pause lock the effective scale is 0. When the last
// lock goes, the wanted scale comes back (and is logged) in the manager's next
// each-frame step. One manager per process, kept across scene loads.

#include <mutex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class TimeManager : public engine::Behaviour {
    ENGINE_COMPONENT(TimeManager)
public:
    float preTimeScale = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> lockTimeFreezeItems;
    static engine::Ref<TimeManager> instance;
    static bool dontDestroyOnLoad;
    static std::recursive_mutex instanceLock;
    bool initialised = false;
    bool willDestroy = false;

    // The effective scale: 0 while a lock is held, else the wanted one. Setting
    // stores the wanted scale and applies it at once when no lock is held.
    static float scale();
    static void set_scale(float value);
    static bool IsTimeFreeze();
    static void FreezeTime(engine::GameObject* item);
    // Never creates a manager.
    static void UnFreezeTime(engine::GameObject* item);
    static TimeManager* GetInstance();
    static TimeManager* Instance() { return GetInstance(); }
    static TimeManager* UnSafeInstance();

    int lockTimeFreezeItemsCount() const { return static_cast<int>(lockTimeFreezeItems.size()); }
    bool WillBeDestroyed() const { return willDestroy; }
    void AddLockTimeFreezeItem(engine::GameObject* item);
    void RemoveLockTimeFreezeItem(engine::GameObject* item);
    virtual void Init();

    void awake() override;
    void update() override;
};
