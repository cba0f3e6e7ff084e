// The pet list screen: the lock, the initial selection, the card row with its raise, shine and
// red dots, the selection tap, the totals of the recruited pets, the refresh after a recruit,
// and the open and close rules of the full-screen mode and the close callback.
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "client/effects/ShaderRegistry.h"
#include "client/events/FunctionJump.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/FullScreen.h"
#include "client/pets/PetCell.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::PetFixture;

constexpr int kBigPicture = 41918, kPowerLabel = 30906, kAttrList = 38451, kNoPetHint = 32404;

class PetMainTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // The cards and the detail screen have layouts of their own; the last test moves on from
        // the list to the detail.
        for (const char* file : {"pet_main.json", "pet_cells.json", "pet_detail.json"}) {
            ASSERT_GE(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1);
        }
        // Five rows make three cards: 10101 has a row for each of its two steps, and 20101 is of
        // type 2, which the list leaves out. The step-up of 10101 costs two of item 11101. Its
        // attributes use codes 0 and 14, which the totals report as 1 and 15.
        writeTable("mydb_chongwu_tbl", R"({
            "1": {"ID": 10101, "StepLevel": 1, "MaxStepLevel": 2, "Type": 1, "Name": "灵狐",
                  "ATTR": "[0,120];[14,150]", "CultAttr": "[0,50];[14,200]", "Condition": "[1,0,10]",
                  "LevelUpClient": "[11101,2]", "BigIcon": "big_fox", "StepICON": "step_1", "ModelID": 6101},
            "2": {"ID": 10101, "StepLevel": 2, "MaxStepLevel": 2, "Type": 1, "Name": "灵狐",
                  "ATTR": "[0,200];[14,300]", "nRealmLv": 0, "BigIcon": "big_fox", "StepICON": "step_2"},
            "3": {"ID": 10103, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "赤焰虎",
                  "ATTR": "[4,900]", "Condition": "[1,0,50]", "BigIcon": "big_tiger", "StepICON": "step_1"},
            "4": {"ID": 10104, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "玄龟",
                  "ATTR": "[1,60]", "Condition": "[1,0,90]", "BigIcon": "big_turtle", "StepICON": "step_1"},
            "5": {"ID": 20101, "StepLevel": 1, "MaxStepLevel": 1, "Type": 2, "Name": "流光翼",
                  "ATTR": "[0,10]"}})");
        // Has to follow writeTable(), so that the list is built from these rows.
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        FUN_Shader_Admin_Init();
    }
    // A refused opening returns null and adds nothing to the scene. Opening again overwrites
    // root_, so the card helpers then look at the new screen.
    engine::Node* open(std::optional<int64_t> id = std::nullopt, std::function<void()> onClose = nullptr) {
        root_ = UI_PetMain(id, std::move(onClose));
        if (root_) scene->addChild(root_);
        return root_;
    }
    void owned(int64_t id, int step, int state) {
        // The guid is derived from the id, 17101 for 10101, so different pets get different guids.
        const auto r = record(id, 7000 + id, step, state);
        pets().setPetData(&r);
    }
    // The card of a pet in the row.
    CPetCell1 card(int64_t id) {
        for (engine::Node* n : allCards()) {
            CPetCell1 c = CPetCell1::of(n);
            // A card is known by its icon, whose tag is the pet id.
            if (c.imgIcon() && c.imgIcon()->getTag() == id) return c;
        }
        // An absent pet gives an empty card, on which the helpers below that test imgIcon() answer
        // false.
        return CPetCell1();
    }
    std::vector<engine::Node*> allCards() {
        std::vector<engine::Node*> out;
        // Walks depth first and stops at a node that is a card, so nothing inside a card is taken
        // for another one. Without a screen the result is empty.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (CPetCell1::of(n).valid()) {
                out.push_back(n);
                return;
            }
            for (engine::Node* c : n->getChildren()) walk(c);
        };
        if (root_) walk(root_);
        return out;
    }
    static bool shown(const CPetCell1& c, int tag) {
        // The search starts at the card's own root because the same tags occur in the other cards.
        // A missing widget counts as not shown.
        engine::Node* n = FindWidByTagEx(c.root(), tag);
        return n && n->isVisible();
    }
    static bool wearsShine(const CPetCell1& c) {
        // Compares the program on the icon's look target with the one registered under LD, so it
        // tells which effect is worn, not how far it has run.
        return c.imgIcon() && lookTarget(c.imgIcon())->getShaderProgram() == ShaderControl(ShaderKey::LD);
    }
    static bool dot(const CPetCell1& c) {
        // The dot is a child of the icon with tag 1. One that is absent and one that is hidden
        // both read as no dot.
        engine::Node* d = c.imgIcon() ? c.imgIcon()->getChildByTag(1) : nullptr;
        return d && d->isVisible();
    }
    std::string bigPicture() {
        return dynamic_cast<engine::ImageView*>(FindWidByTagEx(root_, kBigPicture))->getFile();
    }
    engine::Node* root_ = nullptr;
};

