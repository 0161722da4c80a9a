#pragma once
// What the level's task detectors share: the task record they read and the
// level rule they report to. Without a level rule (or its task record) there
// is nothing to read and no one to tell: the readers give none and the
// reports do nothing.

class InGameMission;

namespace detectors {

// The running level's task record, or none.
InGameMission* Record();
// The level timer, or none without a level rule.
const float* LevelTime();
// The task reports of the level rule.
void Complete(int missionId);
void Fail(int missionId);
// A failure detector arms the task's star when it starts.
void OpenStar(int missionId);

} // namespace detectors
