// The event, cross-server battle and clan families: every message type under its exact name,
// the command rows of each family, the field numbers, labels and kinds the server fixes, the
// declared field order, the enumerations, and the wire forms of lists, 64-bit ids and nesting.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SchemaLookup.h"
#include "about_activities.pb.h"
#include "about_battleserver.pb.h"
#include "about_clan_1.pb.h"
#include "about_clan_3.pb.h"
#include "proto/CommandTable.h"

using google::protobuf::EnumDescriptor;
using namespace schema_lookup;

namespace {

// Base names of the nine .proto files, in the form typesOf() takes. allTypes() and the numbering
// test walk this array, while the type-list and command tests hold tables of their own keyed by
// the same names. A new family therefore has to be added here and in those tables, or part of the
// checks will pass it by.
const char* const kFamilies[] = {
    "about_activities",   "about_activities_2", "about_activities_3",
    "about_activities_4", "about_activities_5", "about_battleserver",
    "about_clan_1",       "about_clan_2",       "about_clan_3",
};

// The wire kind of a field: its scalar type name, or the message type it holds.
std::string kind(const FieldDescriptor* f) {
    // A message field is named by its type without the leading "netData.", so nested types keep
    // their parent: a field of type netData.VipRewardItem.SingleItemInfo gives
    // "VipRewardItem.SingleItemInfo". The tables below spell kinds that way.
    if (f->type() == FieldDescriptor::TYPE_MESSAGE) {
        // The cut is by length, eight characters for "netData.", and does not look at the text
        // removed. It relies on field types of these families living in that package. A type from
        // another package would come out with a mangled name and fail its comparison.
        return std::string(f->message_type()->full_name()).substr(std::string("netData.").size());
    }
    // Scalars give the .proto keyword, such as "int32" or "bytes". An enumeration field would give
    // just "enum", not the name of its type, so a table row cannot tell two enumerations apart
    // through this helper.
    return f->type_name();
}

// Two answers are enough for the tables: whatever is not repeated reads as "optional".
std::string label(const FieldDescriptor* f) { return f->is_repeated() ? "repeated" : "optional"; }

// Joins the types of the nine families into one list, family after family in the order of
// kFamilies. Nested types are part of it, because typesOf() reports them beside their parents, as
// the first test's name lists require.
std::vector<const Descriptor*> allTypes() {
    // Descriptors are owned by the pool that built them, so the list holds plain pointers and
    // nothing here frees them.
    std::vector<const Descriptor*> out;
    for (const char* fam : kFamilies) {
        auto t = typesOf(fam);
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

// Hand-written base-128 encoder, kept apart from protobuf's own so that the wire test compares two
// independent results. Seven bits go out per byte, lowest group first, and the high bit marks that
// more follow. 300 gives 0xAC 0x02: the low seven bits are 0x2C with the mark added, then 300 >> 7
// = 2 ends it.
std::string varint(uint64_t v) {
    std::string out;
    // The loop tests at its end so that zero still produces one byte, 0x00. A loop testing first
    // would return an empty string, which is no valid varint.
    do {
        // The low seven bits have to be taken before the shift on the next line drops them.
        uint8_t byte = v & 0x7f;
        v >>= 7;
        // v is already shifted here, so a non-zero v means groups remain and the continuation bit
        // 0x80 is set. The last byte goes out without it. Testing v before the shift would mark
        // the final byte too, and a reader would run on into the next field.
        out.push_back(static_cast<char>(v ? byte | 0x80 : byte));
    } while (v);
    return out;
}

}  // namespace

// Compares each family's file with a written list in both directions, so a missing type and an
// extra one both fail. Moving a type from one family file to another fails for both of them.
// Imports are checked the same way, which pins the dependencies between the files.
TEST(EventBattleClanSchema, EachFamilyDeclaresExactlyItsNamedTypesAndImportsOnlyWhatItUses) {
    // One family per row. The types string is split at white space by words(), so line breaks
    // inside the literals do not matter as long as each piece ends with a space before the next
    // begins.
    struct Row {
        const char* family;
        const char* types;  // nested types as "Parent.Nested"
        std::set<std::string> imports;
    };
    // The import set of the families that need nothing beyond the shared structures. A row with {}
    // instead states that its file imports nothing at all.
    const std::set<std::string> base = {"baseStructs.proto"};
    // The clan files depend on each other in one direction: about_clan_2 imports about_clan_1, for
    // instance for the stClanEvents2Player list in stCertSendClanEventsMsgRet, and about_clan_1
    // imports about_clan_3, for the stClanGongFaBean list in stCertSendClanMsgRet. about_clan_3
    // imports nothing. An import back up the chain would form a cycle, which protoc refuses.
    const Row rows[] = {
        {"about_activities",
         "VipRewardItem VipRewardItem.SingleItemInfo stDBWBossPanleInfo stDBWBossRightInfo ARRec "
         "stIconSingleInfo stCheckActiveCodeRequest stCheckActiveCodeReply stIconPrizeUpdateMsg "
         "stIconPrizeQueryGot stIconPrizeQueryGot_Ret stIconPrizeQueryGot_Ret.stPrizeItemInfo "
         "stIconDoSign stIconDoSign_Ret stFBCreamChange stApplyFirstChongZhi "
         "stApplyFirstChongZhiRet stVipActivityValue stVipEverydayFull stvipGetReward "
         "stFBPrizeInfo stFBQueryDo stFBQueryDo_Ret stFBLotteryItems stQueryFBRL stARSignUp "
         "stArSignUp_Ret stQueryARPlayerInfo stQueryARRankInfo_Ret stARBattleChangePoint "
         "stARBattleErrorMap stDemonBurialWsatelandPanel_Req stDemonBurialWastelandPanel_Ret "
         "stDemonBurialWastelandRightInfo stDemonBurialWastelandQuit "
         "stDemonBurialWastelandEnterMap stNoticePopupFirstCZPanel stArFightEnd "
         "stQueryBuyArDayTimes stQueryBuyArDayTimesRet stQueryStopSign stArFightBegin "
         "stDemonTurtoilTime stSendVipAwardInfo stQueryGetVipAward stQueryGetVipAward_Ret "
         "stMonCity",
         base},
        {"about_activities_2",
         "stOAValueSingle ItemInfoGotItem JSBattleRankInfo stItemTreasureInfo "
         "stOtherPlayerTreasureInfo stConvertItemInfo stItemLuckStarInfo RedDotSubInfo "
         "OADetailInfo MainIconStatus stRankValueSingle stNoticeOAInitInfo stSendTreasureInfo "
         "stSendOAState stQueryNewOAUI stClickOAItem stJSBattleInfo stLeftRedDot "
         "stQueryDetailOAInfo stQueryDetailOAInfo_RET stSendTreasureItems stOAValuePB "
         "stOAValueChange stGetKBAward stSendKBRestTime stSendKPInfo stSendKPKillNum "
         "stStartTreasureReq stStartTreasureRet stEndTreasureRet stSendActLeftMon stMonCityTime "
         "stClearDay stPlayerGotItem stNoticeEvaluate stEvaluate stEvaluateRet stTreasureUIBack "
         "stQueryTreasureOperate stQueryTreasureOperate_Ret stQueryTreasureChange "
         "stQueryTreasureChange_Ret stLuckComposeUIBack stQueryLuckComposePointPrize "
         "stQueryLuckComposePointPrize_Ret stQueryLuckComposeOperate "
         "stQueryLuckComposeOperate_Ret stLuckStarUIBack stLuckStarStatusBack "
         "stQueryGetLuckStarPrize_Ret stOARankValuePB",
         base},
        {"about_activities_3",
         "PBKillFlagMemberInfo PBSingleKFRoomInfo SingleFondInfo stCreateKillFlagRoom "
         "stPlayerCreateRoom_Ret stMerageCitySiegeInfo stActiveWaveNotice stNoticeOneRoom "
         "stQueryKillRooms stQueryKillRooms_Ret stRoomKickPlayerFromRoom "
         "stRoomKickPlayerFromRoom_Ret stLeaveRoomReason stRoomCallMember stRoomAnswerCall "
         "stRoomAnswerCall_Ret stRoomSetContdition stRoomSetCondition_Ret stQueryKFEnterRoom_Ret "
         "stKillFlagInfo stNoticeFlyKillFlag stQuitKillFlag stKillFlagInsEnd stKillFlagRelive "
         "stKillFlagWarning stKillFlagRollItem stKillFlagQueryRoll stKillFlagGotRollItem "
         "stFondInfo stQueryFondPrize stQueryFondPrizeRet stQueryBuyFond stQueryBuyFond_Ret "
         "stQueryBuyFondAgain",
         {}},
        {"about_activities_4",
         "stPlayerInfo stMulRoomInfo stbPlayerBagFull stQueryFBRL_Ret stExchangeFB "
         "stExchangeFB_RET stJoinKillBeast stSendKBResult stQueryMulRoomInfo stMulRoomInfoByType "
         "stQueryCreateMulRoom stQueryLeaveMulRoom stQueryKickPlayer stLeaveMulRoom "
         "stUpdataoneMulRoom stMulRoomCallMember stQueryEnterMulRoom stSetMulRoomFightScore "
         "stQueryEnterMulCopy stQuitMulCopy stMultiplayerCopyInfo stSendMulCopyReward "
         "stMultiplayerCopyRelive stMulCopyGotRollItem stMulCopyRollItemRet "
         "stNoticePlayerReEnterMulCopy stQueryReEnterMulCopy stQueryGetLoginHasPrize "
         "stQueryLoginHasPrizeInfo stQueryGetBigComposePrize_Ret stMulCopyBossSkillNotice "
         "stActiveRankCurYB stActiveRankCurYB_Ret",
         {}},
        {"about_activities_5",
         "stQueryEnterBS stQueryQuitBS stBattleServerRelogin stAskPayTributeBlessing_Ret "
         "stAskBlessingInfo_Ret stAskBurnIncenseBlessing_Ret stOANoticeInfo stOALuckStarInfo "
         "stQueryGetTreasureYBPrize_Ret stMidExCostMoneyInfo_Ret stMidCostScoreInfo_Ret "
         "stBuyMidScoreMarket stBuyMidScoreMarket_Ret stAskMidCardTrap stAskMidCardTrap_Ret "
         "stAskMidCardTrapInfo stAskMoonCakeByCost stAskMoonCakeByCost_Ret stBigRichInfo_Ret "
         "stQueryBigRichOperate stQueryBigRichOperate_Ret",
         base},
        {"about_battleserver",
         "stFightPlayerInfo stRaceAreaType stPointFightPKInfo stQuerySUTournaments "
         "stQuerySUTournamentsRet stSendStatusTournaments stQueryKnockoutInfo stKnockoutInfoRet "
         "stQueryPointFightInfo stPointFightInfo stSendTournamentsPKInfo "
         "stQueryCanJoinTournaments stCanJoinTournamentsRet stSendTournamentsInfo "
         "stQueryEnterPeakPlayer stEnterPeakPlayerRet stQueryPointPKInfo stSendPointPKInfo "
         "stTournamentsRaceArea stTournamentsData stSendTournamentsReward stLuaOpenTournaments "
         "stBattleSvrChangeStatus stUpdateGroupMark stOverRewardInfo stTournamentsOver "
         "stTournamentsNotice stTournamentsCheckTitle stTournamentsPointReward",
         {}},
        {"about_clan_1",
         "stClanDB stMemberDB stClanMember stClanMsg stClanMsgEx stInviteMsg stClanEvents2Player "
         "stCertClanRet stCertCreatClan stCertGetAllClanMsg stCertSendClan2Player "
         "stCertPlayerApplyInClan stCertGetApplyPlayer stCertGetApplyPlayerRet "
         "stCertSetApplyPlayerInClan stCertChangeNotice stCertClanChangePower "
         "stCertClanDelMember stCertQuitClan stCertGetMemberMsg stCertSendMemberMsgRet "
         "stCertGetClanMsg stCertSendClanMsgRet stCertDenyApply stCretSendSocialToGameSvr "
         "stCertSendOneMemberMsgRet stClanGiveItem stClanGiveItem_Ret stClanTop stClanDiplomacy "
         "ClanCommitItemRec stClanDipInvite stClanDiplomacyInfo stCertCreatClantoSuperSvr "
         "stCertGetOneClanMsg stCertMasterInvitePlay stCertSendInviteToPlayer "
         "stCertPlayerAnswerInvite stCertUplevelClan stCertBroadcastClanUpLevel "
         "stCertGetClanTopMsg stCertSendClanTopMsgRet stCretChangeSocialName "
         "stCertClearInviteList stCertGetOneClanTopMsg stCertDeleteInviteUser stClanRankTopTen "
         "stBroadCastAccuse",
         {"baseStructs.proto", "about_clan_3.proto"}},
        {"about_clan_2",
         "MallCountData stCretClanSetEnterLevel stQueryClanMall stQueryClanMall_Ret "
         "stQueryAccuse stQueryAccuse_Ret stClanMallCount stClanContributionChanged "
         "stCertSendClanEventsMsgRet stCretClanSetAuto stCretClanSetAuto_Ret stDisposeClan "
         "stQueryNewsClan stQueryTransfer stQueryTransferRet stQueryForbidTalkByMaster "
         "stQueryForbidTalkByMasterRet stSendTransferCount stCertReloadClan2SuperSvr "
         "stCertReloadClanConfig2SuperSvr stCertReloadClanTopSuperSvr stClanLevelUp "
         "stClanLevelUp_Ret stClanAddItem stClanAddItem_Ret stQueryClanItemInfo "
         "stClanItemRecsToClient stClanItemsToClient stClanItemGetBack stClanItemGetBack_Ret "
         "stAddOrDelTransferBuff stClanAddItemToSuper stClanDelCreateClanItem "
         "stQueryAddDiplomacy stQueryAddDiplomacyRet stSendAddDiplomacyToPlayer "
         "stDisposeAddDiplomacy stQueryGetClanDiplomacy stQueryGetClanDiplomacyRet "
         "stQueryDelClanDiplomacy stQueryDelClanDiplomacyRet stNotifyTargetSocial "
         "stSendForbidTimeToPlayer stSendInviteNotice stClanKillEvent stClanExpChange",
         {"baseStructs.proto", "about_clan_1.proto"}},
        {"about_clan_3",
         "ClanBossDetail stClanGongFaBean stClanBossDamageInfo stClanBossItem "
         "stClanBossApplyInfo stClanBossRet stClanBossFeed stClanBossFeedRet stClanBossCall "
         "stClanBossCallRet stClanTipCallBoss stEnterClanBossIns stClanBossInstanceRet "
         "stClanBossDamageMsg stClanBossJoinPrize stClanBossInspirationRet stQueryCBApplyItem "
         "stQueryAllocCBItem stQueryCBBagInfo stSendCBBagInfo stQueryCBAppliedInfo "
         "stSendCBAppliedInfo stOpenClanGongFa stOpenClanGongFaRet stUpGongFaLevel "
         "stUpGongFaLevelRet stUpGongFaLvlimit stUpGongFaLvlimitRet stClanGongFaInfos "
         "stQueryClanBoss stClanQuestRwd stClanQuestRwdRet stClanMemberPresitChange "
         "stClanMemberContriChange stClanBossInspiration stClanBossAddBuff stClanBossUpdataBuf "
         "stClanBossIsDie stSendCBAddItem stSendCBAddItem.SingleItemInfo",
         {}},
    };
    // The counts the server's modules declare, nested types included.
    const std::map<std::string, size_t> declared = {
        {"about_activities", 47},   {"about_activities_2", 51}, {"about_activities_3", 34},
        {"about_activities_4", 33}, {"about_activities_5", 21}, {"about_battleserver", 29},
        {"about_clan_1", 48},       {"about_clan_2", 46},       {"about_clan_3", 40}};
    // Two sources are held against each other here: the name list in the row and the separate
    // number in declared. Adding a message type means changing both.
    for (const Row& r : rows) {
        // Looked up by file name in the pool of compiled-in schemas, so families whose generated
        // header is not included above are covered as well. The lookup succeeds only if the
        // family's generated code is linked into the test program.
        const FileDescriptor* f =
            DescriptorPool::generated_pool()->FindFileByName(std::string(r.family) + ".proto");
        // Has to stop the test, since f is dereferenced further down for its imports.
        ASSERT_NE(f, nullptr) << r.family;
        auto names = words(r.types);
        // Counted before the names go into a set. A name written twice in the row would vanish in
        // the set and go unnoticed, but it raises this size, say from 21 to 22 for
        // about_activities_5. at() throws for a family that has no entry in declared, so a
        // forgotten count cannot pass silently.
        EXPECT_EQ(names.size(), declared.at(r.family)) << r.family;
        // Sets make the comparison independent of the order in which types are declared or listed,
        // and a failure prints both sides. Only want takes the names; got starts empty and is
        // filled from the schema below.
        std::set<std::string> want(names.begin(), names.end()), got;
        for (const Descriptor* d : typesOf(r.family)) {
            // Cutting the package from the full name, rather than using the short name, keeps
            // "Parent.Nested" intact. With short names the SingleItemInfo of VipRewardItem could
            // not be told from the one in stSendCBAddItem.
            got.insert(std::string(d->full_name()).substr(std::string("netData.").size()));
        }
        EXPECT_EQ(got, want) << r.family;
        std::set<std::string> imports;
        // dependency() lists direct imports only. about_clan_2 reaches about_clan_3 through
        // about_clan_1, and that file is rightly absent from its row.
        for (int i = 0; i < f->dependency_count(); ++i) imports.insert(f->dependency(i)->name());
        EXPECT_EQ(imports, r.imports) << r.family;
    }
}

// Turns the compact rows and the entries of commandTable() into lines of one shape, "a-b c2s type"
// or "a-b s2c type", and compares them family by family. A wrong direction, a wrong body type, a
// missing command or one filed under another family each shows up as a differing line.
TEST(EventBattleClanSchema, CommandRowsOfEachFamilyAreItsInterfaces) {
    // "a-b>type" client to server, "a-b<type" server to client, "a-b=type" both ways; "-" no body.
    const std::map<std::string, std::string> rows = {
        {"about_activities",
         "23-2>stCheckActiveCodeRequest 23-3<stCheckActiveCodeReply 28-7<stIconPrizeUpdateMsg "
         "28-8>stIconPrizeQueryGot 28-9<stIconPrizeQueryGot_Ret 28-10>stIconDoSign "
         "28-11<stIconDoSign_Ret 28-12<stFBCreamChange 28-15>stApplyFirstChongZhi "
         "28-16<stApplyFirstChongZhiRet 28-45<stVipActivityValue 28-46<stVipEverydayFull "
         "28-47=stvipGetReward 28-48<stFBPrizeInfo 28-49>stFBQueryDo 28-50<stFBQueryDo_Ret "
         "28-51<stFBLotteryItems 28-56>stQueryFBRL 28-62>stARSignUp 28-63<stArSignUp_Ret "
         "28-68>stQueryARPlayerInfo 28-69<stQueryARRankInfo_Ret 28-70<stARBattleChangePoint "
         "28-71<stARBattleErrorMap 28-133>stDemonBurialWsatelandPanel_Req "
         "28-134<stDemonBurialWastelandPanel_Ret 28-135<stDemonBurialWastelandRightInfo "
         "28-136=stDemonBurialWastelandQuit 28-137=stDemonBurialWastelandEnterMap "
         "28-139<stNoticePopupFirstCZPanel 28-144<stArFightEnd 28-145>stQueryBuyArDayTimes "
         "28-146<stQueryBuyArDayTimesRet 28-164>stQueryStopSign 28-165<stArFightBegin "
         "28-166<stDemonTurtoilTime"},
        {"about_activities_2",
         "28-13<stNoticeOAInitInfo 28-32<stSendTreasureInfo 28-33<stSendOAState "
         "28-37>stQueryNewOAUI 28-38=stClickOAItem 28-60<stJSBattleInfo 28-128<stLeftRedDot "
         "28-129>stQueryDetailOAInfo 28-130<stQueryDetailOAInfo_RET 28-132<stSendTreasureItems "
         "28-149<stOAValuePB 28-151<stOAValueChange 28-169=stGetKBAward 28-170=stSendKBRestTime "
         "28-171<stSendKPInfo 28-172<stSendKPKillNum 28-173>stStartTreasureReq "
         "28-174<stStartTreasureRet 28-175>stEndTreasureRet 28-176<stSendActLeftMon "
         "28-177<stMonCityTime 28-178<stClearDay 28-179<stPlayerGotItem 28-180<stNoticeEvaluate "
         "28-181>stEvaluate 28-182<stEvaluateRet 28-183>- 28-184<stTreasureUIBack "
         "28-185>stQueryTreasureOperate 28-186<stQueryTreasureOperate_Ret "
         "28-187>stQueryTreasureChange 28-188<stQueryTreasureChange_Ret 28-206>- "
         "28-207<stLuckComposeUIBack 28-208>stQueryLuckComposePointPrize "
         "28-209<stQueryLuckComposePointPrize_Ret 28-210>stQueryLuckComposeOperate "
         "28-211<stQueryLuckComposeOperate_Ret 28-212>- 28-213<stLuckStarUIBack "
         "28-214<stLuckStarStatusBack 28-215>- 28-216<stQueryGetLuckStarPrize_Ret"},
        {"about_activities_3",
         "28-64<stActiveWaveNotice 28-72<stNoticeOneRoom 28-73>stQueryKillRooms "
         "28-74<stQueryKillRooms_Ret 28-85<stLeaveRoomReason 28-86>stRoomCallMember "
         "28-87=stRoomAnswerCall 28-88<stRoomAnswerCall_Ret 28-89>stCreateKillFlagRoom "
         "28-90<stPlayerCreateRoom_Ret 28-91>stRoomSetContdition 28-92<stRoomSetCondition_Ret "
         "28-93>stRoomKickPlayerFromRoom 28-94<stRoomKickPlayerFromRoom_Ret 28-95>- 28-96>- "
         "28-97<stQueryKFEnterRoom_Ret 28-98<stKillFlagInfo 28-99<stNoticeFlyKillFlag "
         "28-102<stQuitKillFlag 28-103<stKillFlagInsEnd 28-105<stKillFlagWarning "
         "28-106<stKillFlagRollItem 28-107>stKillFlagQueryRoll 28-108<stKillFlagGotRollItem "
         "28-113<stFondInfo 28-114>stQueryFondPrize 28-115<stQueryFondPrizeRet "
         "28-116>stQueryBuyFond 28-117<stQueryBuyFond_Ret 28-118>stQueryBuyFondAgain"},
        {"about_activities_4",
         "28-57<stQueryFBRL_Ret 28-58>stExchangeFB 28-59<stExchangeFB_RET "
         "28-154<stNoticePlayerReEnterMulCopy 28-155=stQueryReEnterMulCopy "
         "28-167=stJoinKillBeast 28-168<stSendKBResult 28-189>stQueryMulRoomInfo "
         "28-190<stMulRoomInfoByType 28-191=stQueryCreateMulRoom 28-192>stQueryLeaveMulRoom "
         "28-193=stQueryKickPlayer 28-194<stLeaveMulRoom 28-195<stUpdataoneMulRoom "
         "28-197=stQueryEnterMulRoom 28-198=stSetMulRoomFightScore 28-199=stQueryEnterMulCopy "
         "28-201<stMultiplayerCopyInfo 28-202<stSendMulCopyReward 28-204=stMulCopyGotRollItem "
         "28-217>- 28-218<stQueryLoginHasPrizeInfo 28-219>- 28-220<stQueryGetBigComposePrize_Ret "
         "28-221<stMulCopyBossSkillNotice 28-222>stActiveRankCurYB 28-223<stActiveRankCurYB_Ret"},
        {"about_activities_5",
         "2-165=stQueryEnterBS 2-166>stQueryQuitBS 27-1>- 27-2<stBigRichInfo_Ret "
         "27-3>stQueryBigRichOperate 27-4<stQueryBigRichOperate_Ret 28-229>- "
         "28-230<stAskPayTributeBlessing_Ret 28-231>- 28-232<stAskBlessingInfo_Ret 28-233>- "
         "28-234<stAskBurnIncenseBlessing_Ret 28-235<stOANoticeInfo 28-236<stOALuckStarInfo "
         "28-237>- 28-238<stQueryGetTreasureYBPrize_Ret 28-241>- 28-242<stMidExCostMoneyInfo_Ret "
         "28-243>- 28-244<stMidCostScoreInfo_Ret 28-245>stBuyMidScoreMarket "
         "28-246<stBuyMidScoreMarket_Ret 28-247>stAskMidCardTrap 28-248<stAskMidCardTrap_Ret "
         "28-249>- 28-250<stAskMidCardTrapInfo 28-251>stAskMoonCakeByCost "
         "28-252<stAskMoonCakeByCost_Ret"},
        {"about_battleserver",
         "30-1>stQuerySUTournaments 30-2<stQuerySUTournamentsRet 30-3<stSendStatusTournaments "
         "30-4>stQueryKnockoutInfo 30-5<stKnockoutInfoRet 30-6>stQueryPointFightInfo "
         "30-7<stPointFightInfo 30-8<stSendTournamentsPKInfo 30-10>stQueryCanJoinTournaments "
         "30-11<stCanJoinTournamentsRet 30-17<stSendTournamentsInfo 30-18>stQueryEnterPeakPlayer "
         "30-19<stEnterPeakPlayerRet 30-20>stQueryPointPKInfo 30-21<stSendPointPKInfo"},
        {"about_clan_1",
         "6-1<stCertClanRet 6-2>stCertCreatClan 6-3>stCertGetAllClanMsg "
         "6-5<stCertSendClan2Player 6-6>stCertPlayerApplyInClan 6-7>stCertGetApplyPlayer "
         "6-8<stCertGetApplyPlayerRet 6-9>stCertSetApplyPlayerInClan 6-13>stCertChangeNotice "
         "6-16>stCertClanChangePower 6-18=stCertClanDelMember 6-19>stCertQuitClan "
         "6-26>stCertGetMemberMsg 6-27<stCertSendMemberMsgRet 6-28>stCertGetClanMsg "
         "6-29<stCertSendClanMsgRet 6-34>stCertDenyApply 6-36<stCretSendSocialToGameSvr "
         "6-38<stCertSendOneMemberMsgRet 6-55>stClanGiveItem 6-56<stClanGiveItem_Ret"},
        {"about_clan_2",
         "6-14=stCretClanSetEnterLevel 6-22>stQueryClanMall 6-23<stQueryClanMall_Ret "
         "6-24>stQueryAccuse 6-25<stQueryAccuse_Ret 6-49<stClanMallCount "
         "6-116<stClanContributionChanged 6-119<stCertSendClanEventsMsgRet "
         "6-122>stCretClanSetAuto 6-123<stCretClanSetAuto_Ret 6-124>stDisposeClan "
         "6-125>stQueryNewsClan 6-134>stQueryTransfer 6-135<stQueryTransferRet "
         "6-148>stQueryForbidTalkByMaster 6-149<stQueryForbidTalkByMasterRet "
         "6-151<stSendTransferCount"},
        {"about_clan_3",
         "6-52<stClanBossRet 6-53>stClanBossFeed 6-54<stClanBossFeedRet 6-57>stClanBossCall "
         "6-58<stClanBossCallRet 6-59<stClanTipCallBoss 6-60>stEnterClanBossIns "
         "6-61<stClanBossInstanceRet 6-62<stClanBossDamageMsg 6-63>- 6-64<stClanBossJoinPrize "
         "6-67<stClanBossInspirationRet 6-70=stQueryCBApplyItem 6-71=stQueryAllocCBItem "
         "6-72>stQueryCBBagInfo 6-73<stSendCBBagInfo 6-74>stQueryCBAppliedInfo "
         "6-75<stSendCBAppliedInfo 6-155>stOpenClanGongFa 6-156<stOpenClanGongFaRet "
         "6-157>stUpGongFaLevel 6-158<stUpGongFaLevelRet 6-159>stUpGongFaLvlimit "
         "6-160<stUpGongFaLvlimitRet 6-161<stClanGongFaInfos"},
    };
    using netdata_table::Direction;
    // Each family is compared by itself, with fresh containers, so a failure names the family and
    // prints just its commands.
    for (const auto& [family, list] : rows) {
        // Multisets rather than sets, so a command entered twice in the table differs from one
        // entered once.
        std::multiset<std::string> want, got;
        for (const std::string& r : words(list)) {
            // The first of the three signs splits the token; the dash inside the command number is
            // not among them. "28-38=stClickOAItem" is cut at position 5. Each token must contain
            // one of the signs, because at is used as an index below without a check for npos.
            auto at = r.find_first_of("<>=");
            // A lone "-" after the sign becomes an empty type name, the way the command table
            // marks a command without a body. "28-183>-" ends up as "28-183 c2s " with nothing
            // after the last space.
            std::string cmd = r.substr(0, at), t = r.substr(at + 1) == "-" ? "" : r.substr(at + 1);
            // The two tests are written as exclusions so that "=" passes both.
            // "28-38=stClickOAItem" adds a c2s line and an s2c line, while ">" adds only the first
            // and "<" only the second.
            if (r[at] != '<') want.insert(cmd + " c2s " + t);
            if (r[at] != '>') want.insert(cmd + " s2c " + t);
        }
        // Short names, since the command table refers to body types without package or parent. The
        // set is needed for the ownership check below, where a command must not borrow its body
        // from another family's file.
        std::set<std::string> ownTypes;
        for (const Descriptor* d : typesOf(family)) ownTypes.insert(std::string(d->name()));
        for (const auto& e : netdata_table::commandTable()) {
            // The command table spans more than this one family, so entries of others are skipped.
            // A row filed under the wrong family is missing here and surplus there.
            if (e.family != family) continue;
            // A direction other than ClientToServer is written as s2c, so the two spellings below
            // cover each entry.
            bool c2s = e.direction == Direction::ClientToServer;
            // The text must match the lines built into want character by character, including the
            // space that precedes an empty type.
            got.insert(netdata_table::commandText(e.cmd()) + (c2s ? " c2s " : " s2c ") + e.type);
            // Commands without a body have no type to look up; asking for the empty name would
            // report them as foreign.
            if (!e.type.empty()) {
                EXPECT_TRUE(ownTypes.count(e.type))
                    << e.type << " of " << netdata_table::commandText(e.cmd()) << " is not in "
                    << family;
            }
        }
        // Equality covers both directions: a row without an entry and an entry without a row. New
        // commands therefore need a row above before this passes again.
        EXPECT_EQ(got, want) << family;
    }
}

// Checks single fields by path against fixed facts. Where only the label and kind are known, the
// number is left open here, but the numbering test still ties each field's number to its place in
// the message, so inserting a field ahead of others shows up there.
TEST(EventBattleClanSchema, FieldsWhoseNumberOrKindIsFixedKeepIt) {
    // The path is the message name, with its parent if nested, then the field name in its declared
    // spelling. The label and kind texts are those returned by label() and kind() above.
    struct Row {
        const char* path;
        int number;  // 0: not fixed, only the label and kind are
        const char* label;
        const char* kind;
    };
    // Several rows look alike and differ in one property that matters:
    // stSendStatusTournaments.nRaceType is a list of records although its name suggests a number,
    // and stSendTreasureItems.items is a single bytes value although its name suggests a list.
    const Row rows[] = {
        {"VipRewardItem.btState", 1, "optional", "int32"},
        {"VipRewardItem.byIndex", 2, "optional", "int32"},
        {"VipRewardItem.byRmb", 3, "optional", "int32"},
        {"VipRewardItem.itemInfos", 0, "repeated", "VipRewardItem.SingleItemInfo"},
        {"VipRewardItem.SingleItemInfo.id", 1, "optional", "uint32"},
        {"VipRewardItem.SingleItemInfo.num", 2, "optional", "uint32"},
        {"stIconPrizeQueryGot_Ret.items", 0, "repeated", "stIconPrizeQueryGot_Ret.stPrizeItemInfo"},
        {"stVipActivityValue.totalValue", 1, "optional", "int32"},
        {"stVipActivityValue.bIsInVipActivity", 2, "optional", "int32"},
        {"stIconSingleInfo.dwValue2", 0, "optional", "uint32"},
        {"stCheckActiveCodeRequest.m_ucCode", 0, "optional", "bytes"},
        {"stCheckActiveCodeReply.m_ucResult", 0, "optional", "int32"},
        {"stARBattleErrorMap.feature", 0, "optional", "stCretFeature"},
        {"stQueryFBRL.items", 0, "repeated", "int64"},
        {"stFBLotteryItems.items", 0, "repeated", "int32"},
        {"stSendOAState.dottype", 1, "optional", "int32"},
        {"stSendOAState.mainid", 2, "optional", "int32"},
        {"stSendOAState.values", 3, "repeated", "int32"},
        {"stQueryNewOAUI.mainid", 1, "optional", "int32"},
        {"stClickOAItem.mainid", 1, "optional", "int32"},
        {"stSendTreasureItems.items", 0, "optional", "bytes"},
        {"stSendTreasureInfo.tempId", 0, "optional", "int64"},
        {"stStartTreasureReq.tmpid", 0, "optional", "int64"},
        {"stCreateKillFlagRoom.fightscore", 1, "optional", "int32"},
        {"stPlayerCreateRoom_Ret.thecode", 1, "optional", "int32"},
        {"stMerageCitySiegeInfo.clanid", 1, "optional", "int32"},
        {"stNoticeOneRoom.info", 0, "optional", "PBSingleKFRoomInfo"},
        {"stQueryFBRL_Ret.errorcode", 1, "optional", "int32"},
        {"stQueryFBRL_Ret.gotcream", 2, "optional", "int32"},
        {"stExchangeFB._ItemID", 1, "optional", "int32"},
        {"stExchangeFB_RET.errorcode", 1, "optional", "int32"},
        {"stJoinKillBeast.dwtmpid", 0, "optional", "uint32"},
        {"stSendMulCopyReward.bagInfos", 0, "repeated", "stbPlayerBagFull"},
        {"stUpdataoneMulRoom.info", 0, "optional", "stMulRoomInfo"},
        {"stQueryEnterBS.nType", 1, "optional", "int32"},
        {"stQueryEnterBS.nErrorCode", 2, "optional", "int32"},
        {"stQueryQuitBS.nType", 1, "optional", "int32"},
        {"stFightPlayerInfo.szPlayerName", 1, "optional", "bytes"},
        {"stFightPlayerInfo.nRank", 2, "optional", "int32"},
        {"stFightPlayerInfo.nFight", 3, "optional", "int32"},
        {"stFightPlayerInfo.nWinTimes", 4, "repeated", "int32"},
        {"stFightPlayerInfo.Sex", 5, "optional", "int32"},
        {"stFightPlayerInfo.EquipID", 6, "optional", "int32"},
        {"stFightPlayerInfo.WeaponID", 7, "optional", "int32"},
        {"stFightPlayerInfo.WingID", 8, "optional", "int32"},
        {"stFightPlayerInfo.MaxHP", 9, "optional", "uint32"},
        {"stFightPlayerInfo.ServerID", 10, "optional", "int32"},
        {"stFightPlayerInfo.bChampion", 11, "optional", "bool"},
        {"stSendStatusTournaments.nRaceType", 0, "repeated", "stRaceAreaType"},
        {"stKnockoutInfoRet.playerInfo", 0, "repeated", "stFightPlayerInfo"},
        {"stPointFightInfo.PKInfo", 0, "repeated", "stPointFightPKInfo"},
        {"stSendTournamentsPKInfo.PKInfo", 0, "optional", "stPointFightPKInfo"},
        {"stPointFightPKInfo.player2", 0, "optional", "stFightPlayerInfo"},
        {"stSendTournamentsInfo.bCanJoin", 0, "optional", "bool"},
        {"stSendTournamentsInfo.bSigin", 0, "optional", "bool"},
        {"stSendPointPKInfo.otherName", 0, "optional", "bytes"},
        {"stClanDB.dwID", 1, "optional", "uint64"},
        {"stClanDB.szName", 2, "optional", "bytes"},
        {"stClanDB.dwLevel", 3, "optional", "uint64"},
        {"stClanDB.szNotice", 4, "optional", "bytes"},
        {"stClanDB.i64ClanGold", 5, "optional", "int64"},
        {"stClanDB.i64TotalExp", 6, "optional", "int64"},
        {"stClanDB.dwNowTop", 7, "optional", "uint64"},
        {"stClanDB.dwBeforeTop", 8, "optional", "uint64"},
        {"stClanDB.szCreatTime", 9, "optional", "bytes"},
        {"stClanDB.AutoAgreeType", 10, "optional", "int32"},
        {"stClanDB.btClanFlag", 11, "optional", "int32"},
        {"stClanDB.i64ClanYB", 0, "optional", "int64"},
        {"stClanMember.boOnline", 0, "optional", "bool"},
        {"stClanMember.member", 0, "optional", "stMemberDB"},
        {"stClanMsgEx.m_clanMsg", 0, "optional", "stClanMsg"},
        {"stCertSendClan2Player.ClanMsg", 0, "repeated", "stClanMsgEx"},
        {"stCertGetApplyPlayerRet.msg", 0, "repeated", "stInviteMsg"},
        {"stCertSendMemberMsgRet.msg", 0, "repeated", "stClanMember"},
        {"stCertSendClanMsgRet.Clandb", 0, "optional", "stClanDB"},
        {"stCertSendClanMsgRet.My", 0, "optional", "stClanMember"},
        {"stCertSendClanMsgRet.stGongInfos", 0, "repeated", "stClanGongFaBean"},
        {"stCretSendSocialToGameSvr.member", 0, "optional", "stMemberDB"},
        {"stCertSendOneMemberMsgRet.msg", 0, "optional", "stClanMember"},
        {"stClanGiveItem.isMoney", 0, "optional", "bool"},
        {"stClanGiveItem.isYB", 0, "optional", "bool"},
        {"stClanGiveItem_Ret.succ", 0, "optional", "bool"},
        {"stClanContributionChanged.NowContribution", 1, "optional", "int32"},
        {"stClanContributionChanged.TotalContribution", 2, "optional", "int32"},
        {"stClanContributionChanged.TodayContribution", 3, "optional", "int32"},
        {"stClanContributionChanged.LastContributionAddTime", 4, "optional", "int32"},
        {"stCertSendClanEventsMsgRet.msg", 0, "repeated", "stClanEvents2Player"},
        {"stClanMallCount.infos", 0, "repeated", "MallCountData"},
        {"stCertReloadClan2SuperSvr.dwClanId", 1, "optional", "uint64"},
        {"ClanBossDetail.monsterid", 1, "optional", "int32"},
        {"ClanBossDetail.exp", 2, "optional", "int32"},
        {"stClanBossRet.thecode", 1, "optional", "int32"},
        {"stClanBossRet.bossinfo", 2, "optional", "ClanBossDetail"},
        {"stClanBossRet.statusid", 3, "optional", "int32"},
        {"stClanBossRet.statuslev", 4, "optional", "int32"},
        {"stClanBossRet.nLastCallTime", 5, "optional", "int32"},
        {"stClanBossDamageMsg.infos", 0, "repeated", "stClanBossDamageInfo"},
        {"stClanBossItem.bAlloc", 0, "optional", "bool"},
        {"stQueryAllocCBItem.bOneKey", 0, "optional", "bool"},
        {"stSendCBBagInfo.itemInfo", 0, "repeated", "stClanBossItem"},
        {"stSendCBAppliedInfo.applyInfo", 0, "repeated", "stClanBossApplyInfo"},
        {"stClanGongFaInfos.infos", 0, "repeated", "stClanGongFaBean"},
    };
    for (const Row& r : rows) {
        // For nested types the path has three parts: "VipRewardItem.SingleItemInfo.id" is the
        // field id of the record inside VipRewardItem.
        const FieldDescriptor* f = field(r.path);
        // A null here would crash the lines below, so the test ends at the first path not found
        // and later rows stay unchecked until that one is mended.
        ASSERT_NE(f, nullptr) << r.path;
        // Zero can serve as the "not fixed" mark because protobuf field numbers begin at 1, so no
        // real number is lost to it.
        if (r.number) {
            EXPECT_EQ(f->number(), r.number) << r.path;
        }
        // The label matters on its own: a singular reader given several values of a number field
        // keeps the last one, so a list turned into a single field would lose entries without any
        // parse error.
        EXPECT_EQ(label(f), r.label) << r.path;
        EXPECT_EQ(kind(f), r.kind) << r.path;
    }
}

// Checks names by position. Since the numbering test requires number = position + 1, the order
// tested here also settles the wire numbers: nRank stands second in stFightPlayerInfo and so must
// be field 2.
TEST(EventBattleClanSchema, FieldsStandInTheirDeclaredOrder) {
    // The two kinds of row differ in strictness both ways: an exact row compares spelling but
    // allows further fields after those listed, a letters-only row ignores case but must list the
    // whole message.
    struct Row {
        const char* type;
        const char* fields;  // the first fields of the type, in declared order
        bool byLettersOnly;  // names given in capitals: their case is ours
    };
    // stClanDB shows the open form: eleven names are listed and i64ClanYB, checked by path in the
    // test above, may follow them. An empty string together with true states that the message has
    // no fields at all; with false it would state nothing.
    const Row rows[] = {
        {"stFightPlayerInfo",
         "szPlayerName nRank nFight nWinTimes Sex EquipID WeaponID WingID MaxHP ServerID bChampion",
         false},
        {"stClanDB",
         "dwID szName dwLevel szNotice i64ClanGold i64TotalExp dwNowTop dwBeforeTop szCreatTime "
         "AutoAgreeType btClanFlag",
         false},
        {"stClanMember", "boOnline member", false},
        {"stClanMsgEx", "m_nRanking m_szNotice m_clanMsg", false},
        {"stInviteMsg",
         "dwLevel btJob dwHour szInviteName isVip fightAbility raceRank isOnline nRealmLvl", false},
        {"stCertClanRet", "btType nParam NPARAM2 NPARAM3 NPARAM4 szStr", true},
        {"stCertCreatClan", "szClanName szClanNotice btClanFlag", false},
        {"stCertSendClan2Player", "ISSINGLECHECK idx totalCount ClanMsg", true},
        {"stCertPlayerApplyInClan", "szClanName szTargetName", false},
        {"stCertGetApplyPlayerRet", "nAutoAgreeType NCOUNT msg", true},
        {"stCertClanChangePower", "szChangeName btClanPower", false},
        {"stClanContributionChanged",
         "NowContribution TotalContribution TodayContribution LastContributionAddTime", false},
        {"stCretClanSetAuto_Ret", "code _AutoType", false},
        {"stQueryTransferRet", "code nAddFortune dwFortuneBuff", false},
        {"ClanBossDetail", "monsterid exp", false},
        {"stClanBossRet", "thecode bossinfo statusid statuslev nLastCallTime", false},
        {"stClanTop", "SZMASTERNAME NMEMBERCOUNT BTBOHOU CLANDB", true},
        {"stClanDiplomacy", "DWCLANID BTTYPE", true},
        {"ClanCommitItemRec", "PLAYERNAME ITEMID ITEMCOUNT TIME ISPUSHIN POWER ITEMINFO", true},
        {"stClanDipInvite",
         "SZCLANNAME DWCLANID DWCLANLVL SZMASTERNAME NNOWCOUNT NMAXCOUNT BTTYPE BADD", true},
        {"stClanDiplomacyInfo", "BTTYPE CLANMSG", true},
        {"stCertCreatClantoSuperSvr", "CREATERNAME ITEM64ID CERTCREATCLAN", true},
        {"stCertGetOneClanMsg", "SZCLANNAME", true},
        {"stCertMasterInvitePlay", "SZNAME", true},
        {"stCertSendInviteToPlayer", "SZNAME SZCLANNAME", true},
        {"stCertPlayerAnswerInvite", "SZCLANNAME BOAGREE", true},
        {"stCertUplevelClan", "", true},
        {"stCertBroadcastClanUpLevel", "BTLEVEL", true},
        {"stCertGetClanTopMsg", "NIDX", true},
        {"stCertSendClanTopMsgRet", "DWMYTOP DWCOUNT MSG", true},
        {"stCretChangeSocialName", "DWTMPID SZCLANNAME CHAVECLANMASTER BOADD", true},
        {"stCertClearInviteList", "", true},
        {"stCertGetOneClanTopMsg", "SZCLANNAME", true},
        {"stCertDeleteInviteUser", "SZNAME", true},
        {"stClanRankTopTen", "STTOP", true},
        {"stBroadCastAccuse", "SZNAMENEWMASTER SZBADMASTER", true},
        {"stCertReloadClan2SuperSvr", "dwClanId", false},
        {"stCertReloadClanConfig2SuperSvr", "", true},
        {"stCertReloadClanTopSuperSvr", "", true},
        {"stClanLevelUp", "_TARGETLEV", true},
        {"stClanLevelUp_Ret", "CODE", true},
        {"stClanAddItem", "ITEM64ID DWCOUNT", true},
        {"stClanAddItem_Ret", "ITEM64ID DWCOUNT PLAYERNAME CODE", true},
        {"stQueryClanItemInfo", "", true},
        {"stClanItemRecsToClient", "INFOS", true},
        {"stClanItemsToClient", "INFOS", true},
        {"stClanItemGetBack", "ITEM64ID DWCOUNT ITEMCOST ITEMBASEID", true},
        {"stClanItemGetBack_Ret", "CODE THEITEM", true},
        {"stAddOrDelTransferBuff", "_ADD _BUFFID _BUFFLVL _NAME", true},
        {"stClanAddItemToSuper", "ITEM64ID DWCOUNT PLAYERNAME ITEMDATA NADDCLANPOINT", true},
        {"stClanDelCreateClanItem", "BDEL ITEM64ID", true},
        {"stQueryAddDiplomacy", "SZCLANNAME BTTYPE", true},
        {"stQueryAddDiplomacyRet", "CODE SZCLANNAME BTTYPE", true},
        {"stSendAddDiplomacyToPlayer", "MSG", true},
        {"stDisposeAddDiplomacy", "BAGREE SZNAME SZCLANNAME DWCLANID", true},
        {"stQueryGetClanDiplomacy", "", true},
        {"stQueryGetClanDiplomacyRet", "INFOS", true},
        {"stQueryDelClanDiplomacy", "SZCLANNAME", true},
        {"stQueryDelClanDiplomacyRet", "CODE SZCLANNAME BTTYPE", true},
        {"stNotifyTargetSocial", "DWTMPID BTTYPE", true},
        {"stSendForbidTimeToPlayer", "SZMASTERNAME DWTIME PLAYERSID", true},
        {"stSendInviteNotice", "", true},
    };
    // Rows are independent of each other, but a missing type or a message with too few fields ends
    // the whole loop.
    for (const Row& r : rows) {
        const Descriptor* d = type(r.type);
        // The descriptor is used right after, so a missing type has to end the test here.
        ASSERT_NE(d, nullptr) << r.type;
        auto want = words(r.fields);
        // A type whose whole field list is given declares no other field.
        if (r.byLettersOnly) {
            // An extra field at the end is caught only by this count, because the loop below walks
            // the wanted names and would not reach it. For the rows with an empty list it is the
            // one check that says anything.
            EXPECT_EQ(d->field_count(), static_cast<int>(want.size())) << r.type;
        }
        // Keeps the index in the loop within the message. With fewer fields than names,
        // d->field(i) would be asked for a field that does not exist, so this one is fatal while
        // the exact count above is not.
        ASSERT_GE(d->field_count(), static_cast<int>(want.size())) << r.type;
        for (size_t i = 0; i < want.size(); ++i) {
            // field(i) counts in the order of declaration in the .proto file, not by field number,
            // so names and numbers are tested separately.
            std::string got(d->field(static_cast<int>(i))->name());
            if (r.byLettersOnly) {
                // Both sides are lowered, so a row given as "DWCLANID BTTYPE" accepts whichever
                // mix of capitals the schema uses. In a row flagged this way, names written in
                // mixed case, such as btType in stCertClanRet, are compared without case too.
                EXPECT_EQ(lower(got), lower(want[i])) << r.type << " field " << i;
            } else {
                EXPECT_EQ(got, want[i]) << r.type << " field " << i;
            }
        }
    }
}

// Applies rules to the whole schema instead of listed fields: consecutive numbers, no
// enumeration-typed fields, and a scalar kind that follows from the name's prefix. New fields in
// these families come under the rules without any change here, unless they need an entry in
// exceptions.
TEST(EventBattleClanSchema, NumberingResultFieldsAndNamePrefixesFollowTheFamilyRules) {
    // Where the integer kind is not the prefix's.
    const std::map<std::string, std::string> exceptions = {
        {"netData.stSendStatusTournaments.nRaceType", "stRaceAreaType"},  // per-division list
        {"netData.stCretChangeSocialName.dwTmpId", "uint32"},             // temporary actor ids
        {"netData.stNotifyTargetSocial.dwTmpId", "uint32"},
    };
    // Counts the fields whose kind was really compared, for the check after the loops.
    int checked = 0;
    for (const char* fam : kFamilies) {
        // rfind with start position 0 can match only at the beginning, which makes it a prefix
        // test. The flag is needed because dw fields are 64 bits wide in the clan families and 32
        // bits in the others.
        bool clan = std::string(fam).rfind("about_clan", 0) == 0;
        for (const Descriptor* d : typesOf(fam)) {
            for (int i = 0; i < d->field_count(); ++i) {
                // The index follows the declaration order, which is what makes i + 1 the expected
                // number: the first field must be 1, the second 2. A removed field leaves a gap
                // and fails, as does a new one put in the middle with the next free number.
                const FieldDescriptor* f = d->field(i);
                // full identifies the field in messages and in exceptions, package included; n is
                // the bare name whose prefix is examined.
                std::string full(f->full_name()), n(f->name());
                // Numbered 1, 2, 3 ... in declared order, without gaps.
                EXPECT_EQ(f->number(), i + 1) << full;
                // Result and kind fields carry their codes as plain integers.
                EXPECT_NE(f->type(), FieldDescriptor::TYPE_ENUM) << full;
                // True if character k exists and is a capital. The length test comes first so that
                // a short name is not read past its end, and the cast is needed because isupper is
                // undefined for negative char values.
                auto upperAt = [&](size_t k) {
                    return n.size() > k && std::isupper(static_cast<unsigned char>(n[k]));
                };
                // Stays empty when no prefix rule applies, which means the kind is not judged.
                std::string want;
                // The longer or more specific prefixes carry no capital test, so "dwtmpid" of
                // stJoinKillBeast still falls under dw and must be uint32. The single letter n and
                // the pairs bt and by do need a capital after them: nRank is a prefixed number,
                // but num or a word such as "notice" is not.
                if (n.rfind("sz", 0) == 0) {
                    want = "bytes";
                } else if (n.rfind("i64", 0) == 0) {
                    want = "int64";
                } else if (n.rfind("dw", 0) == 0) {
                    // dwLevel in stClanDB must be uint64, while dwValue2 in stIconSingleInfo must
                    // be uint32.
                    want = clan ? "uint64" : "uint32";
                } else if ((n[0] == 'n' && upperAt(1)) ||
                           ((n.rfind("bt", 0) == 0 || n.rfind("by", 0) == 0) && upperAt(2))) {
                    want = "int32";
                }
                // Placed after the rules so that it replaces their result.
                // stNotifyTargetSocial.dwTmpId would be uint64 as a clan field and is expected as
                // uint32 instead.
                if (exceptions.count(full)) want = exceptions.at(full);
                if (want.empty()) continue;
                // Counted after the skip, so only fields with an expected kind add to it.
                ++checked;
                EXPECT_EQ(kind(f), want) << full;
            }
        }
    }
    // Guards against passing for nothing. If typesOf() returned empty lists or the prefixes
    // stopped matching, the loops above would compare nothing and report no failure.
    EXPECT_GT(checked, 150);
}

// Three layers: enumerations with known names and values, those known only by size, and then a
// sweep over all types for any enumeration not accounted for. The fields themselves stay plain
// integers, as the numbering test demands, so these enumerations serve as named constants for the
// codes.
TEST(EventBattleClanSchema, EnumerationsLiveInTheirRepliesWithTheirValues) {
    // Values the server names; a value without "=N" follows the one before it (the first is 0).
    const std::map<std::string, std::string> named = {
        {"stSendOAState.RedDotType", "DT_MAINUI=1 DT_SUBTYPE"},
        {"stClickOAItem.ErrorCode",
         "EC_SUCC EC_FAIL EC_FAIL_2 EC_LABLEERROR EC_INDEXERROR EC_NOTIME EC_NOYB"},
        {"stQueryFBRL_Ret.ErrorCode",
         "EC_SUCC=1 EC_NOFUNC EC_NOSTAT EC_NOITEM EC_DAYMAX EC_MAX EC_ETC"},
        {"stExchangeFB_RET.ErrorCode", "EC_SUCC EC_NOITEM EC_NOFUNC EC_NOCOST=4 EC_NOBAG EC_ETC"},
        {"stPlayerCreateRoom_Ret.ErrorCode",
         "EC_SUCC EC_LEVEL EC_NOTLEADER EC_NOTIME EC_MANY EC_NOTINMAP EC_NOTPLAYERINMAP "
         "EC_MEMBERNOTIME EC_NOROOM EC_NOTLEVEL EC_NOTOPEN EC_INROOM EC_ETC"},
        {"stQueryEnterBS.ErrorCode",
         "EC_SUCC EC_NOTLEVEL EC_NOYB EC_NOGOLD EC_NOSCORE EC_NOACTIVITY EC_NOTOPEN EC_NOMAP "
         "EC_INCLONEMAP EC_ETC EC_ENROLL EC_CLAN EC_GAMELINE EC_INBATTLESVR"},
        {"stCretClanSetAuto_Ret.ErrorCode", "EC_SUCC EC_NOCLAN EC_NOTMASTER"},
        {"stQueryTransferRet.ErrorCode", "EC_SUCC EC_NOCLAN EC_NOCOUNT EC_FORTUNEMAX"},
        {"stQueryForbidTalkByMasterRet.ErrorCode",
         "EC_SUCC EC_NOCLAN EC_NOTMASTER EC_NOTWINSIEGE EC_NOTONLINE EC_MAXCOUNT"},
        {"stClanLevelUp_Ret.ErrorCode", "EC_SUCC EC_MAXLEVEL EC_NOMONEY EC_NOEXP"},
        {"stClanAddItem_Ret.ErrorCode",
         "EC_SUCC EC_NOCLAN EC_FULL EC_ITEMLOCK EC_NOITEM EC_ITEMBIND EC_ITEMERR EC_ITEMHAVED "
         "EC_ETC"},
        {"stClanItemGetBack_Ret.ErrorCode",
         "EC_SUCC EC_NOCLAN EC_BAGFULL EC_ITEMNOTFOUND EC_NOSTAT EC_ITEMNOTEQUAL "
         "EC_NOCONTRIBUTION EC_ITEMNOENOUGH EC_ITEMCOUNTWRONG EC_ETC"},
        {"stQueryAddDiplomacyRet.ErrorCode",
         "EC_SUCC EC_NOCLAN EC_NOTMASTER EC_HAVED EC_HOSTILE EC_OFFLINE EC_REFUSE "
         "EC_NOOTHERCLAN EC_SELFCLAN EC_HAVEMAX"},
        {"stQueryDelClanDiplomacyRet.ErrorCode", "EC_SUCC EC_NOCLAN EC_NOTMASTER EC_NODIPLO"},
        {"stClanBossRet.ErrorCode", "EC_SUCC EC_NOCLAN EC_ETC"},
    };
    // Enumerations known only by their count of values, numbered 0, 1, 2 ...
    const char* const counted =
        "stIconPrizeQueryGot_Ret:9 stvipGetReward:4 stIconDoSign:3 stIconDoSign_Ret:9 "
        "stApplyFirstChongZhiRet:3 stFBQueryDo_Ret:8 stArSignUp_Ret:8 stARBattleErrorMap:3 "
        "stArFightEnd:3 stQueryBuyArDayTimesRet:3 stDemonBurialWastelandQuit:2 "
        "stQueryGetVipAward_Ret:2 stQueryDetailOAInfo_RET:5 stGetKBAward:3 stEvaluateRet:2 "
        "stQueryTreasureOperate_Ret:6 stQueryTreasureChange_Ret:7 "
        "stQueryLuckComposePointPrize_Ret:6 stQueryLuckComposeOperate_Ret:6 "
        "stQueryGetLuckStarPrize_Ret:5 stQueryKillRooms_Ret:6 stRoomKickPlayerFromRoom_Ret:6 "
        "stRoomAnswerCall_Ret:11 stRoomSetCondition_Ret:4 stQueryKFEnterRoom_Ret:8 "
        "stKillFlagInsEnd:5 stKillFlagRelive:2 stKillFlagGotRollItem:3 stQueryFondPrizeRet:8 "
        "stQueryBuyFond_Ret:5 stJoinKillBeast:6 stMulRoomInfoByType:6 stQueryCreateMulRoom:7 "
        "stQueryKickPlayer:6 stQueryEnterMulRoom:11 stSetMulRoomFightScore:5 "
        "stQueryEnterMulCopy:9 stMultiplayerCopyRelive:2 stMulCopyRollItemRet:3 "
        "stQueryReEnterMulCopy:5 stQueryLoginHasPrizeInfo:5 stQueryGetBigComposePrize_Ret:4 "
        "stAskPayTributeBlessing_Ret:5 stAskBurnIncenseBlessing_Ret:5 "
        "stQueryGetTreasureYBPrize_Ret:6 stBuyMidScoreMarket_Ret:5 stAskMidCardTrap_Ret:7 "
        "stAskMoonCakeByCost_Ret:6 stQueryBigRichOperate_Ret:6 stQuerySUTournamentsRet:6 "
        "stCretClanSetEnterLevel:3 stQueryClanMall_Ret:9 stQueryAccuse_Ret:6 "
        "stClanBossFeedRet:6 stClanBossCallRet:9 stClanBossInstanceRet:6 "
        "stClanBossInspirationRet:6 stQueryCBApplyItem:9 stQueryAllocCBItem:7 "
        "stOpenClanGongFaRet:8 stUpGongFaLevelRet:8 stUpGongFaLvlimitRet:8 stClanQuestRwdRet:3";
    // Collects the message names from both lists while they are checked; the sweep at the end
    // depends on it being filled by then.
    std::set<std::string> withEnum;
    for (const auto& [path, values] : named) {
        // The last dot separates the enumeration from its message, so a nested message with dots
        // in its own path would split correctly too.
        auto dot = path.rfind('.');
        withEnum.insert(path.substr(0, dot));
        const Descriptor* d = type(path.substr(0, dot));
        ASSERT_NE(d, nullptr) << path;
        // Searches only enumerations declared directly inside this message, which is what keeps
        // the many types called ErrorCode apart.
        const EnumDescriptor* e = d->FindEnumTypeByName(path.substr(dot + 1));
        ASSERT_NE(e, nullptr) << path;
        auto want = words(values);
        // Fatal, because the loop below indexes the values by the wanted list. It also catches a
        // value added at the end, which the loop would not visit.
        ASSERT_EQ(e->value_count(), static_cast<int>(want.size())) << path;
        // Starting at -1 lets the first name without "=N" become 0 through the same step as the
        // rest.
        int number = -1;
        for (size_t i = 0; i < want.size(); ++i) {
            std::string name = want[i];
            auto eq = name.find('=');
            // An explicit number restarts the count. For stExchangeFB_RET the names give 0, 1, 2,
            // then "EC_NOCOST=4" sets 4, and EC_NOBAG and EC_ETC follow as 5 and 6. RedDotType
            // opens at 1, which proto3 would reject, since it wants zero as the first value.
            number = eq == std::string::npos ? number + 1 : std::stoi(name.substr(eq + 1));
            // Without an equals sign eq is npos and substr keeps the whole name, so no separate
            // case is needed.
            name = name.substr(0, eq);
            EXPECT_EQ(e->value(static_cast<int>(i))->name(), name) << path;
            EXPECT_EQ(e->value(static_cast<int>(i))->number(), number) << path << " " << name;
        }
    }
    // Each entry is "Message:count". "stIconPrizeQueryGot_Ret:9" asks for one enumeration with
    // nine values numbered 0 to 8.
    for (const std::string& entry : words(counted)) {
        std::string name = entry.substr(0, entry.find(':'));
        int count = std::stoi(entry.substr(entry.find(':') + 1));
        // Entered before the assertions, in the same set as the named ones. A message belongs in
        // one of the two lists, not in a third place, or the sweep below will count it as
        // unexpected.
        withEnum.insert(name);
        const Descriptor* d = type(name);
        ASSERT_NE(d, nullptr) << name;
        // The enumeration's name is not known here, so it is fetched by index. Exactly one must
        // exist, or index 0 would be invalid or ambiguous.
        ASSERT_EQ(d->enum_type_count(), 1) << name;
        const EnumDescriptor* e = d->enum_type(0);
        // The enumeration may not share its name with a field of the same message, where the two
        // would compete for one name.
        EXPECT_EQ(d->FindFieldByName(std::string(e->name())), nullptr) << name;
        // Fatal for the same reason as in the named list: the loop on the next line reads count
        // values by index.
        ASSERT_EQ(e->value_count(), count) << name;
        for (int i = 0; i < count; ++i) EXPECT_EQ(e->value(i)->number(), i) << name;
    }
    // No other type of these families declares an enumeration, and none declares two.
    for (const Descriptor* d : allTypes()) {
        // Cut in the same way as the names stored in withEnum, nested types included, so the
        // lookup compares like with like.
        std::string name = std::string(d->full_name()).substr(std::string("netData.").size());
        // Expects one enumeration for listed messages and none for the rest. A new enumeration in
        // these families has to be entered in one of the lists above before this passes.
        EXPECT_EQ(d->enum_type_count(), withEnum.count(name) ? 1 : 0) << name;
    }
}

// Fixes the byte layout of a repeated 64-bit field, not just its round trip. A packed list would
// also survive writing and reading by the same library, yet produce other bytes: one tag 0x0A, a
// length, then the values. Proto2 leaves repeated numbers unpacked unless told otherwise, while
// proto3 packs them.
TEST(EventBattleClanSchema, AppendedListValuesTravelUnpackedInInsertionOrder) {
    // Bag item ids of the talismans to melt, two of them beyond a double's exact range.
    const int64_t ids[] = {(int64_t{1} << 60) + 7, 5, (int64_t{1} << 53) + 1};
    netData::stQueryFBRL melt;
    std::string want;
    for (int64_t id : ids) {
        melt.add_items(id);
        // The tag is (1 << 3) | 0 = 0x08, field 1 with wire type varint, repeated in front of each
        // value. The id 5 gives 08 05. The first id needs nine bytes after its tag and the last
        // needs eight, so the body is 10 + 2 + 9 = 21 bytes long.
        want += '\x08' + varint(static_cast<uint64_t>(id));  // field 1, varint, one per value
    }
    std::string body = melt.SerializeAsString();
    // Compares whole bodies, so order, tags and the absence of a length prefix are settled in one
    // step.
    EXPECT_EQ(body, want);
    netData::stQueryFBRL atServer;
    // The body is read back into a fresh message, so the values checked below can come only from
    // the bytes.
    ASSERT_TRUE(atServer.ParseFromString(body));
    // The size is settled first, because items(i) must not be called beyond the end of the list.
    ASSERT_EQ(atServer.items_size(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(atServer.items(i), ids[i]);
}

// Sends one clan reply through the wire with values chosen to need their full width, then checks
// the shape of the schema: inner records are reached through their parent, and nested types do not
// exist a second time at the top level.
TEST(EventBattleClanSchema, ClanRecordsKeepFullIdsInsideTheirParent) {
    // 2^64 - 16, close to the top of the unsigned range. A 32-bit field on the way would keep only
    // 0xFFFFFFF0.
    const uint64_t clanId = 0xFFFFFFFFFFFFFFF0ULL;
    // Negative and far beyond 32 bits. As a plain int64 it travels as a ten-byte varint, and the
    // sign must come back with it.
    const int64_t gold = -(int64_t{1} << 62);
    netData::stCertSendClanMsgRet ret;
    // The mutable_ accessor creates the inner record on first use and marks it present; later
    // calls return the same record, so the three setters fill one clandb. Generated C++ accessors
    // are in lower case, whatever the spelling in the .proto file: Clandb becomes clandb, dwID
    // becomes dwid.
    ret.mutable_clandb()->set_dwid(clanId);
    ret.mutable_clandb()->set_i64clangold(gold);
    // 0xBC cannot begin a UTF-8 sequence, so this text fits only a field declared as bytes, which
    // carries it without any encoding check. That is why the sz rule in the numbering test insists
    // on bytes.
    ret.mutable_clandb()->set_szname("\xBC\xD2\xD7\xE5");  // legacy code page bytes
    // Two levels down: the reply holds My, which holds member, which holds the clan id. The same
    // id is put in the sibling record so that both paths can be compared after parsing.
    ret.mutable_my()->mutable_member()->set_dwclanid(clanId);
    ret.mutable_my()->set_boonline(true);
    ret.add_stgonginfos()->set_ngongfaid(3);
    // 2^40 has its low 32 bits all zero, so a field narrowed to 32 bits would read back as 0
    // instead of a nearly right number.
    ret.set_dwnowexp64(uint64_t{1} << 40);
    netData::stCertSendClanMsgRet got;
    // Reading starts from the bytes alone. ASSERT is used because checking fields of a message
    // that failed to parse would only bury the cause.
    ASSERT_TRUE(got.ParseFromString(ret.SerializeAsString()));
    EXPECT_EQ(got.clandb().dwid(), clanId);
    EXPECT_EQ(got.clandb().i64clangold(), gold);
    EXPECT_EQ(got.clandb().szname(), "\xBC\xD2\xD7\xE5");
    // Compares the two records with each other; together with the check on dwid above, this shows
    // the doubly nested id intact.
    EXPECT_EQ(got.my().member().dwclanid(), got.clandb().dwid());
    EXPECT_TRUE(got.my().boonline());
    // Must hold before the element at index 0 is read on the next line.
    ASSERT_EQ(got.stgonginfos_size(), 1);
    EXPECT_EQ(got.stgonginfos(0).ngongfaid(), 3);
    EXPECT_EQ(got.dwnowexp64(), uint64_t{1} << 40);

    // Nested records are fields of their own type, never flattened into the parent.
    for (const char* flat : {"stCertSendClanMsgRet.dwID", "stCertSendClanMsgRet.boOnline",
                             "stSendTournamentsPKInfo.szPlayerName", "stARBattleErrorMap.equipPart",
                             "stClanBossRet.monsterid", "VipRewardItem.id"}) {
        // Each path names a field that belongs to an inner record and asks for it on the outer
        // message. dwID is a field of stClanDB and must be reached through Clandb, so
        // stCertSendClanMsgRet.dwID has to come back as null.
        EXPECT_EQ(field(flat), nullptr) << flat;
    }
    // SingleItemInfo occurs under two parents, as two separate types, which works only because
    // each is scoped by its message.
    for (const char* nested :
         {"VipRewardItem.SingleItemInfo", "stIconPrizeQueryGot_Ret.stPrizeItemInfo",
          "stSendCBAddItem.SingleItemInfo"}) {
        const Descriptor* d = type(nested);
        ASSERT_NE(d, nullptr) << nested;
        // containing_type() is null for top-level messages, so a non-null result shows real
        // nesting and not just a name with a dot in it.
        ASSERT_NE(d->containing_type(), nullptr) << nested;
        // Looks up the short name alone, for example "SingleItemInfo", which must find nothing.
        EXPECT_EQ(type(std::string(d->name())), nullptr) << nested << " also at the top level";
    }
    // Spells out the complete name once, package and parent included. The helpers above cut off
    // "netData." by length and depend on this form.
    EXPECT_EQ(std::string(type("VipRewardItem.SingleItemInfo")->full_name()),
              "netData.VipRewardItem.SingleItemInfo");
}

// Three reads through inner records: a repeated list inside a nested figure, two records of one
// type side by side, and messages parsed from an empty body.
TEST(EventBattleClanSchema, MessagesReadThroughTheirNestedRecords) {
    // The arena opponent's figure, read as the appearance-change message reads it.
    netData::stARBattleErrorMap match;
    // Eleven entries, part 0 to 10, each holding a hundred times its index. The checks below read
    // index 10 as 1000 and index 6 as 600, so a list shifted by one place would show.
    for (int part = 0; part <= 10; ++part) match.mutable_feature()->add_equippart(part * 100);
    match.mutable_feature()->set_sex(1);
    match.set_sztargetname("\xC0\xEE\xCB\xC4");
    netData::stARBattleErrorMap gotMatch;
    // The list and the sex value sit inside feature, so both come back only if the inner record
    // was written and read as a unit.
    ASSERT_TRUE(gotMatch.ParseFromString(match.SerializeAsString()));
    EXPECT_EQ(gotMatch.feature().equippart(10), 1000);
    EXPECT_EQ(gotMatch.feature().equippart(6), 600);
    EXPECT_EQ(gotMatch.feature().sex(), 1);

    // A bout replay: both contestants with their figures and win lists.
    netData::stSendTournamentsPKInfo bout;
    // player1 and player2 share the type stFightPlayerInfo. Giving them different names, and the
    // win list and health to the second only, shows that neither record is read in place of the
    // other.
    bout.mutable_pkinfo()->mutable_player1()->set_szplayername("a");
    bout.mutable_pkinfo()->mutable_player2()->set_szplayername("b");
    bout.mutable_pkinfo()->mutable_player2()->add_nwintimes(2);
    // Above 2147483647, the largest int32, so the value needs the uint32 kind that the field table
    // gives MaxHP.
    bout.mutable_pkinfo()->mutable_player2()->set_maxhp(4000000000u);
    bout.set_winnerindex(2);
    netData::stSendTournamentsPKInfo gotBout;
    ASSERT_TRUE(gotBout.ParseFromString(bout.SerializeAsString()));
    EXPECT_EQ(gotBout.pkinfo().player1().szplayername(), "a");
    // Index 0 is the one win entry added above, found through two levels of nesting.
    EXPECT_EQ(gotBout.pkinfo().player2().nwintimes(0), 2);
    EXPECT_EQ(gotBout.pkinfo().player2().maxhp(), 4000000000u);
    EXPECT_EQ(gotBout.winnerindex(), 2);

    // An empty body reads as defaults all the way down.
    netData::stClanBossRet boss;
    // Zero bytes are a valid message with nothing set, so parsing succeeds. A command whose reply
    // leaves out its fields therefore reads as zeros and empty lists, not as an error.
    ASSERT_TRUE(boss.ParseFromString(""));
    EXPECT_EQ(boss.thecode(), 0);
    // Presence is tracked for inner records, which lets a reader tell a boss record that was left
    // out from one filled with zeros.
    EXPECT_FALSE(boss.has_bossinfo());
    // The read accessor returns a shared default record when the field is absent, so the chain can
    // be followed without a null check. It does not create the record; mutable_bossinfo() would,
    // and has_bossinfo() would then be true.
    EXPECT_EQ(boss.bossinfo().monsterid(), 0);
    netData::stKnockoutInfoRet table;
    ASSERT_TRUE(table.ParseFromString(""));
    // Lists carry no presence mark: an absent list and an empty one look the same, and the size is
    // what callers should test before indexing.
    EXPECT_EQ(table.playerinfo_size(), 0);
}
