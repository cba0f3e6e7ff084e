// The families of world logic 4 and 5, combat, equipment, treasures, gems, consignment, pets,
// mounts, fashion and quests: their message types under their exact names, id widths and
// wire forms, nested types, named enumeration values and the command rows that share types.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "SchemaLookup.h"
#include "about_equip.pb.h"
#include "about_equip_3.pb.h"
#include "about_fight.pb.h"
#include "about_logic_5.pb.h"
#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "about_pet_3.pb.h"
#include "about_quest.pb.h"
#include "about_quest_1.pb.h"
#include "proto/CommandTable.h"

using namespace schema_lookup;

namespace {

// Adds up a message type and its nested types by recursion, counting d itself as the starting 1. A
// message with two nested types that have none of their own gives 1 + 1 + 1 = 3. A map field would
// raise the result too, because protobuf describes its entry as a nested type. d is dereferenced
// at once, so it must not be null.
int countTypes(const Descriptor* d) {
    int n = 1;
    for (int i = 0; i < d->nested_type_count(); ++i) n += countTypes(d->nested_type(i));
    return n;
}

}  // namespace

TEST(CombatItemsQuestsSchema, EachFamilyHoldsItsMessageTypesAndImportsOnlyWhatItUses) {
    struct Row {
        const char* family;
        int types;  // message types, nested ones included
        // Compared as a whole set, so the order of the imports is free, but a missing import fails
        // just as an extra one does.
        std::set<std::string> imports;
    };
    const std::set<std::string> base = {"baseStructs.proto"};
    const Row rows[] = {
        {"about_logic_4", 45, {}},
        {"about_logic_5", 13, {}},
        {"about_fight", 47, {}},
        {"about_fight_2", 19, base},
        {"about_equip", 41, base},
        {"about_equip_2", 34, base},
        {"about_equip_3", 16, {}},
        {"about_consignment", 33, base},
        // Every type that the family's messages name; one more is declared by the server but
        // named nowhere.
        {"about_pet", 38, base},
        {"about_pet_2", 39, base},
        {"about_pet_3", 13, {"baseStructs.proto", "about_pet_2.proto"}},
        {"about_quest", 52, {}},
        {"about_quest_1", 17, base},
    };
    for (const Row& r : rows) {
        // The generated pool knows the .proto files whose generated code is linked into this
        // binary, and a file it doesn't know comes back as null. The assertion after it must stop
        // the test, since f is dereferenced next, so rows after a missing family aren't checked in
        // that run.
        const FileDescriptor* f =
            DescriptorPool::generated_pool()->FindFileByName(std::string(r.family) + ".proto");
        ASSERT_NE(f, nullptr) << r.family;
        int n = 0;
        // The file lists only its top-level messages, so countTypes has to add the nested ones. A
        // top-level message with one nested type adds 2 to n.
        for (int i = 0; i < f->message_type_count(); ++i) n += countTypes(f->message_type(i));
        EXPECT_EQ(n, r.types) << r.family;
        std::set<std::string> imports;
        // These are the direct imports as the file declares them. That is why the about_pet_3 row
        // names baseStructs.proto as well, even though about_pet_2.proto imports it too.
        for (int i = 0; i < f->dependency_count(); ++i) imports.insert(f->dependency(i)->name());
        EXPECT_EQ(imports, r.imports) << r.family;
    }
}

