// The shared structures and the login, bag, trade, mail, world-logic and relation families:
// their message types under their exact names, the field numbers and types the server fixes,
// spellings that differ between messages, nested types, result enumerations, id widths, and
// the command rows of these families.
#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SchemaLookup.h"
#include "about_logic_1.pb.h"
#include "about_login.pb.h"
#include "about_package.pb.h"
#include "about_relation.pb.h"
#include "proto/CommandTable.h"

using google::protobuf::EnumDescriptor;
using netdata_table::Direction;
using namespace schema_lookup;

namespace {

// Compares the compiled protobuf schema and the command table with expectations written out as
// tables. Most tests walk an array of rows, look up a descriptor by name through the helpers of
// SchemaLookup.h, and compare names, numbers or types; a few also send real messages through
// serialize and parse. Lookups that are dereferenced later are guarded by ASSERT, which ends that
// test at the first missing name, while plain comparisons use EXPECT and report every mismatch.
// The descriptors belong to the generated pool and are shared, read-only data, so the tests do not
// depend on each other's order.
void collect(const Descriptor* d, std::set<std::string>& out) {
    // Cuts the package prefix but keeps the parent: "netData.stOfflineAward.stOfflineItem" becomes
    // "stOfflineAward.stOfflineItem", the form used in the tables.
    out.insert(d->full_name().substr(std::string("netData.").size()));
    for (int i = 0; i < d->nested_type_count(); ++i) collect(d->nested_type(i), out);
}

// Tests the C++ type, not the declared one, so fixed and zigzag encodings count as integers too.
// Enumerations are included because they travel as varints like plain integers.
bool isInteger(const FieldDescriptor* f) {
    switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
        case FieldDescriptor::CPPTYPE_UINT32:
        case FieldDescriptor::CPPTYPE_INT64:
        case FieldDescriptor::CPPTYPE_UINT64:
        case FieldDescriptor::CPPTYPE_ENUM: return true;
        default: return false;
    }
}

// Packs a command written a-b into one number with a in the low byte: cmd(2, 55) is 55 * 256 + 2 =
// 14082. Both parts must lie in 0 to 255, or they spill into each other or are cut by the cast.
uint16_t cmd(int a, int b) { return static_cast<uint16_t>(b * 256 + a); }

}  // namespace

