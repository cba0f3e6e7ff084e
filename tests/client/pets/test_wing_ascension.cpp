// The wing ascension panels and the popups: the fill at a stage boundary, the options and the
// chance, the ascend press's checks in their order, the confirmation and its do-not-ask flag,
// the 19-56 results, the bonus panel, and the wing-obtained and wing-opened popups.
#include <gtest/gtest.h>

#include "WingFixture.h"
#include "about_pet_2.pb.h"
#include "client/frame/Commands.h"
#include "client/duels/DuelCalls.h"
#include "client/social/FriendsAsk.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::laidWords;
using testsupport::WingFixture;

// kCardOption and kYbOption switch the two aids that raise kChance; kAscend sends the request or
// asks first, depending on them.
constexpr int kAscend = 37919, kCardOption = 29724, kYbOption = 61983, kChance = 43288, kLabel = 52801,
              kNextLabel = 47533, kAttrList = 64942, kClose = 49946;
// The widgets of the confirmation dialog: its accepting button, the do-not-ask box and the
// refusing button.
constexpr int kAskOk = 14936, kAskBox = 23628, kAskCancel = 47996;

class WingAscensionTest : public WingFixture {
protected:
    void SetUp() override {
        WingFixture::SetUp();
        // The wing 20101 is known to the requests and replies below by its guid, 9001.
        own(20101);
    }
    engine::Node* open() {
        root_ = push(UI_Wing_YH_Fly(&pet(20101)));
        frames(1);
        return root_;
    }
    // Every material of every row held.
    void holdAll() {
        // Ten of each is more than the tests use up, which leaves the options and the cap as the
        // only reasons for a refusal.
        holdInBag(16000029, 10);
        holdInBag(16000006, 10);
        holdInBag(11102, 10);
    }
    // The panel ignores a press in the same second as its opening or the previous press. The clock
    // is moved on first, so each call here counts as a new press.
    void press() {
        clock.advance(1);
        tapOn(root_, kAscend);
    }
    // Counts the requests since the start of the test, so later expectations build on earlier
    // ones.
    int sent() { return socket.count(make_cmd(19, 55)); }
    engine::Node* root_ = nullptr;
};

TEST_F(WingAscensionTest, TheFillAtAStageBoundaryCountsTheGainsFromThePreviousRow) {
    // Ten levels make a stage: 10 reads as stage 1 level 10, and the next, 11, as stage 2 level 1.
    pet(20101).yuhuaLev = 10;
    ASSERT_TRUE(open());
    EXPECT_EQ(text(root_, 39982), "10");
    EXPECT_EQ(text(root_, 24377), "11");
    EXPECT_EQ(words(root_, kLabel), "1重10级 翼20101");
    EXPECT_EQ(words(root_, kNextLabel), "2重1级 翼20101");
    auto* list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    ASSERT_EQ(list->getItems().size(), 2u);
    // Row 10 reaches 0-110 and 20-1100; row 9 reached 0-100 and 20-1000.
    EXPECT_EQ(words(list->getItems()[0], 35373), "攻击:100");
    EXPECT_EQ(words(list->getItems()[0], 30691), "10");
    EXPECT_EQ(words(list->getItems()[1], 35373), "攻击加成:10%");
    // Attribute 20 is in hundredths of a percent: 1000 reads as 10%, and the gain of 1100 - 1000 =
    // 100 as 1%.
    EXPECT_EQ(words(list->getItems()[1], 30691), "1%");
    EXPECT_EQ(words(root_, kChance), "60%");
    EXPECT_TRUE(visible(root_, 31870));
    EXPECT_TRUE(visible(root_, 29769));
    EXPECT_TRUE(visible(root_, 19447)) << "three materials";
    // None of the material is held and two are needed.
    EXPECT_EQ(words(root_, 34768), "0/2");
    CloseUI_Wing_YH_Fly();

    pet(20101).yuhuaLev = 0;
    ASSERT_TRUE(open());
    list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    // Level 0 has no row before it, so the whole first row, 10, counts as gain.
    EXPECT_EQ(words(list->getItems()[0], 35373), "攻击:0") << "level 0 counts from 0";
    EXPECT_EQ(words(list->getItems()[0], 30691), "10");
    tapOn(root_, kCardOption);
    // The card brings the chance to 80%, and adding the yuanbao option makes it 100%.
    EXPECT_EQ(words(root_, kChance), "80%");
    EXPECT_TRUE(visible(root_, 50812));
    tapOn(root_, kYbOption);
    EXPECT_EQ(words(root_, kChance), "100%");
}