// Pins exact spellings, since the lookups go by name. Correcting a name in a .proto file would
// leave the wire bytes unchanged but break code and tables that refer to the type or field by that
// name.
TEST(CombatItemsQuestsSchema, InconsistentSpellingsAreKept) {
    // Message names as the server spells them, next to their better-spelt neighbours.
    for (const char* name : {"stQueryRaceJFexchange",
                             "stQueryRaceJFexhcange_Ret",
                             "stQueryConvertLXAttr",
                             "stQueryConverTLXAttrRet",
                             "stQueryFanstasyChoose",
                             "stQueryFanstasyEnter",
                             "stQueryFantasyFlee",
                             "stWantedSataus",
                             "stHuoyueToatlInfo",
                             "stHyueTotalUpLvRet",
                             "stFightStatusDissappear",
                             "stUpgradeEqupRet",
                             "stUpgradeStragatem",
                             "stIndentifyItemRet",
                             "stUpdataPetExperience",
                             "stRecuritPet",
                             "stQueryPetRecurit",
                             "stConsigenItemInner",
                             "stConsignLeaftMoneyRet",
                             "stCQuestCollecFinish",
                             "stSendDayActivitys",
                             "_stQuestCondition",
                             "SAttTargetResult",
                             "stFight_HPMP_DLT_DIS",
                             "stRaceBattleOver_2Client",
                             "InsStatus",
                             "StratagemData",
                             "ExperRewardItemInfo"}) {
        // A non-fatal check, so one run reports every missing name instead of stopping at the
        // first.
        EXPECT_NE(type(name), nullptr) << name;
    }
    // Field names that differ from the same idea elsewhere only by case or spelling.
    for (const char* path :
         {"stQueryExperienceRet.leftTimes", "stQueryExperienceBuyTimesRet.leftTimes",
          "stAllPetExperience.lefttimes", "stShiZhYLUpLv.shizhId", "stShiZhYLUpLvRet.shizhid",
          "stQueryXilian._DoCovert", "stQueryXilianRet._DoConvert",
          "stQueryPetRecuritRet.dwReucitValue", "stPetCult.nPropiD", "stPetCult.nPetguid",
          "stOpenCityMasterUIRet.CanRecive", "stFightSkillCoolDown.SkillID",
          "stFightAttackSkill.skillid", "stUpGradeSkillValue.nSkillId", "stSkillLearnRet.nSkillID",
          "stPKValueChange.dwTmpID", "stAddFStatusNotice.dwTmpId", "stCurse.tempID"}) {
        // A path is the message name, a dot and the field name, matched with its case. leftTimes
        // and lefttimes in the list above are thus two different names, each valid only in its own
        // message.
        EXPECT_NE(field(path), nullptr) << path;
    }
    // One formation id, despite the plural name.
    ASSERT_NE(field("stSetActiveSkill.nIDs"), nullptr);
    // A repeated field would get different generated accessors, such as add_ and an index in place
    // of a plain setter, so code that stores a single id depends on this.
    EXPECT_FALSE(field("stSetActiveSkill.nIDs")->is_repeated());
}

