// What the world asks of the features above it. The features are built on the world, so the
// world reaches them only through these hooks, which each feature installs when it registers
// (its Register.cpp). The world calls them in its own order, from the one function that calls
// them (the map switch's steps stay in GameScene_SetMap, world creation's in createWorld). A
// hook not installed does nothing and answers "none".
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/frame/DataTables.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace netData {
class stSeeDropItem;
}  // namespace netData

namespace client {

struct Actor_Data;

// The map switch (GameScene_SetMap), the end of a map's loading and the frame loop: the
// map-bound screens of the features, closed as a map is left and opened as the new one asks.
// A hook that returns a screen gives it for the world to push; null: none.
struct MapSwitchHooks {
    // Leaving the map (the shop, the instances, the clan, the realm, the duels, the story).
    std::function<void()> closeMysteryShop = [] {};
    std::function<void()> closeInstanceHud = [] {};
    std::function<void()> closeCrossServerInstanceHud = [] {};
    std::function<void()> closeClanBossHud = [] {};
    std::function<void()> closeRealmTrialHud = [] {};
    std::function<void()> closeDreamlandHud = [] {};
    // The realm's pending clone look is forgotten.
    std::function<void()> forgetPendingLook = [] {};
    // The siege's rank and fight HUDs.
    std::function<void()> closeSiegeHuds = [] {};
    std::function<void()> closeBossChallenge = [] {};
    // Leaving the prologue for the novice map: the story's data go.
    std::function<void()> clearStoryData = [] {};
    std::function<void()> closeFirstQuestHint = [] {};
    // Leaving the war-god tower: its screen comes back.
    std::function<engine::Node*()> marsTowerScreen = []() -> engine::Node* { return nullptr; };

    // The new map: the drop list cleared, the skill bar's widgets shown (on the first entry of
    // the game only its skills are hidden) and the first-entry mark read and cleared.
    std::function<void()> clearDrops = [] {};
    std::function<void(bool firstEntry)> showSkillBarWidgets = [](bool) {};
    std::function<bool()> takeFirstEntry = [] { return false; };

    // What the new map asks for: the boss room's panel, the demon-burial panel, the quest
    // tracker hidden on battle maps, the beast-hunt panel (its time in milliseconds), the
    // soul-banner and new-copy HUDs, the kill-spree panel, the story's HUD, the prologue, the
    // war-god tower's fight info, and the tournament's screen with cross-server mode.
    std::function<engine::Node*(int64_t monsterId)> bossRoomPanel =
        [](int64_t) -> engine::Node* { return nullptr; };
    std::function<void()> closeBossRoomPanel = [] {};
    std::function<void(bool shown)> demonBurialPanel = [](bool) {};
    std::function<void()> hideQuestTracker = [] {};
    std::function<engine::Node*(int64_t msLeft)> beastHuntPanel =
        [](int64_t) -> engine::Node* { return nullptr; };
    std::function<void()> closeBeastHuntPanel = [] {};
    std::function<engine::Node*()> soulBannerHud = []() -> engine::Node* { return nullptr; };
    std::function<void()> closeSoulBannerHud = [] {};
    std::function<engine::Node*()> newCopyHud = []() -> engine::Node* { return nullptr; };
    std::function<void()> closeNewCopyHud = [] {};
    std::function<void()> killSpreePanel = [] {};
    std::function<void()> openStoryHud = [] {};
    std::function<void()> startPrologue = [] {};
    std::function<void()> checkMarsTowerInfo = [] {};
    std::function<engine::Node*()> enterTournament = []() -> engine::Node* { return nullptr; };
    std::function<void()> leaveTournament = [] {};

