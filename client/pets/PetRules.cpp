// The rules the manager computes over its records: power, totals, recruit conditions, red
// dots, the wing skill list and the material sources of some pets. This folder builds with
// -ffp-contract=off: the power sum must round the same on every machine.
#include <cmath>
#include <set>
#include <unordered_map>

#include "client/frame/Colors.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichTextSafety.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Works from the pet records in list_ and the config tables on each call; the one result kept on a
// record is canEmploy, which setSinglePetCanEmploy writes and the red-dot tests read later.
// Attributes are summed by code into maps, and getPetFight turns a map into a single power number,
// with fighting pets and wings told apart by _Type. The red-dot tests call per-pet checks that
// reach the bag through bagHolds, sharing one set of counts held by a BagCountScope. Recruit bits
// flow from setSinglePetCanEmploy through conditionText to the detail screen. A missing table row
// gives an empty or false result.
constexpr const char* kTag = "pets";
// Inclusive: getStatusOfWingFly refuses level 119 and lets 120 through.
constexpr int64_t kWingFlyRoleLevel = 120;

// A code that the target lacks starts at 0, so an added entry of value 0 still creates its code
// there; wingSum avoids this for ascension entries.
void addInto(AttrMap& into, const AttrMap& add) {
    for (const auto& [code, value] : add) into[code] += value;
}

// AttrList + yuhuaPro, where a zero ascension entry adds no code of its own.
AttrMap wingSum(const Pet_Data& wing) {
    // With AttrList {1:100} and yuhuaPro {1:20, 7:0} the result is {1:120}: code 7 is skipped
    // because it is zero and not yet present.
    AttrMap out = wing.AttrList;
    for (const auto& [code, value] : wing.yuhuaPro) {
        if (value == 0 && !out.count(code)) continue;
        out[code] += value;
    }
    return out;
}

// Without a player actor the realm is 0, so realm gates above 0 stay shut.
int64_t roleRealm() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->nRealmLvl : 0;
}

// Attribute can be null while the actor exists, so both are tested; either one missing gives level
// 0.
int64_t roleLevel() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->Attribute ? me->Attribute->Level : 0;
}

// A name a condition line reads from a table, logged once per missing row.
std::string namedOrEmpty(const DataRow* row, const char* field, const char* table, int64_t id) {
    if (row) return row->text(field);
    static std::set<std::pair<std::string, int64_t>> logged;
    if (logged.emplace(table, id).second) {
        engine::logWarn(kTag, "a recruit condition names row ", id, " of ", table,
                        ", which the table lacks; its name is left empty");
    }
    return {};
}

// Null stands for a missing table as well as a missing row, and namedOrEmpty logs both cases the
// same way.
const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

// Takes two lookups: the quest row holds only the id of its name, and the text is in the string
// table. A missing quest returns early so that the log names the quest id rather than a name id.
std::string questName(int64_t questId) {
    const DataRow* quest = tableRow("mydb_questinfo_tbl", questId);
    if (!quest) return namedOrEmpty(nullptr, "", "mydb_questinfo_tbl", questId);
    const int64_t nameId = quest->integer("dwQuestName");
    return namedOrEmpty(tableRow("mydb_String_tbl", nameId), "DialogContent", "mydb_String_tbl",
                        nameId);
}

// Upper bounds are inclusive: floor 20 is still the first mode and 21 the second. Above 80 the
// text is empty.
std::string towerMode(int64_t floor) {
    if (floor <= 20) return "普通模式通关";
    if (floor <= 40) return "困难模式通关";
    if (floor <= 60) return "超难模式通关";
    if (floor <= 80) return "噩梦模式通关";
    return {};
}

// Only the bits of kinds 1 to 8 mean something; a condition of another kind is never met.
bool kindMet(const std::vector<bool>& bits, int64_t kind) {
    // The size test guards the index, since getConditionStr and conditionText take a vector from
    // their caller and it may be shorter than 9. Bit k answers for kind k, so bit 0 is unused.
    return kind >= 1 && kind <= 8 && kind < static_cast<int64_t>(bits.size()) && bits[kind];
}

