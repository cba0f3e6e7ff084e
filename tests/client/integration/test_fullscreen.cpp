// The full-screen counter, the close-all list and the got-item tips fed through 28-179.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/support/FrameFixture.h"
#include "client/frame/Binding.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemScreens.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/world/GameScene.h"

using namespace client;

namespace {

class FullScreenTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        GameScene_SetNowMapID(1001);
        // The got-item row as a tip at position 3, which waits in its queue until the pump
        // runs, so the texts can be read there.
        ASSERT_EQ(loadSysMsgText(R"({"400001": {"CONTENT": "获得物品", "ENUM_TIPS_TYPE": 5,
                                    "ENUM_TIPS_POS": 3, "MAX_MSG": 3, "RESIDENCE_TIME": 1.5}})",
                                 "test rows"),
                  1);
        ASSERT_EQ(loadItemBaseText(R"({"2010070": {"szName": "青锋剑", "nQuality": 3},
                                      "1001": {"szName": "回春丹", "nQuality": 1},
                                      "1002": {"szName": "怪石", "nQuality": 9}})",
                                   "test items"),
                  3);
        loadFullScreenModule();
        bindMsg(28, 179, findHandler("CallBack_28_179"));
    }
    void TearDown() override {
        resetClientState();
        FrameFixture::TearDown();
    }

    static std::vector<std::string> tips() {
        std::vector<std::string> out;
        for (const auto& entry : sysMsgQueue(3)) {
            EXPECT_EQ(entry.nMsgId, kGotItemMsgID);
            out.push_back(entry.sMsg.value_or("<row text>"));
        }
        return out;
    }
};

TEST_F(FullScreenTest, CounterNeverGoesBelowZero) {
    EXPECT_FALSE(Get_FULLSCREEN_UI_OPEN_MODE());
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_TRUE(Get_FULLSCREEN_UI_OPEN_MODE()) << "one screen is still open";
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    Set_FULLSCREEN_UI_OPEN_MODE(false);  // a screen whose opening did not count
    EXPECT_EQ(fullScreenCount(), 0);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    EXPECT_EQ(fullScreenCount(), 1) << "not -1 + 1";

    Set_FULLSCREEN_UI_OPEN_MODE(true);
    Cls_FULLSCREEN_UI_OPEN_MODE();  // the joystick or the map tap
    EXPECT_FALSE(Get_FULLSCREEN_UI_OPEN_MODE());
}

TEST_F(FullScreenTest, CloseAllCallsTheSeventySevenScreensInGroupOrder) {
    const auto& entries = CloseAll_UI_Entries();
    ASSERT_EQ(entries.size(), 77u);
    std::set<std::string_view> names;
    for (const auto& e : entries) {
        EXPECT_TRUE(e.name.starts_with("CloseUI_")) << e.name;
        names.insert(e.name);
    }
    EXPECT_EQ(names.size(), 77u) << "no screen twice";
    // The first and last of each group, in the order the groups first come up.
    const std::vector<std::pair<size_t, std::string_view>> marks = {
        {0, "CloseUI_Equip_Develop"},
        {3, "CloseUI_All_Skill_1"},
        {4, "CloseUI_JiaZu_Show"},
        {7, "CloseUI_WuXingMain"},
        {12, "CloseUI_PetTrain"},
        {19, "CloseUI_BlessingCardUse"},
        {20, "CloseUI_TianFu"},
        {24, "CloseUI_BagWnd"},
        {27, "CloseUI_AcitivityInfo"},
        {29, "CloseUI_RankMain"},
        {30, "CloseUI_Shop"},
        {34, "CloseUI_Main_FuBen"},
        {44, "CloseUI_YZ_Land"},
        {45, "CloseUI_GuaJiSend"},
        {50, "CloseUI_DaoHu_Mian"},
        {56, "CloseUI_Map_Current"},
        {57, "CloseUI_OfferReward"},
        {63, "CloseUI_Chat_Main"},
        {73, "CloseUI_Friends_ApplyWd"},
        {74, "CloseUI_ShanHaiBaoZang"},
        {75, "CloseUI_Operating_Activity"},
        {76, "CloseUI_OpenService_Activity"},
    };
    for (const auto& [index, name] : marks) EXPECT_EQ(entries[index].name, name) << index;
    // The bag window's subsystem attached its close function (a name that no screen answers
    // to has none, and closing does nothing for it).
    EXPECT_NE(entries[24].close, nullptr);

    // An open screen of the list is closed; with nothing open, nothing happens.
    clearLayoutTable();
    resetScreenBuilder();
    ASSERT_EQ(loadLayoutText(R"({"背包新01": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0,
        "SpriteCount": 1, "WithBg": 0, "Sprite": [{"Type": 0, "Name": "Plan_Main", "Tag": 1,
        "SingleID": 1, "Parent": 0, "Visible": "True", "Enable": "True", "ImgPathA": "a.png",
        "ImgPathB": "", "ImgPathC": "", "LayoutMode": 0, "ListViewMode": 0, "Text": " ",
        "Width": 960, "Height": 640, "Zorder": 0, "posX": 0, "posY": 0}]}})",
                             "bag.json"),
              1);
    const engine::Ref<engine::Node> bag(UI_BagWnd());
    ASSERT_TRUE(bag);
    scene->addChild(bag.get());
    CloseAll_UI_List();
    EXPECT_EQ(bag->getParent(), nullptr) << "the bag window was closed";
    CloseAll_UI_List();
}

TEST_F(FullScreenTest, GotItemsGiveOneTipPerEntryInOrder) {
    netData::stPlayerGotItem got;
    auto add = [&](int id, int count) {
        auto* info = got.add_infos();
        info->set_itemid(id);
        info->set_itemnum(count);
    };
    add(2010070, 2);
    add(9399999, 500);
    add(1001, 1);
    socket.feed(make_cmd(28, 179), got);

    EXPECT_EQ(log.count("收到了获取道具的 28-179"), 1);
    const std::vector<std::string> want = {
        "</F0,20,239-116-3-255,noneF/>获得</F0,20,163-53-210-255,noneF/>青锋剑"
        "</F0,20,239-116-3-255,noneF/>×2",
        "</F0,20,239-116-3-255,noneF/>获得金币+500",
        "</F0,20,239-116-3-255,noneF/>获得</F0,20,22-210-53-255,noneF/>回春丹"
        "</F0,20,239-116-3-255,noneF/>×1",
    };
    EXPECT_EQ(tips(), want);
}

TEST_F(FullScreenTest, EntriesWithoutARowAreLeftOut) {
    Tips_GotItems(777, 1);   // no such item
    Tips_GotItems(1002, 4);  // a quality outside 0-5 reads as white
    EXPECT_EQ(tips(), std::vector<std::string>{"</F0,20,239-116-3-255,noneF/>获得"
                                               "</F0,20,255-255-255-255,noneF/>怪石"
                                               "</F0,20,239-116-3-255,noneF/>×4"});
    EXPECT_EQ(log.count("777"), 1);

    // A list of them logs one line for the message, not one an entry.
    netData::stPlayerGotItem many;
    for (int i = 0; i < 50; ++i) {
        auto* info = many.add_infos();
        info->set_itemid(777);
        info->set_itemnum(1);
    }
    socket.feed(make_cmd(28, 179), many);
    EXPECT_EQ(log.count("777"), 2);
    EXPECT_EQ(tips().size(), 1u);

    socket.feed(make_cmd(28, 179), std::string("\xff\xff\xff", 3));  // does not parse
    EXPECT_EQ(tips().size(), 1u);
}

}  // namespace
