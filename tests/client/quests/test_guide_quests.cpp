// Guide-quest navigation: what each quest name opens, the equipment slots of "装备进阶", the
// chosen pet of the pet quests and their refusal without one, and the requests two names send.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "client/effects/ShaderRegistry.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/kit/SysMsg.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetScreens.h"
#include "client/support/PetRecords.h"
#include "client/quests/GuideQuests.h"
#include "client/support/MapTablesFixture.h"

using namespace client;

namespace {

// Each test starts from a five-row guide-quest table written to the update directory, one system
// message and no pet records, so what it sees comes from its own pushes. Requests are read back
// from the fixture's socket and refusals from the recent message list.
class GuideQuestsTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        std::filesystem::create_directories(update_ / "res" / "config");
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before loadDataTable reads it. Row 4805 differs from 4804 by a trailing space in its
        // name.
        std::ofstream(update_ / "res" / "config" / "mydb_GuideQuest_tbl.json") << R"({
            "4801": {"QuestName": "宠物培养", "dwQuestType": 0},
            "4802": {"QuestName": "升级羁绊技能", "dwQuestType": 0},
            "4803": {"QuestName": "妖冢荒原", "dwQuestType": 0},
            "4804": {"QuestName": "挑战BOSS", "dwQuestType": 0},
            "4805": {"QuestName": "挑战BOSS ", "dwQuestType": 0}})";
        loadDataTable("mydb_GuideQuest_tbl");
        // A repeat window keeps the shown message in the recent list.
        ASSERT_EQ(loadSysMsgText(R"({"380071": {"CONTENT": "还没有招募宠物", "ENUM_TIPS_TYPE": 5,
                                               "ENUM_TIPS_POS": 2, "frequency": 1}})",
                                 "test"),
                  1);
        resetSysMsg();
        resetGuideQuests();
        testsupport::setPetRecords({});
    }
    // The pet records are held outside the fixture object, so they are emptied again here and do
    // not reach the next test.
    void TearDown() override {
        testsupport::setPetRecords({});
        MapTablesFixture::TearDown();
    }
    // Each comparison adds 0 or 1, so the result is the number of sent packets with exactly this
    // command pair.
    int sent(int a, int b) const {
        int n = 0;
        for (const auto& m : socket.sent()) n += m.cmd == make_cmd(a, b);
        return n;
    }
    // An empty list gives nullopt, because back() may not be called on it; otherwise the newest
    // message counts.
    static std::optional<int> shown() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
};

Pet_Data pet(int64_t number, bool recruited) {
    Pet_Data p;
    p._Petnumber = number;
    p.isEmployed = recruited;
    return p;
}

TEST_F(GuideQuestsTest, EachNameOpensItsScreenAndOtherTextsNothing) {
    using S = GuideScreen;
    struct Case {
        const char* name;
        GuideAction action;
    };
    // Values left out at the end of an action keep their defaults. The 51768 of the bond-skill
    // quest is a widget tag: the pet test below looks it up on the opened screen and finds it
    // outlined.
    const std::vector<Case> cases = {
        {"锻造装备", {S::EquipDevelop, "", 0, 40834}},
        {"洗炼装备", {S::EquipDevelop, "洗练"}},
        {"武魂升级", {S::EquipDevelop, "武魂", 0, 45063}},
        {"技能升级", {S::SkillLvUp, "", 0, 54732}},
        {"杖系专精突破", {S::StaffUp}},
        {"宠物进阶", {S::PetDetail}},
        {"升级羁绊技能", {S::JiBanLvUp, "", 0, 51768}},
        {"境界升级", {S::JingJie}},
        {"普通通天塔", {S::FuBen, "", 4}},
        {"困难通天塔", {S::FuBen, "", 4}},
        {"超难通天塔", {S::FuBen, "", 4}},
        {"个人副本", {S::FuBen, "", 1}},
        {"五行阵", {S::WuXingMain}},
        {"天书至宝吞噬", {S::WuXingMain, "", 2}},
        {"奇兽追踪", {S::ActivityInfo, "", kTimedActivityTab, 0, true}},
        {"精石争夺", {S::ActivityInfo, "", kTimedActivityTab}},
        {"每日悬赏", {S::OfferReward}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(guideQuestAction(c.name, 0), c.action);
    }
    // The last text is the start of a listed name and the first has a space after it, so neither a
    // prefix match nor a trimmed one would pass.
    for (const char* other : {"挑战BOSS ", "宠物出战", "", "锻造"}) {
        EXPECT_FALSE(guideQuestAction(other, 0)) << other;
    }
}

TEST_F(GuideQuestsTest, EquipmentAdvanceOpensTheSlotOfItsType) {
    // The slots do not follow the type numbers: 123 gives 40, 124 gives 51 and 125 gives 41. An
    // offset from the type cannot replace the lookup.
    const std::vector<std::pair<int64_t, int>> slots = {{123, 40}, {124, 51}, {125, 41},
                                                        {126, 42}, {127, 44}, {128, 43},
                                                        {129, 45}, {130, 46}, {132, 47},
                                                        {133, 50}};
    for (const auto& [type, slot] : slots) {
        EXPECT_EQ(guideQuestAction("装备进阶", type),
                  (GuideAction{GuideScreen::EquipDevelop, "装备", slot}))
            << type;
    }
    // 131 is a gap inside the range, while 122 and 134 lie just outside it.
    for (const int64_t type : {131, 122, 134, 0}) {
        EXPECT_FALSE(guideQuestAction("装备进阶", type)) << type;
    }
}

TEST_F(GuideQuestsTest, ThePetQuestsOpenTheHighestRecruitedPetOrRefuse) {
    PushYinDaoUI(4801);
    EXPECT_EQ(shown(), kNoRecruitedPetMsg);
    // Without a recruited pet this quest neither counts as asked nor leaves a pet for the detail
    // screen.
    PushYinDaoUI(4802);
    EXPECT_EQ(guideJiBanAsked(), 0);
    EXPECT_FALSE(guidePetDetailAsked());

    // 9 is the highest number but is not recruited, and 7 stands in the middle, so taking the
    // first, the last or the plain maximum would fail.
    testsupport::setPetRecords({pet(3, true), pet(7, true), pet(5, true), pet(9, false)});
    EXPECT_EQ(guideChosenPet(), 7);
    PushYinDaoUI(4801);
    EXPECT_EQ(guidePetDetailAsked(), 7);
    // The steps below look inside the opened screen, so a wrong layout count ends the test here.
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_growth.json"), 10);
    PushYinDaoUI(4802);
    EXPECT_EQ(guideJiBanAsked(), 1);
    ASSERT_TRUE(getJiBanNode()) << "the bond skills screen opens";
    engine::Node* group = FindWidByTag(getJiBanNode(), 51768);
    ASSERT_TRUE(group);
    EXPECT_EQ(lookTarget(group)->getShaderProgram(), ShaderControl(ShaderKey::MB_Red)) << "outlined in red";
    CloseUI_JiBan_LvUp();
}

TEST_F(GuideQuestsTest, TheWastelandAndBossQuestsAskTheServer) {
    PushYinDaoUI(4803);
    PushYinDaoUI(4804);
    PushYinDaoUI(4805);  // a trailing space
    PushYinDaoUI(4899);  // no row
    // Four pushes leave one request of each kind. If the space of 4805 were trimmed, it would
    // repeat the boss request and one count would be 2.
    EXPECT_EQ(sent(28, 133), 1);
    EXPECT_EQ(sent(2, 24), 1);
}

}  // namespace
