// The pet trial screen, its reward dialog and preview: the opening refusals, the four slot
// states, the selection, the detail pane with its countdown, the five requests with their
// confirmations and prices, and the claim's captures.
#include <algorithm>

#include <gtest/gtest.h>

#include "PetGrowthFixture.h"
#include "client/frame/Commands.h"
#include "client/instances/InstanceCalls.h"
#include "client/pets/PetPractice.h"
#include "engine/core/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::PetGrowthFixture;
using testsupport::textUnder;

// In each pair index 0 is the fox's slot (pet 10101) and index 1 the tiger's, so one index picks
// the matching head, name, status, marker and tab.
constexpr int kHeads[] = {53426, 15476}, kNames[] = {48530, 46382}, kStatus[] = {40058, 32444},
              kMarkers[] = {17088, 11061}, kTabs[] = {30308, 10408};
// The pane swaps its buttons with the state of the trial: kQuick with kCountdown while it runs,
// kStart when it is idle, kClaim with kFinished once it is over.
constexpr int kKind = 4782, kTrialCount = 32735, kFreeReset = 47166, kStart = 62425, kReset = 7213,
              kCountdown = 8940, kQuick = 36919, kFinished = 53978, kClaim = 5065, kBuy = 17426, kPreview = 20443;

class PetPracticeTest : public PetGrowthFixture {
protected:
    // The base fixture is set up before the layout and tables are loaded on top of it. Only the
    // fox is recruited, which leaves the second slot in its unrecruited state for these tests.
    void SetUp() override {
        PetGrowthFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/fuben_trips.json"), 1);
        // nType selects the kind name: row 1 gives 初级历练, row 2 with type 3 gives 史诗历练, and row 3
        // with type 7 falls outside the named kinds. The %s in the texts takes the pet's name. The
        // 500 of row 1 is matched exactly by the claim test.
        writeTable("mydb_ExperReward_tbl", R"({
            "1": {"nType": 1, "experDesc": "护送商队", "finishExperDesc": "%s护送归来", "finishCostGold": 20,
                  "rewardPreview": "11101|11103|11104|11109|11110|11111|10017|9399999|11102", "dwCombat": 500,
                  "fightEnoughDesc": "%s大获全胜", "fightLessDesc": "%s险胜而归"},
            "2": {"nType": 3, "experDesc": "诛杀妖王", "finishExperDesc": "%s凯旋", "finishCostGold": 80,
                  "rewardPreview": "11101", "dwCombat": 9000, "fightEnoughDesc": "%s胜", "fightLessDesc": "%s败"},
            "3": {"nType": 7, "experDesc": "?", "finishExperDesc": "%s", "finishCostGold": 1, "rewardPreview": "",
                  "dwCombat": 0, "fightEnoughDesc": "%s", "fightLessDesc": "%s"}})");
        // The key is the number already bought: dwTimeCost prices another trial and dwCost another
        // reset. With one trial bought, key 1 asks 20; counts past key 2 use the row of key 2.
        writeTable("mydb_ExperResetCost_tbl", R"({
            "0": {"dwTimeCost": 10, "dwCost": 5}, "1": {"dwTimeCost": 20, "dwCost": 15},
            "2": {"dwTimeCost": 40, "dwCost": 25}})");
        messageRows({{69006, "%s"}, {7058, "历练未开启"}});
        owned(10101, 4);
        // A fixed present lets the tests write end times as offsets from it.
        clock.set(1'800'000'000);
    }
    engine::Node* open() { return root_ = push(UI_PetPractice()); }
    // Trials of both pets and the counters through 19-51.
    void trials(std::vector<netData::stPetExperience> infos, int left = 3, int bought = 0, int resets = 1,
                int boughtResets = 0, int total = 1) {
        // The message carries both the trials and the counters, so each call replaces the whole
        // picture. It can be fed before the screen opens, which then starts from the stored data,
        // or while it is open, which refreshes it.
        netData::stAllPetExperience msg;
        for (const auto& i : infos) *msg.add_petinfos() = i;
        msg.set_lefttimes(left);
        msg.set_buytimes(bought);
        msg.set_resettimes(resets);
        msg.set_buyresettimes(boughtResets);
        msg.set_totalpet(total);
        socket.feed(make_cmd(19, 51), msg);
        frames(1);
    }
    static netData::stPetExperience trial(int pet, int reward, int64_t endtime, bool finished, int combat = 0) {
        netData::stPetExperience t;
        t.set_petid(pet);
        t.set_rewardid(reward);
        // The field holds 32 bits. The largest end used here, 1,800,360,061, is still below the
        // limit of 2,147,483,647.
        t.set_endtime(static_cast<int32_t>(endtime));
        t.set_bfinish(finished);
        t.set_combat(combat);
        return t;
    }
    engine::Node* root_ = nullptr;
};

