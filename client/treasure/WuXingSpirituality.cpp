// Spirit training: the worn treasures' spirit attributes rolled again by the server (18-26)
// and kept or replaced (18-29). The rolled sets arrive as 18-28, one string per slot, at any
// time after the login, and stay in the pending store for the whole run; each belongs to its
// slot, whatever treasure is worn there.
#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <string>
#include <vector>

#include "about_equip_2.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemDefs.h"
#include "client/kit/SysMsg.h"
#include "client/frame/StringTools.h"
#include "client/kit/TouchHelpers.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr const char* kHighlightName = "touchItem";
constexpr int kRows = 4;
constexpr float kCostCellScale = 0.7f;

ScreenSlot& page() {
    static ScreenSlot slot(kSpiritLayout, wuXingSlotOptions(kSpiritLayout));
    return slot;
}

// The pending results of slots 1 to 5: nothing until an 18-28 names the slot.
std::array<std::optional<std::string>, 5>& pending() {
    // Kept apart from State, which is replaced at each opening of the page; the rolled results
    // have to outlive that.
    static std::array<std::optional<std::string>, 5> store;
    return store;
}

// The selected slot is 1 to 5, or nothing before the first draw and after closing. goldCost
// belongs to the treasure drawn last and is what train compares with the player's gold.
struct State {
    std::optional<int> selected;
    int64_t goldCost = 0;
};

State& state() {
    static State s;
    return s;
}

// One attribute line, current or pending. A row that is not named, because its code is 0, unknown
// or has an empty name, is hidden by the drawing code, so the default row means "nothing here".
struct SpiritRow {
    int code = 0;
    int64_t value = 0;
    bool named() const {
        const auto name = AffixexToAttrTypeStr.find(code);
        return code != 0 && name != AffixexToAttrTypeStr.end() && !name->second.empty();
    }
};

const DataRow* lxRow(int64_t id) {
    const DataTable* lx = findDataTable(kPreciousLxTable);
    return lx ? lx->row(id) : nullptr;
}

// The training material of every slot: costItem and costItemNum of row 1.
std::pair<int64_t, int64_t> material() {
    // Without row 1 both numbers are 0, and drawCostLine then puts no cell in the holder.
    const DataRow* first = lxRow(1);
    if (!first) return {0, 0};
    return {first->integer("costItem"), first->integer("costItemNum")};
}

// Accepts a text only if all of it is one number that fits 64 bits: "120" and "-5" read, while "",
// "12a", "+5" and an overflowing number give nothing.
std::optional<int64_t> wholeNumber(const std::string& text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
    return value;
}

// Pending row i from piece i of the string; a piece that does not read counts as unnamed.
std::array<SpiritRow, kRows> parsePending(const std::optional<std::string>& text) {
    std::array<SpiritRow, kRows> rows{};
    if (!text || text->empty()) return rows;
    // Pieces are "type-value" joined by "|": "3-120|5-40" gives row 0 type 3 with 120 and row 1
    // type 5 with 40. Pieces past the fourth are ignored, as are further parts within a piece.
    const std::vector<std::string> pieces = Split(*text, "|");
    for (size_t i = 0; i < pieces.size() && i < static_cast<size_t>(kRows); ++i) {
        // An empty piece leaves its row unnamed without a log line. Rows are filled by piece
        // index, so the pieces after it keep their places.
        if (pieces[i].empty()) continue;
        const std::vector<std::string> parts = Split(pieces[i], "-");
        const std::optional<int64_t> type = parts.size() >= 2 ? wholeNumber(parts[0]) : std::nullopt;
        const std::optional<int64_t> value = parts.size() >= 2 ? wholeNumber(parts[1]) : std::nullopt;
        // The range is checked on the 64-bit number, before the cast to int and the conversion to
        // an attribute code.
        if (!type || !value || *type < 0 || *type > AffixexToAttrType.ATAT_Max) {
            engine::logWarn(kTag, "pending spirit piece \"", pieces[i], "\" does not read; not shown");
            continue;
        }
        rows[i] = {attrCodeOfType(static_cast<int>(*type)), *value};
    }
    return rows;
}

