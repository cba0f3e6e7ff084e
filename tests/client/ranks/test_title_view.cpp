// The title window and the title-achieved popup: opening by function 23, on no title and on a
// claimable one, the list and its grey names, the detail (picture, power, attributes two to a
// row, condition with progress, buttons by state), the time left to its end, tabs and cells, the
// requests, closing; the popup's text, glow and its way into the window.
#include <gtest/gtest.h>

#include "RanksFixture.h"
#include "about_logic_5.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemRefresh.h"
#include "client/ranks/TitleCell01.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleView.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace rankstest;
using testsupport::laidWords;

namespace {

class TitleViewTest : public RanksFixture {
protected:
    void SetUp() override {
        RanksFixture::SetUp();
        loadDataTable(kTitleTable);
        // A new store for each test, so a title earned in one is not still owned in the next.
        TitleInfoManage = std::make_shared<CTitleInfo>();
        // Counts the calls that would redraw the role panel, since closing the title window is
        // expected to ask for one.
        registerItemHook("UpdateUI_BagView_Role", [this](const ItemHookArgs&) { ++rolePanel; });
    }
    // Popup and window are closed whether or not the test left them open, before the fixture they
    // stand on goes down.
    void TearDown() override {
        CloseUI_TitleSuccess();
        CloseUI_TitleView();
        RanksFixture::TearDown();
    }
    // A title's state as a 2-156 entry gives it (left: seconds the title still lasts).
    static void state(int64_t id, int emState, bool used = false, int left = 0, int val = 0) {
        netData::stPlayerTitle t;
        t.set_nplayertitleid(static_cast<int32_t>(id));
        t.set_emstate(emState);
        t.set_boused(used ? 1 : 0);
        t.set_nplayertitletime(left);
        t.set_nval(val);
        TitleInfoManage->updateTitleInfo({&t});
    }
    static engine::Node* w(int tag) { return FindWidByTag(titleViewRoot(), tag, kTitleViewLayout); }
    // False both for a hidden widget and for one that is not found; an EXPECT_FALSE on it does not
    // tell the two apart.
    static bool shownNow(int tag) { return w(tag) && w(tag)->isVisible(); }
    // Groups count from 1 and their tabs lie in a row, so group 3 has the tag kTVFirstTab + 2.
    static std::string tabImage(int group) {
        return dynamic_cast<engine::Button*>(w(kTVFirstTab + group - 1))->getNormalFile();
    }
    int rolePanel = 0;
};

TEST_F(TitleViewTest, OpensOnTheFirstTitleOfGrowOrOnTheGivenTitlesGroup) {
    // While function 23 is locked the window returns null and the player gets the single notice 1,
    // as with the ranking board.
    locked.insert(kTitleFunction);
    EXPECT_EQ(UI_TitleView(std::nullopt), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{1});
    locked.clear();

    PushUI(UI_TitleView(std::nullopt));
    ASSERT_TRUE(GetVisibleUI_TitleView().value_or(false));
    EXPECT_EQ(UI_TitleView(902005), nullptr) << "nothing while open";
    EXPECT_EQ(titleViewGroup(), 1);
    EXPECT_EQ(titleViewSelection(), 404) << "the first title of the group by id";
    EXPECT_EQ(tabImage(1), kTitleTabSelectedImage);
    EXPECT_EQ(tabImage(3), kTitleTabImage);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kTitleTimeFunction));
    // Five attributes above 0 make three rows, the last with one line.
    auto* attrs = dynamic_cast<engine::ListView*>(w(kTVAttrs));
    ASSERT_EQ(attrs->getItems().size(), 3u);
    EXPECT_EQ(attrs->getItems()[2]->getChildren().size(), 1u);
    // No state has been set for this title, so the progress in its condition reads 0 and the mark
    // says unfinished.
    EXPECT_EQ(laidWords(w(kTVCondition)), "累计登录0天(未完成)");
    EXPECT_EQ(textOf(w(kTVPower)), std::to_string(CTitleInfo::titlePower(404)));
    ASSERT_NE(titleViewPicture(), nullptr);
    // The cells are made by the list over the next frames, so they can be looked up only after
    // some have run.
    frames(2);
    auto* cell = dynamic_cast<CTitleCell01*>(titleViewCell(404));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(dynamic_cast<engine::Text*>(cell->nameLabel())->getTextColor().r, g_color.Gray.r) << "grey while not earned";
    EXPECT_TRUE(cell->selectBackground()->isVisible());
    EXPECT_FALSE(dynamic_cast<CTitleCell01*>(titleViewCell(902003))->selectBackground()->isVisible());

    // Not earned: activate greyed and touchable, and it asks all the same.
    ASSERT_TRUE(shownNow(kTVActivate));
    EXPECT_TRUE(wears(w(kTVActivate), ShaderKey::HD));
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(w(kTVActivate))->isTouchEnabled());
    EXPECT_FALSE(shownNow(kTVWear));
    tapNode(w(kTVActivate));
    EXPECT_EQ(socket.last<netData::stActivePlayerTitle>(make_cmd(2, 150)).ntitleid(), 404);

    // A cell of another title selects it; the shown one does nothing.
    tapNode(cell->touchLayer);
    EXPECT_EQ(titleViewSelection(), 404);
    // The tap goes to the cell's touch layer, which is what listens for it, and moves the
    // selection within the same group.
    tapNode(dynamic_cast<CTitleCell01*>(titleViewCell(902003))->touchLayer);
    EXPECT_EQ(titleViewSelection(), 902003);
    EXPECT_EQ(titleViewPicture(), nullptr) << "a title without a picture shows none";
    EXPECT_TRUE(dynamic_cast<engine::ListView*>(w(kTVAttrs))->getItems().size() == 1u);

    // Closing also takes the time function out of the scheduler, which would otherwise keep
    // ticking for a window that is gone, and asks the role panel to redraw once.
    tapNode(w(kTVClose));
    EXPECT_FALSE(GetVisibleUI_TitleView().has_value());
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kTitleTimeFunction));
    EXPECT_EQ(rolePanel, 1);

    // A claimable Vip title: its tab, its detail with the progress, activate in the normal look.
    state(902005, ETS_CANGET, false, 0, 6);
    PushUI(UI_TitleView(getCanGetTitle()));
    EXPECT_EQ(titleViewGroup(), 3);
    EXPECT_EQ(titleViewSelection(), 902005);
    EXPECT_EQ(tabImage(3), kTitleTabSelectedImage);
    EXPECT_EQ(laidWords(w(kTVCondition)), "成为VIP6(已完成)");
    EXPECT_TRUE(wears(w(kTVActivate), ShaderKey::Close));
    // A tab of another group selects its first title; an empty group keeps the selection.
    tapNode(w(kTVFirstTab + 6));
    EXPECT_EQ(titleViewGroup(), 7);
    EXPECT_EQ(titleViewSelection(), 902007);
}

