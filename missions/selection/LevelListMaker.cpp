/*
 * Clones a template into a list of objects and places them on a paged grid. awake saves the
 * template's position in positionOffset, MakeList fills list and uses up the template, and
 * FreashPosition works out each place from the index in list. With freashPosition set, update
 * repeats that layout every time it runs, so positions set elsewhere are overwritten.
 */
#include "missions/selection/LevelListMaker.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

ENGINE_CLASS(LevelListMaker, engine::Behaviour, "LevelListMaker") {
    c.field("tileX", &LevelListMaker::tileX);
    c.field("tileY", &LevelListMaker::tileY);
    c.field("tileXDistance", &LevelListMaker::tileXDistance);
    c.field("tileYDistance", &LevelListMaker::tileYDistance);
    c.field("pageDistance", &LevelListMaker::pageDistance);
    c.field("makeNumber", &LevelListMaker::makeNumber);
    c.field("useYDir", &LevelListMaker::useYDir);
    c.field("autoMaker", &LevelListMaker::autoMaker);
    c.field("freashPosition", &LevelListMaker::freashPosition);
}

void LevelListMaker::awake() {
    // The template's anchored position is read before a made list destroys it.
    engine::RectTransform* rect = copyLevel ? copyLevel->get_component<engine::RectTransform>() : nullptr;
    if (rect) positionOffset = rect->anchored_position();
    if (autoMaker) MakeList(makeNumber);
}

void LevelListMaker::update() {
    if (!list.empty() && freashPosition) FreashPosition();
}

// Clears list before checking the template, so a missing template gives an empty result. The count
// is tested after copying, so a number of 0 or less still makes one copy.
std::vector<engine::Ref<engine::GameObject>> LevelListMaker::MakeList(int number) {
    list.clear();
    engine::GameObject* templ = copyLevel.get();
    if (!templ) {
        engine::log_error("LevelListMaker has no template to copy", this);
        return list;
    }
    engine::Engine& engine = engine::Engine::current();
    engine::Transform* parent = templ->transform()->parent();
    const engine::Vector3 scale = templ->transform()->local_scale();
    do {
        engine::GameObject* copy = engine.instantiate(*templ, parent);
        copy->transform()->set_local_scale(scale);
        copy->set_name(templ->name() + "_" + std::to_string(list.size()));
        list.emplace_back(copy);
        if (static_cast<int>(list.size()) >= kMaxItems) return list;
    } while (static_cast<int>(list.size()) < number);
    FreashPosition();
    engine::destroy(templ);
    if (pagebg) engine::destroy(pagebg.get());
    return list;
}

// Levels count from 1, hence the minus one: with 10 a page, level 10 gives 9 / 10 = 0 and level 11
// gives 1.
int LevelListMaker::GetLevelPage(int nowlevel) const {
    int per = GetPageCountPer();
    return per > 0 ? (nowlevel - 1) / per : 0;
}

void LevelListMaker::FreashPosition() {
    // per and tileX are divisors below, so counts under 1 leave the positions alone.
    if (tileX < 1 || tileY < 1) return;
    const int per = tileX * tileY;
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::GameObject* go = list[i].get();
        engine::RectTransform* rect = go ? go->get_component<engine::RectTransform>() : nullptr;
        if (!rect) continue;
        // With 5 columns and 2 rows, index 17 is on page 17 / 10 = 1, row 7 / 5 = 1, column 17 % 5
        // = 2.
        const int index = static_cast<int>(i);
        const int page = index / per;
        const int row = (index % per) / tileX;
        const int column = index % tileX;
        engine::Vector2 offset = useYDir ? engine::Vector2{tileXDistance * column, pageDistance * page + tileYDistance * row}
                                         : engine::Vector2{pageDistance * page + tileXDistance * column, tileYDistance * row};
        rect->set_anchored_position(positionOffset + offset);
    }
}
