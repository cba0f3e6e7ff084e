// The enchant state and its messages, the enchant tab, its roll dialog and the halo preview,
// on the shipped sample tables and layouts.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include "EquipFixture.h"
#include "about_equip_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EnchantScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/Dialogs.h"
#include "engine/core/Clock.h"
#include "engine/platform/Files.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace client;
using namespace testsupport;

namespace {

// These tests feed the client the server's enchant replies by calling the 18-38, 18-40 and 18-42
// callbacks directly, then read the shared EquipEnchantInfo record, the widgets and the messages
// queued on the test socket. The record holds current enchants and roll candidates, and the tab
// and the dialog draw from it. A roll reply changes a candidate, a replace reply changes a current
// enchant, and the star total comes with 18-38. Drawing is deferred, so a test runs the marked
// redraws or some frames between a reply and its checks.
constexpr int kSword = 10, kHelm = 0, kStaff = 11;
// These tags repeat in the rows of the tier list, so they have to be searched inside one row. A
// row's ten stars take consecutive tags from kTierStar on, 43111 to 43120.
constexpr int kTierStar = 43111, kTierText = 43104, kTierButton = 43101;
constexpr int kCurAttr = 44005, kCurStars = 44006, kNewAttr = 44008, kNewStars = 44009,
              kLockBox = 44012, kRoll = 44014, kReplace = 44015, kClose = 44016;

// Builds one record for a state or replace message. The time is fixed at 5, which sets these
// records apart from rolled candidates, whose reply carries no time.
netData::stSingleEnchantInfo enchant(int pos, int tier, int stars, int type, int value) {
    netData::stSingleEnchantInfo w;
    w.set_pos(pos);
    w.set_enchantlev(tier);
    w.set_starlev(stars);
    w.set_valuetype(type);
    w.set_valuedetail(value);
    w.set_enchtime(5);
    return w;
}

class EnchantTest : public EquipFixture {
protected:
    // The base set-up has to run first, since it loads the item and equipment tables that the
    // enchant tables and module are added to. The role is made last, once the modules are there.
    void SetUp() override {
        EquipFixture::SetUp();
        for (const char* path : {"src/config/mydb_enchantattr_tbl",
                                 "src/config/mydb_enchantcost_tbl", "src/equip/EnchantInfo"}) {
            ASSERT_TRUE(require(path)) << path;
        }
        ASSERT_TRUE(loadEffectAniTable(std::string(CLIENT_SOURCE_DIR) +
                                       "/res/NewEffect/Effect_LL_Ani_3.json"));
        // The 250 comes back in the roll dialog as the owned half of "250/400".
        mainRole(40).nWuhunMoney = 250;
    }
    // Sends a full snapshot: both lists and the total replace what was stored, so empty arguments
    // clear the state. The callback takes effect at once, without a frame.
    void state(const std::vector<netData::stSingleEnchantInfo>& infos,
               const std::vector<netData::stSingleEnchantInfo>& tmp, int total) {
        netData::stEnchantInfo m;
        for (const auto& i : infos) *m.add_infos() = i;
        for (const auto& i : tmp) *m.add_tmpinfos() = i;
        m.set_totalstarlev(total);
        CallBack_18_38(m);
    }
    // Plays the server's answer to a roll. Code 0 stores a candidate, while other codes are
    // refusals; the item matters for refusal 6, whose message names the missing material.
    void rolled(int code, int pos, int tier, int stars, int type = 0, int value = 10,
                int item = 0) {
        netData::stQueryDoEnchant_Ret m;
        m.set_thecode(code);
        m.set_equippos(pos);
        m.set_enchlev(tier);
        m.set_gotstar(stars);
        m.set_attrtype(type);
        m.set_attrvalue(value);
        m.set_itemid(item);
        CallBack_18_40(m);
        runMarkedRedraws();  // the dialog redraws at the frame
    }
    // Plays the server's answer to a replace. Unlike rolled(), it runs no redraws, so a test can
    // look at the dialog while the replace animation has yet to move.
    void converted(int code, const netData::stSingleEnchantInfo& info) {
        netData::stEnchantConvertRet m;
        m.set_thecode(code);
        *m.mutable_theinfo() = info;
        CallBack_18_42(m);
    }
    // The opener just builds the screen and returns null when it refuses, so the push onto the
    // screen stack depends on the result. One frame then lets deferred drawing happen before the
    // caller reads widgets.
    engine::Node* openTab() {
        engine::Node* root = UI_Enchant1();
        if (root) PushUI(root);
        frames(1);
        return root;
    }
    engine::Node* openDialog(int64_t item, int tier) {
        engine::Node* root = UI_Enchant2(item, tier);
        if (root) PushUI(root);
        frames(1);
        return root;
    }
    // This is a running count over the test, so the checks compare growing totals instead of
    // clearing the socket between presses.
    int rollsSent() { return socket.count(make_cmd(18, 39)); }
    // Counts the stars by their own visibility flag and hands back the file of the last visible
    // one. On a closed tier the same widgets show locks, so a count of ten there does not mean ten
    // stars.
    int visibleStars(engine::Node* root, int tier, std::string* image = nullptr) {
        int n = 0;
        for (int i = 0; i < 10; ++i) {
            auto* star = dynamic_cast<engine::ImageView*>(tierWidget(root, tier, kTierStar + i));
            if (star && star->isVisible()) {
                ++n;
                if (image) *image = star->getFile();
            }
        }
        return n;
    }
    // A tier row's widget: the rows are list items in tier order.
    static engine::Node* tierWidget(engine::Node* root, int tier, int tag) {
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTagEx(root, 43002));
        // Tiers count from 1 and list items from 0, so tier 1 is item 0. A missing list or a tier
        // beyond the last row gives null, which visibleStars counts as no star.
        if (!list || tier > static_cast<int>(list->getItemCount())) return nullptr;
        return FindWidByTagEx(list->getItem(tier - 1), tag);
    }
};

