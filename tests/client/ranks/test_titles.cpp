// The title model on made-up rows: its order and first claimable and owned titles, the state
// the title messages bring (time left fixed at receipt, unknown titles and states skipped,
// titles not named kept), the power formula, the picture factory, the wear and activation
// answers with their refusals, the popups of newly earned titles, and the list cell.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "about_logic_5.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/TimeManager.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankScreens.h"
#include "client/ranks/TitleCell01.h"
#include "client/ranks/TitleInfo.h"
#include "client/ranks/TitleMsg.h"
#include "client/ranks/TitleView.h"
#include "client/support/LaidText.h"
#include "client/support/PngHeader.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// The fields follow the order of the braced lists below: {20, 1, 3600, 9, ETS_GOT} is title 20,
// worn, with 3600 seconds left, value 9, owned. The state is a plain int so that a list can also
// carry a number the model refuses, such as 7.
struct State {
    int id, used, secondsLeft, val, state;
};

class TitlesTest : public testsupport::ScreenDataFixture {
protected:
    TitlesTest() : ScreenDataFixture("title_list_cell.json") {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        loadSysMsgTable();
        // The rows stand out of order (30, 10, 20) so that the model's sorting shows. Row 20
        // leaves out nDC, nDef and nHP and gives Picture as a string where the others give a
        // number, so absent fields and both forms of Picture go through the loader.
        writeTable(kTitleTable, R"({
            "30": {"LabelType": 2, "Word": "丙", "Quality": 1, "Picture": 0, "Effects": 0, "nDC": 10,
                   "nDef": 10, "nHP": 100, "nNicetyRate": 1, "nJuckRate": 0, "bigHitRate": 0, "RenXingRate": 0},
            "10": {"LabelType": 1, "Word": "甲", "Quality": 0, "Picture": 902001, "Effects": 0, "nDC": 10,
                   "nDef": 10, "nHP": 100, "nNicetyRate": 0, "nJuckRate": 0, "bigHitRate": 0, "RenXingRate": 0},
            "20": {"LabelType": 7, "Word": "乙", "Quality": 5, "Picture": "902001", "Effects": "title_902002",
                   "nNicetyRate": 0.5, "nJuckRate": 0.25, "bigHitRate": 0, "RenXingRate": 0, "nTitleTime": 7}
        })");
        // The rows must be written before the modules load and the registrar runs, or the model
        // would not be built from them. The registrar also puts a fresh model in TitleInfoManage,
        // so each test starts with no title held.
        defineClientModules();
        ASSERT_TRUE(require("src/Title/TitleInfo"));
        ASSERT_TRUE(require("src/Title/TitleMsg"));
        findRegistrar("Title_RegisterMsg")();
        titleHeadEffectHook() = [this] { ++headChecks; };
    }
    void TearDown() override {
        // The hook's lambda holds this fixture's address, so it is cleared before the fixture
        // goes; a later plate check would otherwise count into a destroyed object.
        titleHeadEffectHook() = nullptr;
        ScreenDataFixture::TearDown();
    }
    // The title messages name their repeated field differently (add_sttitles, add_titles,
    // add_crettitles), so the caller passes the adder as a member pointer and one body fills them
    // all. The got time is 55 for every entry, which the model test reads back.
    template <class Msg, class Add>
    static Msg titles(const std::vector<State>& states, Add add) {
        Msg m;
        for (const State& s : states) {
            netData::stPlayerTitle* t = (m.*add)();
            t->set_nplayertitleid(s.id);
            t->set_boused(s.used);
            t->set_nplayertitletime(s.secondsLeft);
            t->set_nval(s.val);
            t->set_emstate(s.state);
            t->set_nplayertitlegottime(55);
        }
        return m;
    }
    // Feeds the full list, 2-156, and then plays the frame: the model changes during the feed, but
    // the head check waits for the marked redraws, so headChecks is up to date on return.
    void all(const std::vector<State>& s) {
        socket.feed(make_cmd(2, 156), titles<netData::stSendAllPlayerTitleData>(
                                          s, &netData::stSendAllPlayerTitleData::add_sttitles));
        runMarkedRedraws();
    }
    void changed(const std::vector<State>& s) {
        socket.feed(make_cmd(2, 148),
                    titles<netData::stRefreshChangedTitle>(s, &netData::stRefreshChangedTitle::add_titles));
        runMarkedRedraws();
    }
    // Dereferences the lookup unchecked, so the id must be one of the table's: 10, 20 or 30.
    static Title_Data& title(int64_t id) { return *TitleInfoManage->find(id); }
    // Reads queue 2 alone; a message shown through another queue would not appear here.
    static std::vector<int> shownMsgs() {
        std::vector<int> ids;
        for (const SysMsg_QueueEntry& m : sysMsgQueue(2)) ids.push_back(m.nMsgId);
        return ids;
    }
    int headChecks = 0;
};

