/*
 * Lets code that holds a row through one of these bases read or change a single field without
 * knowing the row class. The interfaces hold no data and have no common base: the value lives in
 * the implementing row, and both accessors are pure virtual. Numbers and flags are returned by
 * value, while texts, colours and row references come back as const references, which must not
 * outlive the row. None of them derives from IData, so the row's key cannot be reached through the
 * interface type alone.
 */
#pragma once
// One interface per field of the data rows (lists excepted): a getter and a
// setter of that one field, so that generic code reads and writes the field on
// rows of any class that has it (`isunlock`, `unLockItem`, `icon`, `info`,
// `showName`, ...). Every row class implements the interfaces of all its fields;
// the setters save the field as the row classes do (see IData.h).

#include <memory>
#include <string>

#include "engine/core/Math.h"

// Declarations are enough here because the signatures only pass shared_ptr to these classes by
// reference. Code that follows such a pointer needs the full class definition.
class ItemData;
class ItemTypeData;
class UnLockItemData;
class UnlockTypeData;

class IPropertyBackupRewardItemKey {
public:
    // Virtual so that deleting a row through this interface runs the row class's destructor; the
    // other interfaces declare theirs for the same reason.
    virtual ~IPropertyBackupRewardItemKey() = default;
    // An implementation has to return a string that it holds, since a reference to a temporary
    // would dangle. A caller that needs the old text after a set must copy it first.
    virtual const std::string& backupRewardItemKey() const = 0;
    virtual void set_backupRewardItemKey(const std::string& value) = 0;
};

// The key travels as plain text, so a caller that wants the row it names has to look that row up
// itself.
class IPropertyBackupUnlockItemKey {
public:
    virtual ~IPropertyBackupUnlockItemKey() = default;
    virtual const std::string& backupUnlockItemKey() const = 0;
    virtual void set_backupUnlockItemKey(const std::string& value) = 0;
};

class IPropertyBelongscene {
public:
    virtual ~IPropertyBelongscene() = default;
    virtual const std::string& belongscene() const = 0;
    virtual void set_belongscene(const std::string& value) = 0;
};

class IPropertyBest {
public:
    virtual ~IPropertyBest() = default;
    virtual float best() const = 0;
    // Replaces the value rather than keeping the better one: with DataField::assign behind it,
    // setting 30 over 42 stores 30. Any comparison belongs to the caller.
    virtual void set_best(float value) = 0;
};

class IPropertyBottomTexture {
public:
    virtual ~IPropertyBottomTexture() = default;
    virtual const std::string& bottomTexture() const = 0;
    virtual void set_bottomTexture(const std::string& value) = 0;
};

class IPropertyCliffTexture {
public:
    virtual ~IPropertyCliffTexture() = default;
    virtual const std::string& cliffTexture() const = 0;
    virtual void set_cliffTexture(const std::string& value) = 0;
};

class IPropertyCoin {
public:
    virtual ~IPropertyCoin() = default;
    virtual int coin() const = 0;
    // Takes the new total, not an amount to add: a gain of 20 on 100 is set_coin(120).
    virtual void set_coin(int value) = 0;
};

// Unrelated to IPropertyCoin and IPropertyMoney as a type, so a change made here is no change to
// those fields.
class IPropertyExmoney {
public:
    virtual ~IPropertyExmoney() = default;
    virtual int exmoney() const = 0;
    virtual void set_exmoney(int value) = 0;
};

class IPropertyFirstPurchaseIcon {
public:
    virtual ~IPropertyFirstPurchaseIcon() = default;
    virtual const std::string& firstPurchaseIcon() const = 0;
    virtual void set_firstPurchaseIcon(const std::string& value) = 0;
};

class IPropertyForbiddenSkipLevelCount {
public:
    virtual ~IPropertyForbiddenSkipLevelCount() = default;
    virtual int forbiddenSkipLevelCount() const = 0;
    virtual void set_forbiddenSkipLevelCount(int value) = 0;
};

class IPropertyFreeModeCheckPointReward {
public:
    virtual ~IPropertyFreeModeCheckPointReward() = default;
    virtual int freeModeCheckPointReward() const = 0;
    virtual void set_freeModeCheckPointReward(int value) = 0;
};

class IPropertyFreeModeInitPeopleCount {
public:
    virtual ~IPropertyFreeModeInitPeopleCount() = default;
    virtual int freeModeInitPeopleCount() const = 0;
    virtual void set_freeModeInitPeopleCount(int value) = 0;
};

