/*
 * Turns a list of item records into a scrolling grid of cells and handles the touches on them. The
 * records become one id or marker per grid position, cut into rows that a list view makes and
 * refills through this class's callbacks. Each slot carries its id as its node name, and touches
 * and check marks read the item back from there. The selection is one id list that taps and
 * setSelectItem change and the marks follow. init has to run before updateItemList. The functions
 * at the end build icon rows for an older list from a separate shared state.
 */
#include "client/items/BagPackage.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "about_consignment.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/BagCell.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/items/WareHouseMsg.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/kit/Tools.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr const char* kSlotLayout = "背包格子";
// fillRow and setCheckMark find the marks on a slot by these two names, so a mark created without
// its name would never be removed again.
constexpr const char* kCheckName = "check";
constexpr const char* kLockName = "clock";
constexpr const char* kCheckBoxPicture = "res/UIEditor/zerarurezudare/shizhuang/sz_14.png";
constexpr const char* kLockPicture = "res/UIEditor/zerarurezudare/beibao/suo_32.png";
constexpr int kLimitMsg = 380138;
constexpr int kCellZOrder = 1;
constexpr int kCheckZOrder = 1;
constexpr int kLockZOrder = 2;
// Half of the 82 x 82 slot; the check mark and the lock are anchored at their middle and placed
// here.
const engine::Vec2 kSlotCentre{41, 41};

// Container tag -> the container kind its grid was made for.
std::map<int, int>& kindRegistry() {
    // One registry for all grids, keyed by tag alone: a later init on a container with the same
    // tag replaces the kind, and entries outlive their grid.
    static std::map<int, int> registry;
    return registry;
}

BuyCellsConfirm& buyCellsConfirm() {
    static BuyCellsConfirm confirm;
    return confirm;
}

// A fresh slot: a copy of the cell background layout, or a bare 82 x 82 layout without it.
engine::Ref<engine::Widget> slotCopy() {
    if (engine::Ref<engine::Layout> copy = LoadUI(kSlotLayout)) return copy;
    // Static, so the missing layout is logged once per run and not for each slot of each row.
    static bool told = false;
    if (!told) {
        told = true;
        engine::logWarn(kTag, "item grid: layout ", kSlotLayout, " is missing; bare slots");
    }
    return engine::Layout::create({CBagCell::kSize, CBagCell::kSize});
}

// Reads the id back from the node name that fillRow wrote. The whole name has to be one number:
// "1205" gives 1205, while an empty name, "12a" or a value too large for 64 bits gives nothing.
std::optional<int64_t> idOfSlot(const engine::Node* slot) {
    if (!slot) return std::nullopt;
    const std::string& name = slot->getName();
    int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// The text of a row with its first number placeholder replaced by value; the row's text is
// never used as a format.
std::string withNumber(int id, int value) {
    // An unknown row gives an empty text, and a row without a placeholder comes back unchanged.
    const SysMsgRow* row = findSysMsgRow(id);
    std::string text = row ? row->CONTENT : std::string();
    // %d is looked for first, even if a %s stands earlier: "%s of %d" with 3 becomes "%s of 3".
    // The break keeps it to a single replacement.
    for (const char* mark : {"%d", "%s"}) {
        const size_t at = text.find(mark);
        if (at == std::string::npos) continue;
        text.replace(at, 2, std::to_string(value));
        break;
    }
    return text;
}

// Until the instance side installs its dialog: a plain two-button box on the running scene;
// either button closes it, then the confirmation runs its callback.
void defaultConfirm(const std::string& text, std::function<void()> yes) {
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) {
        engine::logWarn(kTag, "item grid: no scene for the confirmation");
        return;
    }
    engine::Ref<engine::Layout> box = engine::Layout::create({420, 200});
    box->setName("UI_FuBen_Trips");
    box->setTouchEnabled(true);
    const engine::Size screen = scene->getContentSize();
    // Half of the space left over on each axis: on a 1280 x 720 scene the box goes to (430, 260).
    box->setPosition((screen.width - 420) / 2, (screen.height - 200) / 2);
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", 20);
    label->setPosition({210, 130});
    box->addChild(label.get());
    // The buttons reach the box through a handle and not a Ref, since a Ref held by a listener
    // inside the box would form a cycle and keep the box alive.
    engine::NodeHandle handle(box.get());
    for (const bool confirm : {true, false}) {
        engine::Ref<engine::Button> button = engine::Button::create();
        button->setTitleText(confirm ? "确定" : "取消");
        button->setContentSize({120, 50});
        button->setPosition({confirm ? 290.0f : 130.0f, 50});
        button->setTag(confirm ? 1 : 2);
        button->addTouchEventListener([handle, confirm, yes](engine::Widget*, int phase) {
            if (phase != engine::kTouchEnded) return;
            if (engine::Node* open = handle.get()) open->removeFromParent();
            if (confirm && yes) yes();
        });
        box->addChild(button.get());
    }
    scene->addChild(box.get(), 100);
}

}  // namespace

