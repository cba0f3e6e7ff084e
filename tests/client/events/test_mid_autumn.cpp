// The mid-autumn screen, its pages and the card game on the sample rows: the tabs and their
// pages' requests, the moon-cake counts, the exchange rows against the bag, the login days,
// the ranking's sub-tabs, brackets and market, and the cards through a prize and a pass.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include "FestivalEventsFixture.h"
#include "about_logic_3.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/events/EventScreens.h"
#include "client/events/MidAutumnEvents.h"
#include "client/items/ItemStore.h"
#include "client/kit/ListViewPlus.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace client;

namespace {

Rank_ListData rankRow(int64_t rank, const std::string& name, int64_t score) {
    Rank_ListData row;
    row.rank = rank;
    row.szName = name;
    row.nMidCostScore = score;
    return row;
}

constexpr int kContainer = 81103, kBar = 81144, kClaim = 81140, kMark = 81143, kGlow = 81142;

class MidAutumnTest : public festivaltest::EventsFixture {
protected:
    MidAutumnTest() : EventsFixture("mid_autumn.json", 7) {}
    // The layouts are loaded before the three page modules. A failed ASSERT here makes gtest skip
    // the test body but still run TearDown, which then closes screens that were not opened.
    void SetUp() override {
        EventsFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/festival_events.json"), 7);
        loadMidAutumnExchangeModule();
        loadMidAutumnRankModule();
        loadMidAutumnCardModule();
    }
    void TearDown() override {
        CloseUI_MidAutumnFestival();
        CloseUI_Mid_autumnFestiva_03();
        CloseUI_MidAutumnDefeatAward();
        EventsFixture::TearDown();
    }
    engine::Node* open(const netData::stLeftRedDot& msg) {
        engine::Node* root = UI_MidAutumnFestival(msg);
        if (root) PushUI(root);
        return root;
    }
    // The counter is static, so item ids run 5001, 5002 and on across calls and across the tests
    // of one process; two stacks of the same template still get separate ids.
    static void bag(int64_t templateId, int64_t count) {
        static int64_t next = 5000;
        Item_Data& item = Item_Create(++next, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    static engine::Node* scene() { return native::GameDirector::getInstance().get_game_scene(); }
    static engine::Node* byName(const std::string& name) { return FindWidgetByName(scene(), name); }
    template <class T>
    void feed(int b, const T& msg) {
        socket.feed(make_cmd(28, b), msg);
    }
    // State of the card game as 28-250 brings it: the level, the flips done, and the positions of
    // the cards turned first and second, with 0 for a flip not made yet. cards(4, 2, 3, 1) is
    // level 4 after turning card 3 and then card 1.
    netData::stAskMidCardTrapInfo cards(int level, int flips, int first = 0, int second = 0) {
        netData::stAskMidCardTrapInfo info;
        info.set_thelevel(level);
        info.set_hastimes(flips);
        info.set_firstcardpos(first);
        info.set_secondcardpos(second);
        return info;
    }
    // Answer to a flip, 28-248. Code 0 accepts it and another code refuses it. After an acceptance
    // the kind is 1 for a prize card, with prize choosing the rewards, or 2 for the passing card.
    netData::stAskMidCardTrap_Ret flip(int code, int kind, int prize) {
        netData::stAskMidCardTrap_Ret ret;
        ret.set_thecode(code);
        ret.set_level(kind);
        ret.set_prizeindex(prize);
        return ret;
    }
    static engine::Node* card(int pos) { return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), 85600 + pos); }
};

// The message lists 64 first and 62 closed, so the test can tell sorting by sortId from the order
// of arrival. With 62 left out the column holds 61, 63 and 64, which makes index 2 the ranking
// tab.
TEST_F(MidAutumnTest, TabsAreSortedAndTheFirstSelectedWithItsPageAndRequests) {
    engine::Node* root = open(opening(10, {{64, 1, 0}, {61, 1, 1}, {62, 0, 0}, {63, 1, 0}}));
    ASSERT_TRUE(root);
    EXPECT_EQ(midAutumnView().selectedTab, 61) << "61 sorts first (sortId 1)";
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(28, 241), make_cmd(28, 129)}));
    EXPECT_TRUE(byName("Img_CakeBg")) << "the moon-cake page";
    // The ranking tab: the page made once into the container, 22-9 of type 23 and 28-243.
    socket.clear();
    auto* column = dynamic_cast<engine::ListView*>(under(root, 81102));
    ASSERT_EQ(column->getItems().size(), 3u) << "the closed row has no button";
    tapOn(column->getItems()[2]);
    EXPECT_EQ(midAutumnView().selectedTab, 64);
    EXPECT_EQ(socket.last<netData::stRankFush>(make_cmd(22, 9)).ranktype(), 23);
    EXPECT_EQ(socket.count(make_cmd(28, 243)), 1);
    EXPECT_TRUE(GetVisibleUI_MidAutumnRank().has_value());
    // Its detail shows the page again: the requests go out once more.
    UpdateUI_MidAutumnFestival(detail(10, 64, 0, 0));
    // Runs the drawing that the detail has only marked. The first 28-243 was the tap's and the
    // second is the detail's; the drawing itself asks for nothing.
    runMarkedRedraws();
    EXPECT_EQ(socket.count(make_cmd(28, 243)), 2);
    // The day resets close the screen and its pages.
    CloseUI_MidAutumnFestival();
    EXPECT_FALSE(GetVisibleUI_MidAutumnRank().has_value());
    EXPECT_FALSE(byName("Img_CakeBg"));
}