// Current row i from affix places i and i + 6; places past a short list are absent.
std::array<SpiritRow, kRows> currentRows(const Item_Data& item) {
    std::array<SpiritRow, kRows> rows{};
    for (size_t i = 0; i < static_cast<size_t>(kRows); ++i) {
        // Testing the value's place covers the type's place too, as that lies six lower. With 8
        // numbers, rows 0 and 1 are read from places 0 and 6, then 1 and 7, and row 2 ends the
        // loop because place 8 is missing.
        if (item.affix.size() <= i + 6) break;
        const int64_t value = item.affix[i + 6];
        const int64_t type = item.affix[i];
        // A value of 0 or less means no attribute in this place. The row stays unnamed and later
        // rows do not move up.
        if (value <= 0 || type < 0 || type > AffixexToAttrType.ATAT_Max) continue;
        rows[i] = {attrCodeOfType(static_cast<int>(type)), value};
    }
    return rows;
}

// The quality of the treasure's level row, 0 without one.
int64_t qualityOf(const Item_Data& item) {
    const CWuXingData* d = WuXingDataManage.get();
    const DataRow* row = d ? d->getEquipPreciousByIdAndLev(item.dwBaseID, item.EatLevel) : nullptr;
    return row ? row->integer("quality") : 0;
}

// The first training row of (quality, element), in table order.
const DataRow* trainingRow(int64_t quality, int element) {
    const DataTable* lx = findDataTable(kPreciousLxTable);
    if (!lx) return nullptr;
    for (const auto& [id, row] : lx->rows) {
        // The default of -1 keeps a row that lacks the quality from matching 0, which is what
        // qualityOf returns when the treasure has no level row.
        if (row.integer("quality", -1) == quality && row.integer("type", -1) == element) return &row;
    }
    return nullptr;
}

// Attribute code -> cap, from the third number of each attrstr entry.
std::map<int, int64_t> capsOf(const DataRow* row) {
    std::map<int, int64_t> caps;
    if (!row) return caps;
    for (const std::string& entry : Split(row->text("attrstr"), "|")) {
        const std::vector<std::string> parts = Split(entry, "-");
        // "3-10-200" gives type 3 a cap of 200; the middle number is not used here. Entries with
        // fewer than three parts, or with numbers that do not read, are passed over without a log
        // line, and a repeated type keeps its last cap.
        if (parts.size() < 3) continue;
        const std::optional<int64_t> type = wholeNumber(parts[0]);
        const std::optional<int64_t> cap = wholeNumber(parts[2]);
        if (type && cap && *type >= 0 && *type <= AffixexToAttrType.ATAT_Max) {
            // Keyed by attribute code and not by config type, because the rows to be looked up
            // carry codes.
            caps[attrCodeOfType(static_cast<int>(*type))] = *cap;
        }
    }
    return caps;
}

void show(int tag, bool shown) { showWidget(page(), tag, shown); }

void setText(int tag, const std::string& text) {
    if (auto* label = page().need<engine::Text>(tag)) label->setString(text);
}

void showRow(int base, int i, bool shown) {
    for (int part : {0, 10, 20, 30}) show(base + part + i, shown);
}

// Fills one line whose row is named and makes it visible. The numbers are written as value/cap,
// both as percentages for the codes listed in AffixexToAttrTypeShowPercent.
void drawRow(int base, int i, const SpiritRow& row, int64_t cap) {
    showRow(base, i, true);
    const auto name = AffixexToAttrTypeStr.find(row.code);
    setText(base + i, name == AffixexToAttrTypeStr.end() ? "" : name->second);
    const bool percent = AffixexToAttrTypeShowPercent.count(row.code) > 0;
    setText(base + 10 + i, percent ? percentText(static_cast<double>(row.value)) + "/" +
                                         percentText(static_cast<double>(cap))
                                   : std::to_string(row.value) + "/" + std::to_string(cap));
    // A cap of 0 stands for "no cap known" and gives an empty bar instead of a division by zero. A
    // value of 30 under a cap of 120 scales the bar to 0.25.
    const double ratio = cap == 0 ? 0 : static_cast<double>(row.value) / static_cast<double>(cap);
    engine::Node* bar = page().need(base + 20 + i);
    if (bar) bar->setScaleX(static_cast<float>(ratio));
    engine::Node* mark = page().need(base + 30 + i);
    if (bar && mark) {
        // The mark sits at the end of the filled part: the bar's x, plus the filled share of
        // kSpiritBarLength, less half the mark's width. At 30 of 120 with the bar at x 50 and a
        // mark 20 wide, that is 50 plus a quarter of the length minus 10.
        const double x = bar->getPositionX() +
                         (cap == 0 ? 0 : (kSpiritBarLength * static_cast<double>(row.value)) /
                                             static_cast<double>(cap)) -
                         mark->getContentSize().width / 2.0;
        mark->setPositionX(static_cast<float>(x));
    }
}

