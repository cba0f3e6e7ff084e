// The pet and wing manager: the list, the merge of server records, the setters and lookups,
// and the rules over the records (power, totals, recruit conditions, red dots, wing skills).
#include <gtest/gtest.h>

#include <limits>

#include "PetFixture.h"
#include "client/items/ItemBase.h"
#include "client/skills/SkillBarPanel.h"

namespace {

using namespace client;
using testsupport::PetFixture;

// Feeds hand-built server messages and table rows to the manager and checks the records it keeps.
// The usual path is a setter that finds its record by guid or table number and writes to it in
// place, then a lookup or a rule such as power, a condition line or a red dot that reads the
// result. Most steps inside a test build on the state left by the steps before, so their order
// matters. The records start from the fixture's made-up tables, and a test that rewrites the pet
// table must build a new manager.
class PetManagerTest : public PetFixture {};
// The parameter chooses the list length: false gives a short list, true pads it with entries that
// match no record, so both ways of looking up records must give the same result.
class PetMergeTest : public PetFixture, public ::testing::WithParamInterface<bool> {};

TEST_F(PetManagerTest, TheListHoldsEveryStepOneRowUnownedWithItsStartValues) {
    std::vector<int64_t> ids;
    for (const auto& p : pets().petDataList()) ids.push_back(p->_Petnumber);
    EXPECT_EQ(ids, (std::vector<int64_t>{10101, 10103, 20101, 20202})) << "row order, step 1 only";

    const Pet_Data& fox = pet(10101);
    EXPECT_FALSE(fox.isEmployed);
    // Until a server record arrives, a record's guid is its own table number. Later tests rely on
    // this when they address unowned records by guid.
    EXPECT_EQ(fox._I64Guid, 10101);
    EXPECT_EQ(fox._Type, g_PetType.PET_FIGHT);
    EXPECT_EQ(fox._Level, 1);
    EXPECT_EQ(fox.AttrList, (AttrMap{{1, 120}, {2, 80}, {5, 900}}));
    // Trained values start with the same codes as AttrList, at 0. Those keys later decide which
    // codes training may write.
    EXPECT_EQ(fox.AttProperty, (AttrMap{{1, 0}, {2, 0}, {5, 0}}));
    // The caps can be absent, so this stops the test before the dereference below.
    ASSERT_TRUE(fox.AttPropertyMax);
    EXPECT_EQ(*fox.AttPropertyMax, (AttrMap{{1, 50}, {2, 40}, {5, 300}, {15, 200}}));
    ASSERT_EQ(fox.conditionList.size(), 2u);
    EXPECT_EQ(fox.conditionList[1].kind, 6);
    EXPECT_EQ(fox.conditionList[1].id, 11201);
    EXPECT_EQ(fox.conditionList[1].value, 5);

    EXPECT_FALSE(pet(10103).AttPropertyMax) << "a CultAttr without ';' gives no caps";
    EXPECT_TRUE(pet(10103).conditionList.empty()) << "Condition 0 is none";
    EXPECT_FALSE(pet(20101).AttPropertyMax);
    EXPECT_EQ(pet(20101).yuhuaPro, (AttrMap{{1, 0}, {2, 0}})) << "the ascension codes at 0";
    EXPECT_TRUE(pet(20202).yuhuaPro.empty());

    // The fixture's list is already filled here. A second call must leave four records, not append
    // the rows again to make eight.
    pets().initList();
    EXPECT_EQ(pets().petDataList().size(), 4u) << "once";
    EXPECT_EQ(pets().getAllWingData().size(), 2u);
    EXPECT_EQ(pets().getOnBattlePet(), nullptr);
}

TEST_F(PetManagerTest, AServerRecordMergesByGuidThenByNumberAndAMissingStepChangesNothing) {
    // The address is kept across the merge, so the lookup by guid below proves that the same
    // object was updated and not replaced.
    Pet_Data* fox = &pet(10101);
    const auto first = record(10101, 7001, 2, 1);
    // No record has guid 7001 yet, so the match falls back to number 10101, and the merge then
    // gives the record its new guid.
    pets().setPetData(&first);
    EXPECT_EQ(fox, pets().getPetByGUId(7001)) << "updated in place";
    EXPECT_TRUE(fox->isEmployed);
    EXPECT_EQ(fox->_Level, 2);
    EXPECT_EQ(fox->_State, 1);
    // Attributes and caps are taken again from the row of the new step: code 1 goes from 120 to
    // 200, and its cap from 50 to 80.
    EXPECT_EQ(fox->AttrList, (AttrMap{{1, 200}, {2, 100}, {5, 1200}}));
    EXPECT_EQ(fox->AttPropertyMax->at(1), 80);
    EXPECT_EQ(fox->AttProperty, (AttrMap{{1, 0}, {2, 0}, {5, 0}})) << "trained values kept";
    EXPECT_EQ(pets().getOnBattlePet(), fox);

    // Found by its guid now; a step the table lacks leaves it as it was.
    const auto unknownStep = record(10101, 7001, 9, 0);
    pets().setPetData(&unknownStep);
    EXPECT_EQ(fox->_Level, 2);
    EXPECT_EQ(fox->_State, 1);
    const auto stranger = record(55555, 8000, 1, 0);
    pets().setPetData(&stranger);
    EXPECT_EQ(pets().getPetByGUId(8000), nullptr) << "no target: dropped";
    const auto unowned = record(10103, 7002, 4, 0);
    // The number does match a record here, but step 4 has no row, so even the owned flag must stay
    // clear. The step has to be looked up before anything is written.
    pets().setPetData(&unowned);
    EXPECT_FALSE(pet(10103).isEmployed);
    // A null record is accepted and ignored; reaching the end of the test is the check.
    pets().setPetData(nullptr);
}

// A list merges its entries in order, each finding its record as the entries before it left
// the guids: a later entry for the same record wins, and a guid given up is no longer found.
// Whether the list is short or long enough to be indexed.
TEST_P(PetMergeTest, AListMergesInOrderAgainstTheGuidsItsEarlierEntriesGave) {
    const bool indexed = GetParam();
    google::protobuf::RepeatedPtrField<netData::stPetInstanceData> list;
    // Entry one moves the fox from guid 10101 to 7001. Entry two carries guid 10101, which now
    // matches nobody, so it is found by number 10103. Entry three finds the fox by 7001 and
    // returns it to step 1. Entry four names step 9, which has no row, and changes nothing.
    for (const auto& r : {record(10101, 7001, 2, 1), record(10103, 10101, 1, 0),
                          record(10101, 7001, 1, 0), record(10101, 7001, 9, 1)}) {
        *list.Add() = r;
    }
    // The extra entries name unknown pets. They bring the list to 6 entries in the short run and
    // to 24 in the long one.
    for (int i = 0; i < (indexed ? 20 : 2); ++i) *list.Add() = record(55555 + i, 8000 + i, 1, 0);
    pets().setAllPetData(&list);
    const Pet_Data& fox = pet(10101);
    EXPECT_EQ(fox._I64Guid, 7001);
    EXPECT_EQ(fox._Level, 1) << "the later entry wins";
    // State 0 comes from entry three. Entry four carries state 1, so a 1 here would mean that an
    // entry with an unknown step was partly applied.
    EXPECT_EQ(fox._State, 0);
    EXPECT_EQ(fox.AttrList, (AttrMap{{1, 120}, {2, 80}, {5, 900}})) << "the values of its last step";
    EXPECT_EQ(fox.AttPropertyMax->at(1), 50);
    const Pet_Data& tiger = pet(10103);
    // An index of guids built once before the loop would send entry two to the fox. The index has
    // to follow each change of guid.
    EXPECT_TRUE(tiger.isEmployed) << "guid 10101 was the fox's no longer: found by its number";
    EXPECT_EQ(tiger._I64Guid, 10101);
    EXPECT_EQ(pets().getPetByGUId(10101), &tiger);
    EXPECT_EQ(log.count("name a step the pet table lacks"), 1) << "one line for the list";
}
// The setters' lists, short or long enough to be indexed, name their records by pet id, table
// id or guid; a later entry for a record wins, and entries naming no record change nothing.
TEST_P(PetMergeTest, TheSettersListsFindTheirRecordsInOrder) {
    const int padding = GetParam() ? 20 : 0;
    netData::stPetFosterInfo foster;
    google::protobuf::RepeatedPtrField<netData::stPetExperience> trials;
    netData::stWingBlessInfo bless;
    google::protobuf::RepeatedPtrField<netData::stPetSoulData> souls;
    google::protobuf::RepeatedPtrField<netData::stWingYuhuaData> ascensions;
    // Every list gets two entries for one record, with values 10 and 30. Where both write the same
    // field, the 30 must remain.
    for (int value : {10, 30}) {
        auto* entry = foster.add_petcultinfos();
        entry->set_npetid(10101);
        auto* prop = entry->add_npropsdata();
        // Property types are one below attribute codes, so types 0 and 1 write codes 1 and 2.
        // These two entries therefore don't overwrite each other.
        prop->set_proptype(value == 10 ? 0 : 1);
        prop->set_curvalue(value);
        auto* trial = trials.Add();
        trial->set_petid(10101);
        trial->set_endtime(value);
        auto* b = bless.add_infos();
        b->set_wingid(20101);
        b->set_bless(value);
        auto* soul = souls.Add();
        soul->set_petguid(10103);
        soul->set_soullev(value / 10);
        auto* up = ascensions.Add();
        up->set_petguid(20101);
        // Gives level -1 and then level 1, so the negative level must leave no trace once the
        // second entry is stored.
        up->set_yuhualev(value / 10 - 2);
    }
    for (int i = 0; i < padding; ++i) {
        foster.add_petcultinfos()->set_npetid(55555 + i);
        trials.Add()->set_petid(55555 + i);
        bless.add_infos()->set_wingid(55555 + i);
        souls.Add()->set_petguid(55555 + i);
        ascensions.Add()->set_petguid(55555 + i);
    }
    pets().setAttProperty(&foster.petcultinfos());
    pets().setPracticeInfo(trials);
    pets().setBlessInfo(&bless.infos());
    pets().setAllPetLingXiuData(&souls);
    pets().setWingYuHuaLev(&ascensions);
    // Training merges code by code: the 10 of the first entry survives the second, and the
    // untouched code 5 stays at 0.
    EXPECT_EQ(pet(10101).AttProperty, (AttrMap{{1, 10}, {2, 30}, {5, 0}}));
    ASSERT_TRUE(pet(10101).praInfo);
    EXPECT_EQ(pet(10101).praInfo->endtime, 30);
    EXPECT_FALSE(pet(10103).praInfo);
    EXPECT_EQ(pet(20101).blessValue, 30);
    EXPECT_EQ(pet(10103).soullev, 3);
    EXPECT_EQ(pet(20101).yuhuaLev, 1);
    EXPECT_EQ(pet(20101).yuhuaPro, (AttrMap{{1, 60}, {2, 30}}));
    EXPECT_EQ(pet(20202).yuhuaLev, 0);

    // Pairs of table number and flag. The pair for 55555 has no record and is skipped, and 10101,
    // which isn't listed, keeps its false.
    pets().setAllPetCanEmploy({{10103, 1}, {20202, 0}, {55555, 1}});
    EXPECT_TRUE(pet(10103).canEmploy);
    EXPECT_FALSE(pet(20202).canEmploy);
    EXPECT_FALSE(pet(10101).canEmploy);
}

// Runs each PetMergeTest case twice, with false and with true.
INSTANTIATE_TEST_SUITE_P(ShortAndLong, PetMergeTest, ::testing::Bool());

TEST_F(PetManagerTest, SettersWriteOnlyWhatTheirRulesAllow) {
    netData::stPetFosterInfo foster;
    auto* entry = foster.add_petcultinfos();
    entry->set_npetid(10101);
    auto* atk = entry->add_npropsdata();
    atk->set_proptype(0);
    atk->set_curvalue(30);
    auto* stranger = entry->add_npropsdata();
    // Type 14 is code 15. The fox has a cap for that code but no step-1 attribute, so this shows
    // that the attributes, not the caps, decide what is accepted.
    stranger->set_proptype(14);
    stranger->set_curvalue(99);
    auto* limit = entry->add_npropsdata();  // the integer's limit names no property
    // The code is the type plus one, which would overflow a signed 32-bit integer here. The entry
    // must neither wrap round to some code nor add one.
    limit->set_proptype(std::numeric_limits<int32_t>::max());
    limit->set_curvalue(77);
    pets().setAttProperty(&foster.petcultinfos());
    EXPECT_EQ(pet(10101).AttProperty, (AttrMap{{1, 30}, {2, 0}, {5, 0}}))
        << "a code outside the step-1 ATTR is ignored";

    pets().setPracNum(3, 1);
    // Leaves out the second argument, so the remaining count drops from 3 to 2 while the bought
    // count stays at 1.
    pets().setPracNum(2);
    pets().setPracRepNum(1, 4);
    pets().setPracNowNum(2);
    // The trial counters are not tied to one pet: each setter writes them to the whole list, wings
    // included.
    for (const auto& p : pets().petDataList()) {
        EXPECT_EQ(p->lefttimes, 2);
        EXPECT_EQ(p->buyPraTimes, 1) << "an absent bought count keeps the old";
        EXPECT_EQ(p->resettimes, 1);
        EXPECT_EQ(p->buyPraRepTimes, 4);
        EXPECT_EQ(p->totalPetPra, 2);
    }

    google::protobuf::RepeatedPtrField<netData::stPetExperience> trials;
    auto* t = trials.Add();
    t->set_petid(10101);
    t->set_bfinish(true);
    t->set_endtime(500);
    pets().setPracticeInfo(trials);
    ASSERT_TRUE(pet(10101).praInfo);
    EXPECT_EQ(pet(10101).praInfo->endtime, 500);
    EXPECT_TRUE(petPraIconShown());
    // The icon follows the whole list, not only the entries just stored.
    trials.Clear();
    auto* other = trials.Add();
    // Only the tiger is in this list, with an unfinished trial. The fox's finished trial from the
    // list before is still stored, so the icon stays.
    other->set_petid(10103);
    pets().setPracticeInfo(trials);
    EXPECT_TRUE(petPraIconShown());
    // The same unfinished entry now names the fox and overwrites its finished trial. No finished
    // trial is left, and the icon goes.
    trials.Mutable(0)->set_petid(10101);
    pets().setPracticeInfo(trials);
    EXPECT_FALSE(petPraIconShown());

    netData::stWingBlessInfo bless;
    auto* b = bless.add_infos();
    b->set_wingid(20101);
    b->set_bless(40);
    b->set_card(1);
    pets().setBlessInfo(&bless.infos());
    EXPECT_EQ(pet(20101).blessValue, 40);
    EXPECT_EQ(pet(20101).isUseBlessCard, 1);

    // Spirit and ascension levels match by guid.
    pets().setPetLingXiuLevel(10101, 3);
    EXPECT_EQ(pet(10101).soullev, 3);
    // A guid that no record has is ignored.
    pets().setPetLingXiuLevel(424242, 5);
    pets().setWingYuHuaLevById(20101, 1);
    EXPECT_EQ(pet(20101).yuhuaLev, 1);
    EXPECT_EQ(pet(20101).yuhuaPro, (AttrMap{{1, 60}, {2, 30}})) << "row 0's pairs, added";
    pets().setWingYuHuaLevById(20101, 2);
    // The ascension attributes are rebuilt for each level: code 2, present at level 1, is gone at
    // level 2 and not carried over.
    EXPECT_EQ(pet(20101).yuhuaPro, (AttrMap{{1, 80}}));
    pets().setWingYuHuaLevById(20101, 5);
    EXPECT_TRUE(pet(20101).yuhuaPro.empty()) << "a level without a row gives nothing";
    EXPECT_TRUE(pets().getAllAttProYuHua(10101, 0).empty()) << "a pet has no ascension rows";
    EXPECT_EQ(pets().getWingYuHuaMaxLev(20101), 2);
    EXPECT_EQ(pets().getWingYuHuaMaxLev(20202), 2) << "one value for every wing";
}

TEST_F(PetManagerTest, AMalformedPieceIsDroppedWithALineAndTheRestKept) {
    // Each field mixes good and bad pieces: a type that is no number in ATTR, an unclosed pair in
    // CultAttr, and a condition with two of its three numbers. Good types 0 and 4 become codes 1
    // and 5.
    writeTable("mydb_chongwu_tbl", R"({
        "1": {"ID": 10101, "StepLevel": 1, "Type": 1, "ATTR": "[0,120];[x,5];[4,900]",
              "CultAttr": "[0,50];[1", "Condition": "[1,0,10];[2,7]"}})");
    // The list is filled only once per manager, so the rewritten table takes effect only through a
    // new one.
    PetDataManage = CPetDataManage::create();
    PetDataManage->initList();
    EXPECT_EQ(pet(10101).AttrList, (AttrMap{{1, 120}, {5, 900}}));
    EXPECT_EQ(*pet(10101).AttPropertyMax, (AttrMap{{1, 50}}));
    EXPECT_EQ(pet(10101).conditionList.size(), 1u);
    EXPECT_EQ(log.count("mydb_chongwu_tbl row 1 field ATTR"), 1);
    EXPECT_EQ(log.count("mydb_chongwu_tbl row 1 field Condition"), 1);
}

