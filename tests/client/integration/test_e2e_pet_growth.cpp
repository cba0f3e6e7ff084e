// The pets' growth end to end against the pet-growth scenario: from the pet detail the
// step-up (a step, a refusal, the top step that closes the panel), the training (a refusal,
// then the new value), the spirit cultivation (a refusal naming the item, then a level), the
// trials opened by the skill bar's trial icon (resets free and paid, the start with its
// countdown, the finish at once, the claim with its reward dialog, a purchase), the bond skill raised with its effect; and, on a fresh
// account, the recruitable-pets popup that leads to the pet list.
#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetPractice.h"
#include "client/pets/PetScreens.h"
#include "client/skills/SkillHooks.h"
#include "client/support/NodeText.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kDetailStepUp = 18137, kDetailTrain = 36414, kDetailLingXiu = 21246;
constexpr int kStepUp = 41032, kCultivate = 41032, kOrdinary = 46801, kAdvanced = 25762;
constexpr int kStart = 62425, kReset = 7213, kQuick = 36919, kClaim = 5065, kBuy = 17426, kCountdown = 8940;
constexpr int kJiBanUpgrade = 34570, kJiBanEffect = 63546;

class PetGrowthEndToEndTest : public e2e::ClientPeerTest {
protected:
    static Pet_Data* pet(int64_t id) { return PetDataManage ? PetDataManage->getPetById(id) : nullptr; }
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("pet-growth.json"));
        ASSERT_TRUE(until([] { return pet(10101) && pet(10101)->isEmployed && pet(10101)->praInfo; }));
        keepShown({38015, 38024, 98002, 98006, 124000});
        int64_t id = 7900000001;
        for (const auto& [model, count] : {std::pair{11101, 20}, std::pair{11109, 5}, std::pair{11110, 5}}) {
            Item_Data& item = Item_Create(id++, model);
            item.btLocation = 3;
            item.dwCount = count;
        }
    }
    void openDetail() {
        PushUI(UI_PetDetail(pet(10101)));
        ASSERT_EQ(petDetailShownPet(), 10101);
    }
};

TEST_F(PetGrowthEndToEndTest, TheStepUpMovesOnIsRefusedAndClosesAtTheTop) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openDetail());
    tap(onScene(kDetailStepUp));
    ASSERT_TRUE(GetVisibleUI_PetUpgrade().has_value());
    tap(onScene(kStepUp));
    ASSERT_TRUE(peerGot(cmd(19, 8)));
    EXPECT_EQ(lastBody<netData::stUpgradePetLevel>(cmd(19, 8))._petguid(), 880101);
    ASSERT_TRUE(until([] { return pet(10101)->_Level == 4; }));
    run(0.5);
    EXPECT_TRUE(GetVisibleUI_PetUpgrade().has_value()) << "step 4 is not the top";
    tap(onScene(kStepUp));
    ASSERT_TRUE(until([] { return shown(38015); }));
    tap(onScene(kStepUp));
    ASSERT_TRUE(peerGot(cmd(19, 8), 3));
    ASSERT_TRUE(until([] { return !GetVisibleUI_PetUpgrade().has_value(); }));
    EXPECT_EQ(pet(10101)->_Level, 5);
}

TEST_F(PetGrowthEndToEndTest, TrainingIsRefusedThenRaisesTheValue) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openDetail());
    tap(onScene(kDetailTrain));
    ASSERT_TRUE(g_getUI_PetTrainMain());
    tap(onScene(kAdvanced));
    ASSERT_TRUE(peerGot(cmd(19, 21)));
    EXPECT_EQ(lastBody<netData::stPetCult>(cmd(19, 21)).ncultype(), 2);
    ASSERT_TRUE(until([] { return shown(38024); }));
    run(0.5);
    tap(onScene(kOrdinary));
    ASSERT_TRUE(peerGot(cmd(19, 21), 2));
    EXPECT_EQ(lastBody<netData::stPetCult>(cmd(19, 21)).npropid(), 0);
    ASSERT_TRUE(until([] { return pet(10101)->AttProperty[1] == 30; }));
    EXPECT_EQ(g_PetAttProperty()[1], 30) << "the open panel took the new values";
}

