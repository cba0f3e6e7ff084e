#include "client/social/Relations.h"

#include <algorithm>
#include <unordered_map>

#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatHooks.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsRoles.h"
#include "client/social/FriendsSearch.h"
#include "client/social/FriendsSelfXY.h"
#include "client/world/Actors.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int kRelationReplyBase = 65000;
constexpr int kForbidTalkReplyBase = 78000;
constexpr int kTrackNoMoneyMsg = 380049, kHuntNoMoneyMsg = 380050, kSignatureRefusedMsg = 380043;
constexpr int64_t kTrackCost = 10;
// The 2-83 code that carries no position.
constexpr int kTrackNoPosition = 3;
constexpr const char* kSystemContact = "系统";
constexpr const char* kRemoved = "删除";

// What a list keeps beside its rows: the rows of each name, and the work a change leaves to
// the frame. A change marks a removed row and asks for the online-first order; both are done
// once a frame, or as soon as the rows themselves are read.
struct ListIndex {
    // The places of each name's rows in the list's order, removed rows left out.
    std::unordered_map<std::string, std::vector<size_t>> byName;
    bool reorder = false;
    bool removed = false;
};

struct RelationState {
    std::vector<Relation_List> lists = std::vector<Relation_List>(kRelationListCount);
    std::vector<ListIndex> index = std::vector<ListIndex>(kRelationListCount);
    std::map<std::string, ZhuiZong_Record> tracking;
    Private_Talk_Map talk;
    // The histories by the arrival of their last line (or their making, while empty).
    uint64_t lastLine = 0;
    std::map<uint64_t, std::string> byLastLine;
    std::unordered_map<std::string, uint64_t> lastLineOf;
};

RelationState& state() {
    static RelationState s;
    return s;
}

int64_t nowSeconds() { return static_cast<int64_t>(engine::clock().epochSeconds()); }

std::string mainRoleName() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->Name : std::string();
}

// The list of a server's list number, or null (with a log line) for a number out of range.
Relation_List* listOf(int type) {
    if (type < 0 || type >= kRelationListCount) {
        engine::logWarn("social", "relation list ", type, " is not kept; the message is dropped");
        return nullptr;
    }
    return &state().lists[static_cast<size_t>(type)];
}

Relation_Data rowOf(const netData::stRelationInfo& info, int type) {
    const std::string name = Return_UTF8_Name(info.szname());
    return {.types = name == mainRoleName() ? "self" : "player",
            .unRead = 0,
            .pages = type,
            .szName = name,
            .dwOnlyId = info.dwonlyid(),
            .btSex = info.btsex(),
            .btState = info.btstate(),
            .dwLevel = info.dwlevel(),
            .vipLevel = info.viplevel(),
            .szSignature = type == LIST_ENEMY ? std::string() : Return_UTF8(info.szsignature()),
            .dwByKillTime = info.dwbykilltime(),
            .curLvl = info.curlvl()};
}

// The name's tracking record (made when missing) restarted from the kill time.
void trackFrom(const std::string& name, int64_t killTime) {
    ZhuiZong_Record& record = state().tracking[name];
    record.dwByKillTime = killTime;
    record.dwTime = kEnemyTrackSeconds - (nowSeconds() - killTime);
}

bool online(const Relation_Data& row) { return row.btState.value_or(0) == 1; }

Relation_List& rowsOf(int type) { return state().lists[static_cast<size_t>(type)]; }
ListIndex& indexOf(int type) { return state().index[static_cast<size_t>(type)]; }

void reindex(int type) {
    const Relation_List& rows = rowsOf(type);
    ListIndex& index = indexOf(type);
    // A fresh table, not a cleared one, which would keep the buckets of a longer list.
    index.byName = decltype(index.byName)();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].types != kRemoved) index.byName[rows[i].szName].push_back(i);
}

