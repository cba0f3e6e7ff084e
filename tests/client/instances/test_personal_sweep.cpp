// The personal sweep: one request at a time over the free entries, the result rows revealed
// item by item, the stop, extra mode with its counter and prompts, the button's checks, and
// the walk over the rows.
#include <gtest/gtest.h>

#include "PersonalFixture.h"
#include "about_fight_2.pb.h"
#include "client/instances/SingleFuBenSweep.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;

// Runs the sweep by pressing its button and handing 7-62 replies to the handler, so a test decides
// when and how each run ends. A run sends one 7-61 request, waits for the reply, reveals the row's
// items one by one, and only then sends the next or stops. Two flags track this: running says
// whether more requests may follow, revealing says whether a row is still being filled. Free
// entries are used first; after them the counter and the ticket prompts govern extra runs.
class PersonalSweepTest : public testsupport::PersonalFixture {
protected:
    // The VIP level is set after the base setup so that nothing done there can overwrite it.
    void SetUp() override {
        PersonalFixture::SetUp();
        role().viplvl = 3;  // the sweep gate
    }
    engine::Node* open(int64_t row) {
        engine::Node* root = UI_Single_FuBenSweep(row);
        if (root) PushUI(root);
        frames(1);
        // root_ changes only on success, so a refused second opening leaves the helpers pointed at
        // the screen that is still open.
        if (root) root_ = root;
        return root;
    }
    engine::Node* at(int tag) const { return FindWidByTagEx(root_, tag); }
    void press(int tag) {
        tap(at(tag));
        frames(1);
    }
    int requests() const { return socket.count(make_cmd(7, 61)); }
    // Base ids repeat after five items while item ids stay unique, so a row of twelve holds the
    // same goods several times as separate items. Zero items is a valid success.
    static void reply(int code, int items) {
        netData::stSweepPerCopyRet msg;
        msg.set_retcode(code);
        msg.set_ncopyexp(1200);
        for (int k = 0; k < items; ++k) {
            auto* item = msg.add_itemdata();
            item->set_dwbaseid(908001 + k % 5);
            item->set_i64itemid(9000000000LL + k);
            item->set_dwcount(k + 1);
        }
        CallBack_7_62(msg);
    }
    engine::ListView* list() const { return dynamic_cast<engine::ListView*>(at(kSSList)); }
    std::string text(int tag) const { return texts(at(tag)); }
    engine::Node* root_ = nullptr;
};

TEST_F(PersonalSweepTest, FreeRunsGoOneRequestAtATimeThenStop) {
    // Cleared with none used: the counter starts at the three free entries.
    progress({{1001, true, 0}});
    ASSERT_NE(open(1001), nullptr);
    EXPECT_EQ(open(1001), nullptr) << "already open";
    EXPECT_EQ(text(kSSName), "青云古洞");
    EXPECT_EQ(text(kSSFree), "免费次数:3/3");
    EXPECT_FALSE(at(kSSPlus)->isVisible());
    EXPECT_EQ(text(kSSCounter), "3");
    press(kSSSweep);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(socket.last<netData::stSweepPerCopy>(make_cmd(7, 61)).cpno(), 1001);
    // While a reply is awaited the press only reports that a request is in flight and running
    // stays set; it acts as a stop only once the reply has come.
    press(kSSSweep);
    EXPECT_EQ(lastMsg().nMsgId, 380124) << "one in flight";
    EXPECT_TRUE(singleSweepState().running);
    EXPECT_FALSE(at(kSSPrev)->isVisible());
    // The entry is counted when the reply arrives, before the reveal. Two items take 0.62 s: 20
    // frames at 1/60 s are too few, 40 are enough for the next request. After the third run no
    // free entry is left, so the count stays at 3.
    for (int run = 1; run <= 3; ++run) {
        reply(0, 2);
        EXPECT_EQ(g_Getcpinfos().at(1001).ccnt, run);
        frames(20);  // 2 x 0.31 s
        EXPECT_EQ(requests(), run) << "still revealing";
        frames(20);
        EXPECT_EQ(requests(), run == 3 ? 3 : run + 1);
    }
    EXPECT_FALSE(singleSweepState().running);
    EXPECT_EQ(lastMsg().nMsgId, 380093);
    // With the free entries gone the screen switches to extra mode, where the counter starts at 1
    // and can be raised.
    EXPECT_EQ(text(kSSCounter), "1");
    EXPECT_TRUE(at(kSSPlus)->isVisible());
    EXPECT_EQ(list()->getItems().size(), 3u);
}

