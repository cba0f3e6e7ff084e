// The HUD's pet frame: nothing on the HUD, and on a frame built by hand the name in the step's
// colour, the HP cut, the revive wipe of the shown pet and the row of resting pets.
#include <gtest/gtest.h>

#include "PetFixture.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/Colors.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/pets/PetHead.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::PetFixture;

class PetHeadTest : public PetFixture {
protected:
    // The base fixture comes first, then the frame's layout. The shaders must be set up as well,
    // because the tests compare programs from ShaderControl().
    void SetUp() override {
        PetFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/pet_head.json"), 1);
        FUN_Shader_Admin_Init();
    }
    // Searches below frame_, so a test has to build the frame and store it there before it calls
    // part() or name().
    engine::Node* part(int tag) { return FindWidByTagEx(frame_, tag); }
    std::string name() { return dynamic_cast<engine::Text*>(part(kPetHeadName))->getString(); }
    engine::Node* frame_ = nullptr;
};

TEST_F(PetHeadTest, TheHudGetsNoFrameSoTheEntryPointsDrawNothing) {
    int pushed = 0;
    // Counts non-null nodes, so a call that hands over null would still leave pushed at 0.
    petHudHooks().pushUIMain = [&](engine::Node* n) { pushed += n != nullptr; };
    netData::stSendAllPetsInfo all;
    *all.add_infos() = record(10101, 7001, 1, 1);
    // The pet in this message has state 1, the one that is out. Even then no frame reaches the
    // HUD.
    socket.feed(make_cmd(19, 2), all);
    EXPECT_EQ(pushed, 0);
    // With no frame to draw on, these three calls must return without touching a widget. The name
    // is still stored in petHeadState(), as the last check shows.
    SetPetName("灵狐1阶", 1);
    UpdateUI_PetHead(0.5);
    UpdateUI_PetHead_CD(10101, 30);
    EXPECT_FALSE(GetVisibleUI_PetHead());
    EXPECT_EQ(petHeadState().name, "灵狐1阶") << "what was asked is kept";
}

TEST_F(PetHeadTest, AFrameShowsTheNameInTheStepColourTheHpCutAndTheReviveWipe) {
    frame_ = buildPetHeadFrame(&pet(10101));
    ASSERT_TRUE(frame_);
    scene->addChild(frame_);
    EXPECT_TRUE(GetVisibleUI_PetHead());
    struct Case {
        int64_t step;
        std::string text;
        engine::Color3B colour;
    };
    // The bracketed numeral and the colour have different limits. Step 10 gets both, step 12 still
    // has a colour from the table but no bracket, and step 25 has neither and falls back to white.
    for (const Case& c : {Case{3, "灵狐3阶（三阶）", *g_petName_color[3]}, Case{10, "灵狐10阶（十阶）", *g_petName_color[10]},
                          Case{12, "灵狐12阶", *g_petName_color[12]}, Case{25, "灵狐25阶", g_color.White}}) {
        SetPetName("灵狐" + std::to_string(c.step) + "阶", c.step);
        EXPECT_EQ(name(), c.text);
        const engine::Color3B got = part(kPetHeadName)->getColor();
        // Compares the three channels as one tuple, and the step is printed on failure to tell
        // which case broke.
        EXPECT_EQ(std::tie(got.r, got.g, got.b), std::tie(c.colour.r, c.colour.g, c.colour.b)) << c.step;
    }
    UpdateUI_PetHead(0.25);
    EXPECT_EQ(lookTarget(part(kPetHeadHp))->getShaderProgram(), ShaderControl(ShaderKey::CutY));
    // The rate is passed to the shader times 100: 0.25 becomes 25.
    EXPECT_FLOAT_EQ(ShaderControl(ShaderKey::CutY)->uniformFloat("time").value_or(-1), 25);

    UpdateUI_PetHead_CD(10103, 30);  // another pet
    // The frame was built for 10101, so a cooldown for 10103 must leave the face alone.
    EXPECT_FALSE(Shader_CD_Running(part(kPetHeadFace)));
    UpdateUI_PetHead_CD(10101, 30);
    EXPECT_TRUE(Shader_CD_Running(part(kPetHeadFace)));
    // Starting the wipe of the shown pet also moves the HP cut from 25 to 100, which on the same
    // scale is a rate of 1.
    EXPECT_FLOAT_EQ(ShaderControl(ShaderKey::CutY)->uniformFloat("time").value_or(-1), 100);
    EXPECT_TRUE(part(kPetHeadFace)->getChildByTag(kCooldownLabelTag)) << "the wipe shows its seconds";

    CloseUI_PetHead();
    EXPECT_FALSE(GetVisibleUI_PetHead());
}

