/*
 * Runs the friends window: relation lists on one side, and the chosen contact's talk or an enemy's
 * tracking panel on the other. Friends_Main_SetPageSlot picks the list and Friends_Set_RightPage
 * the contact; both write state(), which the fill functions then read, so the page must be set
 * before the contact's lines are filled. Typed text is polled by Friends_Main_PollInput, turned
 * into markup in composed, previewed and sent by sendLine. A second timer counts down enemy
 * tracking. Redraws caused by incoming lines are put off through markScreenChanged and check again
 * that the window is open.
 */
#include "client/social/FriendsCalls.h"

#include <algorithm>

#include "about_logic_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/effects/NodeLooks.h"
#include "client/realm/RealmData.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatPickers.h"
#include "client/social/FriendsAsk.h"
#include "client/social/FriendsRoles.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/WaySearch.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr int kSecondItemMsg = 380007, kNoWalkMsg = 380041, kOfflineMsg = 380047;
constexpr const char* kSecondItemText = "不能添加更多道具";
// Applied to the text in the box, before keys and emoticon labels become markup, so the composed
// line can be longer.
constexpr int kInputLimit = 60;
constexpr float kPreviewWidth = 351;
constexpr const char* kBlank = "  ";
constexpr const char* kPositionKey = "【我的位置】";
constexpr const char* kSystemName = "系统";
constexpr const char* kChosenTab = "res/UIEditor/zerarurezudare/friends/fe_13.png";
constexpr const char* kOtherTab = "res/UIEditor/zerarurezudare/friends/fe_13_2.png";
constexpr const char* kTrackCost = "10元宝/10元宝";
constexpr const char* kRefreshCost = "免费刷新/10元宝";
constexpr const char* kNoTime = "00:00";
// Used here only for the text of the count labels; nothing in these functions stops a list from
// growing past it.
constexpr int kCapacity = 50;
// Two kinds, so that silencing the tracking question leaves the hunt question in place, and the
// other way round.
constexpr int kTrackAskKind = 1, kHuntAskKind = 2;
constexpr const char* kTrackQuestion =
    "</F0,22,246-208-162-255,noneF/>您将花费</F0,22,255-173-0-255,noneF/>10元宝</F0,22,246-208-162-255,noneF/>"
    "追踪该玩家的坐标信息";
constexpr const char* kHuntQuestion =
    "</F0,22,246-208-162-255,noneF/>您将花费</F0,22,255-173-0-255,noneF/>10元宝</F0,22,246-208-162-255,noneF/>"
    "立即追杀该玩家";
// The contact search of Friends_CmtWith_Someone: once a second, loop count 3.
constexpr double kFindInterval = 1;
constexpr double kFindLoops = 3;
// Keeping a freshly filled list at its bottom: every frame, loop count 60.
constexpr double kBottomLoops = 60;
constexpr double kRefreshScrollDelay = 0.1;