void drawCostLine() {
    const auto [itemId, count] = material();
    if (engine::Node* holder = page().need(kSpiritCostCell)) {
        // This runs on each update of the open page, so the former cell is removed before a new
        // one is added.
        holder->removeAllChildren();
        if (itemId > 0) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(itemId);
            cell->setScale(kCostCellScale);
            cell->setTouchEnabled(true);
            cell->setTouchEvent();
            holder->addChild(cell.get());
        }
    }
    const Item_Base_Data* base = findItemBase(itemId);
    if (auto* name = page().need<engine::Text>(kSpiritCostName)) {
        name->setString(base ? base->szName : "");
        name->setColor(g_color.PaleGold);
    }
    if (auto* label = page().need<engine::Text>(kSpiritCostCount)) {
        label->setString(std::to_string(Item_GetItemNumByModelID(itemId)) + "/" + std::to_string(count));
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
}

void emptyState() {
    for (int tag : {kSpiritPanel, kSpiritPending, kSpiritNoResult, kSpiritTrain, kSpiritReplace}) {
        show(tag, false);
    }
    show(kSpiritNoTreasure, true);
}

// The record of the treasure in the selected slot, or null without data, without a selection or
// with an empty slot. Indexing with slot - 1 relies on UpdateUI_WuXing_Spirituality, which stores
// a selection only after checking that it is 1 to 5.
const Item_Data* selectedItem() {
    const CWuXingData* d = WuXingDataManage.get();
    const std::optional<int> slot = state().selected;
    if (!d || !slot) return nullptr;
    const WuXing_Slot_Data& worn = d->getPutOnInfo()[static_cast<size_t>(*slot - 1)];
    return worn._id == 0 ? nullptr : Item_GetItem(worn.i64ItemID, true, true);
}

// Each button gets its mark when it is first selected; after that the mark is found by name and
// just shown or hidden. Going from slot 1 to slot 3 hides the mark on button 1 and creates one on
// button 3.
void highlight(int slot) {
    for (int i = 1; i <= 5; ++i) {
        engine::Node* button = page().need(kSpiritSlot + i);
        if (!button) continue;
        engine::Node* mark = button->getChildByName(kHighlightName);
        if (i == slot && !mark) {
            engine::Ref<engine::ImageView> made = engine::ImageView::create(kGrowthMarkerImage);
            made->setName(kHighlightName);
            made->setAnchorPoint({0.5f, 0.5f});
            const engine::Size size = button->getContentSize();
            made->setPosition(size.width / 2, size.height / 2);
            // Drawn at order 10, above the treasure cell that buildSlots adds to the same button
            // with the default order.
            button->addChild(made.get(), 10);
            continue;
        }
        if (mark) mark->setVisible(i == slot);
    }
}

// Adds cells and listeners without removing earlier ones, so it counts on the buttons of a newly
// opened page.
void buildSlots() {
    const CWuXingData* d = WuXingDataManage.get();
    if (!d) {
        engine::logWarn(kTag, "the spirit screen has no treasure data to show");
        return;
    }
    for (int i = 1; i <= 5; ++i) {
        auto* button = page().need<engine::Widget>(kSpiritSlot + i);
        const WuXing_Slot_Data& slot = d->getPutOnInfo()[static_cast<size_t>(i - 1)];
        const bool worn = slot._id != 0;
        show(kSpiritFilled + i, worn);
        show(kSpiritEmpty + i, !worn);
        if (!button) continue;
        const int64_t id = slot.i64ItemID;
        if (worn) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(id);
            // The button below takes the touches, both for the selection and for the tip; the cell
            // is there for its picture.
            cell->setTouchEnabled(false);
            const engine::Size size = button->getContentSize();
            cell->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
            button->addChild(cell.get());
        }
        button->setTouchEnabled(true);
        // The listener keeps the slot number, the item id and the worn flag as they were when the
        // page was built.
        button->addTouchEventListener([i, id, worn](engine::Widget* sender, int phase) {
            // The tip helper gets all phases of the touch, while the selection below reacts to its
            // end alone.
            if (worn) FTouch_Event(sender, phase, [id] { openGrowthTip(id); });
            if (phase != engine::kTouchEnded) return;
            highlight(i);
            UpdateUI_WuXing_Spirituality(i);
        });
    }
}

// Checks gold here, with a missing player counting as 0 gold, but not the material: a shortage of
// that comes back as code 5 in CallBack_18_27. The new results arrive separately, through
// CallBack_18_28.
void train() {
    const Actor_Data* role = Player_GetPlayers();
    if (state().goldCost > (role ? role->dwGold : 0)) {
        pushMsg(kSpiritNoGoldMsg);
        return;
    }
    const Item_Data* item = selectedItem();
    if (!item) return;
    netData::stQueryTrainLX m;
    m.set_itemid(item->id);
    send_msg(make_cmd(18, 26), m);
}