TEST_F(WingAscensionTest, TheAscendPressChecksInItsOrderAndSendsNothingWhenRefused) {
    ASSERT_TRUE(open());
    // Tapped directly without moving the clock, unlike press(), to show that the opening itself
    // starts the wait.
    tapOn(root_, kAscend);
    EXPECT_EQ(shown(), std::vector<int>{}) << "the same second as the opening";
    press();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"羽化仙羽不足"})) << "the first short material";
    holdAll();
    // The option can be switched on without owning a card; the lack is noticed only at the press.
    // It is checked after the materials, which are now all held.
    tapOn(root_, kCardOption);
    press();
    EXPECT_EQ(lastMsg(), 380195) << "the card option without a card";
    holdInBag(16000030, 1);
    tapOn(root_, kYbOption);
    // One below the 300 that the option needs, so the press stops at the yuanbao check.
    role().yb = 299;
    press();
    EXPECT_EQ(GetVisibleUI_WingMain(), std::nullopt);
    EXPECT_TRUE(shownWidget(63851)) << "the not-enough-yuanbao tip";
    EXPECT_EQ(sent(), 0);
    EXPECT_EQ(UI_DaoHu_BuyTips_NoYb(), nullptr) << "nothing while it is open";
    tap(shownWidget(53624));
    EXPECT_FALSE(shownWidget(63851)) << "its close button";
    // Exactly 300 passes, which lets the press get as far as the last check, the wing's own cap at
    // level 11.
    role().yb = 300;
    pet(20101).yuhuaLev = 11;
    // The level was changed directly in the record, so the open panel has to be told to redraw.
    UpdateUI_Wing_YH_Fly();
    press();
    EXPECT_EQ(lastMsg(), 380199) << "the wing's own cap";
    EXPECT_EQ(sent(), 0);

    pet(20101).yuhuaLev = 3;
    UpdateUI_Wing_YH_Fly();
    press();
    // With both options the chance is 100%, so there is no question to ask. Both stayed switched
    // on through the updates above.
    ASSERT_EQ(sent(), 1) << "both options: at once";
    const auto fly = socket.last<netData::stQueryWingYuhua>(make_cmd(19, 55));
    EXPECT_EQ(fly.wingguid(), 9001);
    EXPECT_EQ(fly.usecard(), 1);
    EXPECT_EQ(fly.useyb(), 1);
    // No clock step here, so this tap falls in the second of the request just sent.
    tapOn(root_, kAscend);
    EXPECT_EQ(sent(), 1) << "a second press in the same second is ignored";
}

TEST_F(WingAscensionTest, OneOptionAsksFirstUnlessTheKindIsSkipped) {
    holdAll();
    holdInBag(16000030, 1);
    ASSERT_TRUE(open());
    // The card alone leaves the chance below 100%, and that is what triggers the question.
    tapOn(root_, kCardOption);
    press();
    EXPECT_EQ(sent(), 0);
    ASSERT_TRUE(shownWidget(kAskOk));
    EXPECT_NE(laidWords(shownWidget(18876)).find("羽化飞仙几率不到100%"), std::string::npos);
    // Refusing sends nothing and sets no flag, so the next press asks again.
    tap(shownWidget(kAskCancel));
    EXPECT_EQ(sent(), 0);
    press();
    // The box is ticked before accepting, and the flag is kept under the kind "YHFLY". The
    // following press then sends without a dialog.
    tap(shownWidget(kAskBox));
    tap(shownWidget(kAskOk));
    ASSERT_EQ(sent(), 1);
    EXPECT_EQ(socket.last<netData::stQueryWingYuhua>(make_cmd(19, 55)).usecard(), 1);
    EXPECT_EQ(socket.last<netData::stQueryWingYuhua>(make_cmd(19, 55)).useyb(), 0);
    EXPECT_TRUE(friendsAskSkips("YHFLY"));
    press();
    EXPECT_EQ(sent(), 2) << "skipped: at once";
}

TEST_F(WingAscensionTest, RepliesRefreshThePanelWhichClosesAtTheTopAndRefreshesTheDetail) {
    pet(20101).yuhuaLev = 11;
    push(UI_WingDetail(&pet(20101)));
    ASSERT_TRUE(open());
    netData::stQueryWingYuhua_Ret ret;
    ret.set_wingguid(9001);
    // A result other than 0 is told as a message and leaves the panel open for another try.
    ret.set_thecode(3);
    socket.feed(make_cmd(19, 56), ret);
    EXPECT_EQ(lastMsg(), 133003);
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::optional<bool>(true));
    ret.set_thecode(0);
    // The new level is taken from the reply: 12 replaces the 11 in the record, and the panel
    // closes because no level follows it.
    ret.set_level(12);
    socket.feed(make_cmd(19, 56), ret);
    frames(1);
    EXPECT_EQ(pet(20101).yuhuaLev, 12);
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::nullopt) << "the top level of the table";
    EXPECT_EQ(laidWords(shownWidget(27079)), "2重2级 ") << "the detail refreshed";
    EXPECT_EQ(UI_Wing_YH_Fly(&pet(20101)), nullptr) << "an opening at the top closes at once";
}

