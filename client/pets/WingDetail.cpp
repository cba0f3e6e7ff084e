// The wing detail ("翅膀界面03"): one wing, owned or not, with its model, picture, emblem,
// ascension stage, own power, attributes and skill; wear, step-up and ascension for an owned
// wing, the description and the material source for one not owned; previous and next go round
// every wing.
#include <algorithm>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/pets/WingScreens.h"
#include "client/ranks/TitleCell02.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "wings";
constexpr const char* kLayout = "翅膀界面03";
constexpr int kClose = 41101, kWear = 41139, kStepUp = 63234, kAscend = 40067, kBonus = 5183, kSource = 62350,
              kPrev = 57312, kNext = 25478, kModelArea = 35001, kPower = 19156, kPicture = 18685, kEmblem = 2729,
              kStageText = 27079, kBadge = 58480, kAttrList = 59713, kSkillIcon = 12748, kSkillLevel = 55682,
              kSkillName = 13631, kSkillDesc = 24313, kUnowned = 37939, kDesc = 41092, kSourceText = 27671,
              kOwnedMark = 56550, kOwnedOnly = 24339, kPutOnFace = 6838;
constexpr const char* kPutOffImage = "res/UIEditor/zerarurezudare/wing/wing_05_2.png";
constexpr int kMsgTopStep = 380109, kMsgTopAscension = 380193, kMsgLowLevel = 380194;
constexpr int kFrontZ = 3, kArrowZ = 2;
constexpr float kRowWidth = 437, kRowHeight = 25, kSecondColumn = 200;
// This counts attributes, not rows: at two to a row, eight fill four rows of 25, and a ninth makes
// drawAttributes show the down arrow.
constexpr size_t kArrowsAbove = 8;
// kJumpTime covers one jump up and back, so makeArrows gives 0.25 s to the way up and 0.25 s to
// the way down.
constexpr float kJump = 5, kJumpTime = 0.5f;
constexpr int kJumps = 4;
constexpr float kDescWrap = 275, kUnownedWrap = 319;
// How many levels above the wing's step skillRowAt tries one by one before it falls back to the
// skill's first row.
constexpr int kSkillSearch = 100;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// What one opening remembers. The wing is kept by number and looked up again when needed, so no
// Pet_Data pointer is held between calls; 0 stands for no wing. The whole struct is replaced at
// opening, at closing and by resetWingDetail.
struct DetailState {
    int64_t wingId = 0;
    engine::NodeHandle upArrow, downArrow;
};

DetailState& state() {
    static DetailState s;
    return s;
}

// Null when there is no manager or no wing of that number, so the tap handlers below check it
// first. A non-null result also proves that PetDataManage is set, which is why ascend uses the
// manager without testing it.
const Pet_Data* shown() { return PetDataManage ? PetDataManage->getPetById(state().wingId) : nullptr; }

template <class T = engine::Node>
T* widget(int tag) {
    return page().find<T>(tag);
}

void show(int tag, bool visible) {
    if (auto* w = widget(tag)) w->setVisible(visible);
}

void toFront(int tag) {
    if (auto* w = widget(tag)) w->setLocalZOrder(kFrontZ);
}

// One message serves both putting on and taking off: _State 0 and _State 1 send the same guid. For
// any other _State the tap sends nothing.
void wear() {
    const Pet_Data* wing = shown();
    if (wing && (wing->_State == 0 || wing->_State == 1)) sendMsg_UpgradeWing(wing->_I64Guid);
}

void stepUp() {
    const Pet_Data* wing = shown();
    if (!wing) return;
    const DataRow* row = wing->petBaseInfo;
    // A wing at its last step gets a message instead of the popup, for example StepLevel 10 with
    // MaxStepLevel 10. Without a base row the limit can't be read, and the popup opens.
    if (row && row->integer("StepLevel") >= row->integer("MaxStepLevel")) {
        pushMsg(kMsgTopStep);
        return;
    }
    PushUI(UI_WingUpgradeNew(wing));
}