// Names the treasure and nothing else; the rolled values are not sent back. CallBack_18_30 then
// brings the affixes that replaced the old ones.
void replace() {
    const Item_Data* item = selectedItem();
    if (!item) return;
    netData::stQueryConvertLXAttr m;
    m.set_itemid(item->id);
    send_msg(make_cmd(18, 29), m);
}

// The redraw with the new results waits for the end of the animation, reported as frame -1. If the
// animation cannot be loaded, the redraw is done at once, or the pending rows that CallBack_18_28
// has hidden would stay hidden.
void playEffect() {
    engine::Node* panel = page().need(kSpiritPanel);
    if (!panel) return;
    engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
        kSpiritEffect, 0.5, 0.5, 0, {}, AnimationOwner(kSpiritEffectOwner),
        [](const AnimationOwner&, int frame, int, const std::any&) {
            // The selection is read when the animation ends, so a slot chosen meanwhile is the one
            // drawn. If the page has closed by then, the update returns at its first test.
            if (frame == -1) UpdateUI_WuXing_Spirituality(state().selected, true);
        });
    if (!effect) {
        UpdateUI_WuXing_Spirituality(state().selected, true);
        return;
    }
    effect->setScale(2);
    const engine::Size size = panel->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    panel->addChild(effect.get(), 100);
}

}  // namespace

engine::Node* UI_WuXing_Spirituality() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the spirit screen does not open");
    if (!root) return nullptr;
    page().onTap(kSpiritTrain, train);
    page().onTap(kSpiritReplace, replace);
    page().onTap(kSpiritSource,
                 [] { g_resourceEnterJumper(g_BagInfoType.WuXingLingYun, CloseUI_WuXingMain); });
    // Has to come before the Init call, which stores the first selection and gold cost in this
    // state. The pending results are not part of it and remain.
    state() = State{};
    InitUI_WuXing_Spirituality();
    return root;
}

void InitUI_WuXing_Spirituality() {
    if (!page().isOpen()) return;
    buildSlots();
    highlight(1);
    UpdateUI_WuXing_Spirituality(1);
}

// Draws one slot: the one given, else the selected one, else slot 1. Without force a call for the
// slot already shown stops after the cost line, so callers whose data changed under the same slot
// must pass force.
void UpdateUI_WuXing_Spirituality(std::optional<int> slot, bool force) {
    if (!page().isOpen()) return;
    // Before the early return, because the number of materials in the bag can change while the
    // same slot stays selected.
    drawCostLine();
    State& s = state();
    const int wanted = slot.value_or(s.selected.value_or(1));
    if (s.selected == wanted && !force) return;
    if (wanted < 1 || wanted > 5) {
        engine::logWarn(kTag, "the spirit screen has no slot ", wanted);
        return;
    }
    // Stored before selectedItem is called, which finds the treasure through it.
    s.selected = wanted;
    const CWuXingData* d = WuXingDataManage.get();
    if (!d) return;
    const std::array<SpiritRow, kRows> pendingRows = parsePending(pending()[static_cast<size_t>(wanted - 1)]);
    const Item_Data* item = selectedItem();
    if (!item) {
        emptyState();
        return;
    }
    const std::array<SpiritRow, kRows> current = currentRows(*item);
    const int element = d->getPutOnInfo()[static_cast<size_t>(wanted - 1)]._type;
    const DataRow* row = trainingRow(qualityOf(*item), element);
    if (!row) engine::logDebug(kTag, "no training row of quality ", qualityOf(*item), " element ", element);
    // Without a training row the cost is 0, so the gold test in train lets the request through to
    // the server.
    s.goldCost = row ? row->integer("costGold") : 0;
    const std::map<int, int64_t> caps = capsOf(row);
    // A code without a cap gives 0, which drawRow shows as an empty bar.
    const auto capOf = [&](int code) {
        const auto it = caps.find(code);
        return it == caps.end() ? int64_t{0} : it->second;
    };
    show(kSpiritNoTreasure, false);
    show(kSpiritPanel, true);
    show(kSpiritTrain, true);
    for (int i = 1; i <= kRows; ++i) {
        const SpiritRow& r = current[static_cast<size_t>(i - 1)];
        if (r.named()) {
            drawRow(kSpiritCurName, i, r, capOf(r.code));
        } else {
            showRow(kSpiritCurName, i, false);
        }
    }
    // The first row decides for the whole pending set: if it is not named, the replace button and
    // the pending panel stay hidden, whatever the other rows hold.
    const bool hasPending = pendingRows[0].named();
    show(kSpiritPending, hasPending);
    show(kSpiritPendingHead, hasPending);
    show(kSpiritReplace, hasPending);
    show(kSpiritNoResult, !hasPending);
    for (int i = 1; i <= kRows; ++i) {
        const SpiritRow& r = pendingRows[static_cast<size_t>(i - 1)];
        if (hasPending && r.named()) {
            drawRow(kSpiritPendName, i, r, capOf(r.code));
        } else {
            showRow(kSpiritPendName, i, false);
        }
    }
}