// Checks each field twice: its declared type, then a value sent through serialization and parsing.
// The first catches a changed encoding such as int64 for fixed64, which a round trip within one
// schema can't show; the second shows that the value comes back without truncation or a lost sign.
TEST(CombatItemsQuestsSchema, IdsAndMarkersKeepTheirWidthAndSign) {
    // Both parts of the number matter. Cut to 32 bits it would read 12345. As a double, whose step
    // is 256 at this size, it would lose the last 57, because 12345 = 48 * 256 + 57.
    const int64_t big = (int64_t{1} << 60) + 12345;  // beyond 2^53 and beyond 32 bits
    struct Row {
        const char* path;
        FieldDescriptor::Type kind;
        // Kept as a signed 64-bit number for all rows and cast to the field's own C++ type when
        // set. It must fit that type, or the final comparison fails.
        int64_t value;
    };
    const auto I64 = FieldDescriptor::TYPE_INT64;
    // Protobuf hands fixed64 to C++ as uint64_t, so rows of this kind take the UINT64 branches
    // below, while the I64 rows take the INT64 ones.
    const auto F64 = FieldDescriptor::TYPE_FIXED64;
    const auto U32 = FieldDescriptor::TYPE_UINT32;
    const auto I32 = FieldDescriptor::TYPE_INT32;
    // Above 2147483647 yet below 4294967296, so it fits uint32 only. Read as an int32 it would be
    // 4000000000 - 4294967296 = -294967296.
    const int64_t tmp = 4000000000;  // a temporary id above the int32 range
    const Row rows[] = {
        // Unique item, pet, wing and role ids.
        {"stLockItemWuHun.Item64ID", I64, big},
        {"stUnlockItemWuHun.Item64ID", I64, big},
        {"stSendLockedItemWuHun.Item64ID", I64, big},
        {"stIntensifyEquip.EquipGuid", I64, big},
        {"stIntensifyEquipRet.EquipGuid", I64, big},
        {"stUpgradeEquip.guid", I64, big},
        {"stQueryPreciousEat.srcitem", F64, big},
        {"stQueryPreciousEat.destitem", F64, big},
        {"stQueryPreciousEvo.srcitem", F64, big},
        {"stQueryPreciousEvo.destitem", F64, big},
        {"stQueryPreciousEat_Ret.srcitemid", I64, big},
        {"stQueryTrainLX.itemid", I64, big},
        {"stQueryConvertLXAttr.itemid", I64, big},
        {"stQueryConverTLXAttrRet.itemid", I64, big},
        {"stQueryExtraction.itemID64", I64, big},
        {"stQueryPreciousUpgrade.srcitem", I64, big},
        {"stQueryPreciousAdvanced.srcitem", I64, big},
        {"stQueryInlayGem.nGemStone64ID", I64, big},
        {"stQueryPreciousSublime.srcItemID64", I64, big},
        {"stQueryPreciousSublime.needItemsID64", I64, big},
        {"stQueryGodWeaponMelt.itemID64", I64, big},
        {"stPlayerConsignmentData.dwOnlyId", I64, big},
        {"stConsignSellItem.i64id", I64, big},
        {"stConsignAddItem.i64ID", I64, big},
        {"stConsignAddItemRet.i64ID", I64, big},
        {"stConsignItem.tLeftTime", I64, big},
        {"stPetInstanceData._I64Guid", I64, big},
        {"stPetSoulData.petguid", I64, big},
        {"stWingYuhuaData.petguid", I64, big},
        {"stUpgradePetLevel._Petguid", I64, big},
        {"stSummonPet._Petguid", I64, big},
        {"stChangeAppearance._Petguid", I64, big},
        {"stPetCult.nPetguid", I64, big},
        {"stQueryPetSoulGrade.petguid", I64, big},
        {"stQueryPetSoulGrade_Ret.petguid", I64, big},
        {"stQueryWingYuhua.wingguid", I64, big},
        {"stQueryWingYuhua_Ret.wingguid", I64, big},
        {"stShiZhYLUpLvRet.exp", I64, big},
        // Temporary actor ids: one width, so that they compare equal across messages.
        {"stFightAttackSkill.target", U32, tmp},
        {"stFightSeeCast.attacker", U32, tmp},
        {"stFightSeeCast.target", U32, tmp},
        {"stFightSeeStatus.targetid", U32, tmp},
        {"stFightSeeStatus.masterid", U32, tmp},
        {"stFightStatusDissappear.dwtmpid", U32, tmp},
        {"stAddFStatusNotice.dwTmpId", U32, tmp},
        {"stMomentMoveSkillRet.tmpid", U32, tmp},
        {"stFight_HPMP_DLT_DIS.target", U32, tmp},
        {"stBroadCastAddHPMP.stCastInfo.target", U32, tmp},
        {"stBroadcastFightInfo.dwTmpId", U32, tmp},
        {"stTargetStatus.tmpid", U32, tmp},
        {"stSpecialDot.tmpid", U32, tmp},
        {"stFightSeeAttack.AttackerTmpID", U32, tmp},
        {"stFightSeeAttack.TargetTmpID", U32, tmp},
        {"stFightSeeAttack.stTargetWho", U32, tmp},
        {"stCurse.tempID", U32, tmp},
        {"stPKValueChange.dwTmpID", U32, tmp},
        {"stRecMemoirQuest.dwtmpid", U32, tmp},
        {"stFinMemoirQuest.dwtmpid", U32, tmp},
        // Fields that use -1 as a marker.
        {"stFightAttackSkill.dstX", I32, -1},
        {"stFightAttackSkill.dstY", I32, -1},
        {"stFightAttackSkill.dir", I32, -1},
        {"stFightSeeCast.dstX", I32, -1},
        {"stFightSeeStatus.ResidualTime", I32, -1},
        {"stStatusInfo.lefttime", I32, -1},
        {"stOnlineExpTab.oeminute", I32, -1},
        {"stOpenCityMasterUIRet.NextOpenTime", I32, -1},
        {"stQueryPreciousSublime.nLockAttr1ID", I32, -1},
        {"stQueryPreciousSublime.nLockAttr2ID", I32, -1},
        {"stQueryPreciousSublime.nLockAttr3ID", I32, -1},
    };
    for (const Row& r : rows) {
        const FieldDescriptor* f = field(r.path);
        ASSERT_NE(f, nullptr) << r.path;
        EXPECT_EQ(f->type(), r.kind) << r.path;
        // The mismatch is already recorded, so the row is skipped and the remaining rows still
        // run. Going on would be fatal for some types: a string field, for instance, would reach
        // the default branch, and reflection aborts when SetInt32 is used on it.
        if (f->type() != r.kind) continue;
        // The message is built from the field's own containing type, so a row needs nothing but a
        // path. For stBroadCastAddHPMP.stCastInfo.target that is a bare stCastInfo, without its
        // parent.
        auto sent = make(f->containing_type());
        auto* refl = sent->GetReflection();
        // Reflection treats Set and Get on a repeated field, or Add on a singular one, as a fatal
        // error. A repeated field therefore gets one element by Add and is read back at index 0.
        bool rep = f->is_repeated();
        // Switches on the C++ type, not the wire type, because that is what decides which
        // reflection accessor is allowed.
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT64:
                rep ? refl->AddInt64(sent.get(), f, r.value)
                    : refl->SetInt64(sent.get(), f, r.value);
                break;
            case FieldDescriptor::CPPTYPE_UINT64: {
                auto v = static_cast<uint64_t>(r.value);
                rep ? refl->AddUInt64(sent.get(), f, v) : refl->SetUInt64(sent.get(), f, v);
                break;
            }
            case FieldDescriptor::CPPTYPE_UINT32: {
                auto v = static_cast<uint32_t>(r.value);
                rep ? refl->AddUInt32(sent.get(), f, v) : refl->SetUInt32(sent.get(), f, v);
                break;
            }
            // Reached by the I32 rows alone: the other three kinds in the table have their own
            // case, and mismatched fields were skipped above.
            default: {
                // An int32 of -1 is sign-extended on the wire and takes ten bytes as a varint;
                // parsing must bring it back as -1.
                auto v = static_cast<int32_t>(r.value);
                rep ? refl->AddInt32(sent.get(), f, v) : refl->SetInt32(sent.get(), f, v);
            }
        }
        // Parsing into a second, new message makes sure that the value read below came from the
        // bytes and not from the object it was set on.
        auto got = make(f->containing_type());
        ASSERT_TRUE(got->ParseFromString(sent->SerializeAsString())) << r.path;
        auto* g = got->GetReflection();
        // Wide enough for every kind in the table, so a single comparison serves all the branches.
        int64_t back = 0;
        switch (f->cpp_type()) {
            case FieldDescriptor::CPPTYPE_INT64:
                back = rep ? g->GetRepeatedInt64(*got, f, 0) : g->GetInt64(*got, f);
                break;
            case FieldDescriptor::CPPTYPE_UINT64:
                back = static_cast<int64_t>(rep ? g->GetRepeatedUInt64(*got, f, 0)
                                                : g->GetUInt64(*got, f));
                break;
            case FieldDescriptor::CPPTYPE_UINT32:
                // Widening from uint32 keeps 4000000000 positive. The int32 branch after it widens
                // with the sign, so -1 stays -1.
                back = rep ? g->GetRepeatedUInt32(*got, f, 0) : g->GetUInt32(*got, f);
                break;
            default: back = rep ? g->GetRepeatedInt32(*got, f, 0) : g->GetInt32(*got, f);
        }
        EXPECT_EQ(back, r.value) << r.path;
    }
}

