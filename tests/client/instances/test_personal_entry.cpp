// The personal entry screen: its refusals, the details of a mode, the mode buttons' figures,
// the extra-entries line, the enter button's four cases with its prompts and the fight-score
// advice, and the sweep button's gate.
#include <gtest/gtest.h>

#include "PersonalFixture.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/SinglePersonal.h"
#include "client/instances/SingleFuBenSweep.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/effects/Animation.h"

namespace {

using namespace client;

// Opens the entry screen for one row, taps its widgets by tag and reads the outcome from three
// places: the texts on the screen, the recorded messages or prompts, and the requests caught by
// the fixture's socket. What the screen shows depends on state set beforehand: the progress
// records, the role's level, VIP level and fight score, the day's extra entries and the tickets in
// the bag. Enter picks its path from these in turn: free entries, then extra entries, then
// tickets. The selected and last entered rows live outside the screen and can be read after it
// closes.
class PersonalEntryTest : public testsupport::PersonalFixture {
protected:
    // A refused opening gives null and pushes nothing, so a test can assert on the result; the two
    // frames let a pushed screen settle before its texts are read.
    engine::Node* open(int64_t row, bool hard = false) {
        engine::Node* root = UI_Single_FuBen_Enter(row, hard);
        if (root) PushUI(root);
        frames(2);
        return root;
    }
    std::string text(int tag) { return texts(FindWidByTagEx(root(), tag)); }
    static engine::Node* root() { return getSingleFuBenEnterNode(); }
    void press(int tag) {
        tap(FindWidByTagEx(root(), tag));
        frames(1);
    }
    // Counts 7-66 requests since the last socket.clear(), not since the last press.
    int sentEnters() const { return socket.count(make_cmd(7, 66)); }
};

TEST_F(PersonalEntryTest, OpensOnlyForARowWithinTheLevelAndAsksForMissingRecords) {
    EXPECT_EQ(open(1041), nullptr) << "no such row";
    EXPECT_EQ(open(1011), nullptr) << "level 50";
    EXPECT_EQ(lastMsg().nMsgId, 380129);
    EXPECT_EQ(lastMsg().sMsg, "幽冥鬼域需要50级才能进入");

    ASSERT_NE(open(1001), nullptr);
    EXPECT_EQ(open(1001), nullptr) << "already open";
    // No progress() ran in this test, so opening finds no record and asks for the data with 20-1.
    // The refused openings above add nothing to the command list, which holds this single entry.
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(20, 1)})) << "no record yet";
    press(kSEEnter);
    EXPECT_EQ(sentEnters(), 0) << "nothing without a record";
    press(kSESweep);
    // 380129 is still the message of the refused row 1011, so an unchanged id shows that the press
    // produced no message of its own.
    EXPECT_EQ(lastMsg().nMsgId, 380129) << "the sweep says nothing either";
    EXPECT_EQ(singleSelectedRow(), 1001);
    CloseUI_Single_FuBen_Enter();
    EXPECT_FALSE(GetVisibleUI_Single_FuBen_Enter());
    EXPECT_EQ(singleSelectedRow(), 1001) << "the selection outlives the screen";
}

