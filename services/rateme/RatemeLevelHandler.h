#pragma once
// The rate-me prompt: a persistent singleton that counts the completed level
// ids in the preferences, decides when the question "do you like the game?"
// is due and asks it through the message box. With the two-step question a
// "Yes" turns the box into the star panel (StarHandler); any star opens the
// store's rating page.
//
// The level rule reports each won level with CompleteLevel(level, action); the
// action runs once, when the prompt closes or at once when no prompt is shown.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class RatemeLevelHandler : public engine::Behaviour {
    ENGINE_COMPONENT(RatemeLevelHandler)
public:
    static engine::Ref<RatemeLevelHandler> instance;

    int showRatemeLevelInterval = 3;
    bool countLevelOnlyCurrentPlay = false;
    int showRatemeCountLimit = 2;
    bool countLimitOnlyCurrentPlay = true;
    std::vector<std::string> preLevelIds;
    std::vector<std::string> nowLevelIds;
    bool hasTwoLevel = true;
    static const std::string nowShowRatemeCountPrefsKey;  // "Rateme_nowShowRateme"
    static const std::string preLevelPrefsKey;            // "Rateme_preLevel"
    static const std::string nowLevelPrefsKey;            // "Rateme_nowLevel"
    bool onlyShowDiaglogAfterGameCompleteMenu = true;
    bool canShowDialgoNow = false;
    bool sceneChangeFlagWhileDelay = false;
    std::function<void()> onCloseCallBack;

    // The singleton, made from the object template "RatemeLevelHandler" (and
    // named so) when there is none yet.
    static RatemeLevelHandler* Instance();
    static RatemeLevelHandler* GetInstance();
    // The singleton or none, never creating it.
    static RatemeLevelHandler* UnSafeInstance();

    // Records a won level and holds the action; asks now when due (or after
    // the next scene load when set to), else runs the action at once.
    void CompleteLevel(const std::string& levelId, std::function<void()> callBack);
    void CompleteLevelWithoutDialog(const std::string& levelId);
    // Asks when due; the held action is the one run when the prompt is done.
    void ShowRatemeDialogWithCheck(std::function<void()> callBack);
    // Counts a showing and asks, whether due or not.
    void ShowRatemeDialog();
    // The prompt is done: runs the held action once.
    void OnRatemeDialogClose();

    void CheckLevelTrigger();
    void UpdatePreLevel();
    void AddShowRateMe();
    void OnShowRateMe();
    void ResetPlayerPrefs();

    static int PlayedLevelCount();
    // The stored form of an id list: the ids joined with ",".
    static std::string List2String(const std::vector<std::string>& list);
    static void String2List(std::vector<std::string>& list, const std::string& text);
    static std::vector<std::string> String2Array(const std::string& text);

    void awake() override;
    void on_destroy() override;

private:
    void OnSceneLoaded(bool replacedScenes);
    bool listening_ = false;
    std::int64_t scene_loaded_id_ = 0;
};
