// The operating event screen and its pages: the tabs (order, first open tab, dots of the day),
// the row forms and their states, applying a detail (header, day count, scroll, HUD dot),
// the special packs, the continuous-recharge days, the spend rebate and its reply, and the
// daily reset.
#include <gtest/gtest.h>

#include "EventsFixture.h"
#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/events/EventCells.h"
#include "client/events/EventFamilies.h"
#include "client/events/OpenService.h"
#include "client/events/OperatingEvents.h"
#include "client/events/OperatingPages.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Storage.h"
#include "client/items/ItemBase.h"
#include "client/shop/PayUi.h"
#include "client/support/EventMessages.h"
#include "client/support/LaidText.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;

// Layout name handed to FindWidByTag for the rows of tab 101. The tags are read within this
// layout, so tag 10 or 12 here is a different control from the same number under kLine.
constexpr const char* kExchange = "超值兑换02";
// Layout name for the rows of tabs 103, 104 and 105, where tag 3 is the note, 9 the claim button,
// 11 the claimed mark and 12 the button that goes to the recharge screen.
constexpr const char* kLine = "超值兑换03";

// One entry of a 28-128 message. row is the event row id, sent as subid, and the list order is the
// message order.
struct Tab {
    int row, isopen, hasdot;
};

// Tests hand server messages straight to the callbacks: open() delivers a tab list, detail() one
// tab's state, and both then run frames so the screen is drawn. What the client sends back is read
// from the fixture's socket.
class OperatingEventsTest : public eventstest::EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        for (const char* file : {"operating_events.json", "open_service.json", "welfare.json", "pay_ui.json"})
            ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1) << file;
        ASSERT_TRUE(loadItemBaseTable(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_item_base_tbl.json"));
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        // 2 January 2027, 10 o'clock local time. The time range tests and the stored day texts
        // count from this moment, so it is set before a screen can read the clock.
        today = localTime(2027, 1, 2, 10);
        clock.set(static_cast<double>(today));
        engine::setClock(&clock);
        // Tab list, selection and flags live outside the fixture and survive a closed screen, so
        // they are reset both here and in TearDown, or one test's tabs would reach the next.
        resetOperatingEvents();
        resetOperatingPages();
        loadConsumeModule();
        // The two message ids that the rebate test later looks for in the recent message list.
        for (int id : {380237, 191003}) keep(id);
    }
    // The screens are closed while the clock and the scene still exist. The engine holds a pointer
    // to the member clock, so it is taken back before the fixture is destroyed.
    void TearDown() override {
        CloseUI_Operating_Activity();
        CloseUI_PayUi();
        resetOperatingEvents();
        resetOperatingPages();
        engine::setClock(nullptr);
        native::GameDirector::getInstance().reset();
        EventsFixture::TearDown();
    }
    // Main id 2 selects the operating events. The daily reset test sends main id 1 through the
    // same callback to open the open service screen instead.
    static netData::stLeftRedDot family(const std::vector<Tab>& tabs) {
        netData::stLeftRedDot m;
        m.set_mainid(2);
        for (const Tab& t : tabs) {
            netData::RedDotSubInfo* info = m.add_infos();
            info->set_subid(t.row);
            info->set_isopen(t.isopen);
            info->set_hasdot(t.hasdot);
        }
        return m;
    }
    // The socket is cleared before the message, so askedRows() afterwards holds just the requests
    // this opening caused.
    void open(const std::vector<Tab>& tabs) {
        socket.clear();
        CallBack_28_128(family(tabs));
        frames(2);
    }
    // One tab's state as the server reports it, with defaults for a running event on which nothing
    // is claimed or claimable.
    struct Detail {
        int row;
        uint32_t awarded = 0, can = 0;
        // Times claimed per line, in line order. An empty list is a state of its own: the message
        // then has no entries, and lines with a limit cannot work out what is left.
        std::vector<int> awardedTimes = {};
        // What dbindex counts depends on the tab: goal progress on 104, counted recharge days on
        // 108, the amount spent on 109. dayYB is today's recharge.
        int dbindex = 0, dayYB = 0;
        // A begin of 0 is replaced by today's time in detailMessage().
        int begin = 0, days = 7;
    };
    void detail(const Detail& d) {
        CallBack_28_130(detailMessage(d));
        frames(2);
    }
    // Kept apart from detail() so that the burst test can deliver many messages without a frame
    // between them.
    netData::stQueryDetailOAInfo_RET detailMessage(const Detail& d) const {
        netData::stQueryDetailOAInfo_RET m;
        m.set_thecode(0);
        m.set_mainid(2);
        m.set_subid(d.row);
        m.set_awardedbit(static_cast<int32_t>(d.awarded));
        m.set_canawardbit(static_cast<int32_t>(d.can));
        m.set_dbindexvalue(d.dbindex);
        m.set_dayyb(d.dayYB);
        m.set_begintime(d.begin ? d.begin : static_cast<int32_t>(today));
        m.set_duretime(d.days);
        for (int n : d.awardedTimes) m.add_infos()->set_nawardedtime(n);
        return m;
    }
    std::vector<int> askedRows() const { return testsupport::sentDetailAsks(socket, 2); }
    std::vector<std::pair<int, int>> claims() const { return testsupport::sentClaims(socket); }
    static engine::Node* screen(int tag) { return operatingWidget(tag); }
    // Entries count from 1 in the drawn list. A missing entry gives null, which shows() and
    // touchable() read as false, so EXPECT_FALSE on them also holds for a row that does not exist.
    static engine::Node* row(int entry, int tag, const char* layout) {
        engine::Widget* item = operatingRow(entry);
        return item ? FindWidByTag(item, tag, layout) : nullptr;
    }
    static bool shows(engine::Node* node) { return node && node->isVisible(); }
    static bool touchable(engine::Node* node) {
        auto* w = dynamic_cast<engine::Widget*>(node);
        return w && w->isTouchEnabled();
    }
    // Compares shader programs on the node lookTarget() returns, which is where the look is
    // applied, and not on the node passed in.
    static bool wears(engine::Node* node, ShaderKey key) {
        engine::Node* target = lookTarget(node);
        return target && target->getShaderProgram() == ShaderControl(key);
    }
    // A plain Text with words answers directly. An empty Text, or a node of another type, is read
    // through laidWords().
    static std::string text(engine::Node* label) {
        if (auto* plain = dynamic_cast<engine::Text*>(label); plain && !plain->getString().empty())
            return plain->getString();
        return testsupport::laidWords(label);
    }
    // Counts the slots with tags 4 to 8 that hold a cell, so the result is at most 5 however many
    // rewards a line has.
    static int rewardCells(int entry, const char* layout) {
        int n = 0;
        for (int tag = 4; tag <= 8; ++tag) {
            engine::Node* slot = row(entry, tag, layout);
            n += slot && slot->getChildByTag(kLineCellTag) != nullptr;
        }
        return n;
    }
    // Goes through the engine's input, so a covered or disabled button behaves as it would for a
    // player. The ASSERT on a null node leaves this helper but does not stop the calling test.
    void tap(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        // The middle is computed in the node's own coordinates and then converted, because input
        // expects world positions.
        engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        frames(1);
    }
    // position is the place in the drawn tab order from 1, not the event row id.
    static bool tabDot(int position) {
        engine::Widget* button = operatingTabButton(position);
        return button && shows(button->getChildByTag(kOperatingTabDot));
    }

    engine::VirtualClock clock;
    int64_t today = 0;
};

