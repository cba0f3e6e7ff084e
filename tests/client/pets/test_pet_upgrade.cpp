// The pet step-up panel: when it opens, its two columns with their stars and skills, the
// attribute rows and scroll arrows, the cost with the alternative material, the request and
// the success that moves it on or closes it at the top step.
#include <gtest/gtest.h>

#include "PetGrowthFixture.h"
#include "client/frame/Commands.h"
#include "client/items/BagCell.h"
#include "engine/ui/ImageView.h"
#include "client/effects/FrameTables.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::PetGrowthFixture;
using testsupport::textUnder;

// kCount is the held and needed amount of the material whose cell sits in kMaterial; kStepUp sends
// the request once that amount suffices.
constexpr int kClose = 29846, kStepUp = 41032, kAttrList = 13815, kCount = 36131, kMaterial = 44835;

class PetUpgradeTest : public PetGrowthFixture {
protected:
    engine::Node* open(int64_t id) { return root_ = push(UI_PetUpgrade(&pet(id))); }
    engine::Node* root_ = nullptr;
    // The star row beside a face frame: the sprite files in order.
    std::vector<std::string> stars(int faceTag) {
        std::vector<std::string> out;
        engine::Node* face = at(root_, faceTag);
        for (const auto& child : face->getParent()->getChildren()) {
            if (child->getLocalZOrder() != 3 || child->getChildren().empty()) continue;
            // The comparison is exact, so the panel has to compute the row's height with the same
            // expression.
            if (child->getPositionY() != face->getPositionY() + face->getContentSize().height / 2) continue;
            if (child->getPositionX() < face->getPositionX() || child->getPositionX() > face->getPositionX() + 150) continue;
            for (const auto& star : child->getChildren()) {
                out.push_back(dynamic_cast<engine::ImageView*>(star.get())->getFile());
            }
        }
        return out;
    }
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(at(root_, kAttrList));
        for (size_t i = 0; i < list->getItemCount(); ++i) out.push_back(textUnder(list->getItem(i)));
        return out;
    }
};

// A big star stands for five steps and a small one for one: step 4 is four small stars, step 5 one
// big, step 6 a big and a small.
constexpr const char* kBig = "res/UIEditor/zerarurezudare/Pet/cw_02_3.png";
constexpr const char* kSmall = "res/UIEditor/zerarurezudare/Pet/cw_02.png";

TEST_F(PetUpgradeTest, OpensOnlyForARecordWithANextStep) {
    EXPECT_EQ(UI_PetUpgrade(nullptr), nullptr);
    // Step 6 has nothing above it, so the opening is refused although the pet is owned.
    EXPECT_EQ(UI_PetUpgrade(&owned(10101, 6)), nullptr) << "at the top step";
    // The pet is set back to step 2, where the step after it is missing from the table. This is a
    // different refusal from being at the top.
    owned(10101, 2);
    EXPECT_EQ(UI_PetUpgrade(&pet(10101)), nullptr) << "step 3 has no row";
    EXPECT_FALSE(GetVisibleUI_PetUpgrade().has_value());
    ASSERT_TRUE(open(10103));
    EXPECT_EQ(UI_PetUpgrade(&pet(10103)), nullptr) << "already open";
}

TEST_F(PetUpgradeTest, TheColumnsShowBothStepsWithStarsAndTheirSkills) {
    owned(10101, 4);
    ASSERT_TRUE(open(10101));
    EXPECT_EQ(textAt(root_, 43242), "灵狐");
    // Each column colours the same name by its own step, 4 for the present and 5 for the next.
    EXPECT_EQ(colourOf(at(root_, 43242), "灵狐"), *g_petName_color[4]);
    EXPECT_EQ(colourOf(at(root_, 12827), "灵狐"), *g_petName_color[5]);
    // Frame 13030 belongs to the present step and 47107 to the next.
    EXPECT_EQ(stars(13030), std::vector<std::string>(4, kSmall));
    EXPECT_EQ(stars(47107), std::vector<std::string>{kBig});
    auto* face = dynamic_cast<engine::ImageView*>(at(root_, 13030)->getChildByName("face"));
    ASSERT_TRUE(face);
    EXPECT_EQ(face->getFile(), "res/img/Face/6101.png");
    EXPECT_EQ(textAt(root_, 34441), "4");
    EXPECT_EQ(textAt(root_, 14019), "4") << "no level-5 row: the present skill stands in";
    for (int tag : {3173, 47341, 24358, 23562, 1714, 40977, 3870, 49857, 49008, 21382}) {
        EXPECT_FALSE(shown(root_, tag)) << tag;
    }
    // Stepped up to 5: the present skill has no level-5 row, its first row stands in.
    netData::stUpdatePetsInfo msg;
    *msg.add__updates() = record(10101, 19101, 5, 0);
    // The record is moved to step 5 by 19-3 before 19-9 reports the success. The panel redraws
    // from the record, so the reverse order would draw step 4 again.
    socket.feed(make_cmd(19, 3), msg);
    netData::stUpgradePetLevelRet ok;
    ok.set__errcode(0);
    socket.feed(make_cmd(19, 9), ok);
    EXPECT_EQ(textAt(root_, 34441), "1");
    EXPECT_EQ(textAt(root_, 14019), "6");
    EXPECT_EQ(stars(13030), std::vector<std::string>{kBig});
    EXPECT_EQ(stars(47107), (std::vector<std::string>{kBig, kSmall}));
}

