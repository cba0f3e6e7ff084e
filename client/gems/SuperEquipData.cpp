/*
 * Keeps one record for each fashion row and merges the server's 19-x replies into it: whether it
 * is owned, its aura slots, and a rolled aura that waits to be placed or recycled.
 * SuperEquip_RegisterMsg builds the records and binds the replies, so it must run after the
 * handlers are registered by name. Requests just send; a reply checks its code, updates the
 * records and marks a screen for redraw. Table texts are parsed here, and aura values are looked
 * up through an index cached for the loaded table. A roll's reply does not name its fashion, so a
 * queue of sent rolls supplies it.
 */
#include "client/gems/SuperEquipData.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "about_pet_2.pb.h"
#include "about_pet_3.pb.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/StringTools.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {

// Null until SuperEquip_RegisterMsg has run and again after the reset, so replies that touch
// records go through haveData first.
std::shared_ptr<CSuperEquipData> SuperEquipDataManage;

// Indexed by the wire quality, 0 to 5, in step with the colours below; superEquipQualityName and
// superEquipQualityColor check the range before they index.
const std::string_view SuperEquipProType[kAuraQualities] = {"普", "良", "优", "精", "极", "逆天"};
const std::string_view SuperEquipColor[kAuraQualities] = {g_rich_color.White,  g_rich_color.Green,
                                                          g_rich_color.Blue,   g_rich_color.Purple,
                                                          g_rich_color.Orange, g_rich_color.Red};

