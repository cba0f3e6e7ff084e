/*
 * Records what the pet messages last reported and draws it when a frame is open. SetPetName,
 * UpdateUI_PetHead and UpdateUI_PetHead_CD store their values in the shared module state before
 * they look for a frame, so the values are kept either way and a frame built later starts with the
 * last name and step. The drawing helpers read that state rather than a pet record. The fold-out
 * row is made of clones of a hidden template, found again by a common tag.
 */
#include "client/pets/PetHead.h"

#include <array>

#include "client/effects/CooldownWipe.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr int kRowCopyTag = 4205900;
// The row template's head, name and cooldown text.
constexpr int kRowFace = 42061, kRowName = 42062, kRowCdText = 42063;
constexpr float kRowSlide = 0.5f, kRowEasePeriod = 0.6f;

ScreenSlot& frameSlot() {
    static ScreenSlot slot(kPetHeadLayout, {.logTag = kTag});
    return slot;
}

// asked outlives the frame; petId and rowOut belong to the open frame and are set back when it is
// built or closed.
struct PetHeadModule {
    PetHeadState asked;
    // The pet the frame shows.
    int64_t petId = 0;
    bool rowOut = false;
};

PetHeadModule& module() {
    static PetHeadModule s;
    return s;
}

template <class T = engine::Node>
T* part(int tag) {
    return frameSlot().find<T>(tag);
}

// The range is checked before the step is narrowed to int. Step 0, step 21 or a step the table has
// no colour for is logged and drawn white.
engine::Color3B stepColour(int64_t step) {
    if (step >= 1 && step <= 20) {
        if (std::optional<engine::Color3B> c = g_petName_color[static_cast<int>(step)]) return *c;
    }
    engine::logInfo(kTag, "pet step ", step, " has no name colour; white");
    return g_color.White;
}

// Step 3 turns "A" into "A（三阶）". Step 12 leaves "A" bare, as petStepName ends at 10, though
// stepColour still looks up a colour for it.
std::string nameWithStep(const std::string& name, int64_t step) {
    const std::string stepName = petStepName(step);
    return stepName.empty() ? name : name + "（" + stepName + "）";
}

void drawName() {
    auto* label = part<engine::Text>(kPetHeadName);
    if (!label) return;
    label->setString(nameWithStep(module().asked.name, module().asked.step));
    label->setColor(stepColour(module().asked.step));
}

void faceOf(engine::Node* face, const Pet_Data& pet) {
    if (auto* image = dynamic_cast<engine::ImageView*>(face)) {
        image->loadTexture("res/img/Face/" + std::to_string(pet.petMonsterInfo.HeadID) + ".png");
    }
}

void foldRowIn() {
    // Cleared even when there is no root, so the flag cannot stay set without a frame.
    module().rowOut = false;
    engine::Node* root = frameSlot().root();
    if (!root) return;
    while (engine::Node* copy = root->getChildByTag(kRowCopyTag)) copy->removeFromParent();
}

}  // namespace

engine::Node* UI_PetHead(const Pet_Data*) { return nullptr; }