TEST_F(PetManagerTest, PowerWeighsSixteenCodesInOrderAndTakesTheCeiling) {
    struct Case {
        AttrMap attrs;
        int64_t power;
    };
    // A single point of code 1 gives 2, so its weight lies above 1 and the sum is rounded up. Code
    // 20 adds nothing even at 100, as it isn't among the weighed codes.
    const std::vector<Case> cases = {
        {{}, 0},
        {{{1, 1}}, 2},
        {{{20, 100}}, 0},
        {{{1, 120}, {2, 80}, {5, 900}}, 514},
        {{{6, 1}}, 1},
        {{{10, 1}, {11, 1}, {8, 1}, {9, 1}}, 16},
        {{{15, 10}, {16, 10}, {18, 2}, {19, 1}, {21, 1}, {31, 1}, {32, 1}, {34, 1}}, 61},
    };
    for (const Case& c : cases) EXPECT_EQ(pets().getPetFight(c.attrs), c.power);
    // A null map counts as power 0, like an empty one.
    EXPECT_EQ(pets().getPetFight(nullptr), 0);
}

TEST_F(PetManagerTest, TotalsCountRecruitedRecordsAndThePetTotalIsAllLessTheWings) {
    EXPECT_TRUE(pets().getTotalPetAttist().empty());
    EXPECT_EQ(pets().getTotalPetAtkValue(), 0);
    // State 0 means the pet is recruited but not out. The totals below still count it, since they
    // go by ownership.
    const auto tiger = record(10103, 7003, 1, 0);
    const auto wing = record(20101, 7004, 1, 0, 2);
    pets().setPetData(&tiger);
    pets().setPetData(&wing);
    EXPECT_EQ(pets().getPetFightById(10103), 1);
    EXPECT_EQ(pets().getTotalAtkValue(), (AttrMap{{5, 2}}));
    EXPECT_EQ(pets().getTotalWingAtkValue(), 1);
    // Both records hold 1 of code 5. The power of the joint {5: 2} rounds up to 1, the wing's {5:
    // 1} also to 1, and 1 - 1 = 0, although the tiger alone has power 1.
    EXPECT_EQ(pets().getTotalPetAtkValue(), 0) << "each power rounded up on its own";

    // The fox's step, trained and spirit attributes; a zero ascension entry adds no code.
    pet(10101).AttProperty[1] = 30;
    // Code 1 is 120 from the step, 30 trained and 10 from spirit; code 5 is 900 + 0 + 100. The fox
    // isn't recruited here, so this lookup doesn't ask for ownership.
    EXPECT_EQ(pets().getOnePetAttrValue(10101), (AttrMap{{1, 160}, {2, 80}, {5, 1000}}));
    EXPECT_EQ(pets().getWingAttListOne(pet(20101)), (AttrMap{{5, 1}}));
    pet(20101).yuhuaPro = {{1, 5}, {5, 0}};
    EXPECT_EQ(pets().getWingAttListOne(pet(20101)), (AttrMap{{1, 5}, {5, 1}}));
    EXPECT_EQ(pets().getTotalWingAttist(), (AttrMap{{1, 5}, {5, 1}}));
}