// The removed rows leave, then online rows come first and the others after, each group in its
// previous order.
void settle(int type) {
    ListIndex& index = indexOf(type);
    if (!index.removed && !index.reorder) return;
    Relation_List& rows = rowsOf(type);
    if (index.removed) std::erase_if(rows, [](const Relation_Data& row) { return row.types == kRemoved; });
    if (index.reorder) std::stable_partition(rows.begin(), rows.end(), online);
    index.removed = index.reorder = false;
    reindex(type);
}

void settleAll() {
    for (int type = 0; type < kRelationListCount; ++type) settle(type);
}

// A change's online-first order, made once a frame from the list's last rows.
void reorderForFrame(int type) {
    indexOf(type).reorder = true;
    markScreenChanged("Relation_List_Data", settleAll);
}

// The first row of a name as the list shows it: while the list waits for its order, the
// first online row of the name comes first, as the order will put it.
Relation_Data* firstRow(int type, const std::string& name) {
    ListIndex& index = indexOf(type);
    auto it = index.byName.find(name);
    if (it == index.byName.end()) return nullptr;
    Relation_List& rows = rowsOf(type);
    if (index.reorder)
        for (size_t at : it->second)
            if (online(rows[at])) return &rows[at];
    return &rows[it->second.front()];
}

void append(int type, Relation_Data row) {
    Relation_List& rows = rowsOf(type);
    indexOf(type).byName[row.szName].push_back(rows.size());
    rows.push_back(std::move(row));
}

void markRemoved(int type, Relation_Data& row) {
    ListIndex& index = indexOf(type);
    auto it = index.byName.find(row.szName);
    const size_t at = static_cast<size_t>(&row - rowsOf(type).data());
    std::erase(it->second, at);
    if (it->second.empty()) index.byName.erase(it);
    row.types = kRemoved;
    index.removed = true;
}

const Relation_Data* firstRowAnywhere(const std::string& name, int* page = nullptr) {
    for (int type = 0; type < kRelationListCount; ++type) {
        if (const Relation_Data* row = firstRow(type, name)) {
            if (page) *page = type;
            return row;
        }
    }
    return nullptr;
}

// The window's shown page is rebuilt after a list change while it is open.
// The friends screen redraws its shown page once a frame, however many list changes arrive.
void redrawShownPage() {
    markScreenChanged("Friends_Main_SetPageSlot", [] {
        if (GetVisibleUI_Friends_Main()) Friends_Main_SetPageSlot(friendsMainShownPage());
    });
}

void sendTracking(const std::string& name, bool openPanel, int kind) {
    netData::stZhuizongUIReq request;
    request.set_dwname(Return_ASC(name));
    request.set_bisopenpanel(openPanel);
    request.set_btzhuizongtype(kind);
    send_msg(make_cmd(2, 178), request);
}

bool canPay(int refusal) {
    const Actor_Data* role = Player_GetPlayers();
    if (role && role->yb >= kTrackCost) return true;
    pushMsg(refusal);
    return false;
}

}  // namespace

const std::vector<Relation_List>& Relation_List_Data() {
    settleAll();
    return state().lists;
}
const std::map<std::string, ZhuiZong_Record>& ZhuiZong_Data() { return state().tracking; }

void setTrackingTimeLeft(const std::string& name, int64_t seconds) {
    auto it = state().tracking.find(name);
    if (it != state().tracking.end()) it->second.dwTime = seconds;
}

Relation_Data* relationRow(int list, const std::string& name) {
    if (list < 0 || list >= kRelationListCount) return nullptr;
    return firstRow(list, name);
}

void relationClearUnread(int list, const std::string& name) {
    auto clear = [&name](int type) {
        if (Relation_Data* row = relationRow(type, name)) row->unRead = 0;
    };
    clear(list);
    if (list == LIST_LAST) {
        clear(LIST_FRIEND);
        clear(LIST_ENEMY);
    } else {
        clear(LIST_LAST);
    }
}