TEST_F(PetHeadTest, TheTapRowSlidesTheRestingPetsOutAndATapSummonsOne) {
    // Pet 10108 has a table row but gets no record below, so it stands for a pet that was never
    // recruited. Pet 10103 has rows for steps 1 and 3, and its record is at step 3.
    writeTable("mydb_chongwu_tbl", R"({
        "1": {"ID": 10101, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "灵狐"},
        "2": {"ID": 10103, "StepLevel": 1, "MaxStepLevel": 3, "Type": 1, "Name": "赤焰虎"},
        "3": {"ID": 10103, "StepLevel": 3, "MaxStepLevel": 3, "Type": 1, "Name": "赤焰虎"},
        "4": {"ID": 10104, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "玄龟"},
        "5": {"ID": 10108, "StepLevel": 1, "MaxStepLevel": 1, "Type": 1, "Name": "青鸾"}})");
    // The pet list is built anew after writeTable(), so that it holds the rows just written. The
    // records can be set only after that.
    PetDataManage = CPetDataManage::create();
    PetDataManage->initList();
    for (const auto& r : {record(10101, 7001, 1, 1), record(10103, 7003, 3, 0), record(10104, 7004, 1, 0)}) {
        pets().setPetData(&r);
    }
    frame_ = buildPetHeadFrame(&pet(10101));
    ASSERT_TRUE(frame_);
    scene->addChild(frame_);
    engine::Node* row = part(kPetHeadRow);
    PetHead_TapRow();
    // Lets the slide finish, since the positions below are the resting places of the copies.
    frames(40);
    std::vector<engine::Node*> copies;
    // The row widget is a template: its copies are siblings with the same name, so the template
    // itself has to be left out by pointer.
    for (engine::Node* n : row->getParent()->getChildren()) {
        if (n != row && n->getName() == row->getName()) copies.push_back(n);
    }
    ASSERT_EQ(copies.size(), 2u) << "the resting recruited pets; not the one out, not 10108";
    const float width = row->getContentSize().width;
    // Copy n, counted from 0, rests at the template's x plus (n + 1) widths. The template's own
    // place stays free.
    EXPECT_FLOAT_EQ(copies[0]->getPosition().x, row->getPosition().x + width);
    EXPECT_FLOAT_EQ(copies[1]->getPosition().x, row->getPosition().x + 2 * width);
    EXPECT_EQ(dynamic_cast<engine::Text*>(copies[0]->getChildByTag(42062))->getString(), "赤焰虎（三阶）");
    EXPECT_FALSE(copies[0]->getChildByTag(42063)) << "no cooldown text";

    tap(copies[1]);
    // The copies follow the order of the pets, 10103 and then 10104, so the second one must send
    // guid 7004.
    EXPECT_EQ(socket.last<netData::stSummonPet>(make_cmd(19, 4))._petguid(), 7004);
    // Counted straight after the tap with no frame in between, so the copies have to be gone at
    // once.
    int left = 0;
    for (engine::Node* n : row->getParent()->getChildren()) left += n != row && n->getName() == row->getName();
    EXPECT_EQ(left, 0) << "the row folds in";
}

}  // namespace