// The accessors are spelled with a small k, and an implementation has to match that exactly;
// marking it override turns a slip into a compile error.
class IPropertyFullUpdatekey {
public:
    virtual ~IPropertyFullUpdatekey() = default;
    virtual const std::string& fullUpdatekey() const = 0;
    virtual void set_fullUpdatekey(const std::string& value) = 0;
};

// g1st, g2st and g3st are three independent interfaces, so nothing at this level keeps their
// values in any order.
class IPropertyG1st {
public:
    virtual ~IPropertyG1st() = default;
    virtual float g1st() const = 0;
    virtual void set_g1st(float value) = 0;
};

class IPropertyG2st {
public:
    virtual ~IPropertyG2st() = default;
    virtual float g2st() const = 0;
    virtual void set_g2st(float value) = 0;
};

class IPropertyG3st {
public:
    virtual ~IPropertyG3st() = default;
    virtual float g3st() const = 0;
    virtual void set_g3st(float value) = 0;
};

class IPropertyGameOil {
public:
    virtual ~IPropertyGameOil() = default;
    virtual float gameOil() const = 0;
    virtual void set_gameOil(float value) = 0;
};

// An int with IPropertyMaxPP as its int counterpart, whereas gameOil and MaxOil are floats;
// generic code cannot treat the two pairs alike without a conversion.
class IPropertyGamePP {
public:
    virtual ~IPropertyGamePP() = default;
    virtual int gamePP() const = 0;
    // The signature carries no upper bound, and DataField::assign applies none, so code that wants
    // to stay within maxPP has to limit the value before the call.
    virtual void set_gamePP(int value) = 0;
};

class IPropertyGoodCount {
public:
    virtual ~IPropertyGoodCount() = default;
    virtual int goodCount() const = 0;
    virtual void set_goodCount(int value) = 0;
};

class IPropertyGroundTexture {
public:
    virtual ~IPropertyGroundTexture() = default;
    virtual const std::string& groundTexture() const = 0;
    virtual void set_groundTexture(const std::string& value) = 0;
};

class IPropertyHadRewarded {
public:
    virtual ~IPropertyHadRewarded() = default;
    virtual bool hadRewarded() const = 0;
    // The flag is saved as an integer 1 or 0, and setting the value already held writes nothing.
    virtual void set_hadRewarded(bool value) = 0;
};

class IPropertyHandl {
public:
    virtual ~IPropertyHandl() = default;
    virtual float handl() const = 0;
    virtual void set_handl(float value) = 0;
};

// Separate from IPropertyHandl, so a row class may offer one without the other, and code that
// needs both has to ask for both.
class IPropertyHandlAdd {
public:
    virtual ~IPropertyHandlAdd() = default;
    virtual float handlAdd() const = 0;
    virtual void set_handlAdd(float value) = 0;
};

class IPropertyHp {
public:
    virtual ~IPropertyHp() = default;
    virtual int hp() const = 0;
    virtual void set_hp(int value) = 0;
};

// Yields text, not an image object; turning it into something drawable is left to the code that
// reads it.
class IPropertyIcon {
public:
    virtual ~IPropertyIcon() = default;
    virtual const std::string& icon() const = 0;
    virtual void set_icon(const std::string& value) = 0;
};

class IPropertyInfo {
public:
    virtual ~IPropertyInfo() = default;
    virtual const std::string& info() const = 0;
    virtual void set_info(const std::string& value) = 0;
};

class IPropertyInitPeopleCount {
public:
    virtual ~IPropertyInitPeopleCount() = default;
    virtual int initPeopleCount() const = 0;
    virtual void set_initPeopleCount(int value) = 0;
};

class IPropertyIsCompleted {
public:
    virtual ~IPropertyIsCompleted() = default;
    virtual bool isCompleted() const = 0;
    virtual void set_isCompleted(bool value) = 0;
};

// A different type from IPropertyIsCompleted despite the similar name: a cast to one says nothing
// about whether the row has the other.
class IPropertyIsLevelCompleted {
public:
    virtual ~IPropertyIsLevelCompleted() = default;
    virtual bool isLevelCompleted() const = 0;
    virtual void set_isLevelCompleted(bool value) = 0;
};

class IPropertyIsunlock {
public:
    virtual ~IPropertyIsunlock() = default;
    virtual bool isunlock() const = 0;
    // Changes this flag alone. Code that also charges a price has to change the money field
    // through its own interface.
    virtual void set_isunlock(bool value) = 0;
};