std::optional<int> bagPackageKindOf(int containerTag) {
    const auto it = kindRegistry().find(containerTag);
    if (it == kindRegistry().end()) return std::nullopt;
    return it->second;
}

void setBuyCellsConfirm(BuyCellsConfirm confirm) { buyCellsConfirm() = std::move(confirm); }

// The list's callbacks and the cells' touch listeners capture this, so the list is released here.
// Clearing alive_ first makes a long press that is still pending do nothing when it fires.
CBagPackage::~CBagPackage() {
    *alive_ = false;
    customListView.release();
}

// Gives exactly one entry per position of the kind's total, and none when the total is below 1.
// Items that do not fit within the total are left out.
std::vector<int64_t> CBagPackage::positionsOf(ItemList items, int kind) const {
    std::vector<int64_t> positions;
    const int total = PackageInfo.getPackageTotalNum(kind);
    if (total < 1) return positions;
    const int open = PackageInfo.getStorageGridOpenNum();
    // Sorted by slot because the packed mode below takes items by rank; stable, so of two records
    // with the same slot the one handed in first stays first.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item_Data* a, const Item_Data* b) { return a->slot() < b->slot(); });
    positions.reserve(static_cast<size_t>(total));
    for (int i = 1; i <= total; ++i) {
        const Item_Data* item = nullptr;
        // With _canUsePos an item stays at its own slot (slots count from 0, positions from 1);
        // otherwise items close up. Items in slots 0 and 3 land on positions 1 and 4 in the first
        // mode, 1 and 2 in the second.
        if (_canUsePos) {
            const auto it = std::find_if(items.begin(), items.end(),
                                         [i](const Item_Data* r) { return r->slot() == i - 1; });
            if (it != items.end()) item = *it;
        } else if (static_cast<size_t>(i) <= items.size()) {
            item = items[static_cast<size_t>(i - 1)];
        }
        if (item) {
            positions.push_back(item->i64ItemID);
        } else if (kind != g_PackageType.Bag && i > open) {
            positions.push_back(kGridLocked);
        } else {
            positions.push_back(kGridEmpty);
        }
    }
    return positions;
}

void CBagPackage::fill(const ItemList& items, int kind) {
    const std::vector<int64_t> positions = positionsOf(items, kind);
    dataList.clear();
    const size_t perRow = static_cast<size_t>(_nGridNum);
    // Cuts the flat list into rows, the last one possibly short: 12 positions at 5 per row give
    // rows of 5, 5 and 2.
    for (size_t k = 0; k < positions.size(); k += perRow) {
        dataList.emplace_back(positions.begin() + static_cast<std::ptrdiff_t>(k),
                              positions.begin() +
                                  static_cast<std::ptrdiff_t>(std::min(positions.size(), k + perRow)));
    }
}

void CBagPackage::init(engine::Widget* container, const ItemList& items, OnSelect onSelect,
                       bool radio, std::optional<int> maxSelected, int perRow, int gridType) {
    // A second call changes nothing, not even the callback or the limit; new items go through
    // updateItemList.
    if (initFlag) return;
    if (!container) {
        engine::logError(kTag, "item grid: init without a container");
        return;
    }
    initFlag = true;
    eventSelect = std::move(onSelect);
    bRadio = radio;
    limit = maxSelected;
    // The row length is a divisor and a loop step elsewhere, so zero or less falls back to 5.
    _nGridNum = perRow > 0 ? perRow : 5;
    _nGridType = gridType;
    // updateItemList looks the kind up again by this tag, so the container should keep its tag
    // after init.
    kindRegistry()[container->getTag()] = gridType;
    fill(items, gridType);
    if (customListView.list_view) return;
    customListView.init(
        container, engine::ScrollDirection::Vertical,
        [this](engine::Widget* row, const Row& entry) { return fillRow(row, entry); },
        [this](const Row& entry) { return makeRow(entry); }, dataList);
}

