// The pet growth screens drawn by the window backend at the design size: the step-up panel at
// steps 4 to 5 with its scroll arrows, the training panel with four rows and both pills, the
// spirit screen at level 13 and its bonus popup at levels 0 and 5, the trial screen in its four
// states, the trial reward dialog with two rows of items and the preview with eight slots, the
// bond skills on a learned skill at level 3, one not learned and one at level 5, the
// recruitable-pets popup with two and with four faces, and the help page.
#include <gtest/gtest.h>

#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetPractice.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/texture/TextureCache.h"
#include "render/ItemData.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped pets with the fox 10101 at step 4 (spirit level 13), the tiger 10103 and the
// turtle 10104 recruited, a role of level 120 with the bond skills 50000 at 3 and 50002 at 5,
// and some materials in the bag.
class GrowthFrame {
public:
    GrowthFrame() {
        declarePetTables();
        declareTrialTables();
        for (const char* t : {"mydb_chongwu_tbl", "mydb_lingxiu_tbl", "mydb_PetCul_tbl", "mydb_skill_tbl",
                              "mydb_Skill_LearnConfig_tbl", "wx2_mydb_monster_tbl", "mydb_ExperReward_tbl",
                              "mydb_ExperResetCost_tbl"}) {
            loadDataTable(t);
        }
        rendertest::requireModules({"src/config/mydb_item_base_tbl"});
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        Actor_Data role;
        role.Attribute->Level = 120;
        role.nRealmLvl = 14;
        role.Attribute->Skill = {Actor_Skill_Data{.nID = 50000, .nLevel = 3, .nSkillBelong = 10},
                                 Actor_Skill_Data{.nID = 50002, .nLevel = 5, .nSkillBelong = 10}};
        Player_AddPlayer(playerActorKey(1), std::move(role), true);
        netData::stSendAllPetsInfo all;
        for (const auto& [id, step] : {std::pair{10101, 4}, std::pair{10103, 1}, std::pair{10104, 2}}) {
            netData::stPetInstanceData* r = all.add_infos();
            r->set__type(1);
            r->set__level(step);
            r->set__petnumber(id);
            r->set__i64guid(880000 + id);
        }
        PetDataManage->setAllPetData(&all.infos());
        Pet_Data& fox = *PetDataManage->getPetById(10101);
        fox.soullev = 13;
        fox.AttProperty = {{1, 60}, {2, 30}, {5, 400}, {15, 100}};
        int64_t id = 700000001;
        for (const auto& [model, count] : {std::pair{11101, 3}, std::pair{11111, 1}, std::pair{11109, 12},
                                           std::pair{11110, 4}, std::pair{11103, 20}, std::pair{10017, 5}}) {
            Item_Data& item = Item_Create(id++, model);
            item.btLocation = 3;
            item.dwCount = count;
        }
    }
    ~GrowthFrame() { engine::textureCache().removeAll(); }
    GrowthFrame(const GrowthFrame&) = delete;
    GrowthFrame& operator=(const GrowthFrame&) = delete;

    Pet_Data& pet(int64_t id) { return *PetDataManage->getPetById(id); }
};

netData::stPetExperience trial(int pet, int reward, int64_t endtime, bool finished) {
    netData::stPetExperience t;
    t.set_petid(pet);
    t.set_rewardid(reward);
    t.set_endtime(static_cast<int32_t>(endtime));
    t.set_bfinish(finished);
    return t;
}

}  // namespace

TEST_F(render_pictures, PetStepUpFromStepFourWithScrollArrows) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    PushUI(UI_PetUpgrade(&data.pet(10101)));
    expectScreen("pet_upgrade", 2);
    CloseUI_PetUpgrade();
}

TEST_F(render_pictures, PetTrainingWithFourRowsAndBothPills) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    PushUI(UI_PetTrain(&data.pet(10101)));
    expectScreen("pet_train", 2);
    CloseUI_PetTrain();
}

