// The spirit cultivation screen and its bonus popup: the opening checks in order, the level
// names, materials and gains, the red dot, the request, the 19-31 results and the popup's
// title, note and lines.
#include <gtest/gtest.h>

#include "client/frame/FrameRedraw.h"

#include "PetGrowthFixture.h"
#include "client/frame/Commands.h"
#include "client/items/BagCell.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::PetGrowthFixture;
using testsupport::textUnder;

// kCounts and kCells run in parallel: index 0 belongs to the first material, 11103, and index 1 to
// the second, 11104.
constexpr int kCultivate = 41032, kLevel = 47466, kNextLevel = 45013, kCounts[] = {63419, 36131},
              kCells[] = {44835, 361871}, kGains = 13815, kTitle = 2412, kNote = 38715, kLines = 9247;

class PetLingXiuTest : public PetGrowthFixture {
protected:
    void SetUp() override {
        PetGrowthFixture::SetUp();
        std::string rows = "{";
        // Builds one row per spirit level from 0 to 14. A row asks for level + 1 of item 11103 and
        // one of 11104. Its bonus is a list of code-value pairs split by a bar: level 12 has
        // "0-120", level 13 has "0-130|4-1300". Level 0 has no bonus field at all, and code 4
        // starts at level 13, which the tests on gains and on the popup depend on.
        for (int level = 0; level <= 14; ++level) {
            rows += (level ? "," : "") + std::string("\"") + std::to_string(level + 1) +
                    "\": {\"petid\": 10101, \"soullevel\": " + std::to_string(level) +
                    ", \"itemid\": 11103, \"itemcount\": " + std::to_string(level + 1) +
                    ", \"itemid2\": 11104, \"itemcount2\": 1" +
                    (level == 0 ? std::string() : ", \"strAttr\": \"0-" + std::to_string(level * 10) +
                                                      (level >= 13 ? "|4-" + std::to_string(level * 100) : "") + "\"") +
                    "}";
        }
        writeTable("mydb_lingxiu_tbl", rows + "}");
        messageRows({{98004, "已满级"}, {380163, "等级不足"}, {98006, "灵修成功，进入%s"}, {98002, "缺少%s"}});
        // 110 is the lowest role level the screen accepts here; the opening test goes to 109 to be
        // refused.
        role().Attribute->Level = 110;
        role().nRealmLvl = 14;
        owned(10101, 4);
    }
    engine::Node* open() { return root_ = push(UI_PetLingXiu01(&pet(10101))); }
    // Joins the texts below a list item without a separator, so the current value and its gain run
    // together: 130 and 10 read as "13010".
    std::vector<std::string> gains() {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(at(root_, kGains));
        for (size_t i = 0; i < list->getItemCount(); ++i) out.push_back(textUnder(list->getItem(i)));
        return out;
    }
    void spiritReply(int code, int level) {
        netData::stQueryPetSoulGrade_Ret ret;
        ret.set_thecode(code);
        // The guid of the pet set up by owned(10101, 4), the same one the request carries. The
        // item id is filled in for code 2, whose message names the missing item.
        ret.set_petguid(19101);
        ret.set_level(level);
        ret.set_itemid(11104);
        socket.feed(make_cmd(19, 31), ret);
        // Runs the pending redraws right after the reply, so a test can read the labels without
        // stepping frames.
        client::runMarkedRedraws();
    }
    engine::Node* root_ = nullptr;
};

TEST_F(PetLingXiuTest, TheOpeningChecksComeInOrder) {
    EXPECT_EQ(UI_PetLingXiu01(nullptr), nullptr);
    pet(10101).soullev = 14;
    EXPECT_EQ(UI_PetLingXiu01(&pet(10101)), nullptr);
    EXPECT_EQ(lastMsg(), 98004) << "the cap comes before the role level";
    // The level must drop below the cap of 14 first, or the cap's message would come again instead
    // of the one for the role level.
    pet(10101).soullev = 3;
    role().Attribute->Level = 109;
    EXPECT_EQ(UI_PetLingXiu01(&pet(10101)), nullptr);
    EXPECT_EQ(lastMsg(), 380163);
    role().Attribute->Level = 110;
    // The table written in SetUp() has rows for 10101 alone, so this pet is refused although the
    // role level is high enough.
    EXPECT_EQ(UI_PetLingXiu01(&pet(10103)), nullptr) << "no spirit row";
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_PetLingXiu01(&pet(10101)), nullptr) << "already open";
}

