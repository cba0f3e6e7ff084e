/*
 * Holds the hub's page records, the entry counts and the copy last entered in one shared object,
 * and reads the instance and VIP tables for the other instance code. loadInstanceData must run
 * first: it builds the records that the 20-35 handler writes into by position, and registers both
 * handlers. 20-35 refreshes flags and counts and marks the screens for redrawing. 20-4 closes the
 * screens after an entry or tells the player why it was refused.
 */
#include "client/instances/InstanceData.h"

#include <charconv>
#include <map>

#include "about_equip.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceHub.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SingleFuBen.h"
#include "client/kit/Dialogs.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr int kEnterRefusedBase = 34000;
constexpr int kNoEntriesLeft = 2;
constexpr const char* kResetOfferText =
    "</F01,20,246-208-162-255,noneF/>副本进入次数不足，是否重置副本进入.";

struct CopyName {
    int copy;
    const char* type;
};
// Read in both directions, from copy number to type name and back, so numbers and names must each
// be unique. The numbers do not follow the tower's order: 16 is 通天塔04, while 15 is the pavilion.
constexpr CopyName kCopyNames[] = {
    {1, "经验副本"},  {2, "金币副本"},  {3, "宠物副本"},  {6, "通天塔"}, {12, "通天塔01"},
    {13, "通天塔02"}, {14, "通天塔03"}, {16, "通天塔04"}, {15, "藏宝阁"},
};

// The object lives as long as the program and is assigned over on a reset, so references to its
// pages stay valid, but pointers to single records do not.
struct Data {
    std::vector<FuBen_PageEntry> page1, page2, page4, page5, page6;
    FuBen_Data entered;
    MultiFuBen_Count multi;
    NewMultiFuBen_Count newMulti;
};
Data& data() {
    static Data d;
    return d;
}

// The whole text must be one number: "12" gives 12, while "12a", " 12", an empty text and a value
// too large for 64 bits give nothing.
std::optional<int64_t> wholeNumber(std::string_view text) {
    int64_t out = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return out;
}

const DataRow* instanceRow(int64_t id) {
    const DataTable* table = findDataTable(kInstanceTable);
    return table ? table->row(id) : nullptr;
}

FuBen_PageEntry daily(const char* name, int64_t row, std::string drop) {
    FuBen_PageEntry e;
    e.Name = name;
    e.indexID = row;
    e.DropItems = {std::move(drop)};
    return e;
}

// Replaces the records, so pointers from pageRecordOf must not be kept across a call. The drop
// lists come from the instance table, and a missing row leaves them empty. Page 1 is only emptied
// here.
void makePages() {
    Data& d = data();
    d.page1.clear();
    // The order matters: copies 1, 2 and 3 must stand at positions 0, 1 and 2, because
    // CallBack_20_35 finds them by copy number - 1.
    d.page2 = {daily("经验副本", 6001, "-1"), daily("金币副本", 6011, "-2"),
               daily("宠物副本", 6021, instanceText(6021, "DropList"))};
    d.page4.clear();
    // The copy number of each tower level in order. Each needs an entry in kCopyNames, since the
    // name below is taken without a test.
    constexpr int kTowerCopies[] = {6, 12, 13, 14, 16};
    for (int k = 1; k <= 5; ++k) {
        FuBen_PageEntry e;
        e.CopyNum = kTowerCopies[k - 1];
        e.Name = *copyTypeName(e.CopyNum);
        e.NanDu = k;
        // The first level asks for no score; the others start at 1, so a score of 0 fails them.
        e.ZhanLi = k == 1 ? 0 : 1;
        e.indexID = kTowerMapRow;
        // Level 1 reads row 7101 and level 5 row 7501, the same rule as dropsShown uses for the
        // cards.
        e.DropItems = {instanceText(7001 + 100 * k, "DropList")};
        d.page4.push_back(std::move(e));
    }
    FuBen_PageEntry pavilion;
    pavilion.Name = kPavilionType;
    pavilion.indexID = kPavilionRow;
    d.page5 = {std::move(pavilion)};
    d.page6 = {FuBen_PageEntry()};
}

