// The pet cells: the card's stars, out mark, grey look, selection slide and buttons; the
// training row's display and its training request; the attribute and spirit lines.
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "about_pet.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/pets/PetCell.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::PetFixture;

// Builds pet cells straight from their layouts, without the screens that normally hold them, and
// checks visibility, images, shaders, sizes and sent requests. The cards read a Pet_Data when
// setPetInfo runs, so the tests change the pet first and then make or refill the card. Sliding
// cards need frames to pass before their buttons show. The training rows build on the same
// fixture, but also need the training panel open and a clock that is moved on between taps.
class PetCellsTest : public PetFixture {
protected:
    void SetUp() override {
        PetFixture::SetUp();
        // The exact counts stop a test here when a layout is lost, instead of at a null widget
        // later.
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_cells.json"), 7);
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_detail.json"), 1);
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_growth.json"), 10);
        // wears() compares against the programs of ShaderControl, so the shaders are set up before
        // a card is made.
        FUN_Shader_Admin_Init();
        messageRows({{380156, "只能高级培养"}, {38015, "%s"}, {380101, "已达上限"}, {380102, "已达十阶上限"}});
    }
    // A card on the scene showing the pet.
    CPetCell1 card(int64_t petId) {
        engine::Ref<engine::Layout> root = CPetCell1::create();
        // The scene takes the card before the local Ref ends, so the root lives on behind the
        // returned cell.
        scene->addChild(root.get());
        CPetCell1 cell = CPetCell1::of(root.get());
        cell.setPetInfo(&pet(petId));
        return cell;
    }
    static engine::Node* part(const CPetCell1& cell, int tag) { return FindWidByTagEx(cell.root(), tag); }
    // A part that isn't found counts as hidden.
    static bool shown(const CPetCell1& cell, int tag) {
        engine::Node* n = part(cell, tag);
        return n && n->isVisible();
    }
    // The shader is read from lookTarget(n), not from the widget itself.
    static bool wears(engine::Node* n, ShaderKey key) {
        return n && lookTarget(n)->getShaderProgram() == ShaderControl(key);
    }
    // The record's guid is 7000 plus the id, for example 17101 for pet 10101. State 1 means out, 0
    // resting.
    void owned(int64_t id, int step, int state) {
        const auto r = record(id, 7000 + id, step, state);
        pets().setPetData(&r);
    }
};

TEST_F(PetCellsTest, StarsFollowTheStepOfARecruitedPetWithinSevenSlots) {
    struct Case {
        int step;
        int big, small;
    };
    const std::string bigStar = "res/UIEditor/zerarurezudare/Pet/cw_02_3.png";
    // Five steps make one big star and the rest are small ones: step 7 gives 1 big and 2 small.
    // Seven slots limit this: step 24 would need 4 and 4, so one small star is dropped. From step
    // 25 on there are five big stars and no small ones, as 27 and 40 show.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{4, 0, 4}, Case{5, 1, 0}, Case{7, 1, 2},
                          Case{24, 4, 3}, Case{25, 5, 0}, Case{27, 5, 0}, Case{40, 5, 0}}) {
        Pet_Data& fox = pet(10101);
        fox.isEmployed = true;
        fox._Level = c.step;
        CPetCell1 cell = card(10101);
        for (int i = 0; i < 7; ++i) {
            auto* star = dynamic_cast<engine::ImageView*>(part(cell, CPetCell1::kStars[i]));
            ASSERT_TRUE(star);
            EXPECT_EQ(star->isVisible(), i < c.big + c.small) << "step " << c.step << " slot " << i;
            if (star->isVisible()) {
                // Tested both ways: the first c.big slots must have the big image and the other
                // visible ones must not.
                EXPECT_EQ(star->getFile() == bigStar, i < c.big) << "step " << c.step << " slot " << i;
            }
        }
    }
    // Not recruited: no stars whatever the step.
    pet(10101).isEmployed = false;
    // The pet still has step 40 from the last case, so the missing stars come from isEmployed
    // alone.
    CPetCell1 cell = card(10101);
    for (int tag : CPetCell1::kStars) EXPECT_FALSE(shown(cell, tag));
}

