/*
 * Turns item kinds, storage places and attribute codes into the classes, equip positions, names
 * and value texts that the client shows. Two constant tables hold the attribute and bonus rows,
 * and the public maps are built from them once, each with the rows and columns it needs.
 * attrValueText uses one of these maps to choose between a percentage and a plain number. The maps
 * are filled during static initialization, so static initializers in other source files must not
 * rely on them.
 */
#include "client/items/ItemDefs.h"

#include <cstdio>

namespace client {
namespace {

struct AttrRow {
    int code;
    const char* name;
    const char* field;  // empty: no field holds it
    // True where the value counts hundredths of a percent and is written by percentText.
    bool percent;
};

// Codes must be unique: the maps are filled with emplace, which keeps the first row of a code and
// silently drops a repeat.
constexpr AttrRow kAttrRows[] = {
    {1, "攻击", "nDC", false},
    {2, "防御", "nDef", false},
    {3, "技能伤害加成", "", false},
    {4, "技能伤害减免", "", false},
    {5, "生命", "nAddHp", false},
    {6, "内力", "nAddMp", false},
    {7, "攻击速度", "nAttackSpeed", false},
    {8, "暴击", "bigHitRate", false},
    {9, "抗暴", "RenXingRate", false},
    {10, "命中", "nNicetyRate", false},
    {11, "闪避", "nJuckRate", false},
    {12, "经验获取", "", false},
    {13, "每五秒回血", "perHpBack", false},
    {14, "每五秒回蓝", "perMpBack", false},
    {15, "伤害加成", "DamageUpPercent", true},
    {16, "伤害减免", "DamageReducePercent", true},
    {17, "移动速度", "MoveSpeed", false},
    {18, "神圣伤害", "realDamageAttr", false},
    {19, "生命加成", "nAddHpPercent", true},
    {20, "内力增幅", "nAddMpPercent", true},
    {21, "攻击加成", "nDCPercent", true},
    {22, "当前生命", "", false},
    {23, "当前内力", "", false},
    {24, "攻速增幅", "", false},
    {25, "暴击增幅", "", false},
    {26, "爆抗增幅", "", false},
    {27, "命中增幅", "", false},
    {28, "闪避增幅", "", false},
    {29, "回血增幅", "", false},
    {30, "回蓝增幅", "", false},
    {31, "防御加成", "nDefPercent", true},
    {32, "暴伤加成", "CriticalStrikeDamage", true},
    {33, "PVP减伤", "nDamageReducePercentForPlayer", true},
    {34, "暴伤减免", "CriticalStrikeDamageReduce", true},
    {100, "ATAT_Max", "", false},
};

struct BonusRow {
    int code;
    const char* field;
    const char* name;
};

constexpr BonusRow kBonusRows[] = {
    {1, "nAddDamageForFieldMonster", "对野外怪物伤害加成"},
    {2, "nAddDamageForMonster", "对所有怪物伤害加成"},
    {3, "EliteAddDamagePer", "对精英伤害加成"},
    {4, "BossAddDamagePer", "对BOSS伤害加成"},
    {5, "PlayerAddDamagePer", "对玩家伤害加成"},
};

// Filling the map inside a function lets the public maps be const. Map cannot be deduced from the
// call, so each use names it.
template <class Map, class Pick>
Map build(Pick pick) {
    Map out;
    pick(out);
    return out;
}

// A number as the game's texts write it: no trailing zeros, at most 14 significant digits.
std::string numberText(double v) {
    // The longest result, with sign, 14 digits, point and exponent, fits well within 32
    // characters. 12.50 is written "12.5" and 3.0 is written "3".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

}  // namespace

std::string ItemDef::toString(int location) {
    if (location == LOC.EQUIP) return "InEquip";
    if (location == LOC.WAREHOUSE) return "InWarehouse";
    if (location == LOC.BAG) return "InBag";
    if (location == LOC.GODWEAPON) return "InGodWeapon";
    return "NewLocation";
}

int itemClassOfKind(int kind) {
    // Relies on the wearable kinds being numbered without a break from head to weapon: any kind
    // numbered between the two counts as equipment. The precious kind is tested by itself.
    const bool wearable = kind >= ITEM_TYPE.ITEM_TYPE_HEAD && kind <= ITEM_TYPE.ITEM_TYPE_WEAPON;
    return wearable || kind == ITEM_TYPE.ITEM_TYPE_PRECIOUS ? g_ItemType.Type_Equip
                                                            : g_ItemType.Type_Item;
}

int Item_GetEquipPos(int kind) {
    const auto& t = ITEM_TYPE;
    const auto& p = EquipPosition;
    if (kind == t.ITEM_TYPE_HEAD) return p.EQUIP_POS_HEAD;
    if (kind == t.ITEM_TYPE_SUIT) return p.EQUIP_POS_SUIT;
    if (kind == t.ITEM_TYPE_BELT) return p.EQUIP_POS_BELT;
    if (kind == t.ITEM_TYPE_BRACELET) return p.EQUIP_POS_WRIST;
    if (kind == t.ITEM_TYPE_JADE) return p.EQUIP_POS_JADE;
    if (kind == t.ITEM_TYPE_SHOES) return p.EQUIP_POS_SHOES;
    if (kind == t.ITEM_TYPE_NECK) return p.EQUIP_POS_NECK;
    if (kind == t.ITEM_TYPE_RING) return p.EQUIP_POS_RING;
    if (kind == t.ITEM_TYPE_FABAO) return p.EQUIP_POS_FABAO;
    if (kind == t.ITEM_TYPE_WEAPON) return p.EQUIP_POS_WEAPON;
    if (kind == t.ITEM_TYPE_WEAPON2) return p.EQUIP_POS_WEAPON2;
    if (kind == t.ITEM_TYPE_PRECIOUS) return p.EQUIP_POS_ZHIBAO;
    if (kind == t.ITEM_TYPE_GODWEAPON) return p.EQUIP_POS_GODWEAPON;
    // No position: a kind not listed above cannot be worn, and callers must test for this before
    // using the result as a position.
    return -1;
}

const std::map<int, std::string> AffixexToAttrTypeStr =
    build<std::map<int, std::string>>([](auto& m) {
        for (const AttrRow& r : kAttrRows) m.emplace(r.code, r.name);
    });
const std::map<int, std::string> AffixexToAttrTypeStrEng =
    build<std::map<int, std::string>>([](auto& m) {
        for (const AttrRow& r : kAttrRows) {
            // Attributes without a field are left out, so code 3 has a name in the map above but
            // no entry here.
            if (*r.field) m.emplace(r.code, r.field);
        }
    });
// Serves as a set: attrValueText asks only whether the code is present, and the stored value just
// repeats the key.
const std::map<int, int> AffixexToAttrTypeShowPercent = build<std::map<int, int>>([](auto& m) {
    for (const AttrRow& r : kAttrRows) {
        if (r.percent) m.emplace(r.code, r.code);
    }
});

const std::map<int, std::string> BufAffixexToAttrTypeStrEng =
    build<std::map<int, std::string>>([](auto& m) {
        for (const BonusRow& r : kBonusRows) m.emplace(r.code, r.field);
    });
// Keyed by field name and not by code, so going from a code to its text takes two lookups: 4 gives
// BossAddDamagePer, which gives the text.
const std::map<std::string, std::string> BufAffixexToAttrTypeStr =
    build<std::map<std::string, std::string>>([](auto& m) {
        for (const BonusRow& r : kBonusRows) m.emplace(r.field, r.name);
    });

// The value is in hundredths of a percent: 1250 becomes 12.5 and is written "12.5%".
std::string percentText(double value) { return numberText(value * 0.01) + "%"; }

std::string attrValueText(int code, double value) {
    // For a value of 1500, code 15 gives "15%" and code 1 gives "1500". An unknown code is written
    // as a plain number.
    return AffixexToAttrTypeShowPercent.count(code) ? percentText(value) : numberText(value);
}

}  // namespace client