class IPropertyItemSkin {
public:
    virtual ~IPropertyItemSkin() = default;
    virtual int itemSkin() const = 0;
    virtual void set_itemSkin(int value) = 0;
};

class IPropertyItemType {
public:
    virtual ~IPropertyItemType() = default;
    // The pointer can be null, as the setter accepts null, so test it before use. Copy the
    // shared_ptr to keep the old row alive across a later set.
    virtual const std::shared_ptr<ItemTypeData>& itemType() const = 0;
    // References compare by identity, so passing another object built for the same row counts as a
    // change and is saved. Null is saved as an empty key.
    virtual void set_itemType(const std::shared_ptr<ItemTypeData>& value) = 0;
};

class IPropertyLight {
public:
    virtual ~IPropertyLight() = default;
    virtual float light() const = 0;
    virtual void set_light(float value) = 0;
};

class IPropertyLightColor {
public:
    virtual ~IPropertyLightColor() = default;
    virtual const engine::Color& lightColor() const = 0;
    // The object keeps the exact colour, but the saved entry is cut to 255ths: a channel set to
    // 0.5 comes back as about 0.498 after a reload. Differences below about 0.00001 are ignored.
    virtual void set_lightColor(const engine::Color& value) = 0;
};

class IPropertyLotteryListOrder {
public:
    virtual ~IPropertyLotteryListOrder() = default;
    virtual int lotteryListOrder() const = 0;
    virtual void set_lotteryListOrder(int value) = 0;
};

class IPropertyMaxOil {
public:
    virtual ~IPropertyMaxOil() = default;
    // Starts with a capital M, unlike maxPP, and C++ treats MaxOil and maxOil as different names.
    virtual float MaxOil() const = 0;
    virtual void set_MaxOil(float value) = 0;
};

class IPropertyMaxPP {
public:
    virtual ~IPropertyMaxPP() = default;
    virtual int maxPP() const = 0;
    virtual void set_maxPP(int value) = 0;
};

// The three mission texts and their three completed flags are six unrelated interfaces, so code
// that walks over the missions has to name each type; there is no access by index.
class IPropertyMission1 {
public:
    virtual ~IPropertyMission1() = default;
    virtual const std::string& mission1() const = 0;
    virtual void set_mission1(const std::string& value) = 0;
};

class IPropertyMission1Completed {
public:
    virtual ~IPropertyMission1Completed() = default;
    virtual bool mission1Completed() const = 0;
    virtual void set_mission1Completed(bool value) = 0;
};

class IPropertyMission2 {
public:
    virtual ~IPropertyMission2() = default;
    virtual const std::string& mission2() const = 0;
    virtual void set_mission2(const std::string& value) = 0;
};

class IPropertyMission2Completed {
public:
    virtual ~IPropertyMission2Completed() = default;
    virtual bool mission2Completed() const = 0;
    virtual void set_mission2Completed(bool value) = 0;
};

class IPropertyMission3 {
public:
    virtual ~IPropertyMission3() = default;
    virtual const std::string& mission3() const = 0;
    virtual void set_mission3(const std::string& value) = 0;
};

class IPropertyMission3Completed {
public:
    virtual ~IPropertyMission3Completed() = default;
    virtual bool mission3Completed() const = 0;
    virtual void set_mission3Completed(bool value) = 0;
};

class IPropertyMoney {
public:
    virtual ~IPropertyMoney() = default;
    virtual int money() const = 0;
    // An int can go negative and the interface sets no floor: paying 80 out of 50 would store -30
    // unless the caller checks the balance first.
    virtual void set_money(int value) = 0;
};

class IPropertyNormalCheckPointReward {
public:
    virtual ~IPropertyNormalCheckPointReward() = default;
    virtual int normalCheckPointReward() const = 0;
    virtual void set_normalCheckPointReward(int value) = 0;
};

// Held as text, while nowpaint and nowwheel are row references. A change is therefore found by
// comparing characters rather than object identity.
class IPropertyNowcar {
public:
    virtual ~IPropertyNowcar() = default;
    virtual const std::string& nowcar() const = 0;
    virtual void set_nowcar(const std::string& value) = 0;
};

class IPropertyNowLanLevel {
public:
    virtual ~IPropertyNowLanLevel() = default;
    virtual int nowLanLevel() const = 0;
    virtual void set_nowLanLevel(int value) = 0;
};

