/*
 * Fills the shared hook table through which the skill bar's buttons reach auto-fight, movement,
 * quests, pets, items and the instance screens. Installing only stores functions; each runs when
 * its hook is called. Hooks whose signature already fits are assigned directly, the others are
 * small lambdas that fix arguments or push the screen a constructor returns.
 */
#include "client/hud/SkillButtonWiring.h"

#include "client/copies/CopyScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/AutoFight.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemScreens.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestHud.h"
#include "client/skills/SkillHooks.h"
#include "client/story/StoryCalls.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "client/world/TapInput.h"

namespace client {
namespace {

// The transform's afterimages: a ghost every 0.15 s living 0.5 s.
constexpr double kGhostInterval = 0.15;
// Longer than the interval, so the ghosts overlap: a new one every 0.15 s with 0.5 s to live
// leaves three or four at a time once the trail is running.
constexpr double kGhostLife = 0.5;
// The queued action that talks to every NPC within two cells on arrival.
constexpr int64_t kTalkOnArrival = -1;

}  // namespace

void installSkillButtonHooks() {
    // Must stay a reference: the assignments have to land in the shared table, not in a copy.
    // Installing again overwrites the same entries.
    SkillButtonHooks& hooks = skillButtonHooks();
    hooks.isAutoFight = GetIsAutoFight;
    hooks.toggleAutoFight = [](std::optional<double> leash) {
        // Tests whether a leash was given, not its value: a leash of 0 still goes to
        // AutoFight_Leash, and only an absent one reaches AutoFight.
        if (leash) {
            AutoFight_Leash(*leash);
        } else {
            AutoFight();
        }
    };
    // The six drivers in order: the instance HUD's two, the story HUD's two and the new copies'
    // HUD's walk and engage flags.
    hooks.autoRunDrivers = [](bool autoFight) {
        setBTmp(autoFight);
        setSpecialMark(autoFight);
        setJuQingSpecialMark(autoFight);
        setJuQinfTmp(autoFight);
        setbTemp(autoFight);
        setbNewFuBenSpecialMark(autoFight);
    };
    hooks.setUnFightMode = setUnFightMode;
    hooks.askFuBenTrips = [](const std::string& richText, std::function<void()> onOk) {
        PushUI(UI_FuBen_Trips(richText, std::move(onOk), nullptr));
    };
    hooks.openPetPractice = [] { PushUI(UI_PetPractice()); };
    hooks.startAfterimages = [](double seconds) {
        Player_Effect_Shadow(std::nullopt, seconds, kGhostLife, kGhostInterval);
    };
    hooks.stopAfterimages = [] { Player_Effect_Shadow_Stop(); };
    hooks.walkToNpc = [](int64_t x, int64_t y) {
        Player_RunTo(Player_GetMainRole(), x, y, false, true, true, true);
        // Queued after the run has been ordered, so the talk follows the walk.
        Player_Action_List(std::nullopt, kTalkOnArrival);
    };
    // Reads SpanService at each call, so a change after installation is seen; storing the value
    // here would freeze it.
    hooks.crossServer = [] { return SpanService; };
    hooks.missionListVisible = SetVisibleUI_UI_Mission_List;
    hooks.askWastelandExit = [] { PushUI(UI_YZ_Exit()); };
    hooks.bossListItem = ListView_YZ_LandListItem;
    hooks.redrawBossRow = [](int row) { UpdateUI_YZ_LandListItem(row); };
    hooks.bossInfoMoveRight = UIBossInfo_MoveRight;
    hooks.openEquipDevelop = [] { PushUI(UI_Equip_Develop()); };
    hooks.openBag = [] {
        // The bag constructor's result is checked first, so a null root is not pushed.
        if (engine::Node* bag = UI_BagWnd()) PushUI(bag);
    };
}

}  // namespace client