TEST_F(PetManagerTest, ConditionBitsSetRecruitabilityAndColourEachLine) {
    // The row key is the skill id followed by a two-digit level: 43051 and 01 give 4305101.
    // Conditions name the skill by this key and carry the wanted level as their value.
    writeTable("mydb_skill_tbl", R"({"4305101": {"nSkillID": 43051, "nSkillLev": 1, "Name": "裂地斩",
                                                 "SkillNameID": "裂地"}})");
    // A quest's name is reached in two steps: the quest row gives a string id, and the string
    // table gives the text.
    writeTable("mydb_questinfo_tbl", R"({"1901": {"dwQuestName": 919001}})");
    writeTable("mydb_String_tbl", R"({"919001": {"DialogContent": "驯服赤焰虎"}})");
    ASSERT_EQ(loadItemBaseText(R"({"11201": {"szName": "虎魂"}})", "test"), 1);
    struct Case {
        PetCondition condition;
        std::string text;
    };
    const std::string kGreen = "</F1,20,22-210-53-255,noneF/>";
    const std::string kRed = "</F1,20,252-0-0-255,noneF/>";
    // A condition is its kind, id and value. Which of them names the target depends on the kind:
    // the quest is in the value, while pet, skill and item are in the id. Tower value 45 has a
    // name and 81 has none, which leaves the line without one.
    const std::vector<Case> cases = {
        {{1, 0, 10}, kGreen + "人物等级达到：10(达成)\n"},
        {{2, 0, 1901}, kRed + "完成任务：驯服赤焰虎\n"},
        {{3, 10103, 4}, kGreen + "宠物：赤焰虎4级(达成)\n"},
        {{4, 4305101, 2}, kRed + "需求技能：裂地斩2级\n"},
        {{7, 4305101, 3}, kRed + "需求技能：裂地斩3级\n"},
        {{5, 0, 45}, kGreen + "完成通天塔：超难模式通关(达成)\n"},
        {{5, 0, 81}, kGreen + "完成通天塔：(达成)\n"},
        {{6, 11201, 5}, kRed + "需要道具：虎魂5个\n商城购买\n"},
        {{8, 0, 5000}, kRed + "人物战力达到：5000\n"},
        {{9, 0, 1}, kRed + "\n"},
    };
    // Kinds 1, 3 and 5 met (bits 1, 3 and 5), and bit 9, which means nothing.
    std::vector<bool> bits(32);
    // The bit position is the kind itself. Kind 9 stays red with an empty text although its bit is
    // set.
    bits[1] = bits[3] = bits[5] = bits[9] = true;
    for (const Case& c : cases) {
        EXPECT_EQ(pets().conditionText(bits, {c.condition}, pet(10101)), c.text);
    }

    // 19-19's path: only the fox's level is met, so it stays unrecruitable.
    pets().setSinglePetCanEmploy(10101, 0b10);
    EXPECT_FALSE(pet(10101).canEmploy);
    // The fox has conditions of kinds 1 and 6, and both bits must be set before it becomes
    // recruitable.
    pets().setSinglePetCanEmploy(10101, (1 << 1) | (1 << 6));
    EXPECT_TRUE(pet(10101).canEmploy);
    EXPECT_TRUE(pets().checkPetCanEmploy(pet(10101)));
    pets().setSinglePetCanEmploy(10103, 0);
    EXPECT_TRUE(pet(10103).canEmploy) << "no conditions: recruitable";
    // Absent bits differ from zero bits: the flag keeps the true it had, where 0 would have
    // cleared it for a pet with conditions.
    pets().setSinglePetCanEmploy(10101, std::nullopt);
    EXPECT_TRUE(pet(10101).canEmploy) << "no bits: nothing";
}