// Looks at the serialized bytes themselves. Both encodings carry the same number, but a reader
// that expects the other wire type doesn't fill the field and treats the data as unknown, so the
// two sides must agree on each field.
TEST(CombatItemsQuestsSchema, TreasureFeedAndEvolveIdsTravelFixedWidthOtherItemIdsAsVarints) {
    // Needs 61 bits, and a varint holds 7 bits per byte, so it takes nine bytes and ten with a
    // one-byte tag. The fixed form takes eight and nine with its tag, so the sizes differ too.
    const uint64_t id = (uint64_t{1} << 60) + 7;
    struct Row {
        const char* path;
        int wireType;  // 1 fixed 64-bit, 0 varint
    };
    const Row rows[] = {
        {"stQueryPreciousEat.srcitem", 1},         {"stQueryPreciousEat.destitem", 1},
        {"stQueryPreciousEvo.srcitem", 1},         {"stQueryPreciousEvo.destitem", 1},
        {"stQueryPreciousUpgrade.srcitem", 0},     {"stQueryPreciousAdvanced.srcitem", 0},
        {"stQueryExtraction.itemID64", 0},         {"stQueryInlayGem.nGemStone64ID", 0},
        {"stQueryPreciousSublime.srcItemID64", 0},
    };
    for (const Row& r : rows) {
        const FieldDescriptor* f = field(r.path);
        ASSERT_NE(f, nullptr) << r.path;
        auto m = make(f->containing_type());
        auto* refl = m->GetReflection();
        // Tells fixed64 from int64 by C++ type, since each needs its own accessor.
        if (f->cpp_type() == FieldDescriptor::CPPTYPE_UINT64) {
            f->is_repeated() ? refl->AddUInt64(m.get(), f, id) : refl->SetUInt64(m.get(), f, id);
        } else {
            auto v = static_cast<int64_t>(id);
            f->is_repeated() ? refl->AddInt64(m.get(), f, v) : refl->SetInt64(m.get(), f, v);
        }
        std::string bytes = m->SerializeAsString();
        // With nothing serialized there would be no tag to look at, so the row must stop here.
        ASSERT_FALSE(bytes.empty()) << r.path;
        // With one field set, the output starts with that field's tag, which is number * 8 + wire
        // type. Field 2 as fixed64 gives 17: 17 >> 3 is 2 and 17 & 7 is 1. The cast prevents a
        // negative value where char is signed. Reading one byte is enough for field numbers 1 to
        // 15; a higher number spreads its tag over more bytes.
        auto tag = static_cast<unsigned char>(bytes[0]);
        EXPECT_EQ(tag >> 3, f->number()) << r.path;
        EXPECT_EQ(tag & 7, r.wireType) << r.path;
        if (r.wireType == 1) {
            EXPECT_EQ(bytes.size(), 9u) << r.path;  // tag and eight bytes
        }
    }
}

