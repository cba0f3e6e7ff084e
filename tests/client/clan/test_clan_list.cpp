// The clan list: its page requests with the filters and the name search, the page count and
// label of each answer, its openers and closes, and the creation dialog with its requirement
// colours, name cut and flag strip.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>

#include "ClanFixture.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuCreate.h"
#include "client/clan/JiaZuList.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/FullScreen.h"
#include "engine/audio/Audio.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// The tags of the list screen come first, then the row's name and the creation dialog. The
// dialog's tags are looked up under its own root and not under the list's.
constexpr int kClose = 74002, kCreate = 74003, kPrevious = 74004, kNext = 74005, kMasterOnline = 74006,
              kMasterOnlineMark = 74007, kFreeEntry = 74008, kFreeEntryMark = 74009, kSearchField = 74010,
              kSearchLabel = 74011, kSearchHint = 74012, kPageLabel = 74013, kList = 74014;
constexpr int kRowName = 73204;
constexpr int kGold = 74023, kLevel = 74024, kItem = 74025, kNameField = 74026, kNameLabel = 74027,
              kPreviousFlag = 74029, kNextFlag = 74031, kNextArrow = 74032, kCreateButton = 74033,
              kCreateClose = 74034;

class ClanListTest : public clantest::ClanFixture {
protected:
    // Loads what both screens need, as the creation tests inherit this step: two layouts, the clan
    // table and the item table. The sound files hold just four letters, which is enough for them
    // to exist under the update directory, since playing is recorded and not heard.
    void SetUp() override {
        ClanFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_list.json"), 2);
        loadDataTable(kClanConfigTable);
        ASSERT_TRUE(loadItemBaseTable());
        std::filesystem::create_directories(update_ / "sound");
        std::ofstream(update_ / "sound" / "button.wav") << "RIFF";
        std::ofstream(update_ / "sound" / "interface.wav") << "RIFF";
        bindMsg(6, 5, CallBack_6_5);
    }
    // Returns null when the list is already open, and then pushes nothing. The two frames are
    // fewer than the opening sound waits for, which the first test uses.
    engine::Node* open(std::function<void()> onClose = nullptr) {
        engine::Node* root = UI_JiaZu_Show(std::move(onClose));
        if (root) PushUI(root);
        frames(2);
        return root;
    }
    // Looks under listRoot_, so a test has to store the result of open() there before it calls w,
    // type or shown.
    engine::Node* w(int tag) { return under(listRoot_, tag); }
    // The last 6-3's page (nIdx + 1), type and name.
    std::tuple<int, int, std::string> lastAsk() {
        // The request counts pages from 0 and the label from 1. Adding 1 here lets the tests speak
        // of pages as the player sees them.
        const auto ask = socket.last<netData::stCertGetAllClanMsg>(make_cmd(6, 3));
        return {ask.nidx() + 1, ask.nquerytype(), Return_UTF8(ask.szclanname())};
    }
    // idx is the page counted from 0, total the number of clans on all pages, and clans the number
    // of rows in this answer. The total and the rows are independent, so a test can state 25 clans
    // and send 5. Only the first row has the royal glory.
    void answer(int idx, int total, int clans) {
        netData::stCertSendClan2Player msg;
        msg.set_idx(idx);
        msg.set_totalcount(total);
        for (int i = 0; i < clans; ++i) {
            netData::stClanMsgEx* e = msg.add_clanmsg();
            e->set_m_nranking(i + 1);
            e->set_m_sznotice(Return_ASC("公告"));
            netData::stClanMsg* c = e->mutable_m_clanmsg();
            c->set_szname(Return_ASC("家族" + std::to_string(i + 1)));
            c->set_szmastername(Return_ASC("族长"));
            c->set_nlevel(2);
            c->set_nclanglory(i == 0 ? 1 : 0);
        }
        socket.feed(make_cmd(6, 5), msg);
        frames(20);
    }
    void type(int tag, const std::string& text) {
        dynamic_cast<engine::EditBox*>(under(listRoot_, tag))->setText(text);
        frames(1);
    }
    // Counts over the whole log of the null audio device, so a test that cares about its own taps
    // takes a number beforehand and compares the difference.
    static int sounds(const char* file) {
        int n = 0;
        for (const auto& call : engine::nullAudio().calls()) n += call.find(file) != std::string::npos;
        return n;
    }
    bool shown(int tag) { return w(tag)->isVisible(); }
    engine::Node* listRoot_ = nullptr;
};

