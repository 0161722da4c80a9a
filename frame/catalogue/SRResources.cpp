/*
 * Builds the tree of resource folders, with one function-local static ResourceFolder in each
 * folder() function. Each object gets a name, a path, a list of entries (kind and name) and, where
 * the folder has any, pointers to its sub-folders. The first call to SRResources::folder() asks
 * every direct sub-folder for its object, and Sounds asks its own Bus in turn, so one call at the
 * root builds the whole tree from the leaves up. Calling a sub-folder directly builds only that
 * branch. Later calls return the same objects.
 */
#include "frame/catalogue/SRResources.h"

using engine::catalog::ResourceFolder;
using Kind = engine::catalog::ResourceKind;

// The sub-folder calls run while this static is being initialised, so none of them may call back
// to SRResources::folder(): re-entering an initialisation in progress is undefined behaviour. The
// sub-folders are finished first and therefore destroyed after the root, which keeps its pointers
// valid for its whole life.
const ResourceFolder& SRResources::folder() {
    // Inside this function the plain name folder means the local object, which hides the member
    // function; the qualified calls in the last list still reach the functions. Entry order counts
    // too, as CatalogueGenerator writes members that read folder().at(index): here changer is at
    // 0, HintFont at 13 and AdMediationSettings at 15.
    static const ResourceFolder folder("SRResources", "",
                                       {{Kind::ObjectTemplate, "changer"},
                                        {Kind::ObjectTemplate, "FadeCanvas"},
                                        {Kind::ObjectTemplate, "Dialog"},
                                        {Kind::ObjectTemplate, "MessageBox"},
                                        {Kind::ObjectTemplate, "ExitGame"},
                                        {Kind::ObjectTemplate, "InfoContact"},
                                        {Kind::ObjectTemplate, "MobileCarControl"},
                                        {Kind::ObjectTemplate, "SDKManager"},
                                        {Kind::ObjectTemplate, "AdMediationManagers"},
                                        {Kind::ObjectTemplate, "AdMediationEvents"},
                                        {Kind::ObjectTemplate, "QuenvoManagers"},
                                        {Kind::ObjectTemplate, "PromotMoreGamesList"},
                                        {Kind::ObjectTemplate, "RatemeLevelHandler"},
                                        {Kind::Font, "HintFont"},
                                        {Kind::Text, "game_data"},
                                        {Kind::Text, "AdMediationSettings"}},
                                       {&SRResources::Bus::folder(),
                                        &SRResources::Effects::folder(),
                                        &SRResources::Level::folder(),
                                        &SRResources::LevelList::folder(),
                                        &SRResources::Node::folder(),
                                        &SRResources::PhysicMaterials::folder(),
                                        &SRResources::Sounds::folder(),
                                        &SRResources::Splash::folder(),
                                        &SRResources::Widgets::folder(),
                                        &SRResources::Window::folder()});
    return folder;
}

// A folder right under the root has its name alone as its path. One deeper down joins its parent's
// path and its own name with a slash, as Sounds/Bus does.
const ResourceFolder& SRResources::Bus::folder() {
    // Positions count from 0 while the names count from 1: car1 is at 0 and car8 at 7.
    static const ResourceFolder folder("Bus", "Bus",
                                       {{Kind::ObjectTemplate, "car1"},
                                        {Kind::ObjectTemplate, "car2"},
                                        {Kind::ObjectTemplate, "car3"},
                                        {Kind::ObjectTemplate, "car4"},
                                        {Kind::ObjectTemplate, "car5"},
                                        {Kind::ObjectTemplate, "car6"},
                                        {Kind::ObjectTemplate, "car7"},
                                        {Kind::ObjectTemplate, "car8"}});
    // The root keeps this object's address, which works because a static outlives the call; a
    // plain local would leave that pointer dangling.
    return folder;
}

