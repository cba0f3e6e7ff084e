// The pets end to end against the pets scenario: the pets and recruit flags arrive after the
// world; the HUD's pet button opens the list, whose recruitable card shines; a card's view
// opens the detail, whose ring reaches the recruitable pet with its condition lines; the
// recruit brings its record; the recall, the bond skill, the revive wait that refuses summons
// until it ends, and, with no pet out, the summon that follows a recruit.
#include <algorithm>
#include <cstdio>

#include "about_pet.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int kRecruit = 18325, kSummon = 20609, kRecall = 50892, kPrev = 12096, kNext = 56489,
              kCondText = 58861, kBondUse = 1584,
              kBondName = 54463;

class PetsEndToEndTest : public e2e::ClientPeerTest {
protected:
    static Pet_Data* pet(int64_t id) { return PetDataManage ? PetDataManage->getPetById(id) : nullptr; }
    // In the world with the pets and the recruit flags stored.
    void enter(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud(scenario));
        ASSERT_TRUE(until([] { return pet(10103) && pet(10103)->isEmployed && pet(10104)->canEmploy; }));
        keepShown({380184, 40006, 38028});
    }
    // The card of a pet on the list.
    static CPetCell1 card(int64_t id) {
        CPetCell1 found;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            const CPetCell1 c = CPetCell1::of(n);
            if (c.valid() && c.imgIcon() && c.imgIcon()->getTag() == id) found = c;
            for (engine::Node* child : n->getChildren()) walk(child);
        };
        walk(native::GameDirector::getInstance().get_game_scene());
        return found;
    }
    static std::vector<int64_t> recruited() {
        std::vector<int64_t> out;
        for (const Pet_Data& p : getAllPetData()) {
            if (p.isEmployed) out.push_back(p._Petnumber);
        }
        return out;
    }
    // The colours of the condition lines' texts.
    static std::vector<engine::Color3B> conditionColours() {
        std::vector<engine::Color3B> out;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* t = dynamic_cast<engine::Text*>(n); t && !t->getString().empty() && t->getTag() != kCondText) {
                const engine::Color4B c = t->getTextColor();
                out.push_back({c.r, c.g, c.b});
            }
            for (engine::Node* child : n->getChildren()) walk(child);
        };
        walk(onScene(kCondText));
        return out;
    }
    // A rich-text colour "r-g-b-a".
    static engine::Color3B rich(std::string_view text) {
        int r = 0, g = 0, b = 0;
        std::sscanf(std::string(text).c_str(), "%d-%d-%d", &r, &g, &b);
        return {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    }
    static bool hasColour(const std::vector<engine::Color3B>& all, engine::Color3B c) {
        for (const engine::Color3B& x : all) {
            if (x.r == c.r && x.g == c.g && x.b == c.b) return true;
        }
        return false;
    }
};

