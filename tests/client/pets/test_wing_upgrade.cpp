// The wing step-up panel: the rate and its colour bands, the cost option, the bless and
// step-up presses with the bless-card prompt and its skip flag, the results of 19-9, the bless
// bar's easing, the attribute rows with their hints, the 19-29 store, and the hooks the wiring
// installs for the material source dialog and the close-all list.
#include <gtest/gtest.h>

#include "WingFixture.h"
#include "about_pet.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/items/ItemRefresh.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::WingFixture;

// Tags of the step-up panel, looked up from root_.
constexpr int kBless = 26613, kStepUp = 46448, kCostCount = 34852, kRate = 18220, kCard = 21657, kBlessText = 40249,
              kAttrList = 24908, kClose = 45912;
// Tags of the bless-card prompt. It is a screen of its own and not under root_, so its buttons are
// reached through shownWidget.
constexpr int kUse = 37797, kCancelPrompt = 13697, kBox = 49029;

class WingUpgradeTest : public WingFixture {
protected:
    // The base set-up has to run first, because own works on the data it prepares. Every test of
    // this class therefore starts with 20101 owned at step 1 with guid 9001.
    void SetUp() override {
        WingFixture::SetUp();
        own(20101);
    }
    engine::Node* open(int64_t wing = 20101) {
        root_ = push(UI_WingUpgradeNew(&pet(wing)));
        frames(1);
        return root_;
    }
    // Feeds 19-29, which stores the bless value and the card flag but redraws nothing. A test that
    // wants to see them must open the panel afterwards, call the update, or feed a 19-9 result.
    void bless(int64_t wing, int64_t value, int64_t card) {
        netData::stWingBlessInfo msg;
        auto* b = msg.add_infos();
        b->set_wingid(static_cast<int32_t>(wing));
        b->set_bless(static_cast<int32_t>(value));
        b->set_card(static_cast<int32_t>(card));
        socket.feed(make_cmd(19, 29), msg);
    }
    // Feeds a 19-9 answer. The codes used below are 28 for a bless, 30 for a failed step-up and 31
    // for a successful one.
    void result(int code) {
        netData::stUpgradePetLevelRet ret;
        ret.set__errcode(static_cast<netData::emPetErrCode>(code));
        socket.feed(make_cmd(19, 9), ret);
    }
    netData::stUpgradePetLevel lastSent() { return socket.last<netData::stUpgradePetLevel>(make_cmd(19, 8)); }
    engine::Node* root_ = nullptr;
};

// The band is chosen from the unrounded rate, the text is not: 3005/10000 is 30.05, which prints
// as 30 yet is already orange, while exactly 30 is red. A fraction under 0.1 is dropped, and
// others are printed to one decimal, so 99.99 becomes 100.0. Above the cap the text turns white
// and larger, and a cap of 0 gives rate 0 without a division.
TEST(WingRate, TheRateAndItsBand) {
    struct Case {
        int64_t bless, cap;
        std::string number;
        std::string_view colour;
        int size;
    };
    const auto& c = g_rich_color;
    for (const Case& k : {Case{300, 1000, "30", c.Red, 19}, Case{302, 1000, "30.2", c.BightOrange, 19},
                          Case{3005, 10000, "30", c.BightOrange, 19}, Case{301, 1000, "30", c.BightOrange, 19},
                          Case{4516, 10000, "45.2", c.BightOrange, 19}, Case{2, 3, "66.7", c.Purple, 19},
                          Case{8000, 10000, "80", c.Purple, 19}, Case{8001, 10000, "80", c.Green, 19},
                          Case{9999, 10000, "100.0", c.Green, 19}, Case{1200, 1000, "120", c.White, 20},
                          Case{50, 0, "0", c.Red, 19}}) {
        const WingRate r = wingSuccessRate(k.bless, k.cap);
        EXPECT_EQ(r.number, k.number) << k.bless << "/" << k.cap;
        EXPECT_EQ(r.colour, k.colour) << k.bless << "/" << k.cap;
        EXPECT_EQ(r.size, k.size) << k.bless << "/" << k.cap;
    }
    // The exact value is intended. Dividing before multiplying leaves 301/1000 * 100 just under
    // 30.1, so the fraction is below 0.1 and the table above expects 30. Multiplying first would
    // give 30.1 and change the text.
    EXPECT_EQ(wingSuccessRate(301, 1000).rate, 30.099999999999998);
}

