// The treasure draw: 28-184 opening or refused, the pool with its frames and untappable empty
// slots, the turning wheel and pulsing frames on the frame clock, costs by tickets held, the
// four draw kinds with the yuanbao check and the one request in flight (cleared by the reply
// and by a dropped connection), the draws bar, the win lists, the result popup, the chests in
// their three looks with claims, previews and refusals, and the close keeping the data.
#include <gtest/gtest.h>

#include <cmath>

#include "LotteryFixture.h"
#include "about_activities_2.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/items/BagCell.h"
#include "client/skills/SkillBar.h"
#include "client/frame/NumberText.h"
#include "client/kit/FullScreen.h"
#include "client/lottery/ShanHaiBaoZang.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace client;
using namespace lotterytest;

namespace {

constexpr const char* kScreen = "山海宝藏01";

// Opens the treasure screen by calling its message handlers with built replies. The helpers w, r
// and c find widgets in the main screen, the result popup and the chest popup, and the screen's
// data can be read directly from ShanHaiBaoZang_State.
class ShanHaiTest : public LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        ASSERT_TRUE(require(std::string(kScreenModules) + "lottery/4-16"));
        // Enough for a single draw at 20 or a ten-draw at 180, so a test that does not set its own
        // amount is not refused for lack of yuanbao.
        role().yb = 500;
        // The bag button the won items fly to.
        bar_ = engine::Layout::create();
        engine::Ref<engine::Layout> bag = engine::Layout::create(engine::Size{40, 40});
        bag->setTag(15480);
        bar_->addChild(bag.get());
        game->addChild(bar_.get());
        setMainSkillNode(bar_.get());
    }
    void TearDown() override {
        // The skill node is cleared before the fixture drops its reference, so the client is not
        // left pointing at a bar that may be released.
        setMainSkillNode(nullptr);
        bar_ = nullptr;
        CloseUI_ShanHaiBaoZang03(false);
        CloseUI_ShanHaiBaoZang02();
        CloseUI_ShanHaiBaoZang();
        LotteryFixture::TearDown();
    }
    // The screen's state: pool slot i holds templates[i − 1] (count i), two chests at 5 and 30
    // draws (the first with two entries), chest 6 ignored, the wins of two others and one own.
    static netData::stTreasureUIBack ui(int draws = 12, int claimed = 0, int maperror = 0) {
        netData::stTreasureUIBack m;
        m.set_maperror(maperror);
        m.set_dayconverttime(claimed);
        m.set_daycount(draws);
        m.set_onetimeyb(20);
        m.set_tentimeyb(180);
        // Slots 1 to 6 climb through the qualities 0 to 5; slot 7 has a template without a row and
        // slot 8 an id of 0, the two ways a slot can be empty.
        const int64_t templates[] = {kPlain, kGreen, kBlue, kPurple, kOrange, kRed, kNoRowTemplate, 0, kTicket, kGreen};
        for (int i = 1; i <= 10; ++i) {
            auto* slot = m.add_iteminfos();
            slot->set_index(i);
            slot->set_itemid(static_cast<int32_t>(templates[i - 1]));
            slot->set_itemcount(i);
        }
        auto* stray = m.add_iteminfos();
        stray->set_index(11);
        stray->set_itemid(static_cast<int32_t>(kRed));
        auto* other = m.add_otherinfo();
        other->set_itemid(static_cast<int32_t>(kOrange));
        // The name contains the start of a markup tag. The list must show it as plain characters,
        // which the opening test checks by expecting full-width signs in their place.
        other->set_name(Return_ASC("云</F中"));
        m.add_otherinfo()->set_itemid(static_cast<int32_t>(kBlue));  // no name: dropped
        auto* second = m.add_otherinfo();
        second->set_itemid(static_cast<int32_t>(kGreen));
        second->set_name(Return_ASC("鹤"));
        m.add_myiteminfo(static_cast<int32_t>(kPurple));
        auto chest = [&m](int index, int count, int64_t item, int n) {
            auto* e = m.add_convertinfos();
            e->set_index(index);
            e->set_daycount(count);
            e->set_itemid(static_cast<int32_t>(item));
            e->set_itemcount(n);
        };
        // Chest 1 comes twice, with counts 5 and 7. Both entries are kept as its contents, but its
        // threshold is the first one's count.
        chest(1, 5, kGreen, 2);
        chest(1, 7, kBlue, 1);
        chest(2, 30, kRed, 1);
        chest(6, 1, kRed, 1);
        m.add_convertinfos()->set_index(3);  // incomplete: dropped
        return m;
    }
    void open(const netData::stTreasureUIBack& m = ui()) {
        CallBack_28_184(m);
        // value_or(false) makes a screen that does not exist fail like a hidden one. A failed
        // ASSERT leaves only this helper, so the calling test would carry on.
        ASSERT_TRUE(GetVisibleUI_ShanHaiBaoZang().value_or(false));
    }
    void tickets(int n) {
        // No tickets means an empty bag, not a stack with a count of 0.
        if (n == 0) return bag({});
        bag({{77001, kShanHaiTicket, n}});
    }
    // The reply handler only marks the screen as changed, so the marked redraws are run here to
    // let the caller read the new widgets at once. The burst test calls the handler directly to
    // see the state in between.
    void drawn(int code, std::vector<std::pair<int64_t, int>> items, int draws = 13) {
        CallBack_28_186(drawnMessage(code, std::move(items), draws));
        runMarkedRedraws();
    }
    // Each reply carries one win of another player and two own wins along with the given items, so
    // a redraw of the lists can be told from the opening's content.
    static netData::stQueryTreasureOperate_Ret drawnMessage(int code, std::vector<std::pair<int64_t, int>> items,
                                                            int draws) {
        netData::stQueryTreasureOperate_Ret m;
        m.set_thecode(code);
        m.set_daycount(draws);
        auto* o = m.add_otherinfo();
        o->set_itemid(static_cast<int32_t>(kRed));
        o->set_name(Return_ASC("新人"));
        m.add_myiteminfo(static_cast<int32_t>(kGreen));
        m.add_myiteminfo(static_cast<int32_t>(kBlue));
        for (auto [id, n] : items) {
            auto* item = m.add_mygetitems();
            item->set_itemid(static_cast<int32_t>(id));
            item->set_itemcount(n);
        }
        return m;
    }
    // The value is the day's claimed mask; chest k is bit k, so 1 << 1 marks chest 1.
    void claimed(int code, int value) {
        netData::stQueryTreasureChange_Ret m;
        m.set_thecode(code);
        m.set_thevalue(value);
        CallBack_28_188(m);
    }
    static engine::Node* w(int tag) { return FindWidByTag(shanHaiRoot(), tag, kScreen); }
    static engine::Node* r(int tag) { return FindWidByTag(shanHaiResultRoot(), tag, "山海宝藏02"); }
    static engine::Node* c(int tag) { return FindWidByTag(shanHaiChestRoot(), tag, "山海宝藏03"); }
    // The "(none)" text separates a node that is missing or no image from an image whose file name
    // is empty.
    static std::string file(engine::Node* n) {
        auto* image = dynamic_cast<engine::ImageView*>(n);
        return image ? image->getFile() : "(none)";
    }
    static std::vector<std::string> rows(int tag) {
        std::vector<std::string> out;
        for (engine::Widget* row : dynamic_cast<engine::ListView*>(w(tag))->getItems()) out.push_back(textOf(row));
        return out;
    }
    // Returns −1 when no draw went out, because last needs a captured packet to read; the draw
    // cases use the same −1 for a refused tap.
    static int drawSent(const testsupport::CapturingSocket& s) {
        return s.count(make_cmd(28, 185)) ? s.last<netData::stQueryTreasureOperate>(make_cmd(28, 185)).type() : -1;
    }
    engine::Ref<engine::Layout> bar_;
    // A grey look is recognised by the shader: the widget's drawn node then uses the HD program.
    static bool grey(int tag) { return lookTarget(w(tag))->getShaderProgram() == ShaderControl(ShaderKey::HD); }
    // Goes from the node's own space to world space, so the point does not depend on the node's
    // anchor or on its parents' positions.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
};