// A folder without sub-folders leaves out the fourth argument, the list of pointers.
const ResourceFolder& SRResources::Effects::folder() {
    static const ResourceFolder folder("Effects", "Effects",
                                       {{Kind::ObjectTemplate, "TyreSmokeAsphalt"},
                                        {Kind::ObjectTemplate, "TyreSmokeSand"},
                                        {Kind::ObjectTemplate, "ContactSparkle"}});
    return folder;
}

// CatalogueGenerator finds Text entries by walking the files under the content's resources folder
// and drops the extension, so Level1 is a file name without its ending. It adds templates and
// registered assets before texts, so a text with the same path as one of those gets no entry.
const ResourceFolder& SRResources::Level::folder() {
    // Level_FreeMode follows the numbered levels at position 5, so position plus one gives the
    // level number only for positions 0 to 4.
    static const ResourceFolder folder("Level", "Level",
                                       {{Kind::Text, "Level1"},
                                        {Kind::Text, "Level2"},
                                        {Kind::Text, "Level3"},
                                        {Kind::Text, "Level4"},
                                        {Kind::Text, "Level5"},
                                        {Kind::Text, "Level_FreeMode"}});
    return folder;
}

const ResourceFolder& SRResources::LevelList::folder() {
    // The outer braces are the list and the inner ones its single entry, the same shape as in the
    // longer folders.
    static const ResourceFolder folder("LevelList", "LevelList",
                                       {{Kind::ObjectTemplate, "LevelIcon"}});
    return folder;
}

// A node added after EndZone, which is at 9, takes position 10 and leaves the others alone; one
// inserted higher up moves those below it.
const ResourceFolder& SRResources::Node::folder() {
    static const ResourceFolder folder("Node", "Node",
                                       {{Kind::ObjectTemplate, "MissionNode"},
                                        {Kind::ObjectTemplate, "CompleteOneMission"},
                                        {Kind::ObjectTemplate, "SuccessNode"},
                                        {Kind::ObjectTemplate, "NoUseNode"},
                                        {Kind::ObjectTemplate, "SetCarPositionNode"},
                                        {Kind::ObjectTemplate, "TipNode"},
                                        {Kind::ObjectTemplate, "DoorOpenNode"},
                                        {Kind::ObjectTemplate, "DoorCloseNode"},
                                        {Kind::ObjectTemplate, "CheckPoint"},
                                        {Kind::ObjectTemplate, "EndZone"}});
    return folder;
}

// AssetKind gives this kind when a registered asset casts to engine::PhysicMaterial, after it has
// ruled out textures, sprites, audio clips and render materials.
const ResourceFolder& SRResources::PhysicMaterials::folder() {
    static const ResourceFolder folder("PhysicMaterials", "PhysicMaterials",
                                       {{Kind::PhysicMaterial, "Asphalt"},
                                        {Kind::PhysicMaterial, "Grass"},
                                        {Kind::PhysicMaterial, "Sand"},
                                        {Kind::PhysicMaterial, "Terrain"}});
    return folder;
}

// This folder only groups: its own list is empty, and the clips are reached through the Bus folder
// below it.
const ResourceFolder& SRResources::Sounds::folder() {
    // The empty braces hold the place of the entry list. Without them the sub-folder pointers
    // would become the third argument, where the entries belong.
    static const ResourceFolder folder("Sounds", "Sounds",
                                       {},
                                       {&SRResources::Sounds::Bus::folder()});
    return folder;
}