void ascend() {
    const Pet_Data* wing = shown();
    if (!wing) return;
    const Actor_Data* me = Player_GetPlayers();
    // Without player data the level counts as 0 and fails the test below. The level is tested
    // before the ascension limit, so a low-level player with a fully ascended wing gets the
    // low-level message.
    const int64_t level = me && me->Attribute ? me->Attribute->Level : 0;
    if (level < kWingAscendLevel) {
        pushMsg(kMsgLowLevel);
        return;
    }
    if (wing->yuhuaLev >= PetDataManage->getWingYuHuaMaxLev(wing->_Petnumber)) {
        pushMsg(kMsgTopAscension);
        return;
    }
    PushUI(UI_Wing_YH_Fly(wing));
}

// The first two wings have a jump entry of their own and the others share WingGet_2. The jumper is
// handed the function that closes this screen.
void source() {
    const int64_t id = state().wingId;
    const bool first = id == kWingFirst || id == kWingSecond;
    g_resourceEnterJumper(first ? g_BagInfoType.WingGet : g_BagInfoType.WingGet_2, CloseUI_WingDetail);
}

// Finds the shown wing in the manager's own order, moves one place and redraws. Just the sign of
// the argument counts. If the shown wing is not in the list, nothing changes.
void browse(int by) {
    if (!PetDataManage) return;
    const std::vector<Pet_Data*> all = PetDataManage->getAllWingData();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->_Petnumber != state().wingId) continue;
        const size_t n = all.size();
        // Going back adds n before taking 1 because size_t has no negative values: with 5 wings,
        // index 0 gives (0 + 5 - 1) % 5 = 4. Going forward, index 4 gives 5 % 5 = 0.
        state().wingId = all[by < 0 ? (i + n - 1) % n : (i + 1) % n]->_Petnumber;
        UpdateUI_WingDetail();
        return;
    }
}

// The arrows become children of the list's parent, not of the list, so clearing the list's items
// leaves them in place and they don't scroll with the rows. Both start hidden.
void makeArrows(engine::ListView& list) {
    engine::Node* parent = list.getParent();
    if (!parent) return;
    const engine::Vec2 at = list.getPosition();
    const engine::Size size = list.getContentSize();
    auto make = [&](const char* path, const char* name, bool up) {
        engine::Ref<engine::ImageView> arrow = engine::ImageView::create(path);
        arrow->setName(name);
        // The up arrow hangs from its top edge at the top of the list, and the down arrow stands
        // on its bottom edge at the foot, so both lie inside the list's area.
        arrow->setAnchorPoint({0.5f, up ? 1.0f : 0.0f});
        arrow->setPosition(at.x + size.width / 2, up ? at.y + size.height : at.y);
        arrow->setVisible(false);
        // Four pairs of moves, 5 up and 5 down. Each pair ends where it began, so repeating the
        // sequence forever doesn't make the arrow drift.
        std::vector<engine::IntervalPtr> jumps;
        for (int i = 0; i < kJumps; ++i) {
            jumps.push_back(engine::MoveBy(kJumpTime / 2, {0, kJump}));
            jumps.push_back(engine::MoveBy(kJumpTime / 2, {0, -kJump}));
        }
        engine::runAction(arrow.get(), engine::RepeatForever(engine::Sequence(std::move(jumps))));
        parent->addChild(arrow.get(), kArrowZ);
        return engine::NodeHandle(arrow.get());
    };
    state().upArrow = make(kWingArrowUp, "img_up", true);
    state().downArrow = make(kWingArrowDown, "img_down", false);
    // The call gets the addresses of the two handles. They stay valid because state() is a static
    // object, and a reset assigns into that same object instead of replacing it.
    followScrollEnds(&list, &state().upArrow, &state().downArrow);
}

// Rebuilds the list from nothing, two attributes to a row: five attributes make three rows, the
// last one half filled. Items and arrows are cleared before the empty check, so a wing without
// attributes doesn't keep the rows of the wing shown before it.
void drawAttributes(const Pet_Data& wing) {
    auto* list = widget<engine::ListView>(kAttrList);
    if (!list) return;
    list->removeAllItems();
    engine::Node* up = state().upArrow.get();
    engine::Node* down = state().downArrow.get();
    if (up) up->setVisible(false);
    if (down) down->setVisible(false);
    if (wing.AttrList.empty()) return;
    const AttrMap attrs = PetDataManage->getWingAttListOne(wing);
    engine::Layout* row = nullptr;
    int index = 0;
    for (const auto& [code, value] : attrs) {
        if (index % 2 == 0) {
            // Even indexes start a new row and odd ones go into the row made just before. The raw
            // pointer outlives the local reference, so it relies on the list keeping the layout
            // alive.
            engine::Ref<engine::Layout> made = engine::Layout::create({kRowWidth, kRowHeight});
            row = made.get();
            list->pushBackCustomItem(made.get());
        }
        engine::Ref<CTitleCell02> line = CTitleCell02::create();
        line->setAttrString(wingAttrLine(code, value));
        line->setPosition(index % 2 == 0 ? 0 : kSecondColumn, 0);
        row->addChild(line.get());
        ++index;
    }
    if (attrs.size() > kArrowsAbove && down) down->setVisible(true);
}