// Every kind of tab the screen can be given, alone and mixed, and every switch from one to
// another: only the selected tab's page shows, the login days included before a login tab
// has drawn them; a kind without a page shows its title, time and description alone.
TEST_F(MidAutumnTest, OnlyTheSelectedTabsPageShowsForEveryKindAndEverySwitch) {
    // The sample rows with one of kind 68 added: 61 moon cakes (69), 62 exchanges (70), 63 login
    // days (73), 64 ranking (71), 66 card game (72), 67 (96) and 68 (68) with no page.
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_huodongzhu_tbl.json");
    // The extra parentheses keep this from being parsed as a function declaration. The file's last
    // brace is then cut off so that one more row can follow after a comma, and the added text ends
    // in two braces, one for the row and one for the table.
    std::string rows((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(rows.find_last_of('}'), std::string::npos);
    rows.erase(rows.find_last_of('}'));
    rows += R"(, "68": {"ntype": 10, "displayId": 68, "sortId": 7, "nActivityType": 68, "strBtnPath": "zq_btn_68",
        "strTitlePath": "zq_title_68", "text1": "月下赏桂。", "dureTime": 7, "dbindex": 0}})";
    // Written below the update directory, so the file in the source tree stays as it is. The
    // temporary stream closes at the end of the statement, which puts the text on disk before
    // loadEventTables() runs.
    std::ofstream(update_ / "res" / "config" / "mydb_huodongzhu_tbl.json") << rows;
    loadEventTables();

    const int kinds[] = {61, 62, 63, 64, 66, 67, 68};
    // What is on screen of each page: the node and every node above it shown.
    auto onScreen = [](engine::Node* node) {
        // A page that was not built counts as not on screen, the same as a hidden one. The walk
        // upwards is needed because a node can have its own visible flag set below a hidden
        // parent.
        if (!node) return false;
        for (; node; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    };
    // Reports all five pages at once, so a comparison with only() catches a page left over as well
    // as one that is missing. Rows 67 and 68 pass null to only() and so expect five times false.
    auto pages = [&](engine::Node* root) {
        std::map<std::string, bool> on;
        on["cakes"] = onScreen(byName("Img_CakeBg"));
        on["list"] = onScreen(under(root, 81150));
        on["days"] = onScreen(under(root, 81110));
        on["rank"] = onScreen(byName("Img_RankBg"));
        on["fight"] = onScreen(byName("Img_FightBg"));
        return on;
    };
    auto only = [](const char* page) {
        std::map<std::string, bool> on{{"cakes", false}, {"list", false}, {"days", false}, {"rank", false}, {"fight", false}};
        if (page) on[page] = true;
        return on;
    };
    const std::map<int, const char*> pageOf{{61, "cakes"}, {62, "list"}, {63, "days"}, {64, "rank"},
                                           {66, "fight"}, {67, nullptr}, {68, nullptr}};

    // Each kind alone.
    for (int row : kinds) {
        engine::Node* root = open(opening(10, {{row, 1, 0}}));
        ASSERT_TRUE(root) << row;
        frames(1);
        EXPECT_EQ(pages(root), only(pageOf.at(row))) << "row " << row << " alone";
        if (!pageOf.at(row)) {
            EXPECT_TRUE(onScreen(under(root, 81106))) << "the title of row " << row;
            // The picture is numbered by the row's activity type, not by its id: row 67 has type
            // 96 and expects zq_title_96.png, while for row 68 both numbers are 68.
            EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(root, 81106))->getFile(),
                      "res/UIEditor/zerarurezudare/huodong/zq_title_" + std::to_string(row == 67 ? 96 : 68) + ".png");
            EXPECT_FALSE(testsupport::laidWords(under(root, 81104)).empty()) << "the time of row " << row;
            EXPECT_FALSE(testsupport::laidWords(under(root, 81105)).empty()) << "the description of row " << row;
        }
        CloseUI_MidAutumnFestival();
    }

    // All of them, from each to each.
    engine::Node* root = open(opening(10, {{61, 1, 0}, {62, 1, 0}, {63, 1, 0}, {64, 1, 0}, {66, 1, 0}, {67, 1, 0}, {68, 1, 0}}));
    ASSERT_TRUE(root);
    auto* column = dynamic_cast<engine::ListView*>(under(root, 81102));
    ASSERT_EQ(column->getItems().size(), 7u);
    std::map<int, engine::Widget*> button;
    for (engine::Widget* b : column->getItems()) button[std::stoi(b->getName())] = b;
    ASSERT_EQ(button.size(), 7u);
    // Seven rows give 42 ordered pairs. Tapping the first row of the pair again makes each switch
    // start from a known page, and it also exercises the way back from the previous pair.
    for (int from : kinds) {
        for (int to : kinds) {
            if (from == to) continue;
            tapOn(button[from]);
            ASSERT_EQ(midAutumnView().selectedTab, from);
            EXPECT_EQ(pages(root), only(pageOf.at(from))) << "row " << from;
            tapOn(button[to]);
            ASSERT_EQ(midAutumnView().selectedTab, to);
            EXPECT_EQ(pages(root), only(pageOf.at(to))) << "row " << to << " after " << from;
        }
    }
}

