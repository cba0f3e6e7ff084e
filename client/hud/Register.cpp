#include "client/hud/Register.h"

#include <optional>
#include <string>

#include "client/activities/ActivityHudHooks.h"
#include "client/copies/CopyScreens.h"
#include "client/equip/EquipHooks.h"
#include "client/events/EventHooks.h"
#include "client/events/EventScreens.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/gems/SuperEquipData.h"
#include "client/hud/AttackMode.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoFightOld.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/AutoPotion.h"
#include "client/hud/AutoState.h"
#include "client/hud/BuffView.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/ChatStrip.h"
#include "client/hud/CombatHud.h"
#include "client/hud/ComboKill.h"
#include "client/hud/CrossServerHud.h"
#include "client/hud/EventButtons.h"
#include "client/hud/ExpBar.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/GiftCode.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/HudValues.h"
#include "client/hud/IdleExp.h"
#include "client/hud/MainFunction.h"
#include "client/hud/MainHud.h"
#include "client/hud/NextFunction.h"
#include "client/hud/PlayInfoSet.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/PlayerRelation.h"
#include "client/instances/InstanceScreens.h"
#include "client/hud/QuestCues.h"
#include "client/hud/RedDots.h"
#include "client/hud/ReminderSlots.h"
#include "client/hud/Revive.h"
#include "client/hud/Settings.h"
#include "client/hud/SkillButtonWiring.h"
#include "client/hud/SkillGrowthWiring.h"
#include "client/hud/SkillOverviewWiring.h"
#include "client/hud/SystemSet.h"
#include "client/hud/SystemSetOld.h"
#include "client/hud/UnlockPopups.h"
#include "client/instances/InstanceHooks.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/FullScreen.h"
#include "client/login/LoginCalls.h"
#include "client/lottery/LotteryHud.h"
#include "client/pets/PetHudHooks.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/ranks/TitleInfo.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmScreens.h"
#include "client/shop/ShopRefresh.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillBar.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatHooks.h"
#include "client/social/SocialCalls.h"
#include "client/story/StoryHooks.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/TreasureCalls.h"
#include "client/world/HudHooks.h"
#include "client/world/WorldMsgHooks.h"