// Guards against flattening: a nested type has to stay inside its parent, and the fields of each
// have to stay on their own side. The second half then uses the generated classes to send one
// nested entry.
TEST(CombatItemsQuestsSchema, NestedFieldsStayWithTheNestedType) {
    struct Row {
        const char* parent;
        const char* nested;
        // Counts the parent's own fields only. stBroadCastAddHPMP has 1, its list of infos, while
        // the 4 fields of an entry count for stCastInfo.
        int parentFields;
        int nestedFields;
    };
    const Row rows[] = {
        {"stBroadCastAddHPMP", "stCastInfo", 1, 4},
        {"stPersonalCpinfo", "CpInfo", 2, 3},
        {"stTowerofBabelSweepRet", "DropItemInfo", 5, 2},
        {"stPetCultData", "stPropData", 2, 2},
    };
    for (const Row& r : rows) {
        const Descriptor* p = type(r.parent);
        // A nested type is found by its parent's name, a dot and its own name; the bare name is
        // looked up further down and must find nothing.
        const Descriptor* n = type(std::string(r.parent) + "." + r.nested);
        ASSERT_NE(p, nullptr) << r.parent;
        ASSERT_NE(n, nullptr) << r.nested;
        // Comparing pointers is enough, because a descriptor pool holds one descriptor object for
        // each type.
        EXPECT_EQ(n->containing_type(), p);
        EXPECT_EQ(type(r.nested), nullptr) << r.nested << " must not be a top-level type";
        EXPECT_EQ(p->field_count(), r.parentFields) << r.parent;
        EXPECT_EQ(n->field_count(), r.nestedFields) << r.nested;
    }

    netData::stBroadCastAddHPMP heals;
    auto* e = heals.add_infos();
    // Above the int32 range, so this also shows that a temporary id survives inside a nested
    // entry.
    e->set_target(4000000001u);
    e->set_cbalancetype(2);
    e->set_dlthp(350);
    netData::stBroadCastAddHPMP got;
    ASSERT_TRUE(got.ParseFromString(heals.SerializeAsString()));
    ASSERT_EQ(got.infos_size(), 1);
    EXPECT_EQ(got.infos(0).target(), 4000000001u);
    EXPECT_EQ(got.infos(0).cbalancetype(), 2);
    EXPECT_EQ(got.infos(0).dlthp(), 350);
    // dltmp was not set, and the receiver can tell that apart from a change of 0.
    EXPECT_FALSE(got.infos(0).has_dltmp());
}

