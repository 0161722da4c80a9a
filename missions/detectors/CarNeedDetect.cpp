/*
 * Compares the player's current vehicle with the chosen conditions, once, after a delay. start
 * schedules Detect, which reports completion when Satisfied agrees. Satisfied only reads the user
 * and vehicle rows, so it can be called without affecting the task.
 */
#include "missions/detectors/CarNeedDetect.h"

#include "engine/core/ClassInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/data/CarData.h"
#include "frame/data/DataExtensions.h"
#include "frame/data/ItemData.h"
#include "frame/data/Main.h"
#include "frame/data/UserDataData.h"
#include "missions/detectors/DetectorReport.h"

ENGINE_CLASS(CarNeedDetect, EasyTemplateExData, "CarNeedDetect") {
    c.field("missionId", &CarNeedDetect::missionId);
    c.field("needCar", &CarNeedDetect::needCar);
    c.field("CarName", &CarNeedDetect::CarName);
    c.field("needPaint", &CarNeedDetect::needPaint);
    c.field("paintId", &CarNeedDetect::paintId);
    c.field("needWheel", &CarNeedDetect::needWheel);
    c.field("wheelId", &CarNeedDetect::wheelId);
    c.field("needFullLevel", &CarNeedDetect::needFullLevel);
    // start schedules this method by its name, so the text here and the one passed to invoke must
    // stay the same.
    c.method("Detect", &CarNeedDetect::Detect);
}

namespace {
constexpr int kFullLevel = 5;

// A missing paint or wheel item counts as no match.
bool KeyHas(const std::shared_ptr<ItemData>& item, const std::string& text) {
    return item && item->Key().find(text) != std::string::npos;
}
} // namespace

void CarNeedDetect::GetExData() {
    EasyTemplateExData::GetExData();
    RegisterValue(needCar, "needCar");
    RegisterValue(CarName, "CarName");
    RegisterValue(needPaint, "needPaint");
    RegisterValue(paintId, "paintId");
    RegisterValue(needWheel, "needWheel");
    RegisterValue(needFullLevel, "needFullLevel");
    RegisterValue(missionId, "missionId");
}

void CarNeedDetect::start() { invoke("Detect", 2.0f); }

bool CarNeedDetect::Satisfied() const {
    auto user = Main::Sington()->GetUserData();
    const std::string nowcar = user ? user->nowcar() : std::string();
    auto car = DataExtensions::TryGetCustom<CarData>(nowcar);
    // The row is required even when only the vehicle name is asked for, since this check comes
    // before the conditions.
    if (!car) {
        engine::log_error("CarNeedDetect: the player's vehicle \"" + nowcar + "\" has no vehicle row", this);
        return false;
    }
    // Starts true and each chosen condition can only lower it, so with none chosen any vehicle
    // that has a row passes.
    bool ok = true;
    if (needCar) ok = nowcar == CarName;
    if (needPaint) ok = ok && KeyHas(car->nowpaint(), "Paint" + std::to_string(paintId));
    if (needWheel) ok = ok && KeyHas(car->nowwheel(), "Wheel" + std::to_string(wheelId));
    // The level must equal kFullLevel exactly.
    if (needFullLevel) ok = ok && car->nowLevel() == kFullLevel;
    return ok;
}

void CarNeedDetect::Detect() {
    if (Satisfied()) detectors::Complete(missionId);
}
