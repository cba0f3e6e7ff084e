// The spirit cultivation screens: the cultivation screen ("宠物灵修01": present and next level,
// the two materials with their counts, the gain of every attribute and the cultivate request
// 19-30) and the bonus popup ("宠物灵修02": what the present level gives).
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetGrowth.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

// Shows one pet's spirit level on two independent screens and sends the request that raises it.
// The cultivation screen opens only after checks on the level cap, the player's level and the
// table row; it then stores pet and row in a shared state, which the init and update steps read
// instead of taking parameters. The update step looks the pet up again and replaces both pointers
// before it redraws counts and gains, so later taps act on the fresh pet. Closing clears the state
// and redraws the pet detail screen. The bonus popup keeps its own state, so either screen can
// close without disturbing the other.
constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物灵修01";
constexpr const char* kBonusLayout = "宠物灵修02";
constexpr const char* kRowLayout = "宠物界面07";
constexpr int kClose = 29846, kCultivate = 41032, kPetSource = 16694, kSource = 10621;
constexpr int kFaces[] = {55849, 5284}, kNames[] = {19254, 5148};
constexpr int kLevel = 47466, kNextLevel = 45013;
// Parallel arrays: index 0 is the first material and index 1 the second, the same index that
// materialOf takes, so the three must stay in step.
constexpr int kCells[] = {44835, 361871}, kItemNames[] = {1197, 13177}, kItemCounts[] = {63419, 36131};
constexpr int kGainList = 13815, kRowName = 56782, kRowGain = 156783;
constexpr int kTitle = 2412, kNote = 38715, kBonusList = 9247;
constexpr int kDotTag = 999;
constexpr const char* kRedDot = "res/img/FB_02.png";
constexpr int kMsgTopLevel = 98004, kMsgRoleLevel = 380163;
constexpr int64_t kRoleLevel = 110;
constexpr float kRowWidth = 330, kRowHeight = 26, kLineWidth = 358, kLineHeight = 25;
constexpr float kCellScale = 0.6f;
constexpr const char* kNoLevelNote = "宠物没有境界等级，没有属性增加";

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& bonus() {
    static ScreenSlot slot(kBonusLayout, {.logTag = kTag});
    return slot;
}

// Both pointers are borrowed, not owned. The row belongs to the pet's level at the time it was
// read, so it has to be fetched again once the level may have changed.
struct LingXiuState {
    const Pet_Data* pet = nullptr;
    const DataRow* row = nullptr;
};

LingXiuState& state() {
    static LingXiuState s;
    return s;
}

struct BonusState {
    const Pet_Data* pet = nullptr;
};

BonusState& bonusState() {
    static BonusState s;
    return s;
}

// The name of a spirit level in its colour; nothing (logged) for a level outside 0 to 14.
std::string levelText(int level) {
    const std::optional<std::string_view> colour = g_JingJie_color_rich[level];
    if (!colour || level < 0 || level >= static_cast<int>(g_PetLingXiuString.size())) {
        engine::logWarn(kTag, "spirit level ", level, " names no level");
        return {};
    }
    return growthRun(1, 20, *colour) + g_PetLingXiuString[static_cast<size_t>(level)];
}

void rich(engine::Node* node, const std::string& text, const char* align, float wrap) {
    if (node) MMR_EditRichText_Plus(node, text, align, std::nullopt, std::nullopt, wrap);
}

// The same inside a list row: laid from the label's top, so the text stays on its row.
void richInRow(engine::Node* node, const std::string& text, float wrap) {
    if (node) MMR_EditRichText_Plus(node, text, "左对齐", 0, node->getContentSize().height, wrap);
}

// Gives the attribute totals of a level by code. A missing row or an empty strAttr yields an empty
// map, which callers treat as a level without bonuses.
AttrMap bonusOf(const DataRow* row) {
    if (!row || row->text("strAttr").empty()) return {};
    return parseDashPairs(row->text("strAttr"), {kLingXiuTable, row->id, "strAttr"}, false);
}

