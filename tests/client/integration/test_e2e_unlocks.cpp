// The function unlocks end to end against the scripted peer: the login list fills the menu
// rows once (a second list changes nothing); three new functions in one 9-39 open the silent
// one at once and show the two popups one after the other; the first popup's go button asks
// the peer for the ranking duel panel and closes it, its icon flies, and the second popup
// shows a second later and closes on its close button.
#include "client/hud/FunctionMenu.h"
#include "client/hud/UnlockPopups.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class UnlocksTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* popupWidget(int tag) {
        engine::Node* root = newFunctionPopupRoot();
        return root ? FindWidByTag(root, tag, kNewFunctionLayout) : nullptr;
    }
};

TEST_F(UnlocksTest, TheLoginListFillsTheMenuAndNewFunctionsPopUpOneAfterTheOther) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("hud-unlocks.json"));
    ASSERT_TRUE(until([] { return functionLearned(3) && functionLearned(19); }));
    using Rows = std::array<std::vector<int>, 2>;
    EXPECT_EQ(menuRows(), (Rows{std::vector<int>{1, 2, 3, 4}, std::vector<int>{2}}));
    run(0.5);
    EXPECT_FALSE(functionLearned(5)) << "the second login list changes nothing";

    ASSERT_TRUE(until([] { return Isable_UI_NewFunctionOpen(); }));
    EXPECT_EQ(newFunctionCurrent(), 15);
    EXPECT_TRUE(functionLearned(23)) << "silent: open at once";
    EXPECT_FALSE(functionLearned(17)) << "its popup waits";
    tap(popupWidget(kNewFunctionGoTag));
    const double closedAt = clock.now();
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    EXPECT_EQ(functionFlightsInAir(), 1);
    ASSERT_TRUE(peerGot(cmd(7, 70)));

    ASSERT_TRUE(until([] { return Isable_UI_NewFunctionOpen(); }));
    EXPECT_GE(clock.now() - closedAt, 1.0 - 1e-6) << "a second after the close";
    EXPECT_EQ(newFunctionCurrent(), 17);
    EXPECT_TRUE(functionLearned(17));
    tap(popupWidget(kNewFunctionCloseTag));
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    run(1);
    EXPECT_EQ(functionFlightsInAir(), 0) << "both icons landed";
    EXPECT_EQ(menuRows()[1], (std::vector<int>{2, 3})) << "the formations took their slot";
}

}  // namespace