TEST_F(PetGrowthEndToEndTest, SpiritCultivationIsRefusedForItsItemThenRises) {
    ASSERT_NO_FATAL_FAILURE(enter());
    Player_GetPlayers()->Attribute->Level = 120;
    ASSERT_NO_FATAL_FAILURE(openDetail());
    tap(onScene(kDetailLingXiu));
    ASSERT_TRUE(GetVisibleUI_PetLingXiu01().has_value());
    tap(onScene(kCultivate));
    ASSERT_TRUE(peerGot(cmd(19, 30)));
    ASSERT_TRUE(until([] { return shown(98002); }));
    tap(onScene(kCultivate));
    ASSERT_TRUE(until([] { return pet(10101)->soullev == 3; }));
    ASSERT_TRUE(until([] { return shown(98006); }));
    EXPECT_TRUE(GetVisibleUI_PetLingXiu01().has_value());
}

TEST_F(PetGrowthEndToEndTest, TrialsAreResetStartedFinishedClaimedAndBought) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The skill bar's trial icon opens it as the HUD wires it.
    skillButtonHooks().openPetPractice();
    ASSERT_TRUE(GetVisibleUI_PetPractice().has_value());
    // The free reset, then the paid one.
    tap(onScene(kReset));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text.find("花费"), std::string::npos);
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(19, 47)));
    ASSERT_TRUE(until([] { return pet(10101)->resettimes == 0; }));
    tap(onScene(kReset));
    EXPECT_NE(lastFuBenTrips()->text.find("花费5元宝重置当前历练"), std::string::npos);
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return pet(10101)->buyPraRepTimes == 1; }));
    // The start and its countdown; the finish at once.
    tap(onScene(kStart));
    ASSERT_TRUE(until([] { return pet(10101)->praInfo->endtime > 0; }));
    EXPECT_TRUE(onScene(kCountdown)->isVisible());
    EXPECT_NE(testsupport::textUnder(onScene(kCountdown)), "00:00:00");
    tap(onScene(kQuick));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(19, 43)));
    ASSERT_TRUE(until([] { return pet(10101)->praInfo->bfinish; }));
    // The claim and its reward dialog; a purchase.
    tap(onScene(kClaim));
    ASSERT_TRUE(peerGot(cmd(19, 49)));
    ASSERT_TRUE(until([] { return GetVisibleUI_PetPracticeReward().has_value(); }));
    EXPECT_EQ(g_returnPetFight().combat, 700);
    CloseUI_PetPracticeReward();
    tap(onScene(kBuy));
    EXPECT_NE(lastFuBenTrips()->text.find("是否花费20元宝"), std::string::npos) << "one bought before";
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(until([] { return pet(10101)->buyPraTimes == 2; }));
}

TEST_F(PetGrowthEndToEndTest, TheBondSkillRisesWithItsEffect) {
    ASSERT_NO_FATAL_FAILURE(enter());
    Player_GetPlayers()->Attribute->Skill.push_back(Actor_Skill_Data{.nID = 50000, .nLevel = 1, .nSkillBelong = 10});
    PushUI(UI_JiBan_LvUp());
    ASSERT_TRUE(getJiBanNode());
    const size_t before = onScene(kJiBanEffect)->getChildrenCount();
    tap(onScene(kJiBanUpgrade));
    ASSERT_TRUE(peerGot(cmd(19, 27)));
    EXPECT_EQ(lastBody<netData::stUpgradeJBSkill>(cmd(19, 27)).skillid(), 50000);
    ASSERT_TRUE(until([] { return jiBanLevel(50000) == 2; }));
    EXPECT_GT(onScene(kJiBanEffect)->getChildrenCount(), before) << "the level-up effect";
}

TEST_F(PetGrowthEndToEndTest, TheRecruitablePopupLeadsToThePetList) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("pets-fresh.json"));
    ASSERT_TRUE(until([] { return GetVisibleUI_PetEmploy().has_value(); }));
    engine::Node* face = FindWidByTag(native::GameDirector::getInstance().get_game_scene(), 10101);
    ASSERT_TRUE(face) << "the second face carries 10101";
    tap(face);
    ASSERT_TRUE(until([] { return petMainSelected() == 10101; }));
    run(1);
    EXPECT_FALSE(GetVisibleUI_PetEmploy().has_value());
}

}  // namespace
