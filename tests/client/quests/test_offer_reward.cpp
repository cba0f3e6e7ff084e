// The daily bounty: the tiers built from the table, 9-52's three merge cases and the recount,
// the red dot, the tier-complete effect, the claim reply, and the tier list and detail screens
// driven by taps on their real widgets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QuestScreensFixture.h"
#include "about_logic_4.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/FullScreen.h"
#include "client/quests/OfferReward.h"
#include "client/support/TapWidget.h"

using namespace client;

namespace {

// One quest entry of a 9-52 message, brace-initialised in this field order. The mask holds tier
// values as bits, so 3 puts a quest in tiers 1 and 2.
struct Q {
    int id, mask, cur, total;
};

// Builds a 9-52 message; claimed is a bit set of tier values, so 0b101 marks tiers 1 and 4. An
// empty quest list with a claimed value is a valid input and tests the claim half alone.
netData::stWantedQuestInfo info(const std::vector<Q>& quests, int claimed = 0) {
    netData::stWantedQuestInfo msg;
    for (const Q& q : quests) {
        netData::stWantedSataus* e = msg.add_info();
        e->set_dwid(q.id);
        e->set_dwquality(q.mask);
        e->set_dwcurrtimes(q.cur);
        e->set_dwtotaltimes(q.total);
    }
    msg.set_rewardinfo(claimed);
    return msg;
}

class OfferRewardTest : public testsupport::QuestScreensFixture {
protected:
    // The base runs first because the scene used below belongs to it. If the effect table fails to
    // load, the ASSERT ends the set-up and gtest skips the test body.
    void SetUp() override {
        QuestScreensFixture::SetUp();
        ASSERT_TRUE(loadEffectAniTable());
        overlay = engine::Node::create();
        scene->addChild(overlay.get());
        // The effect code gets this node as its parent, so the tests count started effects as
        // children of the overlay.
        questScreenHooks().effectOverlay = [this] { return overlay.get(); };
        offerRewardRedDotListener() = [this](bool on) { dots.push_back(on); };
    }
    // The listener captures this fixture, so it is cleared before the fixture goes away; a later
    // red dot change would otherwise write into a destroyed vector.
    void TearDown() override {
        offerRewardRedDotListener() = nullptr;
        QuestScreensFixture::TearDown();
    }
    // (done, total) of each tier.
    static std::vector<std::pair<int64_t, int64_t>> counts() {
        std::vector<std::pair<int64_t, int64_t>> out;
        for (const auto& t : offerRewardTiers()) out.emplace_back(t.dwCurrTimes, t.dwTotalTimes);
        return out;
    }
    // Passes on a null root when the screen refuses to open, so callers must assert it. Frames run
    // before the rows are read.
    engine::Node* openList() {
        engine::Node* root = UI_OfferReward();
        if (root) scene->addChild(root);
        frames(8);
        return root;
    }
    engine::Node* openDetail(int64_t value) {
        engine::Node* root = UI_OfferReward_Tar(value);
        if (root) scene->addChild(root);
        frames(2);
        return root;
    }