// The constants are used through the generated C++ code, so a renamed or removed one breaks the
// build and a renumbered one fails here. The numbers are what travels, which makes them part of
// the protocol.
TEST(CombatItemsQuestsSchema, NamedEnumerationValuesReadByName) {
    EXPECT_EQ(netData::stEquipTitleRet::em_succ, 0);
    EXPECT_EQ(netData::stEquipTitleRet::em_errnoused, 3);
    EXPECT_EQ(netData::stPlayerTitle::ETS_NONE, 0);
    EXPECT_EQ(netData::stPlayerTitle::ETS_GOT, 2);
    EXPECT_EQ(netData::stQueryInlayGem::EC_HASGEM, 5);
    EXPECT_EQ(netData::stQueryInlayGem::EC_NOTKING, 9);
    EXPECT_EQ(netData::stIndentifyItemRet::EC_UNKNOW, 5);
    EXPECT_EQ(netData::stActiveRideRet::EC_HADGOT, 2);
    EXPECT_EQ(netData::stActiveRideRet::EC_ETC, 4);
    EXPECT_EQ(netData::stRideStatusChange_Ret::EC_NORIDE, 1);
    EXPECT_EQ(netData::stQueryRideEat_Ret::EC_MUSTUPGRADE, 4);
    EXPECT_EQ(netData::stQueryActiveShiZh_Ret::EC_NOID, 1);
    EXPECT_EQ(netData::stShiZhYLUpLvRet::EC_Index_Error, 2);
    EXPECT_EQ(netData::stShiZhYLUpLvRet::EC_MAXLV, 4);
    EXPECT_EQ(netData::stQueryChangePKMode_Ret::PK_MAPFORBID, 3);
    EXPECT_EQ(netData::stClanQuestInfoPB::QS_RWDGOT, 3);
    EXPECT_EQ(netData::stClanQuestInfoPB::QS_END, 4);
    // The biography replies succeed with different codes.
    EXPECT_EQ(netData::stRecMemoirQuest::REC_SUCC, 0);
    // Success is 1 here but 0 in stRecMemoirQuest, so code that handles both replies can't use one
    // shared test for success.
    EXPECT_EQ(netData::stFinMemoirQuest::FIN_SUCC, 1);
    EXPECT_EQ(netData::stRecMemoirQuest::OTHER, 6);
    EXPECT_EQ(netData::stFinMemoirQuest::NON_NPC, 5);
    ASSERT_NE(type("stQueryRideEat_Ret"), nullptr);
    EXPECT_NE(type("stQueryRideEat_Ret")->FindEnumTypeByName("Error_Code"), nullptr);

    // The pet result codes: 31 values, none numbered 29.
    const auto* pet = DescriptorPool::generated_pool()->FindEnumTypeByName("netData.emPetErrCode");
    // This enumeration belongs to the netData package and not to a message, so the pool finds it
    // by its package name and its constants are used below without a message in front.
    ASSERT_NE(pet, nullptr);
    // Fits a run from 0 to 31 with one gap: 32 numbers less 29 leaves 31.
    EXPECT_EQ(pet->value_count(), 31);
    // Keeps the gap open: closing it would move 30 and 31, the two wing grade results checked
    // below.
    EXPECT_EQ(pet->FindValueByNumber(29), nullptr);
    EXPECT_EQ(netData::WING_BLESSSUCC, 28);
    EXPECT_EQ(netData::WING_GRADE_FAIL, 30);
    EXPECT_EQ(netData::WING_GRADE_SUCC, 31);

    // The one result field typed as its enumeration reads EC_SUCC when absent.
    netData::stIndentifyItemRet ret;
    ASSERT_TRUE(ret.ParseFromString(""));
    // For an unset enumeration field protobuf returns the declared default or, if there is none,
    // the first value listed, so reordering the enumerators could change what this reads.
    EXPECT_EQ(ret.code(), netData::stIndentifyItemRet::EC_SUCC);
    // For a known code an int32 field would put the same varint on the wire, so it takes a look at
    // the descriptor to tell the two declarations apart.
    EXPECT_EQ(field("stIndentifyItemRet.code")->type(), FieldDescriptor::TYPE_ENUM);
    EXPECT_EQ(field("stIndentifyItemRet.Item64ID")->type(), FieldDescriptor::TYPE_INT64);
}