TEST_F(OperatingEventsTest, TabsSortFromThreeSelectTheFirstOpenTabAndIgnoreASecondOpening) {
    // Two tabs keep the message order whatever their sortIds (102 sorts 9, 103 sorts 2).
    open({{102, 1, 0}, {103, 1, 0}});
    ASSERT_TRUE(GetVisibleUI_Operating_Activity().value_or(false));
    std::vector<int64_t> order;
    // In OA_TabData, mainid holds the event row id (101, 102, ...), not the main id 2 of the
    // message.
    for (const OA_TabData& t : operatingTabs()) order.push_back(t.mainid);
    EXPECT_EQ(order, (std::vector<int64_t>{102, 103}));
    EXPECT_EQ(operatingView().selected, 102);
    EXPECT_EQ(askedRows(), (std::vector<int>{102}));
    // The close is needed before the next list: while the screen is open, a further 28-128 is
    // ignored, as the end of this test checks.
    CloseUI_Operating_Activity();

    // Three are sorted; a closed tab is listed but never selected first.
    open({{102, 1, 0}, {103, 0, 0}, {101, 1, 0}});
    order.clear();
    for (const OA_TabData& t : operatingTabs()) order.push_back(t.mainid);
    EXPECT_EQ(order, (std::vector<int64_t>{101, 103, 102}));
    EXPECT_EQ(operatingView().selected, 101);
    auto* first = dynamic_cast<engine::Button*>(operatingTabButton(1));
    auto* second = dynamic_cast<engine::Button*>(operatingTabButton(2));
    ASSERT_TRUE(first && second);
    // V_07 is the picture of the selected tab and V_06 that of the others. The first two positions
    // are rows 101 and 103.
    EXPECT_EQ(first->getNormalFile(), "res/UIEditor/zerarurezudare/vip/V_07.png");
    EXPECT_EQ(second->getNormalFile(), "res/UIEditor/zerarurezudare/vip/V_06.png");
    auto* noIcon = dynamic_cast<engine::ImageView*>(operatingTabButton(3)->getChildByTag(kOperatingTabIcon));
    ASSERT_TRUE(noIcon);
    EXPECT_EQ(noIcon->getFile(), "res/UIEditor/zerarurezudare/huodong/hd_03_6.png") << "row 102 has no strBtnPath";

    // Tapping the selected tab asks nothing; a second 28-128 changes nothing.
    socket.clear();
    tap(operatingTabButton(1));
    EXPECT_TRUE(askedRows().empty());
    CallBack_28_128(family({{105, 1, 0}}));
    // Had the second message been taken, the list would hold the single row 105.
    EXPECT_EQ(operatingTabs().size(), 3u);
    tap(operatingTabButton(3));
    EXPECT_EQ(askedRows(), (std::vector<int>{102}));
    EXPECT_EQ(operatingView().selected, 102);
}

