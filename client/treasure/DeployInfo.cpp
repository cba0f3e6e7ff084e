/*
 * Keeps a record for each level 0 row of the formation table and works out items, skills and
 * attribute sums from it. init makes the records and has to run first; syncDeployInfo, mosaicItem
 * and setBattleSkill then change them in place and ignore an id that has no record. The readers
 * compute from the records at each call and store no totals. For attributes, a formation gives all
 * items of the levels below its own plus those inlaid at its present level. Records point into the
 * loaded table rather than copying its rows.
 */
#include "client/treasure/DeployInfo.h"

#include <algorithm>
#include <array>
#include <utility>
#include <string_view>
#include <unordered_map>

#include "about_equip.pb.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetDataManage.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {

// Starts out empty, so it has to be assigned before its first use.
std::shared_ptr<CDeployInfo> DeployInfoManage;

namespace {

constexpr const char* kTag = "treasure";

const DataTable* deployTable() { return findDataTable(kDeployTable); }

// A piece of SdsItems as a template id: a whole number, spaces around it allowed.
int64_t pieceId(std::string_view piece, const DataRow& row) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int64_t value = 0;
    bool digits = !piece.empty();
    for (char c : piece) {
        // The limit is tested before the multiplication, so a long run of digits ends as a bad
        // piece instead of overflowing.
        if (c < '0' || c > '9' || value > (INT64_MAX - 9) / 10) {
            digits = false;
            break;
        }
        value = value * 10 + (c - '0');
    }
    if (!digits) {
        engine::logWarn(kTag, "formation row ", row.id, ": SdsItems piece \"", std::string(piece),
                        "\" is no item id");
        // A bad piece gives 0 and is not left out, so that the pieces after it keep their slots:
        // "101,x,103" becomes 101, 0, 103. The readers pass over 0.
        return 0;
    }
    return value;
}

}  // namespace

// An entry's place in the result is its slot, counted from 0. An empty result means that the row
// names no items.
std::vector<int64_t> deploySlotItems(const DataRow& row) {
    std::vector<int64_t> out;
    const std::string text = row.text("SdsItems");
    if (text.empty()) {
        if (row.has("SdsItems") && row.integer("SdsItems", -1) != 0) {
            engine::logWarn(kTag, "formation row ", row.id, ": SdsItems is neither a list nor 0");
        }
        return out;
    }
    // Below two characters, size() - 2 would wrap round to a huge length.
    if (text.size() < 2) {
        engine::logWarn(kTag, "formation row ", row.id, ": SdsItems \"", text, "\" holds no list");
        return out;
    }
    // The first and last characters are cut off unread as the list's brackets, so "[101,102]"
    // leaves "101,102".
    const std::string_view inner = std::string_view(text).substr(1, text.size() - 2);
    if (inner.empty()) return out;
    out.reserve(static_cast<size_t>(std::count(inner.begin(), inner.end(), ',')) + 1);
    size_t at = 0;
    // The piece after the last comma is taken too, so n commas give n + 1 entries, with an empty
    // piece as 0.
    while (true) {
        const size_t comma = inner.find(',', at);
        out.push_back(pieceId(inner.substr(at, comma == std::string_view::npos ? std::string_view::npos
                                                                                : comma - at),
                              row));
        if (comma == std::string_view::npos) break;
        at = comma + 1;
    }
    return out;
}

const DataRow* deployEquipRow(int64_t templateId) {
    const DataTable* table = findDataTable("mydb_item_equip_tbl");
    return table ? table->row(templateId) : nullptr;
}

// Walks the rows, since they are keyed by their own id and not by formation and level. The result
// points into the table; null when no row has that pair.
const DataRow* deployRowOf(int64_t sdsId, int64_t level) {
    const DataTable* table = deployTable();
    if (!table) return nullptr;
    for (const auto& [id, row] : table->rows) {
        if (row.integer("SdsID") == sdsId && row.integer("Level") == level) return &row;
    }
    return nullptr;
}

// Null when no row stands one level above the record's, as at the top level.
const DataRow* deployNextRow(const Deploy_Data& record) {
    return deployRowOf(record.SdsID(), record.Level() + 1);
}

// An unknown code still gives a line, with an empty name before the value.
std::string deployAttrLine(int code, int64_t value) {
    auto name = AffixexToAttrTypeStr.find(code);
    return (name != AffixexToAttrTypeStr.end() ? name->second : std::string()) + "：" +
           attrValueText(code, static_cast<double>(value));
}

// 0 while there is no main role or it has no attributes.
int64_t deployRoleLevel() {
    const Actor_Data* role = Player_GetPlayers(Player_GetMainRole());
    return role && role->Attribute ? role->Attribute->Level : 0;
}