    // Holds a reference of its own, since the hook hands out only a bare pointer.
    engine::Ref<engine::Node> overlay;
    // One entry per listener call, in order, so a missing or extra notification shows up as well
    // as a wrong value.
    std::vector<bool> dots;
};

TEST_F(OfferRewardTest, TiersAreTheTablesSingleBitsInOrder) {
    // No 9-52 has arrived here, so values, order and rewards come from the table alone.
    buildOfferRewardTiers();
    std::vector<int64_t> values;
    for (const auto& t : offerRewardTiers()) values.push_back(t.dwQuality);
    EXPECT_EQ(values, (std::vector<int64_t>{1, 2, 4}));
    EXPECT_EQ(offerRewardTiers()[0].chItem, "908001,1|908002,1");
    EXPECT_EQ(offerRewardTiers()[2].rewardIcon, "tier_3");
}

TEST_F(OfferRewardTest, SeveralEntriesReplaceOneUpdatesOrAppendsNoneKeeps) {
    // Two entries replace the whole list, which leaves 1301 and 1303.
    CallBack_9_52(info({{1301, 1, 0, 1}, {1303, 2, 0, 1}}));
    EXPECT_EQ(g_GetOR_QualityData().size(), 2u);
    // A single entry with a known id updates in place: 1303 stays at index 1 and the size stays 2.
    CallBack_9_52(info({{1303, 2, 1, 1}}));
    ASSERT_EQ(g_GetOR_QualityData().size(), 2u);
    EXPECT_EQ(g_GetOR_QualityData()[1].dwCurrTimes, 1);
    // A single entry with an unknown id is appended, which makes three.
    CallBack_9_52(info({{5201, 4, 0, 3}}));
    EXPECT_EQ(g_GetOR_QualityData().size(), 3u);
    // No entries keep the three quests, yet the claimed bits still apply: 0b010 is value 2, the
    // tier at index 1.
    CallBack_9_52(info({}, 0b010));
    EXPECT_EQ(g_GetOR_QualityData().size(), 3u);
    EXPECT_TRUE(offerRewardTiers()[1].bGet);
    // Two entries again, so 1301, 1303 and 5201 are dropped although the message does not mention
    // them.
    CallBack_9_52(info({{1302, 1, 0, 1}, {5202, 3, 0, 1}}));
    EXPECT_EQ(g_GetOR_QualityData(),
              (std::vector<OfferRewardQuest>{{1302, 1, 0, 1}, {5202, 3, 0, 1}}));
}

TEST_F(OfferRewardTest, AQuestOfTwoTiersCountsInBoth) {
    // Tiers count finished quests, not times. Mask 3 puts 5202 in tiers 1 and 2, so tier 1 has
    // 1301 and 5202 done (2 of 2) and tier 2 has 5202 (1 of 1). Tier 4 has only 5201 at 0 of 2
    // times, which is 0 of 1 quests.
    CallBack_9_52(info({{1301, 1, 1, 1}, {5202, 3, 2, 2}, {5201, 4, 0, 2}}));
    EXPECT_EQ(counts(), (std::vector<std::pair<int64_t, int64_t>>{{2, 2}, {1, 1}, {0, 1}}));
}

TEST_F(OfferRewardTest, RedDotFollowsCompleteUnclaimedTiers) {
    // Tier 4 has no quest: 0 of 0 counts as complete while unclaimed.
    CallBack_9_52(info({{1301, 1, 0, 1}, {1303, 2, 0, 1}}));
    EXPECT_TRUE(getOfferRewardRedDot());
    // Claiming tier 4 puts the dot out, because tiers 1 and 2 are still at 0 of 1.
    CallBack_9_52(info({}, 0b100));
    EXPECT_FALSE(getOfferRewardRedDot());
    // Tier 1 becomes 1 of 1 and lights the dot; 0b100 is sent again so that tier 4 cannot be the
    // cause.
    CallBack_9_52(info({{1301, 1, 1, 1}}, 0b100));
    EXPECT_TRUE(getOfferRewardRedDot());
    // Tiers 1 and 4 are claimed and tier 2 is still 0 of 1, so nothing is left to collect.
    CallBack_9_52(info({}, 0b101));
    EXPECT_FALSE(getOfferRewardRedDot());
    EXPECT_EQ(dots, (std::vector<bool>{true, false, true, false}));
}

TEST_F(OfferRewardTest, TierEffectOnlyForAOneEntryUpdateCompletingItsOneTier) {
    // Three open quests set the starting state; a message of several entries starts no effect.
    CallBack_9_52(info({{1301, 1, 0, 1}, {5202, 3, 0, 1}, {5201, 4, 0, 1}}));
    ASSERT_EQ(overlay->getChildrenCount(), 0u);
    // Completes tiers 1 and 2 at once, but its mask is no tier's value.
    CallBack_9_52(info({{5202, 3, 1, 1}}));
    EXPECT_EQ(overlay->getChildrenCount(), 0u);
    // Mask 1 is exactly tier 1's value, and with 5202 already done this entry brings the tier to 2
    // of 2, so one effect starts.
    CallBack_9_52(info({{1301, 1, 1, 1}}));
    EXPECT_EQ(overlay->getChildrenCount(), 1u);
    // Claimed already: no effect.
    CallBack_9_52(info({{5201, 4, 1, 1}}, 0b100));
    EXPECT_EQ(overlay->getChildrenCount(), 1u);
}

TEST_F(OfferRewardTest, ClaimReplyShowsItsMessageEvenForSuccess) {
    netData::stWantedQuestReward reply;
    // Code 0 still shows a message, 91000; code 2 below shows 91002.
    reply.set_errorcode(0);
    CallBack_9_53(reply);
    EXPECT_EQ(shown(), 91000);
    reply.set_errorcode(2);
    CallBack_9_53(reply);
    EXPECT_EQ(shown(), 91002);
}

TEST_F(OfferRewardTest, LockedFunctionOpensNothingAndSaysWhy) {
    // Only function 53 is locked here; an empty optional means the function is open.
    questScreenHooks().lockedMessage = [](int f) { return f == 53 ? std::optional(5301) : std::nullopt; };
    EXPECT_EQ(UI_OfferReward(), nullptr);
    EXPECT_EQ(shown(), 5301);
}

TEST_F(OfferRewardTest, TierListRowsShowOneOfClaimedCompleteOrProgress) {
    // Sets up one tier per state: tier 1 has 2 of 2 done, tier 2 has 0 of 1, and tier 4 has no
    // quest but is claimed. Claimed must win there, since 0 of 0 also counts as complete.
    CallBack_9_52(info({{1301, 1, 1, 1}, {1302, 1, 1, 1}, {1303, 2, 0, 1}}, 0b100));
    engine::Node* root = openList();
    ASSERT_TRUE(root);
    EXPECT_EQ(fullScreenCount(), 1);
    // While the list is open a second call returns null instead of building another one.
    EXPECT_EQ(UI_OfferReward(), nullptr);
    struct Want {
        int row;
        bool claimed, complete, progress;
        std::string text;
    };
    // Rows are numbered by position, not by tier value: row 3 is the tier of value 4.
    for (const Want& w : {Want{1, false, true, false, ""}, Want{2, false, false, true, "当前进度(0/1)"},
                          Want{3, true, false, false, ""}}) {
        engine::Widget* row = UI_OfferReward_Element(w.row);
        ASSERT_TRUE(row) << w.row;
        EXPECT_EQ(FindWidByTagEx(row, 53173)->isVisible(), w.claimed) << w.row;
        EXPECT_EQ(FindWidByTagEx(row, 52915)->isVisible(), w.complete) << w.row;
        EXPECT_EQ(FindWidByTagEx(row, 28310)->isVisible(), w.progress) << w.row;
        if (w.progress) {
            EXPECT_EQ(textOf(FindWidByTagEx(row, 28310)), w.text);
        }
    }
    EXPECT_EQ(FindWidByTagEx(UI_OfferReward_Element(2), 21711)->getName(), "2");
    // A later 9-52 refills the rows of the open list.
    CallBack_9_52(info({{1303, 2, 1, 1}}, 0b100));
    EXPECT_TRUE(FindWidByTagEx(UI_OfferReward_Element(2), 52915)->isVisible());

    // The tap opens the detail above the list, and closing all must then take down both and bring
    // the full-screen count back to 0.
    testsupport::tapWidget(UI_OfferReward_Element(2), 21711);
    EXPECT_TRUE(GetVisibleUI_OfferReward_Tar().has_value());
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_OfferReward().has_value());
    EXPECT_FALSE(GetVisibleUI_OfferReward_Tar().has_value());
    EXPECT_EQ(fullScreenCount(), 0);
}