// Row 101 carries a server dot but is closed, and a dot does not make a tab selectable. With
// nothing selected no detail is asked for and no tab buttons are built.
TEST_F(OperatingEventsTest, NoOpenTabShowsOnlyTheFrame) {
    open({{101, 0, 1}, {103, 0, 0}});
    EXPECT_TRUE(GetVisibleUI_Operating_Activity().value_or(false));
    EXPECT_FALSE(operatingView().selected);
    EXPECT_TRUE(askedRows().empty());
    EXPECT_FALSE(operatingTabButton(1));
}

TEST_F(OperatingEventsTest, TabDotsFollowTheDayOfTheirKindAndTheServersDots) {
    // Each key ends in a tab's kind and keeps the day that kind was last seen: 12 for row 103, 5
    // for 101, 32 for 104. They are written before open(), because opening already stores the day
    // of the tab it selects.
    Save_Local_Data(0, "Operating_Activity_12", "");
    Save_Local_Data(0, "Operating_Activity_5", "");
    Save_Local_Data(0, "Operating_Activity_32", "");
    open({{101, 1, 0}, {103, 1, 0}, {104, 0, 0}});
    // Sorted 101, 103, 104; selecting 101 stored today's date for kind 5.
    EXPECT_EQ(Load_Local_Data(0, "Operating_Activity_5"), operatingDayText());
    EXPECT_FALSE(tabDot(1));
    EXPECT_TRUE(tabDot(2)) << "kind 12 not seen today";
    EXPECT_TRUE(tabDot(3)) << "kind 32 not seen today, even closed";
    // Selecting a tab is what marks its kind as seen: today's text is stored and the dot goes out.
    selectOperatingTab(103);
    frames(1);
    EXPECT_EQ(Load_Local_Data(0, "Operating_Activity_12"), operatingDayText());
    EXPECT_FALSE(tabDot(2));

    // The server's dots light open tabs only, and nothing clears them.
    updateRedDot_Operating({103, 104, 999});
    frames(1);
    // Of the three ids sent, 103 is open and gets its dot, 104 is closed and stays at 0, and 999
    // matches no tab and has no effect.
    EXPECT_EQ(operatingTabs()[1].hasdot, 1);
    EXPECT_EQ(operatingTabs()[2].hasdot, 0) << "a closed tab keeps its dot as it was";
    // The server's dot is independent of the stored day: kind 12 was seen a moment ago, yet the
    // tab is lit again.
    EXPECT_TRUE(tabDot(2));
    dots.clear();
    detail({.row = 101});
    // Applying a detail also reports the HUD dot. It is lit here because tab 103 has hasdot 1,
    // although the detail belongs to 101.
    EXPECT_EQ(dots, (std::vector<std::pair<int, bool>>{{54914, true}}));

    // The same day, kind 12 stays seen at the next opening; the next day its dot returns.
    CloseUI_Operating_Activity();
    open({{101, 1, 0}, {103, 1, 0}});
    // The new list carries hasdot 0 for row 103, so the earlier server dot is gone and the stored
    // day alone decides.
    EXPECT_FALSE(tabDot(2));
    CloseUI_Operating_Activity();
    // The clock counts seconds, so 86400 more gives 3 January, which no longer matches the stored
    // day of kind 12.
    clock.set(static_cast<double>(today + 86400));
    open({{101, 1, 0}, {103, 1, 0}});
    EXPECT_TRUE(tabDot(2));
    dots.clear();
    detail({.row = 101});
    // Tab 103 shows its daily dot at this point, yet the HUD dot is off: it follows the server's
    // hasdot values and not the daily dots.
    EXPECT_EQ(dots, (std::vector<std::pair<int, bool>>{{54914, false}}));
}

