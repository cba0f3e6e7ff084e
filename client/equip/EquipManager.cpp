/*
 * Sends wear requests, applies the server's answers to the item records, picks better pieces from
 * the bag and draws worn pieces on the role doll. A single wear runs from sendEquipOnReq, which
 * keeps a copy of the record, to recvEquipOnBack, which finds the record again through
 * getEquipInfo, moves it and asks for one redraw. The one-key wear runs from fastPutOn through
 * getNeedToPutItemId to sendFastPutReq, and its answer only shows a message. The shared state
 * holds the copies by item id, the doll's containers by name and handles to the drawn icons. A
 * container has to be registered with setCtn before putOnEquip can draw into it.
 */
#include "client/equip/EquipManager.h"

#include <algorithm>
#include <optional>

#include "about_package.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EquipDef.h"
#include "client/equip/EquipRepTips.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FvCalc.h"
#include "client/equip/RedPoints.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagView.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemRefresh.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemTips.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/TreasureCalls.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr float kFrameCentre = 41;
constexpr int kCellZ = 2;
constexpr float kLabelWidth = 43, kLabelRaise = 5, kLabelSize = 18;

struct State {
    std::map<int64_t, Item_Data> equipInfosCache;
    std::map<std::string, engine::NodeHandle> containers;
    std::vector<engine::NodeHandle> icons;
};

State& state() {
    static State s;
    return s;
}

// The first pair with this slot wins, and null means no pair has it. The pointer leads into the
// list that equipDefPairs() gives, so it is good only as long as that list is.
const EquipSlotDef* pairOfSlot(int slot) {
    for (const EquipSlotDef& p : equipDefPairs()) {
        if (p.slot == slot) return &p;
    }
    return nullptr;
}

// The kind of the record's template in mydb_item_base_tbl; 0 without a row.
int templateKind(const Item_Data& record) {
    const Item_Base_Data* base = findItemBase(record.dwBaseID);
    return base ? base->dwType : 0;
}

}  // namespace

// Fills the part from scratch: the old children go first, so a second call does not stack a second
// frame and cell. Another player's piece is set and named by its template id, an own piece by its
// item id, and the tap handlers differ in the same way.
void EquipPart::setup(const Item_Data& record, bool other) {
    isOtherPlayer = other;
    data = record;
    removeAllChildren();
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kDollFrameImage);
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition({kFrameCentre, kFrameCentre});
    frame->setName("bg");
    addChild(frame.get());

    cell_ = CBagCell::create();
    if (other) {
        cell_->setItem(record.dwBaseID);
        cell_->setName(std::to_string(record.dwBaseID));
        // The tap comes long after this call, when the caller's record may be gone, so the handler
        // carries its own copy.
        const Item_Data kept = record;
        ScreenSlot::bindTap(cell_.get(), [kept] {
            Item_Data shown = kept;
            // The attributes are cleared and read again from the equipment table by template id. A
            // template without a row therefore opens the tip with no attributes rather than with
            // those of the copied record.
            shown.E_Attribute = std::nullopt;
            if (const DataTable* t = findDataTable("mydb_item_equip_tbl")) {
                if (const DataRow* row = t->row(kept.dwBaseID)) shown.E_Attribute = *row;
            }
            EquipTipArgs args;
            args.noButtons = true;
            args.lockMode = true;
            // This flag is tested first by UI_EquipmentInfoNew_Item, so the tip opens without
            // buttons wherever the record says it lies.
            args.external = true;
            PushUI(UI_EquipmentInfoNew_Item(shown, args));
        });
    } else {
        cell_->setItem(record.id);
        cell_->setName(std::to_string(record.id));
        // The handler holds a bare pointer to this part, so it may run only while the part lives;
        // the cell is a child of the part.
        ScreenSlot::bindTap(cell_.get(), [this] { onClick(); });
    }
    addChild(cell_.get(), kCellZ);

    if (record.intenLev != 0) {
        engine::Ref<engine::Layout> label = engine::Layout::create({kLabelWidth, kLabelSize + 4});
        label->setName("label");
        label->setAnchorPoint({0, 0});
        // The label's anchor is its lower left corner, so its bottom lies 5 below the top edge of
        // the cell: in a cell 80 high, at 75.
        label->setPosition({0, cell_->getContentSize().height - kLabelRaise});
        const std::string text = "</F0,18," + std::string(g_rich_color.Green) + ",noneF/>+" +
                                 std::to_string(record.intenLev);
        MMR_EditRichText_Plus(label.get(), text, "居中", 0.0f, kLabelSize + 4, kLabelWidth);
        cell_->addChild(label.get());
    }
}

