// The five-element treasure data: the enumerations, the five worn slots of the main role and
// every lookup the treasure screens, the item tip and the growth guide read (level rows,
// attribute maps, level arithmetic, powers, the bag queries, the attach skills).
//
// Treasures are items of kind 96. One is worn per element slot (slot number = element + 1);
// the slots follow the item messages through syncEquipPreciousType and the treasure replies.
// A slot keeps item ids, never pointers into the item store: every lookup reads the store
// anew. A missing row, item or status gives the empty result each function names, with a
// debug line; nothing is shown to the player.
//
// The table lookups use indexes built once per table load; each keeps the match rule of the
// linear scan it replaces (the first matching row, the last one for getSkillProperty).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/items/ItemStore.h"
#include "engine/math/Geometry.h"

namespace client {

// The element of a treasure and of a slot.
inline constexpr struct {
    int PT_GOLD = 0;
    int PT_WOOD = 1;
    int PT_WATER = 2;
    int PT_FIRE = 3;
    int PT_SOIL = 4;
    int PT_MAX = 5;
} g_PreciousType;

// Qualities of a treasure's level row; rows may also carry 4, the highest.
inline constexpr struct {
    int PQ_GREEN = 0;
    int PQ_BUUE = 1;
    int PQ_PURPLE = 2;
    int PQ_ORANGE = 3;
    int PQ_MAX = 4;
} g_PreciousQuality;

// The highest swallow level.
inline constexpr int g_PreciousMaxLevel = 50;
// The bagua status the server grants to the main role for a full set.
inline constexpr int64_t kBaGuaStatusId = 31000;

// Element names by slot number 1 to 5, and quality names 0 to 4.
inline constexpr std::array<std::string_view, 5> kPreciousElementNames = {"金", "木", "水", "火",
                                                                           "土"};
inline constexpr std::array<std::string_view, 5> kPreciousQualityNames = {"后天", "先天", "洪荒",
                                                                           "混沌", "上古"};
// The name of slot 1 to 5; "" (logged) for any other number.
std::string preciousElementName(int slot);
// The name of quality 0 to 4; "" for any other.
std::string preciousQualityName(int64_t quality);
// Quality q is drawn with entry q + 1 of the quality colours; a quality whose entry the tables
// lack draws with entry 0 (logged).
engine::Color3B preciousQualityColor(int64_t quality);
std::string preciousRichQualityColor(int64_t quality);

// The fields of the treasure tables that the client reads, declared with their types once for
// every reader (the item tip and the growth tabs read the same declarations).
void declareTreasureTables();
// The six treasure tables.
inline constexpr const char* kPreciousTable = "mydb_precious_tbl";
inline constexpr const char* kPreciousEvoTable = "mydb_precious_evo_tbl";
inline constexpr const char* kPreciousSublimeTable = "mydb_precious_sublime_tbl";
inline constexpr const char* kPreciousLxTable = "mydb_precious_lx_tbl";
inline constexpr const char* kPreciousLockAttrTable = "mydb_precious_lock_attr_tbl";
inline constexpr const char* kPreciousDescTable = "mydb_precious_desc_tbl";

// One worn slot.
struct WuXing_Slot_Data {
    int _type = 0;            // element 0 to 4 (slot number - 1), fixed for the slot
    int64_t i64ItemID = 0;    // the worn treasure; 0 when empty
    int64_t _id = 0;          // its template; 0 when empty (the test for a worn slot)
    std::string _name;        // szName of its level row at the last sync
    int64_t _level = 0;       // EatLevel at the last sync
    int64_t _quality = -1;    // quality of its level row at the last sync; -1 when empty
    int _isAttached = 0;      // 1 while the slot's attach skill is on; belongs to the slot
    int64_t _nOrder = 0;      // evolution order (_suit) at the last sync
};

// The twenty attribute fields of a treasure's or a magic item's record (mydb_item_equip_tbl
// names them alike): field name -> attribute code. Both getMagicItemAttr read this one table.
inline constexpr std::pair<const char*, int> kMagicItemAttrFields[] = {
    {"nAddHp", 5},           {"nAddHpPercent", 19},        {"nAddMp", 6},
    {"nAddMpPercent", 20},   {"nDC", 1},                   {"nDef", 2},
    {"nNicetyRate", 10},     {"nJuckRate", 11},            {"bigHitRate", 8},
    {"RenXingRate", 9},      {"DamageUpPercent", 15},      {"DamageReducePercent", 16},
    {"nDCPercent", 21},      {"nDefPercent", 31},          {"CriticalStrikeDamage", 32},
    {"realDamageAttr", 18},  {"nAttackSpeed", 7},          {"MoveSpeed", 17},
    {"perHpBack", 13},       {"perMpBack", 14},
};

// Attribute code -> summed value.
using PreciousAttrs = std::map<int, int64_t>;
// Named attribute fields of a record (field name -> value), as getMagicItemAttr reads them.
using NamedAttrFields = std::map<std::string, int64_t>;

// What an attach-skill lookup found: the status row, or why not. The two misses differ as
// the callers of the item tip test them: no item or no evolution row is "false", an evolution
// row whose status row is missing is "nothing". Both mean no skill to the treasure screens.
struct PreciousSkill {
    enum class Miss { None, NoItemOrEvolution, NoStatus };
    const DataRow* row = nullptr;
    Miss miss = Miss::NoItemOrEvolution;
    explicit operator bool() const { return row != nullptr; }
};

class CWuXingData {
public:
    using Slots = std::array<WuXing_Slot_Data, 5>;

