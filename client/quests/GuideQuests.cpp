/*
 * Takes the player from a guide quest to the screen where it is done. PushYinDaoUI reads the
 * quest's row, guideQuestAction turns its name, and for one name also its type, into a
 * GuideAction, and run opens the screen or sends the request for it. The names are matched as
 * exact text, so a quest renamed in the data table opens nothing until its key here is changed
 * too. Outlining a button comes after the push, because the button is searched for on the opened
 * screen.
 */
#include "client/quests/GuideQuests.h"

#include <map>
#include <vector>

#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/quests/OfferReward.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestTables.h"
#include "client/realm/RealmScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr int kRedOutline = 1;
constexpr int kForgeButton = 40834;     // layout "装备强化01"
constexpr int kWuHunButton = 45063;     // layout "武魂新01"
constexpr const char* kWuHunTabName = "武魂";
constexpr int kSkillUpButton = 54732;   // layout "技能面板01"
constexpr int kJiBanButton = 51768;     // layout "羁绊技能01"
constexpr int kSkyTowerPage = 4;
constexpr int kPersonalInstancePage = 1;

// The pet number last handed to openPetDetail, kept until the reset.
std::optional<int64_t> g_petDetail;
int g_jiBan = 0;

const std::map<std::string, GuideAction>& actions() {
    using S = GuideScreen;
    // The values stand for screen, page, number, outline tag and highlight, and those left out
    // keep their defaults. What the number means depends on the screen: an equipment slot, an
    // instance page, or a tab.
    static const std::map<std::string, GuideAction> table = {
        {"锻造装备", {S::EquipDevelop, "", 0, kForgeButton}},
        {"装备升阶", {S::EquipDevelop}},
        {"洗炼装备", {S::EquipDevelop, "洗练"}},
        {"武魂升级", {S::EquipDevelop, kWuHunTabName, 0, kWuHunButton}},
        {"武魂突破", {S::EquipDevelop, kWuHunTabName}},
        {"技能升级", {S::SkillLvUp, "", 0, kSkillUpButton}},
        {"杖系专精突破", {S::StaffUp}},
        {"剑系专精突破", {S::SwordUp}},
        {"招募宠物", {S::PetMain}},
        {"宠物进阶", {S::PetDetail}},
        {"宠物培养", {S::PetDetail}},
        {"升级羁绊技能", {S::JiBanLvUp, "", 0, kJiBanButton}},
        {"境界突破", {S::JingJie}},
        {"境界升级", {S::JingJie}},
        {"妖冢荒原", {S::WastelandReq}},
        {"普通通天塔", {S::FuBen, "", kSkyTowerPage}},
        {"困难通天塔", {S::FuBen, "", kSkyTowerPage}},
        {"超难通天塔", {S::FuBen, "", kSkyTowerPage}},
        {"个人副本", {S::FuBen, "", kPersonalInstancePage}},
        {"挑战BOSS", {S::BossInfoReq}},
        {"激活阵法", {S::DeployMain}},
        {"升级阵法", {S::DeployMain}},
        {"五行阵", {S::WuXingMain}},
        {"天书至宝附体", {S::WuXingMain, "", 1}},
        {"天书至宝吞噬", {S::WuXingMain, "", 2}},
        {"奇兽追踪", {S::ActivityInfo, "", kTimedActivityTab, 0, true}},
        {"精石争夺", {S::ActivityInfo, "", kTimedActivityTab}},
        {"每日悬赏", {S::OfferReward}},
    };
    return table;
}

// The named button of an open screen outlined in red with the shared pulse.
void outline(engine::Node* root, int tag) {
    // Tag 0 means the action wants no outline, and a null root means there is no screen to search.
    // Both pass silently; only a tag that is not found is logged.
    if (!root || tag == 0) return;
    engine::Node* button = FindWidByTag(root, tag);
    if (!button) {
        engine::logWarn(kTag, "guide outline: no widget ", tag, " on the screen just opened");
        return;
    }
    FUN_Shader_MiaoBian(button, kRedOutline, false);
}

void push(engine::Node* root) {
    // A screen function may return null, and then nothing goes on the stack.
    if (root) PushUI(root);
}

// The pet detail of the chosen pet, and the bond-skill screen outlined on its upgrade group.
void openPetDetail(int64_t petNumber) {
    // Noted before PetDataManage is tested, so the request is recorded even when no screen can be
    // opened.
    g_petDetail = petNumber;
    if (PetDataManage) push(UI_PetDetail(PetDataManage->getPetById(petNumber)));
}
void openJiBan(int outlineTag) {
    ++g_jiBan;
    push(UI_JiBan_LvUp());
    // The search starts from getJiBanNode and runs after the push, when the screen should be in
    // place.
    outline(getJiBanNode(), outlineTag);
}

