// The pet and wing manager: one record, Pet_Data, for every pet and wing of the pet table, in
// the table's row order, owned or not. It keeps what the server sends in family 19 (ownership,
// step, state, trained values, spirit level, bless, trials, ascension) and answers the pet and
// wing screens' lookups and rules (power, totals, recruit conditions, red dots, wing skills).
// The start-up creates it once after loading (PetDataManage) and builds its list; records are
// updated in place, so a screen may hold one across messages.
//
//     PetDataManage->setAllPetData(&msg.infos());      // 19-2: merge the server records
//     const Pet_Data* out = PetDataManage->getOnBattlePet();
//     int64_t power = PetDataManage->getPetFight(PetDataManage->getOnePetAttrValue(10101));
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/frame/DataTables.h"

namespace client {

// The pets' table.
inline constexpr const char* kPetTable = "mydb_chongwu_tbl";

// Kinds of a record (g_PetType).
struct PetTypes {
    int PET_FIGHT = 1;
    int PET_WING = 2;
    int PET_RIDE = 3;
};
inline constexpr PetTypes g_PetType{};

// Recruit condition kinds (g_PetRecurit).
struct PetRecruitKinds {
    int PLAYER_LEVEL = 1;
    int QUEST_ID = 2;
    int PET_LEVEL = 3;
    int PLAYER_SKILL = 4;
    int INSTNACE = 5;
    int PACKAGE_ITEM = 6;
    int PLAYER_SKILL_2 = 7;
    int PLAYER_FIGHT_SCORE = 8;
};
inline constexpr PetRecruitKinds g_PetRecurit{};

// The names of the spirit levels 0 to 14; the count above 0 is the spirit cap.
extern const std::vector<std::string> g_PetLingXiuString;
inline constexpr int kPetLingXiuCap = 14;

// Attribute code (type + 1) -> value, by ascending code.
using AttrMap = std::map<int, int64_t>;

// The nine trainable codes with the values before the latest training (the training panel
// writes them; the manager never does). All 0 at load.
AttrMap& g_PetAttProperty();
void resetPetAttProperty();

// One recruit condition of a step-1 row.
struct PetCondition {
    int64_t kind = 0;
    int64_t id = 0;
    int64_t value = 0;
};

// The monster row a pet shows: face, name and life.
struct PetMonsterInfo {
    int64_t HeadID = 0;
    std::string MonsterName;
    int64_t dwMaxHP = 0;
};

// One pet's trial as the server sent it.
struct PetPracticeInfo {
    int64_t petid = 0;
    bool bfinish = false;
    int64_t combat = 0;
    int64_t rewardid = 0;
    int64_t endtime = 0;  // server seconds; 0 none
};

// One pet or wing.
struct Pet_Data {
    // The server's id once recruited; the pet's own id before.
    int64_t _I64Guid = 0;
    // The pet or wing id (the ID of its table rows).
    int64_t _Petnumber = 0;
    bool isEmployed = false;
    // Pet: 1 out; wing: 1 worn.
    int _State = 0;
    PetMonsterInfo petMonsterInfo;
    int _Type = 0;
    int _Level = 1;
    // The pet-table row of the present step (the step-1 row until the server sends the record).
    const DataRow* petBaseInfo = nullptr;
    AttrMap AttrList;
    std::vector<PetCondition> conditionList;
    bool canEmploy = false;
    AttrMap AttProperty;
    std::optional<AttrMap> AttPropertyMax;
    int64_t blessValue = 0;
    int64_t isUseBlessCard = 0;
    int soullev = 0;
    std::optional<PetPracticeInfo> praInfo;
    int64_t lefttimes = 0;
    int64_t buyPraTimes = 0;
    int64_t resettimes = 0;
    int64_t buyPraRepTimes = 0;
    int64_t totalPetPra = 0;
    int yuhuaLev = 0;
    AttrMap yuhuaPro;
};

// A material of an ascension row.
struct PetItemNeed {
    int64_t id = 0;
    int64_t num = 0;
};

// One entry of the wing skill list.
struct WingSkillEntry {
    std::string Condition;
    std::string Name;
    int64_t level = 0;
    int64_t iconID = 0;
    std::string DescID;
    int64_t skillID = 0;
};

class CPetDataManage {
public:
    CPetDataManage() = default;
    static std::shared_ptr<CPetDataManage> create() { return std::make_shared<CPetDataManage>(); }

    // Builds the list from mydb_chongwu_tbl: one record per row of StepLevel 1, in row order.
    // Once: a second call does nothing.
    void initList();
    bool listBuilt() const { return built_; }
    // Every record in list order (the records stay where they are for the run).
    const std::vector<std::unique_ptr<Pet_Data>>& petDataList() const { return list_; }
    // Adds a record at the end of the list (tests that need no pet table).
    Pet_Data& addRecord(Pet_Data record);

