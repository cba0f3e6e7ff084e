// The screens the info tab pushes: donation with its result, glory with the royal-city tip,
// the power information, and the clan confirm dialog.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/NodeLooks.h"
#include "client/kit/RichText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

constexpr int kDayContribution = 73502, kProgress = 73504, kGoldGain = 73505, kYbGain = 73508, kGoldCost = 73511,
              kYbCost = 73512, kGoldLeft = 73513, kYbLeft = 73514, kGold = 73515, kYb = 73517;
// One declaration mixes plain numbers and an array; the brackets belong to kBadges alone.
constexpr int kBackdrop = 73301, kBadges[] = {73302, 73303, 73304, 73305}, kTip = 73306, kTipText = 73307;
// kPowerIcon and kPowerLine are bases: the effects count from 1, so the fifth line is tag 73425.
constexpr int kPowerHidden = 73402, kPowerIcon = 73410, kPowerLine = 73420;
constexpr int kSureOk = 73601, kSureCancel = 73602, kSureText = 73603;

class ClanInfoScreensTest : public clantest::ClanFixture {
protected:
    // The base fixture must be ready before anything is fed. The figures are picked for their
    // edges: 600 stands exactly at the daily maximum, and 50000 gold given today leaves 150000 of
    // level 2's 200000.
    void SetUp() override {
        ClanFixture::SetUp();
        feedMembers({{clantest::kMe, 4}});
        auto msg = record(4, 2);
        msg.mutable_my()->mutable_member()->set_daycontribution(600);  // level 2's daily maximum
        msg.mutable_my()->mutable_member()->set_daygold(50000);
        feedRecord(msg);
        frames(2);
    }
    // Hands the screen the clan data as it stands, so a test that needs another level has to write
    // it before this call. The node is fetched from the screen's own getter and may be null.
    engine::Node* donation() {
        PushUI(UI_JiaZu_Info_JunXian(Player_JiaZu_Data()));
        frames(1);
        return getJuanXianMainNode();
    }
    // The colour of the first piece the rich text laid under the widget.
    static std::string colourOf(engine::Node* root, int tag) {
        engine::Node* widget = under(root, tag);
        // The rich text draws its pieces into a container under the widget, so the colour has to
        // be read from a piece and not from the widget itself. The result has the form "252-0-0";
        // an empty string means that no text was found and equals no colour.
        engine::Node* container = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
        if (!container) return {};
        for (const auto& piece : container->getChildren()) {
            if (auto* t = dynamic_cast<engine::Text*>(piece.get())) {
                const engine::Color4B c = t->getTextColor();
                return std::to_string(c.r) + "-" + std::to_string(c.g) + "-" + std::to_string(c.b);
            }
        }
        return {};
    }
};

TEST_F(ClanInfoScreensTest, DonationShowsTheLevelsFiguresWithRedForWhatIsShortOrFull) {
    // Red marks two different things: a progress that has reached its maximum, and a cost above
    // what the player carries, here 20 yuanbao against 5. Whatever is still possible is drawn
    // 22-210-53, a green.
    engine::Node* root = donation();
    ASSERT_TRUE(root);
    EXPECT_EQ(textOf(root, kDayContribution), "600");
    EXPECT_EQ(textOf(root, kProgress), "600/600");
    EXPECT_EQ(colourOf(root, kProgress), "252-0-0") << "at the maximum";
    EXPECT_EQ(textOf(root, kGoldGain), "20");
    EXPECT_EQ(textOf(root, kYbGain), "40");
    EXPECT_EQ(textOf(root, kGoldCost), "20000");
    EXPECT_EQ(colourOf(root, kGoldCost), "22-210-53");
    EXPECT_EQ(textOf(root, kYbCost), "20");
    EXPECT_EQ(colourOf(root, kYbCost), "252-0-0") << "5 yuanbao carried";
    EXPECT_EQ(textOf(root, kGoldLeft), "本日金币捐献剩余额度:150000");
    EXPECT_EQ(textOf(root, kYbLeft), "本日元宝捐献剩余额度:200");
    tap(under(root, kYb));
    auto sent = socket.last<netData::stClanGiveItem>(make_cmd(6, 55));
    // Both flags are checked on each request, since the same message serves gold and yuanbao and
    // the two must never be set together.
    EXPECT_FALSE(sent.ismoney());
    EXPECT_TRUE(sent.isyb());
    tap(under(root, kGold));
    sent = socket.last<netData::stClanGiveItem>(make_cmd(6, 55));
    EXPECT_TRUE(sent.ismoney());
    EXPECT_FALSE(sent.isyb());
}

TEST_F(ClanInfoScreensTest, ALevelWithoutARowDrawsNoughts) {
    // With no row for the level, the limits count as 0 and the 50000 already given makes the
    // remainder -50000. The figure is shown as it comes out, without a floor at zero.
    Player_JiaZu_Data().stClanDB.dwLevel = 9;
    engine::Node* root = donation();
    EXPECT_EQ(textOf(root, kGoldGain), "0");
    EXPECT_EQ(textOf(root, kGoldLeft), "本日金币捐献剩余额度:-50000");
    EXPECT_GE(log.count("has no row for clan level 9"), 1);
}