TEST_F(EnchantTest, TheStateFollows18_38AndTheLookupsAnswerFromIt) {
    // Four current records go in and three stay, because tier 5 is outside the range. The
    // candidate shares slot and tier with the first record but has other values, so a lookup in
    // the wrong list would show.
    state({enchant(kSword, 1, 3, 0, 100), enchant(kSword, 2, 5, 0, 50),
           enchant(kSword, 5, 9, 0, 999), enchant(kHelm, 1, 2, 18, 200)},
          {enchant(kSword, 1, 7, 1, 40)}, 250);
    EXPECT_EQ(EquipEnchantInfo.EnchantInfo.size(), 3u) << "tier 5 left out";
    EXPECT_EQ(log.count("names tier 5, outside 1 to 4"), 1);
    ASSERT_NE(EquipEnchantInfo.getEnchantInfo(kSword, 2), nullptr);
    EXPECT_EQ(EquipEnchantInfo.getEnchantInfo(kSword, 2)->starlev, 5);
    EXPECT_EQ(EquipEnchantInfo.getEnchantInfo(kSword, 3), nullptr);
    // This lookup reads the candidates: 40 is the rolled value, while the current record of the
    // same slot and tier holds 100.
    EXPECT_EQ(EquipEnchantInfo.getNextEnchantInfo(kSword, 1)->valuedetail, 40);
    EXPECT_EQ(EquipEnchantInfo.totalstarlev, 250);
    // Attack 150 (1.85 each) and the hit-point percent 200 (code 19, 4.8 each), rounded up once.
    EXPECT_EQ(EquipEnchantInfo.getAllEnchantAtkValue(), 1238);
    EXPECT_FALSE(EquipEnchantInfo.needRedPoint());
    // Types at the ends of their 32 bits name no attribute and add nothing.
    state({enchant(kSword, 1, 3, 0, 100),
           enchant(kSword, 2, 5, std::numeric_limits<int32_t>::max(), 50),
           enchant(kHelm, 1, 2, std::numeric_limits<int32_t>::min(), 200)},
          {}, 0);
    // Type 18 was read as code 19 above, so the largest 32-bit type is the case where adding one
    // in 32 bits would overflow. Had either extreme type matched an attribute, its 50 or 200 would
    // have raised the result above 185.
    EXPECT_EQ(EquipEnchantInfo.getAllEnchantAtkValue(), 185) << "attack 100 alone, 1.85 each";

    // An empty snapshot must wipe what the previous one left, not merge with it.
    state({}, {}, 0);
    EXPECT_TRUE(EquipEnchantInfo.EnchantInfo.empty());
    EXPECT_TRUE(EquipEnchantInfo.tmpEnchantInfo.empty());
    EXPECT_EQ(EquipEnchantInfo.getAllEnchantAtkValue(), 0);
}