TEST_F(ShanHaiTest, TheOpeningDrawsPoolCostsChestsBarAndBothWinLists) {
    open();
    const std::string frames = "res/UIEditor/zerarurezudare/fabao/cj_10_";
    // The first five slots hold qualities 0 to 4 in order, so slot i must show frame picture i,
    // and its count is i as well.
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(file(w(kSHFrame + i)), frames + std::to_string(i) + ".png") << "quality " << i - 1;
        EXPECT_EQ(file(w(kSHIcon + i)), "res/img/icon/18004.png");
        EXPECT_FLOAT_EQ(w(kSHIcon + i)->getScale(), 0.75f);
        EXPECT_EQ(w(kSHIcon + i)->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
        EXPECT_EQ(textOf(w(kSHCount + i)), std::to_string(i));
    }
    EXPECT_FALSE(w(kSHFrame + 6)->isVisible()) << "quality 5 has no frame";
    EXPECT_TRUE(w(kSHIcon + 6)->isVisible());
    for (int i : {7, 8}) {
        EXPECT_FALSE(w(kSHIcon + i)->isVisible()) << "no template or id 0: empty slot " << i;
        EXPECT_FALSE(dynamic_cast<engine::Widget*>(w(kSHIcon + i))->isTouchEnabled());
        EXPECT_FALSE(w(kSHFrame + i)->isVisible());
        EXPECT_FALSE(w(kSHCount + i)->isVisible());
    }
    // The pool array counts from 0, so index 9 is slot 10; an entry for slot 11 must not be
    // clamped onto it.
    EXPECT_FALSE(ShanHaiBaoZang_State.pool[9].has_value() && ShanHaiBaoZang_State.pool[9]->itemid == kRed)
        << "slot 11 ignored";
    // No ticket: both costs in yuanbao.
    EXPECT_EQ(file(w(kSHOneIcon)), "res/UIEditor/zerarurezudare/shop/ssh_07_2.png");
    EXPECT_EQ(textOf(w(kSHOneCost)), "20");
    EXPECT_EQ(textOf(w(kSHTenCost)), "180");
    EXPECT_EQ(textOf(w(kSHThreshold + 1)), "5次") << "the first entry's count";
    EXPECT_EQ(textOf(w(kSHThreshold + 2)), "30次");
    for (int k = 3; k <= 5; ++k) {
        EXPECT_FALSE(w(kSHThreshold + k)->isVisible()) << k;
        EXPECT_FALSE(w(kSHClaim + k)->isVisible()) << k;
        EXPECT_FALSE(w(kSHClaimed + k)->isVisible()) << k;
    }
    EXPECT_EQ(shanHaiChestCount(), 2);
    // Five chest entries were sent. The two for chest 1 and the one for chest 2 stay, which makes
    // three entries but only two chests.
    EXPECT_EQ(ShanHaiBaoZang_State.convertinfos.size(), 3u) << "chest 6 and the incomplete entry dropped";
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取12次");
    // Twelve draws lie halfway between the marks 4 and 20, which stand at 0.2 and 0.4 of the bar:
    // (12 − 4) / 16 × 0.2 + 0.2 = 0.3.
    EXPECT_NEAR(w(kSHBar)->getScaleY(), (12 - 4) / 16.0 * 0.2 + 0.2, 1e-6);
    EXPECT_EQ(rows(kSHOthers), (std::vector<std::string>{"云＜／F中抽到了赤焰剑", "鹤抽到了青木葫芦"}))
        << "the name kept as text; the entry without a name dropped";
    EXPECT_EQ(rows(kSHMine), std::vector<std::string>{"我抽到了紫霄钟"});
    auto* first = dynamic_cast<engine::ListView*>(w(kSHOthers));
    EXPECT_FLOAT_EQ(first->getItemsMargin(), 1);
    EXPECT_EQ(colours(FindWidByTag(first->getItem(0), kSHRowText, "山海宝藏04")),
              (std::vector<engine::Color3B>{g_color.Orange, g_color.PaleGold, g_color.Orange}));

    // A tap on a pool icon opens its tip; another 28-184 while open changes nothing.
    const size_t shownBefore = game->getChildren().size();
    // Slot 2 holds a valid template; the tip is detected only as one more child of the game node.
    tapNode(w(kSHIcon + 2));
    EXPECT_GT(game->getChildren().size(), shownBefore) << "the item's tip";
    CallBack_28_184(ui(99));
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取12次");
}