// The wing's skill at its step; without that level the nearest lower level stands in, else
// the lowest one above.
const DataRow* skillRowAt(int64_t skillId, int64_t step) {
    // With rows at levels 5 and 9, step 7 tries 7, 6 and 5 and returns 5. With rows at 8 and 12,
    // step 3 fails at 3 and down to 0, then climbs from 4 and returns 8.
    if (const DataRow* row = FindSkillByIDandLevel(skillId, step)) return row;
    for (int64_t level = step - 1; level >= 0; --level) {
        if (const DataRow* row = FindSkillByIDandLevel(skillId, level)) return row;
    }
    for (int64_t level = step + 1; level <= step + kSkillSearch; ++level) {
        if (const DataRow* row = FindSkillByIDandLevel(skillId, level)) return row;
    }
    // The last resort, for a skill whose levels all lie more than kSkillSearch above the step. The
    // caller still checks for null.
    return firstSkillRowOf(skillId);
}

void drawSkill(const Pet_Data& wing) {
    const DataRow* base = wing.petBaseInfo;
    if (!base) return;
    const std::optional<int64_t> skill = bracketNumber(*base, "SkillID");
    if (!skill) return;
    const DataRow* row = skillRowAt(*skill, base->integer("StepLevel"));
    if (!row) {
        engine::logWarn(kTag, "wing ", wing._Petnumber, ": skill ", *skill, " has no row; the skill stays");
        return;
    }
    if (auto* holder = widget(kSkillIcon)) {
        // The holder is emptied first, since this runs again on each redraw and icons would
        // otherwise pile up.
        holder->removeAllChildren();
        putWingSkillIcon(holder, *row, true);
    }
    if (auto* level = widget<engine::Text>(kSkillLevel)) level->setString(wingField(row, "nSkillLev"));
    if (auto* name = widget<engine::Text>(kSkillName)) name->setString(row->text("SkillNameID"));
    if (auto* desc = widget(kSkillDesc)) {
        MMR_EditRichText_Plus(desc, "</F01,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + row->text("DescID"),
                              "左对齐", std::nullopt, std::nullopt, kDescWrap);
    }
}

// Switches between two sets of widgets. The owned branch returns early, so the description and
// source texts are written just for a wing not owned, once their panel has been shown and raised.
void drawOwnership(const Pet_Data& wing) {
    if (wing.isEmployed) {
        for (int tag : {kStepUp, kOwnedMark, kOwnedOnly, kAscend, kWear}) show(tag, true);
        show(kUnowned, false);
        show(kSource, false);
        return;
    }
    for (int tag : {kStepUp, kOwnedMark, kOwnedOnly, kAscend, kWear}) show(tag, false);
    show(kUnowned, true);
    toFront(kUnowned);
    const DataRow* row = wing.petBaseInfo;
    if (auto* desc = widget(kDesc)) {
        MMR_EditRichText_Plus(desc, row ? row->text("TextUI") : "", "居中", std::nullopt, std::nullopt, kUnownedWrap);
    }
    if (auto* text = widget(kSourceText)) {
        MMR_EditRichText_Plus(text, row ? row->text("itemSourceString") : "", "居中", std::nullopt, std::nullopt,
                              kUnownedWrap);
    }
    // The source button starts hidden and appears when at least one bag-item condition is still
    // short: 3 held of 10 shows it, 10 of 10 does not. One short condition is enough, so the loop
    // stops there. A wing without such conditions keeps it hidden.
    show(kSource, false);
    for (const PetCondition& c : wing.conditionList) {
        if (c.kind == g_PetRecurit.PACKAGE_ITEM && wingBagCount(c.id) < c.value) {
            show(kSource, true);
            toFront(kSource);
            break;
        }
    }
}

}  // namespace