TEST_F(OperatingEventsTest, ExchangeRowsShowFiveRewardsTheirCostsAndWhatIsLeft) {
    open({{101, 1, 0}});
    // Before any detail every line is not yet claimable, and counts needing an entry are not drawn.
    EXPECT_EQ(rewardCells(2, kExchange), 5) << "a seven-reward line shows five";
    EXPECT_TRUE(row(2, 3, kExchange)->getChildByTag(kLineCellTag)) << "the cost";
    EXPECT_EQ(text(row(1, 9, kExchange)), "1");
    EXPECT_FALSE(shows(row(2, 9, kExchange))) << "limit 3 waits for its entry";
    // In this layout tag 9 is the count left, 10 the claim button, 11 the mark of a claimed line
    // and 12 a node shown while the line is claimable.
    EXPECT_TRUE(shows(row(3, 10, kExchange)));
    EXPECT_FALSE(touchable(row(3, 10, kExchange)));
    EXPECT_TRUE(wears(row(3, 10, kExchange), ShaderKey::GH));

    // Line 3 (limit 1) claimable, then claimed; line 2 (limit 3) claimed once.
    detail({.row = 101, .awarded = 0, .can = 0b100, .awardedTimes = {0, 1, 0}});
    // What is left is the limit less the times claimed: 3 - 1 = 2.
    EXPECT_EQ(text(row(2, 9, kExchange)), "2");
    EXPECT_TRUE(touchable(row(3, 10, kExchange)));
    EXPECT_TRUE(shows(row(3, 12, kExchange)));
    EXPECT_FALSE(shows(row(3, 11, kExchange)));
    socket.clear();
    tap(row(3, 10, kExchange));
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{101, 3}}));
    detail({.row = 101, .awarded = 0b100, .can = 0b100, .awardedTimes = {0, 1, 1}});
    EXPECT_EQ(text(row(3, 9, kExchange)), "0");
    EXPECT_FALSE(shows(row(3, 10, kExchange)));
    EXPECT_TRUE(shows(row(3, 11, kExchange)));
}

TEST_F(OperatingEventsTest, ABurstOfDetailsIsTakenWholeAndDrawnOnceAtTheFrame) {
    open({{101, 1, 0}});
    const netData::stQueryDetailOAInfo_RET claimable = detailMessage({.row = 101, .can = 0b100, .awardedTimes = {0, 1, 0}});
    for (int n = 0; n < 999; ++n) CallBack_28_130(claimable);
    CallBack_28_130(detailMessage({.row = 101, .awarded = 0b100, .can = 0b100, .awardedTimes = {0, 1, 1}}));
    // claimed is indexed by line number from 1, so [3] is the line behind bit 0b100.
    EXPECT_EQ((*operatingView().claimed)[3], 1) << "every detail is taken at once";
    EXPECT_TRUE(isScreenMarkedChanged("g_update_OperatingDetailed"));
    EXPECT_FALSE(shows(row(3, 11, kExchange))) << "the screen waits for the frame";
    // One frame is enough to draw the marked screen and take the mark away.
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("g_update_OperatingDetailed"));
    EXPECT_TRUE(shows(row(3, 11, kExchange))) << "the last detail drawn";
    EXPECT_EQ(text(row(3, 9, kExchange)), "0");
    EXPECT_EQ(text(row(2, 9, kExchange)), "2");
}

