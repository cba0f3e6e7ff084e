// The flight panel and its result popup: the rows against the star's cap, the next-star line,
// the pills, the fly button's checks and its one request per clock second, the result popup
// of a flight, its close, and the finished state at the top star.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/kit/Placeholders.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

// Widget tags of the flight panel.
constexpr int kFly = 2876, kPill = 19790, kSuperPill = 51400, kPillMark = 4604, kSuperMark = 32230,
              kNextStar = 48753, kPillCount = 59133, kHint = 38116;
// The arrays go together by slot: index i in each of them names a part of the same row. The first
// three belong to the panel, the three kOver ones to the result popup.
constexpr int kRowNames[] = {5386, 47895, 58923, 63307};
constexpr int kRowValues[] = {47637, 59698, 2603, 62119};
constexpr int kRowBars[] = {50268, 5970, 32971, 31328};
constexpr int kOverArrows[] = {5400, 57030, 27640, 39069};
constexpr int kOverGains[] = {43925, 60882, 57541, 47065};
constexpr int kOverValues[] = {14665, 31344, 41906, 53086};

// Bonuses are held in hundredths of a percent, so 250 reads as 2.5%. The last argument of info()
// gives one for each of the four slots.
class MountsFlyTest : public MountsFixture {
protected:
    void SetUp() override {
        MountsFixture::SetUp();
        // Only the first row has a placeholder, which takes the name of the pill that is lacking.
        std::string json = R"({"380192": {"CONTENT": "缺少%s", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2,
                                          "frequency": 1},
                               "380202": {"CONTENT": "已满", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2,
                                          "frequency": 1}})";
        ASSERT_EQ(loadSysMsgText(json, "test"), 2);
        // The names are needed for that message: without them the test could not tell the two
        // pills apart.
        ASSERT_GT(loadItemBaseText(R"({"17000": {"szName": "飞升丹"}, "17001": {"szName": "超级飞升丹"}})", "test"), 0);
    }
    engine::Node* open(int64_t id) {
        root_ = UI_Mounts_Fly(mounts().getOneMountsData(id));
        if (root_) scene->addChild(root_);
        frames(1);
        return root_;
    }
    engine::Node* at(int tag) const { return FindWidByTagEx(root_, tag); }
    // Gives the latest message only: its text if it was sent with one, otherwise its number, and
    // an empty string if there was none.
    std::string lastText() const {
        const auto& recent = sysMsgRecentList();
        return recent.empty() ? "" : recent.back()._sMsg.value_or("#" + std::to_string(recent.back()._nMsgId));
    }
    // Feeds a successful flight reply carrying the mount's new state. No request needs to have
    // been sent before.
    void flyReply(const netData::SingleRideInfo& ride) {
        netData::stQueryFlyAttrRide_Ret ok;
        *ok.mutable_info() = ride;
        socket.feed(make_cmd(19, 58), ok);
    }
    engine::Node* root_ = nullptr;
};

TEST_F(MountsFlyTest, RowsPillsAndTheFlyButtonsChecks) {
    // At star 1 the cap is 5%, which is 500. The slots stand at half the cap, at the cap, and
    // twice at zero.
    allRides({info(100, 4, 0, 1, {250, 500, 0, 0})}, 0);
    ASSERT_TRUE(open(100));
    EXPECT_FALSE(UI_Mounts_Fly(mounts().getOneMountsData(100))) << "nothing while open";
    EXPECT_EQ(laidText(at(kHint)), "(提升当前飞升的战骑基础属性)");
    EXPECT_EQ(laidText(at(kNextStar)), "升星至可提升上限至8%") << "two small star images, then star 2's cap";
    EXPECT_EQ(laidText(at(kPillCount)), "0/1");
    // Rows: the attribute list without 15 and 16, slot by slot.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(at(kRowNames[i])->isVisible()) << i;
    EXPECT_EQ(laidText(at(kRowNames[2])), AffixexToAttrTypeStr.at(5));
    // The number in parentheses grows with the bonus: 40 at 5% here and 8 at 1% in the popup test,
    // as from a base of 800.
    EXPECT_EQ(laidText(at(kRowValues[1])), "5%/5%\u3000\u3000(40)");
    // 250 of 500 is half of the full 333; the next slot, at its cap, fills the whole bar.
    EXPECT_FLOAT_EQ(at(kRowBars[0])->getContentSize().width, 333 * 0.5f);
    EXPECT_FLOAT_EQ(at(kRowBars[1])->getContentSize().width, 333);
    EXPECT_FLOAT_EQ(at(kRowBars[2])->getContentSize().width, 0);
    // No pill: 380192 names it; with one, 19-57; a second tap in the same second is ignored.
    tap(at(kFly));
    EXPECT_EQ(lastText(), fillPlaceholders("缺少%s", {"飞升丹"}));
    holdInBag(17000, 1);
    // No clock step lies between the refused tap and this one, so a refusal must not use up the
    // second. Of these two taps only the first sends.
    tap(at(kFly));
    tap(at(kFly));
    EXPECT_EQ(socket.count(make_cmd(19, 57)), 1);
    EXPECT_EQ(socket.last<netData::stQueryFlyAttrRide>(make_cmd(19, 57)).usesuper(), 0);
    clock.advance(1);
    tap(at(kFly));
    EXPECT_EQ(socket.count(make_cmd(19, 57)), 2);
    // The super pill.
    tap(at(kSuperPill));
    EXPECT_EQ(mountsFlyPill(), 17001);
    EXPECT_TRUE(at(kSuperMark)->isVisible());
    EXPECT_FALSE(at(kPillMark)->isVisible());
    // Without the step this tap would fall into the second of the last request and be ignored, and
    // the older message about the plain pill would still be the latest.
    clock.advance(1);
    tap(at(kFly));
    EXPECT_EQ(lastText(), fillPlaceholders("缺少%s", {"超级飞升丹"}));
    tap(at(kPill));
    EXPECT_EQ(mountsFlyPill(), 17000);
    // Every shown bonus at the cap, below the top star: the button stays and says 380202.
    mounts().setOneMountsData(info(100, 4, 0, 1, {500, 500, 500, 500}));
    UpdateUI_Mounts_Fly();
    // Being at the cap is not the end while a further star can raise it, so the button stays and
    // explains itself.
    EXPECT_TRUE(at(kFly)->isVisible());
    clock.advance(1);
    tap(at(kFly));
    // Shown as a number although the row has a text, because the message was sent without one. The
    // count below stays at two: a pill in the bag does not get a capped mount past this check.
    EXPECT_EQ(lastText(), "#380202");
    EXPECT_EQ(socket.count(make_cmd(19, 57)), 2);
}

