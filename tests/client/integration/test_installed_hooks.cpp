// The hooks that the frame, the kit, the effects, the world and the HUD declare for the layers
// above them, and the story's and the copies' for the HUD above them, on the client as the program wires it (nothing installed by the test): each is
// installed, unless its provider is a subsystem not built yet, which the list below names. The
// list shrinks as those subsystems are built, as the binding test's kNotBuiltYet does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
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
#include "client/kit/KitServices.h"
#include "client/ranks/TitleInfo.h"
#include "client/story/StoryHooks.h"
#include "client/world/HudHooks.h"
#include "client/world/LoginHooks.h"
#include "client/world/WorldMsgHooks.h"

using namespace client;

namespace {

// A hook is installed when it holds something other than its struct's own default: for an
// empty default anything, for a default answer another callable.
template <class S, class F>
bool installed(const S& wired, F S::*field) {
    static const S unwired{};
    const F& now = wired.*field;
    const F& fresh = unwired.*field;
    if (!now) return false;
    return !fresh || now.target_type() != fresh.target_type();
}

// Every member of these structs is a hook: a new one that the tables below miss fails here.
template <class S>
constexpr size_t hookCount() {
    return sizeof(S) / sizeof(std::function<void()>);
}

struct Hook {
    std::string name;
    bool installed;
};

#define HOOK(S, get, f) Hook{#S "." #f, installed(get(), &S::f)}

// Hooks whose provider is not built yet, with the subsystem that installs them.
const std::map<std::string, std::string> kWaiting = {
};

TEST(InstalledHooksTest, EveryHookOfABuiltProviderIsInstalledByTheWiring) {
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
    };
    // Every member of each struct is in the table above.
    static_assert(hookCount<FrameServices>() == 10);
    static_assert(hookCount<InstanceHudHooks>() == 13);
    static_assert(hookCount<CopyHudHooks>() == 6);
    static_assert(hookCount<KitServices>() == 6);
    static_assert(hookCount<ActorQueries>() == 2);
    static_assert(hookCount<SceneEffectHooks>() == 3);
    static_assert(hookCount<ActorLookHooks>() == 1);
    static_assert(hookCount<SpeechWorld>() == 4);
    static_assert(hookCount<WeatherWorld>() == 2);
    static_assert(hookCount<LoginHooks>() == 6);
    static_assert(hookCount<WorldHudHooks>() == 37);
    static_assert(hookCount<WorldMsgHudHooks>() == 16);
    static_assert(hookCount<RevivePlaces>() == 7);
    static_assert(hookCount<StoryHudHooks>() == 9);
    static_assert(hookCount<ActivityHudHooks>() == 4);
    static_assert(hookCount<EventHudHooks>() == 13);

    std::vector<std::string> missing, early;
    for (const Hook& h : hooks) {
        const bool waiting = kWaiting.count(h.name) != 0;
        if (!waiting && !h.installed) missing.push_back(h.name);
        if (waiting && h.installed) early.push_back(h.name);
    }
    EXPECT_EQ(missing, std::vector<std::string>{}) << "hooks of built providers left unset";
    EXPECT_EQ(early, std::vector<std::string>{}) << "installed: strike them from the waiting list";
    for (const auto& waitingHook : kWaiting) {
        const std::string& name = waitingHook.first;
        EXPECT_TRUE(std::any_of(hooks.begin(), hooks.end(),
                                [&name](const Hook& h) { return h.name == name; }))
            << name << " is not a hook";
    }
}

// The feature hooks that the HUD installs for the features below it: the head's dot, which
// the fashions' activation check and the title messages recompute.
TEST(InstalledHooksTest, TheHudRecomputesItsPortraitDotForTheFashionsAndTheTitles) {
    for (std::function<void()>* hook : {&superEquipHeadEffectHook(), &titleHeadEffectHook()}) {
        auto* const* wired = hook->target<void (*)()>();
        ASSERT_TRUE(wired);
        EXPECT_EQ(*wired, &PlayerHead_AddHeadEffect);
    }
}

}  // namespace