ScreenSlot& page() {
    static ScreenSlot slot(kFriendsMainLayout,
                           {.logTag = "social",
                            .missing = SlotMissingLine::layoutHasNo(kFriendsMainLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// The window's state, which stays readable after closing. page indexes Relation_List_Data().
// contactList is the list a talk was opened from, and its unread mark is the one cleared.
// lastInput is the box text last processed; unset, it makes the next poll process even an empty
// box. composed is what the preview shows and sendLine sends.
struct MainState {
    int page = LIST_LAST;
    std::string contact;
    int contactList = LIST_LAST;
    int unreadContacts = 0;
    std::optional<std::string> lastInput;
    std::string composed = kBlank;
    // Item key -> item tag, in the order picked; the position key and its tag apart.
    std::vector<std::pair<std::string, std::string>> itemKeys;
    std::optional<std::string> positionTag;
    // The rows the shown contact list was last filled with.
    std::vector<Relation_Data> shownRows;
    std::vector<Chat_Msg_Data> shownLines;
};

MainState& state() {
    static MainState s;
    return s;
}

engine::Widget* widget(int tag) { return page().find<engine::Widget>(tag); }

void show(int tag, bool visible) {
    if (engine::Node* node = page().find(tag)) node->setVisible(visible);
}

void label(int tag, const std::string& text) {
    if (auto* l = page().find<engine::Text>(tag)) l->setString(text);
}

void scrollToBottom(int tag) {
    if (auto* list = page().find<engine::ScrollView>(tag)) list->jumpToBottom();
}

std::string mainRoleName() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->Name : std::string();
}

// Level 0 has a fixed name and is not looked up; a level without a table row gives an empty text.
std::string realmName(int64_t level) {
    if (level == 0) return "凡人期";
    const DataRow* row = realmRowOfKey(level);
    return row ? row->text("BigName") : std::string();
}

int64_t nowSeconds() { return static_cast<int64_t>(engine::clock().epochSeconds()); }

// The shown list view rebuilt from its relation list (the highlight follows the contact).
void fillShownList() {
    MainState& s = state();
    const int tag = s.page == LIST_LAST ? kFriendsMainRecentList : kFriendsMainContactsList;
    const int bar = s.page == LIST_LAST ? kFriendsMainRecentBar : kFriendsMainContactsBar;
    // Both lists are cleared, the hidden one too, so rows of the page just left do not remain in
    // the other view.
    for (int list : {kFriendsMainRecentList, kFriendsMainContactsList})
        if (engine::Widget* view = widget(list)) Cls_MMR_ListView(view);
    engine::Widget* view = widget(tag);
    if (!view) return;
    s.shownRows = Relation_List_Data()[static_cast<size_t>(s.page)];
    MMR_ListView_Plus(view, ListView_Friends_Role, 1, ListData(s.shownRows), 0, 1, 0, page().find(bar));
}

// The talk or system-lines list filled with lines.
template <class Lines>
void fillLines(int tag, const Lines& lines) {
    // The talk and system lists use the same item module, so both are cleared before either is
    // filled.
    for (int list : {kFriendsMainTalkList, kFriendsMainSysList})
        if (engine::Widget* view = widget(list)) Cls_MMR_ListView(view);
    engine::Widget* view = widget(tag);
    if (!view) return;
    state().shownLines.assign(lines.begin(), lines.end());
    MMR_ListView_Plus(view, ListView_Friends_Talk, 1, ListData(state().shownLines), 0, 1, 0);
}

// The system name gets the system list only on the recent page; on another page it is treated like
// an ordinary contact. fillContactLines makes the same choice, and the two must agree or the wrong
// list is scrolled.
int shownLineList() {
    return state().contact == kSystemName && state().page == LIST_LAST ? kFriendsMainSysList : kFriendsMainTalkList;
}

void keepAtBottom(int tag) {
    scrollToBottom(tag);
    page().timer([tag] { scrollToBottom(tag); }, std::nullopt, kBottomLoops, "滚动到底部",
                 ScreenSlot::TimerEnd::NextTick);
}

// The line shown in the contact's history (the system contact shows the chat's system lines).
void fillContactLines() {
    MainState& s = state();
    if (s.contact == kSystemName && s.page == LIST_LAST) {
        show(kFriendsMainTalk, false);
        show(kFriendsMainSysList, true);
        fillLines(kFriendsMainSysList, get_all_msg_Sys());
    } else {
        show(kFriendsMainTalk, true);
        show(kFriendsMainSysList, false);
        fillLines(kFriendsMainTalkList, privateTalkOf(s.contact));
    }
}

void showPreview() {
    if (engine::Node* preview = page().need(kFriendsMainPreview))
        MMR_EditRichText_Plus(preview, state().composed, {}, std::nullopt, std::nullopt, kPreviewWidth);
}

engine::EditBox* input() { return page().find<engine::EditBox>(kFriendsMainInput); }

// Empties the box and everything derived from it. lastInput becomes the empty text the box now
// holds, so the next poll sees no change and returns early; that is why composed and the preview
// are reset here directly.
void clearPending() {
    MainState& s = state();
    s.itemKeys.clear();
    s.positionTag.reset();
    s.composed = kBlank;
    s.lastInput = std::string();
    if (engine::EditBox* box = input()) box->setText("");
    showPreview();
}

void sendLine() {
    MainState& s = state();
    // For an offline contact only a message appears; the typed text and its tags stay as they are.
    if (get_online_by_name(s.contact) == 0) {
        pushMsg(kOfflineMsg);
        return;
    }
    netData::stCretChat chat;
    chat.set_btchattype(1);
    chat.set_btfamilyinfoid(1);
    chat.set_szname(Return_ASC(mainRoleName()));
    chat.set_dwsrconlyid(1);
    chat.set_sztargetname(Return_ASC(s.contact));
    chat.set_dwdestonlyid(1);
    // The composed markup is sent, not the text of the box, so composed must be up to date when
    // this runs.
    chat.set_szchatmsg(Return_ASC(s.composed));
    chat.set_dwsendtime(0);
    chat.set_btviplv(0);
    chat.set_btline(0);
    chat.set_btguider(0);
    chat.set_btisfriend(0);
    send_msg(make_cmd(2, 57), chat);
    clearPending();
}

void itemButton() {
    MainState& s = state();
    // One item per line. The test looks at the composed text rather than at itemKeys, so an item
    // whose key the player has deleted from the box no longer counts once the next poll has run.
    if (s.composed.find("</I") != std::string::npos) {
        pushMsg(kSecondItemMsg, std::string(kSecondItemText));
        return;
    }
    // Drops keys left over from deleted items, so that an old tag is not applied to text typed
    // later.
    s.itemKeys.clear();
    PushUI(UI_Chat_Bag());
}

void positionButton() {
    const int map = GameScene_GetNowMapID();
    const MapInfo_Data* info = findMapInfo(map);
    const Actor_Data* role = Player_GetPlayers();
    if (!info || info->Pathfinding == 0) {
        pushMsg(kNoWalkMsg);
        return;
    }
    engine::EditBox* box = input();
    if (!box || !role) return;
    // This replaces whatever was typed: a position is sent as a line of its own. The box shows
    // only the readable key, while the tag holds the map and coordinates.
    box->setText(kPositionKey);
    state().positionTag = "</P" + std::to_string(map) + "-" + std::to_string(role->LogicPos->x) + "-" +
                          std::to_string(role->LogicPos->y) + "P/>";
    // Polled by hand because sendLine follows at once; without it the line sent would still be the
    // one composed before the key was put in the box.
    Friends_Main_PollInput();
    sendLine();
}

// The tracking labels of the go state (or the track state when the window is over).
void trackState(const std::string& name, const ZhuiZong_Record* record) {
    const bool running = record && record->dwTime > 0;
    for (int tag : {kFriendsMainGo, kFriendsMainHunt, kFriendsMainRefresh}) show(tag, running);
    show(kFriendsMainTrackButton, !running);
    label(kFriendsMainTrackCost, running ? kRefreshCost : kTrackCost);
    if (!running) return;
    label(kFriendsMainTrackMap, record->dwMapName);
    label(kFriendsMainTrackPos, std::to_string(record->dwPosX) + "," + std::to_string(record->dwPosY));
    label(kFriendsMainTrackLevel, std::to_string(get_lvl_by_name(name)));
    label(kFriendsMainTrackRealm, realmName(get_jj_by_name(name)));
    const Role_Detail* detail = Get_RoleData_byName(name);
    label(kFriendsMainTrackClan, detail ? detail->szClanName : std::string());
}

// The pointer leads into ZhuiZong_Data() and is null for an unknown name. Look it up again after a
// call that may change that data.
const ZhuiZong_Record* recordOf(const std::string& name) {
    auto it = ZhuiZong_Data().find(name);
    return it == ZhuiZong_Data().end() ? nullptr : &it->second;
}

void askTrack() {
    // The name is copied because the contact may change while the question is on screen; the
    // action must apply to the player it was asked about.
    const std::string name = state().contact;
    PushUI(UI_Friends_Ask(
        kTrackQuestion,
        [name] {
            // Checked again on confirming, since tracking may have started in the meantime; a
            // record with time left is not tracked a second time.
            const ZhuiZong_Record* record = recordOf(name);
            if (!record || record->dwTime <= 0) ZhuiZong_Track(name);
        },
        FriendsAskKind(int64_t{kTrackAskKind})));
}

void askHunt() {
    const std::string name = state().contact;
    PushUI(UI_Friends_Ask(kHuntQuestion, [name] { ZhuiZong_Hunt(name); }, FriendsAskKind(int64_t{kHuntAskKind})));
}

void goToEnemy() {
    const ZhuiZong_Record* record = recordOf(state().contact);
    // Map id 0 counts as no known place, so no walk starts.
    if (!record || record->dwMapId == 0) return;
    Map_WaySearch(std::to_string(record->dwMapId), std::to_string(record->dwPosX), std::to_string(record->dwPosY));
}

void bindControls() {
    ScreenSlot& p = page();
    p.onTap(kFriendsMainClose, CloseUI_Friends_Main);
    p.onTap(kFriendsMainTabRecent, [] { Friends_Main_SetPageSlot(LIST_LAST); });
    p.onTap(kFriendsMainTabContacts, [] { Friends_Main_SetPageSlot(LIST_FRIEND); });
    p.onTap(kFriendsMainSubFriends, [] { Friends_Main_SetPageSlot(LIST_FRIEND); });
    p.onTap(kFriendsMainSubBlock, [] { Friends_Main_SetPageSlot(LIST_BLOCK); });
    p.onTap(kFriendsMainSubEnemy, [] { Friends_Main_SetPageSlot(LIST_ENEMY); });
    p.onTap(kFriendsMainItem, itemButton);
    p.onTap(kFriendsMainPosition, positionButton);
    p.onTap(kFriendsMainEmoticon, [] { PushUI(UI_Surface_book()); });
    p.onTap(kFriendsMainSend, sendLine);
    p.onTap(kFriendsMainGo, goToEnemy);
    p.onTap(kFriendsMainRefresh, [] { ZhuiZong_Refresh(state().contact); });
    p.onTap(kFriendsMainTrackButton, askTrack);
    p.onTap(kFriendsMainHunt, askHunt);
    p.onTap(kFriendsMainSearch, [] { PushUI(UI_Friends_Search()); });
    p.onTap(kFriendsMainChat1, [] { PushUI(UI_Chat_Main()); });
    p.onTap(kFriendsMainChat2, [] { PushUI(UI_Chat_Main()); });
    p.onTap(kFriendsMainDefaultPane, [] {
        show(kFriendsMainDefault, true);
        Friends_Set_RightPage(0, "");
    });
}

// The name's first list among the friends, enemies and recent lists; nothing when in none.
std::optional<int> talkListOf(const std::string& name) {
    for (int list : {LIST_FRIEND, LIST_ENEMY, LIST_LAST})
        if (relationRow(list, name)) return list;
    return std::nullopt;
}

void openFrom(int list, const std::string& name) {
    // The page comes first because the contact's fill reads state().page to choose between the
    // talk and the system list.
    Friends_Main_SetPageSlot(list);
    Friends_Set_RightPage(list, name);
}

}  // namespace

engine::Node* UI_Friends_Main() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the friends window does not open");
    if (!root) return nullptr;
    InitUI_Friends_Main();
    return root;
}

void InitUI_Friends_Main() {
    if (!page().isOpen()) return;
    MainState& s = state();
    s.page = LIST_LAST;
    s.contact.clear();
    // Unset rather than empty, so the first poll processes the box even when it is blank and
    // replaces a composed line left from the last time the window was open.
    s.lastInput.reset();
    bindControls();
    Friends_Main_SetPageSlot(LIST_LAST);
    show(kFriendsMainTalk, false);
    show(kFriendsMainTrack, false);
    show(kFriendsMainSysList, true);
    fillLines(kFriendsMainSysList, std::vector<Chat_Msg_Data>());
    show(kFriendsMainBadge, s.unreadContacts > 0);
    label(kFriendsMainBadgeCount, std::to_string(s.unreadContacts));
    // The box only takes the typing and is made fully transparent; what the player reads is the
    // preview, where keys and labels are already markup.
    if (engine::EditBox* box = input()) setOpacity(box, 0);
    page().timer(Friends_Main_PollInput, "输入控制", ScreenSlot::TimerEnd::NextTick);
    page().timer(Friends_Main_EnemyTick, 1.0, std::nullopt, "追踪倒计时", ScreenSlot::TimerEnd::NextTick);
}

void CloseUI_Friends_Main() {
    if (!page().isOpen()) return;
    // Cleared before the page closes, because the widgets are found through the open page.
    for (int tag : {kFriendsMainRecentList, kFriendsMainContactsList, kFriendsMainTalkList, kFriendsMainSysList})
        if (engine::Widget* view = widget(tag)) Cls_MMR_ListView(view);
    page().close();
}

void SetVisibleUI_Friends_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Friends_Main() { return page().visible(); }
int friendsMainShownPage() { return state().page; }

void Friends_Main_SetPageSlot(int pageNo) {
    // The range check also protects fillShownList, which uses the page as an index into the
    // relation lists without a check of its own.
    if (!page().isOpen() || pageNo < LIST_FRIEND || pageNo > LIST_LAST) return;
    MainState& s = state();
    s.page = pageNo;
    const bool recent = pageNo == LIST_LAST;
    if (engine::Node* tab = page().find(kFriendsMainTabRecent)) recent ? FUN_Shader_Close(tab) : FUN_Shader_Paint(tab);
    if (engine::Node* tab = page().find(kFriendsMainTabContacts))
        recent ? FUN_Shader_Paint(tab) : FUN_Shader_Close(tab);
    show(kFriendsMainSubEnemy, !recent);
    show(kFriendsMainRecentList, recent);
    show(kFriendsMainContactsList, !recent);
    if (!recent) {
        // Indexed by list number, so the tags must stay in the order of the LIST_ values, starting
        // at 0.
        const int tags[] = {kFriendsMainSubFriends, kFriendsMainSubBlock, kFriendsMainSubEnemy};
        for (int list = LIST_FRIEND; list <= LIST_ENEMY; ++list)
            if (auto* button = page().find<engine::Button>(tags[list]))
                button->loadTextureNormal(list == pageNo ? kChosenTab : kOtherTab);
    }
    fillShownList();
    Friends_Main_RefreshCounts();
}

void Friends_Main_RefreshCounts() {
    MainState& s = state();
    // Counted even while the window is closed, since InitUI_Friends_Main draws the badge from this
    // stored number.
    s.unreadContacts = relationUnreadContacts();
    if (!page().isOpen()) return;
    show(kFriendsMainBadge, s.unreadContacts > 0);
    label(kFriendsMainBadgeCount, std::to_string(s.unreadContacts));
    const auto& lists = Relation_List_Data();
    // Twelve friends, for example, give the label 好友【12/50】.
    auto sized = [&lists](const char* name, int list) {
        return std::string(name) + "【" + std::to_string(lists[static_cast<size_t>(list)].size()) + "/" +
               std::to_string(kCapacity) + "】";
    };
    label(kFriendsMainSubFriendsLabel, sized("好友", LIST_FRIEND));
    label(kFriendsMainSubBlockLabel, sized("黑名单", LIST_BLOCK));
    label(kFriendsMainSubEnemyLabel, sized("仇人", LIST_ENEMY));
}

void Friends_Set_RightPage(int list, const std::string& name) {
    if (!page().isOpen()) PushUI(UI_Friends_Main());
    // Opening can fail, so the window is checked a second time before its state is touched.
    if (!page().isOpen()) return;
    MainState& s = state();
    // An empty name means no contact: the right-hand panes are hidden and the list is refilled
    // without a chosen row.
    if (name.empty()) {
        s.contact.clear();
        for (int tag : {kFriendsMainTalk, kFriendsMainSysList, kFriendsMainTrack}) show(tag, false);
        fillShownList();
        return;
    }
    show(kFriendsMainDefault, false);
    show(kFriendsMainTrack, false);
    if (list == LIST_ENEMY) {
        // Set before the panel is drawn, because the panel refills the list, whose highlight
        // follows the contact, and the countdown timer reads the name from here.
        s.contact = name;
        Friends_Main_ShowEnemyPanel(name);
        return;
    }
    if (name == s.contact) return;
    s.contact = name;
    s.contactList = list;
    // The unread mark goes before Friends_Main_RefreshCounts below, so the badge no longer counts
    // this contact.
    relationClearUnread(list, name);
    fillContactLines();
    keepAtBottom(shownLineList());
    fillShownList();
    Friends_Main_RefreshCounts();
}

void Friends_CmtWith_Someone(const std::string& name) {
    if (!page().isOpen()) PushUI(UI_Friends_Main());
    if (!page().isOpen()) return;
    if (std::optional<int> list = talkListOf(name)) {
        openFrom(*list, name);
        return;
    }
    // The name is in none of the searched lists, so it is requested for the recent list, and the
    // timer then looks for the row until it appears or the loops run out.
    Applay_Add_Relationship(name, 0, LIST_LAST);
    page().timer(
        [name] {
            std::optional<int> list = talkListOf(name);
            if (!list) return true;
            openFrom(*list, name);
            return false;
        },
        kFindInterval, kFindLoops, "查找联系人", ScreenSlot::TimerEnd::NextTick);
}

std::pair<int, std::string> Get_FriendsData_NowPageAndName() { return {state().contactList, state().contact}; }

// The shown list and the open contact's lines are drawn once a frame, however many lines a
// read brings.
void friendsMainRedrawList(int list) {
    if (!page().isOpen() || state().page != list) return;
    markScreenChanged("friendsMainRedrawList", [] {
        // The window may have closed since the redraw was requested. If another page was chosen
        // meanwhile, fillShownList draws that page, as it reads the current state.
        if (page().isOpen()) fillShownList();
    });
}

void UpdateUI_Friends_Main() {
    if (!page().isOpen()) return;
    MainState& s = state();
    // Done at once rather than in the put-off redraw: the contact's talk is open, so its new lines
    // do not count as unread.
    if (!s.contact.empty()) relationClearUnread(s.contactList, s.contact);
    markScreenChanged("UpdateUI_Friends_Main", [] {
        if (!page().isOpen()) return;
        const MainState& now = state();
        const int first = get_page_by_name(now.contact);
        // The contact is read anew when the redraw runs. One whose first list is the block or
        // enemy list gets no talk refill here.
        if (now.contact.empty() || first == LIST_BLOCK || first == LIST_ENEMY) return;
        fillContactLines();
        const int tag = shownLineList();
        // The jump comes slightly after the refill, and to the list chosen now, even if the
        // contact changes within that delay.
        page().timer([tag] { scrollToBottom(tag); }, kRefreshScrollDelay, 0, "刷新后滚动",
                     ScreenSlot::TimerEnd::NextTick);
        Friends_Main_RefreshCounts();
    });
}

// Returns early while the box is unchanged, so the replacements below run only after an edit.
// Functions that add a key or label just change the box and leave the markup to the next poll.
void Friends_Main_PollInput() {
    engine::EditBox* box = input();
    if (!box) return;
    MainState& s = state();
    std::string text = box->getText();
    if (s.lastInput && *s.lastInput == text) return;
    const std::string cut = Tools_Cut(text, kInputLimit);
    if (cut != text) box->setText(cut);
    // Stores the cut text, which is also what the box now holds; storing the longer original would
    // make the next poll see a change that is not there.
    s.lastInput = cut;
    if (cut.empty()) {
        s.composed = kBlank;
    } else {
        // Markup delimiters are taken out of the typed text before the tags go in. In the other
        // order this step would break the tags just inserted.
        std::string composed = StringReplace(StringReplace(cut, "</", ""), "/>", "");
        for (const auto& [key, tag] : s.itemKeys) composed = StringReplace(composed, key, tag, true);
        // The position key typed by hand stays plain text unless the position button has set a
        // tag.
        if (s.positionTag) composed = StringReplace(composed, kPositionKey, *s.positionTag, true);
        for (int n = 1; n <= kChatLastEmoticon; ++n)
            composed = StringReplace(composed, chatEmoticonLabel(n), chatEmoticonMarkup(n));
        s.composed = composed;
    }
    showPreview();
}

void Friends_Main_ShowEnemyPanel(const std::string& name) {
    show(kFriendsMainTalk, false);
    show(kFriendsMainSysList, false);
    show(kFriendsMainTrack, true);
    label(kFriendsMainTrackName, name);
    label(kFriendsMainTrackLevel, std::to_string(get_lvl_by_name(name)));
    label(kFriendsMainTrackRealm, realmName(get_jj_by_name(name)));
    const Role_Detail* detail = Get_RoleData_byName(name);
    label(kFriendsMainTrackClan, detail ? detail->szClanName : std::string());
    label(kFriendsMainTrackCost, kTrackCost);
    const ZhuiZong_Record* record = recordOf(name);
    if (record && record->dwTime > 0) {
        ZhuiZong_Refresh(name);
        trackState(name, record);
        label(kFriendsMainTrackTime, Return_SmallTime(static_cast<double>(record->dwTime)));
    } else {
        trackState(name, nullptr);
        label(kFriendsMainTrackTime, kNoTime);
    }
    // Refilled so that the list's highlight moves to this enemy.
    fillShownList();
}

void Friends_Main_EnemyTick() {
    if (!page().isOpen()) return;
    const std::string& name = state().contact;
    const ZhuiZong_Record* record = name.empty() ? nullptr : recordOf(name);
    if (!record) {
        label(kFriendsMainTrackCost, kTrackCost);
        label(kFriendsMainTrackTime, kNoTime);
        return;
    }
    // The time left is worked out from the kill time on each tick rather than counted down, so a
    // late tick causes no drift. If the window were 600 seconds, a kill 100 seconds ago would
    // leave 500, and one 700 seconds ago would give 0 instead of -100.
    const int64_t left = std::max<int64_t>(0, kEnemyTrackSeconds - (nowSeconds() - record->dwByKillTime));
    setTrackingTimeLeft(name, left);
    // The record is looked up again so that trackState sees it as setTrackingTimeLeft left it; at
    // 0 the panel goes back to the track button.
    trackState(name, recordOf(name));
    label(kFriendsMainTrackTime, Return_SmallTime(static_cast<double>(left)));
}

// Also true while the window is open with no contact chosen, since an empty name differs from the
// system name.
bool isNeedTipsForFriends() { return page().isOpen() && state().contact != kSystemName; }

void Add_Img_Ani_Friends_Main(int n) {
    engine::EditBox* box = input();
    if (!box) return;
    box->setText(box->getText() + chatEmoticonLabel(n));
}

void Add_Item_Friend_Main(int64_t itemId, const std::string& name) {
    engine::EditBox* box = input();
    if (!box) return;
    const std::string key = "【" + name + "】";
    box->setText(box->getText() + key);
    // The box gets only the bracketed name and the id is kept beside it. An item 剑 with id 1001
    // shows as 【剑】, and the next poll replaces that key with the tag carrying 1001.
    state().itemKeys.emplace_back(key, "</I" + std::to_string(itemId) + "I/>");
}

const std::string& friendsMainComposed() { return state().composed; }

// Releases the page and then puts the state back to its defaults, including the unread count and
// any line still being composed.
void resetFriendsMain() {
    page().release();
    state() = MainState();
}

}  // namespace client