TEST_F(PersonalEntryTest, DetailsShowTheRecommendationTimeRewardsAndDrops) {
    // Each entry is row, first clear, entries used. Rows left out, such as the hard row 1022, get
    // an uncleared record with 0 used.
    progress({{1021, false, 1}, {1001, true, 0}});
    ASSERT_NE(open(1021), nullptr);
    // The expected string is the info lines run together without a separator, so a change to the
    // order of the lines breaks it as well.
    EXPECT_EQ(text(kSEInfo), "推荐攻击:500通关条件:30分钟内击杀所有怪物挑战消耗:个人副本令1个");
    // The figure is entries left over free entries: one of two used leaves 1/2, while the
    // untouched hard row shows 1/1.
    EXPECT_EQ(text(kSENormalCount), "1/2");
    EXPECT_EQ(text(kSEHardCount), "1/1");
    EXPECT_TRUE(FindWidByTagEx(root(), kSEFirstMarker)->isVisible()) << "not cleared";
    EXPECT_NE(FindWidByTagEx(root(), kSEPrize1)->getChildByTag(1), nullptr);
    EXPECT_EQ(FindWidByTagEx(root(), kSEPrize1 + 2)->getChildByTag(1), nullptr) << "two prizes";
    EXPECT_FALSE(FindWidByTagEx(root(), kSEPrizeMark1 + 2)->isVisible());
    EXPECT_NE(FindWidByTagEx(root(), kSEDrop1)->getChildByTag(1), nullptr);
    EXPECT_EQ(FindWidByTagEx(root(), kSEDrop1 + 1)->getChildByTag(1), nullptr) << "one drop";
    CloseUI_Single_FuBen_Enter();

    // Six prizes show four; a cleared mode hides the marker.
    role().Attribute->Level = 60;
    ASSERT_NE(open(1011), nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_NE(FindWidByTagEx(root(), kSEPrize1 + k)->getChildByTag(1), nullptr);
    // Only the start of the text is compared, so the time and cost lines that follow do not matter
    // here.
    EXPECT_EQ(text(kSEInfo).substr(0, std::string("推荐战力:0").size()), "推荐战力:0") << "none recommended";
    CloseUI_Single_FuBen_Enter();
    ASSERT_NE(open(1001), nullptr);
    EXPECT_FALSE(FindWidByTagEx(root(), kSEFirstMarker)->isVisible());
}

TEST_F(PersonalEntryTest, TimeLimitsAndPercentRecommendationsReadAsWords) {
    struct Case {
        int64_t ms;
        const char* text;
    };
    // Units that come to zero are dropped: 3661000 ms is 3600 + 60 + 1 seconds and names three
    // units, while 3600000 ms names the hour alone.
    for (const Case& c : {Case{3661000, "1小时1分钟1秒"}, Case{3600000, "1小时"}, Case{600000, "10分钟"},
                          Case{45000, "45秒"}}) {
        EXPECT_EQ(timeLimitText(c.ms), c.text) << c.ms;
    }
    role().Attribute->Level = 60;
    // Row 1031 is opened on its hard mode, so the first text is the hard recommendation; pressing
    // the normal button swaps it without reopening the screen.
    ASSERT_NE(open(1031, true), nullptr);
    EXPECT_EQ(text(kSEInfo).substr(0, std::string("推荐防御减伤:8%").size()), "推荐防御减伤:8%");
    press(kSENormal);
    EXPECT_EQ(text(kSEInfo).substr(0, std::string("推荐攻击加伤:15%").size()), "推荐攻击加伤:15%");
    EXPECT_EQ(singleSelectedRow(), 1031);
}

TEST_F(PersonalEntryTest, AHardModeAboveTheLevelShowsItsLockAndDoesNothing) {
    // An empty list still gives the personal rows zero records, so the hard button is held back by
    // the level alone and not by missing data.
    progress({});
    ASSERT_NE(open(1021), nullptr);
    auto* lock = dynamic_cast<engine::Text*>(FindWidByTagEx(root(), kSEHardLock));
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->isVisible());
    EXPECT_EQ(lock->getString(), "需要35级");
    EXPECT_FALSE(animationOwnerPlays(AnimationOwner("个人副本困难")));
    EXPECT_TRUE(wears(FindWidByTagEx(root(), kSEHard), ShaderKey::HD));
    EXPECT_DOUBLE_EQ(animationOwnerSpeed(AnimationOwner("个人副本普通")), 0.6);
    // The press must leave both the selection and the frame on the normal row; if either moved,
    // enter could aim at a mode the role has not reached.
    press(kSEHard);
    EXPECT_EQ(singleSelectedRow(), 1021);
    EXPECT_FALSE(FindWidByTagEx(root(), kSEHardFrame)->isVisible());
}

TEST_F(PersonalEntryTest, TheExtraLineTurnsRedWhenUsedUpAndOffersAHigherVip) {
    progress({});
    // The arguments are extra entries used and the day's maximum; the line shows what is left, so
    // (2, 2) reads 0/2 and (1, 3) reads 2/3.
    g_updateSingleFB_Times(2, 2);
    ASSERT_NE(open(1001), nullptr);
    EXPECT_EQ(text(kSEExtra), "今日还可额外进入0/2次,提升VIP等级可获取更多次数");
    // 13 is the top VIP level, so the advice to raise it disappears. The second update also
    // rewrites the line on the open screen, with no reopening.
    role().viplvl = 13;
    g_updateSingleFB_Times(1, 3);
    EXPECT_EQ(text(kSEExtra), "今日还可额外进入2/3次") << "the top VIP level";
}

TEST_F(PersonalEntryTest, EnterWithFreeEntriesSendsAndClosesAdvisingALowFightScore) {
    progress({{1001, false, 0}});
    ASSERT_NE(open(1001), nullptr);
    socket.clear();
    // The gap to the recommended 3000 is weighed against a tenth of the role's own score: 2000
    // gives 1000 against 200 and advises, 2800 gives 200 against 280 and does not.
    role().Attribute->FightScore = 2000;  // 3000 - 2000 > 200
    press(kSEEnter);
    // The advice holds the request back; it goes out only when the box is confirmed.
    EXPECT_EQ(sentEnters(), 0);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("当前角色战斗力低于挑战推荐战斗力"), std::string::npos);
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.last<netData::stEnterPerCopy>(make_cmd(7, 66)).cpno(), 1001);
    EXPECT_FALSE(GetVisibleUI_Single_FuBen_Enter());
    EXPECT_EQ(singleLastEntered(), 1001);
    // Row 1001 is now the last entered one and its record is uncleared, hence 0.
    EXPECT_EQ(getSingleFBFirstPass(), 0);

    role().Attribute->FightScore = 2800;  // 200 is not above 280
    ASSERT_NE(open(1001), nullptr);
    press(kSEEnter);
    // The socket was not cleared after the first entry, so 2 means one request from each half of
    // the test.
    EXPECT_EQ(sentEnters(), 2);
}