// The comparison is exact in both directions, so adding a message, an enumeration or an import to
// one of these .proto files means extending its row here.
TEST(BaseLoginWorldSchema, EachFamilyDeclaresExactlyItsTypesAndImportsOnlyWhatItUses) {
    struct Row {
        const char* family;
        // True demands baseStructs.proto as the one direct import; false demands no import at all.
        bool importsBase;
        const char* enums;  // top-level enumerations
        const char* types;  // message types, nested ones as Parent.Nested
    };
    // The type lists are split at white space, and adjacent literals join without a separator, so
    // each continued line has to end in a space. Without it "stItem " and "stSkillInfo" would
    // merge into one unknown name.
    const Row rows[] = {
        {"baseStructs", false, "",
         "stSelectPlayerInfo stLoginToken stTemEquipItem stCretFeature stAbility stItem "
         "stSkillInfo ItemNPCInfo stWuHunDataInfo CopyInfoExt PlayerSMShopItems "
         "stBaseItemInfo stBaseAttrInfo SingleRideInfo"},
        {"about_login", true, "",
         "stUserPreLogin stUserRetPreLogin stPhoneLogin stUserLoginRet stUserUpdateToken "
         "stCreatePlayerCmd stCreatePlayerCmdRet stUpdateUserList stUserSelPlayer "
         "stUserSelPlayerRet stUserReLoginGameSvr stUserReLoginRet stBlockingPlayer"},
        {"about_package", true, "emItemCellType",
         "stCretPackCellCountS stCretItems stCretUpdateItem stCretDeleteItem stCretUseItemRet "
         "stCretWearItem stCretWearItemRet stPickupItem stPickupItemRet stItemUseCdInfo "
         "stItemUseCdInfo.itemUCd stResortBag stWearAllEquip stCretWearAllEquipRet "
         "stOneKeyResolveItemRet stOneKeyResolveItemRet.ResolveItemInfo stActiveWeaponChange "
         "stBatchUseItem stQueryGiftInfo stGetGiftByIndex stCretSplitItem stQueryOpenStore "
         "stQueryOpenStoreRet stCretStorageItem stCretGetBackItem stBuyStorRet "
         "stTakeOffPrecious stTakeOffPreciousRet stTakeOffGodWeapon stTakeOffGodWeaponRet "
         "stShowItemPanel stOneKeyResolveItem"},
        {"about_trade", true, "",
         "stRapidSell stBulkSaleRet stToNpcVisit stToNpcCancel stClientMallItem "
         "stMallGetAllItemRet stMallBuyItem stHotMallItem stHotMallItemRet "
         "stAskFreshHotItemRet stBuyItemInNpc stFreshSigleGoods stExchangeItemResult "
         "stBatchExchangeItem stSMShopPlayer stSMShopBuyItem stSMShopBuyItem_Ret "
         "stQuickBuyItem stSellItem stQueryGetSelledItem stQueryGetSelledItemRet "
         "stQueryBuySelledItem stQueryBuySelledItemRet stQueryTransmove stBulkSale "
         "stRequestExchangeItem"},
        {"about_mail", false, "",
         "stMailQuery stMailSummary stMailQueryRet stMailItem stMailDetail stMailGetNewMail "
         "stMailQueryDetail stMailQueryDetailRet stMailGetItem stMailGetItemRet stCleanMails "
         "stCleanMailOk stDelReadMailReq stMailSendNewMailInter stDelReadMailRet "
         "stAddItemSendNoticeFromG stSqlExecutedSuccess stAddMailItemsFromBuffOk "
         "stMailDeleteMail stMailHadItemNoGet stDeleteMailOk stMailReqDelete stRemoveMail "
         "stCleanMailsRet stCleanMailHaveItemsRet stMailCleanInfo "
         "stAddItemIntoPackageBuffOfClean stAddItemIntoPackageSuccOfClean"},
        {"about_logic_1", true, "ValueChangeType",
         "stMainPlayerChangeMap stCretChangeFeature stMapCreateCret stMapRemoveCret "
         "stCretMove stCretMoveRet stCretCharBase stCretValueChange stCertAbility "
         "stCretGetUseItem stSkillInfoClient stHealthChange stCretLifestateChange stCretChat "
         "stPlayerDie stSeeDropItem stBeforeSpaceMove stAfterSpaceMove stQueryFlyMove "
         "stQueryFlyMoveRet stEquipIntensifyRet stEquipIntensifyUpdate stCretNpcChat "
         "stChangeGameSvrCmd stSendEnterMapErrorInfo stSendOffLineEXP stCretChangeName "
         "stSkillDrug stSkillDrugRet stEquipIntensifyReq stNoticeScene stSendClanMsgSuperSrv "
         "stClanSkillChangeLevel stUpdateRunned stAddInRunned stAddInRunnedRet"},
        {"about_logic_2", false, "",
         "stChatNotice stVipDayTimes stInstanceMonsterCounter stRealmPracticePanel_Req "
         "stRealmPracticePanle_Ret stRealmPracticeChallengeInstance stNoticeInstanceTime "
         "stRealmPracticeInstanceComplete stQueryRealmLevelUp stQueryRealmLevelUpRet "
         "stSendPlayerRealmProperty stQueryAddRealmSkillPoint stQueryResetRealmSkillPoint "
         "stQueryResetRealmSkillPointRet stVipLevelYB stVipAwardInfo stVipLevelAward "
         "stVipLevelAwardRet stQueryGetBossInfo stBossManage stQueryGetBossInfoRet "
         "stSendCurBoosRoomInfo stBossBorithNoticeGo stBossBorithNoticeGoCheck "
         "stSendExpendBoaaShowBox stChangeStrong stQueryEnterInsSpe stQueryEnterInsRet "
         "stQueryBuyInsTimeRet stInstanceMapLeftTimeNotice stInsBattleResult "
         "stQueryInsFirstPrizeStatus stQueryInsFirstPrizeStatusRet stClientGotGateInfo "
         "stClientPayForGate stSoulBloodBroadCast stAchievementInfo stClientAchievementInfo "
         "stQueryAchievementPrize stQueryAchievementPrize_Ret stQueryOneKeyAchi "
         "stQueryOneKeyAchi_Ret"},
        {"about_logic_3", true, "",
         "stCretCharModel stBroadDieReliveCD stMomentMove stSeeGroundEvt SingleBossRoolInfo "
         "stBossRoomRank stZhuizongUIReq stZhuizongUIRet stZhuizongRetUserInfoSTG "
         "stCretViewPlayer stViewBaseProperty stSimpleFeature stCretViewPlayerInfoRet "
         "stHumanRankInfo stQueryRank stQueryRank_Ret stQueryMyRank_Ret stRankFush "
         "stRankFushTime stCretUserConfig stReportInsStep stAllFunction stFuncOpenNotice "
         "stOfflineAward stOfflineAward.stOfflineItem stOfflineAwardOper "
         "stOfflineAwardOperRet stCretGetChatItemMsg stCretGetChatItemMsgRet"},
        {"about_relation", false, "emListType",
         "stRelationInfo stFindResult stRelationGetList stRelationGetListRet stRelationAdd "
         "stRelationAddRet stRelationAddQuery stRelationAddAnswerQuery "
         "stRelationAddAnswerQueryRet stRelationListAddorChange stRelationListDelete "
         "stRelationDeleteRet stRelationSearchFriend stRelationSearchFriendRet "
         "stRelationChangeAutograph stRelationDelete stUpadateRelationState stAddEnemyQuery "
         "stRelationQuest stFriendInfo stRelationBatchDelete stSuperFushFriend "
         "stNoticeLevelUp stRequireFriendsReq stRequireFriendsRet stRequireFriendsAll "
         "stAddFriendsGTS stAddFriendsRetSGC stRelationBatchDeleteRet stRelationOpenChatBox "
         "stRelationChatBoxRet stRelationCloseChatBox"},
    };
    for (const Row& r : rows) {
        // The generated pool knows the files whose generated code is linked into this program; a
        // family left out of the link comes back as null.
        const FileDescriptor* f =
            DescriptorPool::generated_pool()->FindFileByName(std::string(r.family) + ".proto");
        // Ends the whole test, so the families after a missing one are not looked at in that run.
        ASSERT_NE(f, nullptr) << r.family;
        std::set<std::string> got;
        for (int i = 0; i < f->message_type_count(); ++i) collect(f->message_type(i), got);
        auto list = words(r.types);
        // Sets ignore order and repeats, so the list need not follow the order of declaration, and
        // a failure prints the missing as well as the extra names.
        EXPECT_EQ(got, std::set<std::string>(list.begin(), list.end())) << r.family;
        std::set<std::string> enums;
        // Enumerations nested in messages do not appear here;
        // ResultEnumerationsKeepTheirValueCounts deals with those.
        for (int i = 0; i < f->enum_type_count(); ++i) enums.insert(f->enum_type(i)->name());
        // An empty string splits into no words, so a row with "" demands that the file has no
        // top-level enumeration.
        auto wantEnums = words(r.enums);
        EXPECT_EQ(enums, std::set<std::string>(wantEnums.begin(), wantEnums.end())) << r.family;
        std::set<std::string> imports;
        // Direct imports only; what baseStructs.proto might import itself would not show up in
        // this set.
        for (int i = 0; i < f->dependency_count(); ++i) imports.insert(f->dependency(i)->name());
        std::set<std::string> wantImports;
        if (r.importsBase) wantImports.insert("baseStructs.proto");
        EXPECT_EQ(imports, wantImports) << r.family;
    }
}