engine::Node* buildPetHeadFrame(const Pet_Data* pet) {
    if (!pet || frameSlot().isOpen()) return nullptr;
    engine::Layout* root = frameSlot().open();
    if (!root) return nullptr;
    module().petId = pet->_Petnumber;
    module().rowOut = false;
    if (auto* label = part<engine::Text>(kPetHeadName)) {
        // Keeps the label at its layout size instead of shrinking it to the text; centring needs
        // that fixed width to have an effect.
        label->ignoreContentAdaptWithSize(false);
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    faceOf(part(kPetHeadFace), *pet);
    // The row is a template: it stays hidden, and PetHead_TapRow shows clones of it.
    if (auto* row = part(kPetHeadRow)) row->setVisible(false);
    InitUI_PetHead();
    return root;
}

void InitUI_PetHead() {
    if (!frameSlot().isOpen()) return;
    drawName();
}

// Leaves asked alone, so the next frame can still draw the last name; resetPetHead clears that as
// well.
void CloseUI_PetHead() {
    if (!frameSlot().isOpen()) return;
    frameSlot().close();
    module().petId = 0;
    module().rowOut = false;
}

void SetVisibleUI_PetHead(bool visible) { frameSlot().setVisible(visible); }

bool GetVisibleUI_PetHead() { return frameSlot().visible().value_or(false); }

void SetPetName(const std::string& name, int64_t step) {
    module().asked.name = name;
    module().asked.step = step;
    if (!frameSlot().isOpen()) return;
    drawName();
}

void UpdateUI_PetHead(double lostFraction) {
    module().asked.lostFraction = lostFraction;
    if (!frameSlot().isOpen()) return;
    // The cut is a percentage: 30 HP of 120 is a lost fraction of 0.75 and cuts 75.
    FUN_Shader_CutY(part(kPetHeadHp), lostFraction * 100);
    drawName();
}

void UpdateUI_PetHead_CD(int64_t petId, int64_t reviveSeconds) {
    module().asked.cooldown = std::make_pair(petId, reviveSeconds);
    // The cooldown is recorded for whichever pet died, but drawn just for the one the frame shows.
    if (!frameSlot().isOpen() || petId != module().petId) return;
    // A dead pet has no HP left, so the whole bar is cut.
    FUN_Shader_CutY(part(kPetHeadHp), 100);
    FUN_Shader_CD(part(kPetHeadFace), static_cast<double>(reviveSeconds), kPetHeadReviveTotal, true, false, 2);
}

void PetHead_TapRow() {
    engine::Node* root = frameSlot().root();
    auto* row = part(kPetHeadRow);
    if (!root || !row || !PetDataManage) return;
    if (module().rowOut) {
        foldRowIn();
        return;
    }
    // Set before the loop, so the next tap folds in even when no pet qualified and no copy was
    // made.
    module().rowOut = true;
    int k = 0;
    for (const Pet_Data* pet : PetDataManage->getAllPetData()) {
        if (!pet->isEmployed || pet->_State != 0 || pet->_Petnumber == module().petId) continue;
        engine::Ref<engine::Node> copy = row->clone();
        if (!copy) continue;
        // Counts the copies made, not the pets visited, so skipped pets leave no gap in the row.
        ++k;
        copy->setTag(kRowCopyTag);
        copy->setVisible(true);
        copy->removeChildByTag(kRowCdText);
        faceOf(copy->getChildByTag(kRowFace), *pet);
        if (auto* name = dynamic_cast<engine::Text*>(copy->getChildByTag(kRowName))) {
            const DataRow* base = pet->petBaseInfo;
            name->setString(nameWithStep(base ? base->text("Name") : "", pet->_Level));
            name->setColor(stepColour(pet->_Level));
        }
        if (auto* button = dynamic_cast<engine::Widget*>(copy.get())) {
            // Copied out so that the tap does not depend on the pet record still existing.
            const int64_t guid = pet->_I64Guid;
            ScreenSlot::bindTap(button, [guid] {
                // The guid is used before foldRowIn removes the button this handler belongs to.
                sendMsg_SummonPet(guid);
                foldRowIn();
            }, {.enableTouch = true});
        }
        const engine::Vec2 from = row->getPosition();
        copy->setPosition(from);
        row->getParent()->addChild(copy.get());
        const float width = row->getContentSize().width;
        // Each copy starts on the template and slides k widths to the right: from x = 10 with
        // width 80, the second copy stops at 170.
        engine::runAction(copy.get(), engine::EaseElasticInOut(
                                          engine::MoveTo(kRowSlide, {from.x + width * static_cast<float>(k), from.y}),
                                          kRowEasePeriod));
    }
}

std::string petStepName(int64_t step) {
    static const std::array<const char*, 10> names = {"一阶", "二阶", "三阶", "四阶", "五阶",
                                                      "六阶", "七阶", "八阶", "九阶", "十阶"};
    // Checked before the subtraction, so the index stays within 0 to 9.
    if (step < 1 || step > 10) return {};
    return names[static_cast<size_t>(step - 1)];
}

const PetHeadState& petHeadState() { return module().asked; }
std::optional<double> petHeadFraction() { return module().asked.lostFraction; }

void resetPetHead() { module() = PetHeadModule(); }

}  // namespace client
