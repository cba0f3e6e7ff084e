// The event-family buttons: each change of a setter re-lays the top row once, the lucky dial
// hears its state, the comment button stays hidden, the countdown captions keep their last
// text and lay out only a text that changed, and the queries answer from the buttons.
#include <gtest/gtest.h>

#include "HudStripFixture.h"
#include "about_activities_2.pb.h"
#include "client/hud/EventButtons.h"
#include "client/kit/RichText.h"
#include "client/lottery/LuckyDial.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// The strip fixture gets the event buttons added to its root, all hidden, and the strip is then
// attached again. Tests call the setters and compare topRowRelayouts(), or read the captions and
// the requests recorded by the socket.
class EventButtonsTest : public testsupport::HudStripFixture {
protected:
    void SetUp() override {
        HudStripFixture::SetUp();
        for (int tag :
             {kBtnOpenServer, kBtnOperating, kBtnMerge, kBtnFestival, kBtnLuckyDial, kBtnLottery,
              kBtnChargeRank, kBtnSpendRank, kBtnLuckyStar2, kBtnBigRich, kBtnServerCharge,
              kBtnServerSpend, kBtnLuckyStar, kBtnShanHai, kBtnComment}) {
            engine::Ref<engine::Button> b = engine::Button::create();
            // A hidden start makes the first switch to visible a real change, which the re-lay
            // counts depend on.
            b->setVisible(false);
            root_->addChild(b.get(), 0, tag);
        }
        // The strip's captions sit on the lucky-star buttons once those exist.
        buildHudAgain();
    }
    void buildHudAgain() {
        // The old captions go first. Otherwise a lookup by tag could still find one of them after
        // the strip is attached again.
        for (int tag : {kLuckyTimeLabel, kLucky2TimeLabel}) {
            if (engine::Node* label = widget(tag)) label->removeFromParent();
        }
        attachHudStrip(root_.get());
    }
    std::string captionText(int tag) const { return laidText(widget(tag)); }
    // Reads the family from the last message sent. Something must have been sent before, because
    // back() on an empty list is undefined.
    int32_t orderedFamily() const {
        netData::stQueryNewOAUI m;
        EXPECT_TRUE(m.ParseFromString(socket.sent().back().body));
        return m.mainid();
    }
};

TEST_F(EventButtonsTest, EachChangeReLaysTheRowOnce) {
    using Setter = void (*)(bool);
    // The setters share one signature, so a single loop can put each of them through the same
    // steps on its own button.
    const std::pair<Setter, int> setters[] = {
        {g_SetOpenActivityVisible, kBtnOpenServer},
        {g_SetOperatingActivity, kBtnOperating},
        {g_SetMergeActivity, kBtnMerge},
        {g_SetFestivalActivity, kBtnFestival},
        {g_SetLuckyDialActivity, kBtnLuckyDial},
        {g_SetLotteryActivity, kBtnLottery},
        {g_SetPlayerChargeActivity, kBtnChargeRank},
        {g_SetPlayerSpendActivity, kBtnSpendRank},
        {g_SetLuckyStar2, kBtnLuckyStar2},
        {g_SetBigRich, kBtnBigRich},
        {g_SetServerRankCharge, kBtnServerCharge},
        {g_SetServerRankSpend, kBtnServerSpend},
        {g_SetLuckyStar, kBtnLuckyStar},
        {g_SetShanHaiBaoZangVisible, kBtnShanHai},
    };
    for (const auto& [set, tag] : setters) {
        SCOPED_TRACE(tag);
        // The re-lay counter runs on across setters, so each round compares with its own start:
        // the first true adds one, the repeated true adds none, and false adds the second.
        const int before = topRowRelayouts();
        set(true);
        set(true);
        EXPECT_TRUE(widget(tag)->isVisible());
        EXPECT_EQ(topRowRelayouts(), before + 1);
        set(false);
        EXPECT_FALSE(widget(tag)->isVisible());
        EXPECT_EQ(topRowRelayouts(), before + 2);
    }
    g_SetLuckyDialActivity(true);
    EXPECT_TRUE(luckyDialOpen());

    const int before = topRowRelayouts();
    g_setButtonCommentVisible(false);
    EXPECT_EQ(topRowRelayouts(), before + 1) << "the comment button re-lays even unchanged";
    // The button is shown behind the setter's back to prove that the update call hides it again.
    widget(kBtnComment)->setVisible(true);
    g_updateCommentBtn();
    EXPECT_FALSE(widget(kBtnComment)->isVisible());

    // The HUD is removed both from the tree and as the registered head node, so the setters find
    // no buttons.
    root_->removeFromParent();
    setPlayerHeadNode(nullptr);
    g_SetMergeActivity(true);
    g_setButtonCommentVisible(true);
    // Of the two re-lays, one came from g_setButtonCommentVisible(false) and one from
    // g_updateCommentBtn. The two calls made without the HUD add none.
    EXPECT_EQ(topRowRelayouts(), before + 2) << "nothing without the HUD";
    EXPECT_FALSE(g_IsOpenRankShopping());
}

TEST_F(EventButtonsTest, CountdownsKeepTheirLastTextAndQueriesAnswerFromTheButtons) {
    EXPECT_EQ(widget(kLuckyTimeLabel)->getParent(), widget(kBtnLuckyStar));
    g_SetLuckyTime("剩余 01:00");
    g_SetLucky2Time("剩余 02:00");
    // An empty text is ignored and does not clear the caption.
    g_SetLuckyTime("");
    EXPECT_EQ(captionText(kLuckyTimeLabel), "剩余 01:00");
    EXPECT_EQ(captionText(kLucky2TimeLabel), "剩余 02:00");
    // The same text again is not laid out again; another text, or a HUD built again, is.
    const engine::Node* laid = widget(kLucky2TimeLabel)->getChildByTag(kRichTextContainerTag);
    g_SetLucky2Time("剩余 02:00");
    EXPECT_EQ(widget(kLucky2TimeLabel)->getChildByTag(kRichTextContainerTag), laid);
    g_SetLucky2Time("剩余 01:59");
    EXPECT_EQ(captionText(kLucky2TimeLabel), "剩余 01:59");
    // The new caption starts without text. The remembered text equals the next one, so a
    // comparison of texts alone would skip it and leave the caption blank.
    buildHudAgain();
    g_SetLucky2Time("剩余 01:59");
    EXPECT_EQ(captionText(kLucky2TimeLabel), "剩余 01:59");

    // Messages from the setup are dropped, so the count of 0 below covers the festival call alone.
    socket.clear();
    EXPECT_FALSE(g_OpenFestivalActivity());
    EXPECT_EQ(socket.sent().size(), 0u) << "a hidden festival button asks for nothing";
    g_SetFestivalActivity(true);
    EXPECT_TRUE(g_OpenFestivalActivity());
    EXPECT_EQ(orderedFamily(), 4);
    g_SetOpenActivityVisible(true);
    EXPECT_TRUE(g_OpenServiceActivity());
    EXPECT_EQ(orderedFamily(), 1);
    // The festival and open-server buttons are visible at this point and do not count as rank
    // shopping. The spend rank button does.
    EXPECT_FALSE(g_IsOpenRankShopping());
    g_SetPlayerSpendActivity(true);
    EXPECT_TRUE(g_IsOpenRankShopping());
    g_checkIfOpenDreamlandTips();
}

}  // namespace
