// The pet training panel: its rows, snapshot and pills at opening, the two replies and the
// close that refreshes the detail once the panel is gone.
#include <gtest/gtest.h>

#include "PetGrowthFixture.h"
#include "client/frame/Commands.h"
#include "client/items/BagCell.h"
#include "client/pets/PetCell.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::PetGrowthFixture;
using testsupport::textUnder;

// Index 0 belongs to the pill of type 1 (11109) and index 1 to that of type 2 (11110).
constexpr int kClose = 22466, kCounts[] = {57538, 14459}, kNames[] = {59638, 61177}, kFrames[] = {38999, 12671};

class PetTrainTest : public PetGrowthFixture {
protected:
    void SetUp() override {
        PetGrowthFixture::SetUp();
        // Both rows belong to the fox. The tiger has none, which is what the test of the empty
        // pills relies on.
        writeTable("mydb_PetCul_tbl", R"({
            "1": {"nPetId": 10101, "type": 1, "nItem": "[11109,1]"},
            "2": {"nPetId": 10101, "type": 2, "nItem": "[11110,1]"}})");
        Pet_Data& fox = owned(10101, 4);
        // Keys are attribute types. The first three are plain numbers, while type 15 is in
        // hundredths of a percent, so its 40 is shown as 0.4%.
        fox.AttProperty = {{1, 10}, {2, 20}, {5, 30}, {15, 40}};
    }
    engine::Node* open(int64_t id) { return root_ = push(UI_PetTrain(&pet(id))); }
    // The shown rows' texts (value/cap), in list order.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        // With the panel closed root_ may point to a node that is gone, so it is not touched and
        // the result is empty. Widget 52112 only serves to reach the parent that holds the list.
        engine::Node* list = g_getUI_PetTrainMain() ? at(root_, 52112)->getParent() : nullptr;
        if (!list) return out;
        for (const auto& child : list->getChildren()) {
            auto* view = dynamic_cast<engine::ListView*>(child.get());
            if (!view) continue;
            for (size_t i = 0; i < view->getItemCount(); ++i) {
                out.push_back(textUnder(FindWidByTagEx(view->getItem(i), CPetCell6::kValueText)));
            }
        }
        return out;
    }
    // Builds a 19-22 reply for one pet. The message counts attribute types from 0 and the record
    // from 1, so a pair {0, 55} ends up in AttProperty[1].
    static netData::stPetFosterInfo values(int64_t petId, std::vector<std::pair<int, int>> pairs) {
        netData::stPetFosterInfo msg;
        netData::stPetCultData* data = msg.add_petcultinfos();
        data->set_npetid(static_cast<int32_t>(petId));
        for (auto [type, value] : pairs) {
            auto* p = data->add_npropsdata();
            p->set_proptype(type);
            p->set_curvalue(value);
        }
        return msg;
    }
    engine::Node* root_ = nullptr;
};

TEST_F(PetTrainTest, OpensWithARowPerAttributeTheSnapshotAndBothPills) {
    holdInBag(11109, 7);
    // A stale value that opening has to overwrite with the record's 10.
    g_PetAttProperty()[1] = 99;
    ASSERT_TRUE(open(10101));
    EXPECT_EQ(UI_PetTrain(&pet(10101)), nullptr) << "already open";
    // Each row pairs the present value with its cap, in the order of the attribute keys.
    EXPECT_EQ(rows(), (std::vector<std::string>{"10/60", "20/40", "30/300", "0.4%/2%"}));
    EXPECT_EQ(g_PetAttProperty().at(1), 10);
    EXPECT_EQ(g_PetAttProperty().at(15), 40);
    EXPECT_EQ(textAt(root_, kCounts[0]), "7");
    EXPECT_EQ(textAt(root_, kCounts[1]), "0");
    EXPECT_EQ(textAt(root_, kNames[0]), "普通培养丹");
    EXPECT_EQ(colourOf(at(root_, kNames[1]), "高级培养丹"), *g_quality_color[2]);
    auto* pill = dynamic_cast<CBagCell*>(at(root_, kFrames[0])->getChildByName("sender"));
    ASSERT_TRUE(pill);
    EXPECT_EQ(pill->modelId(), 11109);
    EXPECT_TRUE(pill->isTouchEnabled());
    EXPECT_TRUE(GetVisibleUI_PetTrain());
}

