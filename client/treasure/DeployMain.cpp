// The formation main screen: the strip of formations (one at a time, each opening the upgrade
// screen), the sum of their attributes, the total power, the three battle-skill slots locked
// by the player's level, and the buttons to the talisman lottery and the setup screen. Also
// the slot and attribute-line cells the formation screens share, and the formation cell
// module that no list uses.
#include <memory>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/lottery/LotteryScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployParts.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
// Tied to the three holder tags from kDeployMainSlot on and to the first three entries of
// g_deploy_rating; a change here needs both to follow.
constexpr int kSlotCount = 3;
constexpr float kStripScrollTime = 0.5f;
constexpr int kStripOnceMove = 7;
// Nodes added by code carry no layout tag. These names are how a later refresh finds them again,
// to hide or remove them instead of stacking a second one on top.
constexpr const char* kSkillIconName = "skillIcon";
constexpr const char* kSkillTouchName = "skillTouch";
constexpr const char* kPowerEffectName = "powerEffect";
constexpr const char* kLotteryDotName = "lotteryDot";
constexpr const char* kSlotCellName = "slotCell";
constexpr engine::Color3B kInactiveTint{90, 90, 90};
constexpr engine::Color3B kActiveTint{255, 255, 255};

// Made at the first call and kept for the run; opening and closing change what the slot holds, not
// the slot itself.
ScreenSlot& page() {
    static ScreenSlot slot(kDeployMainLayout, deploySlotOptions(kDeployMainLayout));
    return slot;
}

// What the screen keeps between calls besides its nodes. The strip and the cells are only useful
// while the page is open, and CloseUI_DeployMain drops both before it closes the page.
struct MainState {
    std::function<void()> onClose;
    // Holds plain pointers to the manager's records, which works because the records stay in place
    // after init.
    std::unique_ptr<AutoListViewHandler<Deploy_Data*>> strip;
    // After refreshSlots, entry i is the cell of slot i.
    std::vector<std::shared_ptr<CDeployCell1>> slots;
};

// The strip and the slot cells hold nodes of the screen: they go with the frame's reset.
MainState& state() {
    // The hook leaves onClose alone; resetDeployMainState is what drops the callback as well.
    static MainState s;
    static ReleaseHook hook([] {
        s.strip.reset();
        s.slots.clear();
    });
    return s;
}

// A null root gives null, so a cell whose layout failed to load can go through the same lookups as
// a complete one.
engine::Node* part(engine::Node* root, int tag, const char* layout) {
    return root ? FindWidByTag(root, tag, layout) : nullptr;
}

// A null node or one that is no ImageView is passed over, so callers hand in the lookup's result
// unchecked.
void loadImage(engine::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadTexture(path);
}

