// Summoning the clan boss: the selection's pages and cards, the summon test's order, the
// attribute panel, the confirmation, the summon reply, and the invitation of the notice.
#include <gtest/gtest.h>

#include "ClanBossFixture.h"
#include "client/kit/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace {

using namespace client;

constexpr int kSelClose = 77001, kSelPrev = 77002, kSelNext = 77003;
constexpr int kCardModel = 77101, kCardLevel = 77102, kCardName = 77103, kCardRequired = 77104, kCardActive = 77105,
              kCardExp = 77106, kCardInfo = 77107;
constexpr int kAttDim = 77201, kAttTitle = 77202, kAttList = 77203;
constexpr int kCallName = 76201, kCallCost = 76203, kCallAsk = 76204, kCallOk = 76205, kCallCancel = 76206;
constexpr int kTellTitle = 76301, kTellName = 76302, kTellLevel = 76303, kTellOk = 76305, kTellCancel = 76306;

// Most tests follow one path: feed a clan record, open the selection, tap a card's model to run
// the summon test, then answer the confirmation. A card is reached by its side, 0 for left and 1
// for right, and the page number is the position, counted from 1, of the boss on the left card.
class ClanBossSummonTest : public clantest::ClanBossFixture {
protected:
    void SetUp() override {
        ClanBossFixture::SetUp();
        feedMembers({{clantest::kMe, 4}});
    }
    engine::Node* selection() {
        PushUI(UI_JiaZu_SelBoss());
        return getJiaZuSelBossNode();
    }
    // A grey button is recognised by its touch being off. A missing node or one that is no widget
    // also reads false, so a false does not prove that the button exists.
    static bool usable(engine::Node* root, int tag) {
        auto* widget = dynamic_cast<engine::Widget*>(under(root, tag));
        return widget && widget->isTouchEnabled();
    }
    // The red, green and blue of the first text laid under the widget of a card.
    static engine::Color3B firstColour(engine::Node* card, int tag) {
        // The card's text is not in the widget itself but in pieces under a container child, so
        // the colour is taken from the first text piece found there. Without one the default
        // colour comes back.
        engine::Node* widget = deep(card, tag);
        engine::Node* laid = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
        if (laid) {
            for (const auto& piece : laid->getChildren()) {
                if (auto* text = dynamic_cast<engine::Text*>(piece.get())) {
                    const engine::Color4B c = text->getTextColor();
                    return {c.r, c.g, c.b};
                }
            }
        }
        return {};
    }
    // Orange marks a requirement that is met and red one that falls short.
    static constexpr engine::Color3B kOrange{239, 116, 3}, kRed{252, 0, 0};
};

TEST_F(ClanBossSummonTest, FiveBossesPageAtOneThreeAndFiveWithTheEndButtonsGrey) {
    feedBossRecord(5);
    engine::Node* root = selection();
    ASSERT_TRUE(root);
    engine::Node* left = jiaZuSelBossCard(0);
    engine::Node* right = jiaZuSelBossCard(1);
    ASSERT_TRUE(left && right);
    // The fade adds 10 a frame from 0. After 25 steps it stands at 250, and one more would pass
    // 255, so 30 further frames leave it there.
    EXPECT_EQ(left->getOpacity(), 0);
    frames(1);
    EXPECT_EQ(left->getOpacity(), 10);
    frames(30);
    EXPECT_EQ(left->getOpacity(), 250) << "the fade ends before 255";
    EXPECT_EQ(right->getOpacity(), 250);
    EXPECT_EQ(deepText(left, kCardName), "赤炎魔君");
    EXPECT_EQ(deepText(right, kCardLevel), "60");
    EXPECT_EQ(deep(left, kCardModel)->getChildren().size(), 1u);
    EXPECT_EQ(deepText(left, kCardExp), "500");
    EXPECT_EQ(firstColour(left, kCardExp), kRed) << "no boss experience yet";
    EXPECT_FALSE(usable(root, kSelPrev));
    EXPECT_TRUE(usable(root, kSelNext));
    // Paging moves on by two bosses and refills the same two cards, which is why left and right
    // stay usable on the following pages.
    tap(under(root, kSelNext));
    EXPECT_EQ(jiaZuSelBossPage(), 3);
    EXPECT_EQ(deepText(left, kCardName), "九幽蛇姬");
    EXPECT_TRUE(usable(root, kSelPrev));
    tap(under(root, kSelNext));
    EXPECT_EQ(jiaZuSelBossPage(), 5);
    EXPECT_FALSE(right->isVisible()) << "no sixth boss";
    EXPECT_FALSE(usable(root, kSelNext));
    // The fifth boss asks for level 5 and the clan has exactly that, so an equal level counts as
    // met.
    EXPECT_EQ(deepText(left, kCardRequired), "5");
    EXPECT_EQ(firstColour(left, kCardRequired), kOrange) << "a level-5 clan";
    tap(under(root, kSelPrev));
    EXPECT_EQ(jiaZuSelBossPage(), 3);
    UpdateUI_JiaZu_SelBoss(9);
    EXPECT_EQ(jiaZuSelBossPage(), 1) << "no entry at the position counts as 1";
    // Closing also empties the card look-up, so left and right must not be used after this tap.
    tap(under(root, kSelClose));
    EXPECT_FALSE(getJiaZuSelBossNode());
    EXPECT_FALSE(jiaZuSelBossCard(0));
}

