#pragma once
// One map card of the map screen: the map's picture, name in capitals,
// price and lock. Tapping a card chooses its map (a locked one too); tapping
// the chosen unlocked map again goes on to the garage. A locked map is
// bought with coins (a yes/no question first) or a rewarded advert; either
// unlocks and chooses it. The chosen card shows its frame and brings its two
// unlock controls to the anchors "BuyPosition1" and "BuyPosition2".
//
// Every map after the first reads the same level rows ("scene2level<n>"), so
// only the first of them is sold; the later ones show "Not on sale", no
// unlock controls, and their row's description says why.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "frame/sdk/SDKComponent.h"

namespace engine {
class GameObject;
class Image;
class Text;
}
class SceneDataData;

class SceneButton : public SDKComponent {
    ENGINE_COMPONENT(SceneButton)
public:
    engine::Ref<engine::Text> sceneName;
    engine::Ref<engine::Text> needCoin;
    engine::Ref<engine::Image> view;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> outLine;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> buyButton2;
    std::shared_ptr<SceneDataData> data;

    void awake() override;
    void on_destroy() override;

    void LoadData(const std::string& key);
    void FreashSceneChoose();
    bool IsChosen() const;
    // The first map, or the first of the maps that read the "scene2level" rows.
    static bool IsOnSale(const std::string& key);
    void OnClick();
    void OnBuy();
    void BuyYes();
    void WhyNoAd();
    void GoShop();
    void OnRewardAdCompleted() override;

private:
    void Unlocked();
};
