/*
 * Copies the day records into the calendar's coin cells, pairing record i with cell i; the shorter
 * list ends the copy, so 7 cells with 5 records reach cells 0 to 4.
 */
#include "garage/DayBonusData.h"

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "garage/CoinItem.h"
#include "garage/DailyBonusControl.h"

ENGINE_CLASS(DayBonusData, engine::Behaviour, "DayBonusData") { c.method("FreshData", &DayBonusData::FreshData); }

void DayBonusData::start() {
    if (!dailyBonusControl) dailyBonusControl = engine::find_object_of_type<DailyBonusControl>();
}

void DayBonusData::FreshData() {
    if (!dailyBonusControl) return;
    const auto& cells = dailyBonusControl->dayList;
    for (std::size_t i = 0; i < cells.size() && i < datDatas.size(); ++i) {
        // A cell of another kind gives null here and is skipped, yet it still uses up its index,
        // so later cells keep their own records.
        auto* cell = dynamic_cast<CoinItem*>(cells[i].get());
        if (!cell) continue;
        const dayData& data = datDatas[i];
        if (cell->icon && data.moneyicon) {
            cell->icon->set_sprite(data.moneyicon);
            cell->icon->set_native_size();
        }
        if (cell->nomalReward) cell->nomalReward->set_text("+" + std::to_string(data.money));
        if (cell->ADReward) cell->ADReward->set_text("+" + std::to_string(data.aDMoney));
        if (cell->dayText) cell->dayText->set_text(data.dayname);
    }
}
