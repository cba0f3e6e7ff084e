// The wing list: the opening with its lock, selection and full-screen hold, the flip-in with
// its automatic selection, the taps, the cards and the info panel, and the texts the wing
// screens share.
#include <gtest/gtest.h>

#include "WingFixture.h"
#include "about_pet.pb.h"
#include "client/world/WorldMsgHooks.h"
#include "client/frame/Commands.h"
#include "client/events/FunctionJump.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/pets/WingCommon.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::WingFixture;

// Tags of the list screen itself. Tags inside a card repeat from card to card, so those are looked
// up from card(wing) and not from root_.
constexpr int kClose = 55063, kNoWing = 26186, kPower = 38584, kAttrList = 290, kStageText = 40808;

class WingListTest : public WingFixture {
protected:
    // With no argument the screen chooses its own selection. Calling this while a list is open is
    // allowed and replaces that list, so root_ and any card pointer taken earlier are then stale.
    engine::Node* open(std::optional<int64_t> wing = std::nullopt, std::function<void()> onClose = nullptr) {
        root_ = push(UI_WingMain(wing, std::move(onClose)));
        frames(1);
        return root_;
    }
    // The cards of the list, in list order.
    std::vector<CWingCell1*> cards() const {
        std::vector<CWingCell1*> out;
        if (!root_) return out;
        // The lambda calls itself, so it needs a named std::function captured by reference. It
        // visits children in order and does not descend into a card once found, which keeps the
        // result in list order.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* c = dynamic_cast<CWingCell1*>(n)) {
                out.push_back(c);
                return;
            }
            for (const auto& child : n->getChildren()) walk(child.get());
        };
        walk(root_);
        return out;
    }
    // Returns null when no card carries the wing, and the tests use the result unchecked, so a
    // missing card crashes the test instead of failing an expectation.
    CWingCell1* card(int64_t wing) const {
        for (CWingCell1* c : cards()) {
            if (c->wingData() && c->wingData()->_Petnumber == wing) return c;
        }
        return nullptr;
    }
    // Until the flip-in has ended and an automatic selection has run.
    void settle() { frames(6 * 18 + 60); }

    engine::Node* root_ = nullptr;
};

// Ten levels make one stage, counted from level 1: level 20 is (20 - 1) / 10 + 1 = stage 2 with
// (20 - 1) % 10 + 1 = 10 inside it, and 21 starts stage 3. Level 0 is stage 0. Badges exist for
// stages 1 to 5 here, so levels 0 and 51 must give an empty optional and not a path to a picture.
TEST(WingTexts, StageLabelsBadgesAndValues) {
    struct Case {
        int level;
        std::string label;
        std::optional<int> badgeStage;
    };
    for (const Case& c : {Case{0, "0重0级", std::nullopt}, Case{1, "1重1级", 1}, Case{10, "1重10级", 1},
                          Case{11, "2重1级", 2}, Case{20, "2重10级", 2}, Case{21, "3重1级", 3},
                          Case{50, "5重10级", 5}, Case{51, "6重1级", std::nullopt}}) {
        EXPECT_EQ(wingLevelLabel(c.level), c.label) << c.level;
        const auto badge = wingBadge(wingStage(c.level));
        EXPECT_EQ(badge.has_value(), c.badgeStage.has_value()) << c.level;
        if (c.badgeStage) {
            EXPECT_EQ(*badge, "res/UIEditor/zerarurezudare/wing/yh_02_" + std::to_string(*c.badgeStage) + ".png");
        }
    }
    // Attribute 21 is shown as a percentage in hundredths, 250 / 100 = 2.5%, whereas attribute 1
    // prints the same 250 as it is. A whole percentage has no decimals: 1500 gives 15%.
    EXPECT_EQ(wingAttrLine(21, 250), "攻击加成：2.5%");
    EXPECT_EQ(wingAttrLine(1, 250), "攻击：250");
    EXPECT_EQ(wingAttrValue(19, 1500), "15%");
}

// A wing without a readable digit must give an empty optional, so that callers can tell it from a
// real colour number.
TEST_F(WingListTest, TheOutlineDigitIsReadOnlyFromAText) {
    struct Case {
        int64_t wing;
        std::optional<int> colour;
    };
    for (const Case& c : {Case{20101, 3}, Case{20303, std::nullopt}, Case{20404, std::nullopt},
                          Case{20505, std::nullopt}}) {
        EXPECT_EQ(wingOutlineColour(pet(c.wing).petBaseInfo), c.colour) << c.wing;
    }
}