void run(const GuideAction& a) {
    switch (a.screen) {
    case GuideScreen::EquipDevelop: {
        std::optional<int> slot;
        // Slot 0 means that none was chosen and is passed on as absent. A real slot, such as 42,
        // goes through unchanged.
        if (a.number) slot = a.number;
        push(UI_Equip_Develop(a.page, {}, {}, {}, nullptr, slot));
        // The martial-soul tab's control is on the martial-soul screen the tab holds.
        outline(a.page == kWuHunTabName ? getNewWuHunNode() : getEquipDevelopNode(), a.outlineTag);
        return;
    }
    case GuideScreen::SkillLvUp:
        push(UI_Skill_LVUP());
        outline(getSkillLvUpNode(), a.outlineTag);
        return;
    case GuideScreen::StaffUp:
        push(UI_StaffUp(getStaffLevel()));
        return;
    case GuideScreen::SwordUp:
        push(UI_SwordUp(getSwordLevel()));
        return;
    case GuideScreen::PetMain:
        push(UI_PetMain(std::nullopt, nullptr));
        return;
    case GuideScreen::PetDetail:
    case GuideScreen::JiBanLvUp: {
        // Both pet screens depend on a recruited pet. Without one the player gets a message and
        // neither screen opens.
        const std::optional<int64_t> pet = guideChosenPet();
        if (!pet) {
            pushMsg(kNoRecruitedPetMsg);
            return;
        }
        if (a.screen == GuideScreen::PetDetail) {
            openPetDetail(*pet);
        } else {
            openJiBan(a.outlineTag);
        }
        return;
    }
    case GuideScreen::JingJie:
        push(UI_Mian_JingJie(false, nullptr));
        return;
    case GuideScreen::WastelandReq:
        // Nothing is pushed here: this action only sends a request to the server, as the boss info
        // action below does.
        send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req());
        return;
    case GuideScreen::FuBen:
        push(UI_Main_FuBen(a.number, false, nullptr));
        return;
    case GuideScreen::BossInfoReq:
        send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo());
        return;
    case GuideScreen::DeployMain:
        push(UI_DeployMain(nullptr));
        return;
    case GuideScreen::WuXingMain:
        // No tab given opens the slots tab.
        push(UI_WuXingMain(a.number ? std::optional<int>(a.number) : std::nullopt));
        return;
    case GuideScreen::ActivityInfo:
        // The guide's timed-tab entry marks the beast hunt's row.
        push(UI_AcitivityInfo(a.number, a.highlight ? std::optional<std::string>("奇兽追踪") : std::nullopt,
                              nullptr));
        return;
    case GuideScreen::OfferReward:
        push(UI_OfferReward());
        return;
    }
}

}  // namespace

std::optional<int> guideEquipSlot(int64_t questType) {
    // The slots do not run in step with the quest types: 123 gives 40 but 124 gives 51, so they
    // are listed one by one. A type without an entry, such as 131, gives nothing.
    static const std::map<int64_t, int> slots = {{123, 40}, {124, 51}, {125, 41}, {126, 42},
                                                 {127, 44}, {128, 43}, {129, 45}, {130, 46},
                                                 {132, 47}, {133, 50}};
    auto it = slots.find(questType);
    if (it == slots.end()) return std::nullopt;
    return it->second;
}

std::optional<GuideAction> guideQuestAction(const std::string& questName, int64_t questType) {
    // This one name is shared by quests for different slots, so the type decides: type 126 opens
    // the equipment page at slot 42. A type without a slot opens nothing, rather than the page
    // with no slot chosen.
    if (questName == "装备进阶") {
        const std::optional<int> slot = guideEquipSlot(questType);
        if (!slot) return std::nullopt;
        return GuideAction{GuideScreen::EquipDevelop, "装备", *slot};
    }
    auto it = actions().find(questName);
    if (it == actions().end()) return std::nullopt;
    return it->second;
}

std::optional<int64_t> guideChosenPet() {
    std::optional<int64_t> chosen;
    // There is no early exit, so when several pets are marked as employed the last one in the list
    // is chosen.
    for (const Pet_Data& pet : getAllPetData()) {
        if (pet.isEmployed) chosen = pet._Petnumber;
    }
    return chosen;
}

void PushYinDaoUI(int64_t questId) {
    engine::logDebug(kTag, "PushYinDaoUI ", questId);
    // A missing row is logged as a warning, while a name without an action further down gets only
    // a debug line, since not every guide quest has a screen to open.
    const DataRow* row = questRow("mydb_GuideQuest_tbl", questId);
    if (!row) {
        engine::logWarn(kTag, "guide quest ", questId, " has no mydb_GuideQuest_tbl row");
        return;
    }
    const std::string name = row->text("QuestName");
    const std::optional<GuideAction> action = guideQuestAction(name, questNumber(*row, "dwQuestType"));
    if (!action) {
        engine::logDebug(kTag, "guide quest ", questId, " \"", name, "\": nothing to open");
        return;
    }
    run(*action);
}

std::optional<int64_t> guidePetDetailAsked() { return g_petDetail; }
int guideJiBanAsked() { return g_jiBan; }

// Forgets only the two notes of what was asked for. Screens that are already open stay open.
void resetGuideQuests() {
    g_petDetail.reset();
    g_jiBan = 0;
}

}  // namespace client