TEST_F(ClanBossSummonTest, TheSummonTestStopsAtLevelThenActivenessThenBossExperience) {
    // The record has plenty of activeness and boss experience but only clan level 2, so the level
    // is the one requirement that can fail at position 3.
    feedBossRecord(2, 0, 5000, 0, 4, 5000);
    engine::Node* root = selection();
    tap(under(root, kSelNext));
    engine::Node* left = jiaZuSelBossCard(0);
    EXPECT_EQ(firstColour(left, kCardRequired), kRed) << "position 3 needs level 3";
    EXPECT_EQ(firstColour(left, kCardActive), kOrange);
    tap(deep(left, kCardModel));
    EXPECT_EQ(lastMsgId(), 151009) << "costs covered, level short";
    EXPECT_FALSE(getJiaZuZhaoHuanBossNode());

    struct Case {
        int64_t active, bossexp;
        std::optional<int> msg;
    };
    // The first case is short of both costs and reports only activeness, which shows that it is
    // tested before boss experience. In the last case 500 is exactly the experience this boss
    // costs, so an equal amount is enough.
    for (const Case c : {Case{50, 100, 151006}, Case{400, 100, 151005}, Case{400, 500, std::nullopt}}) {
        Player_JiaZu_Data().dwNowExp64 = c.active;
        Player_JiaZu_Data().stClanDB.bossexp = static_cast<int>(c.bossexp);
        // The message of the round before has to be cleared, or the last case, which expects none,
        // would still find 151005.
        resetSysMsg();
        jiaZuSummonTest(1, clanBossList());
        EXPECT_EQ(lastMsgId(), c.msg) << c.active << " " << c.bossexp;
        // The confirmation opens exactly when no message was raised, so a refused summon leaves
        // nothing on the screen.
        EXPECT_EQ(getJiaZuZhaoHuanBossNode() != nullptr, !c.msg.has_value());
    }
}

TEST_F(ClanBossSummonTest, TheConfirmationCancelsBackToThePageAndConfirmSendsTheStoredBoss) {
    feedBossRecord(5, 0, 5000, 0, 4, 5000);
    engine::Node* root = selection();
    tap(under(root, kSelNext));
    // On page 3 the right card holds the fourth boss, whose name and two costs the confirmation
    // repeats.
    tap(deep(jiaZuSelBossCard(1), kCardModel));
    engine::Node* confirm = getJiaZuZhaoHuanBossNode();
    ASSERT_TRUE(confirm);
    EXPECT_EQ(textOf(confirm, kCallName), "万妖之主");
    EXPECT_EQ(textOf(confirm, kCallCost), "召唤消耗家族活跃度：400BOSS经验：2000");
    EXPECT_EQ(textOf(confirm, kCallAsk), "是否进行召唤");
    tap(under(confirm, kCallCancel));
    EXPECT_FALSE(getJiaZuZhaoHuanBossNode());
    EXPECT_EQ(jiaZuSelBossPage(), 3);
    // After cancelling on the fourth boss the third is chosen. The request then carries 70203, so
    // the stored boss is the latest choice and not the first one.
    tap(deep(jiaZuSelBossCard(0), kCardModel));
    tap(under(getJiaZuZhaoHuanBossNode(), kCallOk));
    EXPECT_EQ(socket.last<netData::stClanBossCall>(make_cmd(6, 57)).monsterid(), 70203);
    // Both windows close as the request goes out, before the server has answered.
    EXPECT_FALSE(getJiaZuZhaoHuanBossNode());
    EXPECT_FALSE(getJiaZuSelBossNode());
    netData::stClanBossCallRet ret;
    // A refusal shows 151000 plus its code, here 151003, while code 0 shows nothing. The message
    // is cleared in between so that the silence can be seen.
    ret.set_thecode(3);
    socket.feed(make_cmd(6, 58), ret);
    EXPECT_EQ(lastMsgId(), 151003);
    resetSysMsg();
    ret.set_thecode(0);
    socket.feed(make_cmd(6, 58), ret);
    EXPECT_FALSE(lastMsgId());
}

