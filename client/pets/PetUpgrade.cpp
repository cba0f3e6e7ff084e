// The pet step-up panel ("宠物界面06", attribute rows "宠物界面07"): the present step beside the
// next (face, name, pet skill, step stars), what each attribute gains, the step's material with
// the count held, and the step-up request 19-8. The 19-9 success comes back through g_success,
// which moves both columns on or closes the panel at the top step.
#include <optional>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetGrowth.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/skills/SkillTable.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

// UI_PetUpgrade checks that the pet can still step up, opens the page, stores the record and hands
// over to InitUI_PetUpgrade, which ends in UpdateUI_PetUpgrade, the one place that redraws the
// columns, rows, arrows and cost. What is drawn and what a press needs lie in the single
// UpgradeState behind state(). A press of the step-up button sends the request and changes nothing
// here. The reply enters at g_success, which judges by the next row stored at the last redraw
// whether to close, and otherwise redraws from the record. Closing the page clears the state.
constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物界面06";
constexpr const char* kRowLayout = "宠物界面07";
constexpr int kClose = 29846, kStepUp = 41032, kSource = 10621;
// Each pair is indexed by column: 0 is the present step and 1 the next one. drawColumn uses one
// index across all of them, so the order must match.
constexpr int kFaces[] = {13030, 47107}, kNames[] = {43242, 12827}, kSkillIcons[] = {19890, 4004},
              kSkillLevels[] = {34441, 14019}, kSkillNames[] = {41197, 22418};
// The stars placed in the layout itself. UpdateUI_PetUpgrade hides them, since drawStars builds
// rows of its own.
constexpr int kLayoutStars[] = {3173, 47341, 24358, 23562, 1714, 40977, 3870, 49857, 49008, 21382};
constexpr int kAttrList = 13815, kMaterial = 44835, kCount = 36131;
constexpr int kRowName = 56782, kRowGain = 156783, kRowArrow = 43691;
constexpr float kRowWidth = 330, kRowHeight = 26;
constexpr int kMsgShort = 38015;
constexpr const char* kBigStar = "res/UIEditor/zerarurezudare/Pet/cw_02_3.png";
constexpr const char* kSmallStar = "res/UIEditor/zerarurezudare/Pet/cw_02.png";
constexpr float kStarGap = 21, kStarZ = 3;
constexpr const char* kArrowUpName = "directive_img_up";
constexpr const char* kArrowDownName = "directive_img_down";
// Scroll arrows are made from the fourth attribute on: 3 attributes get none, 4 get both.
constexpr size_t kArrowsAbove = 3;
constexpr float kArrowInset = 25;
constexpr float kBobRise = 3, kBobUp = 0.1f, kBobDown = 0.5f;
constexpr float kCellScale = 0.7f, kCountWrap = 106;
constexpr int kCountSize = 20;
constexpr const char* kEffect = "Effect_Action/pet_jinjie";
constexpr int kEffectZ = 3;

// Built at the first call and kept from then on; opening and closing reuse the same slot.
ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// What the open panel works with. The two pointers are borrowed, not owned, so they are dropped
// when the panel closes and the pet is looked up again after a step-up.
struct UpgradeState {
    // The manager's own record, updated in place by the server's messages.
    const Pet_Data* before = nullptr;
    // The row last drawn as the next step. After a success it stands for the step just reached,
    // until the next redraw replaces it.
    const DataRow* after = nullptr;
    // The material, the number asked for and the number held, as the last drawCost worked them
    // out. itemNumber includes the alternative material.
    int64_t needItem = 0, needItemNum = 0, itemNumber = 0;
    // Handles to the star rows and arrows, whose nodes are replaced at a redraw. get() may give
    // null, so it is tested before use.
    engine::NodeHandle starRows[2];
    engine::NodeHandle upArrow, downArrow;
};

UpgradeState& state() {
    static UpgradeState s;
    return s;
}