// The fields whose number and type the server's schema fixes, written as declarations;
// "integer" stands for any integer type.
TEST(BaseLoginWorldSchema, FieldsWithKnownNumbersKeepTheirNumberLabelAndType) {
    // The declarations are plain text taken apart at run time, so a slip in their form shows as a
    // failing test and not as a compile error.
    struct Row {
        const char* message;
        const char* fields;
    };
    // A row need not name all fields of its message: fields it leaves out are not checked, and
    // extra ones do not fail.
    const Row rows[] = {
        {"stSelectPlayerInfo",
         "optional bytes szName = 1; optional uint32 nLevel = 2; optional uint32 dwmapid = 3;"
         "optional uint32 sex = 4; repeated uint32 equipPart = 5; optional int64 dwUserOnlyId = 6;"
         "optional uint32 btisdel = 7; optional uint32 posdeltime = 8;"
         "optional uint32 lastlogintime = 9; optional uint32 remaindeltime = 10;"
         "optional integer oldzoneid = 11;"},
        {"SingleRideInfo",
         "optional int32 rideid = 1; optional int32 ridelev = 2; optional int32 nowexp = 3;"
         "optional int32 flylev = 4; repeated int32 flyvalue = 5;"},
        {"stUserPreLogin", "optional uint32 dwCheckCode = 1; optional uint32 fclientver = 2;"},
        {"stUserRetPreLogin",
         "optional uint32 fsvrver = 1; optional uint32 passkey1 = 2; optional uint32 passkey2 = 3;"
         "optional int32 encodetype = 4; repeated uint32 m_key = 5;"},
        {"stPhoneLogin", "optional bytes szAccount = 1;"},
        {"stCretPackCellCountS", "optional int32 btBagType = 1; optional uint32 btBagCount = 2;"},
        {"stCretItems",
         "optional int32 btPosition = 1; optional int32 btOpenCount = 2;"
         "optional integer dwSortCD = 3;"},
        {"stRapidSell", "optional int64 i64ItemId = 1;"},
        {"stBulkSaleRet", "optional uint32 retCode = 1;"},
        {"stBulkSale", "repeated int64 i64ItemIds = 1;"},
        {"stToNpcVisit",
         "optional uint32 dwtmpid = 1; optional int32 xDes = 2; optional int32 yDes = 3;"
         "optional uint32 chooseidx = 4;"},
        {"stMailSummary",
         "optional uint32 dwMailID = 1; optional bytes szSenderName = 2;"
         "optional bytes szTitle = 3; optional bool boRead = 4; optional bool boAccessory = 5;"
         "optional uint32 tSendTime = 6;"},
        {"stMailQueryRet", "optional int32 errorcode = 1; repeated stMailSummary mails = 2;"},
        {"stMainPlayerChangeMap",
         "optional int32 mapid = 1; optional int32 ncurx = 2; optional int32 ncury = 3;"
         "optional int32 m_byDefaultFace2 = 4; optional uint32 dwTmpId = 5;"
         "optional uint32 dir = 6;"},
        {"stChatNotice",
         "optional bytes SrcName = 1; optional bytes EventName = 2; optional int64 OnlyId = 3;"
         "optional uint32 monid = 4; optional uint32 dwTime = 5; optional uint32 nRushID = 6;"
         "optional uint32 nKillPlayers = 7; optional int32 btChatLevel = 8;"
         "optional int32 btBoardType = 9; optional uint32 itemid = 10;"
         "optional integer guid = 11;"},
        {"stAllFunction", "repeated uint32 funcIds = 1;"},
        {"stFuncOpenNotice", "repeated uint32 funcID = 1;"},
        {"stOfflineAward", "optional uint32 offlineTime = 1; optional integer offlineExp = 2;"},
        {"stOfflineAward.stOfflineItem",
         "optional uint32 itemId = 1; optional uint32 itemNum = 2;"},
        {"stRelationInfo",
         "optional bytes szName = 1; optional uint64 dwOnlyId = 2; optional uint32 dwJob = 3;"
         "optional uint32 btSex = 4; optional uint32 btState = 5; optional uint32 dwOnlineLvl = 6;"
         "optional uint32 dwLevel = 7; optional int32 vipLevel = 8;"
         "optional bytes szSignature = 9;"},
    };
    for (const Row& r : rows) {
        const Descriptor* d = type(r.message);
        ASSERT_NE(d, nullptr) << r.message;
        std::string decls = r.fields;
        // Splits "optional bytes szName = 1; optional uint32 nLevel = 2;" at the semicolons. No
        // space is needed after a semicolon, because each piece is split into words on its own.
        std::istringstream in(decls);
        for (std::string decl; std::getline(in, decl, ';');) {
            auto w = words(decl);
            // Skips a piece of white space alone, such as one between two semicolons, which would
            // otherwise fail the count of five.
            if (w.empty()) continue;
            // The five words are label, type, name, the equals sign and the number. "szName=1"
            // without spaces would give three words, and the indexing below would run past the
            // end, so the check has to stop the test.
            ASSERT_EQ(w.size(), 5u) << decl;
            const std::string& label = w[0];
            const std::string& kind = w[1];
            const std::string& name = w[2];
            const FieldDescriptor* f = d->FindFieldByName(name);
            ASSERT_NE(f, nullptr) << r.message << "." << name;
            // The field number is what identifies a value on the wire. Renumbering a field would
            // still compile, but a peer with the old number would no longer find the value, which
            // is why it is pinned here.
            EXPECT_EQ(f->number(), std::stoi(w[4])) << r.message << "." << name;
            // Only "repeated" is told apart; every other label stands for a field that is not
            // repeated.
            EXPECT_EQ(f->is_repeated(), label == "repeated") << r.message << "." << name;
            if (kind == "integer") {
                // Width and sign are left open for these fields, so int32 and uint64 both pass.
                EXPECT_TRUE(isInteger(f)) << r.message << "." << name;
            } else if (f->message_type()) {
                // For a message field type_name() just says "message", so the name of the message
                // type is compared, as with "stMailSummary" for mails in stMailQueryRet.
                EXPECT_EQ(f->message_type()->name(), kind) << r.message << "." << name;
            } else {
                // type_name() is the declared scalar type, so uint32 and fixed32 differ here
                // although both are uint32_t in C++. They are encoded differently, so the
                // distinction matters on the wire.
                EXPECT_EQ(f->type_name(), kind) << r.message << "." << name;
            }
        }
    }
}

