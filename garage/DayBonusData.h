#pragma once
// The texts of the daily bonus's coin cells, one record per cell in calendar
// order: the day's name, its coin icon and the two amounts shown (the normal
// claim and the advert extra). FreshData writes them into the cells; the
// window's builder calls it. Without a controller set it takes the one in the
// scene when it starts.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Sprite;
}
class DailyBonusControl;

class DayBonusData : public engine::Behaviour {
    ENGINE_COMPONENT(DayBonusData)
public:
    struct dayData {
        std::string dayname = "DAY1";
        std::shared_ptr<engine::Sprite> moneyicon;
        int money = 0;
        int aDMoney = 0;
    };

    engine::Ref<DailyBonusControl> dailyBonusControl;
    std::vector<dayData> datDatas;

    // Cells beyond the records, and cells that are not coin cells, are left alone.
    void FreshData();

    void start() override;
};