// The reset offer of a daily instance without entries left; each refusal pushes one more.
void resetOffer() {
    engine::Ref<engine::Node> offer = UI_TipsOnceAsk(kResetOfferText, [] {
        // The action is fetched when this callback runs, not when the offer is shown, so one
        // installed in between is used; with none set nothing happens.
        if (const DailyResetAction action = g_getFunReFresh()) action();
    });
    if (offer) PushUI(offer.get());
}

}  // namespace

const std::string FB_str_YUANBAOBUZU =
    "</F1,22,220-169-64-255,noneF/>您的元宝不足，是否前往充值？";
const std::array<std::string, 5> FB_str_EXIT = {
    "</F1,22,220-169-64-255,noneF/>是否确定退出经验副本？",
    "</F1,22,220-169-64-255,noneF/>是否确定退出金币副本？",
    "</F1,22,220-169-64-255,noneF/>是否确定退出宠物副本？",
    "</F1,22,220-169-64-255,noneF/>是否确定退出通天塔副本？",
    "</F1,22,220-169-64-255,noneF/>是否确定退出武魂副本？",
};

std::optional<std::string> copyTypeName(int copyNumber) {
    for (const CopyName& c : kCopyNames) {
        if (c.copy == copyNumber) return c.type;
    }
    return std::nullopt;
}

std::optional<int> copyNumberOf(const std::string& typeName) {
    for (const CopyName& c : kCopyNames) {
        if (typeName == c.type) return c.copy;
    }
    return std::nullopt;
}

std::vector<FuBen_PageEntry>& FuBen_Page1_Data() { return data().page1; }
std::vector<FuBen_PageEntry>& FuBen_Page2_Data() { return data().page2; }
std::vector<FuBen_PageEntry>& FuBen_Page4_Data() { return data().page4; }
std::vector<FuBen_PageEntry>& FuBen_Page5_Data() { return data().page5; }
std::vector<FuBen_PageEntry>& FuBen_Page6_Data() { return data().page6; }

// Looks only through pages 2, 4 and 5; a name found just on page 1 or 6 gives null. The pointer
// holds until the page is rebuilt.
FuBen_PageEntry* pageRecordOf(const std::string& typeName) {
    for (auto* page : {&data().page2, &data().page4, &data().page5}) {
        for (FuBen_PageEntry& e : *page) {
            if (e.Name == typeName) return &e;
        }
    }
    return nullptr;
}

FuBen_Data& GetFuBen_Data() { return data().entered; }
const MultiFuBen_Count& getMultiFuBenCount() { return data().multi; }
const NewMultiFuBen_Count& getNewMultiFuBenCount() { return data().newMulti; }

// The first value above 0 wins, in the order of the arguments, and k tells which it was: 0, 0,
// 500, 20, 0 gives position 2 and value 500. If none is above 0 there is no recommendation.
std::optional<Recommended> firstRecommended(int64_t recScore, int64_t ack, int64_t def,
                                            int64_t upPercent, int64_t reducePercent) {
    const int64_t values[] = {recScore, ack, def, upPercent, reducePercent};
    for (int k = 0; k < 5; ++k) {
        if (values[k] > 0) return Recommended{k, values[k]};
    }
    return std::nullopt;
}

std::optional<Recommended> firstRecommended(const FuBen_PageEntry& r) {
    return firstRecommended(r.RecScore, r.ReAck, r.ReDef, r.ReDamageUpPercent,
                            r.ReDamageReducePercent);
}

