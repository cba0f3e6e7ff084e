/*
 * Queues the friend requests that CallBack_10_5 receives and answers them over the network,
 * whether the window is open or not. state() holds the queue and the names in it; sendAnswer sends
 * each reply, after which the queue shrinks, an open window's list is rebuilt and the HUD hook
 * gets the new count. The list engine builds rows through ListView_Friends_ApplyWd_Items, and a
 * row's buttons lead back to answerOne by name. Automatic acceptance uses the same queue through
 * answerAll. Closing the window leaves the queue alone; resetFriendsApply empties it.
 */
#include "client/social/FriendsApply.h"

#include <algorithm>
#include <unordered_set>

#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/ChatHooks.h"
#include "client/social/FriendRows.h"
#include "client/social/FriendsSearch.h"
#include "client/social/SocialCalls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

ScreenSlot& page() {
    static ScreenSlot slot(kFriendsApplyLayout,
                           {.logTag = "social",
                            .missing = SlotMissingLine::layoutHasNo(kFriendsApplyLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Both containers must change together: answer() looks a name up in the set and then uses its
// queue entry without checking that the search found one.
struct ApplyState {
    std::vector<Friends_Apply_Data> queue;
    // The names in the queue (each once), so that a request finds its own name at once.
    std::unordered_set<std::string> names;
    bool autoAccept = false;
};

ApplyState& state() {
    static ApplyState s;
    return s;
}

FriendRows<Friends_Apply_Data>& rows() {
    static FriendRows<Friends_Apply_Data> r(kFriendsApplyRowLayout, kFriendsApplyRowFrame);
    return r;
}

void showBadge() {
    if (chatHudHooks().applyFriendsAsk) chatHudHooks().applyFriendsAsk(static_cast<int>(state().queue.size()));
}

void showTick() {
    if (engine::Node* tick = page().find(kFriendsApplyAutoTick)) tick->setVisible(state().autoAccept);
}

// The queue holds the name as CallBack_10_5 converted it to UTF-8, so it goes back through
// Return_ASC before it is sent. Type and dwOnlyID are returned as they came.
void sendAnswer(const Friends_Apply_Data& request, bool agree) {
    netData::stRelationAddAnswerQuery reply;
    reply.set_boagree(agree);
    reply.set_type(static_cast<int32_t>(request.btType));
    reply.set_szname(Return_ASC(request.szInvitorName));
    reply.set_dwonlyid(request.dwOnlyID);
    send_msg(make_cmd(10, 6), reply);
}

// Answers the queued request of the name and takes it out of the queue; false when none.
bool answer(const std::string& name, bool agree) {
    ApplyState& s = state();
    if (!s.names.contains(name)) return false;
    auto it = std::ranges::find(s.queue, name, &Friends_Apply_Data::szInvitorName);
    // Sent before the erase, because the iterator and the entry it points at are no longer valid
    // afterwards.
    sendAnswer(*it, agree);
    s.queue.erase(it);
    s.names.erase(name);
    return true;
}

// Every queued request answered once, in queue order; then an open window's list and the badge.
void answerAll(bool agree) {
    ApplyState& s = state();
    for (const Friends_Apply_Data& request : s.queue) sendAnswer(request, agree);
    s.queue.clear();
    s.names = decltype(s.names)();
    UpdateUI_Friends_ApplyWd();
    showBadge();
}

void answerOne(const std::string& name, bool agree) {
    if (!answer(name, agree)) return;
    UpdateUI_Friends_ApplyWd();
    showBadge();
}

}  // namespace

engine::Node* UI_Friends_ApplyWd() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the friend requests do not open");
    if (!root) return nullptr;
    InitUI_Friends_ApplyWd();
    // With automatic acceptance on, the waiting requests are accepted and the window closes again
    // at once. The caller then gets null, the same result as when the window is already open or
    // cannot open.
    if (state().autoAccept) {
        answerAll(true);
        CloseUI_Friends_ApplyWd();
        return nullptr;
    }
    return root;
}

void InitUI_Friends_ApplyWd() {
    page().onTap(kFriendsApplyClose, CloseUI_Friends_ApplyWd);
    page().onTap(kFriendsApplyAcceptAll, Friends_ApplyWd_AcceptAll);
    page().onTap(kFriendsApplyRefuseAll, Friends_ApplyWd_RefuseAll);
    page().onTap(kFriendsApplyAuto, Friends_ApplyWd_SwitchAuto);
    showTick();
    UpdateUI_Friends_ApplyWd();
}

void UpdateUI_Friends_ApplyWd() {
    if (!page().isOpen()) return;
    auto* list = page().find<engine::Widget>(kFriendsApplyList);
    if (!list) {
        engine::logError("social", "layout \"", kFriendsApplyLayout, "\" has no request list");
        return;
    }
    // FriendRows keeps its rows by index, and taking out a request shifts the ones behind it, so
    // the list is cleared and filled anew. With requests A, B and C, answering A makes B row 1.
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_Friends_ApplyWd_Items, 1, ListData(state().queue), 0, 1, 0,
                      page().find(kFriendsApplyBar));
}

void CloseUI_Friends_ApplyWd() {
    if (!page().isOpen()) return;
    // The list is cleared and the rows are detached while the page is still open, since the list
    // widget is looked up through the page.
    if (auto* list = page().find<engine::Widget>(kFriendsApplyList)) Cls_MMR_ListView(list);
    rows().closeRows();
    page().close();
}

void SetVisibleUI_Friends_ApplyWd(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Friends_ApplyWd() { return page().visible(); }

void Accept_AddFriends_formList(const std::string& name) { answerOne(name, true); }
void Refuse_AddFriends_formList(const std::string& name) { answerOne(name, false); }

void Friends_ApplyWd_AcceptAll() { answerAll(true); }

// Refusing everything also closes the window, while accepting everything leaves it open with an
// empty list.
void Friends_ApplyWd_RefuseAll() {
    answerAll(false);
    CloseUI_Friends_ApplyWd();
}

// Switching on accepts what is already waiting. Switching off sends nothing and only lets later
// requests pile up in the queue again.
void Friends_ApplyWd_SwitchAuto() {
    state().autoAccept = !state().autoAccept;
    showTick();
    if (state().autoAccept) answerAll(true);
}

ListView_ItemFUNs ListView_Friends_ApplyWd_Items() {
    // UpdateFun only reports whether the row has been made and does not redraw it; changed
    // requests reach the screen through the full rebuild in UpdateUI_Friends_ApplyWd.
    return {.CreateFUN = UI_Friends_ApplyWd_Items,
            .CloseFUN = [] { rows().closeRows(); },
            .SetDataFUN = [](const ListData& data, std::optional<int>, std::optional<int>,
                             std::optional<float>) { rows().setData(data); },
            .UpdateFun = [](int index) { return rows().row(index) != nullptr; }};
}

engine::Widget* UI_Friends_ApplyWd_Items(int index, bool) {
    return rows().make(index, InitUI_Friends_ApplyWd_Items);
}

void InitUI_Friends_ApplyWd_Items(engine::Node* row, const Friends_Apply_Data& data) {
    if (auto* name = dynamic_cast<engine::Text*>(rows().find(row, kFriendsApplyRowName)))
        name->setString(data.szInvitorName);
    if (auto* level = dynamic_cast<engine::Text*>(rows().find(row, kFriendsApplyRowLevel)))
        level->setString(std::to_string(data.dwInvitorLevel));
    if (auto* sex = dynamic_cast<engine::ImageView*>(rows().find(row, kFriendsApplyRowSex)))
        sex->loadTexture(friendSexIcon(data.btsex));
    // The taps capture their own copy of the name, because data refers to an entry of the row
    // list, which the next setData replaces.
    const std::string who = data.szInvitorName;
    const ScreenSlot::Tap how{.enableTouch = true, .sound = playButtonSound};
    if (auto* accept = dynamic_cast<engine::Widget*>(rows().find(row, kFriendsApplyRowAccept)))
        ScreenSlot::bindTap(accept, [who] { Accept_AddFriends_formList(who); }, how);
    if (auto* refuse = dynamic_cast<engine::Widget*>(rows().find(row, kFriendsApplyRowRefuse)))
        ScreenSlot::bindTap(refuse, [who] { Refuse_AddFriends_formList(who); }, how);
}

const std::vector<Friends_Apply_Data>& friendsApplyQueue() { return state().queue; }
bool friendsApplyAutoAccept() { return state().autoAccept; }

void CallBack_10_5(const netData::stRelationAddQuery& query) {
    ApplyState& s = state();
    const std::string name = Return_UTF8_Name(query.szname());
    // The insert is both the check and the record: a second request under a name still in the
    // queue is dropped, and the first one keeps its level and id. Once answered, the same name can
    // queue again.
    if (!s.names.insert(name).second) return;
    s.queue.push_back({.btType = query.type(),
                       .btsex = query.btsex(),
                       .szInvitorName = name,
                       .dwInvitorLevel = query.dwlevel(),
                       .dwOnlyID = query.dwonlyid()});
    // A request of another type stays in the queue without a badge update or an automatic answer
    // here. It waits for its row's button or the next answerAll.
    if (query.type() != LIST_FRIEND) return;
    if (s.autoAccept) {
        answerAll(true);
        return;
    }
    showBadge();
    // The request list is built once a frame, however many requests a read brings.
    if (page().isOpen()) markScreenChanged("UpdateUI_Friends_ApplyWd", UpdateUI_Friends_ApplyWd);
}

void CallBack_10_50() {}

void loadFriendsApplyModule() {
    registerHandler("CallBack_10_5", CallBack_10_5);
    registerHandler("CallBack_10_50", CallBack_10_50);
}

void resetFriendsApply() {
    page().release();
    rows().release();
    state() = ApplyState();
}

}  // namespace client
