// The fashions: every fashion of the fashion table, whether it is active, can be activated now
// or is worn, its aura slots and pending aura attribute, and the shared aura experience, as the
// server last reported them (19-65 and the replies 19-60 to 19-75); the fashion requests.
//
// SuperEquip_RegisterMsg (the route table's second batch, at the first 2-40 of a login)
// replaces SuperEquipDataManage with a new object that knows every fashion as inactive; a
// screen or reader that kept the old object still holds a valid one.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <unordered_map>
#include <vector>

#include "client/frame/DataTables.h"

namespace netData {
class stShiZhInfo;
class stShiZhAttriInfo;
}  // namespace netData

namespace client {

inline constexpr const char* kFashionTable = "mydb_shizhuang_tbl";
inline constexpr const char* kFashionAuraTable = "mydb_shizh_yl_uplevel_tbl";
inline constexpr const char* kFashionResolveTable = "mydb_FashionResolve_tbl";

inline constexpr int kFashionActivateRefusedBase = 165000;
inline constexpr int kFashionRollRefusedBase = 166000;
inline constexpr int kFashionPlaceBase = 167000;
inline constexpr int kFashionRecycleRefusedBase = 168000;
inline constexpr int kFashionDecomposeRefusedBase = 169000;
inline constexpr int kFashionLevelUpBase = 170000;
inline constexpr int kFashionDressRefusedBase = 181000;
inline constexpr int kFashionRecycledMsg = 32003;
inline constexpr const char* kFashionRecycledText = "回收属性成功，蕴灵经验+";
// The condition kind of holding a number of items of a template.
inline constexpr int kFashionItemCondition = 6;

// The aura qualities 0..5: their names and rich-text colours.
inline constexpr int kAuraQualities = 6;
extern const std::string_view SuperEquipProType[kAuraQualities];
extern const std::string_view SuperEquipColor[kAuraQualities];
// The name and colour of a quality; outside 0..5 no name and White, with a log line.
std::string_view superEquipQualityName(int64_t quality);
std::string_view superEquipQualityColor(int64_t quality);

// The 19-73 results.
inline constexpr struct {
    int EC_SUCC = 0;
    int EC_ETC = 1;
    int EC_Index_Error = 2;
    int EC_EXP = 3;
    int EC_MAXLV = 4;
} SuperEquipUpLvCode;

// An aura slot as the server sent it.
struct SuperEquipSlot {
    int64_t type = 0;  // the wire attribute type (code - 1)
    int64_t quality = 0;
    int64_t level = 0;
    int64_t index = 0;  // slot number from 0
};

// The display entry of an aura slot; empty when no uplevel row matches (the slot's index is
// kept so that a later slot of that index replaces it).
struct SuperEquipLYAttr {
    bool empty = true;
    int id = 0;  // attribute code
    double value = 0;
    int64_t exp = 0;
    int64_t quality = 0;
    int64_t level = 0;
    int64_t index = 0;
};

// A pending aura attribute.
struct SuperEquipPending {
    int id = 0;  // attribute code
    int64_t quality = 0;
    double value = 0;
    int64_t maxLv = 0;
    int64_t exp = 0;  // the recycle value: the level-0 needExp
};

struct SuperEquipActiveItem {
    int64_t id = 0;   // activation item template
    int64_t num = 0;  // required count
};

struct SuperEquipRecord {
    int64_t idNum = 0;
    // The model id for the main role's sex once server state has been merged; before that the
    // table's raw "male|other" text.
    std::variant<std::string, int64_t> ModelId;
    DataRow BaseInfos;
    std::string Name;
    int64_t Quality = 0;
    std::map<int, double> BaseAttr;
    std::vector<SuperEquipSlot> LYList;
    std::vector<SuperEquipLYAttr> LYAttr;
    // The place in LYList (and LYAttr) of each slot index, kept with the two lists.
    std::unordered_map<int64_t, size_t> LYPlace;
    int64_t MaxLYNum = 0;
    bool IsObtain = false;
    bool IsCanObtain = false;
    std::optional<SuperEquipPending> LYReplace;
    int64_t TotalExp = 0;
    int64_t NowId = 0;
    std::optional<SuperEquipActiveItem> ActiveId;