TEST_F(PetCellsTest, TheOutMarkAndTheGreyLookFollowTheRecord) {
    owned(10101, 1, 0);
    CPetCell1 resting = card(10101);
    EXPECT_FALSE(shown(resting, CPetCell1::kOnBattle));
    EXPECT_TRUE(wears(part(resting, CPetCell1::kIcon), ShaderKey::Close));
    owned(10101, 1, 1);
    // A new card is made because the record changed after the first one was filled.
    EXPECT_TRUE(shown(card(10101), CPetCell1::kOnBattle));
    EXPECT_FALSE(shown(resting, CPetCell1::kLock)) << "the lock never shows";

    // Not recruited: grey with the tint unless it can be recruited now.
    pet(10103)._State = 1;
    pet(10103).canEmploy = false;
    CPetCell1 locked = card(10103);
    EXPECT_FALSE(shown(locked, CPetCell1::kOnBattle));
    for (int tag : {CPetCell1::kIcon, CPetCell1::kFrameSelect, CPetCell1::kFrameUnSelect}) {
        EXPECT_TRUE(wears(part(locked, tag), ShaderKey::HD)) << tag;
    }
    EXPECT_EQ(part(locked, CPetCell1::kIcon)->getColor().r, 178);
    pet(10103).canEmploy = true;
    // Refilling a grey card must undo both parts of the look: the shader goes back to Close and
    // the red channel from 178 to 255.
    locked.setPetInfo(&pet(10103));
    EXPECT_TRUE(wears(part(locked, CPetCell1::kIcon), ShaderKey::Close));
    EXPECT_EQ(part(locked, CPetCell1::kIcon)->getColor().r, 255);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(part(locked, CPetCell1::kIcon))->getFile(),
              "res/UIEditor/zerarurezudare/Pet/0.png")
        << "the made-up row has no UIModelID";

    locked.setShine(true);
    EXPECT_TRUE(wears(part(locked, CPetCell1::kFrameSelect), ShaderKey::LD));
    locked.setShine(false);
    EXPECT_TRUE(wears(part(locked, CPetCell1::kFrameSelect), ShaderKey::Close));
}

TEST_F(PetCellsTest, SelectionSlidesTheContentAndShowsTheButtonThePetAllows) {
    pet(10103).canEmploy = true;
    CPetCell1 cell = card(10103);
    // Until the first setSelect the card has no selection state at all, and neither button shows.
    EXPECT_FALSE(cell.selected().has_value());
    EXPECT_FALSE(shown(cell, CPetCell1::kEmploy));
    EXPECT_FALSE(shown(cell, CPetCell1::kCheck));
    EXPECT_GT(cell.deltaY(), 0);

    // The first false is a real change from "no state", so the content slides to -deltaY.
    cell.setSelect(false);
    frames(10);
    EXPECT_FLOAT_EQ(cell.cellLayer()->getPosition().y, -cell.deltaY());
    EXPECT_TRUE(shown(cell, CPetCell1::kFrameUnSelect));
    EXPECT_FALSE(shown(cell, CPetCell1::kFrameSelect));

    cell.setSelect(true);
    // Six frames leave the slide unfinished. The button appears when it ends, not when the
    // selection changes.
    frames(6);
    EXPECT_FALSE(shown(cell, CPetCell1::kEmploy)) << "the slide is still running";
    cell.setSelect(true);  // the same state: the slide goes on
    frames(10);
    EXPECT_FLOAT_EQ(cell.cellLayer()->getPosition().y, 0);
    EXPECT_TRUE(shown(cell, CPetCell1::kFrameSelect));
    EXPECT_FALSE(shown(cell, CPetCell1::kFrameUnSelect));
    EXPECT_TRUE(shown(cell, CPetCell1::kEmploy));
    EXPECT_FALSE(shown(cell, CPetCell1::kCheck));

    // A pet that cannot be recruited, and a recruited one, show the view button.
    pet(10103).canEmploy = false;
    // Refilling a selected card swaps its button at once, with no new slide.
    cell.setPetInfo(&pet(10103));
    EXPECT_TRUE(shown(cell, CPetCell1::kCheck));
    EXPECT_FALSE(shown(cell, CPetCell1::kEmploy));
    owned(10101, 1, 0);
    CPetCell1 fox = card(10101);
    fox.setSelect(true);
    frames(20);
    EXPECT_TRUE(shown(fox, CPetCell1::kCheck));
}

TEST_F(PetCellsTest, TheCardButtonsRecruitOrOpenTheDetailAndCloseTheList) {
    pet(10103).canEmploy = true;
    CPetCell1 recruit = card(10103);
    recruit.setSelect(true);
    // The slide has to end first, since the button that is tapped next shows only then.
    frames(20);
    tap(part(recruit, CPetCell1::kEmploy));
    const auto asked = socket.last<netData::stRecuritPet>(make_cmd(19, 12));
    EXPECT_EQ(asked._petnumber(), 10103);
    EXPECT_EQ(asked._pettype(), 1);
    // Both cards are made at the same place, so the first is taken off before the second is
    // tapped.
    recruit.root()->removeFromParent();

    owned(10101, 1, 0);
    CPetCell1 view = card(10101);
    view.setSelect(true);
    frames(20);
    tap(part(view, CPetCell1::kCheck));
    EXPECT_EQ(petDetailShownPet(), 10101);
    EXPECT_EQ(petScreenCalls().back(), "CloseUI_PetMain");
}

