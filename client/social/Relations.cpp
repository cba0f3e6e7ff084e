#include "client/social/Relations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>
#include <utility>
#include <vector>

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

// The indexes of one name's rows. Nearly every name has one row, which is kept without a
// block of its own, so a long list's table costs one entry a name to make and to free.
class Places {
public:
    void push_back(size_t at) {
        if (count_++ == 0) {
            one_ = at;
        } else {
            more_.push_back(at);
        }
    }
    bool empty() const { return count_ == 0; }
    void erase(size_t at) {
        if (count_ == 0) return;
        if (one_ == at) {
            if (more_.empty()) {
                count_ = 0;
                return;
            }
            one_ = more_.front();
            more_.erase(more_.begin());
            --count_;
            return;
        }
        const size_t before = more_.size();
        std::erase(more_, at);
        count_ -= before - more_.size();
    }
    template <class F>
    void forEach(F&& f) {
        if (count_ == 0) return;
        f(one_);
        for (size_t& at : more_) f(at);
    }
    template <class F>
    void forEach(F&& f) const {
        if (count_ == 0) return;
        f(one_);
        for (size_t at : more_) f(at);
    }

private:
    size_t one_ = 0;
    size_t count_ = 0;
    std::vector<size_t> more_;
};

// A row's place in its list's order: online rows (group 0) before offline ones (group 1),
// each group by its sequence number.
using OrderKey = std::pair<int, int64_t>;

// What a list keeps beside its rows: each row's place in the order, the rows of each name, and
// what the rows wait for. A change puts the online rows first at once by moving only the rows
// whose state it changed (their places, not the rows); the rows themselves are put in that
// order, and the removed ones dropped, when they are next read.
struct ListIndex {
    // The place of each row, by the row's index in the list.
    std::vector<OrderKey> keys;
    // The next sequence numbers: the tail of the online group, the head and the tail of the
    // offline group.
    int64_t onlineTail = 0, offlineHead = 0, offlineTail = 0;
    // The rows whose state may have changed since the last reorder.
    std::vector<size_t> touched;
    // The rows whose place changed since the rows were last put in order.
    std::vector<size_t> moved;
    // The indexes of each name's rows in the list, removed rows left out.
    std::unordered_map<std::string, Places> byName;
    bool removed = false;
};

struct RelationState {
    std::vector<Relation_List> lists = std::vector<Relation_List>(kRelationListCount);
    std::vector<ListIndex> index = std::vector<ListIndex>(kRelationListCount);
    std::unordered_map<std::string, ZhuiZong_Record> tracking;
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
    index.byName.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].types != kRemoved) index.byName[rows[i].szName].push_back(i);
}

// A list as the server sent it: its order is the server's, every row in the online group, so
// that the first reorder moves each offline row.
void indexNewList(int type) {
    const Relation_List& rows = rowsOf(type);
    const size_t count = rows.size();
    ListIndex& index = indexOf(type);
    index = ListIndex();
    index.keys.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        index.keys.emplace_back(0, static_cast<int64_t>(i));
        if (!online(rows[i])) index.touched.push_back(i);
    }
    index.onlineTail = static_cast<int64_t>(count);
    reindex(type);
}

// Online rows first, then the others, each group in its previous order: a row that came
// online goes to the tail of the online group, one that went offline to the head of the
// offline group, each kind in the order the rows had.
void reorder(int type) {
    ListIndex& index = indexOf(type);
    const Relation_List& rows = rowsOf(type);
    std::vector<size_t> touched;
    touched.swap(index.touched);
    if (!std::ranges::is_sorted(touched)) std::ranges::sort(touched);
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    std::vector<size_t> cameOnline, wentOffline;
    for (size_t at : touched) {
        if (rows[at].types == kRemoved) continue;
        const bool inOnline = index.keys[at].first == 0;
        if (online(rows[at]) != inOnline) (inOnline ? wentOffline : cameOnline).push_back(at);
    }
    auto byPlace = [&index](size_t a, size_t b) { return index.keys[a] < index.keys[b]; };
    if (!std::ranges::is_sorted(cameOnline, byPlace)) std::ranges::sort(cameOnline, byPlace);
    if (!std::ranges::is_sorted(wentOffline, byPlace)) std::ranges::sort(wentOffline, byPlace);
    for (size_t at : cameOnline) index.keys[at] = {0, index.onlineTail++};
    for (auto it = wentOffline.rbegin(); it != wentOffline.rend(); ++it) index.keys[*it] = {1, --index.offlineHead};
    index.moved.insert(index.moved.end(), cameOnline.begin(), cameOnline.end());
    index.moved.insert(index.moved.end(), wentOffline.begin(), wentOffline.end());
    // A row that moves again and again is one row to put in its place.
    if (index.moved.size() > rows.size()) {
        std::ranges::sort(index.moved);
        index.moved.erase(std::unique(index.moved.begin(), index.moved.end()), index.moved.end());
    }
}