// The generated C++ accessors are lower case, set_dwtmpid for dwTmpID and dwTmpId alike, so
// ordinary code compiles with either spelling. Only the descriptor shows the difference, and it
// matters to code that reaches fields by name.
TEST(BaseLoginWorldSchema, SpellingsOfTheServerAreKeptApart) {
    // Each field as its message spells it, and the neighbour spelling that must not be there.
    struct Row {
        // Written "stMsg.field"; field() splits at the last dot and returns null if the type or
        // the field is unknown.
        const char* path;
        // A bare field name, looked up in the same message as path.
        const char* other;
    };
    // Several pairs mirror each other, such as dwTmpID in stMapCreateCret and dwTmpId in
    // stMapRemoveCret. Making them uniform on either side would break one row of the pair.
    const Row rows[] = {
        {"stMapCreateCret.dwTmpID", "dwTmpId"},
        {"stMapRemoveCret.dwTmpId", "dwTmpID"},
        {"stCretChangeFeature.dwTmpId", "dwTmpID"},
        {"stAfterSpaceMove.dwTmpID", "dwTmpId"},
        {"stBeforeSpaceMove.dwTmpid", "dwTmpId"},
        {"stHealthChange.dwtmpid", "dwTmpId"},
        {"stBroadDieReliveCD.tmpId", "tmpid"},
        {"stCertAbility.tmpid", "tmpId"},
        {"stHealthChange.nNowHP", "nNowHp"},
        {"stCretCharBase.nNowHp", "nNowHP"},
        {"stCretFeature.dwOnlyID", "dwOnlyId"},
        {"stCretViewPlayer.dwOnlyId", "dwOnlyID"},
        {"stCretDeleteItem.i64Id", "i64id"},
        {"stCretUseItemRet.i64id", "i64Id"},
        {"stRapidSell.i64ItemId", "i64ItemID"},
        {"stItem.i64ItemID", "i64ItemId"},
        {"stSMShopBuyItem.cout", "count"},
        {"stCretViewPlayerInfoRet.euipItem", "equipItem"},
        {"stRelationAddQuery.btsex", "btSex"},
        {"stZhuizongUIReq.dwName", "szName"},
        {"stMailItem.dwItemId", "dwItemID"},
        {"stMailGetItem.dwItemID", "dwItemId"},
    };
    for (const Row& r : rows) {
        const FieldDescriptor* f = field(r.path);
        ASSERT_NE(f, nullptr) << r.path;
        // The other spelling has to be absent from this message only; a different message may well
        // use it. Names are compared with case, so "i64Id" does not find "i64id".
        EXPECT_EQ(f->containing_type()->FindFieldByName(r.other), nullptr)
            << r.path << " beside " << r.other;
    }
    // Message names with the server's spelling; the corrected ones do not exist.
    for (const char* name :
         {"stRealmPracticePanel_Req", "stRealmPracticePanle_Ret", "stSendCurBoosRoomInfo",
          "stSendExpendBoaaShowBox", "stUpadateRelationState", "stFreshSigleGoods", "stRankFush",
          "stCertAbility", "SingleBossRoolInfo", "stCretPackCellCountS"}) {
        // An unexpected null is reported and the loop goes on, since nothing is dereferenced here.
        EXPECT_NE(type(name), nullptr) << name;
    }
    for (const char* name :
         {"stRealmPracticePanel_Ret", "stSendCurBossRoomInfo", "stSendExpendBossShowBox",
          "stUpdateRelationState", "stFreshSingleGoods", "stCretAbility"}) {
        // Guards against a type being added under the tidier name beside the one in use. The name
        // stRealmPracticePanel_Ret is the tempting one, because its request is spelled with
        // "Panel" and its answer with "Panle".
        EXPECT_EQ(type(name), nullptr) << name;
    }
}

// Ids are copied from one message into another and compared there, so a single field with a
// different width or sign would cut or reinterpret some values while small test ids still matched.
TEST(BaseLoginWorldSchema, TemporaryIdsShareOneWidthUniqueIdsAre64BitAndMarkersAreSigned) {
    // TYPE_ constants name the declared type and are stricter than the CPPTYPE_ ones in isInteger:
    // a fixed32 field would not equal TYPE_UINT32.
    const auto I32 = FieldDescriptor::TYPE_INT32;
    const auto U32 = FieldDescriptor::TYPE_UINT32;
    const auto I64 = FieldDescriptor::TYPE_INT64;
    const auto U64 = FieldDescriptor::TYPE_UINT64;
    struct Row {
        const char* path;
        FieldDescriptor::Type kind;
    };
    // A new message that carries one of these ids needs its own row here; nothing finds such
    // fields automatically. In the last group, the value -1 would read as 4294967295 if the field
    // were uint32, and a test for a negative number would never be true.
    const Row rows[] = {
        // Temporary ids of actors, drops and ground effects, compared across messages.
        {"ItemNPCInfo.dwTmpID", U32},
        {"ItemNPCInfo.ownerid", U32},
        {"stPickupItem.ItemTmpID", U32},
        {"stPickupItemRet.ItemTmpID", U32},
        {"stToNpcVisit.dwtmpid", U32},
        {"stMainPlayerChangeMap.dwTmpId", U32},
        {"stCretChangeFeature.dwTmpId", U32},
        {"stMapCreateCret.dwTmpID", U32},
        {"stMapRemoveCret.dwTmpId", U32},
        {"stCretMoveRet.dwTmpId", U32},
        {"stCertAbility.tmpid", U32},
        {"stCretGetUseItem.dwCretTmpId", U32},
        {"stHealthChange.dwtmpid", U32},
        {"stCretLifestateChange.dwTmpId", U32},
        {"stBeforeSpaceMove.dwTmpid", U32},
        {"stAfterSpaceMove.dwTmpID", U32},
        {"stCretNpcChat.dwTmpId", U32},
        {"stCretChangeName.dwTmpId", U32},
        {"stBroadDieReliveCD.tmpId", U32},
        {"stSeeGroundEvt.m_tmpid", U32},
        {"stCretViewPlayerInfoRet.dwTempId", U32},
        // Unique ids of items and roles.
        {"stSelectPlayerInfo.dwUserOnlyId", I64},
        {"stCretFeature.dwOnlyID", I64},
        {"stItem.i64ItemID", I64},
        {"stUserSelPlayerRet.dwUserOnlyId", I64},
        {"stUserReLoginGameSvr.dwUserOnlyId", I64},
        {"stCretDeleteItem.i64Id", I64},
        {"stCretUseItemRet.i64id", I64},
        {"stCretWearItem.i64WearId", I64},
        {"stCretWearItemRet.i64WearId", I64},
        {"stCretWearItemRet.i64TakeOffId", I64},
        {"stWearAllEquip.i64EquipId", I64},
        {"stBatchUseItem.nItemID", I64},
        {"stCretSplitItem.i64id", I64},
        {"stCretStorageItem.i64id", I64},
        {"stCretGetBackItem.i64id", I64},
        {"stTakeOffPrecious.precious64id", I64},
        {"stTakeOffPreciousRet.takeoff64id", I64},
        {"stTakeOffGodWeapon.godweapon64id", I64},
        {"stTakeOffGodWeaponRet.takeoff64id", I64},
        {"stRapidSell.i64ItemId", I64},
        {"stBulkSale.i64ItemIds", I64},
        {"stCretGetUseItem.i64id", I64},
        {"stCretChat.dwSrcOnlyId", I64},
        {"stCretChat.dwDestOnlyId", I64},
        {"stChatNotice.OnlyId", I64},
        {"stCretViewPlayer.dwOnlyId", I64},
        {"stCretViewPlayerInfoRet.dwOnlyId", I64},
        {"stHumanRankInfo.guid", I64},
        // The relation family's role ids, sent back as they came in the lists.
        {"stRelationInfo.dwOnlyId", U64},
        {"stFindResult.dwOnlyId", U64},
        {"stRelationAdd.dwOnlyId", U64},
        {"stRelationAddQuery.dwOnlyId", U64},
        {"stRelationAddAnswerQuery.dwOnlyId", U64},
        {"stRelationSearchFriend.dwOnlyId", U64},
        {"stRelationDelete.dwOnlyId", U64},
        // Fields where -1 or any negative value is a marker.
        {"stMapCreateCret.m_byDefaultFace2", I32},
        {"stQueryMyRank_Ret.ranks", I32},
        {"stClientMallItem.nStock", I32},
        {"stClientMallItem.btServNum", I32},
    };
    for (const Row& r : rows) {
        const FieldDescriptor* f = field(r.path);
        ASSERT_NE(f, nullptr) << r.path;
        // For a repeated field type() describes the element, so stBulkSale.i64ItemIds is checked
        // in the same way as the single ids.
        EXPECT_EQ(f->type(), r.kind) << r.path;
    }

    // The main role's temporary id of 2-1 at the top of its range equals that of 2-40.
    netData::stMainPlayerChangeMap map;
    // This is 2^32 - 6, above the signed 32-bit maximum of 2147483647; a signed field would hand
    // it back as -6.
    map.set_dwtmpid(4294967290u);
    netData::stCretChangeFeature look;
    look.set_dwtmpid(4294967290u);
    netData::stMainPlayerChangeMap gotMap;
    netData::stCretChangeFeature gotLook;
    ASSERT_TRUE(gotMap.ParseFromString(map.SerializeAsString()));
    ASSERT_TRUE(gotLook.ParseFromString(look.SerializeAsString()));
    // Compares the two parsed messages with each other, as a receiver does when it matches an
    // actor across commands.
    EXPECT_EQ(gotMap.dwtmpid(), gotLook.dwtmpid());
}

