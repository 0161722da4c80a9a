#pragma once
// The play mode: which mode the next level scene plays (career levels or free
// ride), whether free ride is unlocked and the vehicle pose at which free ride
// resumes. Everything lives in the preferences store and is written at once;
// the component itself keeps only the last mode it read or wrote.
//
// Preferences: "NowTypeIndex" (int, the mode), "FreeModeIsUnLock" (int, 1 =
// unlocked), "FristTime_Set" (int, 1 once the first-run defaults are written),
// "carPosition_X/Y/Z" and "carAngle_X/Y/Z" (float, the resume pose, Euler
// angles in degrees). Absent keys read as 0.
//
// One instance per run, kept across scene loads: GetSington answers the live
// one, else one placed in the open scenes, else a copy of the object template
// "ModeInfo", else a new object "ModeInfoSington"; a second copy destroys itself.

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

enum class ModeTypes : std::int32_t { Mission = 0, Free = 1 };

class ModeInfo : public engine::Behaviour {
    ENGINE_COMPONENT(ModeInfo)
public:
    ModeInfo() = default;

    // Preference keys.
    std::string FreeModeIsUnLock = "FreeModeIsUnLock";
    std::string carPosition_X = "carPosition_X";
    std::string carPosition_Y = "carPosition_Y";
    std::string carPosition_Z = "carPosition_Z";
    std::string carAngle_X = "carAngle_X";
    std::string carAngle_Y = "carAngle_Y";
    std::string carAngle_Z = "carAngle_Z";
    static inline const std::string NowTypeKey = "NowTypeIndex";

    ModeTypes _nowModeType = ModeTypes::Mission;

    static engine::Ref<ModeInfo> sington;
    static ModeInfo* GetSington();

    void awake() override;
    void start() override;

    // Read from the store on every call.
    ModeTypes nowModeType();
    void set_nowModeType(ModeTypes value);
    bool IsInFreeMode() { return nowModeType() == ModeTypes::Free; }
    bool FreeModeIsUnlock() const;
    void set_FreeModeIsUnlock(bool value);

    void StoreCarPosition(float x, float y, float z, float angleX, float angleY, float angleZ);
    engine::Vector3 oldCarPosition() const;
    engine::Vector3 oldCarAngle() const;

    // Free ride is unlocked: for good once the unlocked levels hold
    // GameConfiguration::NeedUnlockStar stars, else as stored.
    bool UnlockFreeMode();
    // First run only: free ride starts locked.
    void GameStartSet();
};