// Hands out the list itself and not a copy, so changes made through it reach the records.
std::vector<Deploy_Data>& CDeployInfo::getAllDeployList() {
    auto bySds = [](const Deploy_Data& a, const Deploy_Data& b) { return a.SdsID() < b.SdsID(); };
    // Made in that order: the check keeps every record where it is.
    if (!std::is_sorted(deployInfoList.begin(), deployInfoList.end(), bySds)) {
        std::stable_sort(deployInfoList.begin(), deployInfoList.end(), bySds);
    }
    return deployInfoList;
}

std::vector<Deploy_Skill_Data> CDeployInfo::getAllDeploSkillList() const {
    std::vector<Deploy_Skill_Data> out;
    for (const Deploy_Data& record : deployInfoList) {
        const int64_t skill = record.baseInfo->integer("SkillID");
        const int64_t level = record.nLevel > 0 ? record.nLevel : 0;
        // A formation at level 0 borrows the name, icon and description of the skill's level 1
        // row. Its entry still says level 0, and the condition text then names the formation to
        // activate.
        const DataRow* row = FindSkillByIDandLevel(skill, level > 0 ? level : 1);
        if (!row) continue;
        out.push_back(Deploy_Skill_Data{
            .skillID = skill,
            .Name = row->text("SkillNameID"),
            .level = level,
            .iconID = row->integer("Skillssmalliconnumber"),
            .DescID = row->text("DescID"),
            .Condition = level > 0 ? "已获取该技能" : "激活阵法" + record.baseInfo->text("Name"),
        });
    }
    return out;
}

std::map<int64_t, int64_t> CDeployInfo::getOnBattleSkillList() const {
    std::map<int64_t, int64_t> out;
    for (const Deploy_Data& record : deployInfoList) {
        // Two records with the same skill would share one entry, and the later one's level stays.
        if (record.nIfSkillused == 1) out[record.baseInfo->integer("SkillID")] = record.Level();
    }
    return out;
}

// The pointers lead into deployInfoList and hold until init rebuilds it. getAllDeployList sorts
// before they are taken, so they come in SdsID order.
std::vector<Deploy_Data*> CDeployInfo::getOnBattleDeployInfoList() {
    std::vector<Deploy_Data*> out;
    for (Deploy_Data& record : getAllDeployList()) {
        if (record.nIfSkillused == 1) out.push_back(&record);
    }
    return out;
}

int64_t CDeployInfo::getAllDeployFightV() const {
    const DeployAttrs attrs = getAllDeployAttr();
    // mapOf leaves out zero sums, so an empty map means no attributes at all, and the result is 0
    // without asking the pet formula.
    return attrs.empty() ? 0 : CPetDataManage::getPetFight(attrs);
}