// Looks for the row with the same ID one StepLevel higher. Null means there is no such row, the
// pet has no row of its own, or the manager is absent; callers must take each as "no next step".
const DataRow* nextRowOf(const Pet_Data& pet) {
    const DataRow* row = pet.petBaseInfo;
    if (!row || !PetDataManage) return nullptr;
    return PetDataManage->getPetBaseInfo(row->integer("ID"), row->integer("StepLevel") + 1);
}

// The pet skill of a row at the row's step.
std::optional<int64_t> skillOf(const DataRow& row) { return bracketNumber(row, "SkillID"); }

// Replaces the star row of one column. The row hangs on the face's parent, not on the face, so
// clearing the face does not remove it; the old row is taken off through its handle first, or rows
// would pile up at each redraw.
void drawStars(int column, int64_t step) {
    if (engine::Node* old = state().starRows[column].get()) old->removeFromParent();
    state().starRows[column] = {};
    engine::Node* face = page().find(kFaces[column]);
    engine::Node* parent = face ? face->getParent() : nullptr;
    if (!parent) return;
    engine::Ref<engine::Node> row = engine::Node::create();
    const engine::Size size = face->getContentSize();
    // The row starts half a star gap beyond the frame's width, level with the middle of its
    // height.
    row->setPosition(face->getPositionX() + size.width + kStarGap / 2, face->getPositionY() + size.height / 2);
    // Five steps make one big star and the rest are small ones, big first. Step 7 gives 1 big and
    // 2 small, at x 0, 21 and 42; step 10 gives 2 big and no small; step 0 gives an empty row.
    const int64_t big = step / 5, small = step % 5;
    for (int64_t i = 0; i < big + small; ++i) {
        engine::Ref<engine::ImageView> star = engine::ImageView::create(i < big ? kBigStar : kSmallStar);
        star->setPosition(static_cast<float>(i) * kStarGap, 0);
        row->addChild(star.get());
    }
    parent->addChild(row.get(), static_cast<int>(kStarZ));
    state().starRows[column] = engine::NodeHandle(row.get());
}

// Fills one column from a pet row and a skill row. It adds a face without removing an earlier one;
// drawColumns has to clear both frames beforehand.
void drawColumn(int column, const DataRow& row, const DataRow& skill) {
    if (engine::Node* frame = page().find(kFaces[column])) {
        engine::Ref<engine::ImageView> face = engine::ImageView::create(growthFace(row.integer("HeadID")));
        face->setName("face");
        face->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = frame->getContentSize();
        face->setPosition(size.width / 2, size.height / 2);
        frame->addChild(face.get());
    }
    const int64_t step = row.integer("StepLevel");
    // A step with no entry in the colour table gets a white name.
    growthLabel(page().find(kNames[column]), row.text("Name"),
                g_petName_color[static_cast<int>(step)].value_or(g_color.White));
    if (engine::Node* holder = page().find(kSkillIcons[column])) {
        // The holder outlives a redraw, so the child tagged 1 is removed before another icon is
        // put in.
        holder->removeChildByTag(1);
        putWingSkillIcon(holder, skill, true);
    }
    growthLabel(page().find(kSkillLevels[column]), wingField(&skill, "nSkillLev"));
    growthLabel(page().find(kSkillNames[column]), skill.text("SkillNameID"));
    drawStars(column, step);
}

// Draws both columns, the present one from the pet's current row and the other from the row passed
// in. The old faces are removed up front because drawColumn just adds new ones under the same
// name.
void drawColumns(const Pet_Data& pet, const DataRow& next) {
    for (int tag : kFaces) {
        if (engine::Node* frame = page().find(tag)) frame->removeChildByName("face");
    }
    const DataRow& row = *pet.petBaseInfo;
    const std::optional<int64_t> id = skillOf(row);
    const DataRow* present = id ? FindSkillByIDandLevel(*id, row.integer("StepLevel")) : nullptr;
    // A skill without a row at this step falls back to its first row, so the columns can still be
    // drawn.
    if (!present && id) present = firstSkillRowOf(*id);
    if (!present) {
        engine::logWarn(kTag, "pet ", pet._Petnumber, ": its skill has no row; the two columns stay empty");
        return;
    }
    const std::optional<int64_t> nextId = skillOf(next);
    const DataRow* following = nextId ? FindSkillByIDandLevel(*nextId, next.integer("StepLevel")) : nullptr;
    drawColumn(0, row, *present);
    // When the next step names no skill, or has no row for it at that level, the second column
    // shows the present skill instead.
    drawColumn(1, next, following ? *following : *present);
}