TEST_F(OperatingEventsTest, RechargeGiftNotesAndGoalProgressByState) {
    open({{103, 1, 0}, {104, 1, 0}});
    // Line 1 limit 0, line 2 limit 3 without an entry.
    EXPECT_NE(text(row(1, 3, kLine)).find("活动期间累计充值100元宝即可领取一次 (可重复领取1次)"), std::string::npos);
    // A limited line without an entry reads as fully used. With an entry of 1 the same line later
    // offers 3 - 1 = 2 more times.
    EXPECT_NE(text(row(2, 3, kLine)).find("(已领取所有次数)"), std::string::npos);
    EXPECT_TRUE(shows(row(1, 12, kLine)));
    EXPECT_FALSE(shows(row(1, 9, kLine)));
    detail({.row = 103, .awarded = 0b01, .can = 0b11, .awardedTimes = {1, 1}, .dayYB = 120});
    // Limit 0 is treated as a single claim: one time offered without an entry, none after one
    // claim.
    EXPECT_NE(text(row(1, 3, kLine)).find("(可重复领取0次)"), std::string::npos);
    EXPECT_NE(text(row(2, 3, kLine)).find("(可重复领取2次)"), std::string::npos);
    EXPECT_TRUE(shows(row(1, 11, kLine)));
    EXPECT_FALSE(shows(row(1, 12, kLine)));
    EXPECT_TRUE(shows(row(2, 9, kLine)));
    EXPECT_TRUE(shows(row(2, 10, kLine)));
    // A recharge tab shows dayYB, here 120, behind twelve spaces of padding. The goal tab below
    // shows dbindex behind six.
    EXPECT_EQ(text(screen(kOperatingValue)), std::string(12, ' ') + "120");

    // A goal tab (dbindex 8): progress over key1, the claim touchable only when claimable, no
    // go-to-recharge button.
    selectOperatingTab(104);
    detail({.row = 104, .awarded = 0, .can = 0b01, .dbindex = 70});
    EXPECT_EQ(text(screen(kOperatingValue)), std::string(6, ' ') + "70");
    EXPECT_NE(text(row(1, 3, kLine)).find("累计击杀怪物 (50/50)"), std::string::npos);
    EXPECT_NE(text(row(2, 3, kLine)).find("(70/200)"), std::string::npos);
    EXPECT_TRUE(touchable(row(1, 9, kLine)));
    EXPECT_FALSE(touchable(row(2, 9, kLine)));
    EXPECT_TRUE(shows(row(2, 9, kLine)));
    // An unclaimable goal button stays visible and wears HD, while the exchange rows use GH for
    // the same state.
    EXPECT_TRUE(wears(row(2, 9, kLine), ShaderKey::HD));
    EXPECT_FALSE(shows(row(2, 12, kLine)));
    EXPECT_EQ(operatingScrolledTo(), 1);
    detail({.row = 104, .awarded = 0b01, .can = 0b11, .dbindex = 250});
    EXPECT_EQ(operatingScrolledTo(), 2) << "the first claimable line not claimed";
    detail({.row = 104, .awarded = 0b11, .can = 0b11, .dbindex = 250});
    EXPECT_EQ(operatingScrolledTo(), 1) << "none: line 1";
}

TEST_F(OperatingEventsTest, GoToRechargeOpensTheRechargeScreenAndCloses) {
    // No detail is sent: the go-to-recharge button must already work in the state drawn at
    // opening.
    open({{105, 1, 0}});
    ASSERT_TRUE(shows(row(1, 12, kLine)));
    tap(row(1, 12, kLine));
    frames(1);
    // EXPECT_FALSE on the optional checks that it holds no value at all, so a screen that is
    // merely hidden and reports false would fail here.
    EXPECT_FALSE(GetVisibleUI_Operating_Activity());
    EXPECT_TRUE(GetVisibleUI_PayUi().value_or(false));
}

TEST_F(OperatingEventsTest, ADetailOfAnotherTabSetsOnlyTheHeaderAndTheTimeRange) {
    open({{101, 1, 0}, {106, 1, 0}});
    detail({.row = 101, .can = 0b1});
    ASSERT_TRUE(touchable(row(1, 10, kExchange)));
    detail({.row = 106, .awarded = 0b111, .can = 0b111, .dbindex = 9, .begin = static_cast<int>(localTime(2027, 1, 1, 0)),
            .days = 2});
    EXPECT_EQ(operatingView().claimed->at(1), 0) << "the selected tab's flags stay";
    EXPECT_TRUE(touchable(row(1, 10, kExchange)));
    EXPECT_FALSE(shows(screen(kOperatingValue))) << "row 101 has no counter";
    // The range comes from the detail of 106 although 101 is selected: 1 January plus 2 days ends
    // on 3 January at 0 hours.
    EXPECT_NE(text(screen(kOperatingWindow)).find("2027年1月1日0时-2027年1月3日0时"), std::string::npos);
}

