// The enchant state: the current enchant of every equipment part and tier, the candidates that
// wait to replace them and the star total, as the server reports them in 18-38 and the rolls
// (18-39 / 18-40) and replacements (18-41 / 18-42) change them.
//
//     EquipEnchantInfo.getEnchantInfo(part, tier);    // the current record, or null
//     g_sendMsg_Enchant(part, tier, lock);            // a roll: the candidates go, 18-39
//
// A record is found by part and tier; lookups return the first match in list order. The
// handlers are bound by the route table's registrar "EquipEnchantInfo.registerMsg".
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace netData {
class stEnchantInfo;
class stQueryDoEnchant_Ret;
class stEnchantConvertRet;
class stSingleEnchantInfo;
}  // namespace netData

namespace client {

inline constexpr int kEnchantTiers = 4;
inline constexpr int kEnchantMaxStars = 10;

// One enchant of a part and tier.
struct EnchantRecord {
    int pos = 0;
    int enchantlev = 0;               // tier 1 to 4
    int starlev = 0;                  // 0 to 10
    int valuetype = 0;                // attribute type; the code is valuetype + 1
    int64_t valuedetail = 0;          // hundredths of a percent for the percent codes
    std::optional<int64_t> enchtime;  // kept, never read; candidates of 18-40 have none
    // The attribute code, valuetype + 1; a type at the top of its 32 bits stays there, where
    // no attribute is.
    int code() const {
        return valuetype == std::numeric_limits<int>::max() ? valuetype : valuetype + 1;
    }
};

class CEquipEnchantInfo {
public:
    std::vector<EnchantRecord> EnchantInfo;
    std::vector<EnchantRecord> tmpEnchantInfo;
    int64_t totalstarlev = 0;

    // Binds 18-38, 18-40 and 18-42 to their handlers.
    static void registerMsg();
    void clearTmpChantInfo() { tmpEnchantInfo.clear(); }
    const EnchantRecord* getEnchantInfo(int part, int tier) const;
    const EnchantRecord* getNextEnchantInfo(int part, int tier) const;
    // The fight value of the current enchants: their values summed per attribute code and
    // weighed by the pets' attribute-list power.
    int64_t getAllEnchantAtkValue() const;
    // The halo name of the star total ("无" below 100).
    std::string guangQuanName() const;
    // The hub's enchant red point: never lit.
    bool needRedPoint() const { return false; }
};

// The one enchant state of the run.
extern CEquipEnchantInfo EquipEnchantInfo;

// 18-38: both lists replaced (records of a tier outside 1 to 4 left out, logged), the total
// set; nothing redrawn.
void CallBack_18_38(const netData::stEnchantInfo& msg);
// 18-40: a candidate stored (code 0), or the refusal shown.
void CallBack_18_40(const netData::stQueryDoEnchant_Ret& msg);
// 18-42: the current record stored (code 0), or the refusal shown.
void CallBack_18_42(const netData::stEnchantConvertRet& msg);
// A roll of the part's tier (lock 1: the lock option); the candidates are emptied first.
void g_sendMsg_Enchant(int part, int tier, bool lock);
// Asks to make the tier's candidate the current enchant.
void g_sendMsg_converEnchant(int part, int tier);

// The halo of a star total: 0 none, 1 to 4 (exactly 400 the fourth; 300 and above the third).
int enchantHalo(int64_t total);
// Star counts shown: 0 to 10 (above 10 shows ten, negative none).
int enchantShownStars(int64_t stars);
// The star image of a count (0 and below the first, 10 and above the fourth).
std::string enchantStarImage(int64_t stars);

// The module's load: the three handlers and the registrar by name.
void loadEnchantInfoModule();
void resetEnchantInfo();

}  // namespace client