// While a red-dot test runs, the bag's count of each template is read once: the bag does not
// change during the test, and each count walks every item.
std::unordered_map<int64_t, int64_t>* bagCountCache = nullptr;

// Turns the cache on for the lifetime of the outermost scope. A nested scope finds the pointer
// set, uses those counts and leaves the pointer alone when it ends.
class BagCountScope {
public:
    BagCountScope() {
        if (!bagCountCache) {
            bagCountCache = &counts_;
            owner_ = true;
        }
    }
    ~BagCountScope() {
        if (owner_) bagCountCache = nullptr;
    }
    // bagCountCache points into this object, and a copied owner would clear it while the first
    // scope still runs.
    BagCountScope(const BagCountScope&) = delete;
    BagCountScope& operator=(const BagCountScope&) = delete;

private:
    std::unordered_map<int64_t, int64_t> counts_;
    bool owner_ = false;
};

// Outside a BagCountScope each call counts the bag afresh. Inside one, the first question about a
// template stores its count and later ones reuse it, whatever amount they ask for.
bool bagHolds(int64_t item, int64_t count) {
    if (!bagCountCache) return Item_GetItemNumByModelID(item) >= count;
    auto [it, fresh] = bagCountCache->try_emplace(item, 0);
    if (fresh) it->second = Item_GetItemNumByModelID(item);
    return it->second >= count;
}

}  // namespace

AttrMap CPetDataManage::spiritBonus(const Pet_Data& pet) const {
    const DataRow* row = getPetLingXiuBaseInfo(&pet);
    if (!row) return {};
    return parseDashPairs(row->text("strAttr"), {kLingXiuTable, row->id, "strAttr"}, false);
}

// Recruitment is not checked, so an unrecruited fighting pet gets its figures too. The same three
// sources are summed in getTotalPetAttist and getTotalAtkValue; a new source has to go into all
// three, or single and total figures drift apart.
AttrMap CPetDataManage::getOnePetAttrValue(int64_t petId) const {
    const Pet_Data* pet = getPetById(petId);
    if (!pet || pet->_Type != g_PetType.PET_FIGHT) return {};
    AttrMap out = pet->AttrList;
    addInto(out, pet->AttProperty);
    addInto(out, spiritBonus(*pet));
    return out;
}

int64_t CPetDataManage::getPetFightById(int64_t petId) const {
    const AttrMap attrs = getOnePetAttrValue(petId);
    return getPetFight(&attrs);
}

AttrMap CPetDataManage::getTotalPetAttist() const {
    AttrMap out;
    for (const auto& pet : list_) {
        if (!pet->isEmployed || pet->_Type != g_PetType.PET_FIGHT) continue;
        addInto(out, pet->AttProperty);
        addInto(out, pet->AttrList);
        addInto(out, spiritBonus(*pet));
    }
    return out;
}

AttrMap CPetDataManage::getTotalAtkValue() const {
    AttrMap out;
    for (const auto& pet : list_) {
        if (!pet->isEmployed) continue;
        if (pet->_Type == g_PetType.PET_FIGHT) {
            addInto(out, pet->AttProperty);
            addInto(out, pet->AttrList);
            addInto(out, spiritBonus(*pet));
        } else if (pet->_Type == g_PetType.PET_WING) {
            addInto(out, wingSum(*pet));
        }
    }
    return out;
}

// Found by subtraction: the power of everything recruited less the power of the wings alone. As
// power is rounded, this need not equal getPetFight over getTotalPetAttist.
int64_t CPetDataManage::getTotalPetAtkValue() const {
    const AttrMap all = getTotalAtkValue();
    return getPetFight(&all) - getTotalWingAtkValue();
}

AttrMap CPetDataManage::getWingAttListOne(const Pet_Data& wing) const { return wingSum(wing); }