TEST_F(OperatingEventsTest, SpecialPacksDrawBySelectorAndArrowsAndBuyTheSelectedPack) {
    open({{107, 1, 0}});
    EXPECT_TRUE(GetVisibleUI_TeHui_Part().value_or(false));
    // The packs take the place of the ordinary row list and title, so both must be hidden while
    // this part is open.
    EXPECT_FALSE(shows(screen(kOperatingRows)));
    EXPECT_FALSE(shows(screen(kOperatingTitle)));
    // Selector tags are consecutive, so pack n is kTeHuiSelector1 + n - 1. The picture jjn_04
    // marks the selected pack and jjn_05 the rest.
    auto selector = [](int n) { return dynamic_cast<engine::Button*>(teHuiWidget(kTeHuiSelector1 + n - 1)); };
    EXPECT_EQ(selector(1)->getNormalFile(), "res/UIEditor/zerarurezudare/State/jjn_04.png");
    EXPECT_EQ(selector(2)->getNormalFile(), "res/UIEditor/zerarurezudare/State/jjn_05.png");
    EXPECT_EQ(text(teHuiWidget(kTeHuiKey1)), "88");
    EXPECT_FALSE(shows(teHuiWidget(kTeHuiSlot1 + 2))) << "pack 1 holds two rewards";
    EXPECT_NE(text(teHuiWidget(kTeHuiTime)).find("活动时间:"), std::string::npos);

    // Bit 4 is pack 5, the one tapped next, so its drawing must swap the buy button for the bought
    // mark.
    detail({.row = 107, .awarded = 0b10000});
    tap(teHuiWidget(kTeHuiSelector1 + 4));
    EXPECT_EQ(operatingView().selectedPack, 5);
    EXPECT_FALSE(shows(teHuiWidget(kTeHuiBuy)));
    EXPECT_TRUE(shows(teHuiWidget(kTeHuiBought)));
    EXPECT_EQ(text(teHuiWidget(kTeHuiKey2)), "50");
    // Pack 6 has no line: the selector moves, the drawing of pack 5 stays; buying sends 6.
    tap(teHuiWidget(kTeHuiNext));
    EXPECT_EQ(selector(6)->getNormalFile(), "res/UIEditor/zerarurezudare/State/jjn_04.png");
    EXPECT_EQ(text(teHuiWidget(kTeHuiKey2)), "50");
    tap(teHuiWidget(kTeHuiSelector1 + 7));
    tap(teHuiWidget(kTeHuiNext));
    EXPECT_EQ(operatingView().selectedPack, 8) << "no pack after 8";
    socket.clear();
    // Two steps back from 8 reach pack 6. The bought mark of pack 5 is still on screen, because
    // the packs in between gave no new drawing.
    tap(teHuiWidget(kTeHuiPrev));
    tap(teHuiWidget(kTeHuiPrev));
    ASSERT_TRUE(teHuiWidget(kTeHuiBought)->isVisible());
    // Drawing a pack directly also selects it, so the arrow tap that follows starts from pack 1.
    drawOperatingPack(1);
    tap(teHuiWidget(kTeHuiPrev));
    EXPECT_EQ(operatingView().selectedPack, 1) << "no pack before 1";
    EXPECT_TRUE(shows(teHuiWidget(kTeHuiBuy)));
    tap(teHuiWidget(kTeHuiBuy));
    // The socket was cleared before the arrow taps, so this single entry also shows that moving
    // between packs sends no claim.
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{107, 1}}));
    // The selected pack goes back to 1 with the close.
    drawOperatingPack(4);
    CloseUI_Operating_Activity();
    EXPECT_EQ(operatingView().selectedPack, 1);
}