TEST_F(PetLingXiuTest, LevelThirteenShowsTheLastStepAndItsGains) {
    pet(10101).soullev = 13;
    holdInBag(11103, 20);
    ASSERT_TRUE(open());
    EXPECT_EQ(textAt(root_, kLevel), "超脱期");
    EXPECT_EQ(textAt(root_, kNextLevel), "道源期");
    EXPECT_EQ(colourOf(at(root_, kNextLevel), "道源期"), g_color.Orange);
    // Held over needed: the row of level 13 asks for 13 + 1 = 14. The held number has its own
    // colour, green when it is enough and red when it is short.
    EXPECT_EQ(textAt(root_, kCounts[0]), "20/14");
    EXPECT_EQ(colourOf(at(root_, kCounts[0]), "20"), g_color.Green);
    EXPECT_EQ(textAt(root_, kCounts[1]), "0/1");
    EXPECT_EQ(colourOf(at(root_, kCounts[1]), "0"), g_color.Red);
    EXPECT_EQ(dynamic_cast<CBagCell*>(at(root_, kCells[1])->getChildByName("sender"))->modelId(), 11104);
    EXPECT_EQ(textAt(root_, 1197), "消耗灵修丹");
    // Values as stored, the ASCII colon.
    EXPECT_EQ(gains(), (std::vector<std::string>{"攻击:13010", "生命:1300100"}));
}

TEST_F(PetLingXiuTest, AnAttributeNewAtTheNextLevelStartsAtZero) {
    pet(10101).soullev = 12;
    ASSERT_TRUE(open());
    // The row of level 12 has no code 4 and the next one has 1300, so life reads 0 and then 1300
    // instead of being dropped.
    EXPECT_EQ(gains(), (std::vector<std::string>{"攻击:12010", "生命:01300"}));
}

TEST_F(PetLingXiuTest, TheDotFollowsTheBagAndTheButtonSendsUnchecked) {
    pet(10101).soullev = 2;
    ASSERT_TRUE(open());
    engine::Node* button = at(root_, kCultivate);
    // Level 2 needs three of 11103 and one of 11104, and the bag is empty, so the button has no
    // dot child yet.
    EXPECT_FALSE(button->getChildByTag(999));
    tap(button);
    EXPECT_EQ(socket.last<netData::stQueryPetSoulGrade>(make_cmd(19, 30)).petguid(), 19101) << "short, still sent";
    holdInBag(11103, 3);
    holdInBag(11104, 1);
    // Updates the dot and nothing else. The count labels change with
    // UpdateUI_PetLingXiu01_itemNum().
    PetLingXiu01_RedPoint();
    ASSERT_TRUE(button->getChildByTag(999));
    EXPECT_EQ(textAt(root_, kCounts[0]), "0/3") << "the counts wait for the next refresh";
    UpdateUI_PetLingXiu01_itemNum();
    EXPECT_EQ(textAt(root_, kCounts[0]), "3/3");
}

TEST_F(PetLingXiuTest, RepliesRefreshRefuseAndCloseAtTheTop) {
    pet(10101).soullev = 12;
    ASSERT_TRUE(open());
    // A refusal leaves the screen open and its level as it was; the next reply is read from the
    // same root.
    spiritReply(2, 0);
    EXPECT_EQ(shownTexts().back(), "缺少灵修玉");
    spiritReply(0, 13);
    EXPECT_EQ(textAt(root_, kLevel), "超脱期");
    spiritReply(0, 14);
    // Level 14 is the cap, so there is no next step to show and the screen closes with the reply.
    EXPECT_FALSE(GetVisibleUI_PetLingXiu01().has_value());
    EXPECT_EQ(shownTexts().back(), "灵修成功，进入道源期") << "no effect row: the message at once";
}

TEST_F(PetLingXiuTest, TheBonusPopupTitlesTheLevelAndListsItsBonus) {
    // The pet is still at spirit level 0 here, so the popup gets a title and the note but no
    // lines.
    engine::Node* popup = push(UI_PetLingXiu02(&pet(10101)));
    ASSERT_TRUE(popup);
    EXPECT_EQ(textAt(popup, kTitle), "当前凡人期增加属性");
    EXPECT_TRUE(shown(popup, kNote));
    EXPECT_EQ(textAt(popup, kNote), "宠物没有境界等级，没有属性增加");
    EXPECT_EQ(dynamic_cast<engine::ListView*>(at(popup, kLines))->getItemCount(), 0u) << "row 0 has no bonus";
    CloseUI_PetLingXiu02();

    pet(10101).soullev = 13;
    popup = push(UI_PetLingXiu02(&pet(10101)));
    ASSERT_TRUE(popup);
    EXPECT_FALSE(shown(popup, kNote));
    auto* lines = dynamic_cast<engine::ListView*>(at(popup, kLines));
    ASSERT_EQ(lines->getItemCount(), 2u);
    // Lists the full bonus of the current level, not the gain, and uses the full-width colon where
    // the cultivation screen has the ASCII one.
    EXPECT_EQ(textUnder(lines->getItem(0)), "攻击：130");
    // Any tap closes it.
    engine::input().tap({5, 5});
    EXPECT_FALSE(GetVisibleUI_PetLingXiu02().has_value());
}

}  // namespace
