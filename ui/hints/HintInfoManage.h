#pragma once
// The hint overlay: a screen canvas above every other, made on first use and
// kept across scene loads, that shows toast lines in the lower left corner
// and black fades. Toasts and black screens are pooled and reused.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "ui/hints/HintBlackScreen.h"

namespace KeshHintInfo {

class HintInfo;

class HintInfoManage : public engine::Behaviour {
    ENGINE_COMPONENT(HintInfoManage)
public:
    using Callback = HintBlackScreen::Callback;

    static engine::Vector2 InitShowPosition;
    static bool isShowHint;
    static float eachRowMaxLengthWidth;
    static std::string HintFontPath;
    static engine::Ref<HintBlackScreen> blackScreen;
    static std::vector<engine::Ref<HintBlackScreen>> _blackScreen;
    static int blackScreenNumber;
    static std::vector<engine::Ref<HintInfo>> showhintList;
    static std::vector<std::string> historyInfo;
    static std::vector<engine::Ref<HintInfo>> BackInfo;
    static int HintNum;
    static engine::Ref<HintInfoManage> _Instance;

    static HintInfoManage* Instance();

    static void ShowHint(const std::string& text);
    static void ShowHint(const std::string& text, float time);
    // None while isShowHint is off.
    static HintInfo* ShowHint(const std::string& text, const engine::Color& color, float time = 5);
    static void CleanHint();

    static void PlayBlackEffect(float time = 1, float fadeTime = 0.5f);
    static void PlayBlackEffect(Callback blackCallback, Callback endCallback, float time = 1, float fadeTime = 0.5f);
    static void PlayBlackEffect(Callback callback, bool isEnd = false, float time = 1, float fadeTime = 0.5f);
    static void ShowBlackScreen(Callback callback = {});
    static void HideBlackScreen();
    static HintBlackScreen* GetBlackScreen();
    static HintBlackScreen* InitCreateBlackScreen(const std::string& name = "");
    static void RecoverBlackScreen(HintBlackScreen* screen);

    static HintInfo* CreateInfo();
    static HintInfo* ExtractInfo();
    static void RecoverInfo(HintInfo* info);
    static void UpdateHintInfoPosition();
};

} // namespace KeshHintInfo