TEST_F(WingListTest, TheLockedFunctionShowsItsMessageAndTheDefaultSelectionPrefersTheWornWing) {
    // The hook locks function 18 alone. A locked opening returns null, shows the message and must
    // not take the full-screen hold, since no screen would be left to release it.
    petHudHooks().lockedFunctionMessage = [](int f) -> std::optional<int> {
        return f == 18 ? std::optional<int>(7018) : std::nullopt;
    };
    messageRows({{7018, "翅膀未开启"}});
    EXPECT_EQ(UI_WingMain(std::nullopt, nullptr), nullptr);
    EXPECT_EQ(lastMsg(), 7018);
    EXPECT_EQ(fullScreenCount(), 0);
    petHudHooks().lockedFunctionMessage = [](int) -> std::optional<int> { return std::nullopt; };

    ASSERT_TRUE(open());
    EXPECT_EQ(wingMainSelected(), 20101) << "nothing owned: the first wing";
    EXPECT_TRUE(visible(root_, kNoWing));
    EXPECT_EQ(text(root_, kPower), "0");

    // The worn wing is owned second and is neither the first wing nor the first owned one, so its
    // selection can only come from the worn state.
    own(20202);
    own(20303, 1, 1);
    ASSERT_TRUE(open());
    EXPECT_EQ(wingMainSelected(), 20303) << "the worn wing";
    EXPECT_FALSE(visible(root_, kNoWing));
    ASSERT_TRUE(open(20202));
    EXPECT_EQ(wingMainSelected(), 20202) << "a given wing wins over the worn one";
    EXPECT_EQ(fullScreenCount(), 1) << "each reopening releases the hold of the screen it destroys";
}

TEST_F(WingListTest, TheGoToTableOpensTheListForFunction18) {
    // The function in the unlock table and open.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
    g_OpenFunctionByFunID(18);
    // The hook is put back right after the jump so that the listed state covers that one call.
    // root_ is never set in this test, hence the checks through the global getters.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
    EXPECT_EQ(GetVisibleUI_WingMain(), std::optional<bool>(true));
    EXPECT_EQ(wingMainSelected(), 20101) << "no wing given: the default selection";
}

TEST_F(WingListTest, CloseReleasesTheHoldRunsTheCallbackAtOnceAndRemovesTheScreenAfterItsAnimation) {
    int first = 0, second = 0;
    ASSERT_TRUE(open(std::nullopt, [&] { ++first; }));
    ASSERT_TRUE(open(std::nullopt, [&] { ++second; }));
    EXPECT_EQ(first, 0) << "a reopening destroys the open screen without its callback";
    // A handle is used because root_ would dangle once the screen is destroyed. The tap ends the
    // screen logically at once, with callback, hold and visibility all done, while its node lives
    // on until the animation is over.
    engine::NodeHandle root(root_);
    tapOn(root_, kClose);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_EQ(GetVisibleUI_WingMain(), std::nullopt);
    EXPECT_TRUE(root.hasParent()) << "the close animation still runs";
    frames(30);
    EXPECT_FALSE(root.hasParent());

    // Reopening while the old one closes destroys it at once, the hold taken once.
    ASSERT_TRUE(open());
    engine::NodeHandle closing(root_);
    CloseUI_WingMain();
    ASSERT_TRUE(open());
    EXPECT_FALSE(closing.hasParent());
    EXPECT_EQ(fullScreenCount(), 1);
}

// Wing 20202 is passed in while 20101 is the owned one, so the card raised at the end must come
// from the remembered argument. All cards begin covered and turn one after another: after 40
// frames the first is open and the fifth is not.
TEST_F(WingListTest, TheCardsFlipInAndTheRememberedCardIsSelected) {
    own(20101, 3);
    ASSERT_TRUE(open(20202));
    ASSERT_EQ(cards().size(), 5u);
    for (CWingCell1* c : cards()) {
        EXPECT_FALSE(c->cellLayer()->isVisible());
        EXPECT_TRUE(c->cover()->isVisible());
    }
    frames(40);
    EXPECT_TRUE(cards()[0]->cellLayer()->isVisible()) << "the first card flipped";
    EXPECT_FALSE(cards()[4]->cellLayer()->isVisible());
    settle();
    for (CWingCell1* c : cards()) EXPECT_TRUE(c->cellLayer()->isVisible()) << c->wingData()->_Petnumber << " " << c->getScaleX();
    EXPECT_EQ(card(20202)->getSelect(), std::optional<bool>(true));
    EXPECT_EQ(card(20101)->getSelect(), std::optional<bool>(false)) << "never set counts as raised: swept down";
    // Step 3: three small stars.
    int shownStars = 0;
    // Each visible call adds 0 or 1, so the sum counts the lit stars whichever of the seven tags
    // they use.
    for (int tag : {47844, 5831, 27230, 25827, 15407, 39001, 62539}) shownStars += visible(card(20101), tag);
    EXPECT_EQ(shownStars, 3);
}

