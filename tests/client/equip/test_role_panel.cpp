// The role equipment panel and its attribute page: the main role's and another player's view,
// the buttons, the attribute texts (realm, clan, PK colours, experience, the score's place),
// the list page's rows and entries, the explanation popup and the routine reached by nothing.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "about_package.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/kit/RichText.h"
#include "client/frame/DataTables.h"
#include "about_quest.pb.h"
#include "client/frame/Registry.h"
#include "client/ranks/AchieveInfo.h"
#include "client/ranks/AchieveView.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleInfo.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace testsupport;

namespace {

// Exercises the role tab by changing the shared main-role record or feeding server messages,
// opening the tab or calling a refresh, and reading the widgets back by tag. The record is filled
// before a test opens the tab, because the texts, the bar and the score's place are drawn from it.
// Helpers look the attribute page up on each call, since closing and reopening the page builds new
// nodes. Another player's view takes its own items and record instead, so it must leave the main
// role's values out.
class RolePanelTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        for (const char* path : {"src/config/mydb_jingjiexin_tbl", "src/config/mydb_exp_tbl", "res/NewEffect/Effect_LL_Ani_4"}) {
            ASSERT_TRUE(require(path)) << path;
        }
        Actor_Data& r = me();
        // The name contains "</F", the start of a rich text tag, so the first test can see it come
        // out as full-width signs instead of being read as markup.
        r.Name = "云中</F鹤";
        r.Attribute->HP = 300;
        r.Attribute->HPMax = 600;
        r.Attribute->MP = 50;
        r.Attribute->MPMax = 200;
        // Eight digits on purpose: the score's x position depends on the length of its text.
        r.Attribute->FightScore = 12345678;
        r.Attribute->nDC = 120;
        // These two are in hundredths of a percent: 150 reads as 1.5% and 100 as 1% in the list.
        r.Attribute->DamageUpPercent = 150;
        r.Attribute->nDefPercent = 100;
    }
    void TearDown() override {
        // Closed before the base fixture takes down the world that the popup was opened in.
        CloseUI_AchieveAccomplish();
        HubFixture::TearDown();
    }
    // The target achievements registered as the route table does, and one 9-74 of a target.
    void achievement(int subId, int state) {
        loadDataTable(kAchieveTable);
        // The module is loaded and registered only while no manager exists, so a call that finds
        // one goes straight to feeding the message.
        if (!AchieveInfoManage) {
            ASSERT_TRUE(require("src/Achieve/AchieveMsg"));
            findRegistrar("Achieve_RegisterMsg")();
        }
        netData::stAllTargetInfo m;
        netData::stTarget* t = m.add_infos();
        t->set_subid(subId);
        t->set_state(state);
        socket.feed(make_cmd(9, 74), m);
        // A popup raised by the new state would otherwise stay open over the panel that the test
        // goes on to use.
        CloseUI_AchieveAccomplish();
    }
    // The panel is searched first and the attribute page second, so one helper serves both; a tag
    // found on the panel wins.
    static std::string text(int tag) { return textOf(roleWidget(tag) ? roleWidget(tag) : attr(tag)); }
    // Returns null while the page is closed, which lets a test ask without checking first.
    static engine::Node* attr(int tag) {
        engine::Node* page = getRoleAttributePage();
        return page ? FindWidByTagEx(page, tag) : nullptr;
    }
    // Pieces count from 0 in the rich text's container. In the "label:value" texts checked here
    // piece 1 is the value, so callers pass 1. A missing widget, container or piece gives
    // "(none)", which matches no colour.
    static std::string colourOf(engine::Node* widget, size_t piece) {
        engine::Node* container = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
        if (!container || container->getChildren().size() <= piece) return "(none)";
        auto* t = dynamic_cast<engine::Text*>(container->getChildren()[piece].get());
        const engine::Color4B c = t->getTextColor();
        // The last part is a constant to match the written form of the colours, so a comparison
        // covers red, green and blue but not alpha.
        return std::to_string(c.r) + "-" + std::to_string(c.g) + "-" + std::to_string(c.b) + "-255";
    }
};