TEST_F(WingUpgradeTest, TheCostIsTheFirstOptionTheBagPays) {
    // Options: 5 of 16000006 or 3 of 11102.
    holdInBag(16000006, 4);
    holdInBag(11102, 2);
    ASSERT_TRUE(open());
    EXPECT_EQ(words(root_, kCostCount), "4/5") << "neither pays: the first";
    // The first piece of the rich text is the held count, red when short. It is looked up again
    // after each update because a refresh may build new pieces.
    auto* held = dynamic_cast<engine::Text*>(find(root_, kCostCount)->getChildByTag(kRichTextContainerTag)->getChildren()[0].get());
    ASSERT_TRUE(held);
    EXPECT_EQ(held->getTextColor(), (engine::Color4B{252, 0, 0, 255}));
    holdInBag(11102, 1);
    UpdateUI_WingUpgradeNew();
    EXPECT_EQ(words(root_, kCostCount), "3/3") << "the second pays";
    held = dynamic_cast<engine::Text*>(find(root_, kCostCount)->getChildByTag(kRichTextContainerTag)->getChildren()[0].get());
    EXPECT_EQ(held->getTextColor(), (engine::Color4B{220, 169, 64, 255}));
    // Now both options can be paid, 5 of 5 and 3 of 3, and the order of the options decides, not
    // the one shown last.
    holdInBag(16000006, 1);
    UpdateUI_WingUpgradeNew();
    EXPECT_EQ(words(root_, kCostCount), "5/5") << "the first pays";
}

TEST_F(WingUpgradeTest, ABlessPressAsksForTheCardOnlyWhenItCanBeSpent) {
    ASSERT_TRUE(open());
    tapOn(root_, kBless);
    EXPECT_EQ(lastSent().bless(), 1) << "no card in the bag: sent at once";
    EXPECT_EQ(lastSent().usecard(), 0);
    EXPECT_EQ(lastSent().iswing(), 1);
    EXPECT_EQ(lastSent()._petguid(), 9001);

    // From here the bag holds bless cards, so the press opens the prompt and the count of sent
    // 19-8 messages stays at 1 until the player chooses.
    holdInBag(16000030, 2);
    tapOn(root_, kBless);
    ASSERT_EQ(GetVisibleUI_BlessingCardUse(), std::optional<bool>(true));
    EXPECT_EQ(socket.count(make_cmd(19, 8)), 1);
    tap(shownWidget(kCancelPrompt));
    EXPECT_EQ(socket.count(make_cmd(19, 8)), 1) << "cancel sends nothing";

    // Opened directly to get its root and read the text. This callback is not reached, as the
    // prompt is closed without a choice; the next press goes through the panel's own prompt.
    engine::Node* prompt = push(UI_BlessingCardUse([this](int b, int c) {
        netData::stUpgradePetLevel body;
        body.set_bless(b);
        body.set_usecard(c);
        send_msg(make_cmd(19, 8), body);
    }));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(words(prompt, 31999), "包裹中拥有提升当前祝福值的道具【翅膀祝福卡】使用后本次翅膀升阶祝福值收益增加20%是否进行使用？");
    CloseUI_BlessingCardUse();
    tapOn(root_, kBless);
    tap(shownWidget(kUse));
    EXPECT_EQ(lastSent().usecard(), 1);
    EXPECT_EQ(GetVisibleUI_BlessingCardUse(), std::nullopt);

    // With a card in force the prompt never opens.
    bless(20101, 100, 1);
    UpdateUI_WingUpgradeNew();
    EXPECT_EQ(words(root_, kCard), "祝福+20%");
    // Nothing in the test has taken the cards out of the bag, so the card in force is what keeps
    // the prompt away.
    tapOn(root_, kBless);
    EXPECT_EQ(GetVisibleUI_BlessingCardUse(), std::nullopt);
    EXPECT_EQ(lastSent().usecard(), 0);
}