// One line for each attribute of the next step: the value now and what the step adds. The values
// now come from the pet's record, the later ones from the next row.
void drawRows(const Pet_Data& pet, const DataRow& next) {
    auto* list = page().find<engine::ListView>(kAttrList);
    if (!list) return;
    const std::optional<AttrMap> nextAttrs = PetDataManage->getPetAttr(&next);
    // A pet whose attributes are not filled in leaves the list as it stands; the list is emptied
    // only past this point.
    if (pet.AttrList.empty()) return;
    list->removeAllItems();
    if (!nextAttrs) return;
    for (const auto& [code, value] : *nextAttrs) {
        auto it = pet.AttrList.find(code);
        // An attribute the pet does not have yet counts as 0, so its whole value is the gain. With
        // 120 now and 150 at the next step, the line shows 120 and a gain of 30.
        const int64_t present = it == pet.AttrList.end() ? 0 : it->second;
        engine::Ref<engine::Layout> box = engine::Layout::create({kRowWidth, kRowHeight});
        if (engine::Ref<engine::Layout> row = LoadUI(kRowLayout)) {
            row->setPosition(0, 0);
            box->addChild(row.get());
            growthLabel(FindWidByTagEx(row.get(), kRowName), wingAttrName(code) + ":" + wingAttrValue(code, present));
            growthLabel(FindWidByTagEx(row.get(), kRowGain), " " + wingAttrValue(code, value - present));
            growthBob(FindWidByTagEx(row.get(), kRowArrow), kBobRise, kBobUp, kBobDown);
        }
        // The box has its fixed size and is added even when the row layout did not load, which
        // leaves a blank line instead of shifting the others.
        list->pushBackCustomItem(box.get());
    }
}

// Rebuilds the two bobbing arrows that show the list can scroll. They belong to the list's parent
// and are found again by name, so the old pair goes before a new one is made.
void drawArrows(const Pet_Data& pet) {
    auto* list = page().find<engine::ListView>(kAttrList);
    engine::Node* parent = list ? list->getParent() : nullptr;
    if (!parent) return;
    parent->removeChildByName(kArrowUpName);
    parent->removeChildByName(kArrowDownName);
    state().upArrow = {};
    state().downArrow = {};
    // The follower receives the addresses of the handles, not the nodes. They lie in the static
    // state, so the addresses stay valid, and the arrows stored there below are reached through
    // them; for a short list the handles stay empty.
    followScrollEnds(list, &state().upArrow, &state().downArrow);
    if (pet.AttrList.size() <= kArrowsAbove) return;
    auto make = [&](const char* path, const char* name, bool shown, float y) {
        engine::Ref<engine::ImageView> arrow = engine::ImageView::create(path);
        arrow->setName(name);
        arrow->setPosition(list->getPositionX() + list->getContentSize().width - kArrowInset, y);
        arrow->setVisible(shown);
        parent->addChild(arrow.get(), 3);
        growthBob(arrow.get(), kBobRise, kBobUp, kBobDown);
        return engine::NodeHandle(arrow.get());
    };
    // The up arrow starts hidden and the down arrow shown, which fits a list standing at its top.
    state().upArrow = make(kWingArrowUp, kArrowUpName, false, list->getPositionY() + list->getContentSize().height);
    state().downArrow = make(kWingArrowDown, kArrowDownName, true, list->getPositionY());
}