TEST_F(PetsEndToEndTest, TheHudOpensTheListWhoseRingRecruitsThePetWithItsConditions) {
    ASSERT_NO_FATAL_FAILURE(enter("pets.json"));
    EXPECT_EQ(pet(10101)->_State, 1);
    EXPECT_EQ(pet(10101)->soullev, 2);
    EXPECT_EQ(pet(10101)->_I64Guid, 880101);
    EXPECT_EQ(pet(10101)->_Level, 3);
    EXPECT_EQ(recruited(), (std::vector<int64_t>{10101, 10103}));
    EXPECT_EQ(getOnBattlePet()->_Petnumber, 10101) << "the quick-switch bar's pet out";
    EXPECT_FALSE(pet(10104)->isEmployed);

    // The HUD's pet button opens the list; the recruitable turtle shines.
    engine::Node* head = getPlayerHeadNode();
    FindWidByTagEx(head, hudtag::kFunctionMenuPanel)->setVisible(true);
    engine::Node* button = FindWidByTagEx(head, hudtag::kPets);
    ASSERT_TRUE(button);
    button->setVisible(true);
    run(0.2);
    tap(button);
    ASSERT_TRUE(GetVisibleUI_PetMain().has_value()) << "the HUD's button opens the list";
    run(2);
    EXPECT_EQ(petMainSelected(), 10101);
    ASSERT_TRUE(card(10104).valid());

    // The tiger's card, selected, views its detail; the list closes.
    tap(card(10103).imgIcon());
    run(0.5);
    ASSERT_EQ(petMainSelected(), 10103);
    tap(FindWidByTagEx(card(10103).root(), CPetCell1::kCheck));
    ASSERT_EQ(petDetailShownPet(), 10103);
    run(1);
    EXPECT_FALSE(GetVisibleUI_PetMain().has_value());

    // The ring's next pet is the turtle, whose conditions are met: green lines; the next, the
    // phoenix, has one met and two not: green and red.
    tap(onScene(kNext));
    ASSERT_EQ(petDetailShownPet(), 10104);
    ASSERT_TRUE(peerGot(cmd(19, 18)));
    EXPECT_EQ(lastBody<netData::stQueryPetRecurit>(cmd(19, 18)).dwpetid(), 10104);
    ASSERT_TRUE(until([] { return conditionColours().size() >= 2; }));
    EXPECT_TRUE(hasColour(conditionColours(), rich(g_rich_color.Green)));
    EXPECT_FALSE(hasColour(conditionColours(), rich(g_rich_color.Red)));
    tap(onScene(kNext));
    ASSERT_EQ(petDetailShownPet(), 10108);
    ASSERT_TRUE(peerGot(cmd(19, 18), 2));
    ASSERT_TRUE(until([] { return hasColour(conditionColours(), rich(g_rich_color.Red)); }));
    EXPECT_TRUE(hasColour(conditionColours(), rich(g_rich_color.Green)));
    EXPECT_FALSE(pet(10108)->canEmploy);
    tap(onScene(kPrev));
    ASSERT_EQ(petDetailShownPet(), 10104);
    ASSERT_TRUE(peerGot(cmd(19, 18), 3));
    run(0.5);

    // The recruit: the effect, then the record; no summon while the fox is out.
    ASSERT_TRUE(onScene(kRecruit)->isVisible());
    tap(onScene(kRecruit));
    ASSERT_TRUE(peerGot(cmd(19, 12)));
    EXPECT_EQ(lastBody<netData::stRecuritPet>(cmd(19, 12))._petnumber(), 10104);
    ASSERT_TRUE(until([] { return pet(10104)->isEmployed; }));
    EXPECT_EQ(pet(10104)->_I64Guid, 880104);
    EXPECT_EQ(recruited(), (std::vector<int64_t>{10101, 10103, 10104}));
    EXPECT_TRUE(onScene(kSummon)->isVisible());
    run(1);
    EXPECT_TRUE(peer_->messages(cmd(19, 4)).empty());
    EXPECT_EQ(functionTipShown(hudtag::kPets), PetDataManage->isPetNeedRedPoint());

    // Back round to the fox, out: the recall, and its record at rest.
    tap(onScene(kPrev));
    run(0.3);
    tap(onScene(kPrev));
    ASSERT_EQ(petDetailShownPet(), 10101);
    ASSERT_TRUE(onScene(kRecall)->isVisible());
    tap(onScene(kRecall));
    ASSERT_TRUE(peerGot(cmd(19, 6)));
    ASSERT_TRUE(until([] { return pet(10101)->_State == 0; }));
    EXPECT_FALSE(getOnBattlePet().has_value());

    // The bond skill panel's use, once the role knows the fox's bond skill (its step-3 row's).
    Player_GetPlayers()->Attribute->Skill.push_back(Actor_Skill_Data{.nID = 50001, .nLevel = 1});
    UpdateUI_PetDetail();
    engine::Node* bondPanel = onScene(kBondName)->getParent();
    engine::Node* use = FindWidByTagEx(bondPanel, kBondUse);
    ASSERT_TRUE(use && use->isVisible());
    tap(use);
    ASSERT_TRUE(peerGot(cmd(19, 24)));
    ASSERT_TRUE(until([] { return shown(40006); }));
    EXPECT_EQ(lastBody<netData::stActPetSkill>(cmd(19, 24)).skillid(), 50001);
    EXPECT_EQ(Player_GetPlayers()->Attribute->petJiBanSkillID, 50001);
}

TEST_F(PetsEndToEndTest, ADeathRefusesSummonsUntilTheReviveWaitEnds) {
    ASSERT_NO_FATAL_FAILURE(enter("pets.json"));
    ASSERT_TRUE(until([] { return !g_PetReviveCD().empty(); }, 60));
    EXPECT_EQ(g_PetReviveCD().begin()->first, 10103);
    PushUI(UI_PetDetail(pet(10103)));
    ASSERT_EQ(petDetailShownPet(), 10103);
    tap(onScene(kSummon));
    run(0.2);
    EXPECT_TRUE(shown(380184));
    EXPECT_TRUE(peer_->messages(cmd(19, 4)).empty());
    run(31);
    tap(onScene(kSummon));
    ASSERT_TRUE(peerGot(cmd(19, 4)));
    EXPECT_EQ(lastBody<netData::stSummonPet>(cmd(19, 4))._petguid(), 880103);
    ASSERT_TRUE(until([] { return pet(10103)->_State == 1; }));
    EXPECT_EQ(getOnBattlePet()->_Petnumber, 10103);
}

TEST_F(PetsEndToEndTest, WithNoPetOutARecruitIsFollowedByItsSummonAndARefusalShowsItsCode) {
    ASSERT_NO_FATAL_FAILURE(enter("pets-recruit.json"));
    EXPECT_FALSE(getOnBattlePet().has_value());
    sendMsg_RecuritPet(g_PetType.PET_FIGHT, 10104);
    ASSERT_TRUE(peerGot(cmd(19, 4)));
    EXPECT_EQ(lastBody<netData::stSummonPet>(cmd(19, 4))._petguid(), 880104);
    ASSERT_TRUE(until([] { return shown(38028); }));
    EXPECT_EQ(pendingRecruitPet(), -1);

    keepShown({38002});
    sendMsg_RecuritPet(g_PetType.PET_FIGHT, 10108);
    ASSERT_TRUE(until([] { return shown(38002); }));
}

TEST_F(PetsEndToEndTest, AFreshAccountWithEveryPetRecruitableIsOfferedThemAndGetsTheDots) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("pets-fresh.json"));
    ASSERT_TRUE(until([] { return pet(10101) && pet(10101)->canEmploy; }));
    EXPECT_TRUE(recruited().empty());
    const std::vector<std::string>& calls = petScreenCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "UI_PetEmploy(1001,10101,10103,10104,10108,10110)"),
              calls.end());
    EXPECT_EQ(functionTipShown(hudtag::kPets), true);
}

}  // namespace