TEST_F(RolePanelTest, TheRoleTabShowsTheMainRolesDollNameAndAttributePage) {
    // Put on before the tab opens; the icon count of 4 below rests on it.
    wearSet();
    ASSERT_TRUE(open("角色"));
    EXPECT_EQ(text(kRoleNameTag), "云中＜／F鹤") << "the name goes in escaped";
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(roleWidget(kRoleFigureTag))->getFile(),
              "res/UIEditor/zerarurezudare/beibao/women.png");
    EXPECT_EQ(EquipManager::iconCount(), 4u);
    EXPECT_EQ(socket.count(make_cmd(19, 66)), 1) << "the fashions are asked for first";
    ASSERT_NE(getRoleAttributePage(), nullptr);
    EXPECT_EQ(getRoleAttributePage()->getPositionX(), kRolePanelWidth - kRoleAttributeInset);
    EXPECT_EQ(getRoleAttributePage()->getLocalZOrder(), kRoleAttributeZOrder);
    EXPECT_EQ(text(kPropLevelTag), "等级:50");
    EXPECT_EQ(text(kPropRealmTag), "境界:凡人期");
    EXPECT_EQ(text(kPropClanTag), "家族:尚未加入家族");
    EXPECT_EQ(text(kPropPkTag), "PK值:0");
    // PK 0 without grey time takes the base colour, the same as the {0, 0} case of the PK table
    // further down.
    EXPECT_EQ(colourOf(attr(kPropPkTag), 1), "246-208-162-255");

    // The one-key wear acts on the main role's bag.
    bag({{30, kPineStaff2}});
    tapNode(roleWidget(kRoleOneKeyTag));
    EXPECT_EQ(socket.count(make_cmd(3, 29)), 1);
}

TEST_F(RolePanelTest, AnotherPlayersViewHidesTitlesAchievementsAndFashion) {
    Actor_Data other;
    other.Name = "对手";
    other.sex = 1;
    other.nRealmLvl = 15;
    other.ClanName = "青云";
    other.dwPKValue = 250;
    other.Attribute = std::make_shared<Actor_Attribute>();
    // Level 103 and a life maximum of 0 are edge values: no further experience to gain, and
    // nothing to divide the life by.
    other.Attribute->Level = 103;
    other.Attribute->HPMax = 0;
    Item_Data sword;
    sword.id = 1;
    sword.dwBaseID = kFrostSword;
    // Index 10 is the weapon's place on the doll.
    sword.btIndex = 10;
    // Items and record are handed in directly, without open(), so the root has to be pushed by
    // hand before the widgets can be looked up.
    engine::Node* root = UI_Equip_Develop("角色", std::vector<Item_Data>{sword}, other);
    ASSERT_TRUE(root);
    PushUI(root);
    for (int tag : {kRoleTitlesTag, kRoleAchieveTag, kRoleFashionTag}) EXPECT_FALSE(roleWidget(tag)->isVisible());
    EXPECT_TRUE(roleWidget(kRoleOneKeyTag)->isVisible());
    EXPECT_EQ(text(kRoleNameTag), "对手");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(roleWidget(kRoleFigureTag))->getFile().find("women"),
              std::string::npos);
    EXPECT_EQ(EquipManager::iconCount(), 1u);
    EXPECT_EQ(text(kPropRealmTag), "境界:道源");
    EXPECT_EQ(colourOf(attr(kPropRealmTag), 1), "239-116-3-255") << "realm 15 takes realm 14's colour";
    EXPECT_EQ(text(kPropClanTag), "家族:青云");
    EXPECT_EQ(text(kPropExpTag), "经验:已满级") << "level 103 is the top of the table";
    EXPECT_EQ(colourOf(attr(kPropExpTag), 1), "22-210-53-255");
    EXPECT_EQ(text(kPropLevelTag), "等级:103");
    // The -1 stands for a missing list page, so that failure cannot pass for the expected width of
    // 0.
    EXPECT_EQ(roleListPage() ? FindWidByTagEx(roleListPage(), kListLifeBarTag)->getContentSize().width : -1, 0)
        << "a record without a maximum draws an empty bar";
}