namespace client {
namespace {

void installReviveInInstance() {
    revivePlaces().instance = [] {
        const auto [inside, seconds] = Is_In_FuBen();
        if (!inside && !seconds) return std::optional<ReviveInstance>();
        return std::optional<ReviveInstance>(ReviveInstance{!inside, seconds.value_or(0)});
    };
}

}  // namespace

namespace {

// While the realm trial HUD is open a death revives in town at once.
void installRealmRevivePlace() {
    revivePlaces().realmTrial = Is_In_JingJieFuBen;
    // A death in the war-god tower revives in town at once.
    revivePlaces().marsTower = isInMarsTower;
    // On the forbidden area's maps the stage HUD takes the revive's place.
    revivePlaces().forbiddenAreaPanel = [] { return getKFFuBenFight_MainNode() != nullptr; };
}

// The unlock records answer the world's locks, and 9-39 messages kept on the story map wait
// for the next map set-up.
void registerFunctionUnlocks() {
    worldMsgHudHooks().functionLock = [](int function) {
        const FunctionRow* row = Lock_Function(function);
        if (!row) return FunctionLock{};
        return FunctionLock{.Learned = row->Learned, .msg = row->msg, .listed = true};
    };
    WorldHudHooks& hooks = worldHudHooks();
    hooks.selectUI = [select = hooks.selectUI](int mapId) {
        select(mapId);
        FunctionUnlock_MapSetUp(mapId);
    };
    addStateReset("function unlocks", [] {
        resetFunctionMenu();
        // The rows read from the unlock table go with the data tables they were read from.
        clearFunctionLimit();
        resetUnlockPopups();
    });
}

// The quest log's and the daily bounty's reward cells, the bounty's lock (function 53) and the
// overlay of its tier-complete effect.
void installQuestScreenHooks() {
    QuestScreenHooks& quests = questScreenHooks();
    quests.rewardCell = [](int64_t itemId, int64_t count) -> engine::Ref<engine::Widget> {
        if (!findItemBase(itemId)) return {};
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(itemId);
        cell->num()->setVisible(true);
        cell->num()->setString(Return_BigNum(static_cast<double>(count)));
        cell->setTouchEvent();
        return cell;
    };
    quests.lockedMessage = [](int function) -> std::optional<int> {
        auto it = Lock_Function_List().find(function);
        if (it == Lock_Function_List().end() || it->second.Learned) return std::nullopt;
        return it->second.msg;
    };
    quests.effectOverlay = getExpTestNode;
}

}  // namespace

void registerHud() {
    // The prologue hides and locks the head's buttons on the story map.
    storyHudHooks().headNode = getPlayerHeadNode;
    // The fashions' activation item check re-evaluates the head's red dot.
    superEquipHeadEffectHook() = PlayerHead_AddHeadEffect;
    // The title messages re-evaluate it too: a title waiting to be activated lights it.
    titleHeadEffectHook() = PlayerHead_AddHeadEffect;
    // The story instances' driver switches auto-fight and waits for the drops.
    storyHudHooks().isAutoFight = GetIsAutoFight;
    storyHudHooks().autoFight = [](std::optional<double> scale) {
        if (scale) {
            AutoFight_Leash(*scale);
        } else {
            AutoFight();
        }
    };
    storyHudHooks().canGetDropItem = g_GetCanGetDropItem;
    storyHudHooks().expNode = getExpNode;
    // The forced guide's rules open the function menu, slide the top row out and wait for the
    // new-function popup.
    storyHudHooks().menuOpen = get_Menu_State;
    storyHudHooks().toggleMenu = [] {
        if (engine::Node* head = getPlayerHeadNode()) do_functionList(head);
    };
    storyHudHooks().slideTopRowOut = set_ShangC_btnSlideOn;
    storyHudHooks().newFunctionOpen = Isable_UI_NewFunctionOpen;
    addModules("hud", [] {
        defineModule(std::string(kScreenModules) + "UI_SystemSet2", [] {
            loadSettingsModule();
            registerAutoFightSettings();
            registerAutoFight();
        });
        defineModule("src/Main/UI_FUNCTION", loadFunctionMenuModule);
        defineModule(kHudStripModule, loadTournamentModule);
        // The older auto-fight module: no loader step requests it.
        defineModule(kOldAutoFightModule, loadOldAutoFightModule);
        defineModule(kOldSystemSetModule, loadOldSystemSetModule);
        defineModule(kOldSysSetModule, loadOldSysSetModule);
    });
    FrameServices& frame = frameServices();
    frame.musicOn = [] { return g_GetBasicSetings().music; };
    frame.soundEffectsOn = [] { return g_GetBasicSetings().soundEffect; };
    worldHudHooks() = {
        .playerHead = UI_Player_Head,
        .autoAddBM = AutoAddBM,
        .closeComboKill = CloseUI_ComboKill,
        .closeIdleExpMarkers =
            [] {
                CloseUI_BubblePoint();
                CloseUI_BubblePoint1();
            },
        .setMapName = SetMapName,
        .selectUI = MainUi_selectUI,
        .uiType = MainUi_getUIType,
        // A screen bound to the map is pushed as any other.
        .pushBindMap = [](engine::Node* screen) { PushUI(screen); },
        .bossOptimize = Boss_optimize,
        .tournamentsIcon = PlayerHead_TournamentsIconDisplay,
        .expPending = [] { return !Exp_LastChange().empty(); },
        .displayExp = Display_Exp_InSec,
        .missionAniUpdate = PlayerHead_MissionAniUpdate,
        .addArrow = PlayerHead_AddArrow,
        .showOtherPlayers = [] { return g_GetBasicSetings().showPlayer; },
        .showOtherWings = [] { return g_GetBasicSetings().wings; },
        .showOtherPets = [] { return g_GetBasicSetings().showPet; },
        .playerRelation = g_palyer_relation,
        .interruptAutoAttack = InterruptAutoAttack,
        .showSpecialEffects = [] { return g_GetBasicSetings().specialEffects; },
        .stopAutoFight = [] { AutoFight_IsClose(); },
        .updateAutoFightBtn = UpdateAutoFightBtn,
        .activityVisible = g_SetActivityVisible,
        .autoFightMap = g_AutoFight_Map,
        .updatePlayerHead = UpdateUI_Player_Head,
        .clanHelpAble = UI_Player_Head_SetHelpAble,
        .isAutoFight = GetIsAutoFight,
    };
    WorldHudHooks& fights = worldHudHooks();
    fights.numDisplay = Player_NumDisplay;
    fights.fullScreenBeenAttack = showFullScreenBeenAttack;
    fights.reviveViewNew = [](const PlayerDieRecord& record) { PushUI(UI_ReviveViewNew(record)); };
    fights.mainRoleAlive = ReviveView_MainRoleAlive;
    // Auto-fight's revive check revives through the open dialog.
    setAutoFightReviveOperation(AutoFight_RelifeNew);
    fights.closeReviveMask = CloseUI_ReviveView_Mask;
    fights.updatePKModel = Update_PKModel;
    fights.updateBuffView = CBuffView::updateMainRoleStrips;
    fights.playerRelationWithInfo = g_palyer_relation_WithInfo;
    fights.relationScan = relationScan;
    firstPayHudHooks().g_upDateFirstPay = g_upDateFirstPay;
    installHudValueHooks();
    installSkillButtonHooks();
    installSkillGrowthHooks();
    installSkillOverviewHooks();
    addStateReset("hud values", resetHudValues);
    worldHudHooks().autoFight = AutoFight;
    addStateReset("settings", [] {
        resetSystemSet();
        resetPlayInfoSet();
        resetCapabilitySet();
        resetOldSettings();
        resetSettingsModule();
    });
    addStateReset("auto-fight", resetAutoFight);
    addStateReset("auto-fight settings", [] {
        resetOldAutoFight();
        resetAutoFightPanels();
        resetAutoFightSettings();
    });
    // The better-treasure prompts post into the treasure reminder queue from the start.
    betterTreasureReminderGone() = [](int64_t id) { UpdateKeyEvent_Tips(kTipsTreasure, id, false); };
    betterTreasureReminderPost() = [](int64_t id, bool on, bool clearAll) {
        UpdateKeyEvent_Tips(kTipsTreasure, id, on, clearAll ? 1 : 0);
    };
    // The pets' red dots and the pet frame's place on the HUD.
    petHudHooks().setTipsBar = set_tips_Bar;
    petHudHooks().functionTipsShow = Function_Tips_Show;
    petHudHooks().pushUIMain = PushUI_Main;
    petHudHooks().lockedFunctionMessage = [](int function) -> std::optional<int> {
        const FunctionRow* row = Lock_Function(function);
        if (!row || row->Learned) return std::nullopt;
        return row->msg;
    };
    petHudHooks().tipsGroup = [](const std::string& name) {
        auto it = Function_Tips_Show_Group().find(name);
        return it != Function_Tips_Show_Group().end() && it->second;
    };
    petHudHooks().setTipsGroup = [](const std::string& name, bool on) {
        Function_Tips_Show_Group()[name] = on;
    };
    // The daily activities' HUD dot, reminder slots, idle-experience screen and comment button.
    activityHudHooks().functionTipsShow = Function_Tips_Show;
    activityHudHooks().keyEventTips = [](int kind, int64_t id, bool on) {
        UpdateKeyEvent_Tips(kind, id, on);
    };
    activityHudHooks().guaJiSend = UI_GuaJiSend;
    activityHudHooks().updateCommentBtn = g_updateCommentBtn;
    // The equipment screens' red dots, unlock flags and the hub's closing hook.
    equipHudHooks().functionTipsShow = Function_Tips_Show;
    equipHudHooks().setTipsBar = set_tips_Bar;
    equipHudHooks().functionLearned = functionLearned;
    equipHudHooks().functionMessage = [](int function) -> std::optional<int> {
        const FunctionRow* row = Lock_Function(function);
        if (!row) return std::nullopt;
        return row->msg;
    };
    equipHudHooks().updateOpenServiceActivity = g_UpdateOpenService_Activity;
    // The formations' red dot and the lock of their function.
    deployHudHooks().setTipsBar = set_tips_Bar;
    deployHudHooks().functionTipsShow = Function_Tips_Show;
    deployHudHooks().functionLearned = functionLearned;
    deployHudHooks().functionMessage = [](int function) {
        const FunctionRow* row = Lock_Function(function);
        return row ? row->msg : 0;
    };
    // The realm levels' red dots, the screen's closing hook and the trial's town revive.
    realmHooks().setTipsBar = set_tips_Bar;
    realmHooks().functionTipsShow = Function_Tips_Show;
    realmHooks().updateOpenServiceActivity = g_UpdateOpenService_Activity;
    installRealmRevivePlace();
    // The event families' buttons and the idle-map dialog of the go-to-feature jump.
    EventHudHooks& events = eventHudHooks();
    events.setOpenActivityVisible = g_SetOpenActivityVisible;
    events.setOperatingActivity = g_SetOperatingActivity;
    events.setMergeActivity = g_SetMergeActivity;
    events.setFestivalActivity = g_SetFestivalActivity;
    events.setLuckyDialActivity = g_SetLuckyDialActivity;
    events.setLotteryActivity = g_SetLotteryActivity;
    events.setPlayerChargeActivity = g_SetPlayerChargeActivity;
    events.setPlayerSpendActivity = g_SetPlayerSpendActivity;
    events.setLuckyStar2 = g_SetLuckyStar2;
    events.setBigRich = g_SetBigRich;
    events.setServerRankCharge = g_SetServerRankCharge;
    events.setServerRankSpend = g_SetServerRankSpend;
    events.guaJiSend = [] { return UI_GuaJiSend(); };
    // The lucky stars' button and captions and the wheels' red dots.
    lotteryHudHooks().setLuckyStar = g_SetLuckyStar;
    lotteryHudHooks().setLuckyTime = g_SetLuckyTime;
    lotteryHudHooks().setLucky2Time = g_SetLucky2Time;
    lotteryHudHooks().functionTipsShow = Function_Tips_Show;
    attachCloseAll("CloseUI_AutoFightSet2", CloseUI_AutoFightSet2);
    attachCloseAll("CloseUI_PickupSet", CloseUI_PickupSet);
    attachCloseAll("CloseUI_SystemSet2", CloseUI_SystemSet2);
    // The world's first creation also starts the potion timer for the run.
    worldHudHooks().autoAddBM = AutoAddBM;
    setInstantPotionChanged([](int64_t) { showAutoFightPotionName(); });
    addStateReset("auto potions", resetAutoPotion);
    addStateReset("fight display", resetCombatHud);
    // The reset puts the revive places back to their defaults; the realm trial's is the wiring's.
    addStateReset("revive dialog", [] {
        resetRevive();
        installRealmRevivePlace();
    });
    // The revive dialog asks the instance HUD where the role stands (again after its reset).
    installReviveInInstance();
    addStateReset("revive in an instance", installReviveInInstance);
    addStateReset("gift code", resetGiftCode);
    addStateReset("idle play", resetIdleExp);
    addStateReset("cross-server HUD", resetCrossServerHud);
    attachCloseAll("CloseUI_GuaJiSend", CloseUI_GuaJiSend);
    attachCloseAll("CloseUI_PackageCode", CloseUI_PackageCode);
    registerFunctionUnlocks();
    addStateReset("combo counter", resetComboKill);
    instanceHudHooks() = {
        .openComboCounter = UI_ComboKill,
        .updateComboCounter = UpdateUI_ComboKill,
        .comboMultiplier = throughIconnum,
        .autoFight = [](double scale) { scale > 1 ? AutoFight_Leash(scale) : AutoFight(); },
        .autoFightRuns = GetIsAutoFight,
        .canGetDropItem = g_GetCanGetDropItem,
        .buffView = UI_PlayerHeader_BuffParent,
        .activityPos = g_getActivityPos,
        .hudExists = [] { return getPlayerHeadNode() != nullptr; },
        .forbiddenAreaIcon = [] { return FindWidByTagEx(getPlayerHeadNode(), hudtag::kKfZone); },
        .forbiddenAreaLabel = [] { return FindWidByTagEx(getPlayerHeadNode(), hudtag::kKfZoneCaption); },
        .sortTopRow = [] {
            if (getPlayerHeadNode()) BtnSort();
        },
        .featureSwitch = [] { return Php_Fun_Limit; },
    };
    // The event-family setters re-lay the top row with the frame's packing rule.
    topRowRelayout() = [] {
        if (getPlayerHeadNode()) BtnSort();
    };
    bossHudHooks().keyEventTips = [](int kind, int64_t id, bool on, int64_t type) {
        UpdateKeyEvent_Tips(kind, id, on, type);
    };
    addStateReset("buff views", resetBuffViews);
    addStateReset("role menu", resetRoleMenu);
    registerHudGuideButtons();
    hudMenuOpen() = get_Menu_State;
    skillBarHooks().weaponBanner = PlayerHead_QHWQ_Ani;
    comingFunctionScreen() = UI_IsComing;
    chatStripSink() = Msg_Chat_In;
    chatHudHooks() = {
        .mainFunctionNotice = ShowMsg_UI_Main_Function,
        .keyEventTips = [](int kind, int64_t id, bool on,
                           int64_t extra) { UpdateKeyEvent_Tips(kind, id, on, extra); },
        .lockedFunctionMsg = lockedFunctionMsg,
        .applyFriendsAsk = Set_ApplyFriendsAsk,
        .unreadChatTint = tintChatButtonUnread,
    };
    questAcceptHud() = [](const std::string& name, int64_t offset, int64_t kind, int64_t row,
                          bool quiet) { PHead_AcceptMission(name, offset, kind, row, quiet); };
    zjCompleteHeadPanel() = getPlayerHeadNode;
    addStateReset("HUD strip", resetHudStrip);
    addStateReset("PK mode chooser", resetAttackMode);
    addStateReset("main HUD", [] {
        resetMainHud();
        resetPlayerHead();
        resetExpBar();
        resetMainUi();
        resetHudButtons();
    });
    installQuestScreenHooks();
    // The dreamland: the skill bar's call opens its door and reads the attempts left, the
    // revive dialog asks for its fight maps, its 2-138 asks for the HUD's tips.
    skillButtonHooks().openDreamland = [] { PushUI(UI_Dreamland()); };
    skillButtonHooks().dreamlandLeftTimes = g_getLeftTimes;
    revivePlaces().dreamland = g_ifInDreamlandFuben;
    // On the soul-banner copy's map the copy's own popup waits out the revive.
    revivePlaces().oldCopyDeathTips = [](const std::string& killer) {
        PushUI(UI_Multiplayer_FuBen_FightTips(killer));
    };
    keepWiredRevivePlaces();
    realmHooks().checkIfOpenDreamlandTips = g_checkIfOpenDreamlandTips;
    quickSwitchHudHooks() = {.shopIcon = Set_Shop_ICON, .firstPayIcon = g_setFirstPayVisibleB};
    // Drops fly to the head's bag button; the drop manager asks auto-fight's state and
    // pick-up filter.
    ItemStoreHooks& items = itemStoreHooks();
    items.hudHead = getPlayerHeadNode;
    items.autoFightRuns = g_GetAutoState;
    items.autoCollects = g_can_collect;
}

}  // namespace client