TEST(EnchantTables, HalosStarsAndTheirImagesFollowTheirTables) {
    // The pairs sit on both sides of the steps at 100, 200 and 300. Halo 4 is expected at exactly
    // 400, while 401 gives 3, so the last step is not an open-ended lower bound.
    const struct {
        int64_t total;
        int halo;
    } halos[] = {{0, 0},   {99, 0},  {100, 1}, {199, 1}, {200, 2},
                 {299, 2}, {300, 3}, {399, 3}, {400, 4}, {401, 3}};
    for (const auto& h : halos) EXPECT_EQ(enchantHalo(h.total), h.halo) << h.total;
    // A local instance keeps the shared EquipEnchantInfo out of this test, which runs without the
    // fixture. The name follows from the total alone: 400 gives the fourth halo's name and 99 the
    // word for none.
    CEquipEnchantInfo info;
    info.totalstarlev = 400;
    EXPECT_EQ(info.guangQuanName(), "残冬之雪");
    info.totalstarlev = 99;
    EXPECT_EQ(info.guangQuanName(), "无");
    // The shown count is held between 0 and 10, the number of star widgets in a tier row.
    EXPECT_EQ(enchantShownStars(12), 10);
    EXPECT_EQ(enchantShownStars(-1), 0);
    const std::string dir = "res/UIEditor/zerarurezudare/beibao/";
    // One star count is taken from each of the four image bands. Unlike the shown count, the
    // argument may exceed ten: 11 still picks the last image.
    EXPECT_EQ(enchantStarImage(0), dir + "fm_03_01.png");
    EXPECT_EQ(enchantStarImage(4), dir + "fm_03_02.png");
    EXPECT_EQ(enchantStarImage(9), dir + "fm_03_03.png");
    EXPECT_EQ(enchantStarImage(11), dir + "fm_03_04.png");
}

TEST_F(EnchantTest, RollsAndReplacesChangeCandidatesAndCurrentRecordsOrShowTheirRefusals) {
    state({enchant(kSword, 1, 3, 0, 100)}, {enchant(kSword, 2, 1, 0, 5)}, 3);
    // The candidate waiting here belongs to tier 2 while the roll is for tier 1, so sending a roll
    // clears candidates of other tiers too. They go at the send, before a reply arrives.
    g_sendMsg_Enchant(kSword, 1, true);
    EXPECT_TRUE(EquipEnchantInfo.tmpEnchantInfo.empty()) << "a roll empties the candidates";
    const auto sent = socket.last<netData::stQueryDoEnchant>(make_cmd(18, 39));
    EXPECT_EQ(sent.equippos(), kSword);
    EXPECT_EQ(sent.enchlev(), 1);
    EXPECT_EQ(sent.lockyb(), 1);

    engine::Node* scene = engine::Director::instance().runningScene();
    ASSERT_TRUE(scene);
    // The count is taken before the replies, because the roll effect is added to the running scene
    // when the marked redraws run.
    const size_t before = scene->getChildrenCount();
    // The callback is called directly because rolled() would run the redraws after each reply, and
    // the two could not share a frame. The code is left unset and is handled as success.
    for (int stars : {6, 8}) {  // two rolls in one frame
        netData::stQueryDoEnchant_Ret m;
        m.set_equippos(kSword);
        m.set_enchlev(1);
        m.set_gotstar(stars);
        m.set_attrvalue(stars * 10);
        CallBack_18_40(m);
    }
    runMarkedRedraws();
    EXPECT_EQ(scene->getChildrenCount(), before + 1) << "one roll effect for the frame's rolls";
    // Candidates are keyed by slot and tier, so the second reply overwrites the first and its 8
    // stars replace the 6.
    ASSERT_EQ(EquipEnchantInfo.tmpEnchantInfo.size(), 1u) << "replaced, not added";
    EXPECT_EQ(EquipEnchantInfo.tmpEnchantInfo[0].starlev, 8);
    EXPECT_FALSE(EquipEnchantInfo.tmpEnchantInfo[0].enchtime.has_value());
    rolled(0, kSword, 0, 8);
    EXPECT_EQ(EquipEnchantInfo.tmpEnchantInfo.size(), 1u) << "tier 0 is not stored";

    // A roll refusal shows message 103000 plus its code, so 6 gives 103006 and 7 gives 103007. For
    // code 6 the item's name is looked up and put into the text.
    rolled(6, kSword, 1, 0, 0, 0, 938003);
    EXPECT_EQ(shown(), (std::vector<int>{103006}));
    EXPECT_EQ(shownText(103006), "缺少封印石，无法附魔");
    // An item id without a row cannot supply a name, so the client writes a log line about it.
    rolled(6, kSword, 1, 0, 0, 0, 1234567);
    EXPECT_EQ(log.count("which has no item row"), 1);
    rolled(7, kSword, 1, 0);
    EXPECT_EQ(shown().back(), 103007);

    // The first reply overwrites the tier 1 record and the second adds tier 3, which had none, so
    // two records remain.
    converted(0, enchant(kSword, 1, 8, 0, 80));
    converted(0, enchant(kSword, 3, 2, 0, 20));
    ASSERT_EQ(EquipEnchantInfo.EnchantInfo.size(), 2u);
    EXPECT_EQ(EquipEnchantInfo.getEnchantInfo(kSword, 1)->starlev, 8);
    EXPECT_EQ(EquipEnchantInfo.tmpEnchantInfo.size(), 1u) << "the candidate stays";
    EXPECT_EQ(EquipEnchantInfo.totalstarlev, 3) << "the total waits for 18-38";
    // A replace refusal uses its own message range, 104000 plus the code, and the record it
    // carries is not stored.
    converted(2, enchant(kSword, 4, 9, 0, 90));
    EXPECT_EQ(shown().back(), 104002);
    EXPECT_EQ(EquipEnchantInfo.EnchantInfo.size(), 2u);
    g_sendMsg_converEnchant(kSword, 1);
    EXPECT_EQ(socket.last<netData::stEnchantConvert>(make_cmd(18, 41)).enchlev(), 1);
}

