// The HUD's side of the cross-server mode: what entering hides and saves, the peace mode it
// asks for, the double entry that keeps the first entry's state, and the leave that gives
// every widget back its saved visibility and touch.
#include <gtest/gtest.h>

#include <map>

#include "HudFixture.h"
#include "about_quest.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/hud/CrossServerHud.h"
#include "client/support/CapturingSocket.h"
#include "engine/ui/Widget.h"

namespace {

using namespace client;

// Tags of the widgets that entering has to hide. The same list drives the snapshot, the check
// during the mode and the comparison after leaving.
constexpr int kHidden[] = {41663, 12397, 3556,  38623, 30573, 9427,
                           43775, 24465, 62325, 46902, 53982, 31301};

// The HUD comes from the base fixture, and the capturing socket records what is sent, so the
// PK-mode request can be counted and read without a server.
class CrossServerHudTest : public testsupport::HudFixture {
protected:
    static bool touchable(engine::Node* n) {
        // A null node or one that is not a Widget gives false, as does a widget with touch
        // switched off. A false result therefore proves something only where the node is known to
        // exist.
        auto* w = dynamic_cast<engine::Widget*>(n);
        return w && w->isTouchEnabled();
    }
    testsupport::CapturingSocket socket;
};

TEST_F(CrossServerHudTest, EnteringHidesAndSavesLeavingGivesBackExactly) {
    enter();
    std::map<int, bool> before;
    for (int tag : kHidden) {
        engine::Node* n = hud(tag);
        ASSERT_TRUE(n) << tag;
        before[tag] = n->isVisible();
    }
    // One widget is forced hidden and another visible, so both kinds of saved state occur. A leave
    // that simply showed the whole list would fail on 3556.
    hud(3556)->setVisible(false);
    before[3556] = false;
    hud(30573)->setVisible(true);
    before[30573] = true;
    // Touch is switched off here to show that leaving does not restore this button's touch but
    // turns it on.
    if (auto* pk = dynamic_cast<engine::Widget*>(hud(27090))) pk->setTouchEnabled(false);

    SpanServiceCloseAllFunction();
    for (int tag : kHidden) EXPECT_FALSE(hud(tag)->isVisible()) << tag;
    EXPECT_FALSE(touchable(hud(38623))) << "the help call takes no touch";
    EXPECT_EQ(socket.count(make_cmd(9, 33)), 1);
    EXPECT_EQ(socket.last<netData::stQueryChangePKMode>(make_cmd(9, 33)).pkmode(), 0);
    // The saved map may hold more widgets than the list, so only a lower bound is checked.
    EXPECT_GE(crossServerSaved().visible.size(), std::size(kHidden));
    EXPECT_EQ(crossServerSaved().visible.at(3556), false);

    hud(30573)->setVisible(true);  // something shows it during the mode
    // If this call saved again, the widgets now hidden would be recorded as hidden, and the
    // comparison after leaving would fail for those that were visible before.
    SpanServiceCloseAllFunction();
    EXPECT_EQ(socket.count(make_cmd(9, 33)), 1) << "the second entry does nothing";
    EXPECT_TRUE(crossServerSaved().visible.at(30573)) << "the first entry's state stays";

    SpanServiceOpenAllFunction();
    for (int tag : kHidden) EXPECT_EQ(hud(tag)->isVisible(), before[tag]) << tag;
    EXPECT_TRUE(touchable(hud(38623)));
    EXPECT_TRUE(touchable(hud(27090))) << "the PK-mode button is made touchable on leaving";
    EXPECT_TRUE(crossServerSaved().visible.empty());
    EXPECT_FALSE(crossServerSaved().portraitHolder);
    EXPECT_EQ(socket.count(make_cmd(9, 33)), 1) << "the PK mode is not set back";
    // 3556 was saved as hidden. Applying the saved state a second time would hide it again, so
    // staying visible shows that the first leave used it up.
    hud(3556)->setVisible(true);
    SpanServiceOpenAllFunction();
    EXPECT_TRUE(hud(3556)->isVisible()) << "the second leave does nothing";
}

}  // namespace