// Follows the ids along the path a client takes: read from one parsed message, written into the
// next, and checked at the far end. Near 2^60 doubles are 256 apart, so the role id 2^60 + 3 would
// come out as 2^60 if it passed through one.
TEST(BaseLoginWorldSchema, RoleIdsTravelBackWhole) {
    // The role id of 1-8 goes into 1-5 unchanged, beyond what a double holds.
    const int64_t role = (int64_t{1} << 60) + 3;
    netData::stUserSelPlayerRet sel;
    sel.set_dwuseronlyid(role);
    // The number is 200 * 2^24 + 10 = 3355443210, so it also has the top bit of a 32-bit field
    // set.
    sel.set_ip(0xC800000Au);  // 10.0.0.200: the last number lies in the highest byte
    netData::stUserSelPlayerRet gotSel;
    ASSERT_TRUE(gotSel.ParseFromString(sel.SerializeAsString()));
    // Checks the packed number only; taking it apart into its four bytes is left to whoever uses
    // it.
    EXPECT_EQ(gotSel.ip(), 0xC800000Au);
    netData::stUserReLoginGameSvr relogin;
    // Takes the id from the parsed answer and not from the constant, so a loss in the first trip
    // shows up in the final check as well.
    relogin.set_dwuseronlyid(gotSel.dwuseronlyid());
    netData::stUserReLoginGameSvr atServer;
    ASSERT_TRUE(atServer.ParseFromString(relogin.SerializeAsString()));
    EXPECT_EQ(atServer.dwuseronlyid(), role);

    // A relation id with the top bit set, from a list entry of 10-2 into 10-53.
    const uint64_t friendId = 0xF000000000000001ULL;
    // Read as a signed 64-bit number, this id would be negative, -(2^60) + 1. The relation family
    // declares its role ids as uint64, unlike the int64 ids of the other families.
    netData::stRelationGetListRet list;
    list.set_bttype(netData::LIST_FRIEND);
    list.add_friendlist()->set_dwonlyid(friendId);
    netData::stRelationGetListRet gotList;
    ASSERT_TRUE(gotList.ParseFromString(list.SerializeAsString()));
    // Has to stop the test, because the next step reads entry 0.
    ASSERT_EQ(gotList.friendlist_size(), 1);
    netData::stRelationDelete del;
    // Copies the id straight from the received entry, with no variable of a narrower type in
    // between.
    del.set_dwonlyid(gotList.friendlist(0).dwonlyid());
    netData::stRelationDelete gotDel;
    ASSERT_TRUE(gotDel.ParseFromString(del.SerializeAsString()));
    EXPECT_EQ(gotDel.dwonlyid(), friendId);
}