TEST_F(EnchantTest, TheTabOpensTiersByOrderAndDrawsStarsTotalAndHalo) {
    worn({{801, kFrostSword, 10}, {802, kCloudHelm, 0}});
    // The star counts are chosen for the drawing rules: 7 is a partly filled row, 10 a full one,
    // and 12 exceeds the ten widgets. The total of 250 falls in the second halo's band.
    state({enchant(kSword, 1, 7, 0, 100), enchant(kSword, 2, 10, 20, 150),
           enchant(kHelm, 1, 12, 0, 5)},
          {}, 250);
    engine::Node* root = openTab();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(enchantSelectedItem(), 801) << "the sword's kind is the highest";
    EXPECT_EQ(textOf(FindWidByTagEx(root, 43003)), "青霜剑");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 43004)), "250");
    auto* halo = dynamic_cast<engine::ImageView*>(FindWidByTagEx(root, 43005));
    EXPECT_TRUE(halo->isVisible());
    EXPECT_EQ(halo->getFile(), "res/UIEditor/zerarurezudare/beibao/fm_01_02.png");
    // This label holds the word for no halo, so it stays empty while the halo picture is shown;
    // the total of 50 further down reverses the two.
    EXPECT_EQ(textOf(FindWidByTagEx(root, 43006)), "");

    // Order 4: tiers 1 to 3 open, tier 4 closed.
    std::string image;
    EXPECT_EQ(textOf(tierWidget(root, 1, kTierText)), "攻击+100");
    EXPECT_EQ(visibleStars(root, 1, &image), 7);
    EXPECT_EQ(image, "res/UIEditor/zerarurezudare/beibao/fm_03_03.png");
    // Percent attributes are stored in hundredths of a percent, so 150 is drawn as 1.5%, whereas
    // the flat attack of tier 1 is drawn as it is.
    EXPECT_EQ(textOf(tierWidget(root, 2, kTierText)), "攻击加成+1.5%");
    EXPECT_EQ(visibleStars(root, 2, &image), 10);
    // The image follows the tier's star count, not the star's position: the tenth star here wears
    // image 04, though enchantStarImage(9) gives 03.
    EXPECT_EQ(image, "res/UIEditor/zerarurezudare/beibao/fm_03_04.png");
    EXPECT_EQ(textOf(tierWidget(root, 3, kTierText)), "未附魔");
    EXPECT_EQ(visibleStars(root, 3), 0);
    // Tier n needs equipment of order n + 1: tier 4 asks for order five here, and the helmet's
    // tier 2 asks for order three below.
    EXPECT_EQ(textOf(tierWidget(root, 4, kTierText)), "装备五阶开启");
    // A closed tier reuses its ten star widgets as small locks at scale 0.6, so the count is ten
    // although the slot has no enchant there.
    EXPECT_EQ(visibleStars(root, 4, &image), 10);
    EXPECT_EQ(image, "res/UIEditor/zerarurezudare/beibao/suo_32_2.png");
    EXPECT_FLOAT_EQ(tierWidget(root, 4, kTierStar)->getScale(), 0.6f);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(tierWidget(root, 3, kTierButton))->isTouchEnabled());
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(tierWidget(root, 4, kTierButton))->isTouchEnabled());

    // The helmet (order 2) opens tier 1 only; twelve stars show as ten.
    engine::Node* cell = FindWidgetByName(root, "802");
    ASSERT_NE(cell, nullptr);
    tapNode(cell);
    frames(1);
    EXPECT_EQ(enchantSelectedItem(), 802);
    // The selection mark is a named child of the cell, so moving the selection has to remove it
    // from the old cell as well as add it to the new one.
    EXPECT_NE(cell->getChildByName("enchant_select"), nullptr);
    EXPECT_EQ(FindWidgetByName(root, "801")->getChildByName("enchant_select"), nullptr);
    EXPECT_EQ(visibleStars(root, 1), 10);
    EXPECT_EQ(textOf(tierWidget(root, 2, kTierText)), "装备三阶开启");

    state({}, {}, 50);
    UpdateUI_Enchant1();
    EXPECT_FALSE(halo->isVisible());
    EXPECT_EQ(textOf(FindWidByTagEx(root, 43006)), "无");
    CloseUI_Enchant1();

    // The tab was closed with item 802 selected. Reopening it with nothing worn must not bring
    // that id back.
    worn({});
    Item_RemoveItemList(LOC.EQUIP);
    root = openTab();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(enchantSelectedItem(), std::nullopt) << "nothing worn, nothing selected";
}