// Training rows for pet 10101 with the panel open. The caps cover four cases: half trained (code
// 1), shown as a percentage (15), a cap of 0 (5) and no cap entry (2).
class TrainingRowTest : public PetCellsTest {
protected:
    void SetUp() override {
        PetCellsTest::SetUp();
        owned(10101, 1, 0);
        Pet_Data& fox = pet(10101);
        fox.AttProperty = {{1, 50}, {15, 150}};
        fox.AttPropertyMax = AttrMap{{1, 100}, {15, 300}, {5, 0}};
        // show_exp leaves a row unchanged while the panel is closed, so the panel opens before a
        // row is built.
        UI_PetTrain(&fox);
    }
    // A row of the code as the training panel makes it: buttons named by the code.
    engine::Node* row(int code) {
        engine::Ref<engine::Layout> made = CPetCell6::create();
        // Rows stand 80 apart so that a tap reaches one row's button.
        made->setPosition(0, 80.0f * rows_++);
        scene->addChild(made.get());
        for (int tag : {CPetCell6::kOrdTrain, CPetCell6::kAdvTrain}) {
            FindWidByTagEx(made.get(), tag)->setName(std::to_string(code));
        }
        CPetCell6::of(made.get()).setAttName(pet(10101)._I64Guid, code);
        CPetCell6::show_exp(made.get(), code, &pet(10101));
        return made.get();
    }
    static engine::Node* part(engine::Node* root, int tag) { return FindWidByTagEx(root, tag); }
    static std::string text(engine::Node* root) {
        return dynamic_cast<engine::Text*>(part(root, CPetCell6::kValueText))->getString();
    }
    // The gap between training taps is measured on this clock, so the time moves before the tap.
    // The default of 1 s clears the gap; smaller values test it.
    void press(engine::Node* root, int tag, double after = 1) {
        clock.advance(after);
        tap(part(root, tag));
    }
    int rows_ = 0;
};

TEST_F(TrainingRowTest, TheBarValueAndMarkerShowTheTrainedPartOfTheCap) {
    engine::Node* attack = row(1);
    EXPECT_EQ(text(attack), "50/100");
    // 50 of 100 fills half the bar: 84.5 of a full width of 169. The marker follows the end of the
    // fill, from its start at 115.
    EXPECT_FLOAT_EQ(part(attack, CPetCell6::kValueExp)->getContentSize().width, 84.5f);
    EXPECT_FLOAT_EQ(part(attack, CPetCell6::kValueExp)->getContentSize().height, 18);
    EXPECT_FLOAT_EQ(part(attack, CPetCell6::kShine)->getPosition().x, 115 + 84.5f);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(part(attack, CPetCell6::kAttribName))->getFile(),
              "res/UIEditor/zerarurezudare/Pet/cwpy_04_01.png");
    EXPECT_FALSE(wears(part(attack, CPetCell6::kOrdTrain), ShaderKey::HD));

    engine::Node* bonus = row(15);
    // Code 15 is kept in hundredths of a percent: 150 reads 1.5% and the cap of 300 reads 3%.
    EXPECT_EQ(text(bonus), "1.5%/3%");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(part(bonus, CPetCell6::kAttribName))->getFile(),
              "res/UIEditor/zerarurezudare/Pet/cwpy_04_09.png");
    // Code 15 can't be trained the ordinary way, so the button and its companion are both grey and
    // tinted.
    for (int tag : {CPetCell6::kOrdTrain, CPetCell6::kOrdCompanion}) {
        EXPECT_TRUE(wears(part(bonus, tag), ShaderKey::HD)) << tag;
        EXPECT_EQ(part(bonus, tag)->getColor().r, 178) << tag;
    }

    // A cap of 0 or none: an empty bar with its marker at the start.
    for (int code : {5, 2}) {
        engine::Node* empty = row(code);
        EXPECT_FLOAT_EQ(part(empty, CPetCell6::kValueExp)->getContentSize().width, 0) << code;
        EXPECT_FLOAT_EQ(part(empty, CPetCell6::kShine)->getPosition().x, 115) << code;
    }

    // The panel closed: the row keeps what it showed.
    CloseUI_PetTrain();
    // A row that did refresh would now read 100/100.
    pet(10101).AttProperty[1] = 100;
    CPetCell6::show_exp(attack, 1, &pet(10101));
    EXPECT_EQ(text(attack), "50/100");
}

