// What the skills ask of the rest of the client, installed by the HUD (which may reach all of
// it) when it registers; until then each hook does nothing, the questions answer "no", every
// function counts as open, the bag is empty and the lists are empty:
// - SkillButtonHooks: what the skill bar's extra buttons ask: the HUD's auto-fight and the
//   auto-run drivers of the instance HUDs, the world's walk, pause and afterimages, the
//   casting's ground marker and aimed-cast state, and the screens the side panel and the call
//   icons open; QuickSwitchHudHooks: the HUD icons the quick-switch bar hides;
// - SkillGrowthHooks: what the skill growth screens ask: the function unlocks and the HUD's
//   red-dot flags, and the sword and staff breakthrough dialogs (the breakthrough installs
//   them);
// - SkillOverviewHooks: what the breakthrough overview, its dialogs and the skill overview tabs
//   ask: the function unlocks, the bag, the item cells and the material sources, the wing, pet
//   and formation screens and skill lists, and the growth screens' close hook.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

struct SkillButtonHooks {
    // Auto-fight: whether it runs, and the toggle (a leash scale, or the plain rectangle).
    std::function<bool()> isAutoFight = [] { return false; };
    std::function<void(std::optional<double> leashScale)> toggleAutoFight = [](std::optional<double>) {};
    // The six auto-run drivers of the instance, story and copy HUDs, each told the new state,
    // in the order setBTmp, setSpecialMark, setJuQingSpecialMark, setJuQinfTmp, setbTemp,
    // setbNewFuBenSpecialMark.
    std::function<void(bool autoFight)> autoRunDrivers = [](bool) {};

    // The world: the 2 s pause of the automatic attack, the main role's afterimages, the walk
    // that passes NPCs and stops a cell short, followed by the talk on arrival.
    std::function<void()> setUnFightMode = [] {};
    std::function<void(double seconds)> startAfterimages = [](double) {};
    std::function<void()> stopAfterimages = [] {};
    std::function<void(int64_t x, int64_t y)> walkToNpc = [](int64_t, int64_t) {};

    // The casting: the ground marker of a skill row shown and hidden, the aimed-cast state
    // cleared.
    std::function<void(int64_t rowKey)> showSkillArea = [](int64_t) {};
    std::function<void()> hideSkillArea = [] {};
    std::function<void()> cancelAimedCast = [] {};

    // The call icons: the two-button question (rich text, what a confirm runs), the screens
    // it opens, the dreamland attempts left and the cross-server mode.
    std::function<void(const std::string& richText, std::function<void()> onOk)> askFuBenTrips =
        [](const std::string&, std::function<void()>) {};
    std::function<void()> openPetPractice = [] {};
    std::function<void()> openDreamland = [] {};
    std::function<int()> dreamlandLeftTimes = [] { return 0; };
    std::function<bool()> crossServer = [] { return false; };

    // The side panel: the older bag view (with its item tip) closed, the quest tracker shown
    // or hidden, the wasteland exit question, the boss rows of the list.
    std::function<void()> closeOldBagView = [] {};
    std::function<void(bool visible)> missionListVisible = [](bool) {};
    std::function<void()> askWastelandExit = [] {};
    // The row module of the boss list (its rows read the list's YZ_BossEntry entries) and
    // the redraw of one built row; without a module the list is not built.
    ListFunction bossListItem;
    std::function<void(int row)> redrawBossRow = [](int) {};

    // The folded function menu opening (true) or closing (false): the boss-room panel slides
    // out and hides its toggle, or shows the toggle again.
    std::function<void(bool opening)> bossInfoMoveRight = [](bool) {};

    // The bag and the equipment development hub.
    std::function<void()> openBag = [] {};
    std::function<void()> openEquipDevelop = [] {};
};

SkillButtonHooks& skillButtonHooks();

// What the quick-switch bar asks of the HUD, which installs it: the shop icon and the
// first-pay icon hidden while the bar is open (online). Unset: nothing.
struct QuickSwitchHudHooks {
    std::function<void(bool)> shopIcon;
    std::function<void(bool)> firstPayIcon;
};
QuickSwitchHudHooks& quickSwitchHudHooks();

struct SkillGrowthHooks {
    // The system message of a locked function (entry id of Lock_Function_List), or nothing
    // while it is open.
    std::function<std::optional<int>(int function)> lockedMessage = [](int) {
        return std::optional<int>();
    };
    // The HUD's red-dot flag "技能升星": read, and cleared by the first star-up press.
    std::function<bool()> starUpTip = [] { return false; };
    std::function<void()> clearStarUpTip = [] {};
};

SkillGrowthHooks& skillGrowthHooks();

// One entry of the wing-skill and the formation-skill lists.
struct Skill_List_Entry {
    std::string Name;       // the skill row's SkillNameID
    int64_t level = 0;      // 0: not gained
    int64_t iconID = 0;     // the skill row's Skillssmalliconnumber
    std::string DescID;     // rich-text markup
    std::string Condition;  // what gains it, for a level-0 entry
    int64_t skillID = 0;    // formation entries
};

struct SkillOverviewHooks {
    // Whether a function of the unlock table is open; its lock message when it is not.
    std::function<bool(int function)> functionLearned = [](int) { return true; };
    // The bag count of an item template, its name, and a cell showing it whose tap shows the
    // item tip.
    std::function<int64_t(int64_t templateId)> bagCount = [](int64_t) { return 0; };
    std::function<std::string(int64_t templateId)> itemName = [](int64_t) { return std::string(); };
    std::function<engine::Ref<engine::Node>(int64_t templateId)> itemCell =
        [](int64_t) { return engine::Ref<engine::Node>(); };
    // The source dialog of a resource kind; onClose runs when the player follows a source.
    std::function<void(int kind, std::function<void()> onClose)> resourceSources =
        [](int, std::function<void()>) {};
    // The wing, pet and formation screens, opened and pushed (each shows its lock message
    // while locked).
    std::function<void()> openWingMain = [] {};
    std::function<void()> openPetMain = [] {};
    std::function<void()> openDeployMain = [] {};
    // The pet manager's wing-skill list and the formation manager's formation-skill list.
    std::function<std::vector<Skill_List_Entry>()> wingSkillList = [] {
        return std::vector<Skill_List_Entry>();
    };
    std::function<std::vector<Skill_List_Entry>()> deploySkillList = [] {
        return std::vector<Skill_List_Entry>();
    };
    // The operating events' hook that growth screens call when they close.
    std::function<void()> updateOpenServiceActivity = [] {};
};

SkillOverviewHooks& skillOverviewHooks();

}  // namespace client