TEST_F(WingAscensionTest, TheBonusPanelListsTheLevelsAttributesAndClosesOnATouch) {
    // The level is set through the guid, as a reply would name the wing.
    pets().setWingYuHuaLevById(9001, 10);
    engine::Node* pro = push(UI_Wing_YH_Pro(&pet(20101)));
    ASSERT_TRUE(pro);
    EXPECT_EQ(UI_Wing_YH_Pro(&pet(20101)), nullptr);
    EXPECT_EQ(words(pro, 18433), "当前羽化等级1重10级,增加属性:");
    auto* list = dynamic_cast<engine::ListView*>(find(pro, 57079));
    ASSERT_EQ(list->getItems().size(), 1u);
    std::string lines;
    for (const auto& line : list->getItems()[0]->getChildren()) lines += laidWords(line.get()) + ";";
    // Level 10 lists 100 and 10%, the same present values that the ascension panel shows at that
    // level.
    EXPECT_EQ(lines, "攻击:  100;攻击加成:  10%;");
    // The touch is near the corner, since the panel has no need of a button to close.
    engine::input().tap({5, 5});
    EXPECT_EQ(GetVisibleUI_Wing_YH_Pro(), std::nullopt);
}

TEST_F(WingAscensionTest, ThePopupsLeadToTheWingList) {
    // An empty list opens nothing.
    EXPECT_EQ(UI_WingNew({}), nullptr);
    // The number in the middle matches no wing and is passed over without stopping the ones after
    // it.
    engine::Node* popup = push(UI_WingNew({20202, 99999, 20303}));
    ASSERT_TRUE(popup);
    EXPECT_EQ(UI_WingNew({20101}), nullptr) << "the open popup keeps its wings";
    frames(40);
    EXPECT_TRUE(find(popup, 20202));
    EXPECT_FALSE(find(popup, 99999)) << "no such wing";
    // A different wing is worn now, which would otherwise be the default selection of the list.
    own(20303, 1, 1);
    tapOn(popup, 30803);
    EXPECT_EQ(GetVisibleUI_WingNew(), std::nullopt);
    EXPECT_EQ(wingMainSelected(), 20202) << "the first number, though another wing is worn";
    CloseUI_WingMain();
    frames(30);

    popup = push(UI_WingNew({20202, 20303}));
    frames(40);
    // Tapping a wing in the popup opens the list on that wing, while the go button takes the first
    // one.
    tapOn(popup, 20303);
    EXPECT_EQ(wingMainSelected(), 20303);
    CloseUI_WingMain();
    frames(30);
    popup = push(UI_WingNew({20202}));
    frames(40);
    // A touch beside the wings only closes the popup and does not lead to the list.
    engine::input().tap({5, 5});
    EXPECT_EQ(GetVisibleUI_WingNew(), std::nullopt) << "the closing layer";
    EXPECT_EQ(GetVisibleUI_WingMain(), std::nullopt);

    // With the wing function locked the go button shows the lock and the popup still closes.
    petHudHooks().lockedFunctionMessage = [](int f) -> std::optional<int> {
        // Only function 18 is locked, so the message shows which number the go button asks about.
        return f == 18 ? std::optional<int>(133003) : std::nullopt;
    };
    popup = push(UI_WingNew({20202}));
    frames(40);
    tapOn(popup, 30803);
    EXPECT_EQ(lastMsg(), 133003);
    EXPECT_EQ(GetVisibleUI_WingNew(), std::nullopt);
    EXPECT_EQ(GetVisibleUI_WingMain(), std::nullopt);
    // The lock is lifted again, because the button of the next popup has to reach the wing list.
    petHudHooks().lockedFunctionMessage = [](int) -> std::optional<int> { return std::nullopt; };

    engine::Node* opened = push(UI_WingOpen());
    ASSERT_TRUE(opened);
    EXPECT_EQ(UI_WingOpen(), nullptr);
    tapOn(opened, 31151);
    EXPECT_EQ(GetVisibleUI_WingOpen(), std::nullopt);
    // This popup names no wing, so the list falls back to 20303, worn since the own() call above.
    EXPECT_EQ(wingMainSelected(), 20303) << "the default selection: the worn wing";
}

}  // namespace