TEST_F(TitlesTest, TheModelHoldsEveryRowSortedAndFollowsTheTitleLists) {
    const std::vector<Title_Data>& list = TitleInfoManage->getTitleInfo();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].titleId, 10);
    EXPECT_EQ(list[2].titleId, 30);
    EXPECT_EQ(list[1].Word, "乙");
    EXPECT_EQ(list[1].Effects, "title_902002");
    // The row holds the number 902001; the model keeps it as text, the same form row 20 has from
    // the start.
    EXPECT_EQ(list[0].Picture, "902001");
    for (const Title_Data& t : list) {
        EXPECT_FALSE(t.bUsed);
        EXPECT_EQ(t.emState, ETS_NONE);
        // -1 means no time was received, which keeps it apart from a real time of 0.
        EXPECT_EQ(t.nPlayerTitleTime, -1);
        EXPECT_EQ(t.nPlayerTitleGotTime, -1);
    }
    EXPECT_FALSE(getCanGetTitle());

    TimeManager.SynServerTimeSeconds(1'000'000);
    // An unknown title and a state outside 0..2 are skipped; the rest apply in order.
    all({{30, 0, 0, 4, ETS_CANGET}, {99, 1, 0, 0, ETS_GOT}, {10, 0, 0, 0, 7}, {20, 1, 3600, 9, ETS_GOT}});
    EXPECT_EQ(headChecks, 1);
    // 1'000'000 at receipt plus the 3600 seconds left gives 1'003'600.
    EXPECT_EQ(title(20).nPlayerTitleTime, 1'003'600) << "the expiry is fixed at receipt";
    EXPECT_TRUE(title(20).bUsed);
    EXPECT_EQ(title(20).nVal, 9);
    EXPECT_EQ(title(20).nPlayerTitleGotTime, 55);
    // The entry with state 7 was dropped, so title 10 keeps the state it was built with.
    EXPECT_EQ(title(10).emState, ETS_NONE);
    EXPECT_EQ(getCanGetTitle(), 30);
    EXPECT_EQ(getActiviedTitle(), 20);

    // A change list names only some titles: the others keep their state, even for 2-156.
    TimeManager.SynServerTimeSeconds(2'000'000);
    // The clock has moved on by a million seconds, so if this message worked out title 20's expiry
    // again from its 3600 seconds, the check below would see 2'003'600.
    changed({{10, 0, 0, 0, ETS_CANGET}});
    EXPECT_EQ(headChecks, 2);
    EXPECT_EQ(getCanGetTitle(), 10) << "the lower id first";
    EXPECT_EQ(title(20).nPlayerTitleTime, 1'003'600);
    // The full list now names title 30 alone and turns it from claimable to owned. Title 10 stays
    // claimable, and with 20 and 30 both owned the first in id order, 20, is still the answer.
    all({{30, 0, 0, 0, ETS_GOT}});
    EXPECT_EQ(title(10).emState, ETS_CANGET);
    EXPECT_EQ(getActiviedTitle(), 20);

    // Every login's registration starts again; a reader holding the old model keeps it.
    std::shared_ptr<CTitleInfo> kept = TitleInfoManage;
    // The registrar swaps the shared pointer and does not empty the old object, so kept still
    // finds title 10 claimable while the new model has none.
    findRegistrar("Title_RegisterMsg")();
    EXPECT_NE(kept.get(), TitleInfoManage.get());
    EXPECT_EQ(kept->getCanGetTitle(), 10);
    EXPECT_FALSE(getCanGetTitle());
}