namespace {

// Attribute sums by code while a map is walked (the twenty codes are all below 64).
using AttrSums = std::array<int64_t, 64>;

// The code of each field name of a table's rows, by the rows' name numbers: made again whenever
// the rows come from another load, so a row's twenty fields are read in one pass of its fields.
const std::vector<int>& fieldCodes(const std::shared_ptr<const DataRow::Store>& store) {
    // Held weakly, so the cache does not keep an unloaded table alive. An expired store no longer
    // compares equal, and the codes are made again.
    static std::weak_ptr<const DataRow::Store> seen;
    static std::vector<int> codes;
    if (seen.lock() != store || codes.size() != store->names.size()) {
        seen = store;
        // One entry for each name number. The 0 stands for a field that is no attribute, and
        // addItem skips such fields.
        codes.assign(store->names.size(), 0);
        for (size_t i = 0; i < store->names.size(); ++i) {
            for (const auto& [field, code] : kMagicItemAttrFields) {
                if (store->names[i] == field) codes[i] = code;
            }
        }
    }
    return codes;
}

// The twenty fields above 0 of an equipment row added into sums (nothing for no row).
void addItem(const DataRow* row, AttrSums& sums) {
    if (!row || !row->store) return;
    const std::vector<int>& codes = fieldCodes(row->store);
    row->eachField([&](const DataRow::Field& f) {
        const int code = f.name < codes.size() ? codes[f.name] : 0;
        if (code == 0) return;
        int64_t value = 0;
        if (f.kind == DataRow::Field::kInteger) value = f.integer;
        // The range is checked before the cast, since a double beyond int64_t has no defined
        // conversion. 12.7 adds 12; a field of another kind leaves value at 0 and adds nothing.
        if (f.kind == DataRow::Field::kNumber && f.number > 0 && f.number < 9.2e18) {
            value = static_cast<int64_t>(f.number);
        }
        if (value > 0) sums[static_cast<size_t>(code)] += value;
    });
}

// The items of a row's list into sums, the first five, whatever the flags.
void addRowItems(const DataRow& row, const DataTable* equip, AttrSums& sums) {
    const std::vector<int64_t> items = deploySlotItems(row);
    // Both limits are needed: a list may be shorter than the slots, and entries beyond them do not
    // count.
    for (size_t n = 0; n < static_cast<size_t>(kDeploySlots) && n < items.size(); ++n) {
        if (items[n] != 0 && equip) addItem(equip->row(items[n]), sums);
    }
}

// The items inlaid at a record's own level into sums.
void addInlaid(const Deploy_Data& record, const DataTable* equip, AttrSums& sums) {
    const std::vector<int64_t> items = deploySlotItems(*record.baseInfo);
    // With items 101, 102, 103 and flags 1, 0, 1, only 101 and 103 count. The caller has to make
    // sure that baseInfo is not null.
    for (size_t n = 0; n < static_cast<size_t>(kDeploySlots) && n < items.size(); ++n) {
        if (record.itemPos[n] == 1 && items[n] != 0 && equip) addItem(equip->row(items[n]), sums);
    }
}

// The map comes out in ascending code order, with zero sums left out.
DeployAttrs mapOf(const AttrSums& sums) {
    DeployAttrs out;
    for (size_t code = 0; code < sums.size(); ++code) {
        if (sums[code] != 0) out[static_cast<int>(code)] = sums[code];
    }
    return out;
}

// Every row of the formation table whose formation is one of the records and whose level is
// below that record's level gives all its items: one walk of the table for all of them.
void addLevelsBelow(const std::vector<const Deploy_Data*>& records, const DataTable* equip,
                    AttrSums& sums) {
    const DataTable* table = deployTable();
    if (!table) return;
    std::vector<std::pair<int64_t, const Deploy_Data*>> active;
    for (const Deploy_Data* r : records) {
        // A record at level 0 has no level below it. Leaving it out also saves the table walk when
        // no formation is active.
        if (r->nLevel > 0) active.emplace_back(r->SdsID(), r);
    }
    if (active.empty()) return;
    for (const auto& [id, row] : table->rows) {
        const int64_t sds = row.integer("SdsID");
        const Deploy_Data* owner = nullptr;
        for (const auto& [activeSds, r] : active) {
            if (activeSds == sds) owner = r;
        }
        if (!owner) continue;
        const int64_t level = row.integer("Level");
        // The record's own level is excluded because addInlaid counts that one by its flags. A
        // formation at level 3 takes levels 0, 1 and 2 in full here.
        if (level >= 0 && level < owner->nLevel) addRowItems(row, equip, sums);
    }
}

}  // namespace

DeployAttrs CDeployInfo::getAllDeployAttr() const {
    AttrSums sums{};
    const DataTable* equip = findDataTable("mydb_item_equip_tbl");
    std::vector<const Deploy_Data*> records;
    for (const Deploy_Data& record : deployInfoList) {
        if (!record.baseInfo) continue;
        addInlaid(record, equip, sums);
        records.push_back(&record);
    }
    addLevelsBelow(records, equip, sums);
    return mapOf(sums);
}

// Uses the same two steps as getAllDeployAttr, with a list of one record. A record without a row
// gives an empty map.
DeployAttrs CDeployInfo::getDeployAttr(const Deploy_Data& record) const {
    AttrSums sums{};
    if (!record.baseInfo) return {};
    const DataTable* equip = findDataTable("mydb_item_equip_tbl");
    addInlaid(record, equip, sums);
    addLevelsBelow({&record}, equip, sums);
    return mapOf(sums);
}

// A null row adds nothing, so the result is then an empty map.
DeployAttrs CDeployInfo::getMagicItemAttr(const DataRow* row) const {
    AttrSums sums{};
    addItem(row, sums);
    return mapOf(sums);
}

void CDeployInfo::init() {
    const DataTable* table = deployTable();
    if (!table) {
        engine::logError(kTag, "mydb_ZFaConfig is not loaded; no formations");
        return;
    }
    // Reached only with a table, so a missing one leaves the present records alone. Record
    // pointers handed out earlier are invalid from here on.
    deployInfoList.clear();
    for (const auto& [id, row] : table->rows) {
        // The default of -1 keeps a row without a Level from passing as level 0. Each record
        // starts with no slot filled and its skill unused.
        if (row.integer("Level", -1) == 0) deployInfoList.push_back(Deploy_Data{&row, 0, {}, 0});
    }
    // The one time the records are ordered; getAllDeployList finds them in place after this.
    std::stable_sort(deployInfoList.begin(), deployInfoList.end(),
                     [](const Deploy_Data& a, const Deploy_Data& b) { return a.SdsID() < b.SdsID(); });
}