TEST_F(PetMainTest, ALockedListShowsItsMessageAndKeepsTheCallback) {
    messageRows({{7003, "宠物功能未开启"}});
    // Function 3 is the pet list; the hook returns the message to show, or nothing when it is
    // open.
    petHudHooks().lockedFunctionMessage = [](int f) -> std::optional<int> {
        return f == 3 ? std::optional<int>(7003) : std::nullopt;
    };
    int closed = 0;
    EXPECT_EQ(open(std::nullopt, [&] { ++closed; }), nullptr);
    EXPECT_EQ(lastMsg(), 7003);
    // A refused opening must not hold the full-screen mode, since no close would follow to give it
    // back.
    EXPECT_EQ(fullScreenCount(), 0);
    petHudHooks().lockedFunctionMessage = [](int) -> std::optional<int> { return std::nullopt; };
    ASSERT_TRUE(open(std::nullopt, [&] { ++closed; }));
    CloseUI_PetMain();
    // Both callbacks add to the same counter, so 1 means that the callback of the refused opening
    // never ran.
    EXPECT_EQ(closed, 1);
}

TEST_F(PetMainTest, TheJumpsOfFunctions3And4OpenTheList) {
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{.listed = true}; };
    for (int function : {kJumpPets, kJumpPetsToo}) {
        EXPECT_TRUE(g_OpenFunctionByFunID(function));
        EXPECT_EQ(GetVisibleUI_PetMain(), std::optional<bool>(true)) << function;
        CloseUI_PetMain();
        // Gives the close animation time to end, so the second function does not meet the first
        // one's screen.
        frames(60);
    }
    // Puts a default lock back, so that the listed one does not stay in the hook after this test.
    worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
}

// The first case has 10103 and 10104 recruited and 10101 recruitable: 10103 wins, because a
// recruited pet goes before a recruitable one even if the latter has the lower id. An id given by
// the caller beats both and is not checked: 10104 is taken unrecruited, and 99999 is kept though
// it has no card.
TEST_F(PetMainTest, TheSelectionStartsAtTheLowestRecruitedPetElseTheFirstRecruitableElseNone) {
    struct Case {
        std::vector<int64_t> ownedPets;
        std::vector<int64_t> recruitable;
        std::optional<int64_t> given;
        int64_t selected;
    };
    for (const Case& c : {Case{{10104, 10103}, {10101}, std::nullopt, 10103},
                          Case{{}, {10104}, std::nullopt, 10104}, Case{{}, {}, std::nullopt, -1},
                          Case{{10103}, {}, 10104, 10104}, Case{{10103}, {}, 99999, 99999}}) {
        // A fresh list in each round, so that records and canEmploy flags of the case before do
        // not leak into this one.
        PetDataManage = CPetDataManage::create();
        PetDataManage->initList();
        for (int64_t id : c.ownedPets) owned(id, 1, 0);
        for (int64_t id : c.recruitable) pet(id).canEmploy = true;
        ASSERT_TRUE(open(c.given));
        frames(60);
        EXPECT_EQ(petMainSelected(), c.selected);
        int raised = 0;
        for (engine::Node* n : allCards()) {
            const CPetCell1 cell = CPetCell1::of(n);
            raised += cell.selected().value_or(false);
            EXPECT_EQ(cell.selected().value_or(false), cell.imgIcon()->getTag() == c.selected);
            // The selected card shows one of the two buttons, view or recruit; a card that is not
            // selected shows neither.
            EXPECT_EQ(shown(cell, CPetCell1::kCheck) || shown(cell, CPetCell1::kEmploy),
                      cell.imgIcon()->getTag() == c.selected);
        }
        // The condition binds as (99999 or negative) ? 0 : 1, so those two selections raise no
        // card.
        EXPECT_EQ(raised, c.selected == 99999 || c.selected < 0 ? 0 : 1);
        if (c.selected == 99999 || c.selected < 0) {
            // With no card to take a picture from, the screen must not touch the image.
            EXPECT_EQ(bigPicture(), "res/UIEditor/zerarurezudare/Pet/pet_big_10101.png") << "the layout's own";
        }
        CloseUI_PetMain();
        frames(40);
    }
}

