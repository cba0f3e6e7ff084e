// The chat window: opening on its tab with the visible lines on pooled rows, the rows' looks,
// the partial refresh, the tabs and their refusals, the cross-server mode, the input poll's
// cut, markup removal, link and emoticon expansion and filter, the send, the item-link and
// position buttons; the channel settings dialog; the emoticon panel and the item picker.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "about_logic_3.pb.h"
#include "client/support/LaidText.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/Colors.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatPickers.h"
#include "client/social/ChatSetting.h"
#include "client/social/RoleMenu.h"
#include "client/world/ActorEffects.h"
#include "engine/input/Input.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Opens the real chat window on the running scene and works it by taps and typed text, then checks
// its rows, its input texts and the lines sent. Lines come in through CallBack_2_57; the input
// goes through chatInputPoll, which makes the cut text and the converted text that the send uses.
// The settings dialog, emoticon panel and item picker are tested against the same window, since
// they change its rows or its input.
class ChatWindowTest : public testsupport::ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        for (const char* file : {"chat_window.json", "chat_strip_line.json"})
            ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0);
        FUN_Shader_Admin_Init();
        // The entries cover a plain word, one wrapped in stars, one with a dot for any character,
        // and an unclosed bracket, which must not make the whole list be refused.
        ASSERT_TRUE(setFilterChat(R"(["fuck", "*赌博*", "sh.t", "[未闭合"])", "test"));
    }
    void TearDown() override {
        // The mode is a global, so it is put back here; a failed assertion may leave a test before
        // its own reset.
        SpanService = false;
        ChatFixture::TearDown();
    }
    // The builder only makes the window, so it must be added to the scene here. It gives null
    // while a window is open, and that null is passed on for the test to check.
    engine::Node* open() {
        engine::Node* root = UI_Chat_Main();
        if (root) engine::Director::instance().runningScene()->addChild(root);
        return root;
    }
    // First finds the screen that holds the chat input, then searches inside it, so a tag used by
    // another screen on the scene is not picked up. Gives null when the window is closed.
    static engine::Node* widget(int tag) {
        engine::Node* root = nullptr;
        for (const auto& child : engine::Director::instance().runningScene()->getChildren())
            if (FindWidByTagEx(child.get(), kChatInputTag)) root = child.get();
        return root ? FindWidByTagEx(root, tag) : nullptr;
    }
    static engine::ListView* list() { return dynamic_cast<engine::ListView*>(widget(kChatListTag)); }
    static engine::EditBox* input() { return dynamic_cast<engine::EditBox*>(widget(kChatInputTag)); }
    // Taps the middle of the widget through the input system, so the touch has to find its target
    // as a player's would. The assertion leaves just this helper, not the calling test.
    static void tap(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // An empty string means that the tag is missing or is not a text; rich text rows are read with
    // laidWords instead.
    static std::string rowText(int index, int tag) {
        auto* text = dynamic_cast<engine::Text*>(FindWidByTagEx(list()->getItem(index), tag));
        return text ? text->getString() : std::string();
    }
    // Setting the text does not convert it, so the poll is called by hand and the results can be
    // read without running a frame.
    void type(const std::string& text) {
        input()->setText(text);
        chatInputPoll();
    }
};