// Differs from IPropertyNowLevel below in one letter's case. The two are distinct types with
// distinct accessors, so picking the wrong one still compiles when a row class implements both.
class IPropertyNowlevel {
public:
    virtual ~IPropertyNowlevel() = default;
    virtual int nowlevel() const = 0;
    virtual void set_nowlevel(int value) = 0;
};

class IPropertyNowLevel {
public:
    virtual ~IPropertyNowLevel() = default;
    virtual int nowLevel() const = 0;
    virtual void set_nowLevel(int value) = 0;
};

// The row behind the pointer is a snapshot: a change made through it is not seen by objects of the
// same row that were built earlier.
class IPropertyNowpaint {
public:
    virtual ~IPropertyNowpaint() = default;
    virtual const std::shared_ptr<ItemData>& nowpaint() const = 0;
    virtual void set_nowpaint(const std::shared_ptr<ItemData>& value) = 0;
};

class IPropertyNowScene {
public:
    virtual ~IPropertyNowScene() = default;
    virtual const std::string& nowScene() const = 0;
    virtual void set_nowScene(const std::string& value) = 0;
};

class IPropertyNowStars {
public:
    virtual ~IPropertyNowStars() = default;
    virtual int nowStars() const = 0;
    virtual void set_nowStars(int value) = 0;
};

// Uses the same ItemData pointer type as nowpaint, so the compiler cannot tell when a row meant
// for one is passed to the other.
class IPropertyNowwheel {
public:
    virtual ~IPropertyNowwheel() = default;
    virtual const std::shared_ptr<ItemData>& nowwheel() const = 0;
    virtual void set_nowwheel(const std::shared_ptr<ItemData>& value) = 0;
};

class IPropertyNumber {
public:
    virtual ~IPropertyNumber() = default;
    virtual int number() const = 0;
    virtual void set_number(int value) = 0;
};

class IPropertyOilAddTime {
public:
    virtual ~IPropertyOilAddTime() = default;
    virtual float oilAddTime() const = 0;
    virtual void set_oilAddTime(float value) = 0;
};

class IPropertyOilUseEmptyTime {
public:
    virtual ~IPropertyOilUseEmptyTime() = default;
    virtual float oilUseEmptyTime() const = 0;
    virtual void set_oilUseEmptyTime(float value) = 0;
};

// The getter's reference is const, so to change one channel copy the colour, edit the copy and
// pass it to the setter, which saves the colour as a whole.
class IPropertyPaintcolor {
public:
    virtual ~IPropertyPaintcolor() = default;
    virtual const engine::Color& paintcolor() const = 0;
    virtual void set_paintcolor(const engine::Color& value) = 0;
};

class IPropertyPpAddTime {
public:
    virtual ~IPropertyPpAddTime() = default;
    virtual float ppAddTime() const = 0;
    virtual void set_ppAddTime(float value) = 0;
};

class IPropertyProbability {
public:
    virtual ~IPropertyProbability() = default;
    virtual float probability() const = 0;
    // Accepts any float; neither this signature nor DataField::assign holds it to a range.
    virtual void set_probability(float value) = 0;
};

class IPropertyRepeatbility {
public:
    virtual ~IPropertyRepeatbility() = default;
    virtual int repeatbility() const = 0;
    virtual void set_repeatbility(int value) = 0;
};

// The spelling without the second r is part of the interface, and implementations and callers must
// use it as it stands.
class IPropertyResouce {
public:
    virtual ~IPropertyResouce() = default;
    virtual const std::string& resouce() const = 0;
    virtual void set_resouce(const std::string& value) = 0;
};

class IPropertyRoadTexture {
public:
    virtual ~IPropertyRoadTexture() = default;
    virtual const std::string& roadTexture() const = 0;
    virtual void set_roadTexture(const std::string& value) = 0;
};

class IPropertySceneName {
public:
    virtual ~IPropertySceneName() = default;
    virtual const std::string& sceneName() const = 0;
    virtual void set_sceneName(const std::string& value) = 0;
};

class IPropertySceneShowName {
public:
    virtual ~IPropertySceneShowName() = default;
    virtual const std::string& sceneShowName() const = 0;
    virtual void set_sceneShowName(const std::string& value) = 0;
};

class IPropertyShowName {
public:
    virtual ~IPropertyShowName() = default;
    virtual const std::string& showName() const = 0;
    virtual void set_showName(const std::string& value) = 0;
};

