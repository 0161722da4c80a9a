/*
 * Gives code a compile-time name for each asset and folder in place of a path string.
 * SR_RESOURCE_FOLDER_OPS puts the same static functions into a folder class, all forwarding to
 * that class's folder(), and SR_RESOURCE_ENTRY makes a member that reads one position of that same
 * folder. A nested class repeats the pattern with a folder of its own, so a plain call concerns
 * that folder alone and the recursive form goes on below it. The positions are literals here and
 * have to agree with the order of the folder's list.
 */
#pragma once
// The catalogue of the game's resources: one class per resources folder (a
// sub-folder's class inside its parent's), one member per asset returning its
// entry (kind, name, path), and per folder its own entries, the entries of it
// and every sub-folder, either filtered by kind, and unloading them. Lists
// keep a fixed order that means nothing. The content registers these assets;
// code loads them by path.

#include <vector>

#include "engine/catalog/ResourceFolder.h"

// In each folder class: its folder and the folder's lists.
#define SR_RESOURCE_FOLDER_OPS                                                                                         \
    static const engine::catalog::ResourceFolder& folder();                                                            \
    static const std::vector<engine::catalog::ResourceEntry>& GetContents() { return folder().GetContents(); }        \
    static const std::vector<engine::catalog::ResourceEntry>& GetContentsRecursive() {                                \
        return folder().GetContentsRecursive();                                                                        \
    }                                                                                                                  \
    static std::vector<engine::catalog::ResourceEntry> GetContents(engine::catalog::ResourceKind kind) {              \
        return folder().GetContents(kind);                                                                             \
    }                                                                                                                  \
    static std::vector<engine::catalog::ResourceEntry> GetContentsRecursive(engine::catalog::ResourceKind kind) {     \
        return folder().GetContentsRecursive(kind);                                                                    \
    }                                                                                                                  \
    static void UnloadAll() { folder().UnloadAll(); }                                                                  \
    static void UnloadAllRecursive() { folder().UnloadAllRecursive(); }

// One asset of the folder, at its place in the folder's own list.
#define SR_RESOURCE_ENTRY(member, index)                                                                               \
    static const engine::catalog::ResourceEntry& member() { return folder().at(index); }

// Callers need no object: they write SRResources::Dialog() or SRResources::Widgets::TopBar(). The
// indices run from 0 without gaps, and an entry put into the middle of the folder's list shifts
// those after it: with one inserted at 5, InfoContact() would give the new entry until its number
// and the later ones are raised by one.
class SRResources {
public:
    // Deleted because the class serves purely as a scope for static members.
    SRResources() = delete;
    // The macro declares folder() without a body, so each class using it needs its own definition
    // of that function. The unfiltered lists come back by reference, the ones filtered by kind as
    // new vectors.
    SR_RESOURCE_FOLDER_OPS
    SR_RESOURCE_ENTRY(changer, 0)
    SR_RESOURCE_ENTRY(FadeCanvas, 1)
    SR_RESOURCE_ENTRY(Dialog, 2)
    SR_RESOURCE_ENTRY(MessageBox, 3)
    SR_RESOURCE_ENTRY(ExitGame, 4)
    SR_RESOURCE_ENTRY(InfoContact, 5)
    SR_RESOURCE_ENTRY(MobileCarControl, 6)
    SR_RESOURCE_ENTRY(SDKManager, 7)
    SR_RESOURCE_ENTRY(AdMediationManagers, 8)
    SR_RESOURCE_ENTRY(AdMediationEvents, 9)
    SR_RESOURCE_ENTRY(QuenvoManagers, 10)
    SR_RESOURCE_ENTRY(PromotMoreGamesList, 11)
    SR_RESOURCE_ENTRY(RatemeLevelHandler, 12)
    SR_RESOURCE_ENTRY(HintFont, 13)
    SR_RESOURCE_ENTRY(game_data, 14)
    SR_RESOURCE_ENTRY(AdMediationSettings, 15)

    class Bus {
    public:
        Bus() = delete;
        // The expansion lands in the scope of Bus, so folder() here is Bus::folder(). Position 0
        // is therefore car1, unrelated to position 0 of the parent, which is changer.
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(car1, 0)
        SR_RESOURCE_ENTRY(car2, 1)
        SR_RESOURCE_ENTRY(car3, 2)
        SR_RESOURCE_ENTRY(car4, 3)
        SR_RESOURCE_ENTRY(car5, 4)
        SR_RESOURCE_ENTRY(car6, 5)
        SR_RESOURCE_ENTRY(car7, 6)
        SR_RESOURCE_ENTRY(car8, 7)
    };

    class Effects {
    public:
        Effects() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(TyreSmokeAsphalt, 0)
        SR_RESOURCE_ENTRY(TyreSmokeSand, 1)
        SR_RESOURCE_ENTRY(ContactSparkle, 2)
    };

    // Positions start at 0 while the names start at 1, so Level1 is at 0 and Level5 at 4.
    // Level_FreeMode follows at 5.
    class Level {
    public:
        Level() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(Level1, 0)
        SR_RESOURCE_ENTRY(Level2, 1)
        SR_RESOURCE_ENTRY(Level3, 2)
        SR_RESOURCE_ENTRY(Level4, 3)
        SR_RESOURCE_ENTRY(Level5, 4)
        SR_RESOURCE_ENTRY(Level_FreeMode, 5)
    };

    // One entry, yet a class of its own, so that its list and unloading can be called apart from
    // those of Level.
    class LevelList {
    public:
        LevelList() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(LevelIcon, 0)
    };