TEST_F(ChatWindowTest, OpensOnTheAllTabWithTheVisibleLinesNewestFirst) {
    // Sent oldest first, with the private line second, so the three rows expected are world, near
    // and system from the top.
    CallBack_2_57(received(3, "系统公告"));
    CallBack_2_57(received(1, "悄悄话", "朋友"));
    CallBack_2_57(received(2, "附近的话", "乙"));
    CallBack_2_57(received(7, "世界的话", "大侠", 0, 2));
    ASSERT_TRUE(open());
    EXPECT_EQ(UI_Chat_Main(), nullptr) << "one window at a time";
    EXPECT_EQ(chatCurrentTab(), kTabAll);
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_TRUE(chatCountdownRunning());
    ASSERT_EQ(list()->getItemCount(), 3u) << "private lines never show";
    EXPECT_EQ(rowText(0, 43366), "【世界】");
    EXPECT_EQ(rowText(0, 6755), "大侠");
    engine::Node* name = FindWidByTagEx(list()->getItem(0), 6755);
    // A VIP's name starts at 121 rather than 78, and widget 9715 is shown in that row alone.
    EXPECT_EQ(name->getPositionX(), 121) << "a VIP speaker";
    EXPECT_EQ(name->getColor(), g_color.BightOrange);
    EXPECT_TRUE(FindWidByTagEx(list()->getItem(0), 9715)->isVisible());
    EXPECT_EQ(testsupport::laidWords(FindWidByTagEx(list()->getItem(0), 34445)), "世界的话");
    EXPECT_EQ(rowText(1, 43366), "【附近】");
    EXPECT_EQ(FindWidByTagEx(list()->getItem(1), 6755)->getPositionX(), 78);
    EXPECT_FALSE(FindWidByTagEx(list()->getItem(1), 9715)->isVisible());
    EXPECT_EQ(rowText(2, 43366), "【系统】");
    EXPECT_EQ(rowText(2, 6755), "系统");
    // The height grows with the text, so the header is just its lower bound, while the width is
    // the same for every row.
    EXPECT_GE(list()->getItem(0)->getContentSize().height, kChatRowHeader);
    EXPECT_EQ(list()->getItem(0)->getContentSize().width, kChatRowWidth);

    frames(1);
    // The tap goes to the near line's name, so the request must carry that row's speaker and not
    // the newest one.
    tap(FindWidByTagEx(list()->getItem(1), kChatRowNameTouchTag));
    ASSERT_EQ(socket.count(make_cmd(2, 168)), 1) << "the player menu asks for the details";
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCretViewPlayer>(make_cmd(2, 168)).szname()), "乙");

    // Tabs are numbered from 1 and the tag array from 0, hence the minus one here and in the other
    // tests.
    tap(widget(kChatTabTags[kTabWorld - 1]));
    EXPECT_EQ(chatCurrentTab(), kTabWorld);
    EXPECT_EQ(list()->getItemCount(), 1u);
    CloseUI_Chat_Main();
    EXPECT_EQ(fullScreenCount(), 0);
    ASSERT_TRUE(open());
    EXPECT_EQ(chatCurrentTab(), kTabWorld) << "the tab survives the closing";
    EXPECT_EQ(list()->getItemCount(), 1u) << "the pooled rows come back";
}

TEST_F(ChatWindowTest, APartialRefreshAddsARowOnlyForANewNewestText) {
    ASSERT_TRUE(open());
    EXPECT_EQ(list()->getItemCount(), 0u);
    // Two equal texts in one frame give one row, because the refresh goes by whether the newest
    // text has changed.
    CallBack_2_57(received(7, "甲"));
    CallBack_2_57(received(7, "甲"));
    frames(1);
    EXPECT_EQ(list()->getItemCount(), 1u) << "the same text again shows as one row";
    CallBack_2_57(received(5, "乙"));
    frames(1);
    EXPECT_EQ(list()->getItemCount(), 2u);
    EXPECT_EQ(rowText(0, 43366), "【家族】");
    // Sixty lines wait for one frame, which draws the newest 50, 59 down to 10. With the two rows
    // already there that makes 52, and the family row moves to index 50.
    for (int i = 0; i < 60; ++i) CallBack_2_57(received(7, "行" + std::to_string(i)));
    EXPECT_EQ(list()->getItemCount(), 2u) << "a read's lines are drawn at the frame";
    frames(1);
    auto words = [](int index) { return testsupport::laidWords(FindWidByTagEx(list()->getItem(index), 34445)); };
    ASSERT_EQ(list()->getItemCount(), 52u) << "a frame draws the newest 50 of its lines; the view grows";
    EXPECT_EQ(words(0), "行59");
    EXPECT_EQ(words(49), "行10");
    EXPECT_EQ(rowText(50, 43366), "【家族】") << "the rows drawn before stay below";
    for (int i = 60; i < 120; ++i) CallBack_2_57(received(7, "行" + std::to_string(i)));
    frames(1);
    ASSERT_EQ(list()->getItemCount(), kChatViewRowLimit) << "the oldest rows leave from the bottom";
    EXPECT_EQ(words(0), "行119");
    EXPECT_EQ(words(49), "行70");
    EXPECT_EQ(words(50), "行59");
    EXPECT_EQ(words(99), "行10");
    CallBack_2_57(received(7, "丙"));
    // A full refresh rebuilds the rows from the store and settles the pending line too; if it did
    // not, the next frame would draw that line a second time.
    UpdateUI_Chat_Main(true);
    EXPECT_EQ(list()->getItemCount(), kChatPoolSize);
    frames(1);
    EXPECT_EQ(list()->getItemCount(), kChatPoolSize) << "the full refresh drew the read's line already";
    EXPECT_EQ(testsupport::laidWords(FindWidByTagEx(list()->getItem(0), 34445)), "丙");
}