TEST_F(EnchantTest, TheRollDialogNeedsItsAttributeRowAndReadsItsMaterials) {
    worn({{801, kFrostSword, 10}, {803, kPineStaff2, 11}});
    // The opener looks up the attribute row before it builds anything, and refuses with null when
    // the item and tier have none.
    EXPECT_EQ(UI_Enchant2(803, 4), nullptr) << "the staff's tier 4 has no attribute row";
    // The same sword's tier 4 is closed on the tab, yet the dialog opens for it here: the order
    // gate sits on the tab's button and not in this opener.
    engine::Node* root = openDialog(801, 4);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(UI_Enchant2(801, 3), nullptr) << "one at a time";
    // Order 4, tier 4: the row with four pairs.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(FindWidByTagEx(root, 44021 + i)->isVisible()) << i;
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44031)), "消耗玄铁矿:");
    // Counts read owned over needed, with nothing of this material in the bag yet.
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44041)), "0/4");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44010)), "80");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44011)), "250/400");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44002)), "青霜剑(四阶附魔)");
    EXPECT_EQ(textOf(FindWidByTagEx(root, kCurAttr)), "无");
    EXPECT_FALSE(FindWidByTagEx(root, kCurStars)->isVisible());
    // Replace needs a candidate to apply, and nothing has been rolled.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(FindWidByTagEx(root, kReplace))->isTouchEnabled());

    bag({{901, 908014}});
    // The count is changed on the stored item after the bag message, so the item hook is run by
    // hand to redraw the line. The owned number is not capped at the need, hence "5/4".
    Item_GetItem(901, true)->dwCount = 5;
    runItemHook("UpdateUI_Enchant2");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44041)), "5/4")
        << "the bag's item handlers redraw the counts";
}

TEST_F(EnchantTest, BadCostPairsAreLeftOutWithALogLineAndAtMostFourRead) {
    const std::filesystem::path update = dir_ / "update";
    std::filesystem::create_directories(update / "res" / "config");
    // Files in the update folder take the place of the shipped ones, which lets the test swap in a
    // single table.
    engine::files().setUpdateFolder(update.string());
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the table is loaded from the file.
    std::ofstream(update / "res" / "config" / "mydb_enchantcost_tbl.json")
        << (R"({"1": {"_EquipLevel": 4, "_EnchantLevel": 1, "_CostItemStr": "908014-2|x-3|938003-1.5|939006-1|949004-1|908014-9|939006-2"}})");
    loadDataTable("mydb_enchantcost_tbl");
    // The setting is put back right after the load. The changed cost table stays in memory, while
    // later files come from the shipped resources again.
    engine::files().setUpdateFolder({});
    worn({{801, kFrostSword, 10}});
    engine::Node* root = openDialog(801, 1);
    ASSERT_NE(root, nullptr);
    // "x-3" and "938003-1.5" are the two rejected pairs, and they use up none of the four places.
    // The whole pairs are 908014-2, 939006-1, 949004-1 and 908014-9; 939006-2 would be a fifth and
    // causes the other log line.
    EXPECT_EQ(log.count("is not two whole numbers; left out"), 2);
    EXPECT_EQ(log.count("holds more than four pairs"), 1);
    EXPECT_TRUE(FindWidByTagEx(root, 44024)->isVisible());
    // Material 908014 appears twice, and its pairs are not merged: the fourth line shows the need
    // of 9 by itself.
    EXPECT_EQ(textOf(FindWidByTagEx(root, 44044)), "0/9")
        << "the fourth whole pair is the last read";
}