TEST_F(ClanInfoScreensTest, DonationResultsFillTheirRowOnlyOnSuccess) {
    engine::Node* root = donation();
    netData::stClanGiveItem_Ret ret;
    ret.set_succ(true);
    ret.set_bttype(40);
    ret.set_contribution(20);
    ret.set_clantotalexp(999);
    socket.feed(make_cmd(6, 56), ret);
    // The one contribution figure of 20 fills all three places of the message, and the clan's
    // total experience is taken from the same reply.
    EXPECT_EQ(lastMsgText(), "捐献成功，获得20点贡献、20点声望、20点活跃");
    EXPECT_EQ(Player_JiaZu_Data().dwTotalExp64, 999);
    EXPECT_EQ(textOf(root, kGoldLeft), "本日金币捐献剩余额度:150000") << "the allowance waits for 6-29";
    frames(1);
    // The reply object is reused, so it still carries the contribution of 20 and the total. The
    // empty text therefore comes from succ being false: a failure is shown by its id alone, 50041
    // for type 41.
    ret.set_succ(false);
    ret.set_bttype(41);
    socket.feed(make_cmd(6, 56), ret);
    EXPECT_EQ(lastMsgId(), 50041);
    EXPECT_FALSE(lastMsg()->sMsg.has_value());
    // The day's contribution arrives in this separate message. The open screen redraws from it,
    // and at 300 of 600 the progress turns from red to green.
    netData::stClanContributionChanged changed;
    changed.set_todaycontribution(300);
    changed.set_nowcontribution(140);
    socket.feed(make_cmd(6, 116), changed);
    frames(1);
    EXPECT_EQ(textOf(root, kProgress), "300/600");
    EXPECT_EQ(colourOf(root, kProgress), "22-210-53");
}

TEST_F(ClanInfoScreensTest, GloryBadgesAreGreyWithoutTheRoyalCityAndTheTipShowsWhileHeld) {
    engine::Node* root = UI_JiaZu_Info_Glory();
    PushUI(root);
    for (int tag : kBadges) EXPECT_TRUE(wears(under(root, tag), ShaderKey::HD)) << tag;
    // The first badge explains itself for as long as it is held, so press and release are used in
    // place of a tap. The other three answer a tap with a message.
    press(under(root, kBadges[0]));
    EXPECT_TRUE(under(root, kTip)->isVisible());
    EXPECT_EQ(textOf(root, kTipText), "霸权: 王城家族徽章激活: 王城争霸中获得胜利");
    release(under(root, kBadges[0]));
    EXPECT_FALSE(under(root, kTip)->isVisible());
    for (int i = 1; i < 4; ++i) {
        tap(under(root, kBadges[i]));
        EXPECT_EQ(lastMsgText(), "荣耀功能尚未开启");
        frames(1);
    }
    // Three messages for three taps; holding the first badge added none.
    EXPECT_EQ(sysMsgQueue(ENUM_TIPS_POS.CENTERED).size(), 3u);
    CloseUI_JiaZu_Info_Glory();
    // The badges take their look when the screen is built, so it is closed before the glory is
    // changed and then opened again.
    Player_JiaZu_Data().stClanDB.nClanGlory = 1;
    root = UI_JiaZu_Info_Glory();
    PushUI(root);
    EXPECT_FALSE(wears(under(root, kBadges[0]), ShaderKey::HD));
    EXPECT_TRUE(wears(under(root, kBadges[1]), ShaderKey::HD));
    tap(under(root, kBackdrop));
    EXPECT_FALSE(GetVisibleUI_JiaZu_Info_Glory());
}

TEST_F(ClanInfoScreensTest, PowerInformationListsTheFiveEffects) {
    engine::Node* root = UI_JiaZu_Info_Power();
    ASSERT_TRUE(root);
    EXPECT_FALSE(under(root, kPowerHidden)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(under(root, kPowerIcon + 1))->getFile(), "res/img/buff/53000.png");
    EXPECT_EQ(textOf(root, kPowerLine + 5), "家族成员经验提高5%");
    // The first node was never pushed, yet a second call is already refused: the screen counts as
    // open from its creation.
    EXPECT_EQ(UI_JiaZu_Info_Power(), nullptr);
}

TEST_F(ClanInfoScreensTest, TheConfirmDialogClosesBeforeItsFunctionAndKeepsTheFirstQuestion) {
    int oks = 0;
    engine::Node* root = UI_JiaZu_SURE("第一问", [&] {
        ++oks;
        // Checked inside the function, at the moment it runs. Because the dialog is already gone
        // by then, the function is free to ask another question; otherwise that call would return
        // null.
        EXPECT_FALSE(GetVisibleUI_JiaZu_SURE()) << "closed first";
    });
    PushUI(root);
    EXPECT_EQ(UI_JiaZu_SURE("第二问", [] { FAIL(); }), nullptr);
    EXPECT_EQ(textOf(root, kSureText), "第一问");
    tap(under(root, kSureOk));
    EXPECT_EQ(oks, 1);
    // The function may be left out. The first dialog was closed by its OK button, so this call
    // builds a new one.
    root = UI_JiaZu_SURE(clanSiegeExitQuestion());
    PushUI(root);
    EXPECT_EQ(textOf(root, kSureText), "确认退出【王城争霸】活动？");
    tap(under(root, kSureCancel));
    EXPECT_FALSE(GetVisibleUI_JiaZu_SURE());
}

}  // namespace