TEST_F(ChatWindowTest, TabsRefuseWhatTheModeDoesNotAllow) {
    ASSERT_TRUE(open());
    g_MaskPlayerName(true);
    tap(widget(kChatTabTags[kTabNear - 1]));
    EXPECT_EQ(shown(), std::vector<int>{kChatMaskedNearMsg});
    EXPECT_EQ(chatCurrentTab(), kTabAll);
    // The masking is lifted before the cross-server part, which opens on the near tab that masking
    // refuses.
    g_MaskPlayerName(false);
    CloseUI_Chat_Main();

    // Set while the window is closed, because the opening picks the tab and hides the buttons by
    // the mode. The mode's near tab then outlives it, as the current tab is kept between windows.
    SpanService = true;
    ASSERT_TRUE(open());
    EXPECT_EQ(chatCurrentTab(), kTabNear);
    for (int tag : {kChatItemLinkTag, kChatSettingsTag, kChatCrossServerHiddenTag})
        EXPECT_FALSE(widget(tag)->isVisible()) << tag;
    EXPECT_EQ(widget(kChatTabTags[kTabNear - 1])->getPositionX(), kChatNearTabCrossX);
    EXPECT_FALSE(widget(kChatTabTags[kTabWorld - 1])->isVisible());
    CloseUI_Chat_Main();
    SpanService = false;
    ASSERT_TRUE(open());
    EXPECT_EQ(chatCurrentTab(), kTabNear) << "the near tab stays after the mode";
    EXPECT_TRUE(widget(kChatTabTags[kTabWorld - 1])->isVisible());
}

TEST_F(ChatWindowTest, TheInputPollCutsStripsExpandsAndFilters) {
    ASSERT_TRUE(open());
    // 25 characters are cut to the first 20 with three dots added. Characters are counted, not
    // bytes.
    type("一二三四五六七八九十一二三四五六七八九十廿五六七八");
    EXPECT_EQ(chatCutInput(), "一二三四五六七八九十一二三四五六七八九十...");
    // The markup's opening and closing marks are taken out and the T between them stays. Emoticon
    // numbers are padded to two digits, and both copies of 7 are expanded, unlike an item label,
    // which is replaced once.
    type("</T/>ab【/7】【/41】【/7】");
    EXPECT_EQ(chatCutInput(), "Tab【/7】【/41】【/7】");
    EXPECT_EQ(chatConvertedText(),
              "Tab</AEmot_Action/07A/></AEmot_Action/41A/></AEmot_Action/07A/>");
    // An empty input converts to two spaces, not to an empty string, so the converted text alone
    // does not tell whether anything was typed.
    type("");
    EXPECT_EQ(chatCutInput(), "");
    EXPECT_EQ(chatConvertedText(), "  ");

    input()->setText("卖");
    // Adds the label to the input and keeps the link as pending under that label; the poll then
    // swaps the one for the other. The link is still pending for the cases that follow.
    Add_Item_Chat_Main(908001, "金疮药");
    chatInputPoll();
    EXPECT_EQ(chatConvertedText(), "卖</I908001I/>");
    type("卖【金疮药】【金疮药】");
    EXPECT_EQ(chatConvertedText(), "卖</I908001I/>【金疮药】") << "a link replaces its first label";
    // 17 characters and a label of 5 make 22, so the cut at 20 falls inside the label. The cut
    // comes before the expansion, and the broken label no longer matches its link.
    type("一二三四五六七八九十一二三四五六七【金疮药】");
    EXPECT_EQ(chatConvertedText(), "一二三四五六七八九十一二三四五六七【金疮...")
        << "a label cut in the middle stays text";
    // The match takes the first star of the text along with the word and becomes one star; the
    // text's second star stays, which gives two. The last word also turns into a single star,
    // whatever its length.
    type("ab*赌博*cd shxt");
    EXPECT_EQ(chatConvertedText(), "ab**cd *") << "the entry's last * repeats the last byte";
}

