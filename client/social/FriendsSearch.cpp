/*
 * Finds players by name and lets the user send them friend requests. A search goes out as 10-12;
 * its answer, 10-13, replaces the result list, and the list view is rebuilt from it at the frame.
 * Names already asked are kept in a set that outlives the window, so later answers can mark them
 * as asked. A cancelled request, reported by 10-7, takes the name out again. Names are converted
 * at the network border, so everything kept here is UTF-8.
 */
#include "client/social/FriendsSearch.h"

#include <algorithm>

#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/FriendRows.h"
#include "client/social/Relations.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr int kEmptyNameMsg = 380055;
// Each kind of answer has its own base, which sysMsgIdOfCode combines with the answer's code to
// pick the message.
constexpr int kSearchErrorBase = 99000;
constexpr int kAddAnswerBase = 65000;
// The answer code with which a friend request is off: the name may be asked again.
constexpr int kRequestCancelled = 6;
constexpr float kRowWrap = 250;

ScreenSlot& page() {
    static ScreenSlot slot(kFriendsSearchLayout,
                           {.logTag = "social",
                            .missing = SlotMissingLine::layoutHasNo(kFriendsSearchLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// The results last until the next answer or the next opening; the requested names last until
// resetFriendsSearch.
struct SearchState {
    std::vector<Friends_Search_Data> results;
    std::set<std::string> requested;
};

SearchState& state() {
    static SearchState s;
    return s;
}

FriendRows<Friends_Search_Data>& rows() {
    static FriendRows<Friends_Search_Data> r(kFriendsSearchRowLayout, kFriendsSearchRowFrame);
    return r;
}

// Looked up through the page, so it has to be used while the page is open.
engine::Widget* listView() { return page().find<engine::Widget>(kFriendsSearchList); }

// The list torn down and built again from the result list.
void rebuildList() {
    engine::Widget* list = listView();
    if (!list) {
        engine::logError("social", "layout \"", kFriendsSearchLayout, "\" has no result list");
        return;
    }
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_Friends_add_Items, 1, ListData(state().results), 0, 1, 2,
                      page().find(kFriendsSearchBar));
}

// The name is converted to the server's code page. The id is sent as 0 because the search goes by
// name.
void sendSearch(const std::string& name) {
    netData::stRelationSearchFriend search;
    search.set_szname(Return_ASC(name));
    search.set_dwonlyid(0);
    send_msg(make_cmd(10, 12), search);
}

}  // namespace

// Null both when the window is already open and when its layout fails to open. The results are
// cleared before the list is built, so a reopened window starts empty, while the requested names
// stay.
engine::Node* UI_Friends_Search() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the player search does not open");
    if (!root) return nullptr;
    state().results.clear();
    page().onTap(kFriendsSearchClose, CloseUI_Friends_Search);
    page().onTap(kFriendsSearchButton, Friends_Search_ByInput);
    page().onTap(kFriendsSearchAll, Friends_Search_Empty);
    rebuildList();
    return root;
}

void CloseUI_Friends_Search() {
    if (!page().isOpen()) return;
    // The list view and the rows go first, while the page can still find the list; after
    // page().close() the lookup would have nothing to search.
    if (engine::Widget* list = listView()) Cls_MMR_ListView(list);
    CloseUI_Friends_add_Items();
    page().close();
}

// Nothing to do here or in the update below: opening builds the list, and answers redraw it.
void InitUI_Friends_Search() {}
void UpdateUI_Friends_Search() {}
void SetVisibleUI_Friends_Search(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Friends_Search() { return page().visible(); }

// A layout without the input field is treated like an empty input: the message is shown and
// nothing is sent.
void Friends_Search_ByInput() {
    auto* input = page().find<engine::EditBox>(kFriendsSearchInput);
    const std::string name = input ? input->getText() : std::string();
    if (name.empty()) {
        pushMsg(kEmptyNameMsg);
        return;
    }
    sendSearch(name);
}

// Goes past the empty-name check on purpose of its button: here the empty name is the query.
void Friends_Search_Empty() { sendSearch(""); }

ListView_ItemFUNs ListView_Friends_add_Items() {
    return {.CreateFUN = UI_Friends_add_Items,
            .CloseFUN = CloseUI_Friends_add_Items,
            .SetDataFUN = SetDataUI_Friends_add_Items,
            .UpdateFun = UpdateUI_Friends_add_Items};
}

// The wrap flag is ignored and the index is used as given.
engine::Widget* UI_Friends_add_Items(int index, bool) { return rows().make(index, InitUI_Friends_add_Items); }

// A player "Ann" of level 30 with score 5000 reads "Ann LV:30" and, on the second line, "战斗力:
// 5000". The name is escaped so that its characters cannot act as markup.
void InitUI_Friends_add_Items(engine::Node* row, const Friends_Search_Data& data) {
    MMR_EditRichText_Plus(rows().find(row, kFriendsSearchRowText),
                          RichText_Escape(data.szName) + " LV:" + std::to_string(data.dwLevel) + "\n战斗力: " +
                              std::to_string(data.dwCombatScore),
                          "左对齐", std::nullopt, std::nullopt, kRowWrap);
    if (auto* sex = dynamic_cast<engine::ImageView*>(rows().find(row, kFriendsSearchRowSex)))
        sex->loadTexture(friendSexIcon(data.btSex));
    if (engine::Node* add = rows().find(row, kFriendsSearchRowAdd)) {
        // hadAdd chooses between the request button and the done mark below, so a row shows one or
        // the other.
        add->setVisible(!data.hadAdd);
        if (auto* button = dynamic_cast<engine::Widget*>(add)) {
            // Copied into the tap action, because the result list may be replaced while the row
            // still exists.
            const std::string name = data.szName;
            const uint64_t id = data.dwOnlyId;
            ScreenSlot::bindTap(
                button, [name, id] { Applay_Add_Relationship(name, static_cast<int64_t>(id), LIST_FRIEND); },
                {.enableTouch = true, .sound = playButtonSound});
        }
    }
    if (engine::Node* done = rows().find(row, kFriendsSearchRowDone)) done->setVisible(data.hadAdd);
}

// Only reports whether the row exists and redraws nothing; changed results reach the screen
// through rebuildList.
bool UpdateUI_Friends_add_Items(int index) { return rows().row(index) != nullptr; }

void SetDataUI_Friends_add_Items(const ListData& data, std::optional<int>, std::optional<int>,
                                 std::optional<float>) {
    rows().setData(data);
}

void CloseUI_Friends_add_Items() { rows().closeRows(); }

// Both getters return the live containers, whose contents change with the next answer, opening or
// reset.
const std::vector<Friends_Search_Data>& friendsSearchResults() { return state().results; }
const std::set<std::string>& friendsRequestedNames() { return state().requested; }

void friendsSearchMarkRequested(const std::string& name) {
    SearchState& s = state();
    // The name is recorded first, so it counts even when the window is closed or the name is not
    // among the results; a later answer then marks it.
    s.requested.insert(name);
    auto row = std::ranges::find(s.results, name, &Friends_Search_Data::szName);
    if (row != s.results.end()) row->hadAdd = true;
    if (page().isOpen()) rebuildList();
}

void CallBack_10_13(const netData::stRelationSearchFriendRet& ret) {
    // An answer arriving after the window was closed is dropped.
    if (!page().isOpen()) return;
    SearchState& s = state();
    s.results.clear();
    const int error = ret._errortype();
    // Code 2 is let through like 0: no message, and the results it carries, possibly none, are
    // listed.
    if (error != 0 && error != 2) {
        pushMsg(sysMsgIdOfCode(kSearchErrorBase, error));
        return;
    }
    for (const netData::stFindResult& found : ret.results()) {
        Friends_Search_Data row{.szName = Return_UTF8_Name(found.szname()),
                                .dwOnlyId = found.dwonlyid(),
                                .btSex = found.btsex(),
                                .dwLevel = found.dwlevel(),
                                .dwCombatScore = found.dwcombatscore()};
        // Compared after conversion, as the requested set holds UTF-8 names.
        row.hadAdd = s.requested.contains(row.szName);
        s.results.push_back(std::move(row));
    }
    // The results' list is built once a frame, from the last answer.
    markScreenChanged("Friends_Search_Results", [] {
        if (page().isOpen()) rebuildList();
    });
}

// Every code brings a message, but only kRequestCancelled forgets the name, so the next search
// answer listing it offers the request button again.
void CallBack_10_7(const netData::stRelationAddAnswerQueryRet& ret) {
    pushMsg(sysMsgIdOfCode(kAddAnswerBase, ret.bterrorcode()));
    if (ret.bterrorcode() == kRequestCancelled) state().requested.erase(Return_UTF8_Name(ret.szname()));
}

// The two answers reach this module only after this has registered their handlers.
void loadFriendsSearchModule() {
    registerHandler("CallBack_10_13", CallBack_10_13);
    registerHandler("CallBack_10_7", CallBack_10_7);
}

// Unlike closing, this also drops the loaded templates' holders and forgets the requested names.
void resetFriendsSearch() {
    page().release();
    rows().release();
    state() = SearchState();
}

}  // namespace client
