// The biography model: built from the two tables, its states derived from the first entry of
// each report alone, and left alone by reports it cannot place.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "client/quests/BiographyData.h"
#include "client/quests/BiographyFixture.h"

using namespace client;

namespace {

using BS = BiographyStatus;
using QS = QuestStatus;

// Feeds hand-made reports to the biography model and compares the states of all its records at
// once. SetUp swaps the shipped tables for five small biographies and registers again, since the
// model takes its records from the tables at registration. sync() then hands a report's entries
// straight to the model, without the message callback, and states() flattens the result into one
// map. Tests that need a clean start within their body register once more, which drops the states
// of earlier reports.
class BiographyDataTest : public testsupport::BiographyFixture {
protected:
    void SetUp() override {
        BiographyFixture::SetUp();
        writeTable("mydb_zhuanji_tbl", R"({"1": {"BiographyName": "一"}, "2": {"BiographyName": "二"},
            "3": {"BiographyName": "三"}, "4": {"BiographyName": "四"}, "5": {"BiographyName": "五"}})");
        // Biography 5 has no quests, and quest 901 belongs to a biography 9 that does not exist.
        // Row 303 is written before 301 and 302, so the expected states hold only if quests are
        // ranked by id and not by their place in the text.
        writeTable("mydb_MemoirQuest_tbl", R"({
            "101": {"Attribution": 1, "dwQuestType": 0, "dwBegNpcID": 7, "dwEndNpcID": 8},
            "102": {"Attribution": 1, "dwQuestType": 121, "dwMonID": 40001},
            "201": {"Attribution": 2}, "202": {"Attribution": 2},
            "303": {"Attribution": 3}, "301": {"Attribution": 3}, "302": {"Attribution": 3},
            "401": {"Attribution": 4},
            "901": {"Attribution": 9}})");
        // The base SetUp has already registered a model built from the shipped tables; this call
        // replaces it and must come after both writes.
        Biography_RegisterMsg();
    }
    // Fetched anew on each call, so that it reaches the current model after a registration.
    static CBiographyData& model() { return *BiographyInfoManage(); }
    static void sync(std::vector<netData::stMemoirQuestInfo> infos) {
        model().syncData(report(std::move(infos)).info());
    }
    // Every biography's state and every quest's state, as one comparable picture.
    static std::map<int64_t, int> states() {
        // Biographies (1 to 5) and quests (101 and up) can share one map because their ids do not
        // overlap.
        std::map<int64_t, int> out;
        for (const Biography_Data& b : model().getBiographyList()) {
            out[b.id] = static_cast<int>(b.state);
            for (const Biography_Quest_Data& q : b.QuestList) out[q.nQuestID] = static_cast<int>(q.btQuestState);
        }
        return out;
    }
};

TEST_F(BiographyDataTest, BuildsOneRecordPerBiographyWithItsQuests) {
    const auto& list = model().getBiographyList();
    ASSERT_EQ(list.size(), 5u);
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].id, static_cast<int64_t>(i) + 1);
        EXPECT_EQ(list[i].state, BS::Status_Disabled);
        EXPECT_EQ(list[i].currentQuestId, 0);
    }
    EXPECT_EQ(list[1].baseInfo.text("BiographyName"), "二");
    ASSERT_TRUE(model().getQuestListByBiographyId(3));
    EXPECT_EQ(model().getQuestListByBiographyId(3)->size(), 3u);
    ASSERT_TRUE(model().getQuestListByBiographyId(5)) << "a biography without quests has an empty list";
    EXPECT_TRUE(model().getQuestListByBiographyId(5)->empty());
    // An unknown biography gives null, unlike biography 5 above, whose list exists but is empty.
    EXPECT_EQ(model().getQuestListByBiographyId(6), nullptr);
    EXPECT_EQ(model().getQuestDataById(999), nullptr);
    EXPECT_EQ(model().getQuestDataById(901), nullptr) << "a quest of no biography is in no list";
    const Biography_Quest_Data* q = model().getQuestDataById(101);
    ASSERT_TRUE(q);
    EXPECT_EQ(q->btQuestState, QS::Status_Disabled);
    EXPECT_EQ(q->dwBegNpcID, 7);
    EXPECT_EQ(q->dwEndNpcID, 8);
    EXPECT_EQ(model().getQuestDataById(102)->dwMonId, 40001) << "dwMonID of the row";
    EXPECT_EQ(model().getQuestDataById(102)->dwQuestType, 121);
}