// The cases sit on both sides of the limits. The count left follows costyb in steps of 30 with the
// remainder dropped: 29 gives 0, 30 gives 1, 95 gives 3. The bound button is off at 89 and on at
// 90, and its amount adds nothing to the count.
TEST_F(MidAutumnTest, MoonCakeCountsEnableTheirButtonsAndRefusalsShowTheirMessage) {
    ASSERT_TRUE(open(opening(10, {{61, 1, 0}})));
    const struct {
        int yb, bind;
        const char* left;
        bool ybOn, bindOn;
    } cases[] = {{29, 89, "剩余可兑换次数：0", false, false}, {30, 90, "剩余可兑换次数：1", true, true}, {95, 0, "剩余可兑换次数：3", true, false}};
    for (const auto& c : cases) {
        netData::stMidExCostMoneyInfo_Ret counts;
        counts.set_costyb(c.yb);
        counts.set_costbindyb(c.bind);
        feed(242, counts);
        EXPECT_EQ(testsupport::laidWords(byName("Lab_Cake2")), c.left);
        EXPECT_EQ(touchable(byName("Btn_Yb")), c.ybOn) << c.yb;
        EXPECT_EQ(touchable(byName("Btn_BindYb")), c.bindOn) << c.bind;
    }
    socket.clear();
    tapOn(byName("Btn_Yb"));
    EXPECT_EQ(socket.last<netData::stAskMoonCakeByCost>(make_cmd(28, 251)).gettype(), 1);
    netData::stAskMoonCakeByCost_Ret refused;
    refused.set_thecode(2);
    feed(252, refused);
    EXPECT_TRUE(showed(198002));
}