// A lookup by bare name must fail for a nested type, and a structure's fields must not be repeated
// in the message that holds it. Code that reads such values therefore has to go through the parent
// type or the parent's field.
TEST(BaseLoginWorldSchema, NestedTypesAndTheirFieldsStayUnderTheirParent) {
    struct Row {
        const char* parent;
        const char* nested;
        // nullptr skips the field check; for such a row just the nesting and the names are tested.
        const char* field;        // the parent's field of the nested type
        const char* nestedNames;  // fields of the nested type, absent from the parent
    };
    // stOneKeyResolveItemRet and stItemUseCdInfo both use a nested field called itemBaseId, which
    // is no clash because each belongs to a different nested type.
    const Row rows[] = {
        {"stItemUseCdInfo", "itemUCd", "allUCdList", "itemBaseId nextUseTime"},
        {"stOneKeyResolveItemRet", "ResolveItemInfo", "items", "itemBaseId num"},
        {"stOfflineAward", "stOfflineItem", nullptr, "itemId itemNum"},
    };
    for (const Row& r : rows) {
        const Descriptor* p = type(r.parent);
        // Builds the qualified name, for example "stItemUseCdInfo.itemUCd", which type() completes
        // with the package.
        const Descriptor* n = type(std::string(r.parent) + "." + r.nested);
        ASSERT_NE(p, nullptr) << r.parent;
        ASSERT_NE(n, nullptr) << r.nested;
        // Comparing pointers is enough: a pool holds one descriptor for each type.
        EXPECT_EQ(n->containing_type(), p);
        // Looks for the nested name directly in the package, where a flattened schema would have
        // put it.
        EXPECT_EQ(type(r.nested), nullptr) << r.nested << " must not be a top-level type";
        if (r.field) {
            const FieldDescriptor* f = p->FindFieldByName(r.field);
            ASSERT_NE(f, nullptr) << r.parent << "." << r.field;
            EXPECT_TRUE(f->is_repeated());
            // Ties the field to exactly this nested type, not merely to one with the same short
            // name.
            EXPECT_EQ(f->message_type(), n) << r.parent << "." << r.field;
        }
        for (const auto& name : words(r.nestedNames)) {
            EXPECT_NE(n->FindFieldByName(name), nullptr) << r.nested << "." << name;
            // The parent must not carry these fields itself, or a value could be written at the
            // wrong level without an error.
            EXPECT_EQ(p->FindFieldByName(name), nullptr) << r.parent << "." << name;
        }
    }
    // Shared structures travel as one field of their parent, never spread into it.
    struct Held {
        // Names the parent's field that holds the structure, in the form field() expects.
        const char* path;
        const char* type;
        // One sample field of the structure. It has to be one the parent does not have under the
        // same name, because the loop also checks its absence there.
        const char* innerField;
    };
    // The token row uses createtime and could not use tokencheck: stUserReLoginGameSvr has a
    // tokencheck of its own next to the one in its token.
    const Held held[] = {
        {"stUserReLoginGameSvr.token", "stLoginToken", "createtime"},
        {"stUserUpdateToken.logintoken", "stLoginToken", "loginsvr_id"},
        {"stMapCreateCret.feature", "stCretFeature", "btCretType"},
        {"stCretChangeFeature.feature", "stCretFeature", "equipPart"},
        {"stCertAbility.Ability", "stAbility", "dwMaxHP"},
        {"stSeeDropItem.iteminfo", "ItemNPCInfo", "itemid"},
        {"stCretUpdateItem.item", "stItem", "dwBaseID"},
        {"stSellItem.m_Item", "stItem", "dwCount"},
        {"stCretViewPlayerInfoRet.basedata", "stViewBaseProperty", "nExp"},
        {"stCretViewPlayerInfoRet.siFeature", "stSimpleFeature", "sex"},
        {"stMailQueryDetailRet.MailDetail", "stMailDetail", "stItems"},
        {"stSendCurBoosRoomInfo.bossData", "stBossManage", "dwMonID"},
        {"stRelationListAddorChange.friendinfo", "stRelationInfo", "szSignature"},
    };
    for (const Held& h : held) {
        const FieldDescriptor* f = field(h.path);
        ASSERT_NE(f, nullptr) << h.path;
        // message_type() is null for a scalar field, so this catches a structure replaced by a
        // plain value before the next line dereferences it.
        ASSERT_NE(f->message_type(), nullptr) << h.path;
        // name() is the short name without package or parent, which is why the table says "stItem"
        // and not "netData.stItem".
        EXPECT_EQ(f->message_type()->name(), h.type) << h.path;
        EXPECT_NE(f->message_type()->FindFieldByName(h.innerField), nullptr) << h.path;
        EXPECT_EQ(f->containing_type()->FindFieldByName(h.innerField), nullptr) << h.path;
    }

    // A token value set through its parent arrives there, not on the parent's field of the
    // same name.
    netData::stUserReLoginGameSvr relogin;
    // mutable_token() creates the sub-message on first use and marks it present, so no separate
    // step is needed before setting a value.
    relogin.mutable_token()->set_tokencheck(77);
    netData::stUserReLoginGameSvr got;
    ASSERT_TRUE(got.ParseFromString(relogin.SerializeAsString()));
    EXPECT_EQ(got.token().tokencheck(), 77);
    // Asks for presence and not for the value, since an unset field would read as its default
    // either way.
    EXPECT_FALSE(got.has_tokencheck());
}