TEST_F(TitlesTest, ABurstOfTitleMessagesRedrawsAndLightsThePlateOnceAtTheFrame) {
    all({{20, 1, 0, 0, ETS_GOT}});
    const int before = headChecks;
    const auto changes = titles<netData::stRefreshChangedTitle>({{20, 0, 0, 0, ETS_GOT}},
                                                                &netData::stRefreshChangedTitle::add_titles);
    netData::stActivePlayerTitle active;
    active.set_bycode(0);
    // Two thousand messages arrive with no frame between them. Each one may mark the screen, but
    // marks do not add up, so the frame runs a single redraw and a single head check.
    for (int n = 0; n < 1000; ++n) {
        socket.feed(make_cmd(2, 148), changes);
        socket.feed(make_cmd(2, 150), active);
    }
    EXPECT_FALSE(title(20).bUsed) << "every list is taken at once";
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_TitleView"));
    EXPECT_EQ(headChecks, before) << "the plate waits for the frame";
    runMarkedRedraws();
    EXPECT_EQ(headChecks, before + 1);
    // Running the redraws also takes the mark away, so the next frame has nothing to repeat.
    EXPECT_FALSE(isScreenMarkedChanged("UpdateUI_TitleView"));
}

TEST_F(TitlesTest, WearingAndActivatingAnswerWithTheirCodes) {
    all({{20, 1, 0, 0, ETS_GOT}});
    socket.feed(make_cmd(2, 76), [] {
        netData::stEquipTitleRet m;
        // The answer carries bused false along with an error code; title 20 was worn, so a handler
        // that applied the flag before looking at the code would take the title off.
        m.set_bycode(netData::stEquipTitleRet::em_errown);
        m.set_titleid(20);
        m.set_bused(false);
        return m;
    }());
    EXPECT_TRUE(title(20).bUsed) << "refused: the worn flag stays";
    socket.feed(make_cmd(2, 76), [] {
        netData::stEquipTitleRet m;
        m.set_bycode(0);
        m.set_titleid(20);
        m.set_bused(false);
        return m;
    }());
    EXPECT_FALSE(title(20).bUsed);

    // No frame has run since the accepted wear answer, so the unchanged count after the next
    // redraws shows that neither that answer nor the refused activation left a head check waiting.
    const int before = headChecks;
    netData::stActivePlayerTitle active;
    active.set_bycode(3);
    socket.feed(make_cmd(2, 150), active);
    runMarkedRedraws();
    EXPECT_EQ(headChecks, before);
    active.set_bycode(0);
    socket.feed(make_cmd(2, 150), active);
    runMarkedRedraws();
    EXPECT_EQ(headChecks, before + 1);
    // The two refusals leave one message each: 64002 for the wear and 66003 for the activation
    // with code 3. The two accepted answers show nothing.
    EXPECT_EQ(shownMsgs(), (std::vector<int>{64002, 66003}));

    sendMsg_useTitle(20, true);
    auto wear = socket.last<netData::stEquipTitleReq>(make_cmd(2, 75));
    EXPECT_EQ(wear.titleid(), 20);
    EXPECT_TRUE(wear.bused());
    // Activation uses 2-150 and the same message type both ways: the request fills ntitleid, the
    // answer bycode.
    sendMsg_activeTitle(30);
    EXPECT_EQ(socket.last<netData::stActivePlayerTitle>(make_cmd(2, 150)).ntitleid(), 30);
}

TEST_F(TitlesTest, NewlyEarnedTitlesShowTheirPopupsAndLeaveTheModel) {
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/title_view.json"), 2);
    // Title 20 comes first in the list but is already owned, so it gets no popup; title 10 is the
    // first claimable one. The popup opens while the message is handled, without waiting for a
    // frame.
    socket.feed(make_cmd(2, 77), titles<netData::stNoticeSingleTitleDown>(
                                     {{20, 0, 0, 0, ETS_GOT}, {10, 0, 0, 0, ETS_CANGET}, {30, 0, 0, 0, ETS_CANGET}},
                                     &netData::stNoticeSingleTitleDown::add_crettitles));
    // The first claimable title's popup; the popup is one, so the next finds it open.
    ASSERT_TRUE(GetVisibleUI_TitleSuccess().has_value());
    EXPECT_EQ(testsupport::laidWords(FindWidByTag(titleSuccessRoot(), kTSText, kTitleSuccessLayout)), "称号达成:甲");
    // The notice said ETS_CANGET, yet the model keeps ETS_NONE: this message feeds the popup and a
    // title list has to bring the state.
    EXPECT_EQ(title(10).emState, ETS_NONE);
    CloseUI_TitleSuccess();
}