TEST_F(PersonalSweepTest, TwelveItemsFillTwoLinesAndTheRestSitOnTheFirstSlot) {
    progress({{1001, true, 0}});
    ASSERT_NE(open(1001), nullptr);
    press(kSSSweep);
    reply(0, 12);
    ASSERT_EQ(list()->getItems().size(), 1u);
    engine::Node* row = list()->getItems().front();
    EXPECT_FLOAT_EQ(row->getContentSize().height, 220) << "100 px taller";
    // Leaves out the experience text, the number and the five slots; what remains are the revealed
    // items in the order they were added.
    const auto cells = [row] {
        std::vector<engine::Node*> out;
        for (const auto& c : row->getChildren())
            if (c->getTag() != kSRExp && c->getTag() != kSRNumber && (c->getTag() < kSRSlot1 || c->getTag() > kSRSlot1 + 4))
                out.push_back(c.get());
        return out;
    };
    EXPECT_EQ(cells().size(), 1u) << "the first at once";
    // 19 frames just exceed the 0.31 s step. The surplus adds up to about 0.07 s over eleven
    // steps, well under one step, so exactly one item appears each time.
    for (int k = 2; k <= 12; ++k) {
        frames(19);  // 0.3167 s
        EXPECT_EQ(cells().size(), static_cast<size_t>(k)) << k;
    }
    const auto all = cells();
    const engine::Node* slot1 = FindWidByTagEx(row, kSRSlot1);
    EXPECT_FLOAT_EQ(all[5]->getPositionX(), all[0]->getPositionX()) << "6 under 1";
    EXPECT_FLOAT_EQ(all[0]->getPositionY() - all[5]->getPositionY(), 100);
    // Two lines of five hold ten items; the 11th and 12th have no place of their own and are put
    // on the first one.
    EXPECT_FLOAT_EQ(all[10]->getPosition().x, all[0]->getPosition().x);
    EXPECT_FLOAT_EQ(all[11]->getPosition().y, all[0]->getPosition().y);
    EXPECT_EQ(slot1->getOpacity(), 0);
    // The 12th item has only just appeared and is still shrinking; the row counts as shown, and
    // the next request leaves, once that has ended.
    EXPECT_GT(all[11]->getScale(), 1) << "shrinking from 2";
    frames(20);
    EXPECT_FLOAT_EQ(all[11]->getScale(), 1);
    EXPECT_EQ(requests(), 2) << "the next request after the row";
}

TEST_F(PersonalSweepTest, StopDuringARevealFinishesTheRowAndSendsNoMore) {
    progress({{1001, true, 0}});
    ASSERT_NE(open(1001), nullptr);
    press(kSSSweep);
    reply(0, 3);
    press(kSSSweep);  // stop
    // The stop clears running at once but leaves revealing set, because a row already paid out is
    // shown to its end.
    EXPECT_FALSE(singleSweepState().running);
    EXPECT_TRUE(singleSweepState().revealing);
    EXPECT_TRUE(wears(at(kSSSweep), ShaderKey::HD)) << "greyed until the row is shown";
    // 60 frames are one second, more than the 0.93 s that three items need.
    frames(60);
    EXPECT_FALSE(singleSweepState().revealing);
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(lastMsg().nMsgId, 380093);
    EXPECT_FALSE(wears(at(kSSSweep), ShaderKey::HD));

    // A failed run ends the loop without a row; a reply after the close counts nothing.
    press(kSSSweep);
    // A non-zero code adds neither a row nor a used entry: one row and a count of 1 remain from
    // the first run.
    reply(4, 0);
    EXPECT_FALSE(singleSweepState().running);
    EXPECT_EQ(list()->getItems().size(), 1u);
    EXPECT_EQ(g_Getcpinfos().at(1001).ccnt, 1);
    press(kSSSweep);
    CloseUI_Single_FuBenSweep();
    // The request was still open when the screen closed. The late reply is answered with a
    // message, and the record stays as it was.
    reply(0, 1);
    EXPECT_EQ(g_Getcpinfos().at(1001).ccnt, 1);
    EXPECT_EQ(lastMsg().nMsgId, 43000);
}

