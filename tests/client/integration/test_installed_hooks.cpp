// The hooks that the frame, the kit, the effects, the world, the item store and the HUD declare
// for the layers above them, and the story's, the copies', the lottery's and the events' for the
// HUD above them, on the client as the program wires it (nothing installed by the test): every
// one of them is installed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/activities/ActivityHudHooks.h"
#include "client/copies/CopyHud.h"
#include "client/effects/ActorKey.h"
#include "client/effects/ActorLooks.h"
#include "client/effects/AmbientSpeech.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/events/EventHooks.h"
#include "client/frame/FrameServices.h"
#include "client/gems/SuperEquipData.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/Revive.h"
#include "client/instances/FuBenFighting.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/KitServices.h"
#include "client/lottery/LotteryHud.h"
#include "client/ranks/TitleInfo.h"
#include "client/story/StoryHooks.h"
#include "client/world/HudHooks.h"
#include "client/world/LoginHooks.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMsgHooks.h"

using namespace client;

namespace {

// A hook is installed when it holds something other than its struct's own default: for an
// empty default anything, for a default answer another callable.
template <class S, class F>
bool installed(const S& wired, F S::*field) {
    // A fresh S, built from the struct's own member initialisers, is what the wired object is
    // compared with. It is separate from the object the accessor hands out, so the wiring can't
    // alter it. As a static inside a template it is built once per pair of S and F: two fields of
    // one struct with the same std::function type share it, and a field of another signature gets
    // its own.
    static const S unwired{};
    // Both sides are bound by reference, so no std::function, nor anything one has captured, is
    // copied. The one member pointer picks the same field out of both objects, and F is deduced
    // from it, which lets this template serve hooks of different signatures.
    const F& now = wired.*field;
    const F& fresh = unwired.*field;
    // This test has to come first. An empty std::function reports typeid(void) as its target type,
    // so a hook that was cleared although its struct has a default answer would differ from that
    // default below and pass as installed. A hook that is empty on both sides would pass as well,
    // through !fresh.
    if (!now) return false;
    // With an empty default, a callable that got this far is enough. With a default answer, the
    // types of the stored callables decide: two lambda expressions have two types even when their
    // text is the same, so a lambda from the wiring differs from a default lambda. Types are
    // compared and not values, so two plain functions of one signature, both held as pointers,
    // count as the same. A default answer must therefore be of a type that the wiring doesn't
    // install.
    return !fresh || now.target_type() != fresh.target_type();
}

// Every member of these structs is a hook: a new one that the tables below miss fails here.
template <class S>
constexpr size_t hookCount() {
    // The size of the whole struct is divided by the size of one std::function, which relies on
    // the library giving std::function one size for all signatures. Where that size is 32 bytes, a
    // struct of ten hooks takes 320 and gives 10, and an eleventh makes it 352 and gives 11. The
    // division drops a remainder, so a small member that is no hook could leave the result
    // unchanged; such a member doesn't belong in these structs.
    return sizeof(S) / sizeof(std::function<void()>);
}

// One row of the table: the text to report and the answer already worked out. It keeps no
// reference to the hook itself, which is how hooks of many signatures fit in one vector.
struct Hook {
    std::string name;
    // Taken when the row is built, so a hook installed or cleared after that doesn't change it.
    // Inside the struct the name hides the function template installed(), but the macro calls the
    // template from the test's body, where it is still visible.
    bool installed;
};

// This has to be a macro because a field's name is needed both as text and as a member pointer.
// HOOK(KitServices, kitServices, item) becomes Hook{"KitServices.item", installed(kitServices(),
// &KitServices::item)}. The accessor is passed without parentheses, which the macro adds. A row
// whose field was renamed or removed no longer compiles, so the table can't keep stale names.
#define HOOK(S, get, f) Hook{#S "." #f, installed(get(), &S::f)}

// A plain TEST with no fixture: the body installs nothing and resets nothing, so it judges the
// hook structs just as it finds them. The wiring must have taken effect by the time the accessors
// are read, and a test that ran earlier in the same process and left a hook cleared would show up
// here as a failure.
TEST(InstalledHooksTest, EveryHookIsInstalledByTheWiring) {
    // The rows are evaluated from top to bottom, and their order decides nothing but the order of
    // the names in a failure. The rows of one struct need not stand together. A new hook needs a
    // row here and a higher number in the assertion for its struct below.
    const std::vector<Hook> hooks = {
        HOOK(FrameServices, frameServices, nowMapId),
        HOOK(FrameServices, frameServices, onPrologueMap),
        HOOK(FrameServices, frameServices, mainRoleName),
        HOOK(FrameServices, frameServices, musicOn),
        HOOK(FrameServices, frameServices, soundEffectsOn),
        HOOK(FrameServices, frameServices, richText),
        HOOK(FrameServices, frameServices, escapeRichText),
        HOOK(FrameServices, frameServices, singleOkNotice),
        HOOK(FrameServices, frameServices, closeSingleOkNotice),
        HOOK(FrameServices, frameServices, channelExit),

        HOOK(KitServices, kitServices, item),
        HOOK(KitServices, kitServices, showItem),
        HOOK(KitServices, kitServices, mapName),
        HOOK(KitServices, kitServices, walkTo),
        HOOK(KitServices, kitServices, inlineAnimation),
        HOOK(KitServices, kitServices, outlinedFont),

        HOOK(ActorQueries, actorQueries, isMainRole),
        HOOK(ActorQueries, actorQueries, exists),
        HOOK(SceneEffectHooks, sceneEffectHooks, layer),
        HOOK(SceneEffectHooks, sceneEffectHooks, renderMap),
        HOOK(SceneEffectHooks, sceneEffectHooks, actorPointPos),
        HOOK(ActorLookHooks, actorLookHooks, mountBob),
        HOOK(SpeechWorld, speechWorld, mapId),
        HOOK(SpeechWorld, speechWorld, npcs),
        HOOK(SpeechWorld, speechWorld, actor),
        HOOK(SpeechWorld, speechWorld, mainRoleCell),
        HOOK(WeatherWorld, weatherWorld, mainRolePoint),
        HOOK(WeatherWorld, weatherWorld, mapWidthCells),

        HOOK(LoginHooks, loginHooks, banNotice),
        HOOK(LoginHooks, loginHooks, enterGame),
        HOOK(LoginHooks, loginHooks, inWorld),
        HOOK(LoginHooks, loginHooks, roleClanVip),
        HOOK(LoginHooks, loginHooks, balance),
        HOOK(LoginHooks, loginHooks, levelUp),

        HOOK(WorldHudHooks, worldHudHooks, playerHead),
        HOOK(WorldHudHooks, worldHudHooks, autoAddBM),
        HOOK(WorldHudHooks, worldHudHooks, closeComboKill),
        HOOK(WorldHudHooks, worldHudHooks, closeIdleExpMarkers),
        HOOK(WorldHudHooks, worldHudHooks, setMapName),
        HOOK(WorldHudHooks, worldHudHooks, selectUI),
        HOOK(WorldHudHooks, worldHudHooks, uiType),
        HOOK(WorldHudHooks, worldHudHooks, pushBindMap),
        HOOK(WorldHudHooks, worldHudHooks, bossOptimize),
        HOOK(WorldHudHooks, worldHudHooks, tournamentsIcon),
        HOOK(WorldHudHooks, worldHudHooks, expPending),
        HOOK(WorldHudHooks, worldHudHooks, displayExp),
        HOOK(WorldHudHooks, worldHudHooks, missionAniUpdate),
        HOOK(WorldHudHooks, worldHudHooks, addArrow),
        HOOK(WorldHudHooks, worldHudHooks, showOtherPlayers),
        HOOK(WorldHudHooks, worldHudHooks, showOtherWings),
        HOOK(WorldHudHooks, worldHudHooks, showOtherPets),
        HOOK(WorldHudHooks, worldHudHooks, playerRelation),
        HOOK(WorldHudHooks, worldHudHooks, playerRelationWithInfo),
        HOOK(WorldHudHooks, worldHudHooks, relationScan),
        HOOK(WorldHudHooks, worldHudHooks, interruptAutoAttack),
        HOOK(WorldHudHooks, worldHudHooks, showSpecialEffects),
        HOOK(WorldHudHooks, worldHudHooks, stopAutoFight),
        HOOK(WorldHudHooks, worldHudHooks, updateAutoFightBtn),
        HOOK(WorldHudHooks, worldHudHooks, activityVisible),
        HOOK(WorldHudHooks, worldHudHooks, autoFightMap),
        HOOK(WorldHudHooks, worldHudHooks, updatePlayerHead),
        HOOK(WorldHudHooks, worldHudHooks, clanHelpAble),
        HOOK(WorldHudHooks, worldHudHooks, numDisplay),
        HOOK(WorldHudHooks, worldHudHooks, fullScreenBeenAttack),
        HOOK(WorldHudHooks, worldHudHooks, reviveViewNew),
        HOOK(WorldHudHooks, worldHudHooks, closeReviveMask),
        HOOK(WorldHudHooks, worldHudHooks, mainRoleAlive),
        HOOK(WorldHudHooks, worldHudHooks, updatePKModel),
        HOOK(WorldHudHooks, worldHudHooks, updateBuffView),
        HOOK(WorldHudHooks, worldHudHooks, isAutoFight),
        HOOK(WorldHudHooks, worldHudHooks, autoFight),

        HOOK(WorldMsgHudHooks, worldMsgHudHooks, expChangesEmpty),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, addExpChange),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, setExpLastScePer),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, setFightExp),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, lastLevel),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, setLastLevel),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, functionTipsShow),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, dailyActivityDot),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, updateKeyEventTips),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, updateWaBaoNum),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, tournamentsIcon),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, bubblePoint),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, bubblePoint1),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, updateBubblePoint1),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, offLineGain),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, activationTips),
        HOOK(WorldMsgHudHooks, worldMsgHudHooks, functionLock),

        HOOK(StoryHudHooks, storyHudHooks, headNode),
        HOOK(StoryHudHooks, storyHudHooks, isAutoFight),
        HOOK(StoryHudHooks, storyHudHooks, autoFight),
        HOOK(StoryHudHooks, storyHudHooks, canGetDropItem),
        HOOK(StoryHudHooks, storyHudHooks, expNode),
        HOOK(StoryHudHooks, storyHudHooks, menuOpen),
        HOOK(StoryHudHooks, storyHudHooks, toggleMenu),
        HOOK(StoryHudHooks, storyHudHooks, slideTopRowOut),
        HOOK(StoryHudHooks, storyHudHooks, newFunctionOpen),

        HOOK(LotteryHudHooks, lotteryHudHooks, setLuckyStar),
        HOOK(LotteryHudHooks, lotteryHudHooks, setLuckyTime),
        HOOK(LotteryHudHooks, lotteryHudHooks, setLucky2Time),
        HOOK(LotteryHudHooks, lotteryHudHooks, functionTipsShow),

        HOOK(RevivePlaces, revivePlaces, instance),
        HOOK(RevivePlaces, revivePlaces, realmTrial),
        HOOK(RevivePlaces, revivePlaces, dreamland),
        HOOK(RevivePlaces, revivePlaces, clanBoss),
        HOOK(RevivePlaces, revivePlaces, marsTower),
        HOOK(RevivePlaces, revivePlaces, forbiddenAreaPanel),
        HOOK(RevivePlaces, revivePlaces, oldCopyDeathTips),

        HOOK(InstanceHudHooks, instanceHudHooks, openComboCounter),
        HOOK(InstanceHudHooks, instanceHudHooks, updateComboCounter),
        HOOK(InstanceHudHooks, instanceHudHooks, comboMultiplier),
        HOOK(InstanceHudHooks, instanceHudHooks, autoFight),
        HOOK(InstanceHudHooks, instanceHudHooks, autoFightRuns),
        HOOK(InstanceHudHooks, instanceHudHooks, canGetDropItem),
        HOOK(InstanceHudHooks, instanceHudHooks, buffView),
        HOOK(CopyHudHooks, copyHudHooks, isAutoFight),
        HOOK(CopyHudHooks, copyHudHooks, toggleAutoFight),
        HOOK(CopyHudHooks, copyHudHooks, stopAutoFight),
        HOOK(CopyHudHooks, copyHudHooks, autoFightWide),
        HOOK(CopyHudHooks, copyHudHooks, canGetDropItem),
        HOOK(CopyHudHooks, copyHudHooks, openSettings),
        HOOK(InstanceHudHooks, instanceHudHooks, activityPos),
        HOOK(InstanceHudHooks, instanceHudHooks, hudExists),
        HOOK(InstanceHudHooks, instanceHudHooks, forbiddenAreaIcon),
        HOOK(InstanceHudHooks, instanceHudHooks, forbiddenAreaLabel),
        HOOK(InstanceHudHooks, instanceHudHooks, sortTopRow),
        HOOK(InstanceHudHooks, instanceHudHooks, featureSwitch),
        HOOK(ActivityHudHooks, activityHudHooks, functionTipsShow),
        HOOK(ActivityHudHooks, activityHudHooks, keyEventTips),
        HOOK(ActivityHudHooks, activityHudHooks, guaJiSend),
        HOOK(ActivityHudHooks, activityHudHooks, updateCommentBtn),
        HOOK(EventHudHooks, eventHudHooks, setOpenActivityVisible),
        HOOK(EventHudHooks, eventHudHooks, setOperatingActivity),
        HOOK(EventHudHooks, eventHudHooks, setMergeActivity),
        HOOK(EventHudHooks, eventHudHooks, setFestivalActivity),
        HOOK(EventHudHooks, eventHudHooks, setLuckyDialActivity),
        HOOK(EventHudHooks, eventHudHooks, setLotteryActivity),
        HOOK(EventHudHooks, eventHudHooks, setPlayerChargeActivity),
        HOOK(EventHudHooks, eventHudHooks, setPlayerSpendActivity),
        HOOK(EventHudHooks, eventHudHooks, setLuckyStar2),
        HOOK(EventHudHooks, eventHudHooks, setBigRich),
        HOOK(EventHudHooks, eventHudHooks, setServerRankCharge),
        HOOK(EventHudHooks, eventHudHooks, setServerRankSpend),
        HOOK(EventHudHooks, eventHudHooks, guaJiSend),

        HOOK(MapSwitchHooks, mapSwitchHooks, closeMysteryShop),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeInstanceHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeCrossServerInstanceHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeClanBossHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeRealmTrialHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeDreamlandHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, forgetPendingLook),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeSiegeHuds),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeBossChallenge),
        HOOK(MapSwitchHooks, mapSwitchHooks, clearStoryData),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeFirstQuestHint),
        HOOK(MapSwitchHooks, mapSwitchHooks, marsTowerScreen),
        HOOK(MapSwitchHooks, mapSwitchHooks, clearDrops),
        HOOK(MapSwitchHooks, mapSwitchHooks, showSkillBarWidgets),
        HOOK(MapSwitchHooks, mapSwitchHooks, takeFirstEntry),
        HOOK(MapSwitchHooks, mapSwitchHooks, bossRoomPanel),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeBossRoomPanel),
        HOOK(MapSwitchHooks, mapSwitchHooks, demonBurialPanel),
        HOOK(MapSwitchHooks, mapSwitchHooks, hideQuestTracker),
        HOOK(MapSwitchHooks, mapSwitchHooks, beastHuntPanel),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeBeastHuntPanel),
        HOOK(MapSwitchHooks, mapSwitchHooks, soulBannerHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeSoulBannerHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, newCopyHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, closeNewCopyHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, killSpreePanel),
        HOOK(MapSwitchHooks, mapSwitchHooks, openStoryHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, startPrologue),
        HOOK(MapSwitchHooks, mapSwitchHooks, checkMarsTowerInfo),
        HOOK(MapSwitchHooks, mapSwitchHooks, enterTournament),
        HOOK(MapSwitchHooks, mapSwitchHooks, leaveTournament),
        HOOK(MapSwitchHooks, mapSwitchHooks, idleMapHud),
        HOOK(MapSwitchHooks, mapSwitchHooks, npcQuestMarks),
        HOOK(MapSwitchHooks, mapSwitchHooks, fingerHint),

        HOOK(WorldCreationHooks, worldCreationHooks, offerStageReward),
        HOOK(WorldCreationHooks, worldCreationHooks, recountClanItems),

        HOOK(WorldStateHooks, worldStateHooks, skillBarNode),
        HOOK(WorldStateHooks, worldStateHooks, selectedTarget),
        HOOK(WorldStateHooks, worldStateHooks, selectTarget),
        HOOK(WorldStateHooks, worldStateHooks, firstTouchNpc),
        HOOK(WorldStateHooks, worldStateHooks, crossServerMode),
        HOOK(WorldStateHooks, worldStateHooks, reincarnationLevel),
        HOOK(WorldStateHooks, worldStateHooks, swordActive),
        HOOK(WorldStateHooks, worldStateHooks, takeTreasureDigWalk),

        HOOK(WorldNoticeHooks, worldNoticeHooks, mainRoleCell),
        HOOK(WorldNoticeHooks, worldNoticeHooks, breakTreasureDig),
        HOOK(WorldNoticeHooks, worldNoticeHooks, closeStoryHint),
        HOOK(WorldNoticeHooks, worldNoticeHooks, removeAutoWalkMarker),
        HOOK(WorldNoticeHooks, worldNoticeHooks, closeActivityLists),
        HOOK(WorldNoticeHooks, worldNoticeHooks, autoFightButton),
        HOOK(WorldNoticeHooks, worldNoticeHooks, levelUpToast),
        HOOK(WorldNoticeHooks, worldNoticeHooks, teleport),
        HOOK(WorldNoticeHooks, worldNoticeHooks, mapFly),
        HOOK(WorldNoticeHooks, worldNoticeHooks, mapSelected),
        HOOK(WorldNoticeHooks, worldNoticeHooks, questRoute),
        HOOK(WorldNoticeHooks, worldNoticeHooks, questChanged),

        HOOK(ItemStoreHooks, itemStoreHooks, hudHead),
        HOOK(ItemStoreHooks, itemStoreHooks, skillBar),
        HOOK(ItemStoreHooks, itemStoreHooks, autoFightRuns),
        HOOK(ItemStoreHooks, itemStoreHooks, autoCollects),
        HOOK(ItemStoreHooks, itemStoreHooks, sellItem),
        HOOK(ItemStoreHooks, itemStoreHooks, duelPoints),
        HOOK(ItemStoreHooks, itemStoreHooks, clanContribution),
        HOOK(ItemStoreHooks, itemStoreHooks, rolePanel),
        HOOK(ItemStoreHooks, itemStoreHooks, soulPages),

        HOOK(WorldResetHooks, worldResetHooks, talismanHandlers),
        HOOK(WorldResetHooks, worldResetHooks, talismanLottery),
        HOOK(WorldResetHooks, worldResetHooks, skillList),
        HOOK(WorldResetHooks, worldResetHooks, questServices),
        HOOK(WorldResetHooks, worldResetHooks, socialCalls),
        HOOK(WorldResetHooks, worldResetHooks, petHead),
        HOOK(WorldResetHooks, worldResetHooks, duelCalls),
        HOOK(WorldResetHooks, worldResetHooks, idleMapTime),
        HOOK(WorldResetHooks, worldResetHooks, skillTable),
        HOOK(WorldResetHooks, worldResetHooks, treasureScreens),
        HOOK(WorldResetHooks, worldResetHooks, skillTargets),
        HOOK(WorldResetHooks, worldResetHooks, skillCasting),
        HOOK(WorldResetHooks, worldResetHooks, activeWeapon),
        HOOK(WorldResetHooks, worldResetHooks, siegeColours),
        HOOK(WorldResetHooks, worldResetHooks, beastCountdown),
        HOOK(WorldResetHooks, worldResetHooks, bondButtonRedraws),

        HOOK(ActorHooks, actorHooks, itemTemplate),
        HOOK(ActorHooks, actorHooks, addDropNode),
        HOOK(ActorHooks, actorHooks, forgetDrop),
        HOOK(ActorHooks, actorHooks, pickUpDrop),
        HOOK(ActorHooks, actorHooks, removeDrop),
        HOOK(ActorHooks, actorHooks, realmTrialBoss),
        HOOK(ActorHooks, actorHooks, copyDropInMap),
        HOOK(ActorHooks, actorHooks, dressAsClone),
        HOOK(ActorHooks, actorHooks, mountLook),
        HOOK(ActorHooks, actorHooks, petFrameName),
        HOOK(ActorHooks, actorHooks, clanQuestSync),
        HOOK(ActorHooks, actorHooks, realmTrialDot),
        HOOK(ActorHooks, actorHooks, bondSkillButton),
        HOOK(ActorHooks, actorHooks, siegeColours),
        HOOK(ActorHooks, actorHooks, titlePicture),
        HOOK(ActorHooks, actorHooks, beastSecondsLeft),
        HOOK(ActorHooks, actorHooks, cast),
        HOOK(ActorHooks, actorHooks, questAutoFight),
        HOOK(ActorHooks, actorHooks, treasureDig),
        HOOK(ActorHooks, actorHooks, npcTouched),
        HOOK(ActorHooks, actorHooks, questDialogOpen),
        HOOK(ActorHooks, actorHooks, storyNpcReach),
        HOOK(ActorHooks, actorHooks, skillBar),
        HOOK(ActorHooks, actorHooks, endQuestMarks),

        HOOK(CombatHooks, combatHooks, skillRowKey),
        HOOK(CombatHooks, combatHooks, skillRow),
        HOOK(CombatHooks, combatHooks, skillRowByKey),
        HOOK(CombatHooks, combatHooks, firstSkillRow),
        HOOK(CombatHooks, combatHooks, statusRowKey),
        HOOK(CombatHooks, combatHooks, statusRow),
        HOOK(CombatHooks, combatHooks, statusRowByKey),
        HOOK(CombatHooks, combatHooks, effectField),
        HOOK(CombatHooks, combatHooks, playEffect),
        HOOK(CombatHooks, combatHooks, statusEffect),
        HOOK(CombatHooks, combatHooks, poisonBurst),
        HOOK(CombatHooks, combatHooks, specialSkill),
        HOOK(CombatHooks, combatHooks, offlineCast),
        HOOK(CombatHooks, combatHooks, prologueCast),
        HOOK(CombatHooks, combatHooks, arenaBout),
        HOOK(CombatHooks, combatHooks, treasureSlots),
        HOOK(CombatHooks, combatHooks, towerElement),
        HOOK(CombatHooks, combatHooks, rolePanel),

        HOOK(ValueHooks, valueHooks, bagMoney),
        HOOK(ValueHooks, valueHooks, shopMoney),
        HOOK(ValueHooks, valueHooks, fiveElementShopMoney),
        HOOK(ValueHooks, valueHooks, activityRedDot),
        HOOK(ValueHooks, valueHooks, activityPanel),
        HOOK(ValueHooks, valueHooks, levelUpTracker),
        HOOK(ValueHooks, valueHooks, firstRechargeScreen),
        HOOK(ValueHooks, valueHooks, clanQuest),
        HOOK(ValueHooks, valueHooks, dreamlandIcon),
        HOOK(ValueHooks, valueHooks, personalInstances),
        HOOK(ValueHooks, valueHooks, mapWalkLimits),
        HOOK(ValueHooks, valueHooks, fightValue),
        HOOK(ValueHooks, valueHooks, strengthenDot),
        HOOK(ValueHooks, valueHooks, roleEquipDot),
        HOOK(ValueHooks, valueHooks, enchantDot),
        HOOK(ValueHooks, valueHooks, consignmentYuanbao),
        HOOK(ValueHooks, valueHooks, activeWeapon),
        HOOK(ValueHooks, valueHooks, storyStep),
        HOOK(ValueHooks, valueHooks, petHealth),
        HOOK(ValueHooks, valueHooks, skillLearnt),
        HOOK(ValueHooks, valueHooks, skillsReady),

        HOOK(WorldMessageHooks, worldMessageHooks, systemChatLine),
        HOOK(WorldMessageHooks, worldMessageHooks, vipTracker),
        HOOK(WorldMessageHooks, worldMessageHooks, vipScreen),
        HOOK(WorldMessageHooks, worldMessageHooks, closeBagWindow),
        HOOK(WorldMessageHooks, worldMessageHooks, idleMapTime),
        HOOK(WorldMessageHooks, worldMessageHooks, guideStep),
        HOOK(WorldMessageHooks, worldMessageHooks, notEnoughYuanbao),
        HOOK(WorldMessageHooks, worldMessageHooks, nextWave),

        HOOK(NpcClickHooks, npcClickHooks, knownRole),
        HOOK(NpcClickHooks, npcClickHooks, roleDetail),
        HOOK(NpcClickHooks, npcClickHooks, askBracket),
        HOOK(NpcClickHooks, npcClickHooks, instanceEntry),
        HOOK(NpcClickHooks, npcClickHooks, instanceHub),
        HOOK(NpcClickHooks, npcClickHooks, towerScreen),
        HOOK(NpcClickHooks, npcClickHooks, warehouse),
        HOOK(NpcClickHooks, npcClickHooks, blessingScreen),
        HOOK(NpcClickHooks, npcClickHooks, beastDialog),
        HOOK(NpcClickHooks, npcClickHooks, offlineClick),
        HOOK(NpcClickHooks, npcClickHooks, memoirDialogs),
        HOOK(NpcClickHooks, npcClickHooks, visited),













    };
    // Every member of each struct is in the table above.
    static_assert(hookCount<FrameServices>() == 10);
    // The 13 covers two runs of rows: seven from openComboCounter to buffView, then six from
    // activityPos to featureSwitch, with the CopyHudHooks rows between them. Count both runs when
    // this number changes. The assertions find their struct by type, so their order need not
    // follow the table's.
    static_assert(hookCount<InstanceHudHooks>() == 13);
    static_assert(hookCount<CopyHudHooks>() == 6);
    static_assert(hookCount<LotteryHudHooks>() == 4);
    // These checks run while compiling, before a test can start. A seventh member in KitServices
    // would make hookCount 7, and 7 == 6 stops the build. The number is compared with the struct's
    // size and not with the table, so raising it without adding the row would let the build pass
    // with the new hook unchecked.
    static_assert(hookCount<KitServices>() == 6);
    static_assert(hookCount<ActorQueries>() == 2);
    static_assert(hookCount<SceneEffectHooks>() == 3);
    // Even a struct with a single hook has its count, so that a second one can't slip in. If its
    // last hook were taken out, the empty struct would still have a size of one byte, and the
    // division would give 0.
    static_assert(hookCount<ActorLookHooks>() == 1);
    static_assert(hookCount<SpeechWorld>() == 4);
    static_assert(hookCount<WeatherWorld>() == 2);
    static_assert(hookCount<LoginHooks>() == 6);
    static_assert(hookCount<WorldHudHooks>() == 37);
    // A field name may occur in more than one struct: tournamentsIcon is a member both here and in
    // WorldHudHooks. They are separate hooks, counted separately and each in need of its own
    // installation, which is why a reported name carries its struct in front.
    static_assert(hookCount<WorldMsgHudHooks>() == 17);
    static_assert(hookCount<RevivePlaces>() == 7);
    static_assert(hookCount<StoryHudHooks>() == 9);
    static_assert(hookCount<ActivityHudHooks>() == 4);
    static_assert(hookCount<EventHudHooks>() == 13);
    // Taking one hook out and putting another in leaves the count at 34, so this line alone would
    // not notice. The row of the removed hook does, since its member pointer no longer compiles.
    // The count and the rows guard the table together.
    static_assert(hookCount<MapSwitchHooks>() == 34);
    static_assert(hookCount<WorldCreationHooks>() == 2);
    static_assert(hookCount<WorldStateHooks>() == 8);
    static_assert(hookCount<WorldNoticeHooks>() == 12);
    static_assert(hookCount<ItemStoreHooks>() == 9);
    // Installing a hook here does nothing for a namesake elsewhere. siegeColours is also a member
    // of ActorHooks and activeWeapon of ValueHooks, and each of the four has its own row.
    static_assert(hookCount<WorldResetHooks>() == 16);
    static_assert(hookCount<ActorHooks>() == 24);
    static_assert(hookCount<CombatHooks>() == 18);
    static_assert(hookCount<ValueHooks>() == 21);
    static_assert(hookCount<WorldMessageHooks>() == 8);
    // With this one, the 28 structs named in the table each have an assertion, and their counts
    // add up to the table's 308 rows. Nothing lists the structs themselves, so a new hook struct
    // is checked only once it is given both its rows and a count here.
    static_assert(hookCount<NpcClickHooks>() == 12);

    // The names are gathered first and judged once at the end, so a single run reports all the
    // unset hooks instead of stopping at the first. They come out in the order of the table.
    std::vector<std::string> missing;
    for (const Hook& h : hooks) {
        // Only the stored answer is read here; the hooks are never called, so the test sets off
        // none of their effects. It also means that it shows a hook to be set, not that it does
        // the right thing.
        if (!h.installed) missing.push_back(h.name);
    }
    // Comparing with an empty vector, rather than testing for emptiness, makes a failure print the
    // missing names themselves, for example "MapSwitchHooks.clearDrops".
    EXPECT_EQ(missing, std::vector<std::string>{}) << "hooks the wiring left unset";
}