// Checks the number of enumerators in each message's own enumeration, without naming them. It
// completes the test above: stEquipTitleRet has 0 and 3 pinned there and a count of 4 here, so
// adding or dropping a value shows up even if no constant above mentions it.
TEST(CombatItemsQuestsSchema, UnnamedResultEnumerationsKeepTheirValueCount) {
    struct Row {
        const char* message;
        int values;
    };
    const Row rows[] = {
        {"stQueryDownloadPrize", 4},
        {"stSkillBreakThroughRet", 5},
        {"stQueryEnterGJMapRet", 8},
        {"stQueryEnterForbidArea_Ret", 8},
        {"stClanHelpMove", 6},
        {"stForbidArea_QueryPrize_Ret", 5},
        {"stQuestCopyRet", 6},
        {"stQueryFanstasyChoose", 5},
        {"stQueryFlopReward", 5},
        {"stQueryFantasyFlee", 5},
        {"stQueryFanstasyEnter", 6},
        {"stQueryChestBoxReward", 4},
        {"stActivePlayerTitle", 5},
        {"stHyueTotalUpLvRet", 5},
        {"stUpGradeSkillValueRet", 10},
        {"stTowerofBabelSweepRet", 5},
        {"stGetPCFirstAward", 3},
        {"stQueryRaceJFexhcange_Ret", 4},
        {"stQueryBuyRaceTimes_Ret", 3},
        {"stQueryDoRace_Ret", 5},
        {"stQueryReceivePrizeRet", 6},
        {"stSweepPerCopyRet", 7},
        {"stQueryGetFTFirstAward", 4},
        {"stQueryGetMasterAwardsRet", 5},
        {"stQueryUpgradeWuhunValueRet", 12},
        {"stLockItemWuHun", 5},
        {"stUnlockItemWuHun", 4},
        {"stQueryCopyEnter_Ret", 9},
        {"stQueryCopyAward_Ret", 5},
        {"stQueryResetInsRet", 5},
        {"stIntensifyEquipRet", 9},
        {"stUpgradeEqupRet", 14},
        {"stInlayMagicItem", 6},
        {"stUpgradeStragatem", 5},
        {"stSetActiveSkill", 3},
        {"stUpdateWuhun", 5},
        {"stIndentifyItemRet", 6},
        {"stQueryXilianRet", 11},
        {"stQueryPreciousEat_Ret", 7},
        {"stQueryTrainLX_Ret", 7},
        {"stQueryConverTLXAttrRet", 5},
        {"stQueryPreciousEvo_Ret", 11},
        {"stQueryEvoSkill_Ret", 6},
        {"stQueryDoEnchant_Ret", 12},
        {"stEnchantConvertRet", 3},
        {"stExtractionRet", 3},
        {"stPreciousUpgradeRet", 4},
        {"stPreciousAdvancedRet", 5},
        {"stQueryInlayGem", 10},
        {"stQueryRemoveGem", 4},
        {"stPreciousSublimeRet", 8},
        {"stQueryGodWeaponMeltRet", 3},
        {"stQueryGodWeaponStrengthRet", 10},
        {"stQueryLianDanRet", 4},
        {"stUseDanYaoRet", 4},
        {"stActPetSkillRet", 4},
        {"stUpgradeJBSkillRet", 8},
        {"stChangeAppearanceRet", 3},
        {"stQueryPetSoulGrade_Ret", 6},
        {"stActiveRideRet", 5},
        {"stRideStatusChange_Ret", 3},
        {"stQueryRideEat_Ret", 6},
        {"stQueryRideGrade_Ret", 7},
        {"stQueryExperienceRet", 6},
        {"stQueryExperienceQuickRet", 5},
        {"stQueryExperienceBuyTimesRet", 3},
        {"stQueryExperienceRestRet", 6},
        {"stQueryExperienceRewardRet", 5},
        {"stGradeRideStar_Ret", 5},
        {"stQueryWingYuhua_Ret", 8},
        {"stQueryFlyAttrRide_Ret", 6},
        {"stQueryActiveShiZh_Ret", 4},
        {"stYunLingRet", 4},
        {"stReplaceAttriRet", 6},
        {"stQueryRecoverRet", 2},
        {"stShiZhDecomposeRet", 4},
        {"stShiZhYLUpLvRet", 5},
        {"stShiZhDressRet", 5},
        {"stBattleTowerFloorRwdRet", 5},
        {"stRollLifeRet", 9},
        {"stBattleTowerSaodangRet", 6},
        {"stQueryChangePKMode_Ret", 4},
        {"stGetDailyRewardsRet", 5},
        {"stLNTargetAWard", 4},
        {"stRecMemoirQuest", 6},
        {"stFinMemoirQuest", 6},
        {"stClanQuestInfoPB", 5},
        {"stGetCQuestRwdRet", 5},
        {"stAcceptClanQuestRet", 4},
        {"stCQuestCollecFinish", 1},
        {"stNotifySavePlotStepRet", 5},
        {"stRollQuestInfo", 3},
        {"stRollQuestGetReward_Ret", 4},
        {"stTryAcceptClanQuestRet", 4},
        {"stEquipTitleRet", 4},
        {"stPlayerTitle", 3},
    };
    for (const Row& r : rows) {
        const Descriptor* d = type(r.message);
        ASSERT_NE(d, nullptr) << r.message;
        // Must stop the test on failure, as the next lines read enumeration 0. Enumerations
        // declared inside nested messages aren't part of this count.
        ASSERT_EQ(d->enum_type_count(), 1) << r.message;
        EXPECT_EQ(d->enum_type(0)->value_count(), r.values) << r.message;
        // Enumerations never share a name with a field of their message.
        EXPECT_EQ(d->FindFieldByName(d->enum_type(0)->name()), nullptr) << r.message;
    }
}