// The formation cell: the tap to the upgrade screen, and what the record shows.
void bindCellTap(engine::Node* cell, Deploy_Data* record) {
    // The tap keeps the record's address and not a copy, so the upgrade screen works on the live
    // record with the level it has at the time of the tap.
    if (auto* button = dynamic_cast<engine::Widget*>(part(cell, kDeployCellButton, kDeployCellLayout))) {
        ScreenSlot::bindTap(button, [record] { PushUI(UI_NewDeployUpgrade(record)); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
}

// The strip calls this for each record it shows, and may do so again for a cell already filled.
// Every look is therefore set in both directions, on and off. A null record or one without a row
// leaves the cell as it was.
engine::Widget* fillCell(engine::Widget* cell, Deploy_Data* const& record) {
    if (!cell || !record || !record->baseInfo) return cell;
    bindCellTap(cell, record);
    const DataRow& row = *record->baseInfo;
    // Both pictures are named by the table: an Icon of 12 loads res/img/flag/12.png.
    loadImage(part(cell, kDeployCellName, kDeployCellLayout),
              kDeployImageDir + deployFieldText(row, "ZFName") + ".png");
    engine::Node* flag = part(cell, kDeployCellFlag, kDeployCellLayout);
    loadImage(flag, "res/img/flag/" + deployFieldText(row, "Icon") + ".png");
    if (flag && flag->getAnchorPoint() != engine::Vec2{0.5f, 0.5f}) ChangeAnchor(flag, 0.5f, 0.5f);
    // Level 0 means not active. This one test decides the shader, the tint and the mark, so the
    // three can't disagree.
    const bool active = record->nLevel > 0;
    if (flag) {
        if (active) {
            FUN_Shader_Close(flag);
        } else {
            FUN_Shader_HD(flag);
        }
        // An inactive flag gets 90 of 255 on each channel on top of the grey shader; an active one
        // gets full white, which undoes an earlier dark tint.
        flag->setColor(active ? kActiveTint : kInactiveTint);
    }
    if (engine::Node* mark = part(cell, kDeployCellNotActive, kDeployCellLayout)) mark->setVisible(!active);
    if (engine::Node* dot = part(cell, kDeployCellDot, kDeployCellLayout)) {
        // Asks the manager anew at each fill, which looks through the bag; without a manager the
        // dot is hidden.
        dot->setVisible(DeployInfoManage && DeployInfoManage->ishaveUpdateItem(record->SdsID()));
    }
    return cell;
}

// Gives a widget in every case: if the layout is missing, the strip gets an empty one in place of
// null. The size is that of the strip's holder, so one formation fills the whole strip.
engine::Ref<engine::Widget> makeCell(const engine::Size& size) {
    engine::Ref<engine::Layout> cell = LoadUI(kDeployCellLayout);
    if (!cell) {
        engine::logError(kTag, "layout \"", kDeployCellLayout, "\" is missing; no formation cell");
        return engine::Layout::create();
    }
    cell->setContentSize(size);
    return cell;
}

// Prepares an empty strip; the records arrive with refresh_all_item in UpdateUI_DeployMain.
// Without the holder no strip is made, which is why its users test the pointer.
void buildStrip() {
    MainState& s = state();
    auto* holder = page().need<engine::Widget>(kDeployMainStrip);
    if (!holder) return;
    s.strip = std::make_unique<AutoListViewHandler<Deploy_Data*>>();
    s.strip->set_once_move_count(kStripOnceMove);
    const engine::Size size = holder->getContentSize();
    // The size is captured by value because the handler keeps this function and calls it after
    // buildStrip has returned.
    s.strip->init(holder, engine::ScrollDirection::Horizontal, fillCell,
                  [size](Deploy_Data* const&) { return makeCell(size); }, {});
    if (s.strip->list_view) s.strip->list_view->setBounceEnabled(true);
}

// Rebuilds the list from nothing. The map is ordered by attribute code, so the lines keep the same
// order from one refresh to the next.
void refreshAttributes() {
    auto* list = page().need<engine::ListView>(kDeployMainAttrList);
    const DeployAttrs attrs = DeployInfoManage ? DeployInfoManage->getAllDeployAttr() : DeployAttrs{};
    if (list) {
        list->setBounceEnabled(false);
        list->removeAllItems();
        list->jumpToTop();
        for (const auto& [code, value] : attrs) {
            std::shared_ptr<CDeployCell2> line = CDeployCell2::create();
            line->setInfo(deployAttrLine(code, value));
            // The cell object ends with each pass; its root node lives on in the list.
            list->pushBackCustomItem(line->root());
        }
        list->refreshView();
    }
    // Stands outside the test for the list, so the hint is right even when the list is missing.
    if (engine::Node* hint = page().need(kDeployMainAttrEmpty)) hint->setVisible(attrs.empty());
}

void refreshPower() {
    auto* label = page().need<engine::Text>(kDeployMainPower);
    if (!label || !label->getParent()) return;
    engine::Node* parent = label->getParent();
    // The old effect goes first, or each refresh would leave one more playing behind the number.
    deployRemoveChild(parent, kPowerEffectName);
    const int64_t power = DeployInfoManage ? DeployInfoManage->getAllDeployFightV() : 0;
    label->setString(std::to_string(power));
    const engine::Size box = parent->getContentSize();
    if (engine::Ref<engine::Layout> effect =
            loadAnimation_Plus(kDeployPowerEffect, 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
        effect->setName(kPowerEffectName);
        effect->setPosition(box.width / 2, box.height / 2);
        // One step below the label, so the number stays readable on top of the effect.
        effect->setLocalZOrder(label->getLocalZOrder() - 1);
        parent->addChild(effect.get());
    }
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    // Must follow setString, since the width depends on the digits. In a box 300 wide a label 100
    // wide gets x = 100.
    label->setPositionX((box.width - label->getContentSize().width) / 2);
}

// Throws the cells away and makes three new ones: skills set for battle first, then empty slots,
// then locks over those the level doesn't reach.
void refreshSlots() {
    MainState& s = state();
    for (const auto& cell : s.slots) {
        // Clearing the vector alone would leave the old cells on the screen, as their holders
        // still own the nodes.
        if (cell->root()) cell->root()->removeFromParent();
    }
    s.slots.clear();
    const std::map<int64_t, int64_t> battle =
        DeployInfoManage ? DeployInfoManage->getOnBattleSkillList() : std::map<int64_t, int64_t>{};
    // Must be called with 0, 1, 2 in turn, because the cell is appended and later found by its
    // index. It is appended even when the holder is missing, which keeps the numbering right.
    auto place = [&](int index) -> CDeployCell1* {
        std::shared_ptr<CDeployCell1> cell = CDeployCell1::create();
        if (engine::Node* holder = page().need(kDeployMainSlot + index); holder && cell->root()) {
            cell->root()->setName(kSlotCellName);
            holder->addChild(cell->root());
        }
        s.slots.push_back(cell);
        return cell.get();
    };
    int used = 0;
    // The map runs by ascending skill id, so that id decides the slot and not the order of the
    // formations: skills 30 and 10 put 10 in slot 0 and 30 in slot 1.
    for (const auto& [skill, level] : battle) {
        if (used == kSlotCount) {
            engine::logWarn(kTag, "more than three formations are set for battle; skill ", skill,
                            " is left out of the slots");
            continue;
        }
        place(used++)->setInfo(skill, level);
    }
    // With all three slots taken nothing is left to mark empty, and the level isn't looked at.
    if (used >= kSlotCount) return;
    for (int i = used; i < kSlotCount; ++i) place(i)->setInfoEmpty();
    const int64_t level = deployRoleLevel();
    // Finds the first slot whose rating is above the level; it and those after it are locked, so
    // the ratings are expected to rise. With ratings of 20, 40 and 60, level 45 gives 2 and locks
    // only the last slot, while level 60 locks none.
    const int from = level < g_deploy_rating[0] ? 0 : level < g_deploy_rating[1] ? 1
                                                  : level < g_deploy_rating[2] ? 2
                                                                               : kSlotCount;
    for (int i = from; i < kSlotCount; ++i) s.slots[static_cast<size_t>(i)]->setLock(g_deploy_rating[static_cast<size_t>(i)]);
}

void refreshLotteryDot() {
    engine::Node* button = page().need(kDeployMainLottery);
    if (!button) return;
    deployRemoveChild(button, kLotteryDotName);
    // One free draw of either kind is enough for the dot. The old dot is already gone here, so
    // returning leaves the button bare.
    if (!g_isFreeLottery("Gold") && !g_isFreeLottery("Bronze")) return;
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDotImage);
    dot->setName(kLotteryDotName);
    // Anchored at its own top right corner and placed at the button's, so the dot lies inside the
    // button.
    dot->setAnchorPoint({1, 1});
    const engine::Size size = button->getContentSize();
    dot->setPosition(size.width, size.height);
    button->addChild(dot.get());
}

}  // namespace

// The slot and attribute cells.

std::shared_ptr<CDeployCell1> CDeployCell1::create() {
    // Never gives null, but root() may be null when the layout is missing; callers test root()
    // before adding it.
    auto cell = std::make_shared<CDeployCell1>();
    cell->root_ = LoadUI(kDeploySlotLayout);
    if (!cell->root_) engine::logError(kTag, "layout \"", kDeploySlotLayout, "\" is missing; an empty slot");
    return cell;
}

void CDeployCell1::setInfo(int64_t skillId, int64_t level) {
    // Skill rows are kept per level, so the lookup needs both values. Without a row the cell keeps
    // its present look.
    const DataRow* row = FindSkillByIDandLevel(skillId, level);
    if (!row || !root_) {
        engine::logDebug(kTag, "skill ", skillId, " has no row at level ", level, "; its slot stays");
        return;
    }
    if (engine::Node* lock = part(root_.get(), kDeploySlotLock, kDeploySlotLayout)) lock->setVisible(false);
    engine::Node* holder = part(root_.get(), kDeploySlotIcon, kDeploySlotLayout);
    if (engine::ImageView* icon = deployImageIn(holder, deploySkillIcon(*row, "Skillsiconnumber"), kSkillIconName)) {
        // Undoes the hiding done by setInfoEmpty or setLock, which find the image by the same
        // name.
        icon->setVisible(true);
        deployRemoveChild(holder, kSkillTouchName);
        // A clear layer of the icon's size lies just above it and takes the tap. It is made anew
        // each time so that it carries the key of the skill now shown.
        engine::Ref<engine::Layout> touch = engine::Layout::create();
        touch->setName(kSkillTouchName);
        touch->setContentSize(icon->getContentSize());
        touch->setAnchorPoint({0.5f, 0.5f});
        touch->setPosition(icon->getPosition());
        touch->setLocalZOrder(icon->getLocalZOrder() + 1);
        holder->addChild(touch.get());
        // Copies the row's id, so the tap holds a number and no pointer into the table.
        const int64_t key = row->id;
        ScreenSlot::bindTap(touch.get(), [key] { Item_ClickEvent_SkillInfo(key); }, {.enableTouch = true});
    }
    deployRich(part(root_.get(), kDeploySlotName, kDeploySlotLayout),
               deployRun(g_rich_color.PaleGold, row->text("SkillNameID") + " lv." + std::to_string(level), 20),
               "居中", 150);
}

void CDeployCell1::setInfoEmpty() {
    if (!root_) return;
    engine::Node* holder = part(root_.get(), kDeploySlotIcon, kDeploySlotLayout);
    if (engine::Node* icon = holder ? holder->getChildByName(kSkillIconName) : nullptr) icon->setVisible(false);
    if (engine::Node* lock = part(root_.get(), kDeploySlotLock, kDeploySlotLayout)) lock->setVisible(false);
    deployRich(part(root_.get(), kDeploySlotName, kDeploySlotLayout),
               deployRun(g_rich_color.PaleGold, "无技能", 20), "居中", 150);
}

// Called after the cell has been filled, and covers what that left: the icon is hidden and the
// text replaced. A level of 30 reads "30级开启".
void CDeployCell1::setLock(int64_t level) {
    if (!root_) return;
    engine::Node* holder = part(root_.get(), kDeploySlotIcon, kDeploySlotLayout);
    if (engine::Node* icon = holder ? holder->getChildByName(kSkillIconName) : nullptr) icon->setVisible(false);
    if (engine::Node* lock = part(root_.get(), kDeploySlotLock, kDeploySlotLayout)) lock->setVisible(true);
    deployRich(part(root_.get(), kDeploySlotName, kDeploySlotLayout),
               deployRun(g_rich_color.PaleGold, std::to_string(level) + "级开启", 20), "居中", 150);
}

std::shared_ptr<CDeployCell2> CDeployCell2::create() {
    auto cell = std::make_shared<CDeployCell2>();
    // The loaded line sits inside a plain layout, so root() is a valid list item even when the
    // line's layout is missing.
    cell->root_ = engine::Layout::create();
    cell->line_ = LoadUI(kDeployLineLayout);
    if (cell->line_) {
        // The outer layout has no size of its own; without this the list would give the line no
        // room.
        cell->root_->setContentSize(cell->line_->getContentSize());
        cell->root_->addChild(cell->line_.get());
    } else {
        engine::logError(kTag, "layout \"", kDeployLineLayout, "\" is missing; an empty line");
    }
    return cell;
}

void CDeployCell2::setInfo(const std::string& text) {
    deployRich(part(line_.get(), kDeployLineText, kDeployLineLayout),
               deployRun(g_rich_color.PaleGold, text, 20), "左对齐", 250);
}

// The main screen.

engine::Node* UI_DeployMain(std::function<void()> onClose) {
    // Tested before the callback is stored, so a second call can't replace the callback of the
    // screen already open.
    if (page().isOpen()) return nullptr;
    state().onClose = std::move(onClose);
    // While the function is locked the player gets its message and the caller gets null, as when
    // the screen doesn't open.
    if (!deployHudHooks().functionLearned(kDeployFunction)) {
        pushMsg(deployHudHooks().functionMessage(kDeployFunction));
        return nullptr;
    }
    engine::Node* root = page().open("the formation screen does not open");
    if (!root) return nullptr;
    page().onTap(kDeployMainClose, CloseUI_DeployMain, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kDeployMainBack, [] {
        if (state().strip) state().strip->scroll_Back(kStripScrollTime);
    });
    page().onTap(kDeployMainForward, [] {
        if (state().strip) state().strip->scroll_Foward(kStripScrollTime);
    });
    page().onTap(kDeployMainLottery, [] { PushUI(UI_FaBao_Lottery()); });
    page().onTap(kDeployMainBattle, [] { PushUI(UI_setDeploySkill()); },
                 {.enableTouch = true, .sound = playButtonSound});
    // The order matters: the first call builds the strip, the second fills it. Both do nothing
    // unless the page is open, so they come after open().
    InitUI_DeployMain();
    UpdateUI_DeployMain();
    // Undone by CloseUI_DeployMain, so that function has to be the way out of an open screen.
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_DeployMain() {
    if (!page().isOpen()) return;
    deployOpeningSound(page());
    if (engine::Node* shine = page().need(kDeployMainShine)) FUN_Shader_Shine(shine);
    buildStrip();
}

// Can be called at any time, since a closed screen ignores it. Everything is worked out again from
// the manager, so no caller has to say what changed.
void UpdateUI_DeployMain() {
    if (!page().isOpen()) return;
    if (state().strip) state().strip->refresh_all_item(deployLiveRecords());
    refreshAttributes();
    refreshPower();
    refreshSlots();
    refreshLotteryDot();
}

void CloseUI_DeployMain() {
    if (!page().isOpen()) return;
    // The shader is taken off while the node still exists, before the page closes.
    if (engine::Node* shine = page().find(kDeployMainShine)) FUN_Shader_Close(shine);
    g_tipIsVisible(true);
    CloseUI_NewDeployUpgrade();
    MainState& s = state();
    // The strip and the cells hold nodes of the page, so they are let go before page().close().
    if (s.strip) s.strip->release();
    s.strip.reset();
    s.slots.clear();
    page().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // Moved into a local and cleared before the call, so the callback may open this screen again
    // and store a new one without it being wiped afterwards. The explicit null is needed because a
    // moved-from std::function has no defined content.
    const std::function<void()> onClose = std::move(s.onClose);
    s.onClose = nullptr;
    if (onClose) onClose();
    g_UpdateOpenService_Activity();
}

void SetVisibleUI_DeployMain(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_DeployMain() { return page().visible(); }

// The formation cell module no list uses: a cell of 546 x 555 whose fill binds the tap.
namespace {

// Declared ahead because listItems and fillListItem use each other.
void fillListItem(engine::Widget* cell, int index);

ListItemModule& listItems() {
    static ListItemModule module(kDeployCellLayout, fillListItem);
    return module;
}

void fillListItem(engine::Widget* cell, int index) {
    const std::vector<Deploy_Data*>* records = listItems().data().get<Deploy_Data*>();
    // The index counts from 1: with three records 1 to 3 are valid and read entries 0 to 2, while
    // 0 and 4 leave the cell alone.
    if (!records || index < 1 || index > static_cast<int>(records->size())) return;
    cell->setContentSize({546, 555});
    bindCellTap(cell, (*records)[static_cast<size_t>(index - 1)]);
}

}  // namespace

ListView_ItemFUNs ListView_DeployListItem() { return listItems().functions(); }

// Forgets the callback without calling it and doesn't close the page, unlike CloseUI_DeployMain.
void resetDeployMainState() {
    MainState& s = state();
    s.strip.reset();
    s.slots.clear();
    s.onClose = nullptr;
}

}  // namespace client
