// The god weapons' state as the server reports it in 18-55 (the melt value, the intensify level
// of each of the ten positions and the active suit tiers), and the lookups over the god-weapon
// tables that every god-weapon screen uses. An attribute pair's type is the wire's (its code
// is type + 1); a suit key is suit id x 1000 + piece count.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/frame/DataTables.h"
#include "engine/node/Node.h"

namespace netData {
class stQueryGodWeaponInfoRet;
}

namespace client {

struct Item_Data;

inline constexpr const char* kGodWeaponTable = "mydb_godweaopon_tbl";
inline constexpr const char* kGodWeaponStrengthTable = "mydb_godweapon_strength_tbl";
inline constexpr const char* kGodWeaponSuitTable = "mydb_godweapon_suit_tbl";
inline constexpr const char* kGodWeaponSuitAttrTable = "mydb_godweapon_suit_attr_tbl";
inline constexpr const char* kGodWeaponAppendTable = "mydb_godweapon_append_tbl";
inline constexpr int kGodWeaponPositions = 10;
inline constexpr const char* kShenqiArt = "res/UIEditor/zerarurezudare/shenqi/";

// The highest intensify level: 30 at load, raised from the strength table at every opening of
// the god-weapon screen, never lowered.
extern int64_t GLOBAL_MAX_GODWEAPON_INTENSIFY;
// The positions' names (nothing reads them).
extern const std::array<const char*, kGodWeaponPositions> GodWeaponType;

using GodAttrPair = std::pair<int64_t, int64_t>;  // wire type, value
using GodAttrList = std::vector<GodAttrPair>;

// An attribute string "type-value|type-value" read as pairs; a malformed piece is left out.
GodAttrList parseAttrString(const std::string& text);
// Later entries of a type added into its first; the order of first occurrence kept.
GodAttrList mergeAttrs(const GodAttrList& list);

int64_t getStrLevByPos(int64_t position);
int64_t getStrLevByBaseID(int64_t templateId);
int64_t getStrLevByOnlyID(int64_t itemId);
// The template's postype; nothing without a row or outside 0 to 9.
std::optional<int64_t> getPosByBaseID(int64_t templateId);
std::optional<int64_t> getPosByOnlyID(int64_t itemId);
std::optional<std::string> getAttrByStrLevAndPos(int64_t level, int64_t position);
std::optional<int64_t> getBaseAttrByOnlyId(int64_t itemId);
std::optional<int64_t> getSuitIdByBaseID(int64_t templateId);
std::optional<int64_t> getSuitIdByOnlyID(int64_t itemId);
std::optional<std::string> getSuitAttrBySuitKey(int64_t key);
GodAttrList getAllAttrByOnlyID(int64_t itemId);
GodAttrList getAllAttrByOnlyIDWithoutSuit(int64_t itemId);
// The row of a template in mydb_godweaopon_tbl, or null (logged once).
const DataRow* godWeaponRow(int64_t templateId);
// The strength row of a level and position, or null.
const DataRow* strengthRow(int64_t level, int64_t position);

int64_t returnMeltValue();
// Sets the melt value that the smelt pane shows; nothing in the client calls it.
void setMeltValue(int64_t value);
std::vector<int64_t>& returnSuitKeys();
const std::array<int64_t, kGodWeaponPositions>& returnPosStars();

// Lit stars of a level (0 to 10) and the band (1 to 3) they take; none above 30.
struct GodStars {
    int lit = 0;
    int band = 0;
};
GodStars godWeaponStars(int64_t level);
// An attribute's text: name directly followed by the value (percent kinds / 100 and "%").
std::string godAttrName(int64_t type);
std::string godAttrValue(int64_t type, double value);
// The fight value of pairs: Val of Build(type + 1, value), raw, summed, rounded up once.
int64_t godFightValue(const GodAttrList& pairs);

void CallBack_18_55(const netData::stQueryGodWeaponInfoRet& msg);

void loadGodWeaponDataModule();
void resetGodWeaponData();

}  // namespace client