TEST_F(TrainingRowTest, ATrainingTapPassesTheGapTheAttributeThePillAndTheCapBeforeItAsks) {
    engine::Node* attack = row(1);
    engine::Node* bonus = row(15);
    // No pills: the pill message, and the gap does not start.
    press(attack, CPetCell6::kOrdTrain);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"普通培养丹不足"}));
    resetSysMsg();
    // Only 0.1 s after the refused tap, this one still gets its answer, the message for the
    // advanced pill.
    press(attack, CPetCell6::kAdvTrain, 0.1);
    // Ordinary training of damage bonus: advanced only, before the pill test.
    press(bonus, CPetCell6::kOrdTrain);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"高级培养丹不足", "#380156"}));
    EXPECT_EQ(socket.count(make_cmd(19, 21)), 0);

    // One pill of each is enough for all the requests below: sending takes nothing from the bag
    // here, and two advanced requests go out.
    holdInBag(11109, 1);
    holdInBag(11110, 1);
    press(attack, CPetCell6::kOrdTrain);
    press(attack, CPetCell6::kOrdTrain, 0.2);
    EXPECT_EQ(socket.count(make_cmd(19, 21)), 1) << "0.2 s after an accepted tap";
    // 0.2 + 0.1 s since the accepted tap. The dropped tap in between did not restart the gap, or
    // only 0.1 s would have passed.
    press(attack, CPetCell6::kAdvTrain, 0.1);
    EXPECT_EQ(socket.count(make_cmd(19, 21)), 2) << "0.3 s after the accepted tap";
    const auto sent = socket.last<netData::stPetCult>(make_cmd(19, 21));
    EXPECT_EQ(sent.ncultype(), 2);
    // The request carries the attribute code less one: code 1 is sent as 0, and code 15 below as
    // 14.
    EXPECT_EQ(sent.npropid(), 0);
    EXPECT_EQ(sent.npetguid(), pet(10101)._I64Guid);
    press(bonus, CPetCell6::kAdvTrain);
    EXPECT_EQ(socket.last<netData::stPetCult>(make_cmd(19, 21)).npropid(), 14);

    // At the cap: 380101, or 380102 at step 10; the tap still counts for the gap.
    resetSysMsg();
    pet(10101).AttProperty[1] = 100;
    press(attack, CPetCell6::kOrdTrain);
    press(attack, CPetCell6::kOrdTrain, 0.1);
    // The second tap came 0.1 s later and was dropped, so the message appears once.
    EXPECT_EQ(PetFixture::shown(), (std::vector<int>{380101}));
    writeTable("mydb_chongwu_tbl", R"({
        "1": {"ID": 10101, "StepLevel": 10, "MaxStepLevel": 10, "Type": 1, "Name": "灵狐"}})");
    // The pet keeps its own petBaseInfo, so it has to be fetched again after the table is
    // replaced.
    pet(10101).petBaseInfo = pets().getPetBaseInfo(10101, 10);
    press(attack, CPetCell6::kOrdTrain);
    EXPECT_EQ(lastMsg(), 380102);
    // Still the one ordinary and two advanced requests from before; taps at the cap send nothing.
    EXPECT_EQ(socket.count(make_cmd(19, 21)), 3);
}

TEST_F(PetCellsTest, TheLinesLayOutTheirTextsAtTheirWrapWidths) {
    engine::Ref<engine::Layout> parent = engine::Layout::create({600, 100});
    scene->addChild(parent.get());
    CPetCell2 line = CPetCell2::create(parent.get(), 0, 30);
    ASSERT_TRUE(line.layer());
    // The parent is 600 wide, so 305 is the line's own width and not one taken from its parent.
    EXPECT_EQ(line.layer()->getParent()->getContentSize().width, 305);
    EXPECT_EQ(line.layer()->getParent()->getPosition().y, 30);
    ASSERT_TRUE(line.img());
    line.setStrValue("</F1,20,255-255-255-255,noneF/>攻击：120");
    engine::Node* value = FindWidByTagEx(line.layer(), CPetCell2::kStrValue);
    // Laid-out text becomes child nodes, so a label with children has taken its text.
    EXPECT_FALSE(value->getChildren().empty());

    CLingXiuCell01 spirit = CLingXiuCell01::create(parent.get(), 0, 0);
    ASSERT_TRUE(spirit.layer());
    EXPECT_EQ(spirit.layer()->getParent()->getContentSize().width, 358);
    spirit.setTextValue("生命</F1", "+100");
    for (int tag : {CLingXiuCell01::kLabel1, CLingXiuCell01::kLabel2}) {
        EXPECT_FALSE(FindWidByTagEx(spirit.layer(), tag)->getChildren().empty()) << tag;
    }
    EXPECT_TRUE(CPetCell4::create());
}

}  // namespace
