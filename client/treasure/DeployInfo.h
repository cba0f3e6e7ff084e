// The formation data manager: one record per formation of the formation table, its level, the
// five inlay flags of the current level and whether its battle skill is set for battle; the
// attributes, power, skill lists and the red dot derived from them. Created once by the
// start-up after loading (DeployInfoManage) and filled only by the formation messages.
//
// The formation table mydb_ZFaConfig holds one row per formation (SdsID) and level (Level,
// from 0). A level's five magic items are SdsItems, "[a,b,c,d,e]", or the number 0 for a level
// that asks for none. The records are made once at init in SdsID order and never move, so
// the screens hold references to live records.
//
// Nothing is cached: every attribute, power, skill-list and red-dot call walks the list and
// the tables again.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"

namespace netData {
class StratagemData;
}

namespace client {

inline constexpr const char* kDeployTable = "mydb_ZFaConfig";
inline constexpr int kDeploySlots = 5;
// The menu dot of the formations and the HUD's formation button.
inline constexpr int kDeployMenuDot = 8;
inline constexpr int kDeployHudButton = 58184;
// The formations' function in the unlock table.
inline constexpr int kDeployFunction = 17;

// The message ids of the formation replies and checks.
inline constexpr int kDeployInlayBase = 46000;
inline constexpr int kDeployInlayLevelMsg = 46005;
inline constexpr int kDeployNoItemMsg = 46006;
inline constexpr int kDeployUpgradeEmptyMsg = 46007;
inline constexpr int kDeployActivateEmptyMsg = 46008;
inline constexpr int kDeployInlayDoneMsg = 46009;
inline constexpr int kDeployUpgradeBase = 47000;
inline constexpr int kDeployPreviewInactiveMsg = 47005;
inline constexpr int kDeployUpgradeLevelMsg = 47006;
inline constexpr int kDeployTopLevelMsg = 47007;
inline constexpr int kDeployNoItemsLevelMsg = 47008;
inline constexpr int kDeployBattleBase = 48000;
inline constexpr int kDeployNotActiveMsg = 48003;
inline constexpr int kDeployBattleFullMsg = 48004;
// The inlay reply's code that shows nothing.
inline constexpr int64_t kDeployInlaySilent = 5;

// Attribute code -> value.
using DeployAttrs = std::map<int, int64_t>;

// One formation.
struct Deploy_Data {
    const DataRow* baseInfo = nullptr;   // the row of the current level, shared; never null
    int64_t nLevel = 0;                  // as the server last said; 0: not active
    std::array<int, kDeploySlots> itemPos{};  // slots 1 to 5: 1 inlaid at the current level
    int64_t nIfSkillused = 0;            // 1: its skill is set for battle

    int64_t SdsID() const { return baseInfo ? baseInfo->integer("SdsID") : 0; }
    int64_t Level() const { return baseInfo ? baseInfo->integer("Level") : 0; }
};

// One entry of the formations' skill list.
struct Deploy_Skill_Data {
    int64_t skillID = 0;
    std::string Name;       // SkillNameID of the skill row
    int64_t level = 0;      // 0: not obtained
    int64_t iconID = 0;     // Skillssmalliconnumber
    std::string DescID;
    std::string Condition;  // "已获取该技能", or "激活阵法" + the formation's Name
};

// The five template ids of a SdsItems value, slot n at index n - 1 (0 where a piece is no
// whole number, logged); empty for the number 0, a text shorter than its brackets or none.
std::vector<int64_t> deploySlotItems(const DataRow& row);
// The mydb_item_equip_tbl row of a magic item, or null.
const DataRow* deployEquipRow(int64_t templateId);
// The row of that formation at that level, or null.
const DataRow* deployRowOf(int64_t sdsId, int64_t level);
// The next-level row of a record (SdsID, Level of baseInfo + 1); null at the top level.
const DataRow* deployNextRow(const Deploy_Data& record);
// How a formation screen shows one attribute: its name, "：" and the value (the seven percent
// codes / 100 with "%").
std::string deployAttrLine(int code, int64_t value);
// The main role's level; 0 without a main role.
int64_t deployRoleLevel();

class CDeployInfo {
public:
    // A manager with an empty list.
    CDeployInfo() = default;
    static std::shared_ptr<CDeployInfo> create() { return std::make_shared<CDeployInfo>(); }

    // The list, sorted in place by ascending SdsID (the records do not move: they are made in
    // that order).
    std::vector<Deploy_Data>& getAllDeployList();
    // Per formation in the list's order: its skill at its level (obtained), or at level 1 with
    // level 0 (not obtained); a formation whose skill has no such row gives none.
    std::vector<Deploy_Skill_Data> getAllDeploSkillList() const;
    // Skill id -> Level of baseInfo for each formation set for battle.
    std::map<int64_t, int64_t> getOnBattleSkillList() const;
    // The records set for battle, in list order.
    std::vector<Deploy_Data*> getOnBattleDeployInfoList();
    // The power of getAllDeployAttr (the pet manager's formula); 0 for an empty map.
    int64_t getAllDeployFightV() const;
    // The maps of all formations added.
    DeployAttrs getAllDeployAttr() const;
    // The items inlaid at the record's level, plus every item of every row of levels 0 to
    // nLevel - 1 whatever the flags.
    DeployAttrs getDeployAttr(const Deploy_Data& record) const;
    // The twenty attribute fields above 0 of a mydb_item_equip_tbl row; empty for none.
    DeployAttrs getMagicItemAttr(const DataRow* row) const;
    // One record per row whose Level is 0: that row, level 0, nothing inlaid, no skill.
    void init();
    // Takes one formation's state; an unknown formation or no data changes nothing.
    void syncDeployInfo(const netData::StratagemData* data);
    // Marks slot 1 to 5 of that formation inlaid; another slot is ignored.
    void mosaicItem(int64_t formationId, int64_t slot);
    void setBattleSkill(int64_t formationId, int64_t flag);
    // An empty slot whose item the bag holds (the level is not considered).
    bool ishaveUpdateItem(int64_t formationId) const;
    // Whether any formation has such a slot, with the bag counted once for all of them.
    bool anyHaveUpdateItem() const;

    // The record of a formation, or null.
    Deploy_Data* find(int64_t formationId);
    const Deploy_Data* find(int64_t formationId) const;

    std::vector<Deploy_Data> deployInfoList;
};

// The manager of the run; null until the start-up creates it.
extern std::shared_ptr<CDeployInfo> DeployInfoManage;

// What the formations ask of the HUD, installed by the HUD when it registers.
struct DeployHudHooks {
    // Menu dot n on the main-menu button (set_tips_Bar).
    std::function<void(int n, bool on)> setTipsBar = [](int, bool) {};
    // The dot of a HUD button (Function_Tips_Show).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // Whether a function of the unlock table is open; 0 or its lock message.
    std::function<bool(int function)> functionLearned = [](int) { return true; };
    std::function<int(int function)> functionMessage = [](int) { return 0; };
};
DeployHudHooks& deployHudHooks();

}  // namespace client