// One PK value with its grey time and the expected colour. Grey time matters below 200: 150 with
// grey time is grey, while 200 is red with or without it. Without grey time the cases pin both
// sides of one border, 199 yellow and 200 red, and 1000 is purple either way.
struct PkCase {
    int64_t pk, grey;
    std::string colour;  // empty: the previous text stays
};

TEST_F(RolePanelTest, ThePkValueTakesTheColourOfItsRange) {
    ASSERT_TRUE(open("角色"));
    const PkCase cases[] = {
        {150, 5, "130-130-130-255"}, {200, 5, "252-0-0-255"},    {1000, 5, "163-53-210-255"},
        {0, 0, "246-208-162-255"},   {199, 0, "248-238-104-255"}, {200, 0, "252-0-0-255"},
        {1000, 0, "163-53-210-255"}, {-5, 0, ""},
    };
    // Holds the text left by the case before. The negative case therefore needs a drawn one ahead
    // of it: after 1000, a value of -5 must still read "PK值:1000".
    std::string previous;
    for (const PkCase& c : cases) {
        SCOPED_TRACE(c.pk);
        me().dwPKValue = c.pk;
        me().graytime = c.grey;
        // The page stays open through the cases, so this also shows that a refresh replaces the
        // text and colour of the case before.
        update_property_node();
        if (c.colour.empty()) {
            EXPECT_EQ(text(kPropPkTag), previous);
        } else {
            EXPECT_EQ(text(kPropPkTag), "PK值:" + std::to_string(c.pk));
            EXPECT_EQ(colourOf(attr(kPropPkTag), 1), c.colour);
        }
        previous = text(kPropPkTag);
    }
}

