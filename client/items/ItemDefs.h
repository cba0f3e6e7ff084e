// The item vocabulary the whole client shares: where an item can lie (LOC), the item kinds
// (the dwType of a template), the split of kinds into equipment and other items, the server's
// equipment slots with their names, the attribute codes with their display names, record
// field names and percent display, and the five damage-versus-target bonus codes.
//
// Attribute types on the wire and in the data tables count from 0; their code here is the
// type plus 1 (attrCodeOfType). A percent attribute or bonus is stored in hundredths of a per
// cent and shown as value x 0.01 followed by "%" (attrValueText).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace client {

// Item locations: the btLocation of an item record.
inline constexpr struct {
    int EQUIP = 1;      // worn on the role (equipment slots)
    int WAREHOUSE = 2;  // in the warehouse
    int BAG = 3;        // in the bag
    int PRECIOUS = 6;   // in a worn five-element treasure slot
    int GODWEAPON = 7;  // in a god-weapon slot
} LOC;

struct ItemDef {
    static constexpr const auto& LOC = client::LOC;
    // "InEquip" 1, "InWarehouse" 2, "InBag" 3, "InGodWeapon" 7, "NewLocation" for any other
    // location, the treasure slots included.
    static std::string toString(int location);
};

// Item kinds: the dwType of mydb_item_base_tbl.
inline constexpr struct {
    int ITEM_TYPE_HEAD = 10;
    int ITEM_TYPE_WEAPON2 = 11;
    int ITEM_TYPE_SUIT = 12;
    int ITEM_TYPE_BELT = 13;
    int ITEM_TYPE_JADE = 14;
    int ITEM_TYPE_BRACELET = 15;
    int ITEM_TYPE_SHOES = 16;
    int ITEM_TYPE_NECK = 17;
    int ITEM_TYPE_FABAO = 18;
    int ITEM_TYPE_RING = 19;
    int ITEM_TYPE_WEAPON = 20;
    int ITEM_TYPE_FASHION = 21;
    int ITEM_TYPE_DRUG = 51;
    int ITEM_TYPE_LEVEL_DROG = 56;
    int ITEM_TYPE_COMPOSE = 57;
    int ITEM_TYPE_GOLDBRICK = 58;
    int ITEM_TYPE_CBT = 76;
    int ITEM_TYPE_MONEY = 93;
    int ITEM_TYPE_YB = 94;
    int ITEM_TYPE_PRECIOUS = 96;
    int ITEM_TYPE_GEMSTONE = 97;
    int ITEM_TYPE_GODWEAPON = 98;
    int ITEM_TYPE_ORE_ASSIST = 215;
    int ITEM_TYPE_GEM = 219;
} ITEM_TYPE;

// Item classes: equipment opens the equipment tip and carries its equipment row.
inline constexpr struct {
    int Type_Item = 1;
    int Type_Equip = 2;
} g_ItemType;

// The class of an item kind: the eleven wearable kinds 10 to 20 and the treasures are
// equipment; every other kind (fashion, gems and god weapons included) is a plain item.
int itemClassOfKind(int kind);

// Equipment slots: the byPos of a wear request and the btIndex of a worn item.
inline constexpr struct {
    int EQUIP_POS_HEAD = 0;
    int EQUIP_POS_SUIT = 1;
    int EQUIP_POS_BELT = 2;
    int EQUIP_POS_WRIST = 3;
    int EQUIP_POS_JADE = 4;
    int EQUIP_POS_SHOES = 5;
    int EQUIP_POS_NECK = 6;
    int EQUIP_POS_RING = 7;
    int EQUIP_POS_FABAO = 8;
    int EQUIP_POS_FASHION = 9;
    int EQUIP_POS_WEAPON = 10;
    int EQUIP_POS_WEAPON2 = 11;
    int EQUIP_POS_FABAO2 = 12;
    int EQUIP_POS_ZHIBAO = 13;
    int EQUIP_POS_GODWEAPON = 14;
} EquipPosition;

// The display name of each slot, by slot number 0 to 14.
inline constexpr std::array<std::string_view, 15> EquipName = {
    "头盔", "衣服", "腰带", "手镯", "玉佩", "鞋子", "项链",      "戒指",
    "法宝", "时装", "剑",   "杖",   "法宝2", "天书·至宝", "神器"};

// The equipment slot of an item kind; -1 for any kind that is not worn in a slot of its own
// (fashion included). Slots 9 and 12 are never given.
int Item_GetEquipPos(int kind);

// Attribute codes.
inline constexpr struct {
    int ATAT_DC = 1;
    int ATAT_DEF = 2;
    int ATAT_SKILLUP = 3;
    int ATAT_SKILLDOWN = 4;
    int ATAT_AddHP = 5;
    int ATAT_AddMP = 6;
    int ATAT_AttackSpeed = 7;
    int ATAT_BighitRate = 8;
    int ATAT_RenxingRate = 9;
    int ATAT_NicetyRate = 10;
    int ATAT_JuckRate = 11;
    int ATAT_MoreExp = 12;
    int ATAT_HPBack = 13;
    int ATAT_MPBack = 14;
    int ATAT_DamageUpPercent = 15;
    int ATAT_DamageReducePercent = 16;
    int ATAT_MoveSpeed = 17;
    int ATAT_RealDamage = 18;
    int ATAT_AddHPPercent = 19;
    int ATAT_AddMPPercent = 20;
    int ATAT_DCPERCENT = 21;
    int ATAT_NOWHP = 22;
    int ATAT_NOWMP = 23;
    int ATAT_ATTACKSPEED_PERCENT = 24;
    int ATAT_BIGHITRATE_PERCENT = 25;
    int ATAT_RENXINGRATE_PERCENT = 26;
    int ATAT_NICETY_PERCENT = 27;
    int ATAT_JUCKRATE_PERCENT = 28;
    int ATAT_HPBACK_PERCENT = 29;
    int ATAT_MPBACK_PERCENT = 30;
    int ATAT_DEF_PERCENT = 31;
    int ATAT_BIGHTT_DAMAGE_PERCENT = 32;
    int ATAT_DamageReducePercentForPlayer = 33;
    int ATAT_BigHitDamageReducePercent = 34;
    int ATAT_Max = 100;
} AffixexToAttrType;

// By code: the display name (every code), the field name under which rows and attribute
// lists hold the value (the codes that have one), and the percent codes (each to itself).
extern const std::map<int, std::string> AffixexToAttrTypeStr;
extern const std::map<int, std::string> AffixexToAttrTypeStrEng;
extern const std::map<int, int> AffixexToAttrTypeShowPercent;

// The code of a wire or table attribute type (counted from 0).
inline constexpr int attrCodeOfType(int type) { return type + 1; }
// How an attribute value reads: value x 0.01 and "%" for a percent code (450 reads "4.5%"),
// the plain value otherwise.
std::string attrValueText(int code, double value);
// A value x 0.01 followed by "%" (the percent form).
std::string percentText(double value);

// Damage-versus-target bonus codes.
inline constexpr struct {
    int ATAT_AddDamageForFieldMonster = 1;
    int ATAT_AddDamageForMonster = 2;
    int ATAT_EliteAddDamagePer = 3;
    int ATAT_BossAddDamagePer = 4;
    int ATAT_PlayerAddDamagePer = 5;
} BufAffixexToAttrType;

// Code to field name, and field name (not code) to display name.
extern const std::map<int, std::string> BufAffixexToAttrTypeStrEng;
extern const std::map<std::string, std::string> BufAffixexToAttrTypeStr;

}  // namespace client