// The alternative material: the first pair's item of LevelUpItem when it holds a "|".
int64_t alternativeCount(const DataRow& row) {
    // Strips one pair of outer brackets, then takes the first number before the first bar.
    // "[101,2|102,2]" becomes "101,2|102,2", its first pair is "101,2", and the count of item 101
    // in the bag is returned. The pair's second number is not used. Without a bar there is no
    // alternative and the result is 0.
    std::string text = row.text("LevelUpItem");
    if (text.size() >= 2 && text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    if (text.find('|') == std::string::npos) return 0;
    const std::vector<std::string> pair = Split(Split(text, "|").front(), ",");
    const std::optional<double> id = pair.empty() ? std::nullopt : tonumber(pair.front());
    if (!id) {
        engine::logWarn(kTag, "pet row ", row.id, ": LevelUpItem \"", row.text("LevelUpItem"), "\" names no item");
        return 0;
    }
    return Item_GetItemNumByModelID(static_cast<int64_t>(*id));
}

// Works out the cost and stores it for stepUp, so it must run before a press is judged. A need
// that cannot be parsed leaves both id and number at 0.
void drawCost(const DataRow& row) {
    UpgradeState& s = state();
    const std::optional<PetItemNeed> need = parseBracketItem(row.text("LevelUpClient"), {kPetTable, row.id, "LevelUpClient"});
    s.needItem = need ? need->id : 0;
    s.needItemNum = need ? need->num : 0;
    const int64_t alternative = alternativeCount(row);
    growthItemCell(page().find(kMaterial), s.needItem, kCellScale, false, "icon");
    // Both materials count towards one need: 3 of the main item and 2 of the alternative give 5,
    // which meets a need of 5.
    s.itemNumber = Item_GetItemNumByModelID(s.needItem) + alternative;
    if (engine::Node* count = page().find(kCount)) {
        MMR_EditRichText_Plus(count, growthCount(s.itemNumber, s.needItemNum, kCountSize), "居中", std::nullopt,
                              std::nullopt, kCountWrap);
    }
}

// Also reached from the guide, hence the test that the page is open. The shortage is judged by the
// numbers of the last drawCost, not by a fresh count of the bag, so the panel has to be redrawn
// when the bag changes. Holding exactly the number needed is enough.
void stepUp() {
    const Pet_Data* pet = state().before;
    if (!page().isOpen() || !pet) return;
    if (state().itemNumber < state().needItemNum) {
        pushMsg(kMsgShort);
        return;
    }
    sendMsg_UpgradePet(pet->_I64Guid);
}

void openSource() { g_resourceEnterJumper(g_BagInfoType.PetUpgrade, CloseUI_PetDetail); }

// The effect hangs on the running scene, not on the panel, so it goes on playing when g_success
// closes the panel right after.
void playStepUpEffect() {
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    engine::Ref<engine::Layout> effect = loadAnimation_Plus(kEffect, 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}));
    if (!effect) return;
    effect->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    scene->addChild(effect.get(), kEffectZ);
}

}  // namespace

// Opens the panel for a pet, or returns null and leaves everything as it was when the panel is
// already open, the pet or its row is missing, the top step is reached, or the next row does not
// exist. These tests come before open so that no empty panel appears.
engine::Node* UI_PetUpgrade(const Pet_Data* pet) {
    notePetScreenCall("UI_PetUpgrade(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
    if (page().isOpen() || !pet || !pet->petBaseInfo) return nullptr;
    const DataRow& row = *pet->petBaseInfo;
    if (row.integer("StepLevel") == row.integer("MaxStepLevel")) return nullptr;
    const DataRow* next = nextRowOf(*pet);
    if (!next) {
        engine::logInfo(kTag, "pet ", pet->_Petnumber, " has no row for its next step; the step-up does not open");
        return nullptr;
    }
    engine::Layout* root = page().open("the pet step-up panel does not open");
    if (!root) return nullptr;
    // The old state is wiped first and the record stored next; InitUI_PetUpgrade below draws from
    // state().before and would draw nothing without it.
    state() = UpgradeState();
    state().before = pet;
    state().after = next;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    page().onTap(kClose, CloseUI_PetUpgrade, sound);
    page().onTap(kStepUp, stepUp, sound);
    page().onTap(kSource, openSource, sound);
    InitUI_PetUpgrade();
    return root;
}

// The opening sound waits 0.3 seconds on the page's own timer; the drawing happens at once.
void InitUI_PetUpgrade() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效", ScreenSlot::TimerEnd::NextTick);
    UpdateUI_PetUpgrade();
}