TEST_F(MidAutumnTest, ExchangeRowsTakeTheirArrangementAndGreyWhatTheBagCannotPay) {
    bag(939001, 5);
    bag(939003, 1);
    bag(939006, 10);
    bag(939002, 4);
    engine::Node* root = open(opening(10, {{62, 1, 0}}));
    ASSERT_TRUE(root);
    frames(3);
    // Lines by subId: 1 (two costs, paid), 2 (three costs, 939005 missing), 3 (two costs, paid).
    std::vector<engine::Node*> rows;
    for (engine::Widget* row : dynamic_cast<engine::ListView*>(under(root, 81150))->getItems()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 3u);
    // The number of costs picks the arrangement: 85121 for two and 85131 for three. 85113 comes
    // with the third cost and has to stay hidden in a two-cost row.
    EXPECT_TRUE(shown(under(rows[0], 85121)));
    EXPECT_FALSE(shown(under(rows[0], 85113)));
    EXPECT_TRUE(shown(under(rows[1], 85131)));
    EXPECT_TRUE(shown(under(rows[1], 85113)));
    EXPECT_TRUE(touchable(under(rows[0], 85141)));
    EXPECT_FALSE(touchable(under(rows[1], 85141))) << "a cost short in the bag";
    socket.clear();
    tapOn(under(rows[2], 85141));
    EXPECT_EQ(lastClaim(), std::make_pair(62, 3));
}

TEST_F(MidAutumnTest, ABurstOfDetailsIsTakenAtOnceAndDrawnOnceAtTheFrame) {
    engine::Node* root = open(opening(10, {{63, 1, 0}, {64, 1, 0}}));
    ASSERT_TRUE(root);
    ASSERT_EQ(midAutumnView().selectedTab, 63);
    EXPECT_EQ(midAutumnView().selectedDay, 1);
    // Bit 0 of each mask is day 1: days 1 and 2 can be claimed and day 1 has been, so day 2 is the
    // one to choose. Each call stores the detail and marks the screen; the last of the fifty, i =
    // 49, carries counter 1.
    for (int i = 0; i < 50; ++i) UpdateUI_MidAutumnFestival(detail(10, 63, 0b011, 0b001, i % 3));
    EXPECT_EQ(midAutumnView().selectedDay, 1) << "nothing drawn before the frame";
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_MidAutumnFestival"));
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("UpdateUI_MidAutumnFestival"));
    EXPECT_EQ(midAutumnView().selectedDay, 2) << "the first claimable day of the last detail";
    EXPECT_FLOAT_EQ(under(root, kBar)->getScaleX(), 0.5f);
    EXPECT_TRUE(touchable(under(root, kClaim)));

    // The ranking page asks again at every detail, however many come in a frame.
    auto* column = dynamic_cast<engine::ListView*>(under(root, 81102));
    ASSERT_EQ(column->getItems().size(), 2u);
    tapOn(column->getItems()[1]);
    ASSERT_EQ(midAutumnView().selectedTab, 64);
    socket.clear();
    for (int i = 0; i < 3; ++i) UpdateUI_MidAutumnFestival(detail(10, 64, 0, 0));
    EXPECT_EQ(socket.count(make_cmd(28, 243)), 3);
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(28, 243)), 3) << "the drawing asks nothing more";
}

TEST_F(MidAutumnTest, LoginDaysChooseTheirDayAndBarAndClaimTheShownDay) {
    engine::Node* root = open(opening(10, {{63, 1, 0}}));
    ASSERT_TRUE(root);
    EXPECT_FALSE(shown(under(root, 81112))) << "the festival's own days are hidden";
    EXPECT_TRUE(shown(under(root, 81161)));
    // Both masks hold day 1 in bit 0. In the first case day 2 is open and unclaimed. In the second
    // everything has been taken, so the last day shows with its mark. In the third nothing can be
    // claimed, so day 1 shows with neither glow nor mark.
    const struct {
        int64_t can, awarded;
        int counter, day;
        float bar;
        bool ready, done;
    } cases[] = {{0b011, 0b001, 0, 2, 0.5f, true, false}, {0b111, 0b111, 3, 3, 1.f, false, true}, {0, 0, 0, 1, 0.f, false, false}};
    for (const auto& c : cases) {
        UpdateUI_MidAutumnFestival(detail(10, 63, c.can, c.awarded, c.counter));
        runMarkedRedraws();
        EXPECT_EQ(midAutumnView().selectedDay, c.day);
        EXPECT_FLOAT_EQ(under(root, kBar)->getScaleX(), c.bar);
        EXPECT_EQ(touchable(under(root, kClaim)), c.ready);
        EXPECT_EQ(shown(under(root, kGlow)), c.ready);
        EXPECT_EQ(shown(under(root, kMark)), c.done);
    }
    // Day 3 (five rewards), then day 1 (two): two slots show.
    tapOn(under(root, 81162));
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(shown(under(root, 81131 + i))) << i;
    tapOn(under(root, 81111));
    EXPECT_EQ(shown(under(root, 81133)), false);
    EXPECT_FLOAT_EQ(under(root, kBar)->getScaleX(), 0.f) << "a tap leaves the bar";
    UpdateUI_MidAutumnFestival(detail(10, 63, 0b010, 0));
    runMarkedRedraws();
    socket.clear();
    // The tap above had chosen day 1, but the new detail chooses again: its mask 0b010 opens day 2
    // alone, and the claim sends the day now shown.
    tapOn(under(root, kClaim));
    EXPECT_EQ(lastClaim(), std::make_pair(63, 2));
}