class IPropertySkyColor {
public:
    virtual ~IPropertySkyColor() = default;
    // A reference kept from here shows the new colour after a later set, as long as the row
    // updates its held value in place.
    virtual const engine::Color& skyColor() const = 0;
    virtual void set_skyColor(const engine::Color& value) = 0;
};

class IPropertySkymat {
public:
    virtual ~IPropertySkymat() = default;
    virtual const std::string& skymat() const = 0;
    virtual void set_skymat(const std::string& value) = 0;
};

class IPropertySpeed {
public:
    virtual ~IPropertySpeed() = default;
    virtual float speed() const = 0;
    virtual void set_speed(float value) = 0;
};

class IPropertySpeedAdd {
public:
    virtual ~IPropertySpeedAdd() = default;
    virtual float speedAdd() const = 0;
    virtual void set_speedAdd(float value) = 0;
};

// Independent of IPropertyNowpaint: setting one pointer does not move the other. When both point
// at the same object, a change made to that object shows through both.
class IPropertyTemppaint {
public:
    virtual ~IPropertyTemppaint() = default;
    virtual const std::shared_ptr<ItemData>& temppaint() const = 0;
    virtual void set_temppaint(const std::shared_ptr<ItemData>& value) = 0;
};

class IPropertyTempwheel {
public:
    virtual ~IPropertyTempwheel() = default;
    virtual const std::shared_ptr<ItemData>& tempwheel() const = 0;
    virtual void set_tempwheel(const std::shared_ptr<ItemData>& value) = 0;
};

class IPropertyTime {
public:
    virtual ~IPropertyTime() = default;
    virtual float Time() const = 0;
    // A value that differs is saved at once, so calling this every frame with a running time would
    // write to the store every frame.
    virtual void set_Time(float value) = 0;
};

class IPropertyToshow {
public:
    virtual ~IPropertyToshow() = default;
    virtual const std::string& toshow() const = 0;
    virtual void set_toshow(const std::string& value) = 0;
};

class IPropertyTwoTexture {
public:
    virtual ~IPropertyTwoTexture() = default;
    virtual const std::string& twoTexture() const = 0;
    virtual void set_twoTexture(const std::string& value) = 0;
};

// TypeName and its setter begin the name with a capital T, as Time does, unlike most accessors
// here.
class IPropertyTypeName {
public:
    virtual ~IPropertyTypeName() = default;
    virtual const std::string& TypeName() const = 0;
    virtual void set_TypeName(const std::string& value) = 0;
};

// The capital L in unLockItem and UnLockItemData is not shared by unlockType and UnlockTypeData,
// so the names cannot be derived from one another.
class IPropertyUnLockItem {
public:
    virtual ~IPropertyUnLockItem() = default;
    virtual const std::shared_ptr<UnLockItemData>& unLockItem() const = 0;
    virtual void set_unLockItem(const std::shared_ptr<UnLockItemData>& value) = 0;
};

class IPropertyUnlockMoney {
public:
    virtual ~IPropertyUnlockMoney() = default;
    virtual int unlockMoney() const = 0;
    virtual void set_unlockMoney(int value) = 0;
};

class IPropertyUnlockStarsNumber {
public:
    virtual ~IPropertyUnlockStarsNumber() = default;
    virtual int unlockStarsNumber() const = 0;
    virtual void set_unlockStarsNumber(int value) = 0;
};

class IPropertyUnlockType {
public:
    virtual ~IPropertyUnlockType() = default;
    virtual const std::shared_ptr<UnlockTypeData>& unlockType() const = 0;
    virtual void set_unlockType(const std::shared_ptr<UnlockTypeData>& value) = 0;
};

// Written with a capital D, whereas fullUpdatekey has a small one; searches for either spelling
// miss the other unless case is ignored.
class IPropertyUpDateMoney {
public:
    virtual ~IPropertyUpDateMoney() = default;
    virtual int upDateMoney() const = 0;
    virtual void set_upDateMoney(int value) = 0;
};

class IPropertyViewImage {
public:
    virtual ~IPropertyViewImage() = default;
    virtual const std::string& viewImage() const = 0;
    virtual void set_viewImage(const std::string& value) = 0;
};

// A plain int rather than an enum, so the compiler does not limit the values and a switch over
// them needs a default.
class IPropertyWeather {
public:
    virtual ~IPropertyWeather() = default;
    virtual int weather() const = 0;
    virtual void set_weather(int value) = 0;
};