// Redraws everything from the record as it is now. It is also hooked to shop purchases, so it can
// be called with the panel closed and then does nothing. After a step-up the record names its new
// row, which is how both columns move on.
void UpdateUI_PetUpgrade() {
    notePetScreenCall("UpdateUI_PetUpgrade");
    const Pet_Data* pet = state().before;
    if (!page().isOpen() || !pet || !pet->petBaseInfo || !PetDataManage) return;
    const DataRow* next = nextRowOf(*pet);
    if (!next) {
        engine::logWarn(kTag, "pet ", pet->_Petnumber, " lost the row of its next step; the panel keeps what it shows");
        return;
    }
    state().after = next;
    drawColumns(*pet, *next);
    drawRows(*pet, *next);
    drawArrows(*pet);
    drawCost(*pet->petBaseInfo);
    for (int tag : kLayoutStars) {
        if (engine::Node* star = page().find(tag)) star->setVisible(false);
    }
}

// Clearing the state drops the borrowed pointers, so that a later call finds no pet. On a closed
// page it returns early, which makes a second call harmless.
void CloseUI_PetUpgrade() {
    notePetScreenCall("CloseUI_PetUpgrade");
    if (!page().isOpen()) return;
    page().close();
    state() = UpgradeState();
}

void SetVisibleUI_PetUpgrade(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetUpgrade() { return page().visible(); }

// Runs when a step-up has succeeded. The pet list is refreshed first, then the effect starts, then
// the panel either closes or moves on.
void g_success() {
    notePetScreenCall("g_success");
    if (!page().isOpen()) return;
    UpdateUI_PetMain();
    playStepUpEffect();
    const Pet_Data* pet = state().before;
    // The record is fetched again by pet number in case the manager now holds another one; if the
    // pet is gone, the panel closes.
    if (pet && PetDataManage) state().before = PetDataManage->getPetById(pet->_Petnumber);
    const DataRow* reached = state().after;
    // state().after still holds the row that was next before the reply, which is the step just
    // reached. This test must stay ahead of UpdateUI_PetUpgrade, which overwrites it. Going from
    // step 4 to 5 with MaxStepLevel 5 compares 5 with 5 and closes.
    if (!state().before || (reached && reached->integer("StepLevel") == reached->integer("MaxStepLevel"))) {
        CloseUI_PetUpgrade();
        return;
    }
    UpdateUI_PetUpgrade();
}

// The count of the last drawCost, alternative included, or 0 while the panel is closed.
int64_t petUpgradeHeld() { return page().isOpen() ? state().itemNumber : 0; }

// Lets the guide press the panel's buttons. These calls do not pass through the page's taps, so
// each plays the button sound itself.
void registerPetUpgradeGuide() {
    Res_Btns_CallFuns(kLayout, kSource, [](engine::Widget*, int) {
        playButtonSound();
        openSource();
    });
    Res_Btns_CallFuns(kLayout, kStepUp, [](engine::Widget*, int) {
        playButtonSound();
        stepUp();
    });
    Res_Btns_CallFuns(kLayout, kClose, [](engine::Widget*, int) {
        playButtonSound();
        CloseUI_PetUpgrade();
    });
}

// Drops the state without touching the page.
void resetPetUpgrade() { state() = UpgradeState(); }

}  // namespace client