TEST_F(TitleViewTest, AnOwnedTimedTitleCountsDownAndFallsBackAtItsEnd) {
    state(902007, ETS_GOT, false, 5400);
    PushUI(UI_TitleView(getActiviedTitle()));
    ASSERT_EQ(titleViewSelection(), 902007);
    EXPECT_TRUE(shownNow(kTVWear));
    EXPECT_FALSE(shownNow(kTVTakeOff));
    EXPECT_FALSE(shownNow(kTVActivate));
    // The time text is written by the function that runs once a second, so one second passes
    // before it is read.
    seconds(1);
    // 5400 s less the one that passed are 5399: 1 hour, 29 minutes and 59 seconds. The seconds are
    // cut, so it reads 29 and not 30.
    EXPECT_EQ(textOf(w(kTVTime)), "1小时29分");
    // The tap merely sends the request with bused true. The buttons change when the new state
    // arrives, which the next lines play by hand.
    tapNode(w(kTVWear));
    const auto wear = socket.last<netData::stEquipTitleReq>(make_cmd(2, 75));
    EXPECT_EQ(wear.titleid(), 902007);
    EXPECT_TRUE(wear.bused());
    state(902007, ETS_GOT, true, 3);
    // state() changes the store alone, so the window has to be redrawn before its buttons follow.
    UpdateUI_TitleView();
    EXPECT_TRUE(shownNow(kTVTakeOff));
    EXPECT_FALSE(shownNow(kTVWear));
    // With the three seconds used up the title falls back to ETS_NONE by the local clock, without
    // a message, and neither wearing nor taking off is offered any more.
    seconds(3);
    EXPECT_EQ(textOf(w(kTVTime)), "");
    EXPECT_EQ(TitleInfoManage->find(902007)->emState, ETS_NONE);
    EXPECT_FALSE(shownNow(kTVTakeOff));
    EXPECT_FALSE(shownNow(kTVWear));
}