// Checks what the command table holds for each pair of numbers, in both directions. Where a type
// is shared, one message serves as request and reply or serves several commands, so changing it
// affects each of those rows.
TEST(CombatItemsQuestsSchema, CommandRowsThatShareTypesOrTravelWithoutBody) {
    using netdata_table::Direction;
    // For each command: the type sent by the client and the one sent by the server; "-" a
    // command without body, "" no row in that direction.
    struct Row {
        // The two halves of a command number: a is the low byte and b the high byte, so each has
        // to stay below 256.
        int a, b;
        const char* c2s;
        const char* s2c;
    };
    const Row rows[] = {
        {2, 87, "stQueryDownloadPrize", "stQueryDownloadPrize"},
        {2, 105, "stClanHelpMove", "stClanHelpMove"},
        {2, 132, "stQueryFlopReward", "stQueryFlopReward"},
        {2, 133, "stQueryFlopReward", ""},
        {2, 125, "stForbidAreaOpenUI", ""},
        {2, 150, "stActivePlayerTitle", "stActivePlayerTitle"},
        {2, 158, "-", ""},
        {2, 215, "stOnlineExpTab", "stOnlineExpTab"},
        {9, 53, "stWantedQuestReward", "stWantedQuestReward"},
        {7, 8, "stFightAttackSkill", "-"},
        {7, 20, "stAutoKillMonster", "stAutoKillMonster"},
        {7, 69, "stGetPCFirstAward", "stGetPCFirstAward"},
        {7, 76, "stQueryBuyRaceTimes_Ret", ""},
        {7, 77, "", "stQueryBuyRaceTimes_Ret"},
        {7, 81, "stQueryRaceTop3_Ret", ""},
        {7, 82, "", "stQueryRaceTop3_Ret"},
        {7, 70, "stQueryRaceUI", ""},
        {7, 85, "stQueryRaceUI", ""},
        {7, 35, "stCityMasterClanInfo", ""},
        {7, 36, "stCityMasterClanInfo", ""},
        {7, 38, "stBalanceInfo", ""},
        {7, 48, "", "stBalanceInfo"},
        {7, 49, "stBalanceInfo", ""},
        {7, 41, "stRefreshTopPlayerKillInfo", ""},
        {7, 42, "", "stRefreshTopPlayerKillInfo"},
        {7, 39, "", "stQueryReceivePrizeRet"},
        {7, 50, "", "stQueryReceivePrizeRet"},
        {7, 91, "-", "stQueryGetFTFirstAward"},
        {7, 51, "InsStatus", ""},
        {20, 34, "InsStatus", ""},
        {20, 6, "stQueryCopyAward", "stQueryCopyAward"},
        {20, 85, "", "stSendGoldCloneMonGoldMsg"},
        {18, 13, "stLockItemWuHun", "stLockItemWuHun"},
        {18, 23, "stUpdateWuhun", "stUpdateWuhun"},
        {18, 46, "stQueryInlayGem", "stQueryInlayGem"},
        {19, 21, "stPetCult", "stPetCult"},
        {19, 66, "-", ""},
        {19, 67, "", "stQueryCanActiveRet"},
        {19, 81, "-", ""},
        {19, 82, "-", ""},
        {9, 21, "stRecMemoirQuest", "stRecMemoirQuest"},
        {9, 22, "stFinMemoirQuest", "stFinMemoirQuest"},
        {9, 59, "stNewLoopFinish", "stNewLoopFinish"},
        {9, 67, "stGetBranchAward", "stGetBranchAward"},
        {9, 75, "stLNTargetAWard", "stLNTargetAWard"},
        {9, 93, "-", ""},
        {9, 94, "-", ""},
        {26, 8, "", "stSendNoticeMsgToPlayer"},
    };
    // Gathers the type names that the table has for a command in one direction. They are kept in a
    // vector, so a duplicate row would show up as a second element and fail the comparison.
    auto typesOf = [](int a, int b, Direction dir) {
        std::vector<std::string> out;
        // Joins the halves into the 16-bit key. Row {20, 85} gives 85 * 256 + 20 = 21780. With a
        // up to 255 and b up to 255 the result is at most 65535, so the cast loses nothing.
        for (auto* e : netdata_table::lookupCommand(static_cast<uint16_t>(b * 256 + a), dir)) {
            // A row without a type name becomes "-", which keeps a command without body apart from
            // a command with no row, whose list stays empty.
            out.push_back(e->type.empty() ? "-" : e->type);
        }
        return out;
    };
    // Turns a table cell into the list that typesOf must return: no element for an empty cell,
    // otherwise exactly one. For {7, 8} the client side expects {"stFightAttackSkill"} and the
    // server side {"-"}.
    auto expect = [](const char* t) {
        return std::string(t).empty() ? std::vector<std::string>{} : std::vector<std::string>{t};
    };
    for (const Row& r : rows) {
        std::string cmd = std::to_string(r.a) + "-" + std::to_string(r.b);
        // Both directions are compared for every row, so an empty cell is a check as well: {2,
        // 133} fails if the table gains a server row for that command.
        EXPECT_EQ(typesOf(r.a, r.b, Direction::ClientToServer), expect(r.c2s)) << cmd;
        EXPECT_EQ(typesOf(r.a, r.b, Direction::ServerToClient), expect(r.s2c)) << cmd;
    }
}