TEST_F(PetTrainTest, TheResultRewritesTheCountsAndTheValuesRefillTheRows) {
    messageRows({{38000, "ok"}});
    ASSERT_TRUE(open(10101));
    // The pills are added after opening, so the label can only reach 2 through the reply that
    // follows.
    holdInBag(11110, 2);
    netData::stPetCult refused;
    // A result of 24 is told as message 38024. The pill counts are rewritten for a refusal too,
    // while the attribute rows stay untouched.
    refused.set_retcode(24);
    socket.feed(make_cmd(19, 21), refused);
    EXPECT_EQ(lastMsg(), 38024);
    EXPECT_EQ(textAt(root_, kCounts[1]), "2");
    EXPECT_EQ(rows().front(), "10/60") << "the rows wait for 19-22";

    // The reply names the tiger while the fox is on show: the tiger's record changes and the
    // visible rows do not.
    socket.feed(make_cmd(19, 22), values(10103, {{0, 9}}));
    EXPECT_EQ(pet(10103).AttProperty.at(1), 9) << "another pet is stored";
    EXPECT_EQ(rows().front(), "10/60");
    // The same type for the shown pet changes the record, the first row and the snapshot together.
    socket.feed(make_cmd(19, 22), values(10101, {{0, 55}}));
    EXPECT_EQ(rows().front(), "55/60");
    EXPECT_EQ(g_PetAttProperty().at(1), 55) << "copied again after the refill";

    // After closing, a reply still reaches the record, but the snapshot keeps the 55 of the last
    // refill because only the panel copies it.
    CloseUI_PetTrain();
    socket.feed(make_cmd(19, 22), values(10101, {{0, 60}}));
    EXPECT_EQ(pet(10101).AttProperty.at(1), 60) << "stored while closed";
    EXPECT_EQ(g_PetAttProperty().at(1), 55);
}

TEST_F(PetTrainTest, APetWithoutPillRowsShowsEmptyPills) {
    Pet_Data& tiger = owned(10103, 1);
    // Three pills are in the bag, so the zero on the label comes from the missing table rows and
    // not from an empty bag.
    holdInBag(11109, 3);
    ASSERT_TRUE(open(tiger._Petnumber));
    EXPECT_FALSE(at(root_, kFrames[0])->getChildByName("sender"));
    // The update has to cope with pills that have no cell, just as the opening did.
    UpdateUI_PetTrain();
    EXPECT_EQ(textAt(root_, kCounts[0]), "0");
    EXPECT_EQ(textAt(root_, kCounts[1]), "0");
}

TEST_F(PetTrainTest, TheCloseButtonRefreshesTheDetailOnceThePanelIsGone) {
    // The detail is opened first and stays underneath, so it is there to be refreshed when the
    // training panel closes.
    engine::Node* detail = push(UI_PetDetail(&pet(10101)));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(open(10101));
    pet(10101).petMonsterInfo.dwMaxHP = 777;
    // The detail's update does nothing while the training panel is open, so the new 777 is not
    // shown yet.
    UpdateUI_PetDetail();
    EXPECT_EQ(textAt(detail, 334240), "宠物生命值：0") << "skipped under the panel";
    // The button is tapped instead of calling the close function, because the refresh belongs to
    // the button. It has to remove the panel before it updates the detail, or that update would be
    // skipped as above.
    tap(at(root_, kClose));
    EXPECT_FALSE(g_getUI_PetTrainMain());
    EXPECT_EQ(textAt(detail, 334240), "宠物生命值：777");
}

}  // namespace