int64_t CPetDataManage::getWingFightOne(const Pet_Data& wing) const {
    const AttrMap attrs = wingSum(wing);
    return getPetFight(&attrs);
}

AttrMap CPetDataManage::getTotalWingAttist() const {
    AttrMap out;
    for (const auto& pet : list_) {
        if (pet->isEmployed && pet->_Type == g_PetType.PET_WING) addInto(out, wingSum(*pet));
    }
    return out;
}

int64_t CPetDataManage::getTotalWingAtkValue() const {
    const AttrMap attrs = getTotalWingAttist();
    return getPetFight(&attrs);
}

bool CPetDataManage::checkPetCanEmploy(const Pet_Data& pet) const {
    return !pet.isEmployed && pet.canEmploy;
}

// Decodes the condition bits, stores the verdict in canEmploy and refreshes the condition text. An
// unknown pet or absent bits leave the old verdict and text in place.
void CPetDataManage::setSinglePetCanEmploy(int64_t petId, std::optional<int64_t> bits) {
    Pet_Data* pet = getPetById(petId);
    if (!pet || !bits) return;
    // Keeps the low 32 bits as unsigned, so the shifts below are well defined for negative input
    // too.
    const auto value = static_cast<uint32_t>(*bits);
    std::vector<bool> met(32);
    for (int k = 0; k < 32; ++k) met[k] = (value >> k) & 1u;
    // Starts true and any unmet condition turns it false, so a pet without conditions can be
    // recruited. Bits of 6 (binary 110) meet kinds 1 and 2; a pet asking for kinds 1 and 3 gets
    // false.
    pet->canEmploy = true;
    for (const PetCondition& c : pet->conditionList) {
        if (!kindMet(met, c.kind)) pet->canEmploy = false;
    }
    getConditionStr(met, pet->conditionList, *pet);
}

// Builds one rich-text line per condition, green when met and red otherwise. Table names are
// escaped because the result is parsed as markup. A met kind 1 with value 50 reads "人物等级达到：50(达成)"
// in green.
std::string CPetDataManage::conditionText(const std::vector<bool>& bits,
                                          const std::vector<PetCondition>& conditions,
                                          const Pet_Data& pet) const {
    std::string text;
    for (const PetCondition& c : conditions) {
        const bool met = kindMet(bits, c.kind);
        std::string line = "</F1,20,";
        line += met ? g_rich_color.Green : g_rich_color.Red;
        line += ",noneF/>";
        const std::string value = std::to_string(c.value);
        switch (c.kind) {
            case 1:
                line += "人物等级达到：" + value;
                break;
            case 2:
                line += "完成任务：" + RichText_Escape(questName(c.value));
                break;
            case 3:
                // The second argument is a step, as in readyToStepUp; the row of step 1 is used
                // just for the pet's name, while c.value is the level demanded.
                line += "宠物：" +
                        RichText_Escape(namedOrEmpty(getPetBaseInfo(c.id, 1), "Name", kPetTable, c.id)) +
                        value + "级";
                break;
            case 4:
            case 7:
                line += "需求技能：" +
                        RichText_Escape(namedOrEmpty(skillRowByKey(c.id), "Name", kSkillTable, c.id)) +
                        value + "级";
                break;
            case 5:
                line += "完成通天塔：" + towerMode(c.value);
                break;
            case 6: {
                const Item_Base_Data* item = findItemBase(c.id);
                // Called for its log entry alone: items come from findItemBase, not from a
                // DataRow, so the returned name is dropped.
                if (!item) namedOrEmpty(nullptr, "", "mydb_item_base_tbl", c.id);
                line += "需要道具：" + RichText_Escape(item ? item->szName : std::string()) + value +
                        "个" + "\n" + (pet.petBaseInfo ? pet.petBaseInfo->text("itemSourceString") : "");
                break;
            }
            case 8:
                line += "人物战力达到：" + value;
                break;
            // An unknown kind still yields a line, red and without words, in step with kindMet
            // treating it as unmet.
            default:
                break;
        }
        if (met) line += "(达成)";
        text += line + "\n";
    }
    return text;
}

