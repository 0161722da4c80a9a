/*
 * Copies the tag constants into one list on the first call; a tag added to the header must be
 * added here too.
 */
#include "frame/catalogue/SRTags.h"

const std::vector<std::string>& SRTags::All() {
    static const std::vector<std::string> all{Untagged,    Respawn,       Finish,  EditorOnly, MainCamera, Player,
                                              GameController, RoadPoint,  Car_Collider, MissionPoint, FinalPoint,
                                              AnimTag,     CarBody,       dirt,    FxTemporaire, Fire, Parent};
    return all;
}