TEST_F(ChatWindowTest, SendGoesOutOnTheTabsChannelAndClearsTheInput) {
    ASSERT_TRUE(open());
    tap(widget(kChatTabTags[kTabFamily - 1]));
    input()->setText("大家好");
    // Emoticon and item are added behind the typed text, so the sent line keeps the order of
    // adding.
    Add_Img_Ani_Chat_Main(3);
    Add_Item_Chat_Main(908001, "金疮药");
    chatInputPoll();
    tap(widget(kChatSendTag));
    ASSERT_EQ(sentLines().size(), 1u);
    EXPECT_EQ(sentLines()[0].btchattype(), 5);
    EXPECT_EQ(Return_UTF8(sentLines()[0].szchatmsg()), "大家好</AEmot_Action/03A/></I908001I/>");
    EXPECT_EQ(input()->getText(), "");
    EXPECT_EQ(chatCutInput(), "");
    EXPECT_TRUE(chatPendingLinks().empty());

    // The first send set the family cooldown. Input and links are cleared just after a send that
    // went out, so a dropped line can be sent again later.
    input()->setText("再来");
    chatInputPoll();
    tap(widget(kChatSendTag));
    EXPECT_EQ(sentLines().size(), 1u) << "the family cooldown drops it";
    EXPECT_EQ(input()->getText(), "再来") << "and keeps the input";
}

TEST_F(ChatWindowTest, TheItemLinkButtonAllowsOneItemAndOpensThePicker) {
    for (const char* file : {"chat_window.json"})
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0);
    ASSERT_TRUE(open());
    // The input holds an item's label, so the button refuses a second item and does not open the
    // picker.
    input()->setText("卖");
    Add_Item_Chat_Main(908001, "金疮药");
    chatInputPoll();
    tap(widget(kChatItemLinkTag));
    EXPECT_EQ(shown(), std::vector<int>{kChatSecondItemMsg});
    EXPECT_EQ(lastShownText(), kChatSecondItemText);
    EXPECT_FALSE(GetVisibleUI_Chat_Bag().has_value());

    // Typing over the label leaves its link pending with nothing in the input to match. The button
    // checks the input, drops the stale link and opens the picker.
    type("卖");
    tap(widget(kChatItemLinkTag));
    EXPECT_TRUE(chatPendingLinks().empty()) << "the old item link is dropped";
    EXPECT_EQ(GetVisibleUI_Chat_Bag(), true);
}