    // Ten entries at positions 0 to 9, so EndZone() reads the tenth element of the folder's list.
    class Node {
    public:
        Node() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(MissionNode, 0)
        SR_RESOURCE_ENTRY(CompleteOneMission, 1)
        SR_RESOURCE_ENTRY(SuccessNode, 2)
        SR_RESOURCE_ENTRY(NoUseNode, 3)
        SR_RESOURCE_ENTRY(SetCarPositionNode, 4)
        SR_RESOURCE_ENTRY(TipNode, 5)
        SR_RESOURCE_ENTRY(DoorOpenNode, 6)
        SR_RESOURCE_ENTRY(DoorCloseNode, 7)
        SR_RESOURCE_ENTRY(CheckPoint, 8)
        SR_RESOURCE_ENTRY(EndZone, 9)
    };

    // Asphalt, Grass and Sand have skid sounds with matching names in Sounds::Bus, but at other
    // positions: Sand is 2 here and SkidSand is 12 there.
    class PhysicMaterials {
    public:
        PhysicMaterials() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(Asphalt, 0)
        SR_RESOURCE_ENTRY(Grass, 1)
        SR_RESOURCE_ENTRY(Sand, 2)
        SR_RESOURCE_ENTRY(Terrain, 3)
    };

    // Declares no entry members, just the nested Bus. To reach the sounds from this level, use the
    // recursive calls; GetContents() and UnloadAll() concern this folder itself.
    class Sounds {
    public:
        Sounds() = delete;
        SR_RESOURCE_FOLDER_OPS

        class Bus {
        public:
            Bus() = delete;
            // Inside Sounds the plain name Bus means this class. The one holding car1 to car8 has
            // to be written SRResources::Bus, and the two have separate folders.
            SR_RESOURCE_FOLDER_OPS
            SR_RESOURCE_ENTRY(EngineStart, 0)
            SR_RESOURCE_ENTRY(EngineOn, 1)
            SR_RESOURCE_ENTRY(EngineOff, 2)
            SR_RESOURCE_ENTRY(GearShift1, 3)
            SR_RESOURCE_ENTRY(GearShift2, 4)
            SR_RESOURCE_ENTRY(Crash1, 5)
            SR_RESOURCE_ENTRY(Crash2, 6)
            SR_RESOURCE_ENTRY(Crash3, 7)
            SR_RESOURCE_ENTRY(Wind, 8)
            SR_RESOURCE_ENTRY(Brake, 9)
            SR_RESOURCE_ENTRY(SkidAsphalt, 10)
            SR_RESOURCE_ENTRY(SkidGrass, 11)
            SR_RESOURCE_ENTRY(SkidSand, 12)
        };
    };

    // These are asset entries; the scene of the same name is SRScenes::Splash().
    class Splash {
    public:
        Splash() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(StudioLogo, 0)
        SR_RESOURCE_ENTRY(GameLogo, 1)
    };

    // InfoContact is a member here at 12 and of SRResources at 5, so the class written before it
    // decides which entry is read.
    class Widgets {
    public:
        Widgets() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(TopBar, 0)
        SR_RESOURCE_ENTRY(SettingPanel, 1)
        SR_RESOURCE_ENTRY(LevelSelectPanel, 2)
        SR_RESOURCE_ENTRY(ModesSelectPanel, 3)
        SR_RESOURCE_ENTRY(ScenePanel, 4)
        SR_RESOURCE_ENTRY(ShopPanle, 5)
        SR_RESOURCE_ENTRY(GoldShopPanel, 6)
        SR_RESOURCE_ENTRY(CompositeShops, 7)
        SR_RESOURCE_ENTRY(CompositeShopsInGame, 8)
        SR_RESOURCE_ENTRY(DailyPanel, 9)
        SR_RESOURCE_ENTRY(GiftPanel, 10)
        SR_RESOURCE_ENTRY(DialogPanel, 11)
        SR_RESOURCE_ENTRY(InfoContact, 12)
        SR_RESOURCE_ENTRY(MissionPanel, 13)
        SR_RESOURCE_ENTRY(NewsPanel, 14)
        SR_RESOURCE_ENTRY(PhotoPanel, 15)
        SR_RESOURCE_ENTRY(AchievementPanel, 16)
        SR_RESOURCE_ENTRY(HighScorePanel, 17)
        SR_RESOURCE_ENTRY(GeneraLeaderBoardPanel, 18)
        SR_RESOURCE_ENTRY(SpinPrizeWheelPanel, 19)
        SR_RESOURCE_ENTRY(StuntPanel, 20)
        SR_RESOURCE_ENTRY(SubmitPanel, 21)
        SR_RESOURCE_ENTRY(ToolPanel, 22)
        SR_RESOURCE_ENTRY(OutletsTipPanel, 23)
        SR_RESOURCE_ENTRY(PipeLevel, 24)
        SR_RESOURCE_ENTRY(ChangePositionAnimation, 25)
        SR_RESOURCE_ENTRY(UnlockAniamtion, 26)
    };

    // SettingWindow is at 0 here while SettingPanel is at 1 in Widgets, so an index means
    // something only together with its folder.
    class Window {
    public:
        Window() = delete;
        SR_RESOURCE_FOLDER_OPS
        SR_RESOURCE_ENTRY(SettingWindow, 0)
        SR_RESOURCE_ENTRY(LevelWindow, 1)
        SR_RESOURCE_ENTRY(ShopWindow, 2)
        SR_RESOURCE_ENTRY(DailyBonusWindow, 3)
    };
};