// Numbers are what travels, so moving a value to another number changes the meaning of data
// already agreed with the server, even though code using the names still compiles.
TEST(BaseLoginWorldSchema, NamedEnumerationValuesHaveTheirNumbers) {
    struct Row {
        const char* enumeration;
        // Separated by spaces, with none around the equals sign, since each entry has to stay one
        // word.
        const char* values;  // NAME=number, every value of the enumeration
    };
    // Gaps and odd starts are part of the table: ValueChangeType begins at 1, emItemCellType jumps
    // from 5 to 7, and LIST_NONE sits at 255, far from LIST_LAST at 3.
    const Row rows[] = {
        {"ValueChangeType",
         "VCT_NOWEXP=1 VCT_MAXEXP=2 VCT_NOWGOLD=3 VCT_SAVEDGOLD=4 VCT_YB=5 VCT_BINDYB=6 "
         "VCT_VIPEXP=7 VCT_LEVEL=8 VCT_SP=9 VCT_SOULBLOOD=10 VCT_WUHUNCOUNT=11 "
         "VCT_SPIRITSTONE=12 VCT_PRECIOUSEXP=13"},
        {"emItemCellType",
         "ITEMCELLTYPE_NONE=0 ITEMCELLTYPE_EQUIP=1 ITEMCELLTYPE_STORE=2 ITEMCELLTYPE_PACKAGE=3 "
         "ITEMCELLTYPE_PET_EQUIP=4 ITEMCELLTYPE_TREASURE=5 ITEMCELLTYPE_AMULET=7 "
         "ITEMCELLTYPE_TOTEM=8 ITEMCELLTYPE_TOTEM_EQUIP=9 ITEMCELLTYPE_RUNED=10 "
         "ITEMCELLTYPE_TIEJIANG=11"},
        {"emListType", "LIST_FRIEND=0 LIST_BLOCK=1 LIST_ENEMY=2 LIST_LAST=3 LIST_NONE=255"},
    };
    for (const Row& r : rows) {
        const EnumDescriptor* e = DescriptorPool::generated_pool()->FindEnumTypeByName(
            std::string("netData.") + r.enumeration);
        ASSERT_NE(e, nullptr) << r.enumeration;
        auto values = words(r.values);
        // Together with the search by name below, the equal count shows that the schema has no
        // value beyond those listed.
        EXPECT_EQ(e->value_count(), static_cast<int>(values.size())) << r.enumeration;
        for (const auto& v : values) {
            // For "VCT_YB=5" the sign is at index 6, so the name is the first six characters and
            // the number starts at index 7.
            auto eq = v.find('=');
            const auto* value = e->FindValueByName(v.substr(0, eq));
            // Stops before the null would be dereferenced, and the message shows the whole entry,
            // name and number.
            ASSERT_NE(value, nullptr) << r.enumeration << " " << v;
            EXPECT_EQ(value->number(), std::stoi(v.substr(eq + 1))) << r.enumeration << " " << v;
        }
    }
    // Item cells have no kind 6; the pick-up results are read by name.
    EXPECT_EQ(netData::emItemCellType_IsValid(6), false);
    // These constants are checked through the generated C++ names, so removing or renaming one
    // already fails to compile.
    EXPECT_EQ(netData::stPickupItemRet::PICKUP_SUCC, 0);
    EXPECT_EQ(netData::stPickupItemRet::PICKUP_PUSHBAGFULL, 1);
    EXPECT_EQ(netData::stPickupItemRet::PICKUP_NOTBELONG, 2);
    EXPECT_EQ(netData::stPickupItemRet::PICKUP_PROTECTED, 3);
    // Four of the seven values are named above; the other three are covered by number, 4 to 6, in
    // ResultEnumerationsKeepTheirValueCounts.
    EXPECT_EQ(netData::stPickupItemRet::ErrorCode_descriptor()->value_count(), 7);
    // Result fields stay plain integers: a code the enumeration does not name survives.
    netData::stPickupItemRet ret;
    // 42 lies outside the enumeration's 0 to 6. In a proto2 enum field the parser would set such a
    // value aside as unknown and the getter would return the default, so an unfamiliar result
    // could look like another code.
    ret.set_errorcode(42);
    netData::stPickupItemRet got;
    ASSERT_TRUE(got.ParseFromString(ret.SerializeAsString()));
    EXPECT_EQ(got.errorcode(), 42);
}

// Pins how many result codes each answer has. A code added to or dropped from one of these
// enumerations has to be matched by its count here.
TEST(BaseLoginWorldSchema, ResultEnumerationsKeepTheirValueCounts) {
    struct Row {
        const char* message;
        // The length of the list matters too: {3, 2} means two nested enumerations, the first with
        // three values and the second with two.
        std::vector<int> values;  // one count per nested enumeration, in declaration order
    };
    // Rows are found by message name, so their order is free; the order of the counts inside a row
    // is not.
    const Row rows[] = {
        {"stPickupItemRet", {7}},
        {"stOneKeyResolveItemRet", {9}},
        {"stActiveWeaponChange", {3, 2}},
        {"stGetGiftByIndex", {4}},
        {"stQueryOpenStoreRet", {3}},
        {"stCretStorageItem", {5}},
        {"stCretGetBackItem", {5}},
        {"stBuyStorRet", {4}},
        {"stTakeOffPreciousRet", {5}},
        {"stTakeOffGodWeaponRet", {5}},
        {"stAskFreshHotItemRet", {5}},
        {"stExchangeItemResult", {13}},
        {"stSMShopBuyItem_Ret", {9}},
        {"stQuickBuyItem", {6}},
        {"stQueryFlyMove", {6}},
        {"stQueryFlyMoveRet", {11}},
        {"stEquipIntensifyRet", {12}},
        {"stSkillDrugRet", {5}},
        {"stRealmPracticePanle_Ret", {4}},
        {"stRealmPracticeChallengeInstance", {7}},
        {"stQueryRealmLevelUpRet", {6}},
        {"stQueryResetRealmSkillPointRet", {3}},
        {"stVipLevelAwardRet", {4}},
        {"stBossBorithNoticeGoCheck", {5}},
        {"stQueryEnterInsRet", {11}},
        {"stQueryBuyInsTimeRet", {6}},
        {"stInstanceMapLeftTimeNotice", {6}},
        {"stInsBattleResult", {2}},
        {"stClientPayForGate", {7}},
        {"stQueryAchievementPrize_Ret", {5}},
        {"stQueryOneKeyAchi_Ret", {3}},
        {"stCretCharModel", {8}},
        {"stOfflineAwardOper", {14}},
        {"stOfflineAwardOperRet", {5}},
        {"stRelationSearchFriendRet", {4}},
    };
    for (const Row& r : rows) {
        const Descriptor* d = type(r.message);
        ASSERT_NE(d, nullptr) << r.message;
        std::vector<int> counts;
        // enum_type(i) runs in the order of declaration, so swapping two enumerations of different
        // size inside a message fails the comparison.
        for (int i = 0; i < d->enum_type_count(); ++i) {
            const EnumDescriptor* e = d->enum_type(i);
            counts.push_back(e->value_count());
            // Unnamed codes are numbered from 0 without gaps.
            for (int k = 0; k < e->value_count(); ++k) {
                // Finding all numbers from 0 to count - 1 among exactly that many values leaves no
                // room for a gap or a repeat. For stVipLevelAwardRet with 4 values, the numbers
                // must be 0, 1, 2 and 3.
                EXPECT_NE(e->FindValueByNumber(k), nullptr) << r.message << " " << k;
            }
        }
        // Compares whole lists, so an enumeration added to or removed from the message shows up as
        // a different length.
        EXPECT_EQ(counts, r.values) << r.message;
    }
}

// These messages have a type but nothing in it, which is not the same as a command without a type:
// stQueryOneKeyAchi is named by the row of 2-71, while the row of 3-36 names none.
TEST(BaseLoginWorldSchema, MessagesWithoutFieldsTravelAsEmptyBodies) {
    for (const char* name : {"stResortBag", "stQueryGetSelledItem", "stMailQuery", "stCleanMails",
                             "stDelReadMailReq", "stRealmPracticePanel_Req", "stQueryRealmLevelUp",
                             "stQueryResetRealmSkillPoint", "stQueryGetBossInfo", "stChangeStrong",
                             "stQueryOneKeyAchi", "stRequireFriendsReq", "stRequireFriendsAll"}) {
        const Descriptor* d = type(name);
        ASSERT_NE(d, nullptr) << name;
        // Giving one of these messages its first field fails here, a reminder that its sender then
        // has something to fill in.
        EXPECT_EQ(d->field_count(), 0) << name;
    }
}