// Clears the selection but not the pending results, which are there again when the page is next
// opened.
void CloseUI_WuXing_Spirituality() {
    state().selected.reset();
    page().close();
}

void SetVisibleUI_WuXing_Spirituality(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Spirituality() { return page().visible(); }

std::optional<int> spiritSelectedSlot() { return state().selected; }

int64_t spiritGoldCost() { return state().goldCost; }

// Nothing means a slot number outside 1 to 5 or a slot no reply has named yet; an empty string is
// a result the server sent as empty.
std::optional<std::string> spiritPending(int slot) {
    if (slot < 1 || slot > 5) return std::nullopt;
    return pending()[static_cast<size_t>(slot - 1)];
}

void resetSpiritState() {
    state() = State{};
    pending() = {};
}

void CallBack_18_27(const netData::stQueryTrainLX_Ret& reply) {
    const int code = reply.thecode();
    // Code 0 needs no message, as the rolled values come with CallBack_18_28.
    if (code == 0) return;
    if (code == 5) {
        const Item_Base_Data* base = findItemBase(material().first);
        // The text is built here because it names the missing material; without an item record it
        // is just the ending.
        pushMsg(kSpiritTrainBase + 5, (base ? base->szName : std::string()) + "不足");
        return;
    }
    if (const std::optional<int> id = sysMsgIdOfCode(kSpiritTrainBase, code)) pushMsg(*id);
}

void CallBack_18_28(const netData::stTrainLXAttrUpdate& reply) {
    for (int k = 0; k < reply.attrs_size(); ++k) {
        if (k >= 5) {
            engine::logWarn(kTag, "spirit results for ", reply.attrs_size(), " slots; the ones past the fifth are left out");
            break;
        }
        // Entry k belongs to slot k + 1. Slots past the end of a short reply keep their former
        // result: three entries leave slots 4 and 5 untouched. This happens with the page closed
        // as well.
        pending()[static_cast<size_t>(k)] = reply.attrs(k);
    }
    if (!page().isOpen()) return;
    const std::optional<int> slot = state().selected;
    const bool anything = slot && pending()[static_cast<size_t>(*slot - 1)] != std::string();
    if (!anything) {
        // With no slot selected, or an empty string stored for it, there is nothing to reveal, so
        // the page is redrawn without the effect.
        UpdateUI_WuXing_Spirituality(slot, true);
        return;
    }
    // Hides the old pending rows while the effect plays; the forced update that playEffect ends
    // with shows the new ones.
    for (int i = 1; i <= kRows; ++i) showRow(kSpiritPendName, i, false);
    show(kSpiritNoResult, false);
    playEffect();
}

void CallBack_18_30(const netData::stQueryConverTLXAttrRet& reply) {
    const int code = reply.thecode();
    if (const std::optional<int> id = sysMsgIdOfCode(kSpiritReplaceBase, code)) pushMsg(*id);
    if (code == 0 && reply.has_itemdata()) {
        if (Item_Data* item = Item_GetItem(reply.itemid(), true, true)) {
            const auto& affix = reply.itemdata().affix();
            // The list grows when the reply is longer, so each index written below exists. It does
            // not shrink: a reply of 10 numbers for a list of 12 overwrites places 0 to 9 and
            // leaves the last two.
            if (item->affix.size() < static_cast<size_t>(affix.size())) {
                item->affix.resize(static_cast<size_t>(affix.size()), 0);
            }
            for (int i = 0; i < affix.size(); ++i) item->affix[static_cast<size_t>(i)] = affix[i];
        } else {
            engine::logWarn(kTag, "spirit replacement for treasure ", reply.itemid(), ", which the store lacks");
        }
    }
    // The page is drawn once a frame from the last reply's state: its cost line counts the bag.
    markScreenChanged("UpdateUI_WuXing_Spirituality", [] { UpdateUI_WuXing_Spirituality(state().selected, true); });
}

}  // namespace client