void CBagPackage::updateItemList(const ItemList& items, engine::Widget* container) {
    if (!initFlag) {
        engine::logError(kTag, "item grid: updateItemList before init");
        return;
    }
    // Without a container, or with one whose tag no init has registered, the items are laid out as
    // the Bag kind, hence without locks.
    const int kind = container ? bagPackageKindOf(container->getTag()).value_or(g_PackageType.Bag)
                               : g_PackageType.Bag;
    fill(items, kind);
    customListView.refresh_all_item(dataList);
}

// Builds only the empty frame of a row, one slot per entry; ids, marks and locks are put in by
// fillRow.
engine::Ref<engine::Widget> CBagPackage::makeRow(const Row& row) {
    engine::Ref<engine::Layout> rowWidget = engine::Layout::create({kRowWidth, kRowHeight});
    for (size_t i = 0; i < row.size(); ++i) {
        const int k = static_cast<int>(i) + 1;
        engine::Ref<engine::Widget> slot = slotCopy();
        // Tags count from 1 within the row; fillRow, syncCheckMarks and slotOf find the slots by
        // them.
        slot->setTag(k);
        slot->setPosition(static_cast<float>((k - 1) % _nGridNum) * kSlotStep, 0);
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setLockVisible(false);
        cell->isCanSell = true;
        cell->setTouchEnabled(true);
        cell->addTouchEventListener(
            [this](engine::Widget* touched, int phase) { onCellTouch(touched, phase); });
        slot->addChild(cell.get(), kCellZOrder);
        rowWidget->addChild(slot.get());
    }
    return rowWidget;
}

// Also runs on rows that were filled before, so it first strips the old check mark and lock, then
// writes the new id into both the cell and the slot's name.
engine::Widget* CBagPackage::fillRow(engine::Widget* rowWidget, const Row& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        auto* slot = dynamic_cast<engine::Widget*>(rowWidget->getChildByTag(static_cast<int>(i) + 1));
        if (!slot) break;
        for (const char* name : {kCheckName, kLockName}) {
            if (engine::Node* old = slot->getChildByName(name)) old->removeFromParent();
        }
        const int64_t id = row[i];
        if (auto* cell = dynamic_cast<CBagCell*>(slot->getChildByName("sender"))) cell->setItem(id);
        slot->setName(std::to_string(id));
        // Marks come from selectList and not from the widget, so a selected item regains its mark
        // when its row is filled again. Empty and locked markers are never marked.
        if (id > 0 && std::find(selectList.begin(), selectList.end(), id) != selectList.end()) {
            setCheckMark(slot, true);
        }
        if (id == kGridLocked) {
            engine::Ref<engine::ImageView> lock = engine::ImageView::create(kLockPicture);
            lock->setName(kLockName);
            lock->setAnchorPoint({0.5f, 0.5f});
            lock->setPosition(kSlotCentre);
            lock->setTouchEnabled(true);
            lock->addTouchEventListener([](engine::Widget*, int phase) {
                if (phase != engine::kTouchEnded) return;
                // Looked up at the tap, not when the lock is made, so a confirmation installed
                // later also serves locks already on screen.
                BuyCellsConfirm& confirm = buyCellsConfirm();
                (confirm ? confirm : defaultConfirm)(kBuyCellsText, [] { g_sendMsgBuyGridWH(); });
            });
            slot->addChild(lock.get(), kLockZOrder);
        }
    }
    return rowWidget;
}

// Can be called repeatedly with the same value: a slot never gets a second mark, and clearing an
// unmarked slot does nothing.
void CBagPackage::setCheckMark(engine::Widget* slot, bool on) {
    engine::Node* mark = slot->getChildByName(kCheckName);
    if (!on) {
        if (mark) mark->removeFromParent();
        return;
    }
    if (mark) return;
    engine::Ref<engine::ImageView> check =
        engine::ImageView::create(_isRightImg ? kCheckBoxPicture : kBagCheckPicture);
    check->setName(kCheckName);
    check->setAnchorPoint({0.5f, 0.5f});
    check->setPosition(kSlotCentre);
    // The mark takes no touches, so the cell beneath it still gets the tap that deselects the
    // item.
    check->setTouchEnabled(false);
    slot->addChild(check.get(), kCheckZOrder);
}