TEST_F(BiographyDataTest, TheFirstEntryOfAReportDecidesEveryState) {
    // The states as numbers: disabled, not accepted, in progress, finished. Biographies and quests
    // use the same values here, though only quests take N.
    constexpr int D = -1, N = 0, I = 1, F = 2;
    struct Case {
        const char* what;
        std::vector<netData::stMemoirQuestInfo> report;
        std::map<int64_t, int> expected;
        int64_t current3;
    };
    // A single entry places the whole line. With quest 302 in progress, everything before it is
    // finished, including 301 in the same biography, and everything after it is disabled. State 3
    // on the last quest, 303, finishes biography 3 but does not open biography 4. State 2 on the
    // last quest, 102, finishes the quest and yet leaves biography 1 in progress. An offer, state
    // 0, already puts its biography in progress.
    const Case cases[] = {
        {"quest 2 of biography 3 in progress",
         {info(302, 1)},
         {{1, F}, {101, F}, {102, F}, {2, F}, {201, F}, {202, F},
          {3, I}, {301, F}, {302, I}, {303, D}, {4, D}, {401, D}, {5, D}},
         302},
        {"the last quest ended",
         {info(303, 3)},
         {{1, F}, {101, F}, {102, F}, {2, F}, {201, F}, {202, F},
          {3, F}, {301, F}, {302, F}, {303, F}, {4, D}, {401, D}, {5, D}},
         303},
        {"not accepted yet",
         {info(301, 0)},
         {{1, F}, {101, F}, {102, F}, {2, F}, {201, F}, {202, F},
          {3, I}, {301, N}, {302, D}, {303, D}, {4, D}, {401, D}, {5, D}},
         301},
        {"only the first of several entries",
         {info(102, 2), info(401, 1)},
         {{1, I}, {101, F}, {102, F}, {2, D}, {201, D}, {202, D},
          {3, D}, {301, D}, {302, D}, {303, D}, {4, D}, {401, D}, {5, D}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from disabled states, so nothing left by the case before can make it
        // pass.
        Biography_RegisterMsg();
        sync(c.report);
        EXPECT_EQ(states(), c.expected);
        EXPECT_EQ(model().getBiography(3)->currentQuestId, c.current3);
    }
}

TEST_F(BiographyDataTest, ReportsItCannotPlaceChangeNothingOrCloseEveryBiography) {
    // Starts from a mixed picture, so that a report which wrongly reset the model would show up as
    // a difference.
    sync({info(302, 1)});
    const auto before = states();
    sync({});
    EXPECT_EQ(states(), before) << "an empty list";
    sync({info(999, 1)});
    EXPECT_EQ(states(), before) << "a quest without its row";
    sync({info(301, 7)});
    EXPECT_EQ(states(), before) << "a state past 3";
    EXPECT_GT(log.count("unknown state 7"), 0);
    // Quest 901 has a row, unlike 999, so the report is taken; but its biography 9 matches no
    // record, and so every biography becomes disabled.
    sync({info(901, 1)});
    for (const Biography_Data& b : model().getBiographyList()) {
        EXPECT_EQ(b.state, BS::Status_Disabled) << "biography " << b.id << " when none is current";
    }
    // Still finished from the first report, since only the biographies were touched.
    EXPECT_EQ(model().getQuestDataById(301)->btQuestState, QS::Status_Fin) << "quests keep their states";
}

TEST_F(BiographyDataTest, RegistrationMakesAFreshModel) {
    sync({info(302, 1)});
    Biography_RegisterMsg();
    EXPECT_EQ(model().getBiography(3)->state, BS::Status_Disabled);
    EXPECT_EQ(model().getQuestDataById(301)->btQuestState, QS::Status_Disabled);
}

}  // namespace