void EquipPart::onClick() { g_Item_ClickEvent(data.id); }

void Equip_Msg_Register() {
    bindMsg(3, 43, &EquipManager::recvEquipOnBack, {"EquipManager::recvEquipOnBack", "equip"});
    bindMsg(3, 30, &EquipManager::recvFastPutBack, {"EquipManager::recvFastPutBack", "equip"});
}

void EquipManager::init() { Equip_Msg_Register(); }

int EquipManager::getPutPosition(const Item_Data& record) { return Item_GetEquipPos(record.kind()); }

// One copy is kept per item id, and a later one replaces it.
void EquipManager::addEquipInfo(const Item_Data& record) {
    state().equipInfosCache[record.id] = record;
}

void EquipManager::sendEquipOnReq(const Item_Data& record) {
    // The copy is taken before the request leaves, so that the answer, which names the item only
    // by id, can still be matched when the store has no record of it.
    addEquipInfo(record);
    netData::stCretWearItem m;
    m.set_i64wearid(record.id);
    m.set_bypos(getPutPosition(record));
    send_msg(make_cmd(3, 7), m);
}

// The pointer leads into the item store or into the cache, never to a fresh copy, so
// recvEquipOnBack can write through it. What is written to a cached copy does not reach the store.
// Null means that neither knows the id.
Item_Data* EquipManager::getEquipInfo(int64_t id) {
    // The store replaces a record whenever the server updates it: its live record wins over
    // the copy kept at the request.
    if (Item_Data* live = Item_GetItem(id, std::nullopt, true)) return live;
    auto it = state().equipInfosCache.find(id);
    return it == state().equipInfosCache.end() ? nullptr : &it->second;
}

double EquipManager::getEquipFightVal(const Item_Data& record) { return FvCalc::Val(record); }

ItemList EquipManager::getSubEquipsInBag(int kind) {
    ItemList out;
    for (Item_Data* r : Item_GetItemFormBag(LOC.BAG)) {
        if (r->kind() == kind) out.push_back(r);
    }
    return out;
}

ItemList EquipManager::findItemsEquiped() { return Item_GetItemFormBag(LOC.EQUIP); }

// When two worn pieces share a kind, this gives the first in list order; findSubItemEquipedByIndex
// tells them apart by slot.
Item_Data* EquipManager::findSubItemEquiped(int kind) {
    for (Item_Data* r : findItemsEquiped()) {
        if (r->kind() == kind) return r;
    }
    return nullptr;
}

Item_Data* EquipManager::findSubItemEquipedByIndex(int slot) {
    for (Item_Data* r : findItemsEquiped()) {
        if (r->btIndex == slot) return r;
    }
    return nullptr;
}

// Picks the strongest bag piece of the kind that the role's level allows and that beats the worn
// one; nothing when none does. With 100 worn and 90, 120 and 120 in the bag, the first 120 is
// chosen, because the test is strict and the bar rises with each choice.
std::optional<int64_t> EquipManager::getNeedToPutItemId(int kind) {
    const Item_Data* worn = findSubItemEquiped(kind);
    // With nothing worn the bar is -1, so even a piece with a fight value of 0 is accepted for an
    // empty slot.
    double bar = worn ? getEquipFightVal(*worn) : -1;
    const int64_t level = mainRoleLevel();
    std::optional<int64_t> choice;
    for (const Item_Data* r : getSubEquipsInBag(kind)) {
        // A piece without equipment attributes counts as needing level 0 and is not held back
        // here.
        const int64_t need = r->E_Attribute ? r->E_Attribute->integer("nNeedLev") : 0;
        if (need > level) continue;
        const double v = getEquipFightVal(*r);
        if (v > bar) {
            choice = r->id;
            bar = v;
        }
    }
    return choice;
}

void EquipManager::fastPutOn() {
    std::vector<std::pair<int64_t, int>> list;
    for (const EquipSlotDef& p : equipDefPairs()) {
        if (const auto id = getNeedToPutItemId(p.kind)) list.emplace_back(*id, p.slot);
    }
    sendFastPutReq(list);
}

