// The wing screens drawn by the window backend on the shipped rows and layouts: the wing list
// after the flip-in with a raised card, a badge and the arrows; the wing detail of an owned and
// of an unowned wing; the obtained popup with three wings; the step-up panel with the rate in
// each colour band and the card label; the bless-card prompt; the ascension panel at
// 1重10级 → 2重1级 with three materials and 80%; the bonus panel.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "about_pet.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/WingScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped wings with 20101 worn at step 2 and 20404 owned at step 1 at ascension level 10,
// a level-130 main role with a bag of wing materials and two bless cards.
class WingFrame {
public:
    WingFrame() {
        for (const char* t : {"mydb_chongwu_tbl", "mydb_yuhua_tbl", "mydb_skill_tbl", "mydb_Sysmsg_tbl"}) {
            loadDataTable(t);
        }
        EXPECT_TRUE(loadItemBaseTable());
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        for (const auto& [id, step, worn] : {std::tuple{20101, 2, 1}, std::tuple{20404, 1, 0}}) {
            netData::stPetInstanceData r;
            r.set__type(2);
            r.set__state(worn);
            r.set__level(step);
            r.set__petnumber(id);
            r.set__i64guid(9000 + id % 100);
            PetDataManage->setPetData(&r);
        }
        PetDataManage->setWingYuHuaLevById(9004, 10);
        Actor_Data role;
        role.Attribute->Level = 130;
        role.yb = 1000;
        Player_AddPlayer(playerActorKey(1), std::move(role), true);
        int64_t guid = 800000001;
        for (const auto& [item, count] : {std::pair{16000006, 7}, {16000029, 1}, {16000030, 2}, {11102, 3}}) {
            Item_Data& it = Item_Create(guid++, item);
            it.btLocation = 3;
            it.dwCount = count;
        }
    }
    ~WingFrame() { engine::textureCache().removeAll(); }
    WingFrame(const WingFrame&) = delete;
    WingFrame& operator=(const WingFrame&) = delete;

    Pet_Data* wing(int64_t id) const { return PetDataManage->getPetById(id); }

private:
    rendertest::ScreenFrame screen_;
};

}  // namespace

TEST_F(render_pictures, WingListAfterTheFlipIn) {
    WingFrame frame;
    PushUI(UI_WingMain(20404, nullptr));
    frames(240);
    settle();
    rendertest::expectPicture("wing_list", renderRunning());
    CloseUI_WingMain();
    frames(30);
}

TEST_F(render_pictures, WingDetailOfAnOwnedAndAnUnownedWing) {
    for (const auto& [id, picture] : {std::pair{20404, "wing_detail_owned"}, {20505, "wing_detail_unowned"}}) {
        SCOPED_TRACE(picture);
        WingFrame frame;
        PushUI(UI_WingDetail(frame.wing(id)));
        settle();
        rendertest::expectPicture(picture, renderRunning());
        CloseUI_WingDetail();
    }
}

TEST_F(render_pictures, WingObtainedPopupWithThreeWings) {
    WingFrame frame;
    PushUI(UI_WingNew({20202, 20303, 20505}));
    frames(90);
    settle();
    rendertest::expectPicture("wing_obtained", renderRunning());
    CloseUI_WingNew();
}

TEST_F(render_pictures, WingStepUpPanelInEachRateBand) {
    struct Case {
        int64_t bless, card;
        const char* picture;
    };
    for (const Case& c : {Case{300, 1, "wing_upgrade_red"}, Case{450, 0, "wing_upgrade_orange"},
                          Case{700, 0, "wing_upgrade_purple"}, Case{950, 0, "wing_upgrade_green"},
                          Case{1200, 0, "wing_upgrade_white"}}) {
        SCOPED_TRACE(c.picture);
        WingFrame frame;
        frame.wing(20404)->blessValue = c.bless;
        frame.wing(20404)->isUseBlessCard = c.card;
        PushUI(UI_WingUpgradeNew(frame.wing(20404)));
        // The bar eased to its value; the pulse at the same phase in every picture.
        frames(120);
        settle();
        rendertest::expectPicture(c.picture, renderRunning());
        CloseUI_WingUpgradeNew();
    }
}

TEST_F(render_pictures, WingBlessCardPrompt) {
    WingFrame frame;
    PushUI(UI_BlessingCardUse(nullptr));
    settle();
    rendertest::expectPicture("wing_bless_prompt", renderRunning());
    CloseUI_BlessingCardUse();
}

TEST_F(render_pictures, WingAscensionPanelAtAStageBoundaryAndTheBonusPanel) {
    WingFrame frame;
    PushUI(UI_Wing_YH_Fly(frame.wing(20404)));
    ASSERT_EQ(GetVisibleUI_Wing_YH_Fly(), std::optional<bool>(true));
    rendertest::tapCentre(FindWidByTagEx(engine::Director::instance().runningScene(), 29724));
    settle();
    rendertest::expectPicture("wing_ascension", renderRunning());
    CloseUI_Wing_YH_Fly();
    PushUI(UI_Wing_YH_Pro(frame.wing(20404)));
    settle();
    rendertest::expectPicture("wing_ascension_bonus", renderRunning());
    CloseUI_Wing_YH_Pro();
}