// The default selection would be 20101, so 20202 still being selected after settle proves that no
// automatic selection ran. Later taps on the selected card only raise and lower it; the selected
// wing does not change.
TEST_F(WingListTest, AnEarlyTapPreventsTheAutomaticSelectionAndTapsToggleTheSelectedCard) {
    ASSERT_TRUE(open());
    frames(60);
    ASSERT_TRUE(card(20202)->cellLayer()->isVisible()) << "the second card has flipped, the last not yet";
    ASSERT_FALSE(card(20505)->cellLayer()->isVisible());
    tap(card(20202)->imgIcon());
    EXPECT_EQ(wingMainSelected(), 20202);
    settle();
    EXPECT_EQ(card(20202)->getSelect(), std::optional<bool>(true));
    EXPECT_EQ(wingMainSelected(), 20202) << "no automatic selection after an early tap";
    tap(card(20202)->imgIcon());
    EXPECT_EQ(card(20202)->getSelect(), std::optional<bool>(false));
    tap(card(20202)->imgIcon());
    EXPECT_EQ(card(20202)->getSelect(), std::optional<bool>(true));
    EXPECT_EQ(wingMainSelected(), 20202);

    // A tap in the last 0.45 s is followed by the planned selection of the remembered card.
    ASSERT_TRUE(open(20303));
    // The count matters: 100 frames must fall after the automatic selection has been planned and
    // before it runs. A change to the flip timing moves that window, and this number with it.
    frames(100);
    tap(card(20101)->imgIcon());
    EXPECT_EQ(wingMainSelected(), 20101);
    frames(40);
    EXPECT_EQ(wingMainSelected(), 20303);
}

TEST_F(WingListTest, ARaisedCardOffersRecruitOrViewAndTheRecruitDotIsOnTheFirstWingOnly) {
    // Both wings are recruitable in the manager and on their records, so the missing hint on 20202
    // is due to its position and not to its state.
    pets().setAllPetCanEmploy({{20101, 1}, {20202, 1}});
    pet(20101).canEmploy = true;
    pet(20202).canEmploy = true;
    own(20303);
    ASSERT_TRUE(open(20101));
    settle();
    EXPECT_TRUE(visible(card(20101), 16224)) << "recruitable, not owned: recruit";
    EXPECT_FALSE(visible(card(20101), 38625));
    EXPECT_TRUE(find(card(20101), 16224)->getChildByTag(1)->isVisible()) << "the recruit hint of the first wing";
    EXPECT_FALSE(visible(card(20101), 27377)) << "no lock on a recruitable wing";
    tapOn(card(20101), 16224);
    const auto asked = socket.last<netData::stRecuritPet>(make_cmd(19, 12));
    EXPECT_EQ(asked._pettype(), 2);
    EXPECT_EQ(asked._petnumber(), 20101);

    tap(card(20202)->imgIcon());
    // These frames let the tapped card rise and the earlier one go down, as the buttons follow the
    // raised state.
    frames(20);
    EXPECT_FALSE(find(card(20202), 16224)->getChildByTag(1)->isVisible());
    tap(card(20303)->imgIcon());
    frames(20);
    EXPECT_TRUE(visible(card(20303), 38625)) << "owned: view";
    EXPECT_FALSE(visible(card(20202), 16224)) << "lowered: neither button";
    tapOn(card(20303), 38625);
    EXPECT_EQ(wingDetailShown(), 20303);
    EXPECT_EQ(GetVisibleUI_WingMain(), std::nullopt) << "the view closes the list";
    CloseUI_WingDetail();
}

TEST_F(WingListTest, TheInfoPanelTotalsTheOwnedWingsAndFollowsTheSelection) {
    own(20101, 2);
    own(20202);
    // Set before the opening so that the panel is built with it: level 10 is still stage 1, giving
    // 1重10级.
    pet(20101).yuhuaLev = 10;
    ASSERT_TRUE(open(20101));
    settle();
    EXPECT_EQ(text(root_, kPower), std::to_string(pets().getTotalWingAtkValue()));
    // Guards the comparison above, which would also hold if both sides were zero.
    EXPECT_NE(text(root_, kPower), "0");
    EXPECT_EQ(words(root_, kStageText), "1重10级 ");
    auto* list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    ASSERT_TRUE(list);
    std::vector<std::string> lines;
    for (engine::Widget* item : list->getItems()) lines.push_back(text(item, 14760));
    ASSERT_FALSE(lines.empty());
    // rfind with position 0 is a starts-with test. The number is left open because the line is a
    // total over the owned wings.
    EXPECT_EQ(lines.front().rfind("攻击：", 0), 0u) << lines.front();
    bool percent = false;
    for (const std::string& l : lines) percent |= l == "攻击加成：2.5%";
    EXPECT_TRUE(percent);
}

// The arrows are recognised among the panel's children by their z-order of 5, so another visible
// child at that order would break the count. Wing 20202 is not owned before the update: the 19-3
// record both adds it and marks it worn, and the open list must show that without being rebuilt by
// the test.
TEST_F(WingListTest, ArrowsShowFromFiveWingsAnd19_3RedrawsInPlace) {
    ASSERT_TRUE(open());
    engine::Node* panel = find(root_, 30354)->getParent();
    int arrowsShown = 0;
    for (const auto& child : panel->getChildren()) {
        if (child->getLocalZOrder() == 5 && child->isVisible()) ++arrowsShown;
    }
    EXPECT_EQ(arrowsShown, 2) << "five wings";
    settle();
    netData::stUpdatePetsInfo update;
    *update.add__updates() = record(20202, 9002, 1, 1, 2);
    socket.feed(make_cmd(19, 3), update);
    frames(1);
    EXPECT_TRUE(visible(card(20202), 63230)) << "the worn mark after 19-3";
    EXPECT_FALSE(visible(root_, kNoWing));
}

}  // namespace
