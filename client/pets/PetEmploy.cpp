// The recruitable-pets popup ("宠物界面09": up to five faces of pets that may now be recruited,
// leading to the pet list) and the pet help page ("宠物界面11").
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/kit/Tween.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetGrowth.h"
#include "client/pets/PetScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物界面09";
constexpr const char* kTipsLayout = "宠物界面11";
constexpr int kGo = 6227, kClockwise = 30849, kAnticlockwise = 4907;
// kSlots and kFaces run in parallel: index i in both is the same place in the row, and the loops
// below walk them together up to kSlotCount.
constexpr int kSlots[] = {2041, 7442, 12660, 13461, 59064};
constexpr int kFaces[] = {55055, 9044, 34441, 12377, 36197};
constexpr size_t kSlotCount = 5;
// Degrees per second, as spin repeats a one-second turn: 45 makes a full turn in 8 seconds, -30
// one in 12 seconds the other way.
constexpr float kClockwiseSpeed = 45, kAnticlockwiseSpeed = -30;
constexpr double kFadeRatio = 0.85;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& tips() {
    static ScreenSlot slot(kTipsLayout, {.logTag = kTag});
    return slot;
}

struct EmployState {
    std::vector<int64_t> ids;
    // The x each slot had in the layout, recorded before UpdateUI_PetEmploy moves the slots, so
    // that placing them again starts from the same positions.
    float slotX[kSlotCount] = {};
    // Held as handles because UpdateUI_PetEmploy overwrites each face's tag with a pet id, so the
    // tags in kFaces no longer name them afterwards.
    engine::NodeHandle faces[kSlotCount];
};

EmployState& state() {
    static EmployState s;
    return s;
}

// The popup, the detail and the step-up panel closed, then the pet list on that pet.
void goToPet(int64_t petId) {
    // petId is a copy, so it stays valid when finishClose empties the id list it may have come
    // from.
    CloseUI_PetEmploy();
    CloseUI_PetDetail();
    CloseUI_PetUpgrade();
    PushUI(UI_PetMain(petId, nullptr));
}

void spin(engine::Node* node, float degreesPerSecond) {
    if (!node) return;
    // The anchor goes to the middle first, so that the node turns about its own centre.
    ChangeAnchor(node, 0.5f, 0.5f);
    engine::runAction(node, engine::RepeatForever(engine::RotateBy(1, degreesPerSecond)));
}

// Handed to the closing transition by CloseUI_PetEmploy. The spins and the root's action are
// stopped while the page can still find its nodes; the page closes after that, and the ids and
// face handles go last.
void finishClose() {
    for (int tag : {kClockwise, kAnticlockwise}) {
        if (engine::Node* node = page().find(tag)) engine::stopAllActions(node);
    }
    KillAction(page().root());
    page().close();
    state() = EmployState();
}

}  // namespace

engine::Node* UI_PetEmploy(const std::vector<int64_t>& petIds) {
    std::string text;
    for (int64_t id : petIds) text += (text.empty() ? "" : ",") + std::to_string(id);
    // Noted ahead of the checks, so a refused call is noted too; ids 3 and 7 give
    // "UI_PetEmploy(3,7)".
    notePetScreenCall("UI_PetEmploy(" + text + ")");
    if (page().isOpen() || PetDetail_Open() || petIds.empty()) return nullptr;
    engine::Layout* root = page().open("the recruitable-pets popup does not open");
    if (!root) return nullptr;
    // Must come before InitUI_PetEmploy, which stores the slot positions and face handles in this
    // state; clearing it later would lose them.
    state() = EmployState();
    state().ids = petIds;
    if (state().ids.size() > kSlotCount) {
        engine::logWarn(kTag, "the recruitable-pets popup shows five pets; ", state().ids.size() - kSlotCount,
                        " more are left out");
        // The first five ids stay: with seven, the log says 2 more are left out.
        // UpdateUI_PetEmploy relies on this limit when it indexes its arrays.
        state().ids.resize(kSlotCount);
    }
    page().onTap(kGo, [] {
        // The list is read at the tap, not at binding, hence the check for an empty one. The
        // button leads to the first pet.
        if (!state().ids.empty()) goToPet(state().ids.front());
    }, {.enableTouch = true, .sound = playButtonSound});
    InitUI_PetEmploy();
    UpdateUI_PetEmploy();
    return root;
}