// An empty list sends no request and shows a message instead.
void EquipManager::sendFastPutReq(const std::vector<std::pair<int64_t, int>>& list) {
    if (list.empty()) {
        pushMsg(kFastWearNothingMsg);
        return;
    }
    netData::stWearAllEquip m;
    // The message carries two parallel lists: the id at place i belongs to the position at place
    // i. Both must be added in the same pass.
    for (const auto& [id, slot] : list) {
        m.add_i64equipid(id);
        m.add_bypos(slot);
    }
    send_msg(make_cmd(3, 29), m);
}

void EquipManager::setCtn(const std::string& name, engine::Node* container) {
    state().containers[name] = engine::NodeHandle(container);
}

// Goes from the slot to its pair, from the pair to a container name and from there to the
// registered node. Null comes back when the slot has no pair, when the name was not registered, or
// when the handle yields no node.
engine::Node* EquipManager::getCtnByIndex(int slot) {
    const EquipSlotDef* p = pairOfSlot(slot);
    if (!p) return nullptr;
    auto it = state().containers.find(p->container);
    return it == state().containers.end() ? nullptr : it->second.get();
}

void EquipManager::putOnEquip(const Item_Data& record, bool isOtherPlayer) {
    engine::Node* ctn = getCtnByIndex(record.btIndex);
    if (!ctn) return;
    // The container is emptied first so that drawing the same slot again replaces the piece
    // instead of covering it.
    ctn->removeAllChildren();
    engine::Ref<EquipPart> part = EquipPart::create();
    part->setup(record, isOtherPlayer);
    part->setPosition({0, 0});
    ctn->addChild(part.get());
    state().icons.emplace_back(part.get());
}

// Given a list, draws that list even when it is empty; without one, draws the main role's worn
// equipment. The has_value() flag, not the list's size, decides whether the parts behave as
// another player's.
void EquipManager::updateIconsInBag(const std::optional<std::vector<Item_Data>>& others) {
    clearIcons();
    std::vector<Item_Data> records;
    if (others) {
        records = *others;
    } else {
        for (const Item_Data* r : Item_GetEquips(LOC.EQUIP)) records.push_back(*r);
    }
    for (const Item_Data& r : records) {
        // Treasures are left out by the kind in their template row, so they do not take a place on
        // this doll.
        if (templateKind(r) == ITEM_TYPE.ITEM_TYPE_PRECIOUS) continue;
        putOnEquip(r, others.has_value());
    }
}

// Forgets the handles only; the nodes stay where they are until their container is emptied.
void EquipManager::clearIcons() { state().icons.clear(); }
size_t EquipManager::iconCount() { return state().icons.size(); }

// Collects the bag pieces of either ring kind that the role may wear. A kind missing from the
// definitions matches nothing. The level comes from the item's base row, whereas
// getNeedToPutItemId reads it from the equipment attributes.
ItemList EquipManager::getRingsInBag() {
    const std::optional<int> left = equipDefConst("TYPE_RING_L"), right = equipDefConst("TYPE_RING_R");
    const Actor_Data* me = Player_GetPlayers();
    const int64_t job = me ? me->job : 0;
    const int64_t level = mainRoleLevel();
    ItemList out;
    for (Item_Data* r : Item_GetItemFormBag(LOC.BAG)) {
        const int kind = r->kind();
        if (!((left && kind == *left) || (right && kind == *right))) continue;
        const int64_t needJob = r->E_Attribute ? r->E_Attribute->integer("NeedJob") : 0;
        // A needed job of 0 admits everyone. When there is no main role the job is 0, so only such
        // pieces pass.
        if (needJob != 0 && needJob != job) continue;
        const Item_Base_Data* base = r->Attribute();
        if (base && base->dwNeedLevel > level) continue;
        out.push_back(r);
    }
    return out;
}