TEST_F(PetManagerTest, ThePetDotTestsRecruitStepUpTrainingAndSpiritInThatOrder) {
    EXPECT_FALSE(pets().isPetNeedRedPoint());
    pet(10103).canEmploy = true;
    EXPECT_TRUE(pets().isPetNeedRedPoint()) << "an unowned pet that can be recruited";
    // Each rule is switched off again before the next one is tried, so that a lit dot can only
    // come from the rule under test.
    pet(10103).canEmploy = false;

    const auto fox = record(10101, 7001, 1, 0);
    pets().setPetData(&fox);
    // Step-up: the realm of the next row and the material of this one.
    holdInBag(11101, 2);
    EXPECT_FALSE(pets().isPetNeedRedPoint()) << "realm 0 is below step 2's 3";
    role().nRealmLvl = 3;
    EXPECT_TRUE(pets().isPetNeedRedPoint());
    // The step-up material stays in the bag, so the realm is lowered to keep step-up from lighting
    // the dot later.
    role().nRealmLvl = 0;

    // Training: a code below its cap with a pill in the bag; percent codes need the advanced.
    Pet_Data& p = pet(10101);
    // These are exactly the step-1 caps; a value equal to its cap leaves no room for training.
    p.AttProperty = {{1, 50}, {2, 40}, {5, 300}};
    holdInBag(11109, 1);
    EXPECT_FALSE(pets().isPetCanRaise(p)) << "every code at its cap";
    // Code 15 is far below its cap of 200, so only the kind of pill in the bag can hold training
    // back here.
    p.AttProperty = {{15, 10}};
    EXPECT_FALSE(pets().isPetCanRaise(p)) << "a percent code needs the advanced pill";
    holdInBag(11110, 1);
    EXPECT_TRUE(pets().isPetCanRaise(p));
    p.AttProperty = {{11, 0}};
    EXPECT_TRUE(pets().isPetCanRaise(p)) << "a code the caps lack is not at its cap";
    // Works on a copy, so the manager's own record keeps its caps for the spirit checks below.
    Pet_Data uncapped = p;
    uncapped.AttPropertyMax.reset();
    EXPECT_FALSE(pets().isPetCanRaise(uncapped));
    // Code 1 is back at its cap, which rules training out. At realm 1, step-up is still closed
    // too, so the dot below must come from spirit.
    p.AttProperty = {{1, 50}};

    // Spirit: level below 14, realm above it, both materials of the present row.
    holdInBag(11103, 1);
    EXPECT_FALSE(pets().hasLingXiuUpdate());
    holdInBag(11104, 1);
    EXPECT_FALSE(pets().hasLingXiuUpdate()) << "realm 0 is not above level 0";
    role().nRealmLvl = 1;
    EXPECT_TRUE(pets().hasLingXiuUpdateById(10101));
    EXPECT_TRUE(pets().isPetNeedRedPoint());
    p.soullev = 14;
    EXPECT_FALSE(pets().hasLingXiuUpdate()) << "the top level";
}