// Brings the marks of the rows the list currently holds in line with selectList; other rows get
// theirs from fillRow.
void CBagPackage::syncCheckMarks() {
    if (!customListView.list_view) return;
    for (engine::Widget* row : customListView.list_view->getItems()) {
        for (int k = 1; k <= _nGridNum; ++k) {
            auto* slot = dynamic_cast<engine::Widget*>(row->getChildByTag(k));
            // Slots are tagged without gaps, so the first missing tag is the end of a short row.
            if (!slot) break;
            const std::optional<int64_t> id = idOfSlot(slot);
            const bool selected = id && *id > 0 &&
                                  std::find(selectList.begin(), selectList.end(), *id) != selectList.end();
            setCheckMark(slot, selected);
        }
    }
}

// Replaces the whole selection and reports it through eventSelect, as a tap does. In radio mode
// only the first id is kept; limit is not applied here.
void CBagPackage::setSelectItem(const Selection& ids) {
    if (bRadio) {
        selectList = ids.empty() ? Selection{} : Selection{ids.front()};
    } else {
        selectList = ids;
    }
    syncCheckMarks();
    if (eventSelect) eventSelect(selectList);
}

engine::Widget* CBagPackage::slotOf(int position) const {
    if (position < 1) return nullptr;
    // Positions and list entries both count from 1: at 5 per row, position 12 is entry 11 / 5 + 1
    // = 3 and tag 11 % 5 + 1 = 2. A row that is not active gives null.
    const int entry = (position - 1) / _nGridNum + 1;
    engine::Widget* row = customListView.get_active_item(entry);
    if (!row) return nullptr;
    return dynamic_cast<engine::Widget*>(row->getChildByTag((position - 1) % _nGridNum + 1));
}

CBagCell* CBagPackage::cellOf(int position) const {
    engine::Widget* slot = slotOf(position);
    return slot ? dynamic_cast<CBagCell*>(slot->getChildByName("sender")) : nullptr;
}

bool CBagPackage::moveGuardPasses() {
    const double now = engine::nowSeconds();
    // A refused tap leaves _clickSpeed alone, so fast tapping does not prolong the wait: with 0.4
    // s, taps at 10.0, 10.3 and 10.5 pass, fail and pass. A clock reading before the last accepted
    // tap is refused too.
    if (now < _clickSpeed || now - _clickSpeed < kMoveGuardSeconds) return false;
    _clickSpeed = now;
    return true;
}

// The two storage modes set ignoreRelease_, so that lifting the finger after the press does not
// also move the item through onTap.
void CBagPackage::longPress(int64_t id) {
    if (StorageBag) {
        g_Item_ClickEvent(id, true);
        ignoreRelease_ = true;
    } else if (Storage) {
        g_Item_ClickEvent(id, true, true);
        ignoreRelease_ = true;
    } else if (const Item_Data* record = Item_GetItem(id, true)) {
        // The equipment tip of the piece alone, with its buttons.
        if (record->Attribute() && equipmentTipRoute().item) {
            equipmentTipRoute().item(*record, false, false);
        }
    }
}

void CBagPackage::onTap(int64_t id) {
    // click has three states: only an explicit false opens the item on a tap, unset does not.
    // JiShou_SJia is tested here for having a value, not for the value it holds.
    if (click && !*click && !JiShou_SJia && !StorageBag && _useDefFun) g_Item_ClickEvent(id);
    if (StorageBag) g_sendMsgItemMoveToWH(id);
    if (Storage) g_sendMsgItemMoveToBag(id);
    if (JiShou_SJia.value_or(false)) {
        netData::stConsignAddItem m;
        m.set_i64id(id);
        send_msg(make_cmd(11, 12), m);
    }
    if (bRadio) {
        // In radio mode a tap on the selected item keeps it selected.
        selectList = {id};
    } else if (const auto it = std::find(selectList.begin(), selectList.end(), id);
               it != selectList.end()) {
        // Tested before the limit, so a full selection can still be reduced. With a limit of 3 and
        // 3 selected, a fourth item only brings the message.
        selectList.erase(it);
    } else if (limit && static_cast<int>(selectList.size()) >= *limit) {
        pushMsg(kLimitMsg, withNumber(kLimitMsg, *limit));
    } else {
        selectList.push_back(id);
    }
    // Runs after every tap that gets here, even when the limit left the selection unchanged.
    if (eventSelect) eventSelect(selectList);
}