int relationUnreadContacts() {
    settleAll();
    int count = 0;
    for (int type = LIST_FRIEND; type <= LIST_ENEMY; ++type)
        count += static_cast<int>(std::ranges::count_if(state().lists[static_cast<size_t>(type)],
                                                        [](const Relation_Data& row) { return row.unRead > 0; }));
    return count;
}

const Private_Talk_Map& Private_Talk_Data() { return state().talk; }

namespace {

// The contact whose talk the friends window shows, or "".
std::string openContact() {
    return GetVisibleUI_Friends_Main() ? Get_FriendsData_NowPageAndName().second : std::string();
}

// The history of a name, now its newest; the oldest other histories go beyond the limit.
Private_Talk_Lines& touchTalk(const std::string& name) {
    RelationState& s = state();
    if (auto it = s.lastLineOf.find(name); it != s.lastLineOf.end()) s.byLastLine.erase(it->second);
    const uint64_t at = ++s.lastLine;
    s.lastLineOf[name] = at;
    s.byLastLine.emplace(at, name);
    Private_Talk_Lines& lines = s.talk[name];
    if (s.talk.size() > kPrivateTalkContactLimit) {
        const std::string shown = openContact();
        for (auto it = s.byLastLine.begin(); it != s.byLastLine.end() && s.talk.size() > kPrivateTalkContactLimit;) {
            if (it->second == name || it->second == shown) {
                ++it;
                continue;
            }
            s.talk.erase(it->second);
            s.lastLineOf.erase(it->second);
            it = s.byLastLine.erase(it);
        }
    }
    return lines;
}

}  // namespace

const Private_Talk_Lines& privateTalkOf(const std::string& name) {
    if (auto it = state().talk.find(name); it != state().talk.end()) return it->second;
    return touchTalk(name);
}

void add_new_msg_PRIVATE(const Chat_Msg_Data& line) {
    const std::string key = line.szName == mainRoleName() ? line.szTargetName : line.szName;
    Private_Talk_Lines& lines = touchTalk(key);
    lines.push_back(line);
    if (lines.size() > kPrivateTalkLineLimit) lines.pop_front();
    const bool open = GetVisibleUI_Friends_Main().has_value();
    if (!(open && Get_FriendsData_NowPageAndName().second == key)) {
        // The blacklist never counts.
        for (int type : {LIST_FRIEND, LIST_ENEMY, LIST_LAST}) {
            Relation_Data* row = relationRow(type, key);
            if (!row) continue;
            ++row->unRead;
            friendsMainRedrawList(type);
        }
    }
    if (!open && chatHudHooks().unreadChatTint) chatHudHooks().unreadChatTint();
    UpdateUI_Friends_Main();
}

void Applay_Add_Relationship(const std::string& name, int64_t onlyId, int type) {
    netData::stRelationAdd add;
    add.set_bttype(type);
    add.set_szname(Return_ASC(name));
    add.set_dwonlyid(static_cast<uint64_t>(onlyId));
    add.set_btpop(0);
    send_msg(make_cmd(10, 3), add);
    if (type == LIST_FRIEND) friendsSearchMarkRequested(name);
}

void Delete_Relationship(int type, const std::string& name, uint64_t onlyId) {
    netData::stRelationDelete removal;
    removal.set_bttype(type);
    removal.set_szname(Return_ASC(name));
    removal.set_dwonlyid(onlyId);
    send_msg(make_cmd(10, 53), removal);
}

int64_t get_sex_by_name(const std::string& name) {
    const Relation_Data* row = firstRowAnywhere(name);
    return row ? row->btSex.value_or(1) : 1;
}
int64_t get_online_by_name(const std::string& name) {
    const Relation_Data* row = firstRowAnywhere(name);
    return row ? row->btState.value_or(1) : 1;
}
int64_t get_dwid_by_name(const std::string& name) {
    const Relation_Data* row = firstRowAnywhere(name);
    return row ? static_cast<int64_t>(row->dwOnlyId.value_or(0)) : 0;
}
int get_page_by_name(const std::string& name) {
    int page = 4;
    firstRowAnywhere(name, &page);
    return page;
}
int64_t get_jj_by_name(const std::string& name) {
    const Relation_Data* row = firstRowAnywhere(name);
    return row ? row->curLvl.value_or(0) : 0;
}
int64_t get_lvl_by_name(const std::string& name) {
    const Relation_Data* row = firstRowAnywhere(name);
    return row ? row->dwLevel.value_or(0) : 0;
}