// Refuses a second opening, a null wing, a wing without a base row and a row of the PET_FIGHT
// type. The caller then gets null, as it does when the layout fails to open.
engine::Node* UI_WingDetail(const Pet_Data* wing) {
    if (page().isOpen() || !wing) return nullptr;
    if (!wing->petBaseInfo || wing->petBaseInfo->integer("Type") == g_PetType.PET_FIGHT) return nullptr;
    engine::Layout* root = page().open("the wing detail does not open");
    if (!root) return nullptr;
    // The reset drops handles from an earlier opening. The number must be set before
    // InitUI_WingDetail, because the first draw finds its wing through it.
    state() = DetailState();
    state().wingId = wing->_Petnumber;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    const ScreenSlot::Tap silent{.enableTouch = true};
    page().onTap(kClose, CloseUI_WingDetail, sound);
    page().onTap(kWear, wear, sound);
    page().onTap(kStepUp, stepUp, sound);
    page().onTap(kAscend, ascend, silent);
    // The wing is looked up at the moment of the tap, so after browsing the bonus popup gets the
    // wing now on screen and not the one the screen was opened with.
    page().onTap(kBonus, [] { PushUI(UI_Wing_YH_Pro(shown())); }, silent);
    page().onTap(kSource, source, silent);
    page().onTap(kPrev, [] { browse(-1); }, silent);
    page().onTap(kNext, [] { browse(+1); }, silent);
    InitUI_WingDetail();
    return root;
}

// Meant to run once per opening: it adds the take-off image and the arrows as new children, and a
// second run would add them again. Redraws go through UpdateUI_WingDetail.
void InitUI_WingDetail() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效", ScreenSlot::TimerEnd::NextTick);
    if (auto* on = widget(kPutOnFace)) on->setName("putOn");
    if (auto* button = widget(kWear)) {
        engine::Ref<engine::ImageView> off = engine::ImageView::create(kPutOffImage);
        off->setName("putOff");
        off->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = button->getContentSize();
        off->setPosition(size.width / 2, size.height / 2);
        // The image covers the middle of the button, so it must not take touches itself; the tap
        // belongs to the button below.
        off->setTouchEnabled(false);
        off->setVisible(false);
        button->addChild(off.get());
    }
    if (auto* list = widget<engine::ListView>(kAttrList)) makeArrows(*list);
    UpdateUI_WingDetail();
}

// Redraws the whole screen for the number in state(); the first draw and browse both end here. If
// the wing can't be found, what is on screen stays.
void UpdateUI_WingDetail() {
    if (!page().isOpen() || !PetDataManage) return;
    const Pet_Data* wing = shown();
    if (!wing) return;
    // Exactly one of the two faces shows: the put-on face for _State 0 and the "putOff" image for
    // any other value.
    if (auto* on = widget(kPutOnFace)) on->setVisible(wing->_State == 0);
    if (auto* button = widget(kWear)) {
        if (engine::Node* off = button->getChildByName("putOff")) off->setVisible(wing->_State != 0);
    }
    if (engine::Node* dot = wingRedDot(widget(kAscend))) dot->setVisible(PetDataManage->getStatusOfWingFly(*wing));
    showWingPower(widget(kPower), PetDataManage->getWingFightOne(*wing));
    if (auto* area = widget(kModelArea)) {
        const engine::Size size = area->getContentSize();
        showWingModel(area, size.width / 2, size.height / 2, *wing);
    }
    drawOwnership(*wing);
    drawAttributes(*wing);
    drawSkill(*wing);
    drawWingLooks(*wing, widget(kPicture), widget(kEmblem), widget(kStageText), widget(kBadge));
}

// Also closes the step-up and ascension popups, which open from this screen with its wing. The
// state is cleared last. A call while the screen is closed does nothing, not even to those popups.
void CloseUI_WingDetail() {
    if (!page().isOpen()) return;
    CloseUI_WingUpgradeNew();
    CloseUI_Wing_YH_Fly();
    page().close();
    state() = DetailState();
}

void SetVisibleUI_WingDetail(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_WingDetail() { return page().visible(); }

// Gives 0 while the screen is closed, so callers need no separate check for an open screen.
int64_t wingDetailShown() { return page().isOpen() ? state().wingId : 0; }

// Clears the remembered wing and arrow handles but does not close the page.
void resetWingDetail() { state() = DetailState(); }

}  // namespace client