// The popup compares the reply with the state before it, so one slot is raised and the other three
// are kept equal.
TEST_F(MountsFlyTest, TheResultPopupShowsTheRisenSlotAndItsCloseRefreshesThePanel) {
    // With no panel open there is nothing to compare the reply with, and no popup appears.
    flyReply(info(100, 4, 0, 1));
    EXPECT_FALSE(GetVisibleUI_Mounts_FlyOver()) << "no mount shown yet";
    allRides({info(100, 4, 0, 1, {100, 100, 100, 100})}, 0);
    ASSERT_TRUE(open(100));
    holdInBag(17000, 1);
    tap(at(kFly));
    // Slot 1 goes from 100 to 250, a gain of 150 or 1.5%, giving 2.5% against the cap of 5%.
    flyReply(info(100, 4, 0, 1, {100, 250, 100, 100}));
    ASSERT_TRUE(GetVisibleUI_Mounts_FlyOver());
    // The popup has a root of its own; its widgets are not looked up under root_. The pointer may
    // be used only until the close below.
    engine::Node* popup = mountsFlyOverRoot();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(FindWidByTagEx(popup, kOverArrows[i])->isVisible(), i == 1) << i;
        EXPECT_EQ(FindWidByTagEx(popup, kOverGains[i])->isVisible(), i == 1) << i;
    }
    EXPECT_EQ(laidText(FindWidByTagEx(popup, kOverGains[1])), "1.5%");
    EXPECT_EQ(laidText(FindWidByTagEx(popup, kOverValues[1])), "2.5%/5%");
    // A second reply while it is open shows no second popup and keeps the first result.
    flyReply(info(100, 4, 0, 1, {100, 250, 300, 100}));
    // The second reply raised slot 2 from 100 to 300, yet the popup goes on showing the first
    // result.
    EXPECT_FALSE(FindWidByTagEx(popup, kOverGains[2])->isVisible());
    EXPECT_EQ(laidText(at(kRowValues[1])), "1%/5%\u3000\u3000(8)") << "the panel waits for the popup";
    CloseUI_Mounts_FlyOver();
    EXPECT_FALSE(GetVisibleUI_Mounts_FlyOver());
    // The 3% comes from the second reply: its data was stored while the popup was open and is
    // drawn once the popup closes.
    EXPECT_NE(laidText(at(kRowValues[2])).find("3%/5%"), std::string::npos) << "refreshed on close";
}

// Needs both conditions, star 3 and every slot at the cap, here 1000 or 10%. The fly button and
// the hint then give way to two other widgets, unlike the capped mount at star 1, which keeps its
// button.
TEST_F(MountsFlyTest, AtTheTopStarWithEveryRowCappedThePanelIsFinished) {
    allRides({info(100, 4, 0, 3, {1000, 1000, 1000, 1000})}, 0);
    ASSERT_TRUE(open(100));
    EXPECT_EQ(laidText(at(kNextStar)), "已达最大星级。");
    EXPECT_FALSE(at(kFly)->isVisible());
    EXPECT_FALSE(at(kHint)->isVisible());
    EXPECT_TRUE(at(60168)->isVisible());
    EXPECT_TRUE(at(14670)->isVisible());
    CloseUI_Mounts_Fly();
    EXPECT_FALSE(GetVisibleUI_Mounts_Fly());
}

}  // namespace