TEST_F(TitlesTest, PowerComesFromTheRowRoundedUp) {
    EXPECT_EQ(CTitleInfo::titlePower(10), 53);
    // Row 30 has row 10's attack, defence and life plus an nNicetyRate of 1, which lifts the power
    // from 53 to 57.
    EXPECT_EQ(CTitleInfo::titlePower(30), 57) << "56.8 rounded up";
    EXPECT_EQ(CTitleInfo::titlePower(20), 3) << "no attack, defence or life: 2.85";
    EXPECT_EQ(CTitleInfo::titlePower(99), 0);
    // Any power above zero counts as at least 1 after rounding up, while a row with nothing in it
    // stays at exactly 0.
    EXPECT_EQ(titlePowerOf(0, 0, 0.1, 0, 0, 0, 0), 1);
    EXPECT_EQ(titlePowerOf(0, 0, 0, 0, 0, 0, 0), 0);
}

TEST_F(TitlesTest, ThePictureIsTheAnimationOrTheStillImageOrNothing) {
    // The still picture needs its file in the update folder; a PNG header giving 120 x 26 is
    // enough for it.
    testsupport::writePngHeader(update_ / "res/img/title/902001.png", 120, 26);
    ASSERT_TRUE(loadEffectAniTable());
    engine::Ref<engine::Node> still = CTitleInfo::titlePicture(10);
    ASSERT_TRUE(still);
    // The child with tag 1 is the animation's frame sprite, so its absence tells the still image
    // from the animation.
    EXPECT_FALSE(still->getChildByTag(1));
    engine::Ref<engine::Node> animated = CTitleInfo::titlePicture(20, 7);
    ASSERT_TRUE(animated) << "both fields: the animation";
    EXPECT_TRUE(animated->getChildByTag(1)) << "its frame sprite";
    EXPECT_EQ(animated->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    // animated is still held here, so the second node cannot reuse its address and the comparison
    // is sound.
    EXPECT_NE(CTitleInfo::titlePicture(20).get(), animated.get()) << "a new node each call";
    EXPECT_FALSE(CTitleInfo::titlePicture(30)) << "neither field";
    EXPECT_FALSE(CTitleInfo::titlePicture(99));
    // An empty id gives no picture, so the optional from getCanGetTitle can be passed on
    // unchecked.
    EXPECT_FALSE(CTitleInfo::titlePicture(std::nullopt));
}

TEST_F(TitlesTest, TheListCellColoursItsNameByQualityAndShowsItsSelection) {
    engine::Ref<CTitleCell01> cell = CTitleCell01::create();
    EXPECT_EQ(cell->getContentSize(), engine::Size(286, 52));
    EXPECT_EQ(cell->getAnchorPoint(), engine::Vec2(0, 0));
    ASSERT_TRUE(cell->touchLayer);
    EXPECT_EQ(cell->touchLayer->getLocalZOrder(), 3);
    EXPECT_EQ(cell->touchLayer->getContentSize(), engine::Size(286, 52));
    auto* name = dynamic_cast<engine::Text*>(cell->nameLabel());
    ASSERT_TRUE(name);
    // Every quality from -1 to 5 needs an entry in the colour table, since the lookup is
    // dereferenced directly.
    for (int quality = -1; quality <= 5; ++quality) {
        cell->setNameString("甲", quality);
        const engine::Color3B want = *g_title_quality_color[quality];
        EXPECT_EQ(name->getTextColor(), (engine::Color4B{want.r, want.g, want.b, 255})) << quality;
    }
    EXPECT_EQ(name->getString(), "甲");
    ASSERT_TRUE(cell->selectBackground());
    EXPECT_FALSE(cell->selectBackground()->isVisible());
    cell->setSelect(true);
    EXPECT_TRUE(cell->selectBackground()->isVisible());
}

}  // namespace