void CPetDataManage::getConditionStr(const std::vector<bool>& bits,
                                     const std::vector<PetCondition>& conditions,
                                     const Pet_Data& pet) const {
    PetDetail_ShowLblLimit(conditionText(bits, conditions, pet));
}

// The pet must have reached the level cap of its current step, a next step must exist, and the
// role's realm must satisfy that next row. The price, however, is read from the current row. With
// StepLevel 3 and MaxStepLevel 30, level 29 fails; level 30 checks the realm of step 4 and pays
// the cost listed on step 3.
bool CPetDataManage::readyToStepUp(const Pet_Data& pet) const {
    const DataRow* row = pet.petBaseInfo;
    if (!row || pet._Level >= row->integer("MaxStepLevel")) return false;
    const DataRow* next = getPetBaseInfo(pet._Petnumber, row->integer("StepLevel") + 1);
    if (!next || roleRealm() < next->integer("nRealmLv")) return false;
    const std::optional<PetItemNeed> cost =
        parseBracketItem(row->text("LevelUpClient"), {kPetTable, row->id, "LevelUpClient"});
    return cost && bagHolds(cost->id, cost->num);
}

bool CPetDataManage::isPetNeedRedPoint() const {
    // Must outlive all the passes below, hasLingXiuUpdate included, for them to share counts.
    BagCountScope counts;
    // The answer is an OR, so the order of passes affects only how soon it is found; this first
    // pass needs no bag count.
    for (const auto& pet : list_) {
        if (pet->_Type == g_PetType.PET_FIGHT && !pet->isEmployed && pet->canEmploy) return true;
    }
    for (const auto& pet : list_) {
        if (pet->_Type == g_PetType.PET_FIGHT && pet->isEmployed && readyToStepUp(*pet)) return true;
    }
    for (const auto& pet : list_) {
        if (pet->_Type == g_PetType.PET_FIGHT && pet->isEmployed && isPetCanRaise(*pet)) return true;
    }
    return hasLingXiuUpdate();
}

// True when some attribute is not at its cap and the bag holds enough of a pill usable for it. One
// affordable pill is enough.
bool CPetDataManage::isPetCanRaise(const Pet_Data& pet) const {
    if (!pet.AttPropertyMax) return false;
    const int64_t id = pet.petBaseInfo ? pet.petBaseInfo->integer("ID") : pet._Petnumber;
    const std::vector<const DataRow*>& pills = petTableRowsOf(kPetCulTable, "nPetId", id);
    for (const auto& [code, value] : pet.AttProperty) {
        auto cap = pet.AttPropertyMax->find(code);
        // An attribute without a cap entry is not skipped and counts as raisable.
        if (cap != pet.AttPropertyMax->end() && cap->second == value) continue;
        for (const DataRow* pill : pills) {
            // Percent attributes accept only pills of type 2; other attributes accept a pill of
            // any type.
            if (isPetPercentCode(code) && pill->integer("type") != 2) continue;
            const std::optional<PetItemNeed> need =
                parseBracketItem(pill->text("nItem"), {kPetCulTable, pill->id, "nItem"});
            if (need && bagHolds(need->id, need->num)) return true;
        }
    }
    return false;
}

bool CPetDataManage::canRaiseSpirit(const Pet_Data& pet) const {
    if (!pet.isEmployed || pet._Type != g_PetType.PET_FIGHT) return false;
    // The realm must be strictly above the spirit level: soullev 3 needs realm 4.
    if (pet.soullev >= kPetLingXiuCap || roleRealm() <= pet.soullev) return false;
    const DataRow* row = getPetLingXiuBaseInfo(&pet);
    if (!row) return false;
    // Both materials are required, with amounts taken from the row of the current spirit level.
    return bagHolds(row->integer("itemid"), row->integer("itemcount")) &&
           bagHolds(row->integer("itemid2"), row->integer("itemcount2"));
}