TEST_F(render_pictures, PetSpiritAtLevelThirteenAndTheBonusPopups) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    PushUI(UI_PetLingXiu01(&data.pet(10101)));
    expectScreen("pet_lingxiu", 2);
    CloseUI_PetLingXiu01();
    data.pet(10101).soullev = 0;
    PushUI(UI_PetLingXiu02(&data.pet(10101)));
    expectScreen("pet_lingxiu_bonus_0", 2);
    CloseUI_PetLingXiu02();
    data.pet(10101).soullev = 5;
    PushUI(UI_PetLingXiu02(&data.pet(10101)));
    expectScreen("pet_lingxiu_bonus_5", 2);
    CloseUI_PetLingXiu02();
}

TEST_F(render_pictures, PetTrialsInTheirFourStates) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    const int64_t now = engine::clock().epochSeconds();
    netData::stAllPetExperience all;
    *all.add_petinfos() = trial(10101, 1, now + 3 * 3600 + 125, false);
    *all.add_petinfos() = trial(10103, 2, 0, true);
    *all.add_petinfos() = trial(10104, 3, 0, false);
    all.set_lefttimes(2);
    all.set_resettimes(1);
    all.set_totalpet(1);
    CallBack_19_51(all);
    PushUI(UI_PetPractice());
    expectScreen("pet_practice_running", 2);
    // The finished and the idle pane.
    PetDataManage->getPetById(10101)->praInfo->bfinish = true;
    UpdateUI_PetPractice();
    expectScreen("pet_practice_finished", 2);
    PetDataManage->getPetById(10101)->praInfo->bfinish = false;
    PetDataManage->getPetById(10101)->praInfo->endtime = 0;
    UpdateUI_PetPractice();
    expectScreen("pet_practice_idle", 2);
    CloseUI_PetPractice();
}

TEST_F(render_pictures, PetTrialRewardWithTwoRowsAndThePreview) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    PushUI(UI_PetPracticeReward({{11101, 2}, {11103, 1}, {11104, 3}, {11109, 5}, {11110, 1}, {10017, 2},
                                 {9399999, 5000}}));
    expectScreen("pet_practice_reward", 2);
    CloseUI_PetPracticeReward();
    PushUI(UI_PetRewardShow({"11101", "11103", "11104", "11109", "11110", "11111", "10017", "9399999", "11102"}));
    expectScreen("pet_practice_preview", 2);
    CloseUI_PetRewardShow();
}

TEST_F(render_pictures, PetBondSkillsLearnedNotLearnedAndAtTheTop) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    PushUI(UI_JiBan_LvUp());
    frames(15);
    expectScreen("pet_jiban_learned", 2);
    CloseUI_JiBan_LvUp();
    PushUI(UI_JiBan_LvUp());
    // Tab 2 (not learned) and tab 3 (level 5), as a tap selects them.
    for (const auto& [tab, name] : {std::pair{2, "pet_jiban_not_learned"}, std::pair{3, "pet_jiban_top"}}) {
        engine::Node* root = getJiBanNode();
        ASSERT_TRUE(root);
        rendertest::tapCentre(FindWidByTag(root, 20 + tab));
        frames(15);
        expectScreen(name, 2);
    }
    CloseUI_JiBan_LvUp();
}

TEST_F(render_pictures, PetRecruitablePopupWithTwoAndFourFacesAndTheHelpPage) {
    rendertest::ScreenFrame frame;
    GrowthFrame data;
    PushUI(UI_PetEmploy({10104, 10108}));
    expectScreen("pet_employ_2", 2);
    CloseUI_PetEmploy();
    frames(60);
    PushUI(UI_PetEmploy({10104, 10108, 10110, 10103}));
    expectScreen("pet_employ_4", 2);
    CloseUI_PetEmploy();
    frames(60);
    PushUI(UI_PetTips());
    expectScreen("pet_tips", 2);
    CloseUI_PetTips();
}