TEST_F(ShanHaiTest, ARefusedOpeningShowsItsMessageAndTheBarFollowsItsMarks) {
    CallBack_28_184(ui(0, 0, 1));
    // No value means that the screen was never built, which is stricter than a screen that exists
    // but is hidden.
    EXPECT_FALSE(GetVisibleUI_ShanHaiBaoZang().has_value());
    EXPECT_EQ(shown(), std::vector<int>{kShanHaiRefusedMsg});
    // Each stretch between marks is filled evenly, so 60 lies halfway from 20 to 100 and gives
    // 0.5. Counts outside the table, above 500 or below 0, give a full bar.
    const std::pair<int64_t, double> marks[] = {{0, 0},      {2, 0.1},    {4, 0.2},   {12, 0.3},  {20, 0.4},
                                                {60, 0.5},   {100, 0.6},  {175, 0.7}, {250, 0.8}, {375, 0.9},
                                                {500, 1.0},  {501, 1.0},  {-3, 1.0}};
    for (auto [n, scale] : marks) EXPECT_NEAR(shanHaiBarScale(n), scale, 1e-9) << n;
}

TEST_F(ShanHaiTest, TheWheelTurnsAndTheFramesPulseOnOneTimerPerOpening) {
    open();
    // 0.7 × 255 is 178.5, cut to 178.
    EXPECT_EQ(w(kSHFrame + 1)->getOpacity(), 178) << "70 % before the first frame";
    // Half-second steps keep the sums short: the wheel makes a full turn in 14 seconds, about
    // 12.86 degrees a step, and the opacity moves by 0.4 of its range.
    frames(1, 0.5f);
    EXPECT_NEAR(w(kSHWheel)->getRotation(), -0.5 * 360 / 14, 1e-3) << "counter-clockwise";
    EXPECT_EQ(w(kSHFrame + 1)->getOpacity(), static_cast<int>(0.4 * 255)) << "from 0.8 falling";
    frames(1, 0.5f);
    // Falling another 0.4 from 0.4 would reach 0, but the pulse stops at 0.2 and turns round, so
    // the next step gives 0.2 + 0.4 = 0.6.
    EXPECT_EQ(w(kSHFrame + 1)->getOpacity(), static_cast<int>(0.2 * 255)) << "held at the floor";
    frames(1, 0.5f);
    EXPECT_EQ(w(kSHFrame + 1)->getOpacity(), static_cast<int>(0.6 * 255)) << "rising again";
    // A redraw starts no second timer.
    const float before = w(kSHWheel)->getRotation();
    drawn(0, {{kGreen, 1}});
    CloseUI_ShanHaiBaoZang02();
    frames(1, 0.5f);
    // Adding 360 before the fmod keeps the difference positive if the rotation wrapped. One timer
    // gives about 12.86 degrees here; a second one would turn the wheel twice as far.
    EXPECT_NEAR(std::fmod(before - w(kSHWheel)->getRotation() + 360, 360), 0.5 * 360 / 14, 1e-3);
}