TEST_F(PetPracticeTest, OpeningIsRefusedWhileLockedOrWithoutARecruitedPet) {
    // Only function 58 reports a lock, so the refusal proves that the screen asks about that
    // number. The pet is still recruited at this point, which keeps the second refusal out of
    // play.
    petHudHooks().lockedFunctionMessage = [](int f) -> std::optional<int> {
        return f == 58 ? std::optional<int>(7058) : std::nullopt;
    };
    EXPECT_EQ(UI_PetPractice(), nullptr);
    EXPECT_EQ(lastMsg(), 7058);
    petHudHooks().lockedFunctionMessage = [](int) -> std::optional<int> { return std::nullopt; };
    // With the lock lifted, the missing recruit is the only reason left to refuse, and it is told
    // as a text instead of a numbered message.
    pet(10101).isEmployed = false;
    EXPECT_EQ(UI_PetPractice(), nullptr);
    EXPECT_EQ(shownTexts().back(), "尚未招募任何宠物");
    pet(10101).isEmployed = true;
    ASSERT_TRUE(open());
    // A second opening returns null while the screen is up.
    EXPECT_EQ(UI_PetPractice(), nullptr);
}

TEST_F(PetPracticeTest, SlotsShowTheirStateAndThePaneFollowsTheSelection) {
    // The end lies 360,061 seconds ahead: 100 hours make 360,000, and the remaining 61 are one
    // minute and one second, hence 100:01:01. Hours are not wrapped into days.
    trials({trial(10101, 1, 1'800'000'000 + 100 * 3600 + 61, false)});
    ASSERT_TRUE(open());
    // Running: dim at 100, no status, red name, dots; the unowned tiger at 200 in grey.
    EXPECT_EQ(at(root_, kHeads[0])->getChildByName("dim")->getOpacity(), 100);
    EXPECT_FALSE(shown(root_, kStatus[0]));
    EXPECT_EQ(colourOf(at(root_, kNames[0]), "灵狐"), g_color.Red);
    EXPECT_TRUE(shown(root_, kTabs[0]));
    EXPECT_FALSE(shown(root_, kTabs[1]));
    EXPECT_EQ(at(root_, kHeads[1])->getChildByName("dim")->getOpacity(), 200);
    EXPECT_EQ(textAt(root_, kStatus[1]), "(未招募)");
    EXPECT_TRUE(shown(root_, kMarkers[1]));
    EXPECT_FALSE(shown(root_, kMarkers[0]));
    EXPECT_TRUE(at(root_, kHeads[0])->getChildByName("select_frame"));
    // The pane: kind, counts, the countdown with its hours in full.
    EXPECT_EQ(textAt(root_, kKind), "初级历练");
    EXPECT_EQ(colourOf(at(root_, kKind), "初级历练"), g_color.Blue);
    EXPECT_EQ(textAt(root_, kTrialCount), "1/2");
    EXPECT_EQ(textAt(root_, kCountdown), "100:01:01");
    EXPECT_TRUE(shown(root_, kQuick));
    EXPECT_FALSE(shown(root_, kStart));
    EXPECT_FALSE(shown(root_, kClaim));
    // A single frame lasting a whole second is enough to make the countdown take one step.
    frames(1, 1.0f);
    EXPECT_EQ(textAt(root_, kCountdown), "100:01:00");
    // The tiger is not recruited: refused, the selection stays.
    tap(at(root_, kHeads[1]));
    EXPECT_EQ(shownTexts().back(), "尚未招募");
    EXPECT_TRUE(at(root_, kHeads[0])->getChildByName("select_frame"));

    // Finished, then idle.
    trials({trial(10101, 2, 0, true)});
    EXPECT_EQ(textAt(root_, kStatus[0]), "(历练完成)");
    EXPECT_EQ(textAt(root_, kKind), "史诗历练");
    EXPECT_TRUE(shown(root_, kClaim));
    // Row 2's finishExperDesc, "%s凯旋", filled with the fox's name.
    EXPECT_EQ(textAt(root_, kFinished), "灵狐凯旋");
    EXPECT_FALSE(shown(root_, kCountdown));
    // An end of 0 without the finished flag means idle. The last argument sets two free resets,
    // which the label below repeats.
    trials({trial(10101, 1, 0, false)}, 3, 0, 2);
    EXPECT_EQ(textAt(root_, kStatus[0]), "(可历练)");
    EXPECT_TRUE(shown(root_, kStart));
    EXPECT_EQ(textAt(root_, kFreeReset), "今日剩余免费重置次数:2");
    // A kind outside 1 to 3 shows no kind name; reward 0 leaves the pane as it was.
    trials({trial(10101, 3, 0, false)});
    EXPECT_EQ(textAt(root_, kKind), "");
    // This message lowers the trials left from 3 to 1, so the 3 still on the label shows that the
    // pane was not redrawn.
    trials({trial(10101, 0, 0, false)}, 1);
    EXPECT_EQ(textAt(root_, 58589), "3") << "the pane kept what it showed";
}

TEST_F(PetPracticeTest, APastEndShowsZeroAndItsTimerEndsAtOnce) {
    // The end is five seconds gone, and the difference of -5 is shown as zero.
    trials({trial(10101, 1, 1'800'000'000 - 5, false)});
    ASSERT_TRUE(open());
    EXPECT_EQ(textAt(root_, kCountdown), "00:00:00");
    // A timer that kept running would step below zero in this second.
    frames(1, 1.0f);
    EXPECT_EQ(textAt(root_, kCountdown), "00:00:00");
}

TEST_F(PetPracticeTest, RequestsAskTheirConfirmationsAndPrices) {
    // In order: three trials left, one bought, no free reset, seven resets bought. The running
    // trial is needed for the quick finish.
    trials({trial(10101, 1, 1'800'000'000 + 60, false)}, 3, 1, 0, 7);
    ASSERT_TRUE(open());
    tap(at(root_, kQuick));
    ASSERT_TRUE(lastFuBenTrips());
    // The 20 is finishCostGold of reward row 1, not a price from the reset cost table.
    EXPECT_NE(lastFuBenTrips()->text.find("是否花费20元宝快速完成历练？"), std::string::npos);
    EXPECT_EQ(socket.count(make_cmd(19, 43)), 0) << "only on confirmation";
    // True presses the confirming button and false the other one; the request goes out from the
    // confirmation, not from the tap on the screen.
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.last<netData::stQueryExperienceQuick>(make_cmd(19, 43)).petid(), 10101);
    tap(at(root_, kBuy));
    // One trial bought leads to key 1, whose dwTimeCost is 20.
    EXPECT_NE(lastFuBenTrips()->text.find("是否花费20元宝购买一次历练次数？"), std::string::npos) << "one bought";
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.count(make_cmd(19, 45)), 1);

    // Nine bought trials have no key of their own, so the price stays at the 40 of key 2. The
    // trial is now idle, which the reset and the start below use.
    trials({trial(10101, 1, 0, false)}, 3, 9, 0, 7);
    tap(at(root_, kBuy));
    EXPECT_NE(lastFuBenTrips()->text.find("是否花费40元宝"), std::string::npos) << "past the table: its last row";
    fuBenTripsPress(false);
    tap(at(root_, kReset));
    // Seven bought resets are past the table as well and take dwCost 25 from key 2.
    EXPECT_NE(lastFuBenTrips()->text.find("花费25元宝重置当前历练"), std::string::npos) << "no free reset left";
    fuBenTripsPress(true);
    EXPECT_EQ(socket.last<netData::stQueryExperienceRest>(make_cmd(19, 47)).petid(), 10101);
    // The one change from the message before is a free reset, which still asks for confirmation
    // but without a price.
    trials({trial(10101, 1, 0, false)}, 3, 9, 1, 7);
    tap(at(root_, kReset));
    EXPECT_EQ(lastFuBenTrips()->text.find("花费"), std::string::npos) << "a free reset names no price";
    fuBenTripsPress(false);
    // Starting has no confirmation: the tap itself sends 19-41.
    tap(at(root_, kStart));
    EXPECT_EQ(socket.last<netData::stQueryExperience>(make_cmd(19, 41)).petid(), 10101);
}

TEST_F(PetPracticeTest, APriceTableWithoutKeyZeroAsksNothing) {
    // Only key 1 remains, while nothing has been bought yet, so the purchase looks for a key that
    // the table lacks.
    writeTable("mydb_ExperResetCost_tbl", R"({"1": {"dwTimeCost": 20, "dwCost": 15}})");
    trials({trial(10101, 1, 0, false)}, 3, 0, 0, 0);
    ASSERT_TRUE(open());
    // The number of dialogs is compared before and after, because a dialog left by an earlier test
    // could still be the last one.
    const int before = fuBenTripsCount();
    tap(at(root_, kBuy));
    EXPECT_EQ(fuBenTripsCount(), before);
    // The fallback for large counts works without key 0: 5 is past the end and gets the last row,
    // key 1.
    EXPECT_TRUE(experResetCost(5));
    EXPECT_EQ(experResetCost(5)->dwTimeCost, 20);
}

TEST_F(PetPracticeTest, TheClaimCapturesItsTrialForTheRewardDialog) {
    // The trial's power of 500 equals dwCombat of reward row 1, the boundary between the two
    // result texts.
    trials({trial(10101, 1, 0, true, 500)});
    ASSERT_TRUE(open());
    tap(at(root_, kClaim));
    EXPECT_EQ(socket.last<netData::stQueryExperienceReward>(make_cmd(19, 49)).petid(), 10101);
    // The screen is closed before the reward dialog opens, so the dialog depends on what the claim
    // stored in g_returnPetFight.
    CloseUI_PetPractice();
    EXPECT_EQ(g_returnPetFight().combat, 500) << "kept after closing";
    EXPECT_EQ(g_returnPetFight().rewardid, 1);

    std::vector<std::pair<int64_t, int64_t>> items;
    // Seven items with counts 1 to 7 and the one added below make eight cells, enough to start a
    // second row of five.
    for (int i = 0; i < 7; ++i) items.emplace_back(11101 + i, i + 1);
    items.emplace_back(9399999, 100);
    engine::Node* dialog = push(UI_PetPracticeReward(items));
    ASSERT_TRUE(dialog);
    auto* list = dynamic_cast<engine::ListView*>(at(dialog, 21118));
    ASSERT_EQ(list->getItemCount(), 2u);
    // Equality counts as enough, so fightEnoughDesc is used, not fightLessDesc.
    EXPECT_EQ(textUnder(list->getItem(0)), "灵狐大获全胜") << "a power equal to the recommended one";
    engine::Node* grid = list->getItem(1);
    // Eight cells take two rows of 90, and the grid is one row taller than its cells: 3 * 90 =
    // 270.
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 270);
    ASSERT_EQ(grid->getChildren().size(), 8u);
    // Columns are 95 apart starting at 20, and rows rise from the bottom. Cell 0 is in the upper
    // row at y 90; cell 6 is in column 1 of the lower row, at x 95 + 20 = 115 and y 0.
    EXPECT_FLOAT_EQ(grid->getChildren()[0]->getPositionX(), 20);
    EXPECT_FLOAT_EQ(grid->getChildren()[0]->getPositionY(), 90);
    EXPECT_FLOAT_EQ(grid->getChildren()[6]->getPositionX(), 115);
    EXPECT_FLOAT_EQ(grid->getChildren()[6]->getPositionY(), 0);
    CloseUI_PetPracticeReward();

    dialog = push(UI_PetPracticeReward({}));
    list = dynamic_cast<engine::ListView*>(at(dialog, 21118));
    EXPECT_EQ(list->getItemCount(), 1u) << "no items: the text line alone";
    CloseUI_PetPracticeReward();

    // A long reward: the grid keeps the height of all its rows but holds the cells of the rows
    // the list shows, and scrolling brings the others in.
    items.clear();
    // The ids repeat every seven items but the counts run from 1 to 1000, so the count text
    // identifies a cell.
    for (int i = 0; i < 1000; ++i) items.emplace_back(11101 + i % 7, i + 1);
    dialog = push(UI_PetPracticeReward(items));
    list = dynamic_cast<engine::ListView*>(at(dialog, 21118));
    grid = list->getItem(1);
    // 1000 items in rows of five make 200 rows, plus the extra one.
    EXPECT_FLOAT_EQ(grid->getContentSize().height, 201 * 90);
    // The children are read anew on each call, since scrolling exchanges the cells under the same
    // grid.
    const auto counts = [&grid] {
        std::vector<std::string> out;
        for (const auto& cell : grid->getChildren()) out.push_back(textUnder(cell.get()));
        return out;
    };
    ASSERT_FALSE(counts().empty());
    EXPECT_LE(counts().size(), 35u) << "the five rows in sight at most, and one more on each side";
    EXPECT_EQ(counts().front(), "1");
    // The scroll takes 0.2 seconds, so frames have to run before the cells at the end can be
    // looked for.
    list->scrollToBottom(0.2f, false);
    frames(30);
    ASSERT_LE(grid->getChildren().size(), 35u);
    const std::vector<std::string> atEnd = counts();
    EXPECT_NE(std::find(atEnd.begin(), atEnd.end(), "1000"), atEnd.end()) << "the last row came in";
    EXPECT_EQ(std::find(atEnd.begin(), atEnd.end(), "1"), atEnd.end()) << "the first row went";
    // Item 1000 stands in the last column of the bottom row: x is 4 * 95 + 20 = 400 and y is 0.
    const engine::Node* last = grid->getChildren().back().get();
    EXPECT_FLOAT_EQ(last->getPositionX(), 4 * 95 + 20);
    EXPECT_FLOAT_EQ(last->getPositionY(), 0);
}

TEST_F(PetPracticeTest, ThePreviewShowsTheFirstEightAndReopeningSelectsTheFirstPet) {
    trials({trial(10101, 1, 0, false)});
    ASSERT_TRUE(open());
    tap(at(root_, kPreview));
    EXPECT_TRUE(GetVisibleUI_PetRewardShow().has_value());
    // The preview opened by the button is closed first, so that the next one is built from the
    // list given here.
    CloseUI_PetRewardShow();
    engine::Node* preview = push(UI_PetRewardShow({"11101", "11103", "11104", "11109", "11110", "11111", "10017",
                                                   "9399999", "11102"}));
    ASSERT_TRUE(preview);
    // The slots are tagged 11 to 18. Nine ids were passed, so the ninth, 11102, finds no slot, and
    // no slot holds more than one child.
    for (int slot = 11; slot <= 18; ++slot) EXPECT_EQ(at(preview, slot)->getChildrenCount(), 1u) << slot;
    CloseUI_PetPractice();
    ASSERT_TRUE(open());
    // The selection is written to g_returnPetFight on opening, without a tap on a head.
    EXPECT_EQ(g_returnPetFight().petId, 10101);
}

}  // namespace