struct Material {
    int64_t id, count;
};

// Index 0 reads itemid and itemcount, the other index itemid2 and itemcount2. If either half of
// the pair is missing there is no material, so callers never see an id without its count.
std::optional<Material> materialOf(const DataRow* row, int i) {
    if (!row) return std::nullopt;
    const std::optional<int64_t> id = fieldNumber(*row, i == 0 ? "itemid" : "itemid2");
    const std::optional<int64_t> count = fieldNumber(*row, i == 0 ? "itemcount" : "itemcount2");
    if (!id || !count) return std::nullopt;
    return Material{*id, *count};
}

// Lists what the next level adds. It walks the next level's attributes, so a code found only in
// the present row gets no line. The list is emptied before the check for a next level, so at the
// last level it stays empty instead of showing old gains.
void drawGains(const Pet_Data& pet, const DataRow* row) {
    auto* list = page().find<engine::ListView>(kGainList);
    if (!list) return;
    list->removeAllItems();
    const DataRow* next = PetDataManage->getPetNextLingXiuBaseInfo(&pet);
    if (!next) return;
    const AttrMap present = bonusOf(row);
    for (const auto& [code, value] : bonusOf(next)) {
        auto it = present.find(code);
        // An attribute that is new at the next level counts as 0 now. With 120 now and 150 next,
        // the row shows 120 and a gain of 30; a new one worth 40 shows 0 and 40.
        const int64_t now = it == present.end() ? 0 : it->second;
        engine::Ref<engine::Layout> box = engine::Layout::create({kRowWidth, kRowHeight});
        if (engine::Ref<engine::Layout> r = LoadUI(kRowLayout)) {
            box->addChild(r.get());
            richInRow(FindWidByTagEx(r.get(), kRowName),
                      growthRun(1, 20, g_rich_color.PaleGold) + wingAttrName(code) + ":" + std::to_string(now), 184);
            richInRow(FindWidByTagEx(r.get(), kRowGain), growthRun(1, 20, g_rich_color.Green) + std::to_string(value - now),
                      109);
        }
        list->pushBackCustomItem(box.get());
    }
}

void openPetSource() {
    const Pet_Data* pet = state().pet;
    if (pet && pet->petBaseInfo && PetDataManage) {
        PetDataManage->resourceWnd(pet->petBaseInfo->integer("ID"), CloseUI_PetDetail, true);
    }
}

}  // namespace