// This is a different class from SRResources::Bus, with a static of its own, though both folders
// are named Bus. The path tells them apart: Sounds/Bus here, Bus there.
const ResourceFolder& SRResources::Sounds::Bus::folder() {
    static const ResourceFolder folder("Bus", "Sounds/Bus",
                                       {{Kind::AudioClip, "EngineStart"},
                                        {Kind::AudioClip, "EngineOn"},
                                        {Kind::AudioClip, "EngineOff"},
                                        {Kind::AudioClip, "GearShift1"},
                                        {Kind::AudioClip, "GearShift2"},
                                        {Kind::AudioClip, "Crash1"},
                                        {Kind::AudioClip, "Crash2"},
                                        {Kind::AudioClip, "Crash3"},
                                        {Kind::AudioClip, "Wind"},
                                        {Kind::AudioClip, "Brake"},
                                        {Kind::AudioClip, "SkidAsphalt"},
                                        {Kind::AudioClip, "SkidGrass"},
                                        {Kind::AudioClip, "SkidSand"}});
    return folder;
}

// AssetKind reports both Texture2D and Sprite assets as Texture, so the kind does not say which of
// the two an entry is.
const ResourceFolder& SRResources::Splash::folder() {
    static const ResourceFolder folder("Splash", "Splash",
                                       {{Kind::Texture, "StudioLogo"},
                                        {Kind::Texture, "GameLogo"}});
    return folder;
}

// InfoContact is also an entry of the root. The two are separate, with the paths
// Widgets/InfoContact and InfoContact, since a name has to be unique only within its own folder.
const ResourceFolder& SRResources::Widgets::folder() {
    // A name is the last part of the asset's path, so spellings such as ShopPanle and
    // UnlockAniamtion are part of the key and can change only together with the path in the
    // content.
    static const ResourceFolder folder("Widgets", "Widgets",
                                       {{Kind::ObjectTemplate, "TopBar"},
                                        {Kind::ObjectTemplate, "SettingPanel"},
                                        {Kind::ObjectTemplate, "LevelSelectPanel"},
                                        {Kind::ObjectTemplate, "ModesSelectPanel"},
                                        {Kind::ObjectTemplate, "ScenePanel"},
                                        {Kind::ObjectTemplate, "ShopPanle"},
                                        {Kind::ObjectTemplate, "GoldShopPanel"},
                                        {Kind::ObjectTemplate, "CompositeShops"},
                                        {Kind::ObjectTemplate, "CompositeShopsInGame"},
                                        {Kind::ObjectTemplate, "DailyPanel"},
                                        {Kind::ObjectTemplate, "GiftPanel"},
                                        {Kind::ObjectTemplate, "DialogPanel"},
                                        {Kind::ObjectTemplate, "InfoContact"},
                                        {Kind::ObjectTemplate, "MissionPanel"},
                                        {Kind::ObjectTemplate, "NewsPanel"},
                                        {Kind::ObjectTemplate, "PhotoPanel"},
                                        {Kind::ObjectTemplate, "AchievementPanel"},
                                        {Kind::ObjectTemplate, "HighScorePanel"},
                                        {Kind::ObjectTemplate, "GeneraLeaderBoardPanel"},
                                        {Kind::ObjectTemplate, "SpinPrizeWheelPanel"},
                                        {Kind::ObjectTemplate, "StuntPanel"},
                                        {Kind::ObjectTemplate, "SubmitPanel"},
                                        {Kind::ObjectTemplate, "ToolPanel"},
                                        {Kind::ObjectTemplate, "OutletsTipPanel"},
                                        {Kind::ObjectTemplate, "PipeLevel"},
                                        {Kind::ObjectTemplate, "ChangePositionAnimation"},
                                        {Kind::ObjectTemplate, "UnlockAniamtion"}});
    return folder;
}

// A folder is reached from the root only through the pointer in its parent's list. Without the
// Window line there, this function would still work when called directly, but a walk from the root
// would miss its four templates.
const ResourceFolder& SRResources::Window::folder() {
    static const ResourceFolder folder("Window", "Window",
                                       {{Kind::ObjectTemplate, "SettingWindow"},
                                        {Kind::ObjectTemplate, "LevelWindow"},
                                        {Kind::ObjectTemplate, "ShopWindow"},
                                        {Kind::ObjectTemplate, "DailyBonusWindow"}});
    return folder;
}