TEST_F(PetUpgradeTest, RowsListTheNextStepsAttributesAgainstThePresentOnes) {
    owned(10101, 4);
    ASSERT_TRUE(open(10101));
    // Step 5 drops defence, keeps attack, life and damage bonus and adds the attack bonus.
    EXPECT_EQ(rows(), (std::vector<std::string>{"攻击:120 80", "生命:900 300", "伤害加成:1% 1.5%", "攻击加成:0% 1.5%"}));
    engine::Node* parent = at(root_, kAttrList)->getParent();
    // Four rows are enough to bring the arrows. The list starts at its top, so only the downward
    // one is visible.
    ASSERT_TRUE(parent->getChildByName("directive_img_down"));
    EXPECT_TRUE(parent->getChildByName("directive_img_down")->isVisible());
    EXPECT_FALSE(parent->getChildByName("directive_img_up")->isVisible());
    // The panel refuses to open twice, so it is closed before the tiger's turn.
    CloseUI_PetUpgrade();

    owned(10103, 1);
    ASSERT_TRUE(open(10103));
    EXPECT_EQ(rows().size(), 3u);
    EXPECT_FALSE(at(root_, kAttrList)->getParent()->getChildByName("directive_img_down")) << "three attributes";
    EXPECT_FALSE(at(root_, 13030)->getChildByName("face")) << "a skill without rows leaves the columns empty";
}

TEST_F(PetUpgradeTest, TheCostCountsTheAlternativeMaterialAndGatesTheRequest) {
    owned(10101, 4);
    // Three of the material 11101 and one of the alternative 11111 count together as 4 of the 5
    // needed.
    holdInBag(11101, 3);
    holdInBag(11111, 1);
    ASSERT_TRUE(open(10101));
    EXPECT_EQ(textAt(root_, kCount), "4/5");
    EXPECT_EQ(colourOf(at(root_, kCount), "4"), g_color.Red);
    auto* cell = dynamic_cast<CBagCell*>(at(root_, kMaterial)->getChildByName("icon"));
    ASSERT_TRUE(cell);
    // The cell shows the main material even though the count includes the alternative.
    EXPECT_EQ(cell->modelId(), 11101);
    EXPECT_FALSE(cell->isTouchEnabled());
    tap(at(root_, kStepUp));
    // One piece short: the press shows a message and sends no request.
    EXPECT_EQ(lastMsg(), 38015);
    EXPECT_EQ(socket.count(make_cmd(19, 8)), 0);

    // This adds to the one already held, making 3 + 2 = 5, exactly enough.
    holdInBag(11111, 1);
    UpdateUI_PetUpgrade();
    EXPECT_EQ(textAt(root_, kCount), "5/5");
    EXPECT_EQ(colourOf(at(root_, kCount), "5"), g_color.Green);
    tap(at(root_, kStepUp));
    tap(at(root_, kStepUp));
    EXPECT_EQ(socket.count(make_cmd(19, 8)), 2) << "no lock while a reply is awaited";
    // The request names the pet by its guid 19101, not by the number 10101.
    EXPECT_EQ(socket.last<netData::stUpgradePetLevel>(make_cmd(19, 8))._petguid(), 19101);
    CloseUI_PetUpgrade();

    owned(10103, 1);
    // The bag now holds seven of 11111, yet the count below stays at 3, since this pet's cost
    // names no alternative.
    holdInBag(11111, 5);
    ASSERT_TRUE(open(10103));
    EXPECT_EQ(textAt(root_, kCount), "3/2") << "a single LevelUpItem pair adds nothing";
}

TEST_F(PetUpgradeTest, SuccessMovesOnAndClosesAtTheTopStep) {
    g_success();
    owned(10101, 5);
    ASSERT_TRUE(open(10101));
    // An effect entry of a single frame, so that the success has something to play.
    const std::string frame = R"({"Effect_Action/pet_jinjie": {"mw": 64, "mh": 64, "mwc": 1, "mhc": 1,
                                  "group": [{"t": 6, "x": 0, "y": 0, "w": 64, "h": 64}]}})";
    ASSERT_EQ(loadEffectAniText(frame, "test"), 1);
    // Taken while the panel is open. Losing the panel and gaining the effect leaves the number of
    // children unchanged.
    const size_t before = scene->getChildrenCount();
    netData::stUpdatePetsInfo msg;
    *msg.add__updates() = record(10101, 19101, 6, 0);
    socket.feed(make_cmd(19, 3), msg);
    netData::stUpgradePetLevelRet ok;
    // The reply is sent without setting its code, and it counts as a success. The record already
    // stands at step 6, so the panel closes instead of moving on.
    socket.feed(make_cmd(19, 9), ok);
    EXPECT_FALSE(GetVisibleUI_PetUpgrade().has_value()) << "step 6 is the top";
    ASSERT_EQ(scene->getChildrenCount(), before) << "the panel went and the effect came";
    EXPECT_EQ(scene->getChildren().back()->getLocalZOrder(), 3);
    // The table is shared, so the entry is removed to keep it out of later tests.
    clearEffectAniTable();

    owned(10101, 4);
    ASSERT_TRUE(open(10101));
    tap(at(root_, kClose));
    EXPECT_FALSE(GetVisibleUI_PetUpgrade().has_value());
}

}  // namespace