void CBagPackage::onCellTouch(engine::Widget* cell, int phase) {
    const std::optional<int64_t> id = idOfSlot(cell ? cell->getParent() : nullptr);
    // Empty and locked positions hold no item id, so their cells ignore touches.
    if (!id || *id < 1) return;
    // A new press starts clean; otherwise a flag left by a long press whose release never arrived
    // would swallow the next tap.
    if (phase == engine::kTouchBegan) ignoreRelease_ = false;
    if (click.value_or(false)) {
        std::weak_ptr<bool> alive = alive_;
        // The id is copied now because the row may be refilled with another item before the long
        // press fires.
        const int64_t pressed = *id;
        FTouch_Event(cell, phase, [this, alive, pressed] {
            if (const auto live = alive.lock(); live && *live) longPress(pressed);
        });
    }
    if (phase == engine::kTouchEnded) {
        if (ignoreRelease_) {
            ignoreRelease_ = false;
            return;
        }
        // Store and take-back taps closer than 0.4 s to the last one are dropped entirely.
        if ((StorageBag || Storage) && !moveGuardPasses()) return;
        onTap(*id);
    }
    syncCheckMarks();
}

// The older list item.
namespace {

// Shared by every set of functions that ListView_BagBox_Item returns: a new setData replaces the
// ids for all of them. made holds a reference to each created root, by its index from 1, until
// close.
struct BagBoxState {
    std::vector<int64_t> ids;
    int direction = 0;
    int perItem = 1;
    float gap = 0;
    std::map<int, engine::Ref<engine::Widget>> made;
};

BagBoxState& bagBox() {
    static BagBoxState state;
    return state;
}

void putIcon(engine::Widget* copy, int64_t templateId) {
    engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId);
    // Without an icon for the template the slot stays bare.
    if (!icon) return;
    icon->setPosition({40, 40});
    copy->addChild(icon.get(), 2);
}

}  // namespace

bool BagBox_Item_exists(int index) { return bagBox().made.count(index) != 0; }

BagBoxItemFunctions ListView_BagBox_Item() {
    BagBoxItemFunctions f;
    f.setData = [](std::vector<int64_t> ids, int direction, int perItem, float gap) {
        BagBoxState& s = bagBox();
        s.ids = std::move(ids);
        s.direction = direction;
        s.perItem = perItem > 0 ? perItem : 1;
        s.gap = gap;
    };
    f.create = [](int index) -> engine::Ref<engine::Widget> {
        BagBoxState& s = bagBox();
        const size_t first = static_cast<size_t>(index - 1) * static_cast<size_t>(s.perItem);
        // index counts from 1: with 3 per item, index 2 starts at ids[3]. The index < 1 test comes
        // first because the unsigned product above is meaningless for such an index.
        if (index < 1 || first >= s.ids.size()) return nullptr;
        engine::Ref<engine::Widget> root = slotCopy();
        putIcon(root.get(), s.ids[first]);
        // The slot's height serves as the step in both directions: 82 high with a gap of 8 puts
        // the copies at 90 and 180. They are children of the first slot, so the list places only
        // that one.
        const float step = root->getContentSize().height + s.gap;
        for (size_t j = 1; j < static_cast<size_t>(s.perItem) && first + j < s.ids.size(); ++j) {
            engine::Ref<engine::Widget> copy = slotCopy();
            const float offset = step * static_cast<float>(j);
            copy->setPosition(s.direction == 0 ? engine::Vec2{offset, 0} : engine::Vec2{0, offset});
            putIcon(copy.get(), s.ids[first + j]);
            root->addChild(copy.get());
        }
        s.made[index] = root;
        return root;
    };
    f.close = [] {
        // The pointers stay valid during the removal because made still holds its references; that
        // is why it is cleared last.
        std::vector<engine::Node*> rows;
        for (auto& [index, widget] : bagBox().made) rows.push_back(widget.get());
        removeFromParents(rows);
        bagBox().made.clear();
    };
    return f;
}

}  // namespace client