TEST_F(ChatWindowTest, MyPositionChecksThenFillsAndSends) {
    ASSERT_TRUE(open());
    struct Case {
        int level;
        int tab;
        std::string clan;
        bool busy, noWalk;
        int message;
    };
    // Each row breaks one condition and meets the others, so the message shown names the check
    // that stopped it. Level 39 is stopped by the button itself, before anything is filled in.
    const Case refusals[] = {
        {39, kTabAll, "青云", false, false, kChatLevelMsg},
        {80, kTabFamily, "", false, false, kChatNoClanMsg},
        {80, kTabAll, "青云", true, false, kChatBusyMsg},
        {80, kTabAll, "青云", false, true, kChatNoWalkMsg},
    };
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.message);
        resetSysMsg();
        role()->Attribute->Level = c.level;
        role()->ClanName = c.clan;
        chatCooldowns().World = c.busy ? 3 : 0;
        // The row of map 1004 is written again each round, so a map that forbids walking does not
        // carry over into the next case.
        addMapRows(std::string(R"({"1004": {"MapName": "新手村", "Pathfinding": )") +
                   (c.noWalk ? "0" : "1") + "}}");
        tap(widget(kChatTabTags[c.tab - 1]));
        tap(widget(kChatPositionTag));
        EXPECT_EQ(shown(), std::vector<int>{c.message});
        EXPECT_TRUE(sentLines().empty());
    }
    chatCooldowns() = {};
    role()->ClanName = "青云";
    addMapRows(R"({"1004": {"MapName": "新手村", "Pathfinding": 1}})");
    tap(widget(kChatTabTags[kTabAll - 1]));
    // Level 50 passes the button's own check but not the send's 80. The input is therefore already
    // filled when the send refuses, and label and link both stay.
    role()->Attribute->Level = 50;
    resetSysMsg();
    tap(widget(kChatPositionTag));
    EXPECT_EQ(shown(), std::vector<int>{kChatLevelMsg}) << "the send's own level";
    EXPECT_EQ(input()->getText(), kChatPositionLabel);
    EXPECT_EQ(chatPendingLinks().count(kChatPositionLabel), 1u) << "the link stays pending";
    role()->Attribute->Level = 80;
    // The second tap finds its label in the input and must not add another: one link goes out,
    // with map 1004 and cell 20, 20.
    tap(widget(kChatPositionTag));
    ASSERT_EQ(sentLines().size(), 1u);
    EXPECT_EQ(Return_UTF8(sentLines()[0].szchatmsg()), "</P1004-20-20P/>");
    EXPECT_EQ(sentLines()[0].btchattype(), 7);
}

TEST_F(ChatWindowTest, ChannelSettingsHideChannelsOnlyOnOk) {
    CallBack_2_57(received(3, "系统"));
    CallBack_2_57(received(7, "世界"));
    CallBack_2_57(received(2, "附近"));
    ASSERT_TRUE(open());
    engine::Node* dialog = UI_Chat_Setting();
    ASSERT_TRUE(dialog);
    engine::Director::instance().runningScene()->addChild(dialog);
    EXPECT_EQ(UI_Chat_Setting(), nullptr);
    // Switch 2 is the world channel and switch 1 the near one. A set flag means hidden, so the
    // marks show on the channels that will be left out.
    tap(FindWidByTagEx(dialog, kChatSettingSwitchTags[2]));
    tap(FindWidByTagEx(dialog, kChatSettingSwitchTags[1]));
    EXPECT_TRUE(FindWidByTagEx(dialog, kChatSettingMarkTags[2])->isVisible());
    EXPECT_FALSE(FindWidByTagEx(dialog, kChatSettingMarkTags[0])->isVisible());
    EXPECT_FALSE(Pass_Info_Setting.World) << "the switches change the copy only";
    // OK copies the dialog's flags to the settings and redraws the open window, which leaves the
    // system line as the one row.
    tap(FindWidByTagEx(dialog, kChatSettingOkTag));
    EXPECT_FALSE(GetVisibleUI_Chat_Setting().has_value());
    EXPECT_TRUE(Pass_Info_Setting.World);
    EXPECT_TRUE(Pass_Info_Setting.Near);
    ASSERT_EQ(list()->getItemCount(), 1u) << "the system line stays";
    EXPECT_EQ(rowText(0, 43366), "【系统】");

    dialog = UI_Chat_Setting();
    engine::Director::instance().runningScene()->addChild(dialog);
    EXPECT_TRUE(FindWidByTagEx(dialog, kChatSettingMarkTags[2])->isVisible());
    // These taps would hide the system channel and show the world again. Cancel throws the copy
    // away, so both flags stay as OK left them.
    tap(FindWidByTagEx(dialog, kChatSettingSwitchTags[0]));
    tap(FindWidByTagEx(dialog, kChatSettingSwitchTags[2]));
    tap(FindWidByTagEx(dialog, kChatSettingCancelTag));
    EXPECT_FALSE(Pass_Info_Setting.Sys);
    EXPECT_TRUE(Pass_Info_Setting.World) << "cancel leaves the settings";
    // A hidden channel is empty on its own tab too, though its line is still in the store.
    tap(widget(kChatTabTags[kTabWorld - 1]));
    EXPECT_EQ(list()->getItemCount(), 0u);
}