// Ticking the box sets the flag at once, and cancelling the prompt does not undo it. The next
// bless therefore goes out directly and with usecard 0, since skipping the question means not
// spending a card.
TEST_F(WingUpgradeTest, TheSkipFlagSendsAtOnceUntilAStepUpResultOrAReopening) {
    holdInBag(16000030, 2);
    ASSERT_TRUE(open());
    tapOn(root_, kBless);
    tap(shownWidget(kBox));
    EXPECT_TRUE(blessingUseHid());
    EXPECT_TRUE(shownWidget(37526)->isVisible());
    tap(shownWidget(kCancelPrompt));
    const int sent = socket.count(make_cmd(19, 8));
    tapOn(root_, kBless);
    EXPECT_EQ(socket.count(make_cmd(19, 8)), sent + 1) << "skipped: sent at once without the card";
    EXPECT_EQ(lastSent().usecard(), 0);
    EXPECT_EQ(GetVisibleUI_BlessingCardUse(), std::nullopt);

    tapOn(root_, kStepUp);
    EXPECT_EQ(lastSent().bless(), 0);
    result(30);
    EXPECT_FALSE(blessingUseHid()) << "cleared by a step-up result";
    // The result has just cleared the flag, so it is set again by hand to test closing on its own.
    g_setUI_BlessingUseHid(true);
    CloseUI_WingUpgradeNew();
    EXPECT_FALSE(blessingUseHid()) << "cleared by closing";
}

TEST_F(WingUpgradeTest, StepUpResultsResetTheBlessAndTheTopStepCloses) {
    bless(20101, 600, 1);
    ASSERT_TRUE(open());
    EXPECT_EQ(text(root_, kBlessText), "600/1000");
    EXPECT_EQ(words(root_, kRate), "成功率:60%");
    tapOn(root_, kStepUp);
    result(30);
    EXPECT_EQ(lastMsg(), 38017);
    // A failed step-up also uses up the bless value and the card, which is why the rate drops from
    // 60% to 0%.
    EXPECT_EQ(pet(20101).blessValue, 0);
    EXPECT_EQ(pet(20101).isUseBlessCard, 0);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::optional<bool>(true)) << "a failure never closes";
    EXPECT_EQ(words(root_, kRate), "成功率:0%");

    // Success to step 2 refreshes; success to the top step closes.
    netData::stUpdatePetsInfo update;
    *update.add__updates() = record(20101, 9001, 2, 0, 2);
    // The 19-3 record must arrive before the 19-9 result, because the panel judges by the step the
    // wing has when the result comes. Step 2 still has a next one and refreshes; step 3 is the top
    // and closes.
    socket.feed(make_cmd(19, 3), update);
    result(31);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::optional<bool>(true));
    *update.mutable__updates(0) = record(20101, 9001, 3, 0, 2);
    socket.feed(make_cmd(19, 3), update);
    result(31);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::nullopt);
}

// The full bar is 344 wide, so 500/1000 rests near 172. The easing stops once it is close, not
// exactly on the target, hence the tolerance of one hundredth of the full width. The last check
// makes sure that it stopped and is not still creeping.
TEST_F(WingUpgradeTest, ABlessResultRefreshesAndTheBarEasesToTheNewValue) {
    ASSERT_TRUE(open());
    frames(5);
    EXPECT_FLOAT_EQ(wingBlessBarWidth(), 0);
    tapOn(root_, kBless);
    bless(20101, 500, 0);
    EXPECT_EQ(text(root_, kBlessText), "0/1000") << "19-29 refreshes no screen";
    result(28);
    EXPECT_EQ(text(root_, kBlessText), "500/1000");
    frames(1);
    const float early = wingBlessBarWidth();
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 172);
    frames(120);
    EXPECT_NEAR(wingBlessBarWidth(), 172, 344 * 0.01 + 0.01);
    const float rested = wingBlessBarWidth();
    frames(10);
    EXPECT_FLOAT_EQ(wingBlessBarWidth(), rested) << "the easing has ended";
}