TEST_F(PersonalEntryTest, ExtraEntriesAskOnceWithABoxThatStopsAsking) {
    // Row 1001 has three free entries and three are used, which moves enter on to the extra
    // entries and their ticket cost.
    progress({{1001, false, 3}});
    g_updateSingleFB_Times(0, 2);
    holdInBag(kTicket, 1);
    ASSERT_NE(open(1001), nullptr);
    EXPECT_EQ(text(kSETicketCount), "1 / 1");
    socket.clear();
    press(kSEEnter);
    ASSERT_EQ(prompts().size(), 1u);
    engine::Node* prompt = prompts().back();
    EXPECT_EQ(promptText(prompt), "副本免费次数不足,是否确认消耗1个[个人副本令]使用额外次数进入?");
    // Ticking the box takes effect straight away, not on confirming. Cancelling the prompt
    // afterwards therefore still leaves the next press free to send without asking.
    tap(under(prompt, kPromptBox));
    EXPECT_TRUE(under(prompt, kPromptMark)->isVisible()) << "the flag is off at once";
    tap(under(prompt, kPromptCancel));
    frames(1);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(sentEnters(), 0);
    press(kSEEnter);
    EXPECT_TRUE(prompts().empty()) << "no longer asks";
    EXPECT_EQ(sentEnters(), 1);
}

TEST_F(PersonalEntryTest, NoExtraLeftOffersVipOrSaysSoAtTheTopAndTooFewTicketsOfferTheMall) {
    // Free entries stay used up throughout; the steps below change only the extra entries and the
    // VIP level, so each press stops at a different check.
    progress({{1001, false, 3}});
    g_updateSingleFB_Times(2, 2);
    ASSERT_NE(open(1001), nullptr);
    press(kSEEnter);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(promptText(prompts().back()), "您今日额外次数不足,是否提高VIP等级获取更多的额外次数?");
    // The prompt layout is shared with the ticket question, but the VIP offer has no way to be
    // silenced, so its box is hidden.
    EXPECT_FALSE(under(prompts().back(), kPromptBox)->isVisible());
    tap(under(prompts().back(), kPromptCancel));
    frames(1);
    role().viplvl = 13;
    press(kSEEnter);
    EXPECT_TRUE(prompts().empty());
    EXPECT_EQ(shown().back(), 380094);

    // Two extra entries are left again and no ticket was put in the bag, so the press passes the
    // count check and stops at the ticket check.
    g_updateSingleFB_Times(0, 2);
    press(kSEEnter);
    // The shortage dialog is not part of the entry screen, so it is looked up from the scene and
    // not from root().
    engine::Node* shortage = FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSTSOk);
    ASSERT_NE(shortage, nullptr) << "no ticket held";
    tap(shortage);
    frames(1);
    ASSERT_TRUE(lastConvenienceBuy());
    EXPECT_EQ(lastConvenienceBuy()->goodsId, 20016);
    EXPECT_EQ(lastConvenienceBuy()->shopType, g_shopType.SHOP);
    EXPECT_EQ(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSTSOk), nullptr);
    EXPECT_EQ(sentEnters(), 0);
}

TEST_F(PersonalEntryTest, TheSweepButtonNeedsTheGateAndTheFirstClear) {
    // Both conditions fail at first, and the message is the gate's: the gate is checked before the
    // first clear. With VIP 3 the same press reports 74002 instead.
    progress({{1001, false, 0}});
    ASSERT_NE(open(1001), nullptr);
    press(kSESweep);
    EXPECT_EQ(lastMsg().nMsgId, 380098);
    EXPECT_EQ(lastMsg().sMsg, "VIP3或40级开启扫荡");
    role().viplvl = 3;
    press(kSESweep);
    EXPECT_EQ(shown().back(), 74002);
    // The first clear is written straight to the record; the open screen reads it at the next
    // press, so no reopening is needed.
    g_Setcpinfos_firstP(1001);
    press(kSESweep);
    EXPECT_TRUE(GetVisibleUI_Single_FuBenSweep().value_or(false));
}

}  // namespace