TEST_F(MidAutumnTest, RankingSubTabsBracketsAndMarket) {
    ASSERT_TRUE(open(opening(10, {{64, 1, 0}})));
    frames(1);
    EXPECT_EQ(testsupport::laidWords(byName("Lab_MyRank")), "当前排名：未上榜");
    EXPECT_TRUE(shown(byName("Img_Empty")));
    UpdateUI_MidAutumnRank({rankRow(1, "[S1]甲", 900), rankRow(2, "乙</F", 500)}, 2);
    EXPECT_EQ(testsupport::laidWords(byName("Lab_MyRank")), "当前排名：第2名");
    EXPECT_FALSE(shown(byName("Img_Empty")));
    netData::stMidCostScoreInfo_Ret scores;
    scores.set_totalscore(800);
    scores.set_curscore(500);
    feed(244, scores);
    // The market spends the current score and not the total of 800, so the goods below are judged
    // against 500.
    EXPECT_EQ(returnMidCurScore(), 500);

    socket.clear();
    tapOn(byName("Btn_Sub1"));
    EXPECT_EQ(socket.count(make_cmd(22, 9)), 0) << "the selected sub-tab does nothing";
    tapOn(byName("Btn_Sub2"));
    frames(3);
    std::vector<std::string> brackets;
    // The sub-tabs refill this one list, so the pointer is kept across the taps below while its
    // rows are fetched anew each time.
    auto* list = dynamic_cast<engine::ListView*>(byName("List_Rank"));
    for (engine::Widget* row : list->getItems()) brackets.push_back(testsupport::laidWords(FindWidByTagEx(row, 85403)));
    EXPECT_EQ(brackets, (std::vector<std::string>{"排名第1名可领取", "排名第2-10名可领取", "排名第11-50名可领取"}));
    tapOn(byName("Btn_Sub1"));
    EXPECT_EQ(socket.count(make_cmd(22, 9)), 1) << "sub-tab 1 asks every time";

    tapOn(byName("Btn_Sub3"));
    frames(4);
    std::map<std::string, bool> buyable;
    for (engine::Widget* row : list->getItems()) buyable[row->getName()] = touchable(FindWidByTagEx(row, 85404));
    EXPECT_EQ(buyable, (std::map<std::string, bool>{{"1", true}, {"2", true}, {"3", false}, {"4", false}}))
        << "500 buys a good of 500, not one of 501";
    socket.clear();
    for (engine::Widget* row : list->getItems())
        if (row->getName() == "2") tapOn(FindWidByTagEx(row, 85404));
    EXPECT_EQ(socket.last<netData::stBuyMidScoreMarket>(make_cmd(28, 245)).index(), 2);
    netData::stBuyMidScoreMarket_Ret refused;
    refused.set_thecode(1);
    feed(246, refused);
    EXPECT_TRUE(showed(195001));
    // A purchase: half a second later the goods are judged against the new score.
    scores.set_curscore(3000);
    feed(244, scores);
    netData::stBuyMidScoreMarket_Ret bought;
    bought.set_thecode(0);
    feed(246, bought);
    frames(40);
    for (engine::Widget* row : list->getItems()) {
        if (row->getName() == "4") {
            EXPECT_TRUE(touchable(FindWidByTagEx(row, 85404))) << "3000 buys the good of 3000 now";
        }
    }
}