// Row counts belong to the step being reached: 20101 going from 2 to 3 has three, 20202 going from
// 1 to 2 has one. Wing 20505 has no step after its first, so there is nothing to show and the
// opening returns null.
TEST_F(WingUpgradeTest, TheRowsShowTheNextStepAndAWingWithoutOneDoesNotOpen) {
    own(20101, 2);
    ASSERT_TRUE(open());
    auto* list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    ASSERT_EQ(list->getItems().size(), 3u);
    CloseUI_WingUpgradeNew();

    own(20202);
    bless(20202, 0, 0);
    ASSERT_TRUE(open(20202));
    list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    ASSERT_EQ(list->getItems().size(), 1u);
    EXPECT_EQ(text(list->getItems()[0], 30698), " 90");
    tapOn(root_, kClose);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::nullopt);
    EXPECT_EQ(UI_WingUpgradeNew(nullptr), nullptr);
    own(20505);
    EXPECT_EQ(UI_WingUpgradeNew(&pet(20505)), nullptr) << "no next step";
}

}  // namespace

namespace {

using namespace client;

class WingWiringTest : public testsupport::WingFixture {};

TEST_F(WingWiringTest, TheSourceDialogsHooksRefreshThePanelsAndTheCloseAllListClosesTheWingScreens) {
    own(20101);
    push(UI_WingDetail(&pet(20101)));
    engine::Node* panel = push(UI_WingUpgradeNew(&pet(20101)));
    ASSERT_TRUE(panel);
    // Written straight into the wing without a message, so the new text can only come from the
    // refresh that the named hook runs.
    pet(20101).blessValue = 300;
    runItemHook("UpdateUI_WingUpgradeNew");
    EXPECT_EQ(text(panel, 40249), "300/1000");
    CloseUI_WingUpgradeNew();
    push(UI_Wing_YH_Fly(&pet(20101)));
    pet(20101).yuhuaLev = 12;
    runItemHook("UpdateUI_Wing_YH_Fly");
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::nullopt) << "refreshed at the top level: closed";

    // The detail is still open from the start of the test, so three wing screens are up when the
    // close-all list runs. The prompt takes a null callback because no button of it is pressed.
    push(UI_WingUpgradeNew(&pet(20101)));
    push(UI_BlessingCardUse(nullptr));
    CloseAll_UI_List();
    EXPECT_EQ(GetVisibleUI_WingDetail(), std::nullopt);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::nullopt);
    EXPECT_EQ(GetVisibleUI_BlessingCardUse(), std::nullopt);
}

}  // namespace

namespace {

using namespace client;

class OlderWingUpgradeTest : public testsupport::WingFixture {};

// The older panel checks the bag itself: with 0 of 1 held, the press gives the message and sends
// nothing. One item and a refresh let the same press through.
TEST_F(OlderWingUpgradeTest, TheOlderPanelShowsBothStepsAndRefusesAShortBag) {
    messageRows({{38015, "进阶材料不足"}});
    own(20202);
    EXPECT_EQ(UI_WingUpgrade(nullptr), nullptr);
    engine::Node* panel = push(UI_WingUpgrade(&pet(20202)));
    ASSERT_TRUE(panel);
    EXPECT_EQ(text(panel, 28904), "[1阶]");
    EXPECT_EQ(text(panel, 3946), "[2阶]");
    EXPECT_EQ(words(panel, 17241), "消耗羽翼之心:0/1");
    tapOn(panel, 10159);
    EXPECT_EQ(lastMsg(), 38015);
    EXPECT_EQ(socket.count(make_cmd(19, 8)), 0);
    holdInBag(16000006, 1);
    UpdateUI_WingUpgrade();
    tapOn(panel, 10159);
    const auto sent = socket.last<netData::stUpgradePetLevel>(make_cmd(19, 8));
    EXPECT_EQ(sent._petguid(), 9002);
    // has_iswing tells an unset field from one set to 0. The newer panel sends iswing 1 in the
    // same 19-8 message, so this keeps the two senders apart.
    EXPECT_FALSE(sent.has_iswing()) << "the older sender fills the guid alone";
    CloseUI_WingUpgrade();
    EXPECT_EQ(GetVisibleUI_WingUpgrade(), std::nullopt);
}

}  // namespace