TEST_F(PetMainTest, CardsGrowInRaiseTheSelectionShineWhenRecruitableAndDotWhenReady) {
    owned(10101, 1, 1);
    pet(10103).canEmploy = true;
    // Exactly the two items the step-up of 10101 asks for, which is what turns its dot on.
    holdInBag(11101, 2);
    ASSERT_TRUE(open());
    ASSERT_EQ(allCards().size(), 3u) << "the pets only, by id";
    CPetCell1 fox = card(10101);
    CPetCell1 tiger = card(10103);
    // Read before the first frame: the cards start at scale 0 and have reached 1 after 60 frames.
    EXPECT_FLOAT_EQ(fox.root()->getScaleX(), 0);
    frames(60);
    EXPECT_FLOAT_EQ(fox.root()->getScaleX(), 1);
    EXPECT_TRUE(fox.selected().value_or(false));
    EXPECT_TRUE(shown(fox, CPetCell1::kCheck));
    EXPECT_TRUE(shown(fox, CPetCell1::kOnBattle));
    EXPECT_TRUE(dot(fox)) << "the step-up is within reach";
    EXPECT_FALSE(dot(tiger));
    // The shine starts later than the growth: it is still absent after 60 frames and there after
    // 110. A check right after the cards have grown would miss it.
    EXPECT_FALSE(wearsShine(tiger));
    frames(50);
    EXPECT_TRUE(wearsShine(tiger));
    EXPECT_FALSE(wearsShine(fox));
    // 10104 is neither recruited nor recruitable, so it gets no shine; the recruited 10101 has
    // none either.
    EXPECT_FALSE(wearsShine(card(10104)));
    EXPECT_EQ(bigPicture(), "res/UIEditor/zerarurezudare/Pet/big_fox.png");
    EXPECT_FALSE(FindWidByTagEx(root_, kNoPetHint)->isVisible());
}

TEST_F(PetMainTest, TappingACardMovesTheSelectionAndTheTotalsStayThoseOfTheRecruitedPets) {
    owned(10101, 1, 0);
    owned(10104, 1, 0);
    ASSERT_TRUE(open());
    frames(120);
    auto* power = dynamic_cast<engine::Text*>(FindWidByTagEx(root_, kPowerLabel));
    // Read once before the taps and compared again at the end, because the total belongs to the
    // recruited pets together and must not follow the selection.
    const std::string total = power->getString();
    EXPECT_EQ(total, std::to_string(pets().getTotalPetAtkValue()));
    auto* attrs = dynamic_cast<engine::ListView*>(FindWidByTagEx(root_, kAttrList));
    // One line per attribute code in the totals.
    EXPECT_EQ(attrs->getItems().size(), pets().getTotalPetAttist().size());

    tap(card(10101).imgIcon());  // the selected one: nothing
    frames(30);
    EXPECT_EQ(petMainSelected(), 10101);
    tap(card(10104).imgIcon());
    frames(30);
    EXPECT_EQ(petMainSelected(), 10104);
    // The fallback is true here and false on the next line, so a card that is missing fails both
    // checks.
    EXPECT_FALSE(card(10101).selected().value_or(true));
    EXPECT_TRUE(card(10104).selected().value_or(false));
    EXPECT_EQ(bigPicture(), "res/UIEditor/zerarurezudare/Pet/big_turtle.png");
    EXPECT_EQ(power->getString(), total);
}