TEST_F(ClanBossSummonTest, TheAttributePanelListsNineLinesAndItsBackgroundClosesIt) {
    EXPECT_EQ(jiaZuBossAttributeLines(70201),
              (std::vector<std::string>{"生命+200000", "攻击+3000", "防御+1500", "命中+800", "闪避+400", "暴击+300",
                                        "暴抗+200", "攻击加伤+12.5%", "攻击减伤+5%"}));
    EXPECT_EQ(jiaZuBossAttributeLines(1).front(), "生命+0") << "no monster row reads 0";
    feedBossRecord(5);
    selection();
    tap(deep(jiaZuSelBossCard(0), kCardInfo));
    engine::Node* panel = getJiaZuAttShowBossNode();
    ASSERT_TRUE(panel);
    EXPECT_EQ(textOf(panel, kAttTitle), "赤炎魔君");
    frames(12);
    const auto* list = findListViewData(under(panel, kAttList));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->counts_, 9);
    // The reference keeps the list view alive after the panel is gone, so the last check asks
    // about a valid pointer and tests the list's registration, not a destroyed widget.
    const engine::Ref<engine::Widget> view = list->listView;
    EXPECT_EQ(UI_JiaZu_AttShow_Boss(70202), nullptr) << "nothing while open";
    engine::input().tap(under(panel, kAttDim)->convertToWorldSpace({5, 5}));  // outside the panel
    EXPECT_FALSE(getJiaZuAttShowBossNode());
    EXPECT_FALSE(findListViewData(view.get())) << "the list is torn down";
}

TEST_F(ClanBossSummonTest, TheNoticeRecordsTheBossAndItsInvitationEntersOrJustCloses) {
    // Feeding the record leaves the clan window open, which the test needs in order to see both
    // answers close it.
    feedBossRecord(3);
    ASSERT_TRUE(getJiaZuMainNode());
    netData::stClanTipCallBoss notice;
    notice.set_power(1);
    notice.set_monsterid(70202);
    socket.feed(make_cmd(6, 59), notice);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossid, 70202);
    engine::Node* invite = getJiaZuTellBossNode();
    ASSERT_TRUE(invite);
    EXPECT_EQ(textOf(invite, kTellTitle), "家族【神秘成员】成功召唤");
    EXPECT_EQ(textOf(invite, kTellName), "幽冥鬼王");
    EXPECT_EQ(textOf(invite, kTellLevel), "60");
    // The second notice comes while the invitation is open. Its texts stay, but the recorded boss
    // id changes all the same, so the two can name different bosses.
    notice.set_power(4);
    notice.set_monsterid(70203);
    socket.feed(make_cmd(6, 59), notice);
    EXPECT_EQ(textOf(invite, kTellTitle), "家族【神秘成员】成功召唤") << "an open invitation keeps its texts";
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossid, 70203);
    tap(under(invite, kTellOk));
    EXPECT_EQ(socket.count(make_cmd(6, 60)), 1);
    EXPECT_FALSE(getJiaZuTellBossNode());
    EXPECT_FALSE(getJiaZuMainNode());

    // Entering has closed the clan window, so the record is fed again to bring it back before the
    // cancel is tried.
    feedBossRecord(3);
    socket.feed(make_cmd(6, 59), notice);
    EXPECT_EQ(textOf(getJiaZuTellBossNode(), kTellTitle), "家族【族长】成功召唤");
    tap(under(getJiaZuTellBossNode(), kTellCancel));
    EXPECT_FALSE(getJiaZuTellBossNode());
    EXPECT_FALSE(getJiaZuMainNode()) << "cancelling also closes the clan window";
    // The count is still the 1 from the accepted invitation, so cancelling sent no request to
    // enter.
    EXPECT_EQ(socket.count(make_cmd(6, 60)), 1);
    // Positions 2, 3 and 4 have names of their own, while 0 and 1 both read as the mysterious
    // member.
    EXPECT_EQ(jiaZuSummonerName(2), "长老");
    EXPECT_EQ(jiaZuSummonerName(3), "副族长");
    EXPECT_EQ(jiaZuSummonerName(0), "神秘成员");
}

}  // namespace

namespace {

TEST_F(ClanBossSummonTest, AnEmptyBossListShowsTheIdleModelAndNoCards) {
    // Neither row lists a boss. The table has to be written before the record is fed and the
    // screens are built, since they take the boss list from it.
    writeTable(kClanLevelTable, R"({"2": {"ExpMax": 100, "nClanBossBuffLev": 1}, "5": {"ExpMax": 100}})");
    feedBossRecord(2);
    JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Boss);
    frames(1);
    engine::Node* tab = getJiaZuBossNode();
    ASSERT_TRUE(tab);
    tap(under(tab, 76112));
    EXPECT_EQ(jiaZuBossCarousel(), 1) << "the arrows do nothing";
    EXPECT_EQ(under(tab, 76102)->getChildren().size(), 1u) << "monster 70101 stands on the stage";
    engine::Node* root = selection();
    // The cards exist even with nothing to show and are only hidden, so the test checks visibility
    // and not a null pointer.
    EXPECT_FALSE(jiaZuSelBossCard(0)->isVisible());
    EXPECT_FALSE(jiaZuSelBossCard(1)->isVisible());
    EXPECT_FALSE(usable(root, kSelPrev));
    EXPECT_FALSE(usable(root, kSelNext));
}

}  // namespace