namespace {

constexpr const char* kTag = "gems";
constexpr const char* kRegistrar = "SuperEquip_RegisterMsg";

// The fashion screen draws from the records, once a frame however many answers change them.
void markSuperEquipMainChanged() {
    markScreenChanged("UpdateUI_SuperEquip_Main", [] { UpdateUI_SuperEquip_Main(); });
}

// So does the growth screen, from the record it shows as the frame's last answer left it.
void markSuperEquipGrowUpChanged() {
    markScreenChanged("UpdateUI_SuperEquip_GrowUp", [] { UpdateUI_SuperEquip_GrowUp(); });
}

// The uplevel rows by (type, quality, level), the first in table order, and the maximum level
// of each (type, quality), made once per loaded table.
struct AuraIndex {
    // Table address and row store together identify the loaded table. The rows below are bare
    // pointers into it, so the index must be rebuilt as soon as either differs.
    const DataTable* table = nullptr;
    const void* store = nullptr;
    std::map<std::tuple<int64_t, int64_t, int64_t>, const DataRow*> rows;
    std::map<std::pair<int64_t, int64_t>, int64_t> maxLevel;
};

struct MsgState {
    // The fashion of each roll sent and not yet answered, oldest first: 19-62 names none.
    std::vector<int64_t> rolls;
    AuraIndex aura;
};
MsgState& state() {
    static MsgState s;
    return s;
}

bool validQuality(int64_t quality) { return quality >= 0 && quality < kAuraQualities; }

// The whole number a piece of a table text holds.
std::optional<int64_t> wholeOf(std::string_view text) {
    const std::optional<double> v = tonumber(text);
    // Refuses text that is no number, an infinite value and a fraction: "12" gives 12, "12.5"
    // gives nothing. The finite test comes before the cast, which has no defined result for
    // infinity or NaN.
    if (!v || !std::isfinite(*v) || std::floor(*v) != *v) return std::nullopt;
    return static_cast<int64_t>(*v);
}

// The text between the first and last characters (the brackets of a group).
std::string_view inner(std::string_view group) {
    // Drops one character at each end without looking at it: "[3,50]" gives "3,50". Below two
    // characters there is nothing inside, and the subtraction would wrap around.
    if (group.size() < 2) return {};
    return group.substr(1, group.size() - 2);
}

int64_t roleSex() {
    const Actor_Data* me = Player_GetPlayers();
    // Without a main role the sex is 0, which modelIdOfText treats like any value other than 1: it
    // takes the second id.
    return me ? me->sex : 0;
}

// The model id of a "male|other" text for the main role's sex.
std::optional<int64_t> modelIdOfText(const std::string& text) {
    const std::vector<std::string> ids = Split(text, "|");
    // From "101|102", sex 1 takes 101 and any other value 102. A text with a single id therefore
    // gives nothing unless the sex is 1.
    const size_t pick = roleSex() == 1 ? 0 : 1;
    if (pick >= ids.size()) return std::nullopt;
    return wholeOf(ids[pick]);
}

const DataRow* fashionRow(int64_t fashionId) {
    const DataTable* table = findDataTable(kFashionTable);
    return table ? table->row(fashionId) : nullptr;
}

const AuraIndex& auraIndex() {
    AuraIndex& index = state().aura;
    const DataTable* table = findDataTable(kFashionAuraTable);
    // The first row's store stands for the table's content, so rows replaced behind an unchanged
    // table address are noticed too. An empty table gives null.
    const void* store = table && !table->rows.empty() ? table->rows.begin()->second.store.get() : nullptr;
    if (index.table == table && index.store == store) return index;
    index = AuraIndex{table, store, {}, {}};
    if (!table) return index;
    for (const auto& [key, row] : table->rows) {
        const int64_t type = row.integer("attriType");
        const int64_t quality = row.integer("attriquality");
        const int64_t level = row.integer("level");
        // emplace leaves an existing key alone, so of several rows with the same type, quality and
        // level the first one counts.
        index.rows.emplace(std::make_tuple(type, quality, level), &row);
        // Starts at 0 and rises with each row of the pair: levels 0, 1 and 2 give 2.
        int64_t& top = index.maxLevel.try_emplace({type, quality}, 0).first->second;
        top = std::max(top, level);
    }
    return index;
}

// The uplevel row of a wire type, quality and level: the first in table order.
const DataRow* auraRow(int64_t type, int64_t quality, int64_t level) {
    const AuraIndex& index = auraIndex();
    auto it = index.rows.find({type, quality, level});
    return it == index.rows.end() ? nullptr : it->second;
}

void headEffect() {
    // The hook is empty until someone sets it, and calling an empty std::function throws.
    if (superEquipHeadEffectHook()) superEquipHeadEffectHook()();
}

void pushRefused(int base, int64_t code) {
    // A code that maps to no message id shows nothing.
    if (auto id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

void showRecycled(const SuperEquipPending& pending) {
    // Reads the experience from the roll being given up, so it has to run before that roll is
    // replaced or deleted.
    pushMsg(kFashionRecycledMsg, std::string(kFashionRecycledText) + std::to_string(pending.exp));
}

// The single merge of a place or level-up reply: its fashion and its one slot.
void mergeOneSlot(int64_t fashionId, const netData::stShiZhAttriInfo* slot) {
    SuperEquipEntry entry;
    entry.shizhid = fashionId;
    // Without a usable slot the entry still goes to the merge, which then just marks the fashion
    // as owned. Callers must have passed haveData, as the state is used unchecked here.
    if (slot && slot->has_type()) entry.slots.push_back(superEquipSlotOf(*slot));
    SuperEquipDataManage->setSuperEquipData({entry}, true);
}

bool haveData(const char* what) {
    if (SuperEquipDataManage) return true;
    engine::logWarn(kTag, what, " before the fashion state exists; dropped");
    return false;
}

}  // namespace

std::string_view superEquipQualityName(int64_t quality) {
    if (validQuality(quality)) return SuperEquipProType[quality];
    engine::logWarn(kTag, "aura quality ", quality, " is outside 0 to 5; no quality name");
    return {};
}

std::string_view superEquipQualityColor(int64_t quality) {
    if (validQuality(quality)) return SuperEquipColor[quality];
    engine::logWarn(kTag, "aura quality ", quality, " is outside 0 to 5; shown white");
    return g_rich_color.White;
}

const DataRow* superEquipAuraRow(int64_t type, int64_t quality, int64_t level) {
    return auraRow(type, quality, level);
}

// Handed out by reference so that other code can assign the hook; the static keeps it for the
// whole run.
std::function<void()>& superEquipHeadEffectHook() {
    static std::function<void()> hook;
    return hook;
}

std::optional<int64_t> SuperEquipRecord::modelId() const {
    // ModelId holds the table's raw text until setSuperEquipID resolves it to a number, and until
    // then there is no model id to give.
    if (const int64_t* id = std::get_if<int64_t>(&ModelId)) return *id;
    return std::nullopt;
}

SuperEquipSlot superEquipSlotOf(const netData::stShiZhAttriInfo& msg) {
    return SuperEquipSlot{msg.type(), msg.quality(), msg.level(), msg.index()};
}

SuperEquipEntry superEquipEntryOf(const netData::stShiZhInfo& msg) {
    SuperEquipEntry e;
    e.shizhid = msg.shizhid();
    for (const netData::stShiZhAttriInfo& slot : msg.ylinfos()) {
        // A slot whose type is not set carries nothing to merge.
        if (slot.has_type()) e.slots.push_back(superEquipSlotOf(slot));
    }
    // One rolled aura can wait for each fashion, so the first element is the one taken.
    if (msg.ylunattach_size() > 0) e.unattach = superEquipSlotOf(msg.ylunattach(0));
    return e;
}

// ---- the list ----

void CSuperEquipData::initSuperEquipList() {
    if (listBuilt) return;
    // Set before the table is looked up, so this object builds its list once, even when the table
    // is not loaded. SuperEquip_RegisterMsg starts over with a new object.
    listBuilt = true;
    const DataTable* table = findDataTable(kFashionTable);
    if (!table) engine::logWarn(kTag, kFashionTable, " is not loaded; no fashions");
    if (table) {
        for (const auto& [key, row] : table->rows) {
            SuperEquipRecord r;
            r.idNum = row.integer("Id", key);
            r.ModelId = row.text("ModelID");
            // The whole row is kept with the record because setSuperEquipID goes back to its
            // ModelID text after r.ModelId has become a number.
            r.BaseInfos = row;
            r.Name = row.text("Name");
            r.Quality = row.integer("quality");
            r.BaseAttr = getSuperEquipBaseAttr(row);
            r.MaxLYNum = row.integer("maxylNum");
            r.ActiveId = setSuperEquipActiveId(row);
            SuperEquip.push_back(std::move(r));
        }
    }
    // Ascending ids are what the binary search in getSuperEquipOnlyInfo relies on; a record added
    // later without sorting could not be found.
    std::stable_sort(SuperEquip.begin(), SuperEquip.end(),
                     [](const SuperEquipRecord& a, const SuperEquipRecord& b) { return a.idNum < b.idNum; });
    getSuperEquipActiveItems();
}

void CSuperEquipData::getSuperEquipActiveItems() {
    const DataTable* table = findDataTable(kFashionTable);
    if (!table) return;
    for (const auto& [key, row] : table->rows) {
        // Two fashions that share an activation item put its id here twice, which does no harm as
        // the list is just searched for membership.
        if (auto active = setSuperEquipActiveId(row)) ActiveList.push_back(active->id);
    }
}

std::optional<SuperEquipActiveItem> CSuperEquipData::setSuperEquipActiveId(const DataRow& row) {
    const std::vector<std::string> pieces = Split(inner(row.text("strActiveConds")), ",");
    // The pieces are condition kind, item id and count. Another kind, or a kind that is no number,
    // means the fashion has no activation item and is passed over without a warning.
    if (pieces.size() < 3 || wholeOf(pieces[0]) != kFashionItemCondition) return std::nullopt;
    const std::optional<int64_t> id = wholeOf(pieces[1]);
    const std::optional<int64_t> num = wholeOf(pieces[2]);
    if (!id || !num) {
        engine::logWarn(kTag, "fashion ", row.integer("Id"), ": activation condition \"",
                        row.text("strActiveConds"), "\" does not read; no activation item");
        return std::nullopt;
    }
    return SuperEquipActiveItem{*id, *num};
}

// Reads groups separated by semicolons: "[0,50];[3,20]" gives 50 for code 1 and 20 for code 4. A
// group that does not read is logged and left out, and the others still count.
std::map<int, double> CSuperEquipData::getSuperEquipBaseAttr(const DataRow& row) {
    std::map<int, double> attrs;
    const std::string text = row.text("strBaseAttris");
    if (text.empty()) return attrs;
    for (const std::string& group : Split(text, ";")) {
        const std::vector<std::optional<double>> pair = SplitForInt(inner(group), ",");
        if (pair.size() < 2 || !pair[0] || !pair[1]) {
            engine::logWarn(kTag, "fashion ", row.integer("Id"), ": base attribute group \"", group,
                            "\" does not read; left out");
            continue;
        }
        // One above the table's number, the same shift setSuperEquipLYAttr gives an aura's type.
        // Both must stay alike, or the fight total would add up different attributes.
        attrs[static_cast<int>(*pair[0]) + 1] = *pair[1];
    }
    return attrs;
}

// ---- server state ----

void CSuperEquipData::isSuperEquipActiveItem(int64_t templateId, int64_t /*count*/) {
    if (std::find(ActiveList.begin(), ActiveList.end(), templateId) == ActiveList.end()) return;
    // Counted afresh from the store, so the count passed in is not used.
    const int64_t held = Item_GetItemNumByModelID(templateId);
    for (SuperEquipRecord& r : SuperEquip) {
        if (!r.ActiveId || r.ActiveId->id != templateId) continue;
        // Assigned both ways: the mark also goes away when the items drop below the number needed
        // or the fashion is already owned.
        r.IsCanObtain = !r.IsObtain && held >= r.ActiveId->num;
    }
    headEffect();
}

void CSuperEquipData::setSuperEquipID() {
    for (SuperEquipRecord& r : SuperEquip) {
        // Read from the kept row, as r.ModelId may hold an earlier result. When the text gives
        // none, the record keeps what it had.
        const std::string text = r.BaseInfos.text("ModelID");
        if (std::optional<int64_t> id = modelIdOfText(text)) {
            r.ModelId = *id;
        } else {
            engine::logWarn(kTag, "fashion ", r.idNum, ": model id \"", text,
                            "\" gives none for the role's sex; left unresolved");
        }
    }
}

std::optional<int64_t> CSuperEquipData::setSuperEquipOnlyID(int64_t fashionId) {
    const DataRow* row = fashionRow(fashionId);
    return row ? modelIdOfText(row->text("ModelID")) : std::nullopt;
}

// An empty entry when no uplevel row matches; the merge logs those.
SuperEquipLYAttr CSuperEquipData::setSuperEquipLYAttr(const SuperEquipSlot& slot) {
    SuperEquipLYAttr e;
    e.index = slot.index;
    const DataRow* row = auraRow(slot.type, slot.quality, slot.level);
    // The index is set by now, so a blank entry still says which slot it belongs to.
    if (!row) return e;
    e.empty = false;
    e.id = static_cast<int>(slot.type + 1);
    e.value = row->number("upValue");
    e.exp = row->integer("needExp");
    e.quality = slot.quality;
    e.level = slot.level;
    return e;
}

SuperEquipPending CSuperEquipData::pendingOf(int64_t type, int64_t quality) {
    SuperEquipPending p;
    p.id = static_cast<int>(type + 1);
    p.quality = quality;
    // A rolled aura begins at level 0, so its value and experience come from that row. Without
    // one, just the id and quality are filled in.
    if (const DataRow* row = auraRow(type, quality, 0)) {
        p.value = row->number("upValue");
        p.exp = row->integer("needExp");
        p.maxLv = getSuperEquipMaxLvPro(type, quality);
    }
    return p;
}

void CSuperEquipData::setSuperEquipData(const std::vector<SuperEquipEntry>& list, bool single) {
    // Run at every merge rather than once at the build, because the model id depends on the main
    // role's sex and there may be no role yet at that time.
    setSuperEquipID();
    // One line a merge for each kind of fault, naming the first: a long list costs no line an entry.
    size_t unknown = 0, blank = 0;
    int64_t firstUnknown = 0;
    const SuperEquipSlot* firstBlank = nullptr;
    for (const SuperEquipEntry& entry : list) {
        // Records are matched by fashion id: two fashions of one model id keep their own state.
        SuperEquipRecord* r = getSuperEquipOnlyInfo(entry.shizhid);
        if (!r) {
            if (unknown++ == 0) firstUnknown = entry.shizhid;
            continue;
        }
        for (const SuperEquipSlot& slot : entry.slots) {
            const SuperEquipLYAttr shown = setSuperEquipLYAttr(slot);
            // The counter moves for blank slots alone, since the second test runs after the first
            // holds. The kept pointer refers into list, which outlives its use below.
            if (shown.empty && blank++ == 0) firstBlank = &slot;
            // LYAttr entry k belongs to LYList entry k, and LYList holds each index once.
            const auto [place, added] = r->LYPlace.try_emplace(slot.index, r->LYList.size());
            if (added) {
                r->LYList.push_back(slot);
                r->LYAttr.push_back(shown);
                continue;
            }
            r->LYList[place->second] = slot;
            r->LYAttr[place->second] = shown;
        }
        // Being listed by the server is proof of ownership, even with no slots.
        r->IsObtain = true;
        // A single merge leaves the waiting roll alone and its caller decides: 19-64 deletes it
        // because it was placed, 19-73 keeps it.
        if (!single && entry.unattach) {
            r->LYReplace = pendingOf(entry.unattach->type, entry.unattach->quality);
        }
    }
    if (unknown > 0) {
        engine::logWarn(kTag, unknown, " fashions without a record (the first ", firstUnknown,
                        "); their state is dropped");
    }
    if (firstBlank) {
        engine::logWarn(kTag, blank, " aura slots without an aura row (the first type ", firstBlank->type,
                        " quality ", firstBlank->quality, " level ", firstBlank->level, "); they show blank");
    }
}

void CSuperEquipData::setSuperEquipObtainStatus(const std::vector<int64_t>& fashionIds) {
    size_t unknown = 0;
    int64_t firstUnknown = 0;
    for (int64_t id : fashionIds) {
        if (SuperEquipRecord* r = getSuperEquipOnlyInfo(id)) {
            // Sets the mark for the fashions listed and leaves the others as they were.
            r->IsCanObtain = true;
        } else if (unknown++ == 0) {
            firstUnknown = id;
        }
    }
    if (unknown > 0) {
        engine::logWarn(kTag, "19-67 lists ", unknown, " fashions without a record (the first ", firstUnknown,
                        "); left out");
    }
    markSuperEquipMainChanged();
    if (getSuperEquipRedStatus()) AddShiZhuangRedTips();
}

bool CSuperEquipData::getSuperEquipRedStatus() const {
    return std::any_of(SuperEquip.begin(), SuperEquip.end(), [](const SuperEquipRecord& r) {
        // Two things call for attention: a fashion that can be activated and is not yet owned, or
        // a rolled aura still waiting for a decision.
        return (r.IsCanObtain && !r.IsObtain) || r.LYReplace.has_value();
    });
}

void CSuperEquipData::setSuperEquipOntainChange(int64_t fashionId) {
    if (SuperEquipRecord* r = getSuperEquipOnlyInfo(fashionId)) r->IsObtain = true;
}

int64_t CSuperEquipData::getSuperEquipTotalOnlyFight(const SuperEquipRecord& record) {
    std::map<int, double> attrs;
    for (const SuperEquipLYAttr& a : record.LYAttr) {
        // Blank slots have no attribute id worth counting and are skipped.
        if (!a.empty) attrs[a.id] = a.value;
    }
    // Base values are added on top of the auras, since both use the same codes: an aura of 20 and
    // a base of 30 on code 4 make 50.
    for (const auto& [code, value] : record.BaseAttr) attrs[code] += value;
    return CPetDataManage::getPetFight(&attrs);
}

int64_t CSuperEquipData::getSuperEquipFightByModelId(int64_t fashionId) const {
    const SuperEquipRecord* r = getSuperEquipOnlyInfo(fashionId);
    return r ? getSuperEquipTotalOnlyFight(*r) : 0;
}

void CSuperEquipData::setSuperEquipLYReplace(const SuperEquipPending& pending, int64_t fashionId) {
    if (SuperEquipRecord* r = getSuperEquipOnlyInfo(fashionId)) r->LYReplace = pending;
}

void CSuperEquipData::deleteSuperEquipLYReplace(int64_t fashionId) {
    if (SuperEquipRecord* r = getSuperEquipOnlyInfo(fashionId)) r->LYReplace.reset();
}

void CSuperEquipData::setSuperEquipLYExp(int64_t exp) {
    // The experience is one total for all fashions, copied into every record, so
    // getSuperEquipTotalExp can read it from the first.
    for (SuperEquipRecord& r : SuperEquip) r.TotalExp = exp;
}

int64_t CSuperEquipData::getSuperEquipMaxLvPro(int64_t type, int64_t quality) {
    const AuraIndex& index = auraIndex();
    auto it = index.maxLevel.find({type, quality});
    // 0 when the index holds no row of that type and quality.
    return it == index.maxLevel.end() ? 0 : it->second;
}

// The records stay sorted by idNum from the list's build: the first of that id.
SuperEquipRecord* CSuperEquipData::getSuperEquipOnlyInfo(int64_t fashionId) {
    auto it = std::lower_bound(SuperEquip.begin(), SuperEquip.end(), fashionId,
                               [](const SuperEquipRecord& r, int64_t id) { return r.idNum < id; });
    return it != SuperEquip.end() && it->idNum == fashionId ? &*it : nullptr;
}

const SuperEquipRecord* CSuperEquipData::getSuperEquipOnlyInfo(int64_t fashionId) const {
    // Shares the search above; the cast is harmless because that search changes nothing, and the
    // result is const again.
    return const_cast<CSuperEquipData*>(this)->getSuperEquipOnlyInfo(fashionId);
}

SuperEquipRecord* CSuperEquipData::getSuperEquipInfoByModleId(int64_t modelId) {
    // A plain walk, because the records are sorted by fashion id and not by model id. An
    // unresolved record has no model id and matches none; of several fashions with one model the
    // lowest id is returned.
    for (SuperEquipRecord& r : SuperEquip) {
        if (r.modelId() == modelId) return &r;
    }
    return nullptr;
}

std::optional<int64_t> CSuperEquipData::getSuperEquipTotalExp() const {
    // An empty list has no record to read from, which callers can tell apart from a total of 0.
    if (SuperEquip.empty()) return std::nullopt;
    return SuperEquip.front().TotalExp;
}

void CSuperEquipData::setSuperEquipNowId(int64_t fashionId) {
    for (SuperEquipRecord& r : SuperEquip) r.NowId = fashionId;
}

bool CSuperEquipData::getSuperEquipCanActive() const {
    return std::any_of(SuperEquip.begin(), SuperEquip.end(),
                       [](const SuperEquipRecord& r) { return r.IsCanObtain; });
}

// False as long as the fashion state does not exist, so it can be asked at any time.
bool getSuperEquipRedStatus() { return SuperEquipDataManage && SuperEquipDataManage->getSuperEquipRedStatus(); }

// ---- requests ----

void g_getSuperEquipObtainStaus() { send_msg(make_cmd(19, 66)); }

void g_msgSuperEquipObtain(int64_t fashionId) {
    netData::stQueryActiveShiZh msg;
    msg.set_shizhid(static_cast<int32_t>(fashionId));
    send_msg(make_cmd(19, 59), msg);
}

void g_msgGetSuEquipLYPro(int64_t fashionId) {
    // Noted for every roll sent and in sending order, since the reply is matched to a fashion by
    // its turn alone.
    state().rolls.push_back(fashionId);
    netData::stYunLingShiZh msg;
    msg.set_shizhid(static_cast<int32_t>(fashionId));
    send_msg(make_cmd(19, 61), msg);
}

void g_msgSuperEquipPutOn(int64_t fashionId, int64_t slotIndex, bool replace) {
    netData::stReplaceAttri msg;
    msg.set_shizhid(static_cast<int32_t>(fashionId));
    msg.set_attriindex(static_cast<int32_t>(slotIndex));
    msg.set_breplace(replace);
    send_msg(make_cmd(19, 63), msg);
}

void g_msgSuperEquipLYProRevoke(int64_t fashionId) {
    netData::stQueryRecover msg;
    msg.set_shizhid(static_cast<int32_t>(fashionId));
    send_msg(make_cmd(19, 68), msg);
}

void g_msgSuperEquipFenJie(const std::vector<SuperEquipFenJieItem>& list) {
    netData::stShiZhDecompose msg;
    for (const SuperEquipFenJieItem& e : list) {
        // The two repeated fields run in step: count k belongs to item k, so each pass must add to
        // both.
        msg.add_itemid(static_cast<int32_t>(e.itemId));
        msg.add_itemcnt(static_cast<int32_t>(e.itemCnt));
    }
    send_msg(make_cmd(19, 70), msg);
}

void g_msgSuperEquipUpPro(int64_t fashionId, int64_t slotIndex) {
    netData::stShiZhYLUpLv msg;
    msg.set_shizhid(static_cast<int32_t>(fashionId));
    msg.set_attriindex(static_cast<int32_t>(slotIndex));
    send_msg(make_cmd(19, 72), msg);
}

void g_msgSuperEquipCD(int64_t fashionId, bool dress) {
    netData::stShiZhDress msg;
    msg.set_shizhid(static_cast<int32_t>(fashionId));
    msg.set_bdress(dress);
    send_msg(make_cmd(19, 74), msg);
}

const std::vector<int64_t>& superEquipPendingRolls() { return state().rolls; }
void forgetSuperEquipRolls() { state().rolls.clear(); }

// ---- replies ----

void CallBack_19_65(const netData::stAllShiZhInfo& msg) {
    if (!haveData("19-65")) return;
    std::vector<SuperEquipEntry> entries;
    for (const netData::stShiZhInfo& info : msg.infos()) entries.push_back(superEquipEntryOf(info));
    // Merged first; the experience and the worn fashion below are then written to every record,
    // listed or not.
    SuperEquipDataManage->setSuperEquipData(entries, false);
    SuperEquipDataManage->setSuperEquipLYExp(msg.shizhexp());
    SuperEquipDataManage->setSuperEquipNowId(msg.curshizhid());
}

void CallBack_19_67(const netData::stQueryCanActiveRet& msg) {
    if (!haveData("19-67")) return;
    std::vector<int64_t> ids;
    for (const netData::stShiZhActiveBean& bean : msg.info()) ids.push_back(bean.shizhid());
    SuperEquipDataManage->setSuperEquipObtainStatus(ids);
}

void CallBack_19_60(const netData::stQueryActiveShiZh_Ret& msg) {
    // A refusal is shown before the state is asked for, because it needs no records.
    if (msg.thecode() != 0) return pushRefused(kFashionActivateRefusedBase, msg.thecode());
    if (!haveData("19-60")) return;
    SuperEquipDataManage->setSuperEquipOntainChange(msg.shizhid());
    markSuperEquipMainChanged();
}

void CallBack_19_62(const netData::stYunLingRet& msg) {
    // Each reply, refused or not, answers the oldest roll in flight.
    std::optional<int64_t> fashionId;
    if (!state().rolls.empty()) {
        fashionId = state().rolls.front();
        // Removed before the code is checked, so a refusal uses up its turn too. With rolls for 5
        // and 8 in flight and the first refused, the next reply goes to 8 and not to 5.
        state().rolls.erase(state().rolls.begin());
    }
    if (msg.thecode() != 0) return pushRefused(kFashionRollRefusedBase, msg.thecode());
    if (!haveData("19-62")) return;
    if (!fashionId) {
        engine::logWarn(kTag, "19-62 without a roll in flight; dropped");
        return;
    }
    SuperEquipRecord* r = SuperEquipDataManage->getSuperEquipOnlyInfo(*fashionId);
    // A new roll pushes out the one still waiting, so its recycled experience is announced before
    // the line below overwrites it.
    if (r && r->LYReplace) showRecycled(*r->LYReplace);
    SuperEquipDataManage->setSuperEquipLYReplace(CSuperEquipData::pendingOf(msg.attritype(), msg.attriquality()),
                                                 *fashionId);
    SuperEquipDataManage->setSuperEquipLYExp(msg.exp());
    markSuperEquipGrowUpChanged();
}

void CallBack_19_64(const netData::stReplaceAttriRet& msg) {
    if (msg.thecode() != 0) return pushRefused(kFashionPlaceBase, msg.thecode());
    // The base serves as the success message here and as the start of the refusal codes above.
    pushMsg(kFashionPlaceBase);
    if (!haveData("19-64")) return;
    mergeOneSlot(msg.shizhid(), msg.has_ylattriinfo() ? &msg.ylattriinfo() : nullptr);
    SuperEquipDataManage->setSuperEquipLYExp(msg.exp());
    // The roll now sits in its slot, so it no longer waits.
    SuperEquipDataManage->deleteSuperEquipLYReplace(msg.shizhid());
    markSuperEquipGrowUpChanged();
}

void CallBack_19_69(const netData::stQueryRecoverRet& msg) {
    if (msg.thecode() != 0) return pushRefused(kFashionRecycleRefusedBase, msg.thecode());
    if (!haveData("19-69")) return;
    SuperEquipRecord* r = SuperEquipDataManage->getSuperEquipOnlyInfo(msg.shizhid());
    // Shown while the roll still exists; the delete that follows takes its experience along.
    if (r && r->LYReplace) showRecycled(*r->LYReplace);
    SuperEquipDataManage->deleteSuperEquipLYReplace(msg.shizhid());
    SuperEquipDataManage->setSuperEquipLYExp(msg.exp());
    markSuperEquipGrowUpChanged();
}

void CallBack_19_73(const netData::stShiZhYLUpLvRet& msg) {
    if (msg.thecode() != SuperEquipUpLvCode.EC_SUCC) return pushRefused(kFashionLevelUpBase, msg.thecode());
    pushMsg(kFashionLevelUpBase);
    if (!haveData("19-73")) return;
    mergeOneSlot(msg.shizhid(), msg.has_ylattriinfo() ? &msg.ylattriinfo() : nullptr);
    SuperEquipDataManage->setSuperEquipLYExp(msg.exp());
    markSuperEquipGrowUpChanged();
    // Closed on success alone: a refused level-up returned above and leaves the dialog open.
    CloseUI_SuperEquip_UpProLv();
}

void CallBack_19_71(const netData::stShiZhDecomposeRet& msg) {
    if (msg.thecode() != 0) return pushRefused(kFashionDecomposeRefusedBase, msg.thecode());
    // Touches no record, so it needs no haveData.
    UpdateUI_SuperEquip_FenJie();
}

void CallBack_19_75(const netData::stShiZhDressRet& msg) {
    if (msg.thecode() != 0) return pushRefused(kFashionDressRefusedBase, msg.thecode());
    if (!haveData("19-75")) return;
    // The worn fashion is taken from the reply and not from what was asked for.
    SuperEquipDataManage->setSuperEquipNowId(msg.shizhid());
    markSuperEquipMainChanged();
}

void SuperEquip_RegisterMsg() {
    auto data = std::make_shared<CSuperEquipData>();
    // The list is complete before the pointer is published, so no caller sees a half-built state.
    data->initSuperEquipList();
    SuperEquipDataManage = std::move(data);
    // Rolls sent under the old state must not be matched with replies to rolls sent from now on.
    forgetSuperEquipRolls();
    for (int b : {60, 62, 64, 65, 67, 69, 71, 73, 75}) {
        const std::string name = handlerName(make_cmd(19, b));
        // Handlers are found by name, so a reply added to this list also needs its registerHandler
        // line in loadSuperEquipMsgModule.
        bindMsg(19, b, findHandler(name), {name, std::string("A:") + kRegistrar});
    }
}

void declareFashionTables() {
    using F = FieldType;
    // Lists of values stay declared as text, because this code splits ModelID, strBaseAttris and
    // strActiveConds itself.
    declareTableFields(kFashionTable, {{"Id", F::Integer},
                                       {"ModelID", F::Text},
                                       {"Name", F::Text},
                                       {"quality", F::Integer},
                                       {"strBaseAttris", F::Text},
                                       {"maxylNum", F::Integer},
                                       {"strActiveConds", F::Text},
                                       {"TextUI", F::Text},
                                       {"RockConsumption", F::Text},
                                       {"nPhotograph", F::Integer}});
    declareTableFields(kFashionAuraTable, {{"attriType", F::Integer},
                                           {"attriquality", F::Integer},
                                           {"level", F::Integer},
                                           {"upValue", F::Number},
                                           {"needExp", F::Integer}});
    declareTableFields(kFashionResolveTable, {{"Fashionitems", F::Integer}, {"ResolveObtain", F::Text}});
}

// Nothing to do at load: the data object is made when the registrar runs.
void loadSuperEquipInfoModule() {}

// Makes the handlers and the registrar known by name and binds nothing yet; binding waits for
// SuperEquip_RegisterMsg.
void loadSuperEquipMsgModule() {
    registerHandler("CallBack_19_60", CallBack_19_60);
    registerHandler("CallBack_19_62", CallBack_19_62);
    registerHandler("CallBack_19_64", CallBack_19_64);
    registerHandler("CallBack_19_65", CallBack_19_65);
    registerHandler("CallBack_19_67", CallBack_19_67);
    registerHandler("CallBack_19_69", CallBack_19_69);
    registerHandler("CallBack_19_71", CallBack_19_71);
    registerHandler("CallBack_19_73", CallBack_19_73);
    registerHandler("CallBack_19_75", CallBack_19_75);
    registerRegistrar(kRegistrar, SuperEquip_RegisterMsg);
}

void resetSuperEquipData() {
    SuperEquipDataManage.reset();
    // Drops the rolls in flight and the aura index together, so no row pointer of the index is
    // carried past the reset.
    state() = MsgState{};
}

}  // namespace client