TEST_F(ClanListTest, OpeningAsksForPageOneEntersFullScreenAndPlaysItsSoundLater) {
    listRoot_ = open();
    ASSERT_TRUE(listRoot_);
    EXPECT_EQ(socket.count(make_cmd(6, 3)), 1);
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryAll, std::string()));
    EXPECT_EQ(fullScreenCount(), 1);
    // The sound is still outstanding after the two frames of open() and has been played once
    // twenty frames later.
    EXPECT_EQ(sounds("interface.wav"), 0);
    frames(20);
    EXPECT_EQ(sounds("interface.wav"), 1);
    // A second opening is refused and must not send a second page request either.
    EXPECT_FALSE(UI_JiaZu_Show(nullptr));
    EXPECT_EQ(socket.count(make_cmd(6, 3)), 1);
    EXPECT_FALSE(shown(kMasterOnlineMark));
    EXPECT_FALSE(shown(kFreeEntryMark));
    EXPECT_TRUE(shown(kSearchHint));
}

TEST_F(ClanListTest, EachAnswerSetsThePageRowsAndPageCount) {
    listRoot_ = open();
    struct Case {
        int idx, total, clans;
        std::string label;
    };
    // The label is the index plus 1 over the total divided by ten, rounded up and at least 1: 21
    // clans give 3 pages. The largest index stays at 2147483647, because adding 1 would overflow,
    // while the smallest becomes -2147483647.
    for (const Case& c :
         std::vector<Case>{{0, 0, 0, "1/1"},
                           {std::numeric_limits<int32_t>::max(), 0, 0, "2147483647/1"},
                           {std::numeric_limits<int32_t>::min(), 0, 0, "-2147483647/1"},
                           {1, 20, 10, "2/2"},
                           {0, 21, 10, "1/3"},
                           {2, 25, 5, "3/3"}}) {
        answer(c.idx, c.total, c.clans);
        EXPECT_EQ(textOf(listRoot_, kPageLabel), c.label) << c.total;
        EXPECT_EQ(jiaZuListState().rows.size(), static_cast<size_t>(c.clans)) << c.total;
        auto* list = dynamic_cast<engine::ListView*>(w(kList));
        EXPECT_EQ(list->getItems().empty(), c.clans == 0) << c.total;
    }
    ASSERT_FALSE(dynamic_cast<engine::ListView*>(w(kList))->getItems().empty());
    EXPECT_EQ(deepText(dynamic_cast<engine::ListView*>(w(kList))->getItems()[0], kRowName), "家族1 Lv.2");
    EXPECT_EQ(jiaZuListState().rows[0].m_szNotice, "公告");
    EXPECT_EQ(jiaZuListState().rows[0].nClanGlory, 1);
    // A page size of 0 gives one page instead of a division by zero.
    EXPECT_EQ(clanListPageCount(30, 0), 1);
    EXPECT_EQ(clanListPageCount(30, 10), 3);
}

TEST_F(ClanListTest, PageButtonsAskOnlyWithinTheCountAndAlwaysClick) {
    listRoot_ = open();
    answer(0, 25, 10);
    // The opening request is cleared away so that the count of 0 below speaks for the button
    // alone.
    socket.clear();
    const int before = sounds("button.wav");
    tap(w(kPrevious));
    EXPECT_EQ(socket.count(make_cmd(6, 3)), 0);
    tap(w(kNext));
    EXPECT_EQ(lastAsk(), std::make_tuple(2, kClanQueryAll, std::string()));
    // Index 2 is page 3 of 3, the last one. Next must stay silent here, and previous asks for page
    // 2, the same request that next made from page 1.
    answer(2, 25, 5);
    socket.clear();
    tap(w(kNext));
    EXPECT_EQ(socket.count(make_cmd(6, 3)), 0);
    tap(w(kPrevious));
    EXPECT_EQ(lastAsk(), std::make_tuple(2, kClanQueryAll, std::string()));
    // Four taps give four clicks, though two of them sent no request.
    EXPECT_EQ(sounds("button.wav") - before, 4);
}

