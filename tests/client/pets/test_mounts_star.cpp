// The mount star panel: the gain rows, the two pictures or one in the middle, the count, the
// checks of the star-up button, the burst below the top star and the close at the top star.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

constexpr int kStarUp = 47964, kGains = 33081, kPictures = 27279, kCount = 16864, kClose = 33235;

class MountsStarTest : public MountsFixture {
protected:
    void SetUp() override {
        MountsFixture::SetUp();
        ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_cells.json"), 0);
        messageRows({380179});
    }
    engine::Node* open(int64_t id) {
        root_ = UI_Mounts_UpStar(mounts().getOneMountsData(id));
        if (root_) scene->addChild(root_);
        frames(1);
        return root_;
    }
    std::vector<std::string> gains() const {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTagEx(root_, kGains));
        if (!list) return out;
        for (engine::Widget* row : list->getItems()) out.push_back(laidText(row));
        return out;
    }
    engine::Node* root_ = nullptr;
};

TEST_F(MountsStarTest, GainsPicturesAndCountFollowTheCurrentAndNextStarRows) {
    allRides({info(100, 1, 0, 1)}, 0);
    ASSERT_TRUE(open(100));
    EXPECT_FALSE(UI_Mounts_UpStar(mounts().getOneMountsData(100))) << "nothing while open";
    // Star 1 adds attack 50; star 2 attack 80 and skill damage 10 (no row: only the next has it).
    EXPECT_EQ(gains(), (std::vector<std::string>{AffixexToAttrTypeStr.at(1) + ":5030", "飞升上限:5%3%"}));
    engine::Node* pictures = FindWidByTagEx(root_, kPictures);
    EXPECT_TRUE(pictures->getChildByTag(12)->isVisible()) << "looks 100 and 101: two pictures";
    EXPECT_EQ(pictures->getOpacity(), 255);
    EXPECT_EQ(laidText(FindWidByTagEx(root_, kCount)), "0/1");
    tap(FindWidByTagEx(root_, kStarUp));
    EXPECT_EQ(sysMsgRecentList().back()._sMsg, "材料不足");
    EXPECT_EQ(socket.count(make_cmd(19, 53)), 0);
    // Exactly the cost: sent; a successful reply below the top refreshes and bursts here.
    holdInBag(11401, 1);
    tap(FindWidByTagEx(root_, kStarUp));
    tap(FindWidByTagEx(root_, kStarUp));
    EXPECT_EQ(socket.count(make_cmd(19, 53)), 2) << "no guard against repeats";
    netData::stGradeRideStar_Ret up;
    *up.mutable_theinfo() = info(100, 1, 0, 2);
    socket.feed(make_cmd(19, 54), up);
    runMarkedRedraws();  // the screens and their bursts at the frame
    EXPECT_TRUE(pictures->getChildByTag(kMountsBurstTag)) << "the panel's burst";
    // Star 2 to 3 keep the look 101: one picture in the middle; the gains of star 3.
    EXPECT_FALSE(pictures->getChildByTag(12)->isVisible());
    EXPECT_EQ(pictures->getOpacity(), 0);
    EXPECT_FLOAT_EQ(pictures->getChildByTag(11)->getPositionX(), pictures->getContentSize().width / 2);
    EXPECT_EQ(gains(), (std::vector<std::string>{AffixexToAttrTypeStr.at(1) + ":8040",
                                                 AffixexToAttrTypeStr.at(3) + ":1010", "飞升上限:8%2%"}));
    // The star-up that reaches the top closes the panel.
    *up.mutable_theinfo() = info(100, 1, 0, 3);
    socket.feed(make_cmd(19, 54), up);
    runMarkedRedraws();  // the screens and their bursts at the frame
    EXPECT_FALSE(GetVisibleUI_Mounts_UpStar());
}

TEST_F(MountsStarTest, ACodeTheNextRowLacksShowsANegativeGain) {
    writeTable(kRideFlyTable, R"({
        "11": {"_RideID": 100, "_FlyLevel": 1, "Attr": "0-50|4-20", "_AddMaxValue": 500,
               "_CostItem": 11401, "_CostItemCount": 1, "_RideExtID": 100},
        "12": {"_RideID": 100, "_FlyLevel": 2, "Attr": "0-80", "_RideExtID": 101}})");
    allRides({info(100, 1, 0, 1)}, 0);
    ASSERT_TRUE(open(100));
    EXPECT_EQ(gains(), (std::vector<std::string>{AffixexToAttrTypeStr.at(1) + ":5030",
                                                 AffixexToAttrTypeStr.at(5) + ":20-20",
                                                 "飞升上限:5%-5%"}));
    tap(FindWidByTagEx(root_, kClose));
    EXPECT_FALSE(GetVisibleUI_Mounts_UpStar());
}

}  // namespace