// The rows put in their order, the removed ones dropped. The rows that kept their places are
// in order already (an appended row's place is after every other), so the moved ones are
// merged in.
void settle(int type) {
    ListIndex& index = indexOf(type);
    if (!index.removed && index.moved.empty()) return;
    Relation_List& rows = rowsOf(type);
    std::vector<size_t> moved;
    moved.swap(index.moved);
    std::ranges::sort(moved);
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    std::vector<size_t> stayed;
    stayed.reserve(rows.size());
    for (size_t at = 0, m = 0; at < rows.size(); ++at) {
        if (m < moved.size() && moved[m] == at) {
            ++m;
            continue;
        }
        stayed.push_back(at);
    }
    auto byPlace = [&index](size_t a, size_t b) { return index.keys[a] < index.keys[b]; };
    std::ranges::sort(moved, byPlace);
    std::vector<size_t> order;
    order.reserve(rows.size());
    std::ranges::merge(stayed, moved, std::back_inserter(order), byPlace);
    Relation_List sorted;
    std::vector<OrderKey> keys;
    sorted.reserve(order.size());
    keys.reserve(order.size());
    // Rows waiting for a reorder (a recent row replaced) keep waiting, at their new indexes.
    std::vector<size_t> newIndexOf(rows.size(), SIZE_MAX);
    for (size_t at : order) {
        if (rows[at].types == kRemoved) continue;
        newIndexOf[at] = sorted.size();
        sorted.push_back(std::move(rows[at]));
        keys.push_back(index.keys[at]);
    }
    std::vector<size_t> touched;
    for (size_t at : index.touched)
        if (newIndexOf[at] != SIZE_MAX) touched.push_back(newIndexOf[at]);
    std::ranges::sort(touched);
    touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    index.touched = std::move(touched);
    rows = std::move(sorted);
    index.keys = std::move(keys);
    index.removed = false;
    // Every name keeps its rows, each at its new index (a removed row has no entry), so the
    // table is mended in place rather than made again from the names.
    for (auto& [name, places] : index.byName) places.forEach([&newIndexOf](size_t& at) { at = newIndexOf[at]; });
}

void settleAll() {
    for (int type = 0; type < kRelationListCount; ++type) settle(type);
}

// The first row of a name in the list's order.
Relation_Data* firstRow(int type, const std::string& name) {
    ListIndex& index = indexOf(type);
    auto it = index.byName.find(name);
    if (it == index.byName.end()) return nullptr;
    size_t first = SIZE_MAX;
    it->second.forEach([&](size_t at) {
        if (first == SIZE_MAX || index.keys[at] < index.keys[first]) first = at;
    });
    return &rowsOf(type)[first];
}

// A row that may have changed its state; the list's next reorder sees it.
void touch(int type, const Relation_Data& row) {
    std::vector<size_t>& touched = indexOf(type).touched;
    touched.push_back(static_cast<size_t>(&row - rowsOf(type).data()));
    // A row touched again and again waits once.
    if (touched.size() > 2 * rowsOf(type).size()) {
        std::ranges::sort(touched);
        touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
    }
}

void append(int type, Relation_Data row) {
    Relation_List& rows = rowsOf(type);
    ListIndex& index = indexOf(type);
    index.byName[row.szName].push_back(rows.size());
    index.keys.emplace_back(1, index.offlineTail++);
    index.touched.push_back(rows.size());
    rows.push_back(std::move(row));
}

void markRemoved(int type, Relation_Data& row) {
    ListIndex& index = indexOf(type);
    auto it = index.byName.find(row.szName);
    const size_t at = static_cast<size_t>(&row - rowsOf(type).data());
    it->second.erase(at);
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
const std::unordered_map<std::string, ZhuiZong_Record>& ZhuiZong_Data() { return state().tracking; }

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
    indexNewList(ret.bttype());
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
        touch(type, *old);
    } else {
        append(type, row);
    }
    reorder(type);
    if (type != LIST_LAST) {
        if (Relation_Data* recent = firstRow(LIST_LAST, row.szName)) {
            *recent = row;
            recent->pages = LIST_LAST;
            touch(LIST_LAST, *recent);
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
    reorder(removal.bttype());
    redrawShownPage();
}

void CallBack_10_56(const netData::stUpadateRelationState& update) {
    const std::string name = Return_UTF8_Name(update.szname());
    for (int type = 0; type < kRelationListCount; ++type) {
        const ListIndex& index = indexOf(type);
        auto it = index.byName.find(name);
        if (it == index.byName.end()) continue;
        it->second.forEach([&](size_t at) { rowsOf(type)[at].vipLevel = update.nviplevel(); });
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