// The refusals come before the layout is opened, so a refused call leaves no screen and no changed
// state behind. Returns null when refused, when already open, or when the layout fails to open.
engine::Node* UI_PetLingXiu01(const Pet_Data* pet) {
    notePetScreenCall("UI_PetLingXiu01(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
    if (page().isOpen() || !pet || !PetDataManage) return nullptr;
    if (pet->soullev >= kPetLingXiuCap) {
        pushMsg(kMsgTopLevel);
        return nullptr;
    }
    const Actor_Data* me = Player_GetPlayers();
    // Missing player data is treated like too low a level. Level 109 is refused and 110 passes.
    if (!me || !me->Attribute || me->Attribute->Level < kRoleLevel) {
        pushMsg(kMsgRoleLevel);
        return nullptr;
    }
    const DataRow* row = PetDataManage->getPetLingXiuBaseInfo(pet);
    if (!row) {
        engine::logInfo(kTag, "pet ", pet->_Petnumber, " has no spirit row for level ", pet->soullev);
        return nullptr;
    }
    engine::Layout* root = page().open("the spirit cultivation screen does not open");
    if (!root) return nullptr;
    // Filled before the init and update steps below, because both return at once while the state
    // holds no pet.
    state() = LingXiuState();
    state().pet = pet;
    state().row = row;
    page().onTap(kClose, CloseUI_PetLingXiu01, {.enableTouch = true});
    page().onTap(kCultivate, [] {
        // Reads the pet when the tap comes, not when the screen opens, so the request goes out for
        // the pointer that the last update stored.
        if (const Pet_Data* p = state().pet) sendMsg_petLingXiu(p->_I64Guid);
    }, {.enableTouch = true});
    page().onTap(kPetSource, openPetSource, {.enableTouch = true});
    page().onTap(kSource, [] { g_resourceEnterJumper(g_BagInfoType.PetUpgrade, CloseUI_PetDetail); },
                 {.enableTouch = true});
    InitUI_PetLingXiu01();
    UpdateUI_PetLingXiu01();
    return root;
}

// Draws the parts that the update step leaves alone: faces, pet names and material names. It needs
// the state filled and a pet with a base row.
void InitUI_PetLingXiu01() {
    const Pet_Data* pet = state().pet;
    if (!page().isOpen() || !pet || !pet->petBaseInfo) return;
    const DataRow& base = *pet->petBaseInfo;
    for (int tag : kFaces) {
        if (auto* face = page().find<engine::ImageView>(tag)) face->loadTexture(growthFace(base.integer("HeadID")));
    }
    // A step level without a colour of its own falls back to white.
    const std::string colour(
        g_petName_color_rich[static_cast<int>(base.integer("StepLevel"))].value_or(g_rich_color.White));
    // The name is escaped because it becomes part of a rich text string, where markup characters
    // in it would otherwise be read as formatting.
    for (int tag : kNames) rich(page().find(tag), growthRun(1, 20, colour) + RichText_Escape(base.text("Name")), "居中", 100);
    for (int i = 0; i < 2; ++i) {
        const std::optional<Material> m = materialOf(state().row, i);
        if (!m) continue;
        const Item_Base_Data* item = findItemBase(m->id);
        rich(page().find(kItemNames[i]),
             growthRun(1, 20, g_rich_color.PaleGold) + "消耗" + growthRun(1, 20, g_rich_color.Blue) +
                 RichText_Escape(item ? item->szName : std::string()),
             "左对齐", 220);
    }
}

// Redraws everything that depends on the level. The order matters: pet and row are renewed first,
// since the counts and the gains below are worked out from the stored row.
void UpdateUI_PetLingXiu01() {
    notePetScreenCall("UpdateUI_PetLingXiu01");
    if (!page().isOpen() || !state().pet || !PetDataManage) return;
    PetLingXiu01_RedPoint();
    const Pet_Data* pet = state().pet;
    if (pet->petBaseInfo) {
        // Looks the pet up again by its table ID, as the stored pointer may no longer be the
        // current record. If nothing is found, the old pointer stays in use.
        if (const Pet_Data* again = PetDataManage->getPetById(pet->petBaseInfo->integer("ID"))) pet = again;
    }
    state().pet = pet;
    state().row = PetDataManage->getPetLingXiuBaseInfo(pet);
    const int level = pet->soullev;
    rich(page().find(kLevel), levelText(level), "居中", 100);
    rich(page().find(kNextLevel), levelText(level + 1), "居中", 100);
    UpdateUI_PetLingXiu01_itemNum();
    drawGains(*pet, state().row);
}

// Can run on its own when just the item counts have changed, since it needs no more than the
// stored row. A material missing from the row is logged and skipped, and the other one is still
// drawn.
void UpdateUI_PetLingXiu01_itemNum() {
    if (!page().isOpen()) return;
    for (int i = 0; i < 2; ++i) {
        const std::optional<Material> m = materialOf(state().row, i);
        if (!m) {
            engine::logWarn(kTag, "the spirit row of pet ", state().pet ? state().pet->_Petnumber : 0,
                            " names no material ", i + 1, "; its cell and count stay empty");
            continue;
        }
        growthItemCell(page().find(kCells[i]), m->id, kCellScale, true, "sender");
        rich(page().find(kItemCounts[i]), growthCount(Item_GetItemNumByModelID(m->id), m->count, 20), "居中", 103);
    }
}

// Brings the dot on the cultivate button in line with hasLingXiuUpdateById. It may be called
// repeatedly: the fixed child tag lets it find its own dot, so it neither adds a second one nor
// fails to remove the first.
void PetLingXiu01_RedPoint() {
    if (!page().isOpen() || !state().pet || !PetDataManage) return;
    engine::Node* button = page().find(kCultivate);
    if (!button) return;
    if (!PetDataManage->hasLingXiuUpdateById(state().pet->_Petnumber)) {
        button->removeChildByTag(kDotTag);
        return;
    }
    if (button->getChildByTag(kDotTag)) return;
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDot);
    dot->setTag(kDotTag);
    // Anchoring the dot by its top right corner and placing it at the button's full width and
    // height puts it flush in that corner.
    dot->setAnchorPoint({1, 1});
    const engine::Size size = button->getContentSize();
    dot->setPosition(size.width, size.height);
    button->addChild(dot.get(), 3);
}