TEST_F(PetManagerTest, TheWingDotWantsARecruitOrAnAscensionAtRoleLevel120) {
    EXPECT_FALSE(pets().isWingNeedRedPoint());
    pet(20202).canEmploy = true;
    EXPECT_TRUE(pets().isWingNeedRedPoint());
    pet(20202).canEmploy = false;

    const auto wing = record(20101, 7004, 1, 1, 2);
    pets().setPetData(&wing);
    // Enough for the row of level 0, which leaves the role level as the only thing missing.
    holdInBag(11105, 2);
    holdInBag(11106, 1);
    EXPECT_FALSE(pets().getStatusOfWingFly(pet(20101))) << "role level 30";
    role().Attribute->Level = 120;
    EXPECT_TRUE(pets().getStatusOfWingFly(pet(20101)));
    EXPECT_TRUE(pets().isWingNeedRedPoint());
    // The present level picks the row of materials, so raising it to 1 asks for the larger amount
    // while the bag still holds two.
    pet(20101).yuhuaLev = 1;
    EXPECT_FALSE(pets().getStatusOfWingFly(pet(20101))) << "row 1 wants three of 11105";
    pet(20101).yuhuaLev = 2;
    EXPECT_FALSE(pets().getStatusOfWingFly(pet(20101))) << "the top level";
}