// Returns the choice for the left and for the right slot, each an item id with its position, or
// nothing where the slot should stay as it is.
std::pair<std::optional<std::pair<int64_t, int>>, std::optional<std::pair<int64_t, int>>>
EquipManager::getRingsToPutOn() {
    ItemList rings = getRingsInBag();
    // Strongest first; rings of equal value keep their bag order, so the choice is the same on
    // every call.
    std::stable_sort(rings.begin(), rings.end(), [](const Item_Data* a, const Item_Data* b) {
        return getEquipFightVal(*a) > getEquipFightVal(*b);
    });
    const int posL = equipDefConst("POS_FABAO_L").value_or(-1);
    const int posR = equipDefConst("POS_FABAO_R").value_or(-1);
    const Item_Data* b1 = rings.size() > 0 ? rings[0] : nullptr;
    const Item_Data* b2 = rings.size() > 1 ? rings[1] : nullptr;
    const Item_Data* l = findSubItemEquipedByIndex(posL);
    const Item_Data* r = findSubItemEquipedByIndex(posR);
    const auto val = [](const Item_Data* x) { return x ? getEquipFightVal(*x) : 0.0; };
    const auto pick = [](const Item_Data* x, int slot) -> std::optional<std::pair<int64_t, int>> {
        if (!x) return std::nullopt;
        return std::make_pair(x->id, slot);
    };
    std::optional<std::pair<int64_t, int>> outL, outR;
    if (!l && !r) {
        outL = pick(b1, posL);
        outR = pick(b2, posR);
    } else if (l && !r) {
        // An empty slot takes the strongest bag ring without comparing it to the ring on the other
        // side.
        outR = pick(b1, posR);
    } else if (!l && r) {
        outL = pick(b1, posL);
    } else if (val(r) < val(l)) {
        // The strongest bag ring is tried on the weaker slot and the second on the stronger one.
        // With 50 on the left, 30 on the right and 60 and 55 in the bag, 60 goes right and 55 goes
        // left; with 40 and 35 in the bag, only the right changes. Equal worn values take the
        // other branch, left first.
        if (b1 && val(b1) > val(r)) outR = pick(b1, posR);
        if (b2 && val(b2) > val(l)) outL = pick(b2, posL);
    } else {
        if (b1 && val(b1) > val(l)) outL = pick(b1, posL);
        if (b2 && val(b2) > val(r)) outR = pick(b2, posR);
    }
    return {outL, outR};
}

void EquipManager::recvEquipOnBack(const netData::stCretWearItemRet& answer) {
    if (answer.nerrorcode() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kWearRefusedBase, answer.nerrorcode())) {
            pushMsg(*id);
        }
        // A refusal leaves before the tip is closed or a record is touched. A code without a
        // message id is passed over silently.
        return;
    }
    CloseUI_EquipmentInfoNewLayout();
    if (Item_Data* worn = getEquipInfo(answer.i64wearid())) {
        worn->btLocation = LOC.EQUIP;
        worn->btIndex = answer.btpos();
        // The replaced item is moved only if the store holds it.
        if (Item_Data* off = Item_GetItem(answer.i64takeoffid(), std::nullopt, true)) {
            off->btLocation = LOC.BAG;
        }
        const int kind = templateKind(*worn);
        if (kind == ITEM_TYPE.ITEM_TYPE_PRECIOUS) {
            // The treasure data may not exist yet, so it is tested before use.
            if (WuXingDataManage) WuXingDataManage->syncEquipPreciousType(LOC.PRECIOUS, worn->id);
            UpdateUI_WuXing_Property();
        } else if (kind == ITEM_TYPE.ITEM_TYPE_GODWEAPON) {
            // This overrides the equipment location set above, so it has to come after it.
            worn->btLocation = LOC.GODWEAPON;
        }
    } else {
        engine::logWarn(kTag, "3-43 names item ", answer.i64wearid(), ", which is not known; nothing moved");
    }
    // Runs for an unknown item too, so no prompt stays behind for an item the server has answered
    // about.
    tipsDelWid(answer.i64wearid());
    // The screens, the better-treasure rescan and the strengthening red point all read the
    // whole bag, so a burst of wear replies runs them once a frame, from the last; the prompt
    // of the worn item goes with its reply.
    markScreenChanged("EquipManager::recvEquipOnBack", [] {
        zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
        UpdateIntensify_RedPoint();
        UpdateUI_BagView();
        UpdateUI_BagWnd();
        UpdateUI_WuXing_BagPutOn();
        // The doll is redrawn only while the role page exists. The function captures nothing, so
        // it draws the records as they are when it runs.
        if (g_getRolePage()) updateIconsInBag();
    });
}

void EquipManager::recvFastPutBack(const netData::stCretWearAllEquipRet& answer) {
    if (answer.nerrorcode() == 0) {
        pushMsg(kFastWearDoneMsg);
    } else if (answer.nerrorcode() == 1) {
        pushMsg(kWearRefusedBase + 1, "穿装备失败");
    }
}

// Drops the registered containers along with the cache and the icons, so a screen must call setCtn
// again before anything can be drawn.
void EquipManager::reset() { state() = {}; }

}  // namespace client