// The feature hooks that the HUD installs for the features below it: the head's dot, which
// the fashions' activation check and the title messages recompute.
TEST(InstalledHooksTest, TheHudRecomputesItsPortraitDotForTheFashionsAndTheTitles) {
    // These two hooks are single std::function objects behind accessors, not members of a struct,
    // so neither the table nor hookCount reaches them. The accessors return references, and the
    // addresses taken here are those of the shared objects, not of copies.
    for (std::function<void()>* hook : {&superEquipHeadEffectHook(), &titleHeadEffectHook()}) {
        // target() gives a pointer to the stored callable only if its type is exactly the one
        // asked for, and null otherwise. A plain function assigned to a std::function is held as
        // void (*)(), so it is found. An empty hook gives null, and so does a lambda, even one
        // that does nothing but call the same function.
        auto* const* wired = hook->target<void (*)()>();
        // An ASSERT, because the next line dereferences the pointer. It leaves the test at once,
        // so if the first hook fails here the second is not looked at.
        ASSERT_TRUE(wired);
        // The function's address is compared, which is stricter than installed(): another function
        // of the same signature would have the same target type and still fail here. The wiring
        // therefore has to install PlayerHead_AddHeadEffect directly, without a wrapper. A
        // mismatch doesn't end the loop, so the other hook is still checked.
        EXPECT_EQ(*wired, &PlayerHead_AddHeadEffect);
    }
}

}  // namespace