void ZhuiZong_Refresh(const std::string& name) { sendTracking(name, true, 1); }
void ZhuiZong_Track(const std::string& name) {
    if (canPay(kTrackNoMoneyMsg)) sendTracking(name, false, 1);
}
void ZhuiZong_Hunt(const std::string& name) {
    if (canPay(kHuntNoMoneyMsg)) sendTracking(name, false, 0);
}

void JinYan_Player(const std::string& name) {
    netData::stQueryForbidTalkByMaster request;
    request.set_szplayername(Return_ASC(name));
    send_msg(make_cmd(6, 148), request);
}

void CallBack_10_2(const netData::stRelationGetListRet& ret) {
    Relation_List* list = listOf(ret.bttype());
    if (!list) return;
    list->clear();
    ListIndex& index = indexOf(ret.bttype());
    index.reorder = index.removed = false;
    if (ret.bttype() == LIST_LAST) {
        Relation_Data system;
        system.types = "system";
        system.pages = LIST_LAST;
        system.szName = kSystemContact;
        system.btState = 1;
        list->push_back(system);
        Relation_Data self;
        self.types = "self";
        self.szName = mainRoleName();
        self.btState = 1;
        list->push_back(self);
    }
    for (const netData::stRelationInfo& info : ret.friendlist()) {
        Relation_Data row = rowOf(info, ret.bttype());
        row.types = "player";
        trackFrom(row.szName, info.dwbykilltime());
        list->push_back(std::move(row));
    }
    reindex(ret.bttype());
}

void CallBack_10_8(const netData::stRelationListAddorChange& change) {
    const int type = change.bttype();
    Relation_List* list = listOf(type);
    if (!list) return;
    Relation_Data row = rowOf(change.friendinfo(), type);
    trackFrom(row.szName, change.friendinfo().dwbykilltime());
    if (type == LIST_LAST) {
        for (int other = LIST_FRIEND; other <= LIST_ENEMY; ++other) {
            if (const Relation_Data* known = firstRow(other, row.szName)) {
                row.unRead = known->unRead;
                break;
            }
        }
    }
    if (Relation_Data* old = firstRow(type, row.szName)) {
        row.unRead = old->unRead;
        *old = row;
    } else {
        append(type, row);
    }
    reorderForFrame(type);
    if (type != LIST_LAST) {
        if (Relation_Data* recent = firstRow(LIST_LAST, row.szName)) {
            *recent = row;
            recent->pages = LIST_LAST;
        }
    }
    redrawShownPage();
}

void CallBack_10_9(const netData::stRelationListDelete& removal) {
    const std::string name = Return_UTF8_Name(removal.szname());
    if (name.empty()) return;
    Relation_List* list = listOf(removal.bttype());
    if (!list) return;
    if (Relation_Data* row = firstRow(removal.bttype(), name)) {
        markRemoved(removal.bttype(), *row);
        if (GetVisibleUI_Friends_Main() && Get_FriendsData_NowPageAndName().second == name)
            Friends_Set_RightPage(0, "");
    }
    reorderForFrame(removal.bttype());
    redrawShownPage();
}

void CallBack_10_56(const netData::stUpadateRelationState& update) {
    const std::string name = Return_UTF8_Name(update.szname());
    for (int type = 0; type < kRelationListCount; ++type) {
        const ListIndex& index = indexOf(type);
        auto it = index.byName.find(name);
        if (it == index.byName.end()) continue;
        for (size_t at : it->second) rowsOf(type)[at].vipLevel = update.nviplevel();
    }
    redrawShownPage();
}

