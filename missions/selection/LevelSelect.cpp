#include "missions/selection/LevelSelect.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/ui/RectTransform.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/LevelDataData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "frame/scenes/Loading.h"
#include "missions/selection/LevelIcon.h"
#include "missions/selection/LevelListMaker.h"
#include "ui/controls/SelectType1.h"

ENGINE_CLASS(LevelSelect, engine::Behaviour, "LevelSelect") {
    c.method("ResetPageNum", &LevelSelect::ResetPageNum);
    c.method("PageStep", &LevelSelect::PageStep);
    c.method("Back", &LevelSelect::Back);
    c.method("UnlockAllLevels", &LevelSelect::UnlockAllLevels);
}

void LevelSelect::start() {
    if (!maker) {
        engine::log_error("LevelSelect has no list maker", this);
        return;
    }
    const std::vector<std::string> keys = DataExtensions::GetKeysList<LevelDataData>();
    levelList = maker->MakeList(static_cast<int>(keys.size()));
    const float pageDistance = pageSelect ? pageSelect->pageDistance : 1280.0f;
    for (std::size_t i = 0; i < levelList.size(); ++i) {
        engine::GameObject* go = levelList[i].get();
        if (!go) continue;
        if (LevelIcon* icon = go->get_component<LevelIcon>(); icon && i < keys.size()) {
            icon->data = DataExtensions::TryGetCustom<LevelDataData>(keys[i]);
            icon->FreshLevelState(false);
        }
        const std::size_t slot = i % kLevelsPerPage;
        if (slot >= anchorPosition.size() || !anchorPosition[slot]) continue;
        auto* anchor = anchorPosition[slot]->get_component<engine::RectTransform>();
        auto* rect = go->get_component<engine::RectTransform>();
        if (!anchor || !rect) continue;
        const engine::Vector2 at = anchor->anchored_position();
        rect->set_anchored_position({at.x + pageDistance * static_cast<float>(i / kLevelsPerPage), at.y});
    }
    engine::notifications().add_observer(this, "UnlockAllLevels");
    ResetPageNum();
}

void LevelSelect::on_destroy() { engine::notifications().remove_observer(this); }

std::vector<std::shared_ptr<LevelDataData>> LevelSelect::ModeLevelList() {
    return DataExtensions::GetDataList<LevelDataData>();
}

void LevelSelect::ResetPageNum() {
    if (levelList.empty() || !pageSelect) return;
    auto user = Main::Sington()->GetUserData();
    if (!user) return;
    // Past the last level (after winning it) the list stays on its last page.
    pageSelect->nowPage =
        std::clamp((user->nowlevel() - 1) / kLevelsPerPage, 0, std::max(0, pageSelect->maxPage - 1));
}

void LevelSelect::PageStep(int step) {
    if (!pageSelect) return;
    pageSelect->nowPage = std::clamp(pageSelect->nowPage + step, 0, std::max(0, pageSelect->maxPage - 1));
}

void LevelSelect::Back() { Loading::LoadScene("Garage", "Loading"); }

void LevelSelect::UnlockAllLevels() {
    engine::log_error("unlock all levels", this);
    for (const auto& go : levelList)
        if (go)
            if (LevelIcon* icon = go->get_component<LevelIcon>()) icon->FreshLevelState(true);
}