TEST_F(PersonalSweepTest, TheButtonChecksItsConditionsInOrder) {
    // Each step makes an earlier check fail while the later failure remains: uncleared gives
    // 74002, dropping the VIP level as well gives 380098, and a row above the role's level gives
    // 74000. The order is therefore level, gate, first clear.
    progress({{1001, false, 0}, {1011, true, 0}});
    ASSERT_NE(open(1001), nullptr);
    press(kSSSweep);
    EXPECT_EQ(lastMsg().nMsgId, 74002);
    role().viplvl = 0;
    press(kSSSweep);
    EXPECT_EQ(lastMsg().nMsgId, 380098);
    // Switches the open screen to another row instead of opening a second one.
    InitUI_Single_FuBenSweep(1011);
    press(kSSSweep);
    EXPECT_EQ(lastMsg().nMsgId, 74000);
    EXPECT_EQ(lastMsg().sMsg, "幽冥鬼域需要50级开启");
    EXPECT_EQ(requests(), 0);
}

TEST_F(PersonalSweepTest, ExtraModeAsksForTicketsAndTheCounterKeepsToItsLimits) {
    // All three free entries are used, so the screen opens in extra mode. Three extra entries but
    // only two tickets make the tickets the tighter limit.
    progress({{1001, true, 3}});
    g_updateSingleFB_Times(0, 3);
    holdInBag(kTicket, 2);
    ASSERT_NE(open(1001), nullptr);
    EXPECT_EQ(text(kSSExtra), "额外次数:3");
    EXPECT_EQ(text(kSSTicketCount), "2 / 1");
    press(kSSPlus);
    // The first press raises the counter from 1 to 2; this one would need a third ticket, so it
    // offers a purchase and leaves the counter at 2.
    press(kSSPlus);
    EXPECT_EQ(text(kSSCounter), "2") << "two tickets";
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(promptText(prompts().back()), "您背包个人副本令不足,是否前往快捷购买?");
    tap(under(prompts().back(), kPromptCancel));
    frames(1);
    press(kSSMinus);
    press(kSSMinus);
    EXPECT_EQ(text(kSSCounter), "1") << "never below 1";
    press(kSSPlus);

    press(kSSSweep);
    ASSERT_EQ(prompts().size(), 1u);
    EXPECT_EQ(promptText(prompts().back()), "确定消耗2张[个人副本令]扫荡2次？");
    // Nothing is sent before the prompt is confirmed, since extra runs cost tickets.
    EXPECT_EQ(requests(), 0);
    tap(under(prompts().back(), kPromptOk));
    frames(1);
    EXPECT_EQ(requests(), 1);
    // The run lowers the counter from 2 to 1. With no items there is no reveal to wait for, yet
    // the second request goes out on the next frame and not inside the handler.
    reply(0, 0);
    EXPECT_EQ(singleSweepState().counter, 1);
    frames(1);
    EXPECT_EQ(requests(), 2) << "an empty row decides at the next frame";
}

TEST_F(PersonalSweepTest, PreviousAndNextWalkNormalAndHardRowsWrapping) {
    progress({});
    // 36 admits 1021 at 30 and its hard row 1022 at 35, but not 1031 at 40.
    role().Attribute->Level = 36;
    ASSERT_NE(open(1001), nullptr);
    const auto walk = [this](int tag, int times) {
        std::vector<int64_t> out;
        for (int i = 0; i < times; ++i) {
            press(tag);
            out.push_back(singleSweepState().shown);
        }
        return out;
    };
    // The walk follows the rows by level, normal before hard. A row above the role's level is not
    // skipped: the press is refused with 74000 and the shown row stays, hence 1022 twice.
    EXPECT_EQ(walk(kSSNext, 4), (std::vector<int64_t>{1002, 1021, 1022, 1022})) << "1031 is level 40";
    EXPECT_EQ(lastMsg().nMsgId, 74000);
    // Going back from the first row wraps to the last, 1012, which is refused in the same way.
    EXPECT_EQ(walk(kSSPrev, 4), (std::vector<int64_t>{1021, 1002, 1001, 1001})) << "1012 is level 55";
    press(kSSBack);
    EXPECT_FALSE(GetVisibleUI_Single_FuBenSweep());
    EXPECT_EQ(singleEnterNormalRow(), 1001);
}

}  // namespace