    // The map has loaded: the idle map's HUD.
    std::function<void(int mapId)> idleMapHud = [](int) {};
    // The frame loop's HUD step: the memoir and clan quest marks over NPCs (every 0.5 s) and
    // the quest tracker's finger hint.
    std::function<void()> npcQuestMarks = [] {};
    std::function<void(double dt)> fingerHint = [](double) {};
};

MapSwitchHooks& mapSwitchHooks();

// World creation (createWorld): a pending stage reward of the forbidden area is offered, and
// the clan items are recounted every two seconds.
struct WorldCreationHooks {
    std::function<void()> offerStageReward = [] {};
    std::function<void()> recountClanItems = [] {};
};

WorldCreationHooks& worldCreationHooks();

// The features' state that the world's walks, taps, map screens and plates read and set.
struct WorldStateHooks {
    // The skill bar's root, where the walk's move marker hangs; null without a bar.
    std::function<engine::Node*()> skillBarNode = []() -> engine::Node* { return nullptr; };
    // The skill bar's selected target (none: nothing selected); selecting another moves the
    // level label and redraws both actors.
    std::function<std::optional<ActorKey>()> selectedTarget = [] {
        return std::optional<ActorKey>();
    };
    std::function<void(const std::optional<ActorKey>& key)> selectTarget =
        [](const std::optional<ActorKey>&) {};
    // The NPC template a tap touched first (none: the tap touched no NPC).
    std::function<void(std::optional<int> modelId)> firstTouchNpc = [](std::optional<int>) {};
    // Cross-server mode (the tournament's map), the player's reincarnation level and whether
    // the sword is the active weapon.
    std::function<bool()> crossServerMode = [] { return false; };
    std::function<int()> reincarnationLevel = [] { return 0; };
    std::function<bool()> swordActive = [] { return false; };
    // A walk to a treasure dig: its marker is the dig's, once.
    std::function<bool()> takeTreasureDigWalk = [] { return false; };
};

WorldStateHooks& worldStateHooks();

// What the world's walks, taps and map screens tell the features above.
struct WorldNoticeHooks {
    // The main role stands on a cell (the story's triggers), a step of it breaks a running
    // treasure dig, a joystick step closes the prologue's hint page and a joystick touch
    // removes the skill bar's auto-walk marker.
    std::function<void(int64_t x, int64_t y)> mainRoleCell = [](int64_t, int64_t) {};
    std::function<void()> breakTreasureDig = [] {};
    std::function<void()> closeStoryHint = [] {};
    std::function<void()> removeAutoWalkMarker = [] {};
    // The map change's loading screen closes the activity lists.
    std::function<void()> closeActivityLists = [] {};
    // The server switch: the auto-fight button for the new cell.
    std::function<void()> autoFightButton = [] {};
    // The level-up effect joins the quest toast queue.
    std::function<void()> levelUpToast = [] {};
    // The teleport cost question's confirm: the quest tracker's teleport.
    std::function<void()> teleport = [] {};
    // The map screen: the fly flag, the selected map, the quest route number the walk reports
    // and the mark that the quest walk changed.
    std::function<void(int value)> mapFly = [](int) {};
    std::function<void(int mapId)> mapSelected = [](int) {};
    std::function<void(int route)> questRoute = [](int) {};
    std::function<void()> questChanged = [] {};
};

WorldNoticeHooks& worldNoticeHooks();

// The world's message module and its resets: the handlers it registers for a feature, and the
// features' state that the world's messages and actors fill, cleared in the world's resets in
// their order.
struct WorldResetHooks {
    // The world's message module registers the talisman lottery's handlers.
    std::function<void()> talismanHandlers = [] {};
    // With the world's message state: the talisman lottery, the skill list, the quest
    // services, the social calls, the pet frame, the duel calls and the idle map's time.
    std::function<void()> talismanLottery = [] {};
    std::function<void()> skillList = [] {};
    std::function<void()> questServices = [] {};
    std::function<void()> socialCalls = [] {};
    std::function<void()> petHead = [] {};
    std::function<void()> duelCalls = [] {};
    std::function<void()> idleMapTime = [] {};
    // With the world: the skill table, the treasure screens, the skill bar's targets and its
    // casting.
    std::function<void()> skillTable = [] {};
    std::function<void()> treasureScreens = [] {};
    std::function<void()> skillTargets = [] {};
    std::function<void()> skillCasting = [] {};
    // With the actor drawing: the active weapon.
    std::function<void()> activeWeapon = [] {};
    // With the plates: the siege colours, the beast's countdown and the bond button's redraws.
    std::function<void()> siegeColours = [] {};
    std::function<void()> beastCountdown = [] {};
    std::function<void()> bondButtonRedraws = [] {};
};

WorldResetHooks& worldResetHooks();

// What an actor reads of an item template: a drop's name and pick-up category (1..7), and the
// icon number and quality of a drop or a magic weapon.
struct ItemTemplateLook {
    std::string Name;
    int ModelID = 0;
    int dwMaterialType = 0;
    int Proptypeselection = 0;
};

// What the actors, their plates, their looks and the walks' arrivals ask of the features and
// the item store above.
struct ActorHooks {
    // The item store: an item template (none: no row), a drop actor's node drawn on its
    // sender, a removed actor leaving the pick-up lists, a reached drop picked up, and the drop
    // of a server id forgotten.
    std::function<std::optional<ItemTemplateLook>(int64_t templateId)> itemTemplate =
        [](int64_t) { return std::optional<ItemTemplateLook>(); };
    std::function<void(engine::Node* sender, const netData::stSeeDropItem* item)> addDropNode =
        [](engine::Node*, const netData::stSeeDropItem*) {};
    std::function<void(const ActorKey& key)> forgetDrop = [](const ActorKey&) {};
    std::function<void(const ActorKey& key)> pickUpDrop = [](const ActorKey&) {};
    std::function<void(int64_t tmpId)> removeDrop = [](int64_t) {};
    // A new monster: it may become the realm trial's boss, it drops in on the new copies'
    // maps, and the dreamland dresses it in its pending clone look.
    std::function<void(const ActorKey& key)> realmTrialBoss = [](const ActorKey&) {};
    std::function<bool()> copyDropInMap = [] { return false; };
    std::function<void(const ActorKey& key)> dressAsClone = [](const ActorKey&) {};
    // A look: the mount's look at its flight level (0: the mount itself), the main role's pet
    // naming the pet frame, and the first look of the run synchronising the clan quest.
    std::function<int64_t(int64_t rideId, int64_t flyLevel)> mountLook =
        [](int64_t, int64_t) { return int64_t{0}; };
    std::function<void(const std::string& name, int64_t step)> petFrameName =
        [](const std::string&, int64_t) {};
    std::function<void()> clanQuestSync = [] {};
    // The plates: the main role's new name, level or realm refreshes the realm trial's dot and
    // redraws the bond-skill button; the siege colours names itself while it runs; a title's
    // picture; the roaming beast's seconds left.
    std::function<void()> realmTrialDot = [] {};
    std::function<void(std::optional<int64_t> skillId, bool noCooldown)> bondSkillButton =
        [](std::optional<int64_t>, bool) {};
    std::function<bool()> siegeColours = [] { return false; };
    std::function<engine::Ref<engine::Node>(int64_t titleId, const ActorKey& tag)> titlePicture =
        [](int64_t, const ActorKey&) { return engine::Ref<engine::Node>(); };
    std::function<int64_t()> beastSecondsLeft = [] { return int64_t{0}; };
    // The main role's arrivals: a queued cast, the quest's auto-fight, a treasure dig.
    std::function<void(int64_t rowKey)> cast = [](int64_t) {};
    std::function<void(bool on, int64_t index, int64_t kind)> questAutoFight =
        [](bool, int64_t, int64_t) {};
    std::function<void()> treasureDig = [] {};
    // The main role next to an NPC: the skill bar's touched NPC, whether a quest dialog is
    // open, the story's NPC reach, and the skill bar redrawn (force: its slots rebuilt).
    std::function<void(int64_t modelId, const ActorKey& npc)> npcTouched =
        [](int64_t, const ActorKey&) {};
    std::function<bool()> questDialogOpen = [] { return false; };
    std::function<void()> storyNpcReach = [] {};
    std::function<void(bool force)> skillBar = [](bool) {};
    // A step of the main role redraws the main-line and bounty quest marks over NPCs.
    std::function<void()> endQuestMarks = [] {};
};

ActorHooks& actorHooks();

// What the casts, hits and statuses ask of the skills above: the skill and status rows (a row
// key, a row by id and level, by key, the first of a skill), a row's effect field, the skill
// effects they play; and of the features they refresh.
struct CombatHooks {
    std::function<std::optional<int64_t>(int64_t skillId, int64_t level)> skillRowKey =
        [](int64_t, int64_t) { return std::optional<int64_t>(); };
    std::function<const DataRow*(int64_t skillId, int64_t level)> skillRow =
        [](int64_t, int64_t) -> const DataRow* { return nullptr; };
    std::function<const DataRow*(int64_t rowKey)> skillRowByKey =
        [](int64_t) -> const DataRow* { return nullptr; };
    std::function<const DataRow*(int64_t skillId)> firstSkillRow =
        [](int64_t) -> const DataRow* { return nullptr; };
    std::function<std::optional<int64_t>(int64_t statusId, int64_t level)> statusRowKey =
        [](int64_t, int64_t) { return std::optional<int64_t>(); };
    std::function<const DataRow*(int64_t statusId, int64_t level)> statusRow =
        [](int64_t, int64_t) -> const DataRow* { return nullptr; };
    std::function<const DataRow*(int64_t rowKey)> statusRowByKey =
        [](int64_t) -> const DataRow* { return nullptr; };
    // The effect or projectile a row's field names: its text, or the decimal text of a
    // number; "0" and the empty text are none.
    std::function<std::optional<std::string>(const DataRow& row, const std::string& field)>
        effectField = [](const DataRow&, const std::string&) {
            return std::optional<std::string>();
        };
    // A skill effect on an actor's node (direction -1: as the owner faces), a status effect's
    // node, and the poison-ball burst's node.
    std::function<void(engine::Node* actorNode, const ActorKey& owner, const std::string& effect,
                       int direction, std::optional<int64_t> skill,
                       std::optional<ActorKey> attacker)>
        playEffect = [](engine::Node*, const ActorKey&, const std::string&, int,
                        std::optional<int64_t>, std::optional<ActorKey>) {};
    std::function<engine::Ref<engine::Node>(const std::string& folder, const std::string& name,
                                            const ActorKey& owner)>
        statusEffect = [](const std::string&, const std::string&, const ActorKey&) {
            return engine::Ref<engine::Node>();
        };
    std::function<engine::Ref<engine::Node>(int count, double speed, double maxLength)>
        poisonBurst = [](int, double, double) { return engine::Ref<engine::Node>(); };
    // Status 10200 on the main role shows the special skill, and its end hides it.
    std::function<void(bool shown)> specialSkill = [](bool) {};
    // A cast in offline mode, and one on the prologue map, go to the story's own fights.
    std::function<void(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                       const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing)>
        offlineCast = [](const std::optional<ActorKey>&, std::optional<int64_t>,
                         const std::optional<ActorKey>&, int64_t, int64_t, int) {};
    std::function<void(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                       const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing)>
        prologueCast = [](const std::optional<ActorKey>&, std::optional<int64_t>,
                          const std::optional<ActorKey>&, int64_t, int64_t, int) {};
    // Whether an arena bout runs (its attackers do not count as the map's).
    std::function<bool()> arenaBout = [] { return false; };
    // Status 31000 coming or going refreshes the treasure-slot screen; the tower's boss
    // changing its element shows the element's text; a PK value change refreshes the role
    // equipment panel and its attribute page.
    std::function<void()> treasureSlots = [] {};
    std::function<void(const std::string& text)> towerElement = [](const std::string&) {};
    std::function<void()> rolePanel = [] {};
};

CombatHooks& combatHooks();

// What the value and skill messages of the main role refresh in the features above.
struct ValueHooks {
    // A money value: the bag's money lines, the mall's and the recharge screen's, and the
    // five-element shop's spirit stones.
    std::function<void()> bagMoney = [] {};
    std::function<void()> shopMoney = [] {};
    std::function<void()> fiveElementShopMoney = [] {};
    // The activity red dot (whether the daily activities want it) and the activity panel.
    std::function<bool()> activityRedDot = [] { return false; };
    std::function<void()> activityPanel = [] {};
    // A level-up: the tracker's hand-in effect and rows; the first-recharge screen offered
    // (null: none), the clan quest asked for, the dreamland's icon shown, the personal
    // instances listed between the two levels; and the map's walk limits.
    std::function<void()> levelUpTracker = [] {};
    std::function<engine::Node*()> firstRechargeScreen = []() -> engine::Node* { return nullptr; };
    std::function<void()> clanQuest = [] {};
    std::function<void()> dreamlandIcon = [] {};
    std::function<void(int64_t oldLevel, int64_t newLevel)> personalInstances =
        [](int64_t, int64_t) {};
    std::function<void(int mapId)> mapWalkLimits = [](int) {};
    // The fight value shown once after a burst of ability messages; the red dots of
    // strengthening, of the role equipment and of enchanting; the consignment's yuanbao.
    std::function<void(int64_t score)> fightValue = [](int64_t) {};
    std::function<void()> strengthenDot = [] {};
    std::function<void()> roleEquipDot = [] {};
    std::function<void()> enchantDot = [] {};
    std::function<void()> consignmentYuanbao = [] {};
    // The entry (2-64): the active weapon (silently), and the story step recorded.
    std::function<void(int activePos)> activeWeapon = [](int) {};
    std::function<void(int64_t step)> storyStep = [](int64_t) {};
    // The pet's health (the fraction lost) reaches the pet frame.
    std::function<void(double lostFraction)> petHealth = [](double) {};
    // The skill messages: a skill learnt, and the cast lock released.
    std::function<void(int64_t skillId, int64_t level)> skillLearnt = [](int64_t, int64_t) {};
    std::function<void()> skillsReady = [] {};
};

ValueHooks& valueHooks();

// What the world's other messages ask of the features above: notices, the VIP level and
// value, the idle map's time, the guide steps, the wave countdown.
struct WorldMessageHooks {
    // A notice's chat line: a system line of the type, speaker and text, sent at the time
    // (seconds since 1970).
    std::function<void(int64_t type, const std::string& name, const std::string& text,
                       int64_t sentAt)>
        systemChatLine = [](int64_t, const std::string&, const std::string&, int64_t) {};
    // A new VIP level redraws the quest tracker's open page.
    std::function<void()> vipTracker = [] {};
    // The VIP value: the VIP screen (null: none), and the bag window and item tip closed.
    std::function<engine::Node*()> vipScreen = []() -> engine::Node* { return nullptr; };
    std::function<void()> closeBagWindow = [] {};
    // The idle map's seconds left (negative: none) restart the copy HUD's countdown.
    std::function<void(int64_t secondsLeft)> idleMapTime = [](int64_t) {};
    // A forced guide step goes to the story's guide.
    std::function<void(int64_t funcId, int64_t step)> guideStep = [](int64_t, int64_t) {};
    // The not-enough-yuanbao dialog (null: none).
    std::function<engine::Node*()> notEnoughYuanbao = []() -> engine::Node* { return nullptr; };
    // The activity's wave countdown.
    std::function<void(int64_t wave)> nextWave = [](int64_t) {};
};

WorldMessageHooks& worldMessageHooks();

// What an NPC click asks of the features above, by the NPC's function or kind.
struct NpcClickHooks {
    // The statue: whether the viewed player's details are known, and showing them.
    std::function<bool(const std::string& name)> knownRole = [](const std::string&) {
        return false;
    };
    std::function<void(const std::string& name)> roleDetail = [](const std::string&) {};
    // The tournament NPC asks for the bracket of the running stage.
    std::function<void()> askBracket = [] {};
    // The instance NPCs: an instance's entry dialog by its type name, the hub on a page, the
    // war-god tower (null: none).
    std::function<engine::Node*(const std::string& typeName)> instanceEntry =
        [](const std::string&) -> engine::Node* { return nullptr; };
    std::function<engine::Node*(int page)> instanceHub = [](int) -> engine::Node* {
        return nullptr;
    };
    std::function<engine::Node*()> towerScreen = []() -> engine::Node* { return nullptr; };
    // The warehouse NPC asks for the warehouse; the blessing NPC's screen (null: none).
    std::function<void()> warehouse = [] {};
    std::function<engine::Node*()> blessingScreen = []() -> engine::Node* { return nullptr; };
    // The beast-hunt NPC's dialog.
    std::function<void(int64_t tmpId, int64_t model, int64_t x, int64_t y)> beastDialog =
        [](int64_t, int64_t, int64_t, int64_t) {};
    // In offline mode the story takes the click.
    std::function<void(const ActorKey& npc)> offlineClick = [](const ActorKey&) {};
    // The memoir quests waiting for the NPC open their dialogs (true when one did); after the
    // visit the quests mark the bounty and clan NPCs and open the clan NPC's dialog.
    std::function<bool(const Actor_Data& npc)> memoirDialogs = [](const Actor_Data&) {
        return false;
    };
    std::function<void(const Actor_Data& npc, const Actor_Data& role)> visited =
        [](const Actor_Data&, const Actor_Data&) {};
};

NpcClickHooks& npcClickHooks();

}  // namespace client