// One sequence on one window: the steps build on what earlier ones left, such as the stored level
// and the cards already turned, so they cannot be reordered freely.
TEST_F(MidAutumnTest, TheCardGameThroughAPrizeCardAndThePassingCard) {
    // Level 21 opens nothing.
    feed(250, cards(21, 0));
    EXPECT_TRUE(showed(196002));
    EXPECT_FALSE(GetVisibleUI_Mid_autumnFestiva_03().has_value());

    // Level 4 with two flips done on cards 3 and 1: only card 2 touchable, the price of flip 3.
    feed(250, cards(4, 2, 3, 1));
    ASSERT_TRUE(GetVisibleUI_Mid_autumnFestiva_03().has_value());
    EXPECT_FALSE(touchable(card(3)));
    EXPECT_FALSE(touchable(card(1)));
    EXPECT_TRUE(touchable(card(2)));
    EXPECT_EQ(testsupport::laidWords(byName("Lab_Price")), "120") << "level 4, flip 3: AcerPrice1 4 x 10 x 3";
    feed(250, cards(9, 0));
    EXPECT_EQ(testsupport::laidWords(byName("Lab_Level")), "第4层") << "later 28-250s only store";

    socket.clear();
    tapOn(card(2));
    EXPECT_EQ(socket.last<netData::stAskMidCardTrap>(make_cmd(28, 247)).cardpos(), 2);
    // While the answer is awaited, the tapped card and the close button take no touches, so the
    // flip cannot be asked twice or the window closed under it.
    EXPECT_FALSE(touchable(card(2)));
    EXPECT_FALSE(touchable(FindWidByTagEx(scene(), 85620)));
    // A refusal: the unflipped card and close react again.
    feed(248, flip(3, 0, 0));
    EXPECT_TRUE(showed(196003));
    EXPECT_TRUE(touchable(card(2)));

    // A prize card: it turns in half a second, then the prize window with two rewards.
    feed(250, cards(4, 2, 3, 1));
    tapOn(card(2));
    feed(248, flip(0, 1, 4));
    frames(10);
    // The turn is drawn by narrowing the card, so a scale below 1 after 10 frames means it is
    // under way; after 40 it is back at full width.
    EXPECT_LT(card(2)->getScaleX(), 1.f) << "turning";
    frames(30);
    EXPECT_FLOAT_EQ(card(2)->getScaleX(), 1.f);
    ASSERT_TRUE(GetVisibleUI_MidAutumnDefeatAward().has_value());
    EXPECT_TRUE(shown(byName("Img_Slot1")) && shown(byName("Img_Slot2")));
    EXPECT_FALSE(shown(byName("Img_Slot3")));
    engine::Node* light = FindWidByTagEx(scene(), 57603);
    const float angle = light->getRotation();
    frames(2);
    EXPECT_FLOAT_EQ(light->getRotation(), angle + 6);
    CloseUI_MidAutumnDefeatAward();
    EXPECT_TRUE(touchable(FindWidByTagEx(scene(), 85620)));

    EXPECT_EQ(midAutumnView().flipped, (std::vector<bool>{true, true, true}));

    // The server's fresh state of the level, then the passing card on a reset level: its mark,
    // three seconds of it, and the next level with three face-down cards.
    feed(250, cards(5, 0));
    // Draws the stored state at once. Without it the window would go on showing level 4, since a
    // 28-250 that reaches an open window is only stored.
    DelayRunUpdateFunc();
    EXPECT_EQ(testsupport::laidWords(byName("Lab_Level")), "第5层");
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(touchable(card(p))) << p;
    tapOn(card(1));
    feed(248, flip(0, 2, 0));
    frames(40);
    EXPECT_TRUE(shown(FindWidByTagEx(scene(), 85611))) << "the passing mark";
    EXPECT_FALSE(touchable(card(2))) << "inert while the pass shows";
    // Arrives while the pass is showing, so it is stored first and drawn when the three seconds
    // are over; 200 frames cover them.
    feed(250, cards(6, 0));
    frames(200);
    EXPECT_EQ(testsupport::laidWords(byName("Lab_Level")), "第6层");
    for (int p = 1; p <= 3; ++p) {
        EXPECT_TRUE(touchable(card(p))) << p;
        // The marks are tagged 85610 plus the card's position; the one shown on card 1 must be
        // gone on the new level.
        EXPECT_FALSE(shown(FindWidByTagEx(scene(), 85610 + p))) << p;
    }
}

}  // namespace