TEST_F(PetMainTest, AttributeLinesGoByCodeWithPercentCodesInHundredths) {
    owned(10101, 1, 0);
    ASSERT_TRUE(open());
    frames(2);
    auto* attrs = dynamic_cast<engine::ListView*>(FindWidByTagEx(root_, kAttrList));
    // Attack (code 1) first, life from the spirit level, then damage bonus (code 15) in percent.
    const AttrMap totals = pets().getTotalPetAttist();
    // The map is ordered by code, so its first and last entries are also the first and last lines
    // of the list.
    ASSERT_EQ(attrs->getItems().size(), 3u);
    ASSERT_EQ(totals.begin()->first, 1);
    EXPECT_EQ(std::prev(totals.end())->first, 15);
    auto lineText = [&](size_t i) {
        std::string text;
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (auto* t = dynamic_cast<engine::Text*>(n)) text += t->getString();
            for (engine::Node* c : n->getChildren()) walk(c);
        };
        walk(attrs->getItems()[i]);
        return text;
    };
    // The line also holds the attribute's name, so the value is searched for in the joined text.
    EXPECT_NE(lineText(0).find(std::to_string(totals.at(1))), std::string::npos) << lineText(0);
    // Code 15 is stored in hundredths of a percent: 150 shows as 1.5%.
    EXPECT_NE(lineText(2).find("1.5%"), std::string::npos) << lineText(2);
}

TEST_F(PetMainTest, ARefreshAfterARecruitEndsTheShineAndShowsTheStars) {
    // Nothing is recruited in this test, so the selection falls on the recruitable pet and the
    // no-pet hint is visible.
    pet(10103).canEmploy = true;
    ASSERT_TRUE(open());
    frames(120);
    EXPECT_EQ(petMainSelected(), 10103);
    EXPECT_TRUE(wearsShine(card(10103)));
    EXPECT_TRUE(shown(card(10103), CPetCell1::kEmploy));
    EXPECT_TRUE(FindWidByTagEx(root_, kNoPetHint)->isVisible());

    netData::stUpdatePetsInfo update;
    *update.add__updates() = record(10103, 7003, 1, 0);
    // The update alone has to refresh the open screen, as nothing reopens it. Two frames later the
    // shine and the hint are gone, the first star stands for step 1, and the view button has taken
    // the place of the recruit button.
    socket.feed(make_cmd(19, 3), update);
    frames(2);
    EXPECT_FALSE(wearsShine(card(10103)));
    EXPECT_TRUE(shown(card(10103), CPetCell1::kStars[0]));
    EXPECT_TRUE(shown(card(10103), CPetCell1::kCheck));
    EXPECT_FALSE(FindWidByTagEx(root_, kNoPetHint)->isVisible());
}

TEST_F(PetMainTest, OpeningAgainRebuildsWithoutTheOldCallbackAndHoldsTheFullScreenOnce) {
    int first = 0, second = 0;
    ASSERT_TRUE(open(std::nullopt, [&] { ++first; }));
    EXPECT_EQ(fullScreenCount(), 1);
    ASSERT_TRUE(open(std::nullopt, [&] { ++second; }));
    // Opening over an open list replaces it: the mode is still held once, and the first callback
    // is dropped without being run.
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_EQ(first, 0);

    // The callback runs at once, the root goes when the close animation ends.
    CloseUI_PetMain();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_EQ(GetVisibleUI_PetMain(), true) << "still closing";
    // A second close during the animation must not run the callback again.
    CloseUI_PetMain();
    EXPECT_EQ(second, 1);

    // Opening while it closes rebuilds it; the old animation's end leaves the new screen.
    ASSERT_TRUE(open());
    // The first close had already given the mode back, so the new screen has to take it again.
    EXPECT_EQ(fullScreenCount(), 1);
    // Long enough for the old animation to end, which must not take the rebuilt screen with it.
    frames(120);
    EXPECT_TRUE(GetVisibleUI_PetMain().has_value());
    CloseUI_PetMain();
    frames(120);
    EXPECT_FALSE(GetVisibleUI_PetMain().has_value());
    EXPECT_EQ(fullScreenCount(), 0);
}

TEST_F(PetMainTest, TheViewButtonOpensTheDetailAndClosesTheList) {
    owned(10101, 1, 0);
    int closed = 0;
    ASSERT_TRUE(open(std::nullopt, [&] { ++closed; }));
    frames(60);
    // The button is searched below the card's root, and it shows because 10101 is recruited and
    // selected.
    tap(FindWidByTagEx(card(10101).root(), CPetCell1::kCheck));
    EXPECT_EQ(petDetailShownPet(), 10101);
    // Going to the detail closes the list by the normal way, so the close callback runs here too,
    // once.
    EXPECT_EQ(closed, 1);
}

}  // namespace