TEST_F(ChatWindowTest, TheEmoticonPanelPicksByPlace) {
    // Places run in rows of 8, 90 apart, from 110, 450. Number 40 is the eighth of the fifth row:
    // x = 110 + 7 × 90 = 740 and y = 450 - 4 × 90 = 90.
    EXPECT_EQ(surfaceBookPlace(1), (engine::Vec2{110, 450}));
    EXPECT_EQ(surfaceBookPlace(9), (engine::Vec2{110, 360}));
    EXPECT_EQ(surfaceBookPlace(40), (engine::Vec2{740, 90}));
    struct Case {
        engine::Vec2 at;
        std::optional<int> n;
    };
    // A pick must be less than 45 to either side of a place and strictly between its y and the
    // next row's, 90 below. So 154 still picks 1, while 155, halfway to the next place at 200,
    // picks nothing, as do the row edges 450 and 360.
    const Case cases[] = {{{110, 400}, 1}, {{154, 449}, 1}, {{155, 400}, std::nullopt},
                          {{200, 400}, 2}, {{110, 450}, std::nullopt}, {{110, 360}, std::nullopt},
                          {{740, 45}, 40}, {{110, 40}, 33}, {{110, -5}, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(surfaceBookPick(c.at), c.n) << c.at.x << "," << c.at.y;

    ASSERT_TRUE(open());
    engine::Node* panel = UI_Surface_book();
    ASSERT_TRUE(panel);
    engine::Director::instance().runningScene()->addChild(panel);
    EXPECT_FALSE(FindWidByTagEx(panel, kSurfaceBookHiddenTag)->isVisible());
    engine::Node* grid = FindWidByTagEx(panel, kSurfaceBookGridTag);
    // The points are in the grid's own space and are converted for the tap. The second one falls
    // in the gap between two places and must add nothing to the input.
    engine::input().tap(grid->convertToWorldSpace({200, 400}));
    engine::input().tap(grid->convertToWorldSpace({155, 400}));
    EXPECT_EQ(input()->getText(), "【/2】");
    EXPECT_EQ(GetVisibleUI_Surface_book(), true) << "the panel stays open";
}

TEST_F(ChatWindowTest, TheItemPickerListsTheBagsItemsInRowsOfFive) {
    EXPECT_TRUE(chatBagCells().empty()) << "an empty bag, no blanks";
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/chat_window.json"), 0);
    const int64_t potions[] = {908001, 908002, 908003, 908004, 908011, 908012, 908013};
    int64_t id = 5000;
    for (int64_t templateId : potions) {
        Item_Data& item = Item_Create(++id, templateId);
        item.btLocation = LOC.BAG;
    }
    Item_Create(++id, 908005).btLocation = LOC.BAG;  // equipment is never listed
    // Seven items are filled up with blanks to 10 cells, two full rows of five. An empty bag,
    // checked above, gets no blanks at all.
    const std::vector<int64_t> cells = chatBagCells();
    ASSERT_EQ(cells.size(), 10u);
    EXPECT_EQ(cells[6], 908013);
    EXPECT_EQ(cells[7], kChatBagBlank);

    ASSERT_TRUE(open());
    engine::Node* picker = UI_Chat_Bag();
    ASSERT_TRUE(picker);
    engine::Director::instance().runningScene()->addChild(picker);
    EXPECT_EQ(UI_Chat_Bag(), nullptr);
    frames(5);
    // Rows count from 1 and have five children each, blanks included. Ten cells make two rows, so
    // updating row 3 reports false.
    engine::Widget* row = UI_Chat_bag_Items(1, false);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getChildrenCount(), 5u);
    EXPECT_TRUE(UpdateUI_Chat_bag_Items(1));
    EXPECT_FALSE(UpdateUI_Chat_bag_Items(3));
    // The row must already hang in the picker's list, or the tap's world position would not be
    // where the row is drawn.
    ASSERT_TRUE(row->getParent());
    // The second cell of row 1 is 908002. The pick puts its label into the chat input, and the
    // poll below turns the label into the link.
    tap(row->getChildren()[1].get());
    EXPECT_FALSE(GetVisibleUI_Chat_Bag().has_value()) << "a pick closes the picker";
    chatInputPoll();
    EXPECT_EQ(chatConvertedText(), "</I908002I/>");
}

}  // namespace