void CDeployInfo::syncDeployInfo(const netData::StratagemData* data) {
    if (!data) return;
    Deploy_Data* record = find(data->nstratagemid());
    if (!record) {
        engine::logDebug(kTag, "formation ", data->nstratagemid(), " is not in the table; ignored");
        return;
    }
    // The row is looked up only on a level change, as that walks the table. If the new level has
    // no row, nLevel below still takes the message's value while baseInfo stays.
    if (data->nlevel() != record->nLevel) {
        if (const DataRow* row = deployRowOf(record->SdsID(), data->nlevel())) {
            record->baseInfo = row;
        } else {
            engine::logWarn(kTag, "formation ", record->SdsID(), " has no row at level ",
                            data->nlevel(), "; it keeps the row of level ", record->Level());
        }
    }
    record->nLevel = data->nlevel();
    record->nIfSkillused = data->nifskillused();
    const int64_t flags = data->ninlayflag();
    // Bit n stands for itemPos[n]: flags of 5, binary 101, fill the first and third slots. All
    // slots are written, so a cleared bit empties its slot.
    for (int n = 0; n < kDeploySlots; ++n) record->itemPos[static_cast<size_t>(n)] = (flags >> n) & 1;
}

void CDeployInfo::mosaicItem(int64_t formationId, int64_t slot) {
    if (slot < 1 || slot > kDeploySlots) {
        engine::logWarn(kTag, "inlay into slot ", slot, " of formation ", formationId, "; ignored");
        return;
    }
    // Slots are counted from 1 here and from 0 in itemPos, so slot 3 sets itemPos[2].
    if (Deploy_Data* record = find(formationId)) record->itemPos[static_cast<size_t>(slot - 1)] = 1;
}

// Touches this record alone. Another formation's flag is not cleared here, so swapping two takes a
// call for each.
void CDeployInfo::setBattleSkill(int64_t formationId, int64_t flag) {
    if (Deploy_Data* record = find(formationId)) record->nIfSkillused = flag;
}

namespace {

// An empty slot of the record whose item the bag holds, by the bag's count of a template.
template <class Count>
bool hasUpdateItem(const Deploy_Data& record, const Count& bagCount) {
    const std::vector<int64_t> items = deploySlotItems(*record.baseInfo);
    for (size_t n = 0; n < static_cast<size_t>(kDeploySlots) && n < items.size(); ++n) {
        // With items 101, 0, 103, flags 1, 0, 0 and one 103 in the bag, the first slot is filled,
        // the second names no item and the third gives true.
        if (record.itemPos[n] == 0 && items[n] != 0 && bagCount(items[n]) > 0) return true;
    }
    return false;
}

}  // namespace

bool CDeployInfo::ishaveUpdateItem(int64_t formationId) const {
    const Deploy_Data* record = find(formationId);
    // Asks the item store slot by slot, which is enough for a single formation. An unknown id
    // gives false.
    return record && hasUpdateItem(*record, [](int64_t id) { return Item_GetItemNumByModelID(id); });
}

bool CDeployInfo::anyHaveUpdateItem() const {
    // One walk of the bag for every formation's slots, rather than one a slot: a long bag
    // list refreshes the red dot in time that grows with the bag alone.
    std::unordered_map<int64_t, int64_t> counts;
    // Stacks of one template are added up, so stacks of 3 and 4 count as 7.
    for (const Item_Data* item : Item_GetAllItems()) counts[item->dwBaseID] += item->dwCount;
    const auto count = [&counts](int64_t id) {
        const auto it = counts.find(id);
        return it == counts.end() ? int64_t{0} : it->second;
    };
    for (const Deploy_Data& record : deployInfoList) {
        if (hasUpdateItem(record, count)) return true;
    }
    return false;
}

// Null for an unknown id. The pointer leads into the list and must not be kept across init.
Deploy_Data* CDeployInfo::find(int64_t formationId) {
    for (Deploy_Data& record : deployInfoList) {
        if (record.SdsID() == formationId) return &record;
    }
    return nullptr;
}

const Deploy_Data* CDeployInfo::find(int64_t formationId) const {
    for (const Deploy_Data& record : deployInfoList) {
        if (record.SdsID() == formationId) return &record;
    }
    return nullptr;
}

DeployHudHooks& deployHudHooks() {
    // One set of hooks, made on the first call and returned by reference, so what one caller sets
    // is seen by the others.
    static DeployHudHooks hooks;
    return hooks;
}

}  // namespace client