TEST_F(ClanListTest, FiltersAndTheNameSearchExcludeEachOther) {
    listRoot_ = open();
    const int before = sounds("button.wav");
    tap(w(kMasterOnline));
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryMasterOnline, std::string()));
    EXPECT_TRUE(shown(kMasterOnlineMark));
    // Cleared so that the switch can be counted: turning one filter off and the other on has to
    // make one request, not two.
    socket.clear();
    tap(w(kFreeEntry));
    EXPECT_EQ(socket.count(make_cmd(6, 3)), 1);
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryFreeEntry, std::string()));
    EXPECT_FALSE(shown(kMasterOnlineMark));
    EXPECT_TRUE(shown(kFreeEntryMark));
    // Typing a name turns both filters off and searches once per change.
    socket.clear();
    type(kSearchField, "青云");
    frames(3);
    EXPECT_EQ(socket.count(make_cmd(6, 3)), 1);
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryName, std::string("青云")));
    EXPECT_EQ(textOf(listRoot_, kSearchLabel), "青云");
    EXPECT_FALSE(shown(kFreeEntryMark));
    EXPECT_FALSE(shown(kSearchHint));
    // A filter during a search empties the field and ends it.
    tap(w(kMasterOnline));
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryMasterOnline, std::string()));
    EXPECT_EQ(dynamic_cast<engine::EditBox*>(w(kSearchField))->getText(), "");
    EXPECT_EQ(textOf(listRoot_, kSearchLabel), "");
    EXPECT_TRUE(shown(kSearchHint));
    // Clearing a search returns to all clans.
    type(kSearchField, "x");
    // The master-online filter that was on before "x" was typed does not come back; typing had
    // switched it off for good, so the request is for all clans.
    type(kSearchField, "");
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryAll, std::string()));
    // The filters and the search are silent, unlike the page buttons.
    EXPECT_EQ(sounds("button.wav"), before);
}

TEST_F(ClanListTest, ClosingKeepsTheFiltersEndsTheSearchAndRunsTheFirstOnClose) {
    int closed = 0;
    listRoot_ = open([&closed] { ++closed; });
    // The refused call's function is dropped. Had it replaced the first or run beside it, the
    // count would reach 100 or more instead of 1.
    EXPECT_FALSE(UI_JiaZu_Show([&closed] { closed += 100; }));
    tap(w(kMasterOnline));
    answer(0, 3, 3);
    tap(w(kClose));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_FALSE(GetVisibleUI_JiaZu_Show());
    // An answer while closed is dropped.
    answer(0, 9, 9);
    // Still the three rows of the answer that came before closing, and not the nine sent
    // afterwards.
    EXPECT_EQ(jiaZuListState().rows.size(), 3u);
    socket.clear();
    listRoot_ = open();
    EXPECT_EQ(lastAsk(), std::make_tuple(1, kClanQueryMasterOnline, std::string()));
    EXPECT_TRUE(shown(kMasterOnlineMark));
    // The second opening was given no function, so this close leaves the count at 1; the first
    // function must not be kept from one opening to the next.
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_JiaZu_Show());
    EXPECT_EQ(closed, 1);
}