    // The resolved model id; nothing while ModelId still holds the raw text.
    std::optional<int64_t> modelId() const;
};

// One fashion's state to merge: its id, its aura slots and, from 19-65 only, its pending
// attribute.
struct SuperEquipEntry {
    int64_t shizhid = 0;
    std::vector<SuperEquipSlot> slots;
    std::optional<SuperEquipSlot> unattach;
};
SuperEquipSlot superEquipSlotOf(const netData::stShiZhAttriInfo& msg);
SuperEquipEntry superEquipEntryOf(const netData::stShiZhInfo& msg);

class CSuperEquipData {
public:
    CSuperEquipData() = default;
    void initSuperEquipList();
    void getSuperEquipActiveItems();
    static std::optional<SuperEquipActiveItem> setSuperEquipActiveId(const DataRow& row);
    void isSuperEquipActiveItem(int64_t templateId, int64_t count = 0);
    void setSuperEquipData(const std::vector<SuperEquipEntry>& list, bool single);
    void setSuperEquipID();
    // The model id of a fashion's row for the main role's sex; nothing without a row or a
    // readable id.
    static std::optional<int64_t> setSuperEquipOnlyID(int64_t fashionId);
    static SuperEquipLYAttr setSuperEquipLYAttr(const SuperEquipSlot& slot);
    static std::map<int, double> getSuperEquipBaseAttr(const DataRow& row);
    void setSuperEquipObtainStatus(const std::vector<int64_t>& fashionIds);
    bool getSuperEquipRedStatus() const;
    void setSuperEquipOntainChange(int64_t fashionId);
    static int64_t getSuperEquipTotalOnlyFight(const SuperEquipRecord& record);
    int64_t getSuperEquipFightByModelId(int64_t fashionId) const;
    void setSuperEquipLYReplace(const SuperEquipPending& pending, int64_t fashionId);
    void deleteSuperEquipLYReplace(int64_t fashionId);
    void setSuperEquipLYExp(int64_t exp);
    static int64_t getSuperEquipMaxLvPro(int64_t type, int64_t quality);
    SuperEquipRecord* getSuperEquipOnlyInfo(int64_t fashionId);
    const SuperEquipRecord* getSuperEquipOnlyInfo(int64_t fashionId) const;
    std::vector<SuperEquipRecord>& getSuperEquipList() { return SuperEquip; }
    SuperEquipRecord* getSuperEquipInfoByModleId(int64_t modelId);
    std::optional<int64_t> getSuperEquipTotalExp() const;
    void setSuperEquipNowId(int64_t fashionId);
    bool getSuperEquipCanActive() const;

    // The pending attribute of a wire type and quality (from its level-0 row).
    static SuperEquipPending pendingOf(int64_t type, int64_t quality);

    std::vector<SuperEquipRecord> SuperEquip;
    bool listBuilt = false;
    std::vector<int64_t> ActiveList;
};

extern std::shared_ptr<CSuperEquipData> SuperEquipDataManage;

// The uplevel row of a wire type, quality and level (the first in table order); null without.
const DataRow* superEquipAuraRow(int64_t type, int64_t quality, int64_t level);

// Re-evaluates the HUD head's red dot; the HUD installs it.
std::function<void()>& superEquipHeadEffectHook();

void SuperEquip_RegisterMsg();

// The requests (19-66, g_getSuperEquipObtainStaus, stands in GemScreens.h).
void g_msgSuperEquipObtain(int64_t fashionId);
void g_msgGetSuEquipLYPro(int64_t fashionId);
void g_msgSuperEquipPutOn(int64_t fashionId, int64_t slotIndex, bool replace);
void g_msgSuperEquipLYProRevoke(int64_t fashionId);
struct SuperEquipFenJieItem {
    int64_t itemId = 0;  // item template
    int64_t itemCnt = 0;
};
void g_msgSuperEquipFenJie(const std::vector<SuperEquipFenJieItem>& list);
void g_msgSuperEquipUpPro(int64_t fashionId, int64_t slotIndex);
void g_msgSuperEquipCD(int64_t fashionId, bool dress);

// The fashion ids of the rolls sent and not yet answered, oldest first (diagnostics, tests).
const std::vector<int64_t>& superEquipPendingRolls();
void forgetSuperEquipRolls();

// Declares the fields of the three fashion tables.
void declareFashionTables();
void loadSuperEquipInfoModule();
void loadSuperEquipMsgModule();
void resetSuperEquipData();

}  // namespace client