void CallBack_10_4(const netData::stRelationAddRet& ret) {
    pushMsg(sysMsgIdOfCode(kRelationReplyBase, ret.bterrorcode()));
}

void CallBack_10_11(const netData::stRelationDeleteRet& ret) {
    pushMsg(sysMsgIdOfCode(kRelationReplyBase, ret.bterrorcode()));
}

void CallBack_2_179(const netData::stZhuizongUIRet& ret) {
    state().tracking[Return_UTF8_Name(ret.dwname())] = {.dwPosX = ret.dwposx(),
                                                   .dwPosY = ret.dwposy(),
                                                   .dwMapId = ret.dwmapid(),
                                                   .dwMapName = Return_UTF8_Name(ret.dwmapname()),
                                                   .dwByKillTime = nowSeconds() - kEnemyTrackSeconds + ret.dwtime(),
                                                   .dwTime = ret.dwtime()};
}

void CallBack_2_83(const netData::stZhuizongRetUserInfoSTG& ret) {
    if (ret.dwerrorcode() == kTrackNoPosition) return;
    auto it = state().tracking.find(Return_UTF8_Name(ret.dwtargetusername()));
    if (it == state().tracking.end()) return;
    it->second.dwPosX = ret.dwnotcurx();
    it->second.dwPosY = ret.dwnotcury();
    it->second.dwMapId = ret.dwnotmapid();
    it->second.dwMapName = Return_UTF8_Name(ret.szmapname());
}

void CallBack_6_149(const netData::stQueryForbidTalkByMasterRet& ret) {
    pushMsg(sysMsgIdOfCode(kForbidTalkReplyBase, ret.code()));
}

void CallBack_10_15(const netData::stAddEnemyQuery& query) {
    const std::string name = Return_UTF8_Name(query.szname());
    const std::string shown = RichText_Escape(name);
    std::string question;
    if (get_page_by_name(name) == LIST_FRIEND) {
        question = "</F0,22,246-208-162-255,noneF/>是否添加好友" + shown +
                   "为仇人\n</F0,22,230-59-4-255,noneF/>(从好友列表中删除该玩家)";
    } else if (name != mainRoleName()) {
        question = "</F0,22,246-208-162-255,noneF/>是否添加" + shown + "为仇人";
    } else {
        return;
    }
    // The question is built once a frame, for the last player the frame's messages named.
    markScreenChanged("CallBack_10_15", [question, name] {
        PushUI(UI_FuBen_Trips(question, [name] { Applay_Add_Relationship(name, 0, LIST_ENEMY); }, nullptr));
    });
}

void CallBack_10_51(const netData::stRelationChangeAutograph& answer) {
    if (answer.errorsignature() != 0) {
        pushMsg(kSignatureRefusedMsg);
        return;
    }
    if (Actor_Data* role = Player_GetPlayers()) role->szSignature = Return_UTF8(answer.autograph());
    CloseUI_Friends_SelfXY();
    if (GetVisibleUI_Friends_Main()) UpdateUI_Friends_Role(2);
}

void loadRelationsModule() {
    registerHandler("CallBack_10_2", CallBack_10_2);
    registerHandler("CallBack_10_8", CallBack_10_8);
    registerHandler("CallBack_10_9", CallBack_10_9);
    registerHandler("CallBack_10_56", CallBack_10_56);
    registerHandler("CallBack_10_4", CallBack_10_4);
    registerHandler("CallBack_10_11", CallBack_10_11);
    registerHandler("CallBack_2_179", CallBack_2_179);
    registerHandler("CallBack_2_83", CallBack_2_83);
    registerHandler("CallBack_6_149", CallBack_6_149);
    registerHandler("CallBack_10_15", CallBack_10_15);
    registerHandler("CallBack_10_51", CallBack_10_51);
    registerHandler("CallBack_2_169", CallBack_2_169);
}

void resetRelations() { state() = RelationState(); }

}  // namespace client
