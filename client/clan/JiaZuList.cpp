/*
 * Asks the server for one page of clans at a time and draws the answer, with at most one of
 * leader-online, free entry and name search in force. A change of filter or search text goes into
 * the shared state first and then asks for page 1; JiaZu_Show_AskPage turns that state into a 6-3
 * query. CallBack_6_5 stores the rows and page numbers of the answer, and the list and label are
 * drawn from them. The state outlives the screen, so an opening starts with the filters last
 * chosen.
 */
#include "client/clan/JiaZuList.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

#include "about_clan_1.pb.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/JiaZuCreate.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// "帮派界面01".
constexpr int kClose = 74002, kCreate = 74003, kPrevious = 74004, kNext = 74005, kMasterOnline = 74006,
              kMasterOnlineMark = 74007, kFreeEntry = 74008, kFreeEntryMark = 74009, kSearchField = 74010,
              kSearchLabel = 74011, kSearchHint = 74012, kPageLabel = 74013, kList = 74014;
constexpr int kSearchSize = 20;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面01", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Keeps the close callback out of the state that jiaZuListState() hands to others.
struct ListState : JiaZuListState {
    std::function<void()> onClose;
};
ListState& state() {
    static ListState s;
    return s;
}

const SlotTap kSound{.enableTouch = true, .sound = playButtonSound};

engine::EditBox* field() { return page().find<engine::EditBox>(kSearchField); }

void showSearchText() {
    if (auto* label = page().need<engine::Text>(kSearchLabel)) {
        label->setFontSize(kSearchSize);
        label->setColor(g_color.PaleGold);
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        label->setString(state().searchText);
    }
}

void showMarks() {
    if (engine::Node* mark = page().find(kMasterOnlineMark)) mark->setVisible(state().masterOnline);
    if (engine::Node* mark = page().find(kFreeEntryMark)) mark->setVisible(state().freeEntry);
    if (engine::Node* hint = page().find(kSearchHint)) hint->setVisible(!state().nameSearch);
}

void showPageLabel() {
    if (auto* label = page().need<engine::Text>(kPageLabel)) {
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        label->setString(std::to_string(state().page) + "/" + std::to_string(state().pageCount));
    }
}

// Leader online and free entry: a filter turned on turns the other and the search off.
void toggle(bool ListState::*filter, bool ListState::*other) {
    ListState& s = state();
    s.*filter = !(s.*filter);
    // The field is emptied together with searchText: were only one of them cleared, watchSearch
    // would see a difference on its next run, drop the filter just chosen and ask again.
    if (engine::EditBox* box = field()) box->setText("");
    s.searchText.clear();
    showSearchText();
    if (s.*filter) {
        s.*other = false;
        s.nameSearch = false;
    }
    showMarks();
    JiaZu_Show_AskPage(1);
}

// Runs on a timer while the list is open and compares the field with the last text seen, so an
// unchanged text causes no query. Typed text takes both filters off; an emptied field ends the
// name search and brings the unfiltered list back.
void watchSearch() {
    engine::EditBox* box = field();
    if (!box || box->getText() == state().searchText) return;
    ListState& s = state();
    s.searchText = box->getText();
    showSearchText();
    s.masterOnline = false;
    s.freeEntry = false;
    s.nameSearch = !s.searchText.empty();
    showMarks();
    JiaZu_Show_AskPage(1);
}

void bindControls() {
    page().onTap(kClose, CloseUI_JiaZu_Show, kSound);
    page().onTap(kCreate, [] { PushUI(UI_JiaZu_Create()); }, kSound);
    // The tap does not change state().page itself, the answer does, so a second tap before the
    // answer asks for the same page again.
    page().onTap(kPrevious,
                 [] {
                     if (state().page >= 2) JiaZu_Show_AskPage(state().page - 1);
                 },
                 kSound);
    page().onTap(kNext,
                 [] {
                     if (state().page < state().pageCount) JiaZu_Show_AskPage(state().page + 1);
                 },
                 kSound);
    page().onTap(kMasterOnline, [] { toggle(&ListState::masterOnline, &ListState::freeEntry); });
    page().onTap(kFreeEntry, [] { toggle(&ListState::freeEntry, &ListState::masterOnline); });
}

// The number of clans on one page. A missing table or row gives 0, which clanListPageCount turns
// into a single page.
int64_t clansPerPage() {
    const DataTable* table = findDataTable(kClanConfigTable);
    const DataRow* row = table ? table->row(kClanConfigRow) : nullptr;
    if (!row) {
        engine::logWarn("clan", kClanConfigTable, " has no row ", kClanConfigRow, "; the clan list shows one page");
        return 0;
    }
    return row->integer("dwTopListCount");
}

}  // namespace

const JiaZuListState& jiaZuListState() { return state(); }