TEST_F(PetManagerTest, WingSkillsListOwnedWingsAtTheirStepAndOthersAtLevelZero) {
    // One skill has two levels with different texts and icons, so the result shows which row was
    // picked.
    writeTable("mydb_skill_tbl", R"({
        "1": {"nSkillID": 904121, "nSkillLev": 1, "SkillNameID": "流光", "DescID": "一阶",
              "Skillssmalliconnumber": 51},
        "2": {"nSkillID": 904121, "nSkillLev": 2, "SkillNameID": "流光", "DescID": "二阶",
              "Skillssmalliconnumber": 52},
        "3": {"nSkillID": 904122, "nSkillLev": 1, "SkillNameID": "紫电", "DescID": "一阶",
              "Skillssmalliconnumber": 61}})");
    const auto wing = record(20101, 7004, 2, 1, 2);
    pets().setPetData(&wing);
    const std::vector<WingSkillEntry> list = pets().getAllWingSkillList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Condition, "已获取该技能");
    // The owned wing's step is used as the skill level: step 2 selects the second row, with its
    // text and icon 52.
    EXPECT_EQ(list[0].level, 2);
    EXPECT_EQ(list[0].DescID, "二阶");
    EXPECT_EQ(list[0].iconID, 52);
    EXPECT_EQ(list[1].Condition, "获取翅膀紫电翼");
    // An unowned wing reports level 0, yet its name still comes from the skill table, and the
    // condition names the wing to obtain.
    EXPECT_EQ(list[1].level, 0);
    EXPECT_EQ(list[1].Name, "紫电");
}

}  // namespace