TEST_F(OperatingEventsTest, ContinuousRechargeCountsTheDaysAndDrawsTheDayShown) {
    open({{108, 1, 0}});
    ASSERT_TRUE(GetVisibleUI_ContinueRecharge_Part().value_or(false));
    auto w = [](int tag) { return continueRechargeWidget(tag); };
    auto day = [&](int d) { return w(kContinueDay1 + d - 1); };
    // The marker picture tells a day's state: xxc_03 for not reached, xxc_03_2 for claimable,
    // xxc_03_3 for claimed.
    auto marker = [&](int d) { return dynamic_cast<engine::ImageView*>(day(d)->getChildByTag(kContinueMarker)); };
    const std::string h = "res/UIEditor/zerarurezudare/huodong/";
    // Before any detail: day 1 is current, nothing reached.
    EXPECT_EQ(continueRechargeCurrentDay(), 1);
    EXPECT_EQ(marker(1)->getFile(), h + "xxc_03.png");
    EXPECT_FLOAT_EQ(w(kContinueBar)->getScaleX(), 0);

    // Days 1 and 2 claimed, day 3 reached; 299 today over two counted days: day 3 current.
    detail({.row = 108, .awarded = 0b011, .can = 0b111, .dbindex = 2, .dayYB = 299});
    EXPECT_EQ(operatingView().dayCount, 2);
    // The current day follows from the counted days and today's recharge. At 299, short of 300,
    // today is not counted yet, so it is 2 + 1 = 3. With 450 today is already among the three
    // counted days, so it stays 3.
    EXPECT_EQ(continueRechargeCurrentDay(), 3);
    EXPECT_EQ(continueRechargeSelectedDay(), 3);
    EXPECT_EQ(marker(1)->getFile(), h + "xxc_03_3.png");
    EXPECT_EQ(marker(3)->getFile(), h + "xxc_03_2.png");
    EXPECT_EQ(marker(4)->getFile(), h + "xxc_03.png");
    // The bar spans the four gaps between five days: (3 - 1) / 4 = 0.5 for three reached days. It
    // follows the can bits and not dbindex, as the next detail shows with 0.25 for the same
    // dbindex of 2.
    EXPECT_FLOAT_EQ(w(kContinueBar)->getScaleX(), 0.5f);
    // The selected day stands 10 above the base height, and the others stay on it.
    EXPECT_FLOAT_EQ(day(3)->getPositionY(), continueRechargeBaseHeight() + 10);
    EXPECT_FLOAT_EQ(day(2)->getPositionY(), continueRechargeBaseHeight());
    EXPECT_TRUE(shows(w(kContinueClaim))) << "day 3 is claimable";
    EXPECT_FALSE(shows(w(kContinueRecharged)));
    EXPECT_TRUE(w(kContinuePrize)->getChildByTag(kLineCellTag));
    socket.clear();
    tap(w(kContinueClaim));
    EXPECT_EQ(claims(), (std::vector<std::pair<int, int>>{{108, 3}}));

    // Day 3 neither claimable nor claimed: 299 recharged, 1 needed, the go button live on it.
    detail({.row = 108, .awarded = 0b011, .can = 0b011, .dbindex = 2, .dayYB = 299});
    EXPECT_EQ(text(w(kContinueRecharged)), "299");
    // Needed is 300 - 299 = 1.
    EXPECT_EQ(text(w(kContinueNeeded)), "1");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(w(kContinuePanel))->getFile(), h + "xxc_04.png");
    EXPECT_TRUE(shows(w(kContinueRecharge)));
    EXPECT_TRUE(touchable(w(kContinueRecharge)));
    EXPECT_FLOAT_EQ(w(kContinueBar)->getScaleX(), 0.25f);
    tap(day(2));
    EXPECT_EQ(continueRechargeSelectedDay(), 2);
    EXPECT_TRUE(shows(w(kContinueClaimed)));
    continueRechargeShowDay(4);
    EXPECT_TRUE(shows(w(kContinueRecharge)));
    EXPECT_FALSE(touchable(w(kContinueRecharge))) << "not the current day";
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(w(kContinuePanel))->getFile(), h + "xxc_04_2.png");

    // 450 today over three counted days: day 3 is current and shows 300 and 0.
    detail({.row = 108, .awarded = 0, .can = 0, .dbindex = 3, .dayYB = 450});
    EXPECT_EQ(continueRechargeCurrentDay(), 3);
    // The amount shown is capped at 300 and the need does not go below 0, whatever was recharged
    // beyond it.
    EXPECT_EQ(text(w(kContinueRecharged)), "300");
    EXPECT_EQ(text(w(kContinueNeeded)), "0");

    // Five counted days short of 300: day 6, which has no line; no marker raised, drawing kept.
    detail({.row = 108, .awarded = 0b11111, .can = 0b11111, .dbindex = 5, .dayYB = 10});
    EXPECT_EQ(continueRechargeCurrentDay(), 6);
    EXPECT_FLOAT_EQ(w(kContinueBar)->getScaleX(), 1);
    // Today's 10 is not shown: day 6 has no line to draw, so the 300 of the previous drawing
    // remains.
    EXPECT_EQ(text(w(kContinueRecharged)), "300");
}

