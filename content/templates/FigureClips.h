#pragma once
// The figures' clips, keyframed in code on the parts FigureBuilder makes:
//
//   Idle        standing, breathing, a glance aside          (2 s, loops)
//   LookAround  standing, head and shoulders turning about   (4 s, loops)
//   Walk        a step with each foot, arms swinging         (1 s, loops; the
//               left foot lands at 0.25, the right at 0.75)
//   StepUp      the climbing walk onto the bus's steps       (1 s, loops)
//   Sit         seated, hands on the thighs                  (2 s, loops)
//   Wave        the right arm up, the hand waving            (1 s, loops)
//   HandUp      the right arm held straight up               (1 s, loops)
//   Talk        a phone at the right ear, the other hand talking (3 s, loops)
//   Flinch      arms up before the face, leaning back        (0.8 s, once)
//   Dance       arms up by turns, hips swaying               (1 s, loops)
//   Drive, DriveLeft, DriveRight
//               seated at the wheel, arms forward, leaning into a turn (2 s, loops)
//
// A mirrored clip does the same with the other side (the left arm waves).
// Each clip's keys are made once per build (adult, child) and side and shared.

#include <optional>
#include <string>

#include "engine/render/Animator.h"

namespace content {

class FigureClips {
public:
    // The clip of that name, without events; none for a name it does not know.
    static std::optional<engine::AnimatorClip> clip(const std::string& name, bool child, bool mirrored = false);
};

} // namespace content