bool CPetDataManage::hasLingXiuUpdate() const {
    for (const auto& pet : list_) {
        if (canRaiseSpirit(*pet)) return true;
    }
    return false;
}

bool CPetDataManage::hasLingXiuUpdateById(int64_t petId) const {
    const Pet_Data* pet = getPetById(petId);
    return pet && canRaiseSpirit(*pet);
}

bool CPetDataManage::isWingNeedRedPoint() const {
    BagCountScope counts;
    for (const auto& pet : list_) {
        if (pet->_Type != g_PetType.PET_WING) continue;
        if (!pet->isEmployed && pet->canEmploy) return true;
        if (pet->isEmployed && getStatusOfWingFly(*pet)) return true;
    }
    return false;
}

bool CPetDataManage::getStatusOfWingFly(const Pet_Data& wing) const {
    if (!wing.isEmployed) return false;
    if (getWingYuHuaMaxLev(wing._Petnumber) <= wing.yuhuaLev) return false;
    if (roleLevel() < kWingFlyRoleLevel) return false;
    // The needs belong to the current ascension level, the one being left.
    const auto [attrs, items] = GetNeedItemAndProYH(getWingYuHuaInfo(wing._Petnumber, wing.yuhuaLev));
    // Without this test an empty list would pass the loop below and light the dot with nothing to
    // pay.
    if (items.empty()) return false;
    for (const PetItemNeed& need : items) {
        if (!bagHolds(need.id, need.num)) return false;
    }
    return true;
}

// Entries follow the order of list_. A wing lacking its base row, a skill id or a matching skill
// row is left out.
std::vector<WingSkillEntry> CPetDataManage::getAllWingSkillList() const {
    std::vector<WingSkillEntry> out;
    for (const auto& pet : list_) {
        if (pet->_Type != g_PetType.PET_WING || !pet->petBaseInfo) continue;
        const std::optional<int64_t> skill = bracketNumber(*pet->petBaseInfo, "SkillID");
        if (!skill) continue;
        // A recruited wing's own level selects the skill level; an unrecruited one borrows the
        // level 1 row for name, icon and description.
        const DataRow* row = FindSkillByIDandLevel(*skill, pet->isEmployed ? pet->_Level : 1);
        if (!row) continue;
        WingSkillEntry entry{.Condition = "已获取该技能",
                             .Name = row->text("SkillNameID"),
                             .level = row->integer("nSkillLev"),
                             .iconID = row->integer("Skillssmalliconnumber"),
                             .DescID = row->text("DescID"),
                             .skillID = *skill};
        // The level 1 row was only a preview, so the level is shown as 0 and the condition names
        // the wing to obtain.
        if (!pet->isEmployed) {
            entry.level = 0;
            entry.Condition = "获取翅膀" + pet->petBaseInfo->text("Name");
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// Opens a window only for the pets listed in kSources. For another id nothing is pushed and
// onClose is dropped without being called.
void CPetDataManage::resourceWnd(int64_t petId, std::function<void()> onClose, bool variant) const {
    struct Source {
        int64_t pet;
        int kind, variantKind;
    };
    static constexpr Source kSources[] = {
        {10101, g_BagInfoType.Pet_10101, g_BagInfoType.Pet_10101},
        {10103, g_BagInfoType.Pet_10103, g_BagInfoType.Pet_10103_1},
        {10104, g_BagInfoType.Pet_10104, g_BagInfoType.Pet_10104_1},
        {10108, g_BagInfoType.Pet_10108, g_BagInfoType.Pet_10108_1},
        {10110, g_BagInfoType.Pet_10110, g_BagInfoType.Pet_10110_1}};
    for (const Source& s : kSources) {
        if (s.pet == petId) {
            // Moving onClose inside the loop is sound because the return follows at once.
            PushUI(UI_BagInfoJumper3(variant ? s.variantKind : s.kind, std::move(onClose)));
            return;
        }
    }
}

}  // namespace client