// Two parts: a sweep over the whole command table that ties each typed row to its .proto file,
// then single commands whose type or direction is easy to get wrong.
TEST(BaseLoginWorldSchema, CommandRowsOfTheseFamilies) {
    // These are the names without ".proto", as the table's family column has them. baseStructs is
    // not among them, so a row under that family would be passed over.
    const std::set<std::string> families = {"about_login",   "about_package", "about_trade",
                                            "about_mail",    "about_logic_1", "about_logic_2",
                                            "about_logic_3", "about_relation"};
    // A typed row names a type of the family whose table lists it.
    int rows = 0;
    for (const auto& e : netdata_table::commandTable()) {
        // A row without a type has no descriptor to look up, so it is skipped and not counted.
        if (!families.count(e.family) || e.type.empty()) continue;
        ++rows;
        const Descriptor* d = netdata_table::messageDescriptor(e.type);
        ASSERT_NE(d, nullptr) << netdata_table::commandText(e.cmd()) << " " << e.type;
        // The family column must name the file that declares the type, and this need not follow
        // from the command number: 2-9 carries stUserSelPlayer, which about_login declares.
        EXPECT_EQ(d->file()->name(), e.family + ".proto")
            << netdata_table::commandText(e.cmd()) << " " << e.type;
    }
    // Without this bound the sweep would pass if the table were empty or the family names stopped
    // matching, since the loop would check nothing.
    EXPECT_GT(rows, 150);

    // Lists the type of every row found for a command and direction. An empty list means there is
    // no such row, while a list holding one empty string means a row without a type. This local
    // name hides the typesOf of schema_lookup for the rest of the test.
    auto typesOf = [](uint16_t c, Direction dir) {
        std::vector<std::string> out;
        for (auto* e : netdata_table::lookupCommand(c, dir)) out.push_back(e->type);
        return out;
    };
    using V = std::vector<std::string>;
    const auto c2s = Direction::ClientToServer;
    const auto s2c = Direction::ServerToClient;
    // One type for both directions.
    struct Both {
        // The two numbers of the command as written a-b, kept apart so that the failure text can
        // print them that way.
        int a, b;
        const char* type;
    };
    const Both both[] = {
        {3, 11, "stCretGetBackItem"},
        {3, 12, "stCretStorageItem"},
        {3, 15, "stCretSplitItem"},
        {3, 27, "stActiveWeaponChange"},
        {3, 45, "stGetGiftByIndex"},
        {4, 122, "stQuickBuyItem"},
        {2, 57, "stCretChat"},
        {2, 102, "stRealmPracticeChallengeInstance"},
        {2, 118, "stSendExpendBoaaShowBox"},
        {10, 51, "stRelationChangeAutograph"},
    };
    // Asks for each direction separately, and the expected list has one entry, so a second row for
    // the same command and direction would fail as well.
    for (const Both& r : both) {
        EXPECT_EQ(typesOf(cmd(r.a, r.b), c2s), V{r.type}) << r.a << "-" << r.b;
        EXPECT_EQ(typesOf(cmd(r.a, r.b), s2c), V{r.type}) << r.a << "-" << r.b;
    }
    // The achievement points: the one-key claim's answer comes in the layout of the single
    // claim's.
    EXPECT_EQ(typesOf(cmd(2, 55), s2c), V{"stClientAchievementInfo"});
    // Request and answer have different numbers here, 2-66 and 2-67, so each is looked up in its
    // own direction.
    EXPECT_EQ(typesOf(cmd(2, 66), c2s), V{"stQueryAchievementPrize"});
    EXPECT_EQ(typesOf(cmd(2, 67), s2c), V{"stQueryAchievementPrize_Ret"});
    EXPECT_EQ(typesOf(cmd(2, 71), c2s), V{"stQueryOneKeyAchi"});
    // The schema also declares stQueryOneKeyAchi_Ret, whose name suggests this command, so the row
    // is easily "corrected" to the wrong type. The expected type is the same as for 2-67.
    EXPECT_EQ(typesOf(cmd(2, 72), s2c), V{"stQueryAchievementPrize_Ret"});
    // The role choice doubles as the map-loaded notice; the pre-login answer is typed although
    // nobody parses it; the boss room and the leaderboards live under family 22.
    EXPECT_EQ(typesOf(cmd(1, 7), c2s), V{"stUserSelPlayer"});
    // The same type as for 1-7 under another number, so code that goes from a type back to a
    // command cannot assume a single answer.
    EXPECT_EQ(typesOf(cmd(2, 9), c2s), V{"stUserSelPlayer"});
    EXPECT_EQ(typesOf(cmd(1, 2), s2c), V{"stUserRetPreLogin"});
    EXPECT_EQ(typesOf(cmd(22, 11), c2s), V{"stBossBorithNoticeGo"});
    EXPECT_EQ(typesOf(cmd(22, 12), s2c), V{"stBossBorithNoticeGoCheck"});
    // The leaderboard types are declared in about_logic_3 and the boss room ones in about_logic_2,
    // so command family 22 draws on two .proto files.
    EXPECT_EQ(typesOf(cmd(22, 5), s2c), V{"stQueryRank_Ret"});
    EXPECT_EQ(typesOf(cmd(10, 50), s2c), V{"stRelationQuest"});
    // Requests without a body: warehouse cells and the special-offer refresh.
    EXPECT_EQ(typesOf(cmd(3, 36), c2s), V{""});
    // Expects one row with an empty type: the command is known, and it has no message to parse.
    EXPECT_EQ(typesOf(cmd(4, 61), c2s), V{""});
    // Commands of one direction only.
    EXPECT_TRUE(typesOf(cmd(1, 5), s2c).empty());
    // Expects no row at all, unlike the bodiless requests above, so 2-1 is not known as something
    // a client sends.
    EXPECT_TRUE(typesOf(cmd(2, 1), c2s).empty());
}