// Runs once per opening, before UpdateUI_PetEmploy. Each slot starts hidden, and the update shows
// as many as there are pets.
void InitUI_PetEmploy() {
    if (!page().isOpen()) return;
    spin(page().find(kClockwise), kClockwiseSpeed);
    spin(page().find(kAnticlockwise), kAnticlockwiseSpeed);
    for (size_t i = 0; i < kSlotCount; ++i) {
        if (engine::Node* slot = page().find(kSlots[i])) {
            slot->setVisible(false);
            state().slotX[i] = slot->getPositionX();
        }
        auto* face = page().find<engine::Widget>(kFaces[i]);
        state().faces[i] = engine::NodeHandle(face);
        if (!face) continue;
        engine::NodeHandle handle(face);
        ScreenSlot::bindTap(face, [handle] {
            // The pet id is read from the face's tag at the tap, so this one binding serves
            // whichever pet the update puts there.
            if (engine::Node* f = handle.get()) goToPet(f->getTag());
        }, {.enableTouch = true});
    }
    growthCloseLayer(page().root(), 10000, CloseUI_PetEmploy);
}

void UpdateUI_PetEmploy() {
    if (!page().isOpen()) return;
    const size_t n = state().ids.size();
    engine::Node* slots[kSlotCount] = {};
    for (size_t i = 0; i < kSlotCount; ++i) slots[i] = page().find(kSlots[i]);
    // The first slot is required because its width is the spacing for even counts.
    if (n == 0 || !slots[0]) return;
    const float* x = state().slotX;
    const float w = slots[0]->getContentSize().width;
    std::vector<float> at;
    // Odd counts reuse the layout's own positions around the middle slot; even counts straddle it
    // in steps of one slot width. With x[2] = 300 and w = 100, two pets stand at 250 and 350, four
    // at 150, 250, 350 and 450. The default is five, the most the list can hold.
    switch (n) {
        case 1: at = {x[2]}; break;
        case 2: at = {x[2] - w / 2, x[2] + w / 2}; break;
        case 3: at = {x[1], x[2], x[3]}; break;
        case 4: at = {x[2] - w / 2 - w, x[2] - w / 2, x[2] + w / 2, x[2] + w / 2 + w}; break;
        default: at = {x[0], x[1], x[2], x[3], x[4]}; break;
    }
    for (size_t i = 0; i < n; ++i) {
        if (!slots[i]) continue;
        slots[i]->setVisible(true);
        slots[i]->setPositionX(at[i]);
        const Pet_Data* pet = PetDataManage ? PetDataManage->getPetById(state().ids[i]) : nullptr;
        auto* face = dynamic_cast<engine::ImageView*>(state().faces[i].get());
        if (!pet || !face || !pet->petBaseInfo) continue;
        face->loadTexture(growthFace(pet->petBaseInfo->integer("HeadID")));
        // The tag carries the pet id to the tap bound in InitUI_PetEmploy.
        face->setTag(static_cast<int>(state().ids[i]));
    }
}

void CloseUI_PetEmploy() {
    engine::Node* root = page().root();
    if (!root) return;
    // The page closes in finishClose, not here, so until that runs it still counts as open and
    // UI_PetEmploy returns null.
    RunAction("TransTo", root, 0, finishClose, 0, kFadeRatio);
}

void SetVisibleUI_PetEmploy(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetEmploy() { return page().visible(); }

engine::Node* UI_PetTips() {
    notePetScreenCall("UI_PetTips");
    if (tips().isOpen()) return nullptr;
    engine::Layout* root = tips().open("the pet help page does not open");
    if (!root) return nullptr;
    InitUI_PetTips();
    return root;
}

// Unlike the popup, the help page closes at once on the tap, with no transition.
void InitUI_PetTips() { growthCloseLayer(tips().root(), 99999, CloseUI_PetTips); }
void UpdateUI_PetTips() {}
void CloseUI_PetTips() { tips().close(); }
void SetVisibleUI_PetTips(bool visible) { tips().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetTips() { return tips().visible(); }

void resetPetEmploy() { state() = EmployState(); }

}  // namespace client