TEST_F(OperatingEventsTest, SpendRebateDrawsTheRebateClaimsAndShowsTheReply) {
    // The rate is a percentage: 1234 * 15 / 100 = 185.1. A whole result such as 200 * 15 / 100 =
    // 30 is written without a decimal.
    EXPECT_EQ(consumeRebateText(1234, 15), "185.1");
    EXPECT_EQ(consumeRebateText(200, 15), "30");
    open({{109, 1, 0}});
    ASSERT_TRUE(GetVisibleUI_Consume().value_or(false));
    EXPECT_TRUE(shows(screen(kOperatingTitle)));
    EXPECT_FALSE(shows(screen(kOperatingRows)));
    detail({.row = 109, .can = 0b1, .dbindex = 1234});
    EXPECT_NE(text(consumeWidget(kConsumeSpent)).find("1234元宝"), std::string::npos);
    EXPECT_NE(text(consumeWidget(kConsumeRebate)).find("185.1元宝"), std::string::npos);
    EXPECT_TRUE(shows(consumeWidget(kConsumeClaim)));
    EXPECT_FALSE(shows(consumeWidget(kConsumeClaimed)));
    socket.clear();
    tap(consumeWidget(kConsumeClaim));
    ASSERT_EQ(socket.sent().size(), 1u);
    // This claim has its own command with an empty body, unlike the row and line pair the other
    // tabs send.
    EXPECT_EQ(socket.sent()[0].cmd, make_cmd(28, 237));
    EXPECT_TRUE(socket.sent()[0].body.empty());

    // Code 0 gives the success message with the amount from getyb, and code 3 gives message
    // 191003. The same reply object is reused, so getyb is still 185 in the second call.
    netData::stQueryGetTreasureYBPrize_Ret reply;
    reply.set_thecode(0);
    reply.set_getyb(185);
    CallBack_28_238(reply);
    reply.set_thecode(3);
    CallBack_28_238(reply);
    const auto& recent = sysMsgRecentList();
    // The list may hold older messages, so the two replies are read from its end.
    ASSERT_GE(recent.size(), 2u);
    EXPECT_EQ(recent[recent.size() - 2]._nMsgId, 380237);
    EXPECT_EQ(recent[recent.size() - 2]._sMsg.value_or(""), "领取成功，获得185元宝返利");
    EXPECT_EQ(recent.back()._nMsgId, 191003);
    // The reply redraws nothing; the claimed flag does. Neither flag keeps the state.
    EXPECT_TRUE(shows(consumeWidget(kConsumeClaim)));
    detail({.row = 109, .awarded = 0b1, .can = 0b1, .dbindex = 1234});
    EXPECT_TRUE(shows(consumeWidget(kConsumeClaimed)));
    EXPECT_FALSE(touchable(consumeWidget(kConsumeClaim)));
    detail({.row = 109, .dbindex = 1234});
    EXPECT_TRUE(shows(consumeWidget(kConsumeClaimed)));
}

TEST_F(OperatingEventsTest, TheDailyResetClosesTheEventScreensAndKeepsTheDay) {
    open({{103, 1, 0}});
    netData::stLeftRedDot service;
    service.set_mainid(1);
    service.add_infos()->set_subid(1);
    service.mutable_infos(0)->set_isopen(1);
    CallBack_28_128(service);
    frames(1);
    ASSERT_TRUE(GetVisibleUI_OpenService_Activity().value_or(false));
    // Opening selected row 103 and thereby stored the day of kind 12. The reset must leave that
    // text as it is.
    const std::string stored = Load_Local_Data(0, "Operating_Activity_12");
    CallBack_28_178(netData::stClearDay());
    EXPECT_FALSE(GetVisibleUI_Operating_Activity());
    EXPECT_FALSE(GetVisibleUI_OpenService_Activity());
    EXPECT_EQ(Load_Local_Data(0, "Operating_Activity_12"), stored);
    EXPECT_EQ(operatingTabs().size(), 1u) << "the tab list outlives the screen";
    // A second reset runs with both screens already closed and the tab list still filled.
    CallBack_28_178(netData::stClearDay());
}

}  // namespace