// Names pass through Return_UTF8_Name and the notice through Return_UTF8, while the creation time
// is copied as it comes.
JiaZu_List_Data clanListDataOf(const netData::stClanMsgEx& entry) {
    const netData::stClanMsg& c = entry.m_clanmsg();
    JiaZu_List_Data d;
    d.m_nRanking = entry.m_nranking();
    d.m_szNotice = Return_UTF8(entry.m_sznotice());
    d.nID = c.nid();
    d.btClanFlag = c.btclanflag();
    d.szName = Return_UTF8_Name(c.szname());
    d.szMasterName = Return_UTF8_Name(c.szmastername());
    d.dwMasterLevel = static_cast<int64_t>(c.dwmasterlevel());
    d.btMasterOnline = c.btmasteronline();
    d.nLevel = c.nlevel();
    d.nNowCount = c.nnowcount();
    d.nMaxCount = c.nmaxcount();
    d.szCreateTime = c.szcreatetime();
    d.AutoAgreeType = c.autoagreetype();
    d.ClanCurrentContribution = c.clancurrentcontribution();
    d.ClanTotalContribution = c.clantotalcontribution();
    d.ClanCurrentGold = c.clancurrentgold();
    d.szSecondMasterName = Return_UTF8_Name(c.szsecondmastername());
    d.dwSecMasterLevel = static_cast<int64_t>(c.dwsecmasterlevel());
    d.btSecMasterOnline = c.btsecmasteronline();
    d.nClanGlory = c.nclanglory();
    d.nMasterRealm = c.nmasterrealm();
    d.nSecMasterRealm = c.nsecmasterrealm();
    d.nEnterLevel = c.nenterlevel();
    return d;
}

int clanListPageCount(int64_t total, int64_t perPage) {
    if (perPage <= 0 || total <= 0) return 1;
    // A remainder adds a page: 45 clans at 20 a page give 2 + 1 = 3, while 40 give 2.
    const int64_t pages = total / perPage + (total % perPage != 0 ? 1 : 0);
    return static_cast<int>(pages);
}

// Returns null when the list is already open; the onClose passed then is dropped and the one from
// the first opening stays in force.
engine::Node* UI_JiaZu_Show(std::function<void()> onClose) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan list does not open");
    if (!root) return nullptr;
    state().onClose = std::move(onClose);
    bindControls();
    if (engine::EditBox* box = field()) {
        // The field takes the input but is transparent; the label draws its text. The present text
        // counts as already seen, so that the first run of watchSearch asks for nothing.
        box->setOpacity(0);
        state().searchText = box->getText();
    }
    showSearchText();
    page().timer(watchSearch, "输入");
    showMarks();
    InitUI_JiaZu_Show();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_JiaZu_Show() {
    if (!page().isOpen()) return;
    JiaZu_Show_AskPage(1);
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "家族列表打开音效");
}

void CloseUI_JiaZu_Show() {
    if (!page().isOpen()) return;
    state().nameSearch = false;
    state().searchText.clear();
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    page().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // The callback is taken out of the state and run last, when the page is closed, so it may open
    // the list again with a new callback without that one being wiped here.
    const std::function<void()> onClose = std::move(state().onClose);
    state().onClose = nullptr;
    if (onClose) onClose();
}

void UpdateUI_JiaZu_Show() {}
void SetVisibleUI_JiaZu_Show(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Show() { return page().visible(); }

// Builds the query from the state, name search before free entry before leader online. The server
// counts pages from 0, so page 3 is asked for as index 2.
void JiaZu_Show_AskPage(int pageNumber) {
    if (!page().isOpen()) return;
    const ListState& s = state();
    netData::stCertGetAllClanMsg ask;
    ask.set_nidx(pageNumber - 1);
    if (s.nameSearch) {
        ask.set_nquerytype(kClanQueryName);
        ask.set_szclanname(Return_ASC(s.searchText));
    } else if (s.freeEntry) {
        ask.set_nquerytype(kClanQueryFreeEntry);
    } else if (s.masterOnline) {
        ask.set_nquerytype(kClanQueryMasterOnline);
    } else {
        ask.set_nquerytype(kClanQueryAll);
    }
    send_msg(make_cmd(6, 3), ask);
}

// An answer that arrives after the list was closed is dropped whole. The page number is added up
// in 64 bits, so that the largest index cannot overflow before it is cut to int.
void CallBack_6_5(const netData::stCertSendClan2Player& answer) {
    if (!page().isOpen()) return;
    ListState& s = state();
    // The page shown is the server's 0-based index plus one; the last index stays the last page.
    s.page = static_cast<int>(
        std::min<int64_t>(int64_t{answer.idx()} + 1, std::numeric_limits<int>::max()));
    s.rows.clear();
    if (answer.totalcount() != 0) {
        for (const netData::stClanMsgEx& entry : answer.clanmsg()) s.rows.push_back(clanListDataOf(entry));
    }
    s.pageCount = clanListPageCount(answer.totalcount(), clansPerPage());
    // The page's list and label are drawn once a frame, from the last answer.
    markScreenChanged("JiaZu_Show_List", [] {
        // The drawing runs later than the answer, and the list may have been closed in between.
        if (!page().isOpen()) return;
        if (auto* list = page().need<engine::Widget>(kList)) {
            Cls_MMR_ListView(list);
            MMR_ListView_Plus(list, ListView_JiaZu_Add_List, 1, ListData(state().rows), 1, 1);
        }
        showPageLabel();
    });
}

// With no player, or a clan id that is absent or 0, the clan list opens at once. A clan member
// only sends 6-28 here, and no screen is opened on this path.
void JiaZu_OpenClanOrList() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || role->ClanID.value_or(0) == 0) {
        PushUI(UI_JiaZu_Show(nullptr));
        return;
    }
    send_msg(make_cmd(6, 28), netData::stCertGetClanMsg{});
}

// Puts the filters, rows and page numbers back to their defaults and drops a stored close callback
// without running it.
void resetJiaZuList() { state() = ListState{}; }

}  // namespace client