void declareInstanceTable() {
    using F = FieldType;
    declareTableFields(kInstanceTable, {{"InsName", F::Text},
                                        {"LimitLevel", F::Integer},
                                        {"nStoryTime", F::Integer},
                                        {"needItemId", F::Integer},
                                        {"needItemNum", F::Integer},
                                        {"DropList", F::Text},
                                        {"FirstPrize", F::Text},
                                        {"RecScore", F::Integer},
                                        {"ReAck", F::Integer},
                                        {"ReDef", F::Integer},
                                        {"ReDamageUpPercent", F::Integer},
                                        {"ReDamageReducePercent", F::Integer},
                                        {"RecDPS", F::Integer},
                                        {"ExpPrize", F::Integer},
                                        {"DstrWel", F::Text},
                                        {"WinStr", F::Text},
                                        {"Dstr", F::Text},
                                        {"TraderMap", F::Integer},
                                        {"MasterMap", F::Integer},
                                        {"MultiGotPrize", F::Integer},
                                        {"SLBackIcon", F::Integer},
                                        {"TimeLong", F::Integer}});
}

// A missing table or row reads as 0, which a caller cannot tell from a stored 0; as a level limit
// it shuts out no player of level 0 or more.
int64_t instanceInteger(int64_t row, const char* field) {
    const DataRow* r = instanceRow(row);
    return r ? r->integer(field) : 0;
}

std::string instanceText(int64_t row, const char* field) {
    const DataRow* r = instanceRow(row);
    return r ? r->text(field) : std::string();
}

// An empty text and "0" both mean no drops. "101:102" gives two entries, which stay text and are
// not tested for being numbers.
std::vector<std::string> splitDropList(const std::string& text) {
    if (text.empty() || text == "0") return {};
    return Split(text, ":");
}

// "101,2:102" gives 101 with count 2 and 102 with count 0, as a pair may leave its count out. A
// pair that does not parse is skipped with a warning and the others are kept.
std::vector<std::pair<int64_t, int64_t>> firstPrizePairs(const std::string& text) {
    std::vector<std::pair<int64_t, int64_t>> out;
    for (const std::string& pair : splitDropList(text)) {
        const std::vector<std::string> parts = Split(pair, ",");
        const std::optional<int64_t> id = wholeNumber(parts[0]);
        const std::optional<int64_t> count =
            parts.size() > 1 ? wholeNumber(parts[1]) : std::optional<int64_t>(0);
        if (!id || !count) {
            engine::logWarn(kTag, "FirstPrize \"", text, "\": the pair \"", pair, "\" is no id and count");
            continue;
        }
        out.emplace_back(*id, *count);
    }
    return out;
}

std::vector<std::string> firstPrizeIds(const std::string& text) {
    std::vector<std::string> out;
    for (const auto& [id, count] : firstPrizePairs(text)) out.push_back(std::to_string(id));
    return out;
}

// Without a player the row of level 0 is read. A missing table or row gives a warning and 0.
int64_t vipValue(const char* field) {
    const Actor_Data* me = Player_GetPlayers();
    const int64_t level = me ? me->VIPLevel : 0;
    const DataTable* table = findDataTable(kVipTable);
    const DataRow* row = table ? table->row(level) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "no ", kVipTable, " row for VIP level ", level);
        return 0;
    }
    return row->integer(field);
}

// Counts up while the next row exists, so a gap ends the count: rows 1, 2 and 4 give 2. Without
// the table the answer is 0.
int64_t highestVipLevel() {
    const DataTable* table = findDataTable(kVipTable);
    int64_t level = 0;
    while (table && table->row(level + 1)) ++level;
    return level;
}

// Shows the lock's own message when the function is not learned, so a caller only has to stop on
// false.
bool functionOpenOrSay(int function) {
    const FunctionLock lock = worldMsgHudHooks().functionLock(function);
    if (!lock.Learned) pushMsg(lock.msg);
    return lock.Learned;
}

void openingSoundLater(ScreenSlot& screen) {
    constexpr double kDelay = 0.3;
    screen.timer(
        [](double) {
            playEffect(kInterfaceSound);
            return false;
        },
        kDelay, 0, "副本界面音效");
}