TEST_F(ClanListTest, TheClanEntryOpensTheListWithoutAClanAndAsksForTheClanOtherwise) {
    // A ClanID of 0 means no clan and opens the list at once. Any clan leads to a request instead,
    // and nothing is opened until its answer comes.
    Player_GetPlayers()->ClanID = 0;
    JiaZu_OpenClanOrList();
    EXPECT_TRUE(GetVisibleUI_JiaZu_Show());
    EXPECT_EQ(socket.count(make_cmd(6, 28)), 0);
    CloseUI_JiaZu_Show();
    Player_GetPlayers()->ClanID = 7;
    JiaZu_OpenClanOrList();
    EXPECT_FALSE(GetVisibleUI_JiaZu_Show());
    EXPECT_EQ(socket.count(make_cmd(6, 28)), 1);
}

TEST_F(ClanListTest, ACreatedClanClosesTheDialogAndTheList) {
    listRoot_ = open();
    tap(w(kCreate));
    ASSERT_TRUE(GetVisibleUI_JiaZu_Create());
    // The dialog opens over the list without entering full screen a second time, so the count
    // stays at 1.
    EXPECT_EQ(fullScreenCount(), 1);
    netData::stCertClanRet ret;
    ret.set_bttype(1);
    socket.feed(make_cmd(6, 1), ret);
    EXPECT_FALSE(GetVisibleUI_JiaZu_Create());
    EXPECT_FALSE(GetVisibleUI_JiaZu_Show());
}

// Inherits the layouts, tables and helpers of the list tests. The dialog is opened directly here,
// without the list beneath it, so listRoot_ stays null and its nodes are reached through c()
// instead of w().
class ClanCreateTest : public ClanListTest {
protected:
    engine::Node* openCreate() {
        engine::Node* root = UI_JiaZu_Create();
        if (root) PushUI(root);
        frames(1);
        createRoot_ = root;
        return root;
    }
    engine::Node* c(int tag) { return under(createRoot_, tag); }
    engine::Color3B colour(int tag) { return c(tag)->getColor(); }
    void typeName(const std::string& text) {
        dynamic_cast<engine::EditBox*>(c(kNameField))->setText(text);
        frames(1);
    }
    engine::Node* createRoot_ = nullptr;
};

TEST_F(ClanCreateTest, TheRequirementLinesAreGreenWhenMetExactlyAndRedOtherwise) {
    Actor_Data* me = Player_GetPlayers();
    // Each requirement is met with nothing to spare: a million in gold, level 30 and one token in
    // the bag. The second half takes away one gold, one level and the token, which pins the
    // comparison to at least and not more than.
    me->dwGold = 1000000;
    me->Attribute->Level = 30;
    Item_Data& token = Item_Create(1, 968101);
    token.btLocation = LOC.BAG;
    token.dwCount = 1;
    openCreate();
    EXPECT_EQ(textOf(createRoot_, kGold), "100万");
    EXPECT_EQ(textOf(createRoot_, kLevel), "30级");
    EXPECT_EQ(textOf(createRoot_, kItem), "建族令");
    for (int tag : {kGold, kLevel, kItem}) EXPECT_EQ(colour(tag), g_color.Green) << tag;
    CloseUI_JiaZu_Create();
    me->dwGold = 999999;
    me->Attribute->Level = 29;
    // The 1 is the id the token was created with, not a number of items.
    Item_Delete(1);
    openCreate();
    for (int tag : {kGold, kLevel, kItem}) EXPECT_EQ(colour(tag), g_color.Red) << tag;
}