TEST_F(ShanHaiTest, TheDrawKindFollowsTicketsAndYuanbaoAndOneRequestFliesAtATime) {
    struct Case {
        int tickets;
        int64_t yb;
        bool ten;
        int kind;  // -1: nothing sent, 105002 shown
        const char* oneIcon;
    };
    const char* ticket = "res/UIEditor/zerarurezudare/fabao/cj_05.png";
    const char* yb = "res/UIEditor/zerarurezudare/shop/ssh_07_2.png";
    // The pairs sit on the limits: 20 yuanbao is just enough for one draw and 19 is not, likewise
    // 180 and 179 for ten. Nine tickets are too few for a ten-draw and are not mixed with yuanbao,
    // so the full 180 is charged.
    const Case cases[] = {
        {3, 0, false, kShanHaiOneTicket, ticket}, {0, 20, false, kShanHaiOneYb, yb}, {0, 19, false, -1, yb},
        {9, 180, true, kShanHaiTenYb, ticket},    {9, 179, true, -1, ticket},       {10, 0, true, kShanHaiTenTicket, ticket},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.tickets) + " tickets, " + std::to_string(k.yb) + " yuanbao");
        tickets(k.tickets);
        role().yb = k.yb;
        open();
        EXPECT_EQ(file(w(kSHOneIcon)), k.oneIcon);
        // When tickets pay, the label shows how many are held, not the price; only the yuanbao
        // label is a price.
        EXPECT_EQ(textOf(w(kSHOneCost)), k.tickets > 0 ? std::to_string(k.tickets) : "20");
        EXPECT_EQ(file(w(kSHTenIcon)), k.tickets >= 10 ? ticket : yb);
        EXPECT_EQ(textOf(w(kSHTenCost)), k.tickets >= 10 ? std::to_string(k.tickets) : "180");
        socket.clear();
        resetSysMsg();
        tapNode(w(k.ten ? kSHTen : kSHOne));
        EXPECT_EQ(drawSent(socket), k.kind);
        EXPECT_EQ(shown(), k.kind < 0 ? std::vector<int>{kShanHaiNoYbMsg} : std::vector<int>{});
        EXPECT_EQ(ShanHaiBaoZang_State.inFlight, k.kind >= 0);
        // The refused reply frees the request flag. The flag survives the close, so without this
        // step the next case's tap would send nothing.
        drawn(3, {});
        CloseUI_ShanHaiBaoZang();
    }

    // One request at a time: the reply, a refusal included, or a dropped connection frees it.
    tickets(2);
    open();
    socket.clear();
    tapNode(w(kSHOne));
    // The second tap comes before any reply, so it must be dropped without another packet.
    tapNode(w(kSHOne));
    EXPECT_EQ(socket.count(make_cmd(28, 185)), 1);
    resetSysMsg();
    drawn(4, {});
    EXPECT_EQ(shown(), std::vector<int>{kShanHaiDrawRefusedBase + 4});
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取12次") << "refused: nothing changes";
    EXPECT_FALSE(ShanHaiBaoZang_State.inFlight);
    tapNode(w(kSHOne));
    EXPECT_EQ(socket.count(make_cmd(28, 185)), 2);
    frameServices().nowMapId = [] { return 6011; };
    // A lost connection has to clear the flag itself, since the reply that normally does so will
    // not arrive.
    On_Service_Error();
    EXPECT_FALSE(ShanHaiBaoZang_State.inFlight) << "no answer comes to a dropped connection's draw";
    // Calls the draw directly instead of through the button; the third packet shows that the flag
    // no longer blocks.
    ClickOne_ShanHeBaoZang();
    EXPECT_EQ(socket.count(make_cmd(28, 185)), 3);
}