TEST_F(RolePanelTest, TheScoreSitsByItsLengthAndTheListHoldsTheFourteenAttributes) {
    ASSERT_TRUE(open("角色"));
    engine::Node* score = attr(kPropScoreTag);
    EXPECT_EQ(textOf(score), "12345678");
    // Eight characters stand at 94 and six at 109, so each character less moves the score 7.5 to
    // the right. The same node is read after the refresh, which must therefore keep it.
    EXPECT_FLOAT_EQ(score->getPositionX(), 94) << "8 characters";
    EXPECT_NE(score->getParent()->getChildByTag(kPropScoreEffectTag), nullptr);
    me().Attribute->FightScore = 123456;
    update_property_node();
    EXPECT_FLOAT_EQ(score->getPositionX(), 109);

    engine::Node* list = roleListPage();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(textOf(FindWidByTagEx(list, kListLifeTag)), "300/600");
    // 300 of 600 life: 117 is the width at half.
    EXPECT_FLOAT_EQ(FindWidByTagEx(list, kListLifeBarTag)->getContentSize().width, 117);
    engine::Node* entries = FindWidByTagEx(list, kListEntriesTag);
    ASSERT_EQ(entries->getChildren().size(), 14u);
    const auto& e = entries->getChildren();
    EXPECT_EQ(textOf(e[0].get()), "攻击:120");
    // Entries fill two columns, at x 0 and 190, from the top down in steps of 25. Entry i stands
    // in column i % 2 and row i / 2, so entry 12 is in row 6 at 150 - 6 * 25 = 0.
    EXPECT_EQ(e[0]->getPosition(), (engine::Vec2{0, 150}));
    EXPECT_EQ(e[1]->getPosition(), (engine::Vec2{190, 150}));
    EXPECT_EQ(e[12]->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(e[13]->getPosition(), (engine::Vec2{190, 0}));
    EXPECT_EQ(textOf(e[6].get()), "伤害加成:1.5%");
    EXPECT_EQ(textOf(e[10].get()), "防御加成:1%");
    // Seven rows of 25 make 175, and the heading sits right on top of them.
    EXPECT_EQ(entries->getContentSize().height, 175);
    EXPECT_EQ(FindWidByTagEx(list, kListHeadingTag)->getPositionY(), 175);

    // Closed and opened again: the list is built anew with the same values.
    toggleRoleAttributes();
    EXPECT_EQ(getRoleAttributePage(), nullptr);
    EXPECT_EQ(roleListPage(), nullptr);
    toggleRoleAttributes();
    // The earlier list and entries pointers belong to the closed page and must not be used from
    // here on, so the page is asked for again.
    ASSERT_NE(roleListPage(), nullptr);
    EXPECT_EQ(textOf(FindWidByTagEx(roleListPage(), kListEntriesTag)->getChildren()[0].get()), "攻击:120");
}

TEST_F(RolePanelTest, TheTitlesButtonFollowsItsFunctionAndTheDotsFollowTheClaims) {
    // With function 23 locked the titles button takes no touch. It is set before opening, since
    // the button's state is first read there.
    locked = {23};
    achievement(101, Accomplish);
    loadDataTable(kTitleTable);
    // A new manager keeps title states from an earlier test out of the dots.
    TitleInfoManage = std::make_shared<CTitleInfo>();
    TitleInfoManage->updateTitleActiveState(902001, ETS_CANGET);
    ASSERT_TRUE(open("角色"));
    auto* titles = dynamic_cast<engine::Widget*>(roleWidget(kRoleTitlesTag));
    EXPECT_FALSE(titles->isTouchEnabled());
    EXPECT_NE(titles->getChildByTag(kRoleDotTag), nullptr) << "the dot follows the claim even so";
    EXPECT_NE(roleWidget(kRoleAchieveTag)->getChildByTag(kRoleDotTag), nullptr);
    achievement(101, BeReceived);
    TitleInfoManage->updateTitleActiveState(902001, ETS_GOT);
    locked.clear();
    // One refresh has to pick up three changes: both claims taken and the lock lifted. The titles
    // pointer is used again after it, so the button is updated in place.
    UpdateUI_BagView_Role();
    EXPECT_TRUE(titles->isTouchEnabled());
    EXPECT_EQ(titles->getChildByTag(kRoleDotTag), nullptr);
    AddShiZhuangRedTips();
    EXPECT_NE(roleWidget(kRoleFashionTag)->getChildByTag(kRoleDotTag), nullptr);

    // The fashion button closes the hub.
    tapNode(roleWidget(kRoleFashionTag));
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
    EXPECT_EQ(g_getRolePage(), nullptr);
}

TEST_F(RolePanelTest, TheExplanationPopupListsTenRowsAndGoesOnATap) {
    ASSERT_TRUE(open("角色"));
    tapNode(attr(kPropInfoTag));
    engine::Node* popup = roleExplanationPopup();
    ASSERT_NE(popup, nullptr);
    // The handle is made while the popup lives. After the tap the raw pointer may dangle, whereas
    // the handle reads null once the node is gone.
    const engine::NodeHandle handle(popup);
    EXPECT_EQ(popup->getContentSize(), (engine::Size{790, 528}));
    ASSERT_EQ(popup->getChildren().size(), 10u);
    EXPECT_EQ(textOf(popup->getChildren()[0].get()), "生  命:生命值越高，角色越不容易倒下");
    EXPECT_EQ(popup->getChildren()[0]->getPosition(), (engine::Vec2{5, 500}));
    EXPECT_EQ(textOf(popup->getChildren()[9].get()), "伤害减免:伤害减免降低受到的全部伤害");
    engine::input().tap({5, 5});
    EXPECT_EQ(handle.get(), nullptr);
}

TEST_F(RolePanelTest, ThePlusMarksWearTheBestBagItemOfAnEmptySlot) {
    // The helmet fills slot 0 and leaves the weapon's slot 10 empty, which gives one slot without
    // a plus mark and one with it.
    worn({{kHelmId, kCloudHelm, 0}});
    bag({{30, kIronSword}, {31, kFrostSword}, {32, kFlameSword}});
    ASSERT_TRUE(open("角色"));
    roleDollPlusMarks();
    engine::Node* weapon = EquipManager::getCtnByIndex(10);
    ASSERT_NE(weapon->getChildByName("add"), nullptr);
    EXPECT_EQ(EquipManager::getCtnByIndex(0)->getChildByName("add"), nullptr) << "the helmet is worn";
    roleDollPlusTap(10);
    // The request names the item by its id in the bag, 31, not by its base id.
    EXPECT_EQ(socket.last<netData::stCretWearItem>(make_cmd(3, 7)).i64wearid(), 31)
        << "the frost sword: the flame sword needs level 80";
    EXPECT_TRUE(roleFightAnimation());
}

}  // namespace