    // Level rows and attributes.
    // The row of (template, level), a level above 50 read as 50; null when there is none.
    const DataRow* getEquipPreciousByIdAndLev(int64_t templateId, int64_t level) const;
    // Config attribute type -> value of that row's base attribute; empty without a row.
    std::map<int, int64_t> getEquipPreciousPropertyById(int64_t templateId, int64_t level) const;
    // The base attributes of the worn set, through the treasure attribute field set.
    PreciousAttrs getEquipPreciousAllProperty() const;
    // The codes of the twenty treasure attribute fields present in record and above 0; empty
    // without a record.
    PreciousAttrs getMagicItemAttr(const NamedAttrFields* record) const;
    // The spirit attributes of a treasure (any location but the warehouse); empty without it.
    PreciousAttrs getLingYunPropertyList(int64_t itemId) const;
    // The attribute map of a status row (the last row of that id and level); nothing without.
    std::optional<PreciousAttrs> getSkillProperty(int64_t statusId, int64_t level) const;
    // eatexp of the level row; 0 without a row.
    int64_t getExpSwallow(int64_t templateId, int64_t level) const;
    // Whole swallow levels that exp buys from the start of the treasure's level; 0 at 50 or
    // without the item.
    int getUpLevelByIdAndExp(int64_t itemId, int64_t exp) const;

    // Powers.
    int64_t getFvlOneEquip(int64_t templateId, int64_t level) const;
    std::string getOneWuXingZBAtkValue(int64_t itemId) const;
    int64_t getTotalWuXingAtkValue() const;

    // Bag queries, in bag-cell order (page x 20 + cell, then id).
    ItemList getEquipPreciousFromBagByType(int slot) const;
    ItemList getEquipPreciousFromBagByTypeQualitySubtype(int slot, int64_t quality,
                                                         int64_t subtype) const;
    ItemList getEquipCanSuperUpItems() const;
    ItemList getEquipByQuality(int64_t itemId, int64_t quality) const;
    ItemList getAllEquipCanSwallow() const;

    // Slots.
    void init();
    void syncEquipPreciousType(int location, int64_t itemId);
    void syncEquipInfo(int64_t itemId);
    void setOneZhiBaoInfo(int64_t itemId);
    // Slot i takes bits[i - 1] for i 1 to 5 (missing entries count as 0).
    void setAttachedStatus(const std::vector<int64_t>& bits);
    // The live list (slot number i at index i - 1).
    Slots& getPutOnInfo() { return WuXing; }
    const Slots& getPutOnInfo() const { return WuXing; }
    // The record worn in the slot of element 0 to 4; null for an empty slot or element.
    Item_Data* getZhiBaoByType(int element) const;

    // Attach skills and evolution.
    PreciousSkill getSkill(int64_t itemId) const;
    PreciousSkill getSkillByItemInfo(const Item_Data* record) const;
    PreciousSkill getSkillByModelId(int64_t templateId) const;
    PreciousSkill getNextSkill(int64_t itemId) const;
    const DataRow* getEvoInfo(int64_t itemId) const;
    // The rows of status 31000 at levels 1 to 4 (null where missing).
    std::array<const DataRow*, 4> getAllBaGuaProperty() const;

    Slots WuXing{};

private:
    PreciousSkill skillOf(int64_t templateId, int64_t order) const;
    // The bag's treasures in bag-cell order.
    ItemList bagTreasures() const;
};

// The icon picture of an attach skill's status row: "res/img/buff/" + Statusicon + ".png" (the
// field read as text or as a number).
std::string preciousSkillIcon(const DataRow& status);
// The description line of an attach skill, shown as the table gives it.
std::string preciousSkillText(const DataRow& status);

// The manager of the run: replaced at every game-server login; null before the first.
extern std::shared_ptr<CWuXingData> WuXingDataManage;

// The level rows' element and quality as read; the lookups' indexes forgotten (tests, the
// state reset and a table reload).
void resetTreasureIndexes();

}  // namespace client