TEST_F(ShanHaiTest, ABurstOfDrawAnswersRedrawsTheScreenOnceAtTheFrame) {
    tickets(12);
    open();
    // The draw counts run from 14 to 14 + 999 = 1013, so the text after the redraw tells which
    // answer was drawn.
    for (int n = 0; n < 1000; ++n) CallBack_28_186(drawnMessage(0, {{kGreen, 1}}, 14 + n));
    EXPECT_TRUE(isScreenMarkedChanged("InitUI_ShanHaiBaoZang"));
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取12次") << "the screen waits for the frame";
    runMarkedRedraws();
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取1013次") << "the last count";
    // A single line remains after a thousand answers because each reply replaces the list instead
    // of adding to it.
    EXPECT_EQ(rows(kSHOthers), std::vector<std::string>{"新人抽到了太虚印"});
}

TEST_F(ShanHaiTest, ADrawRedrawsTheListsAndItsPopupFliesTheItemsBeforeDrawingAgain) {
    tickets(12);
    open();
    // One item gets the single slot and the draw-once button; the twelve further down get the row
    // of slots and the ten-draw button.
    drawn(0, {{kGreen, 1}});
    EXPECT_EQ(textOf(w(kSHDraws)), "已抽取13次");
    EXPECT_EQ(rows(kSHOthers), std::vector<std::string>{"新人抽到了太虚印"});
    EXPECT_EQ(rows(kSHMine), (std::vector<std::string>{"我抽到了青木葫芦", "我抽到了碧水珠"}));
    // One item: the single slot, draw once again.
    ASSERT_TRUE(shanHaiResultRoot());
    for (int i = 0; i < kShanHaiResultSlots; ++i) EXPECT_FALSE(r(kSHRFirstSlot + i)->isVisible()) << i;
    EXPECT_TRUE(r(kSHRSingle)->isVisible());
    EXPECT_TRUE(r(kSHROnce)->isVisible());
    EXPECT_FALSE(r(kSHRTen)->isVisible());
    ASSERT_EQ(shanHaiResultPoints().size(), 1u);
    EXPECT_EQ(shanHaiResultPoints()[0], centreOf(r(kSHRSingle)));
    EXPECT_EQ(shanHaiResultIcons(), std::vector<int>{18004});
    const float angle = r(kSHREffect)->getRotation();
    frames(1, 0.25f);
    // A quarter of a second at 180 degrees a second is 45 degrees.
    EXPECT_NEAR(r(kSHREffect)->getRotation() - angle, 45, 1e-3) << "clockwise at 180 a second";
    socket.clear();
    // One is taken off for the popup that closes with the tap, so the comparison below can only
    // pass if flying icons were added.
    const size_t before = game->getChildren().size() - 1;  // the popup leaves
    tapNode(r(kSHROnce));
    EXPECT_FALSE(shanHaiResultRoot());
    EXPECT_GT(game->getChildren().size(), before) << "the icon flies to the bag";
    // Drawing again chooses its payment afresh, and with 12 tickets in the bag it is the ticket
    // kind.
    EXPECT_EQ(drawSent(socket), kShanHaiOneTicket);

    // Twelve items: ten slots, the ten-draw again; the OK only closes.
    std::vector<std::pair<int64_t, int>> twelve;
    // Counts of 1000 to 12000 differ in every slot, so the check sees both the order and the
    // shortened number; the last two items have no slot and no flight point.
    for (int i = 0; i < 12; ++i) twelve.push_back({kBlue, 1000 * (i + 1)});
    drawn(0, twelve, 23);
    ASSERT_TRUE(shanHaiResultRoot());
    for (int i = 0; i < kShanHaiResultSlots; ++i) {
        EXPECT_TRUE(r(kSHRFirstSlot + i)->isVisible()) << i;
        EXPECT_EQ(dynamic_cast<CBagCell*>(r(kSHRFirstSlot + i)->getChildren().at(0).get())->num()->getString(),
                  Return_BigNum(1000.0 * (i + 1)));
    }
    EXPECT_EQ(shanHaiResultPoints().size(), 10u);
    EXPECT_FALSE(r(kSHROnce)->isVisible());
    EXPECT_TRUE(r(kSHRTen)->isVisible());
    socket.clear();
    tapNode(r(kSHROk));
    EXPECT_FALSE(shanHaiResultRoot());
    // An empty socket shows that OK closes the popup without asking for another draw.
    EXPECT_TRUE(socket.sent().empty());

    // A reply after the screen closed keeps the lists, not the draws, and still shows its popup.
    CloseUI_ShanHaiBaoZang();
    EXPECT_TRUE(ShanHaiBaoZang_State.inFlight == false);
    drawn(0, {{kRed, 1}}, 40);
    // The count stays at the 23 of the last draw made with the screen open; the 40 in this reply
    // is not stored, although its win lists are.
    EXPECT_EQ(ShanHaiBaoZang_State.daycount, 23);
    EXPECT_EQ(ShanHaiBaoZang_State.others.at(0).name, "新人");
    EXPECT_TRUE(shanHaiResultRoot());
}