TEST_F(OfferRewardTest, DetailBeforeAnyUpdateShowsRewardsOnly) {
    // The argument is the tier's value, not its row. With no quest data the reward cells are still
    // filled from the table, and the cell after the last reward stays empty.
    engine::Node* root = openDetail(4);
    ASSERT_TRUE(root);
    EXPECT_EQ(cellIn(FindWidByTag(root, 11)), "cell:908004x1");
    EXPECT_EQ(cellIn(FindWidByTag(root, 13)), "cell:908006x1");
    EXPECT_EQ(cellIn(FindWidByTag(root, 14)), "");
    EXPECT_TRUE(FindWidByTag(root, 33489)->isVisible());
    EXPECT_FALSE(FindWidByTag(root, 770)->isVisible());
    // Another tier's detail is refused while this one is open.
    EXPECT_EQ(UI_OfferReward_Tar(2), nullptr);
}

TEST_F(OfferRewardTest, DetailListsItsQuestsBySortIdAndClaimsWhenAllDone) {
    // All three masks contain bit 1, so tier 1 lists them all. 1302 is the only finished one and
    // comes second in the message, yet its 1/1 must appear in the first row.
    CallBack_9_52(info({{1301, 1, 0, 1}, {1302, 1, 1, 1}, {5202, 3, 0, 1}}));
    engine::Node* root = openDetail(1);
    ASSERT_TRUE(root);
    std::vector<std::string> names;
    std::vector<std::string> progress;
    for (int i = 1; i <= 3; ++i) {
        // Absent rows are skipped, so a short list fails in the comparison below instead of
        // dereferencing null.
        if (engine::Widget* row = offerRewardTarQuestRow(i)) {
            names.push_back(textOf(FindWidByTagEx(row, 17082)));
            progress.push_back(textOf(FindWidByTagEx(row, 6999)));
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"送信", "巡逻", "押镖"}));
    EXPECT_EQ(progress, (std::vector<std::string>{"1/1", "0/1", "0/1"}));
    // This pointer is used again after later updates, so the open detail must refresh this widget
    // and not replace it.
    auto* claim = FindWidByTag<engine::Widget>(root, 33489);
    EXPECT_FALSE(claim->isTouchEnabled());
    EXPECT_FALSE(FindWidByTag(root, 34055)->isVisible());

    // With the last two quests done the tier is 3 of 3, which enables the claim button.
    CallBack_9_52(info({{1301, 1, 1, 1}, {1302, 1, 1, 1}, {5202, 3, 1, 1}}));
    EXPECT_TRUE(claim->isTouchEnabled());
    EXPECT_TRUE(FindWidByTag(root, 34055)->isVisible());
    testsupport::tapWidget(root, 33489);
    const auto sent = socket.last<netData::stWantedQuestReward>(make_cmd(9, 53));
    // The request names the tier by its value and leaves the error code at 0.
    EXPECT_EQ(sent.dwquality(), 1);
    EXPECT_EQ(sent.errorcode(), 0);

    // The claimed bit alone swaps the button for the claimed mark; the quests need not be sent
    // again.
    CallBack_9_52(info({}, 0b001));
    EXPECT_FALSE(claim->isVisible());
    EXPECT_TRUE(FindWidByTag(root, 770)->isVisible());
}

}  // namespace