TEST_F(TitleViewTest, TimeLeftTexts) {
    const int64_t now = 1000;
    // 90000 s are a day (86400) and an hour (3600). Parts that are 0 are left out, so 7200 reads
    // 2小时 alone. Minutes are cut, 3599 giving 59, except that anything from 1 s up to a minute
    // reads 1分; at 0 the text is empty.
    const std::pair<int64_t, std::string> cases[] = {{5400, "1小时30分"}, {90000, "1天1小时"}, {7200, "2小时"},
                                                     {86400, "1天"},     {30, "1分"},          {59, "1分"},
                                                     {60, "1分"},        {3599, "59分"},       {0, ""}};
    // The end is passed as a point in time, now + left, and not as a span. The 30 marks the title
    // as timed; with 0 there, as below, the text depends on the id alone.
    for (const auto& [left, text] : cases) EXPECT_EQ(titleTimeLeft(902007, 30, now + left, now), text) << left;
    EXPECT_EQ(titleTimeLeft(902001, 0, 0, now), "(永久有效)");
    EXPECT_EQ(titleTimeLeft(kLimitedTitle, 0, 0, now), "(限时有效)");
}

TEST_F(TitleViewTest, ThePopupAnnouncesTheTitleAndLeadsIntoTheWindow) {
    // Id 0 is no title and opens nothing; neither does a second title while the popup is up.
    EXPECT_EQ(UI_TitleSuccess(0), nullptr);
    PushUI(UI_TitleSuccess(902005));
    ASSERT_TRUE(GetVisibleUI_TitleSuccess().value_or(false));
    EXPECT_EQ(UI_TitleSuccess(902001), nullptr);
    engine::Node* text = FindWidByTag(titleSuccessRoot(), kTSText, kTitleSuccessLayout);
    EXPECT_EQ(laidWords(text), "称号达成:尊贵仙尊");
    engine::Node* glow = FindWidByTag(titleSuccessRoot(), kTSGlow, kTitleSuccessLayout);
    // The glow turns by 45 degrees a step and not by the time passed: frames of 0.85 s and 0.81 s
    // each bring exactly one step.
    frames(1, 0.85f);
    EXPECT_FLOAT_EQ(glow->getRotation(), 45);
    frames(1, 0.81f);
    EXPECT_FLOAT_EQ(glow->getRotation(), 90);
    engine::Node* frame = FindWidByTag(titleSuccessRoot(), kTSFrame, kTitleSuccessLayout);
    // The frame itself is fully transparent and serves as the holder of its one child, the
    // picture.
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(frame->getChildren().size(), 1u) << "the still picture";

    locked.insert(kTitleFunction);
    tapNode(FindWidByTag(titleSuccessRoot(), kTSGoTo, kTitleSuccessLayout));
    EXPECT_TRUE(GetVisibleUI_TitleSuccess().has_value()) << "kept while the titles are locked";
    locked.clear();
    // With the lock gone the same button closes the popup and opens the window on the announced
    // title, not on the first of the first group.
    tapNode(FindWidByTag(titleSuccessRoot(), kTSGoTo, kTitleSuccessLayout));
    EXPECT_FALSE(GetVisibleUI_TitleSuccess().has_value());
    ASSERT_TRUE(GetVisibleUI_TitleView().value_or(false));
    EXPECT_EQ(titleViewSelection(), 902005);
}

}  // namespace