TEST_F(ShanHaiTest, ChestsShowTheirThreeLooksAndClaimOrPreview) {
    // With 12 draws the chest at 5 is reached and the chest at 30 is not, and a mask of 0 means
    // that nothing is claimed yet.
    open(ui(12, 0));
    EXPECT_TRUE(w(kSHClaim + 1)->isVisible());
    EXPECT_FALSE(grey(kSHClaim + 1)) << "reached, not claimed";
    EXPECT_FALSE(w(kSHClaimed + 1)->isVisible());
    EXPECT_TRUE(w(kSHClaim + 2)->isVisible());
    EXPECT_TRUE(grey(kSHClaim + 2)) << "not reached";

    // Not reached: a preview only.
    tapNode(w(kSHClaim + 2));
    EXPECT_EQ(socket.count(make_cmd(28, 187)), 0);
    ASSERT_TRUE(shanHaiChestRoot());
    EXPECT_EQ(shanHaiChestIcons(), std::vector<int>{18004});
    // Chest 2 has one entry, so the popup's second slot must stay without a cell.
    EXPECT_TRUE(c(kSHCFirstSlot + 1)->getChildren().empty());
    EXPECT_EQ(c(kSHCBackground)->getOpacity(), 0);
    tapNode(c(kSHCBackground));
    EXPECT_FALSE(shanHaiChestRoot()) << "the background closes without a flight";

    // Reached: the claim and the popup; a refusal keeps it, success stores, redraws and flies.
    tapNode(w(kSHClaim + 1));
    // The claim names the chest by its draw count, not by its index: chest 1 is asked for as 5.
    EXPECT_EQ(socket.last<netData::stQueryTreasureChange>(make_cmd(28, 187)).daycount(), 5) << "the threshold";
    ASSERT_TRUE(shanHaiChestRoot());
    // Both entries of chest 1 fill a slot, the one with count 7 included, and each gives a
    // starting point for the flight.
    EXPECT_EQ(shanHaiChestPoints().size(), 2u);
    EXPECT_EQ(shanHaiChestPoints()[1], centreOf(c(kSHCFirstSlot + 1)));
    claimed(3, 0);
    EXPECT_EQ(shown(), std::vector<int>{kShanHaiClaimRefusedBase + 3});
    EXPECT_TRUE(shanHaiChestRoot());
    const size_t before = game->getChildren().size() - 1;  // the popup leaves
    // The mask 2 has only bit 1 set. Storing it swaps chest 1's claim button for the claimed one
    // in the same call, without a marked redraw.
    claimed(0, 1 << 1);
    EXPECT_FALSE(shanHaiChestRoot());
    EXPECT_GT(game->getChildren().size(), before) << "the chest's items fly to the bag";
    EXPECT_FALSE(w(kSHClaim + 1)->isVisible());
    EXPECT_TRUE(w(kSHClaimed + 1)->isVisible());

    // Claimed: its button previews; a chest without a threshold does nothing.
    socket.clear();
    tapNode(w(kSHClaimed + 1));
    EXPECT_TRUE(shanHaiChestRoot());
    CloseUI_ShanHaiBaoZang03(false);
    // Chest 3 came only as an incomplete entry and 9 never existed, so neither has a threshold;
    // the call must open no popup and send no claim.
    ShanHaiBaoZang_OpenDayReward(3, true);
    ShanHaiBaoZang_OpenDayReward(9, true);
    EXPECT_FALSE(shanHaiChestRoot());
    EXPECT_TRUE(socket.sent().empty());
}

TEST_F(ShanHaiTest, ClosingKeepsTheDataAndTheFlagAndTheCloseAllClosesIt) {
    tickets(1);
    open();
    // This draw is left unanswered on purpose, so the close happens with a request still in
    // flight.
    tapNode(w(kSHOne));
    tapNode(w(kSHClose));
    EXPECT_FALSE(GetVisibleUI_ShanHaiBaoZang().has_value());
    EXPECT_TRUE(ShanHaiBaoZang_State.inFlight);
    EXPECT_EQ(ShanHaiBaoZang_State.daycount, 12);
    // The late reply clears the flag with the screen already closed; the screen is then opened
    // again so that the close-all has something to close.
    drawn(0, {});
    open();
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_ShanHaiBaoZang().has_value());
}

}  // namespace