void Check_FuBen_IS_Able() {
    send_msg(make_cmd(20, 34), netData::InsStatus());
    send_msg(make_cmd(20, 1), netData::stOpenCopyPanel());
}

// Copies 1 to 3 are found by position and tower levels by CopyNum; any other number changes no
// record. A record the message does not name keeps its earlier flag.
void CallBack_20_35(const netData::stQueryInsStatusRet& msg) {
    Data& d = data();
    d.multi = {msg.nusedcnt(), msg.ntotalcnt()};
    for (const netData::InsStatus& info : msg.infos()) {
        const int copy = info.btcopynum();
        if (copy >= 1 && copy <= 3) {
            d.page2[static_cast<size_t>(copy - 1)].bCanEnter = info.bcanenter();
            continue;
        }
        for (FuBen_PageEntry& tower : d.page4) {
            if (tower.CopyNum == copy) tower.bCanEnter = info.bcanenter();
        }
    }
    // Emptied before the sum, or each message would add its counts to those of the last.
    d.newMulti = NewMultiFuBen_Count();
    const int64_t level = mainRoleLevel();
    for (const netData::InsStatus& entry : msg.mulcopyinfo()) {
        // Called before the level test, so entries the player cannot use yet are passed on too,
        // though they stay out of both sums.
        Update_NewMultiply_EnterTime(entry);
        const DataRow* row = instanceRow(entry.btcopynum());
        if (!row || level < row->integer("LimitLevel")) continue;
        const int64_t total = row->integer("nStoryTime");
        // In this list bcanenter is subtracted as the entries used, unlike the flag above: a total
        // of 3 with 1 used adds 2 to the left count and 3 to the maximum.
        d.newMulti.Left_TotalFuBenCount += total - entry.bcanenter();
        d.newMulti.Max_TotalFuBenCount += total;
    }
    // The hub and the entry dialog are drawn once a frame, from the last message of a burst.
    markScreenChanged("redrawMainFuBen", redrawMainFuBen);
    markScreenChanged("UpdateUI_Main_FuBen_Enter", UpdateUI_Main_FuBen_Enter);
}

void CallBack_20_4(const netData::stQueryCopyEnter_Ret& msg) {
    const int copy = msg.btcopynum();
    if (msg.code() == 0) {
        FuBen_Data& entered = data().entered;
        // The named copies are tried first, then the number as a personal row, and only that
        // branch sets Index and calls g_Setcpinfos_times. A copy that is neither leaves the
        // entered data as it was, but the screens still close.
        if (const std::optional<std::string> type = copyTypeName(copy)) {
            entered.Types = *type;
        } else if (isPersonalRow(copy) && instanceRow(copy)) {
            entered.Types = kPersonalType;
            entered.Index = copy;
            g_Setcpinfos_times(copy);
        } else {
            engine::logDebug(kTag, "20-4: entered copy ", copy, ", not one of the hub's");
        }
        CloseUI_Main_FuBen(false);
        CloseUI_Main_FuBen_Enter();
        CloseUI_MarsTower();
        return;
    }
    // Only the three daily copies get the reset offer; the same code for another copy goes on to
    // the plain message below.
    if (msg.code() == kNoEntriesLeft && copy >= 1 && copy <= 3) {
        resetOffer();
        return;
    }
    pushMsg(sysMsgIdOfCode(kEnterRefusedBase, msg.code()));
}

void loadInstanceData() {
    makePages();
    registerHandler("CallBack_20_35", CallBack_20_35);
    registerHandler("CallBack_20_4", CallBack_20_4);
}

void resetInstanceData() {
    data() = Data();
    // The fresh object has empty pages, and CallBack_20_35 indexes page 2 without testing its
    // size, so the records are rebuilt at once.
    makePages();
}

}  // namespace client