TEST_F(EnchantTest, RollingGuardsASecondAsksForTenStarsAndTheLockUntilTheBoxIsTicked) {
    worn({{801, kFrostSword, 10}});
    engine::Node* root = openDialog(801, 1);
    ASSERT_NE(root, nullptr);
    tapNode(FindWidByTagEx(root, kRoll));
    tapNode(FindWidByTagEx(root, kRoll));
    EXPECT_EQ(rollsSent(), 1) << "two presses within a second";
    // These 65 frames carry the clock past the one-second guard; without the wait the next press
    // would be dropped like the second one above.
    frames(65);
    tapNode(FindWidByTagEx(root, kRoll));
    EXPECT_EQ(rollsSent(), 2);

    // A ten-star candidate asks first, even with the lock on, and then sends without the lock
    // reminder.
    rolled(0, kSword, 1, 10, 0, 99);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(FindWidByTagEx(root, kReplace))->isTouchEnabled());
    EXPECT_EQ(textOf(FindWidByTagEx(root, kNewStars)), "10星");
    tapNode(FindWidByTagEx(root, kLockBox));
    EXPECT_TRUE(enchantLockOn());
    frames(65);
    tapNode(FindWidByTagEx(root, kRoll));
    // The press opened a question instead of sending, so the total stays at 2 until the
    // confirmation below.
    ASSERT_TRUE(lastFuBenTrips().has_value());
    EXPECT_EQ(lastFuBenTrips()->text, findSysMsgRow(380169)->CONTENT);
    EXPECT_EQ(rollsSent(), 2);
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(rollsSent(), 3);
    EXPECT_EQ(socket.last<netData::stQueryDoEnchant>(make_cmd(18, 39)).lockyb(), 1);
    EXPECT_FALSE(tipsOnceTicked().has_value()) << "no lock reminder";

    // The lock asks once; ticking the box stops the asking for the run.
    frames(65);
    // Sending the confirmed roll emptied the candidates, so the ten-star question no longer stands
    // in front and the lock reminder gets its turn.
    tapNode(FindWidByTagEx(root, kRoll));
    ASSERT_TRUE(tipsOnceTicked().has_value());
    EXPECT_EQ(rollsSent(), 3);
    // Closing the reminder without confirming sends no roll and leaves the asking switched on.
    CloseUI_TipsOnce();
    frames(65);
    tapNode(FindWidByTagEx(root, kRoll));
    ASSERT_TRUE(tipsOnceTicked().has_value()) << "unticked: asks again";
    // The reminder popup is found through its tick box, tag 14261, among the children of the game
    // node. Tag 8299 is the button that confirms it.
    engine::Node* once = nullptr;
    for (const auto& child : game->getChildren()) {
        if (FindWidByTagEx(child.get(), 14261)) once = child.get();
    }
    ASSERT_NE(once, nullptr);
    tapNode(FindWidByTagEx(once, 14261));
    EXPECT_EQ(tipsOnceTicked(), true);
    tapNode(FindWidByTagEx(once, 8299));
    EXPECT_EQ(rollsSent(), 4);
    EXPECT_FALSE(enchantLockReminder());
    frames(65);
    tapNode(FindWidByTagEx(root, kRoll));
    EXPECT_EQ(rollsSent(), 5) << "no more asking";
    EXPECT_FALSE(tipsOnceTicked().has_value());
}