// Does nothing while the screen is closed, so a stray call does not redraw the detail screen. The
// state is cleared before that redraw, leaving no pointer to a pet whose screen is gone.
void CloseUI_PetLingXiu01() {
    notePetScreenCall("CloseUI_PetLingXiu01");
    if (!page().isOpen()) return;
    page().close();
    state() = LingXiuState();
    UpdateUI_PetDetail();
}

void SetVisibleUI_PetLingXiu01(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetLingXiu01() { return page().visible(); }

// Unlike the cultivation screen this has no level checks: a pet at level 0 may open it and then
// sees the note instead of bonuses.
engine::Node* UI_PetLingXiu02(const Pet_Data* pet) {
    notePetScreenCall("UI_PetLingXiu02(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
    if (bonus().isOpen() || !pet) return nullptr;
    engine::Layout* root = bonus().open("the spirit bonus popup does not open");
    if (!root) return nullptr;
    bonusState().pet = pet;
    InitUI_PetLingXiu02();
    UpdateUI_PetLingXiu02();
    growthCloseLayer(root, 10000, CloseUI_PetLingXiu02);
    return root;
}

void InitUI_PetLingXiu02() {}

void UpdateUI_PetLingXiu02() {
    const Pet_Data* pet = bonusState().pet;
    if (!bonus().isOpen() || !pet) return;
    const int level = pet->soullev;
    const std::string orange = growthRun(1, 20, g_rich_color.BightOrange);
    // The orange run is repeated after the level name because levelText switches to the level's
    // own colour, which would otherwise carry on through the rest of the title.
    rich(bonus().find(kTitle), orange + "当前" + levelText(level) + orange + "增加属性", "居中", 220);
    if (engine::Node* note = bonus().find(kNote)) {
        // The note is for pets below level 1. Visibility is set both ways, so a redraw after the
        // pet reaches level 1 hides it again.
        note->setVisible(level < 1);
        if (level < 1) rich(note, growthRun(1, 22, g_rich_color.PaleGold) + kNoLevelNote, "居中", 386);
    }
    auto* list = bonus().find<engine::ListView>(kBonusList);
    if (!list) return;
    list->removeAllItems();
    // Without pet data the row is null, bonusOf returns nothing and the list stays empty.
    const DataRow* row = PetDataManage ? PetDataManage->getPetLingXiuBaseInfo(pet) : nullptr;
    for (const auto& [code, value] : bonusOf(row)) {
        engine::Ref<engine::Layout> box = engine::Layout::create({kLineWidth, kLineHeight});
        CLingXiuCell01::create(box.get(), 0, 0).setTextValue(wingAttrName(code) + "：", std::to_string(value));
        list->pushBackCustomItem(box.get());
    }
}

void CloseUI_PetLingXiu02() {
    bonus().close();
    bonusState() = BonusState();
}

void SetVisibleUI_PetLingXiu02(bool visible) { bonus().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetLingXiu02() { return bonus().visible(); }

// Drops the borrowed pointers of both screens. It does not close their layouts.
void resetPetLingXiu() {
    state() = LingXiuState();
    bonusState() = BonusState();
}

}  // namespace client