TEST_F(ClanCreateTest, TheNameIsCutToSixCharactersAndSentWithTheSelectedFlag) {
    openCreate();
    EXPECT_EQ(textOf(createRoot_, kNameLabel), "轻触输入家族名称");
    // Eight characters are typed. The cut counts characters, letters and Chinese alike, so six
    // remain, which are 14 bytes in UTF-8.
    typeName("青云ab门派xy");
    EXPECT_EQ(textOf(createRoot_, kNameLabel), "青云ab门派");
    tap(c(kCreateButton));
    const auto sent = socket.last<netData::stCertCreatClan>(make_cmd(6, 2));
    EXPECT_EQ(Return_UTF8(sent.szclanname()), "青云ab门派");
    EXPECT_EQ(Return_UTF8(sent.szclannotice()), "无");
    // Slots count from 1 and flagOrder from 0, so the slot 2 selected at the start is index 1.
    EXPECT_EQ(sent.btclanflag(), jiaZuCreateState().flagOrder[1]);
    EXPECT_TRUE(GetVisibleUI_JiaZu_Create());
    // Opened again: the name is gone.
    tap(c(kCreateClose));
    EXPECT_FALSE(GetVisibleUI_JiaZu_Create());
    openCreate();
    EXPECT_EQ(textOf(createRoot_, kNameLabel), "轻触输入家族名称");
    EXPECT_EQ(dynamic_cast<engine::EditBox*>(c(kNameField))->getText(), "");
    tap(c(kCreateButton));
    // The hint in the label is not taken for a name: with an empty field the request goes out with
    // an empty name.
    EXPECT_EQ(socket.last<netData::stCertCreatClan>(make_cmd(6, 2)).szclanname(), "");
}

TEST_F(ClanCreateTest, TheStripTurnsOneSlotInEightFramesAndDropsTapsMeanwhile) {
    openCreate();
    const JiaZuCreateState& s = jiaZuCreateState();
    EXPECT_EQ(s.selectedSlot, 2);
    std::vector<int> seen;
    for (int i = 0; i < 10; ++i) {
        // The flag beside the selected one and the arrow do the same step, so the loop uses them
        // in turn. The slot is read after the second tap and has moved by one, which shows both
        // that it changes when the rotation starts and that the second tap was dropped.
        tap(c(i % 2 ? kNextArrow : kNextFlag));
        tap(c(kNextFlag));  // during the rotation: dropped
        seen.push_back(s.selectedSlot);
        frames(8);
        EXPECT_EQ(s.rotationLeft, 0) << i;
    }
    // The slots form a ring of ten: after 10 comes 1, and ten steps lead back to the starting slot
    // 2.
    EXPECT_EQ(seen, (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 1, 2}));
    // Ten slots of 120 px to the left, wrapped below -1195.
    EXPECT_FLOAT_EQ(s.offset, -1200 + 1195);
    tap(c(kPreviousFlag));
    // One step back moves the strip 120 px to the right, from -5 to 115.
    EXPECT_EQ(s.selectedSlot, 1);
    frames(8);
    EXPECT_FLOAT_EQ(s.offset, 115);
    // The selected slot stands full in both copies, the others lower and fainter.
    for (int copy = 0; copy < 2; ++copy) {
        const auto& flags = jiaZuCreateStrip(copy)->getChildren();
        ASSERT_EQ(flags.size(), 10u);
        // Index 0 is slot 1, the selected one. The others stand at 0.8 in height and in opacity,
        // and 0.8 of 255 is 204.
        EXPECT_FLOAT_EQ(flags[0]->getScaleY(), 1.0f);
        EXPECT_EQ(flags[0]->getOpacity(), 255);
        EXPECT_FLOAT_EQ(flags[4]->getScaleY(), 0.8f);
        EXPECT_EQ(flags[4]->getOpacity(), 204);
        // The second copy hangs 1195 px to the left of the first, the same distance as the wrap,
        // so the strip looks unbroken when the offset jumps.
        EXPECT_FLOAT_EQ(jiaZuCreateStrip(copy)->getPositionX(), copy == 0 ? 115 : 115 - 1195);
    }
    // The ten slots repeat their flags after five, so slots 1 and 6 send the same code.
    EXPECT_EQ(clanFlagCodeOfSlot(1), clanFlagCodeOfSlot(6));
    // The slot and the offset stay for the next opening.
    CloseUI_JiaZu_Create();
    openCreate();
    // s is a reference taken before the dialog was closed and still shows the state now: the state
    // lives outside the dialog. The typed name is the part that a new opening resets.
    EXPECT_EQ(s.selectedSlot, 1);
    EXPECT_FLOAT_EQ(s.offset, 115);
}

}  // namespace
