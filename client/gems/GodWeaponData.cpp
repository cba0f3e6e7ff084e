/*
 * Holds the last 18-55 report in one function-local GodState and answers the god-weapon lookups
 * from it and the data tables. Most lookups go from an item id to its template row, from there to
 * a position, and then to that position's level and strength row. An item's full attributes are
 * gathered along this path, joined with the active suit tiers and merged by type. CallBack_18_55
 * stores a report first and then queues one redraw of the smelt, intensify and overview screens.
 */
#include "client/gems/GodWeaponData.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "about_equip_3.pb.h"
#include "client/equip/FvCalc.h"
#include "client/equip/TipText.h"
#include "client/frame/Binding.h"
#include "client/frame/FrameRedraw.h"
#include "client/gems/GodWeapon.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/Tools.h"
#include "engine/core/Log.h"

namespace client {

int64_t GLOBAL_MAX_GODWEAPON_INTENSIFY = 30;
const std::array<const char*, kGodWeaponPositions> GodWeaponType = {
    "武器", "武器", "衣服", "头盔", "手镯", "腰带", "戒指", "鞋子", "项链", "玉佩"};

namespace {

constexpr const char* kTag = "godweapon";

// The first tier row of each (suitID, weaponCount), made once per loaded tier table.
struct TierIndex {
    // The table and store pointers record what the index was built from. The row pointers lead
    // into that table, so they may be used only while both still match.
    const DataTable* table = nullptr;
    const void* store = nullptr;
    std::map<std::pair<int64_t, int64_t>, const DataRow*> rows;
};

struct GodState {
    int64_t meltValue = 0;
    // Indexed by position, 0 to 9. A level belongs to the position and not to an item, so two
    // weapons of one position share it.
    std::array<int64_t, kGodWeaponPositions> levels{};
    std::vector<int64_t> suitKeys;
    std::set<int64_t> missingRows;
    TierIndex tiers;
};
GodState& state() {
    static GodState s;
    return s;
}

const DataTable* table(const char* name) { return findDataTable(name); }

// The whole text must be a number: "12x" stops after two of three characters and gives nothing.
// Empty text gives nothing, and a number too large for stoll throws and ends in the catch.
std::optional<int64_t> wholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        const long long v = std::stoll(text, &used);
        if (used != text.size()) return std::nullopt;
        return v;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Empty pieces are kept, so "a||b" gives three pieces and an empty text gives one empty piece.
std::vector<std::string> split(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t at = 0;
    while (true) {
        const size_t next = text.find(sep, at);
        out.push_back(text.substr(at, next == std::string::npos ? std::string::npos : next - at));
        if (next == std::string::npos) break;
        at = next + 1;
    }
    return out;
}

const Item_Data* anyItem(int64_t itemId) { return Item_GetItem(itemId, true, true); }

// Adds each active tier of the suit, not just the highest. With keys 12002 and 12004 and suit 12,
// both divide down to 12 and both tiers' pairs are appended; key 13002 is passed over.
void appendSuitPairs(GodAttrList& list, std::optional<int64_t> suit) {
    if (!suit) return;
    for (int64_t key : state().suitKeys) {
        if (key / 1000 != *suit) continue;
        if (auto attr = getSuitAttrBySuitKey(key)) {
            for (const GodAttrPair& p : parseAttrString(*attr)) list.push_back(p);
        }
    }
}

// Collects the base pair, the affixes, the position's strength bonus and, if asked, the suit
// tiers, in this order. mergeAttrs keeps the order of first occurrence, so the base attribute
// stays in front.
GodAttrList allAttrs(int64_t itemId, bool withSuit) {
    const Item_Data* item = anyItem(itemId);
    if (!item) {
        engine::logWarn(kTag, "god weapon ", itemId, " is not in the store; no attributes");
        return {};
    }
    const DataRow* row = godWeaponRow(item->dwBaseID);
    if (!row) return {};
    GodAttrList list = {{row->integer("attr_type_1"), row->integer("attr_value_1")}};
    // Entries 0 to 5 of affix are types and entries 6 to 11 their values, so type i pairs with
    // value i + 6. A zero value marks an unused affix, and a shorter list ends the loop early.
    for (size_t i = 0; i < 6; ++i) {
        if (i + 6 >= item->affix.size()) break;
        if (item->affix[i + 6] != 0) list.emplace_back(item->affix[i], item->affix[i + 6]);
    }
    if (auto pos = getPosByBaseID(item->dwBaseID)) {
        if (auto bonus = getAttrByStrLevAndPos(getStrLevByPos(*pos), *pos)) {
            for (const GodAttrPair& p : parseAttrString(*bonus)) list.push_back(p);
        }
    }
    if (withSuit) appendSuitPairs(list, getSuitIdByBaseID(item->dwBaseID));
    return mergeAttrs(list);
}

}  // namespace

GodAttrList parseAttrString(const std::string& text) {
    GodAttrList out;
    if (text.empty()) return out;
    for (const std::string& piece : split(text, '|')) {
        // A piece needs exactly two halves: "3-50" is type 3, value 50, while "3-50-1" has three
        // and is dropped.
        const std::vector<std::string> halves = split(piece, '-');
        std::optional<int64_t> type = halves.size() == 2 ? wholeNumber(halves[0]) : std::nullopt;
        std::optional<int64_t> value = halves.size() == 2 ? wholeNumber(halves[1]) : std::nullopt;
        if (!type || !value) {
            engine::logWarn(kTag, "attribute piece \"", piece, "\" is no type-value pair; left out");
            continue;
        }
        out.emplace_back(*type, *value);
    }
    return out;
}

GodAttrList mergeAttrs(const GodAttrList& list) {
    GodAttrList out;
    for (const GodAttrPair& p : list) {
        auto it = std::find_if(out.begin(), out.end(), [&](const GodAttrPair& o) { return o.first == p.first; });
        if (it == out.end()) {
            out.push_back(p);
        } else {
            it->second += p.second;
        }
    }
    return out;
}

const DataRow* godWeaponRow(int64_t templateId) {
    const DataTable* t = table(kGodWeaponTable);
    const DataRow* row = t ? t->row(templateId) : nullptr;
    // insert reports true just for the first time an id is added, which limits the warning to one
    // per template until the state is reset.
    if (!row && state().missingRows.insert(templateId).second) {
        engine::logWarn(kTag, "god weapon template ", templateId, " has no ", kGodWeaponTable,
                        " row; it gets no slot and no base attribute");
    }
    return row;
}

const DataRow* strengthRow(int64_t level, int64_t position) {
    const DataTable* t = table(kGodWeaponStrengthTable);
    if (!t) return nullptr;
    for (const auto& [id, row] : t->rows) {
        if (row.integer("strengthLvl") == level && row.integer("equipPos") == position) return &row;
    }
    return nullptr;
}

int64_t getStrLevByPos(int64_t position) {
    if (position < 0 || position >= kGodWeaponPositions) return 0;
    return state().levels[static_cast<size_t>(position)];
}

int64_t getStrLevByBaseID(int64_t templateId) {
    const std::optional<int64_t> pos = getPosByBaseID(templateId);
    return pos ? getStrLevByPos(*pos) : 0;
}

int64_t getStrLevByOnlyID(int64_t itemId) {
    const Item_Data* item = anyItem(itemId);
    return item ? getStrLevByBaseID(item->dwBaseID) : 0;
}

std::optional<int64_t> getPosByBaseID(int64_t templateId) {
    const DataRow* row = godWeaponRow(templateId);
    if (!row) return std::nullopt;
    const int64_t pos = row->integer("postype", -1);
    if (pos < 0 || pos >= kGodWeaponPositions) {
        engine::logWarn(kTag, "god weapon template ", templateId, " names position ", pos, "; it has no slot");
        return std::nullopt;
    }
    return pos;
}

std::optional<int64_t> getPosByOnlyID(int64_t itemId) {
    const Item_Data* item = anyItem(itemId);
    return item ? getPosByBaseID(item->dwBaseID) : std::nullopt;
}

std::optional<std::string> getAttrByStrLevAndPos(int64_t level, int64_t position) {
    const DataRow* row = strengthRow(level, position);
    if (!row) return std::nullopt;
    return row->text("attrStr");
}

std::optional<int64_t> getBaseAttrByOnlyId(int64_t itemId) {
    const Item_Data* item = anyItem(itemId);
    const DataRow* row = item ? godWeaponRow(item->dwBaseID) : nullptr;
    if (!row) return std::nullopt;
    return row->integer("attr_value_1");
}

std::optional<int64_t> getSuitIdByBaseID(int64_t templateId) {
    const DataTable* t = table(kGodWeaponSuitTable);
    if (!t) return std::nullopt;
    for (const auto& [id, row] : t->rows) {
        for (const std::string& piece : split(row.text("weaponStr"), '|')) {
            // A piece that is no number yields an empty optional, which equals no template id. The
            // first suit row naming the template decides.
            if (wholeNumber(piece) == templateId) return row.integer("suitID");
        }
    }
    return std::nullopt;
}

std::optional<int64_t> getSuitIdByOnlyID(int64_t itemId) {
    const Item_Data* item = anyItem(itemId);
    return item ? getSuitIdByBaseID(item->dwBaseID) : std::nullopt;
}

std::optional<std::string> getSuitAttrBySuitKey(int64_t key) {
    const DataTable* t = table(kGodWeaponSuitAttrTable);
    if (!t) return std::nullopt;
    TierIndex& index = state().tiers;
    const void* store = t->rows.empty() ? nullptr : t->rows.begin()->second.store.get();
    // A reloaded table can keep its address while its rows are new, so the first row's store is
    // compared as well. On a mismatch the index is rebuilt, and try_emplace keeps the first row of
    // a repeated suit and count.
    if (index.table != t || index.store != store) {
        index = TierIndex{t, store, {}};
        for (const auto& [id, row] : t->rows) {
            index.rows.try_emplace({row.integer("suitID"), row.integer("weaponCount")}, &row);
        }
    }
    // Key 12004 splits into suit 12 and 4 pieces.
    const int64_t suit = key / 1000, pieces = key - 1000 * (key / 1000);
    auto it = index.rows.find({suit, pieces});
    if (it == index.rows.end()) return std::nullopt;
    return it->second->text("attStr");
}

GodAttrList getAllAttrByOnlyID(int64_t itemId) { return allAttrs(itemId, true); }
GodAttrList getAllAttrByOnlyIDWithoutSuit(int64_t itemId) { return allAttrs(itemId, false); }

int64_t returnMeltValue() { return state().meltValue; }
void setMeltValue(int64_t value) { state().meltValue = value; }
// The reference is to the live list, so a change made through it shows in the next attribute sum.
std::vector<int64_t>& returnSuitKeys() { return state().suitKeys; }
const std::array<int64_t, kGodWeaponPositions>& returnPosStars() { return state().levels; }

// Subtracting 1 first keeps full tens in their own band: level 10 gives 10 stars of band 1, level
// 11 gives 1 star of band 2, level 30 gives 10 of band 3.
GodStars godWeaponStars(int64_t level) {
    if (level <= 0 || level > 30) return {};
    return {static_cast<int>((level - 1) % 10) + 1, static_cast<int>((level - 1) / 10) + 1};
}

std::string godAttrName(int64_t type) { return tipAttrName(static_cast<int>(type + 1)); }

std::string godAttrValue(int64_t type, double value) {
    return attrValueText(static_cast<int>(type + 1), value);
}

int64_t godFightValue(const GodAttrList& pairs) {
    double sum = 0;
    for (const auto& [type, value] : pairs) {
        sum += FvCalc::Val(FvCalc::Build(static_cast<int>(type + 1), static_cast<double>(value)), true);
    }
    // Rounding comes after the sum: parts of 1.2 and 1.2 make 2.4 and give 3, where rounding each
    // part would give 4.
    return static_cast<int64_t>(std::ceil(sum));
}

void CallBack_18_55(const netData::stQueryGodWeaponInfoRet& msg) {
    GodState& s = state();
    s.meltValue = msg.meltvalue();
    for (int i = 0; i < msg.posstars_size(); ++i) {
        if (i >= kGodWeaponPositions) {
            engine::logWarn(kTag, "18-55 gives ", msg.posstars_size(), " position levels; those past the tenth are left out");
            break;
        }
        // A report with fewer than ten levels leaves the later positions at their former values.
        s.levels[static_cast<size_t>(i)] = msg.posstars(i);
    }
    s.suitKeys = std::vector<int64_t>(msg.suitkeys().begin(), msg.suitkeys().end());
    // The three views show the state as the frame's last report left it: a burst of reports
    // redraws them once a frame.
    markScreenChanged("CallBack_18_55", [] {
        // Nothing of the message is captured here. The redraws read the stored state, so it must
        // be written before they are queued.
        UpdateUI_GodWeaponSmeltValue();
        UpdateUI_GodWeaponIntensifyStar();
        UpdateUI_GodWeapon();
    });
}

void loadGodWeaponDataModule() {
    GLOBAL_MAX_GODWEAPON_INTENSIFY = 30;
    bindMsg(18, 55, CallBack_18_55, {"CallBack_18_55", "gems"});
}

void resetGodWeaponData() {
    // This also drops the tier index and the list of templates already warned about, so the index
    // is rebuilt at the next suit lookup.
    state() = GodState{};
    GLOBAL_MAX_GODWEAPON_INTENSIFY = 30;
}

}  // namespace client
