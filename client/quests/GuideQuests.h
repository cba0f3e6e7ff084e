// Guide-quest navigation: a branch guide quest (mydb_GuideQuest_tbl) asks the player to use a
// feature; PushYinDaoUI opens the screen that serves it, chosen by the quest's QuestName
// (compared exactly), and for some quests outlines in red the button to press.
//
//     PushYinDaoUI(1301);   // "装备进阶", type 123: the hub's equipment page on slot 40
//
// An outline goes on the screen that shows the button: the development hub's root, or the
// martial-soul screen its tab holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/quests/QuestCalls.h"

namespace client {

// What a guide quest opens.
enum class GuideScreen {
    EquipDevelop,  // the development hub on page (empty: its default page), slot preselected
    SkillLvUp,     // the skill star-up screen
    StaffUp,       // the staff breakthrough dialog for the current staff level
    SwordUp,       // the sword breakthrough dialog for the current sword level
    PetMain,       // the pet list
    PetDetail,     // the chosen pet's detail screen (380071 without a recruited pet)
    JiBanLvUp,     // the pet bond-skill screen (380071 without a recruited pet)
    JingJie,       // the realm main screen
    WastelandReq,  // sends 28-133; its reply opens the wasteland boss panel
    FuBen,         // the instance hub on page
    BossInfoReq,   // sends 2-24; its reply opens the field-boss list
    DeployMain,    // the formation main screen
    WuXingMain,    // the treasure main screen on tab (0: none given)
    ActivityInfo,  // the daily activity list on its timed tab, highlight: the entry marked
    OfferReward,   // the daily bounty screen
};
struct GuideAction {
    GuideAction() = default;
    GuideAction(GuideScreen s, std::string p = {}, int n = 0, int outline = 0, bool h = false)
        : screen(s), page(std::move(p)), number(n), outlineTag(outline), highlight(h) {}
    GuideScreen screen = GuideScreen::EquipDevelop;
    std::string page;      // the hub's page
    int number = 0;        // the instance page, the treasure tab or the preselected slot
    int outlineTag = 0;    // the button outlined in red (0: none)
    bool highlight = false;
    bool operator==(const GuideAction&) const = default;
};
// The action of a QuestName; dwQuestType picks the slot of "装备进阶". Nothing for a name
// outside the table, or "装备进阶" with a type outside its table.
std::optional<GuideAction> guideQuestAction(const std::string& questName, int64_t questType);
// The equipment slot function id that "装备进阶" preselects for a dwQuestType (123 to 133, no
// 131), or nothing.
std::optional<int> guideEquipSlot(int64_t questType);
// The timed tab of the daily activity list ("限时活动").
inline constexpr int kTimedActivityTab = 3;
inline constexpr int kNoRecruitedPetMsg = 380071;

// The pet whose detail the pet quests open: the recruited fighting pet with the highest pet
// number; nothing when none is recruited.
std::optional<int64_t> guideChosenPet();
// The record of the pet screens the guide asked for: the pet number of the last detail screen
// (nothing before one) and the count of bond-skill screens.
std::optional<int64_t> guidePetDetailAsked();
int guideJiBanAsked();
void resetGuideQuests();

}  // namespace client