    // Server records merged in list order; none does nothing.
    void setAllPetData(const google::protobuf::RepeatedPtrField<netData::stPetInstanceData>* infos);
    void setPetData(const netData::stPetInstanceData* info);
    void setAllPetLingXiuData(const google::protobuf::RepeatedPtrField<netData::stPetSoulData>* souls);
    void setPetLingXiuLevel(int64_t guid, int level);
    void setAllPetCanEmploy(const std::map<int64_t, int64_t>& flags);
    void setAttProperty(const google::protobuf::RepeatedPtrField<netData::stPetCultData>* infos);
    void setBlessInfo(const google::protobuf::RepeatedPtrField<netData::stDBWingBless>* infos);
    void setPracticeInfo(const google::protobuf::RepeatedPtrField<netData::stPetExperience>& infos);
    void setPracNum(int64_t left, std::optional<int64_t> bought = std::nullopt);
    void setPracRepNum(int64_t resets, int64_t bought);
    void setPracNowNum(int64_t total);
    void setWingYuHuaLev(const google::protobuf::RepeatedPtrField<netData::stWingYuhuaData>* levels);
    void setWingYuHuaLevById(int64_t guid, int level);

    Pet_Data* getPetById(int64_t id) const;
    Pet_Data* getPetByGUId(int64_t guid) const;
    // Pets (or wings) owned or not, by ascending id.
    std::vector<Pet_Data*> getAllPetData() const;
    std::vector<Pet_Data*> getAllWingData() const;
    // The first pet out, in list order.
    Pet_Data* getOnBattlePet() const;

    const DataRow* getPetBaseInfo(int64_t id, int64_t step) const;
    std::optional<AttrMap> getPetAttr(const DataRow* row) const;
    std::optional<AttrMap> getOldPetAttr(const DataRow* row) const;
    std::optional<AttrMap> getPetAttrBlessMax(const DataRow* row) const;
    std::vector<PetCondition> getPetCondition(const DataRow* row) const;
    const DataRow* getPetLingXiuBaseInfo(const Pet_Data* pet) const;
    const DataRow* getPetNextLingXiuBaseInfo(const Pet_Data* pet) const;
    const DataRow* getWingYuHuaInfo(int64_t wingId, int64_t level) const;
    int64_t getWingYuHuaMaxLev(int64_t wingId) const;
    AttrMap getAllAttProYuHua(int64_t wingId, int64_t level) const;
    std::pair<AttrMap, std::vector<PetItemNeed>> GetNeedItemAndProYH(const DataRow* row) const;

    // The rules.
    static int64_t getPetFight(const AttrMap* attrs);
    static int64_t getPetFight(const AttrMap& attrs) { return getPetFight(&attrs); }
    static int64_t getPetFight(std::nullptr_t) { return 0; }
    AttrMap getOnePetAttrValue(int64_t petId) const;
    int64_t getPetFightById(int64_t petId) const;
    AttrMap getTotalPetAttist() const;
    int64_t getTotalPetAtkValue() const;
    AttrMap getTotalAtkValue() const;
    AttrMap getWingAttListOne(const Pet_Data& wing) const;
    int64_t getWingFightOne(const Pet_Data& wing) const;
    AttrMap getTotalWingAttist() const;
    int64_t getTotalWingAtkValue() const;
    bool checkPetCanEmploy(const Pet_Data& pet) const;
    void setSinglePetCanEmploy(int64_t petId, std::optional<int64_t> bits);
    // The condition lines of a record; bits[k] says whether kind k is met.
    std::string conditionText(const std::vector<bool>& bits, const std::vector<PetCondition>& conditions,
                              const Pet_Data& pet) const;
    void getConditionStr(const std::vector<bool>& bits, const std::vector<PetCondition>& conditions,
                         const Pet_Data& pet) const;
    bool isPetNeedRedPoint() const;
    bool isPetCanRaise(const Pet_Data& pet) const;
    // A step-up within reach: below the top step, the realm of the next step's row reached and
    // the step-up item held.
    bool readyToStepUp(const Pet_Data& pet) const;
    // A spirit level-up within reach: a recruited pet below the cap, under the role's realm,
    // with both items of its spirit row held.
    bool canRaiseSpirit(const Pet_Data& pet) const;
    bool hasLingXiuUpdate() const;
    bool hasLingXiuUpdateById(int64_t petId) const;
    bool isWingNeedRedPoint() const;
    bool getStatusOfWingFly(const Pet_Data& wing) const;
    std::vector<WingSkillEntry> getAllWingSkillList() const;
    void resourceWnd(int64_t petId, std::function<void()> onClose, bool variant) const;

    // The power of an attribute map (attribute code to value): sixteen codes weighed and summed
    // in double precision in a fixed order, then raised to the next whole number; none or an
    // empty map gives 0. Other subsystems value their attribute lists with it too.
    static int64_t getPetFight(const std::map<int, double>* attrs);

private:
    class Merge;
    void fillFromRow(Pet_Data& pet, const DataRow& row) const;
    AttrMap spiritBonus(const Pet_Data& pet) const;

    std::vector<std::unique_ptr<Pet_Data>> list_;
    bool built_ = false;
};

// The manager of the run; null until the start-up creates it.
extern std::shared_ptr<CPetDataManage> PetDataManage;

}  // namespace client
