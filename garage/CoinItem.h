#pragma once
// The coin cell of the daily bonus: the two amounts, each flying to the coin
// counter when claimed, the claimed and advert-extra marks, and the "Today"
// look. A claim is handed back (and stored) once its flight has ended.

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "garage/OneDayItem.h"

namespace engine {
class Image;
class Sprite;
class Text;
}
class GetRewardAnim;

class CoinItem : public OneDayItem {
    ENGINE_COMPONENT(CoinItem)
public:
    engine::Ref<engine::GameObject> ADRewardShow;
    engine::Ref<engine::GameObject> hasGotRewardShow;
    engine::Ref<engine::Text> nomalReward;
    engine::Ref<engine::Text> ADReward;
    engine::Ref<GetRewardAnim> nomalRewardAnim;
    engine::Ref<GetRewardAnim> ADsRewardAnim;
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Image> icon;
    std::vector<engine::Ref<engine::Image>> imgBg;
    std::shared_ptr<engine::Sprite> todaySprite;

    void Int() override;
    void GetNomalReward(std::function<void()> callBack) override;
    void GetADsReward(std::function<void()> callBack) override;
    void SetWatchAds() override;
    void SetToHasGet() override;
    void SetTodayChoosed() override;
    void InvokeRewardEvent(bool nomalReward, bool watchAdsReward) override;
};