TEST_F(EnchantTest, ReplaceAndCloseAskWhenTheyCouldLoseTheBetterEnchant) {
    worn({{801, kFrostSword, 10}});
    state({enchant(kSword, 1, 5, 0, 50)}, {}, 5);
    // The tab stays open under the dialog, so the end of the test can check that closing the
    // dialog redraws it.
    engine::Node* tabRoot = openTab();
    engine::Node* root = openDialog(801, 1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textOf(FindWidByTagEx(root, kCurAttr)), "攻击50");
    EXPECT_EQ(textOf(FindWidByTagEx(root, kCurStars)), "5星");

    // The candidate has 3 stars against the current 5, so replacing would lose the better enchant.
    // The request leaves after the confirmation.
    rolled(0, kSword, 1, 3, 0, 30);
    tapNode(FindWidByTagEx(root, kReplace));
    ASSERT_TRUE(lastFuBenTrips().has_value()) << "fewer stars: asks first";
    EXPECT_EQ(lastFuBenTrips()->text, findSysMsgRow(380171)->CONTENT);
    EXPECT_EQ(socket.count(make_cmd(18, 41)), 0);
    fuBenTripsPress(true);
    EXPECT_EQ(socket.count(make_cmd(18, 41)), 1);

    // The replace animation moves the candidate lines up, then the dialog redraws.
    converted(0, enchant(kSword, 1, 3, 0, 30));
    EXPECT_EQ(textOf(FindWidByTagEx(root, kCurAttr)), "");
    // The position is read before a frame has run, so it is the resting place of the line. Read
    // later, it would catch the line on its way up.
    const float newY = FindWidByTagEx(root, kNewAttr)->getPositionY();
    frames(20);
    EXPECT_FLOAT_EQ(FindWidByTagEx(root, kNewAttr)->getPositionY(), newY) << "put back";
    EXPECT_EQ(textOf(FindWidByTagEx(root, kCurAttr)), "攻击30");
    EXPECT_EQ(textOf(FindWidByTagEx(root, kNewAttr)), "攻击30") << "the candidate stays";

    // A better candidate: the close asks; the confirmation closes and empties the candidates.
    rolled(0, kSword, 1, 9, 0, 90);
    // The current enchant now has 3 stars and the candidate 9, so closing would throw away the
    // better one.
    tapNode(FindWidByTagEx(root, kClose));
    ASSERT_TRUE(lastFuBenTrips().has_value());
    EXPECT_EQ(lastFuBenTrips()->text, findSysMsgRow(380170)->CONTENT);
    EXPECT_TRUE(GetVisibleUI_Enchant2().has_value());
    fuBenTripsPress(true);
    EXPECT_FALSE(GetVisibleUI_Enchant2().has_value());
    EXPECT_TRUE(EquipEnchantInfo.tmpEnchantInfo.empty());
    // The tab writes the value with a plus sign and the dialog without one, so the two texts
    // differ for the same record.
    EXPECT_EQ(textOf(tierWidget(tabRoot, 1, kTierText)), "攻击+30") << "the tab redrawn";

    // A replace after the close stores the record without drawing.
    converted(0, enchant(kSword, 1, 4, 0, 40));
    // The reply may arrive when no dialog exists. The record must still change, because the tab
    // and the attack value read it.
    EXPECT_EQ(EquipEnchantInfo.getEnchantInfo(kSword, 1)->starlev, 4);

    // An equal candidate closes at once.
    root = openDialog(801, 1);
    rolled(0, kSword, 1, 4, 0, 40);
    // The question count is compared because lastFuBenTrips could still hold an earlier question
    // and would not prove that none was asked now.
    const int asked = fuBenTripsCount();
    tapNode(FindWidByTagEx(root, kClose));
    EXPECT_EQ(fuBenTripsCount(), asked);
    EXPECT_FALSE(GetVisibleUI_Enchant2().has_value());
}

TEST_F(EnchantTest, TheHaloPreviewShowsFourFiguresWithTheirHalos) {
    engine::Node* root = UI_Enchant3();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    // A null return means the preview is already open, which the last check relies on after the
    // close button.
    EXPECT_EQ(UI_Enchant3(), nullptr);
    for (int tag : {45011, 45012, 45013, 45014}) {
        // The figures are added as children of the four holder nodes, so an empty holder means its
        // figure was not made.
        EXPECT_GE(FindWidByTagEx(root, tag)->getChildren().size(), 1u) << tag;
    }
    tapNode(FindWidByTagEx(root, 45002));
    EXPECT_EQ(UI_Enchant3() != nullptr, true) << "closed, so it opens again";
}

}  // namespace
