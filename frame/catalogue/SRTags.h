/*
 * Names the object tags as constants and also offers them as a list. The constants can be used
 * directly at compile time, while All() returns strings built from them.
 */
#pragma once
// The project's object tags, in their order; "Parent" marks the canvas the
// widget stack puts its panels under.

#include <string>
#include <vector>

class SRTags {
public:
    SRTags() = delete;
    static constexpr const char* Untagged = "Untagged";
    static constexpr const char* Respawn = "Respawn";
    static constexpr const char* Finish = "Finish";
    static constexpr const char* EditorOnly = "EditorOnly";
    static constexpr const char* MainCamera = "MainCamera";
    static constexpr const char* Player = "Player";
    static constexpr const char* GameController = "GameController";
    static constexpr const char* RoadPoint = "RoadPoint";
    // The tag's text has a space where the identifier has an underscore, so use the constant and
    // not its name spelled out.
    static constexpr const char* Car_Collider = "Car Collider";
    static constexpr const char* MissionPoint = "MissionPoint";
    static constexpr const char* FinalPoint = "FinalPoint";
    static constexpr const char* AnimTag = "AnimTag";
    static constexpr const char* CarBody = "CarBody";
    static constexpr const char* dirt = "dirt";
    static constexpr const char* FxTemporaire = "FxTemporaire";
    static constexpr const char* Fire = "Fire";
    static constexpr const char* Parent = "Parent";

    // The returned list lives until the program ends, so references to it may be kept.
    static const std::vector<std::string>& All();
};
