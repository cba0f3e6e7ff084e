/*
 * Runs a tabbed leaderboard window around one static OldBoard, which outlives the window's
 * openings. Opening resets the shown type, the rows and the selection, requests that type's
 * ranking and hangs the pages, hidden, under the window's root. UpdateUI_Rank_Main tears the lists
 * down and builds the one of the shown type, on the window itself or on its page, while
 * FreshUI_Rank_Main only refills a list already built. A tapped row comes back through
 * Set_Rank_Index_Sel, which stores its rank and refills the rows so that the marker moves. The two
 * server replies write to the board whether the window is open or not.
 */
#include "client/ranks/RankOld.h"

#include <array>
#include <functional>
#include <map>
#include <utility>

#include "about_logic_3.pb.h"
#include "client/duels/DuelPoints.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankData.h"
#include "client/ranks/RankMain.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
// A clan name that rankOldOwnClan treats like an empty one.
constexpr const char* kPhoneClan = "ForPhone";

// What the window keeps between calls. The own ranks survive closing; the shown type, the
// selection and the lists are set afresh at each opening.
struct OldBoard {
    // The own rank by type, by position in the last 22-7.
    std::vector<int64_t> ownRanks;
    // Seconds left on the refresh lock. The running timer lowers this very variable, so whatever
    // writes it changes the time left.
    int64_t countdown = 0;
    int64_t selected = -1;
    int shownType = Rank_Type::FightScore;
    // The rows of each type; the window empties them at opening and nothing fills them.
    std::map<int, std::vector<Rank_ListData>> lists;
};
OldBoard& board() {
    static OldBoard b;
    return b;
}

// Looks the type up without inserting it, so reading an unknown type leaves the map as it was; the
// shared empty vector makes the returned reference valid in that case too.
const std::vector<Rank_ListData>& listOf(int type) {
    static const std::vector<Rank_ListData> none;
    const auto it = board().lists.find(type);
    return it == board().lists.end() ? none : it->second;
}

ScreenSlot& window() {
    static ScreenSlot slot(kRankOldLayout, {.logTag = kTag,
                                            .namedLookups = true,
                                            .missing = SlotMissingLine::isMissing("older leaderboard widget"),
                                            .tap = {.enableTouch = true, .sound = nullptr}});
    return slot;
}

// Null while there is no main role, so each use below falls back to an empty name or clan, or to a
// merit of 0.
const Actor_Data* me() { return Player_GetPlayers(); }
std::string number(int64_t n) { return std::to_string(n); }
std::string ownName() { return me() ? me()->Name : std::string(); }

// Does nothing for a null node or one that is not a Text, so callers can pass a lookup's result
// unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(node)) t->setString(text);
}

// The own rank and its not-ranked mark.
void showOwnRank(engine::Node* rank, engine::Node* mark, int64_t own) {
    // Exactly one of the two is shown: an own rank of 12 shows "12" and hides the mark, 999 hides
    // the number and shows the mark.
    const bool ranked = own != kRankNotRanked;
    if (rank) {
        rank->setVisible(ranked);
        if (ranked) setText(rank, number(own));
    }
    if (mark) mark->setVisible(!ranked);
}

// A list torn down when it was built.
void clearList(engine::Widget* list) {
    // The list's data exists only once it was built, so a list never filled, or a null widget, is
    // left alone.
    if (list && findListViewData(list)) Cls_MMR_ListView(list);
}

// A list built anew over rows.
void buildList(engine::Widget* list, const ListFunction& rows, const std::vector<Rank_ListData>& data) {
    if (!list) return;
    // An earlier list on the same widget goes first, so that a second update does not build on top
    // of it.
    clearList(list);
    MMR_ListView_Plus(list, rows, 1, ListData(data));
}

// The rows of a built list refilled in place.
void refreshList(engine::Widget* list, const std::vector<Rank_ListData>& data) {
    if (list && findListViewData(list)) MMR_ListView_Update(list, ListData(data));
}

// One page of the window: its layout, row module and the main role's own columns.
class OldPage {
public:
    using OwnColumns = std::function<std::pair<std::string, std::string>()>;
    OldPage(int type, const char* layout, ListFunction rows, OwnColumns own)
        : type_(type),
          slot_(layout, {.logTag = kTag,
                         .namedLookups = true,
                         .missing = SlotMissingLine::isMissing("older leaderboard page widget"),
                         .tap = {.enableTouch = true, .sound = nullptr}}),
          rows_(std::move(rows)),
          own_(std::move(own)) {}

    int type() const { return type_; }
    engine::Node* open() {
        // A page already open gives null, not its root, so a caller cannot add the same root to a
        // parent twice.
        if (slot_.isOpen()) return nullptr;
        engine::Layout* root = slot_.open("the older leaderboard page stays empty");
        if (!root) return nullptr;
        init();
        return root;
    }
    // Fills just the name; the own rank, the columns and the list wait for update().
    void init() {
        if (!slot_.isOpen()) return;
        setText(slot_.need(kROPOwnName), ownName());
    }
    void update(const std::vector<Rank_ListData>& list, int64_t ownRank) {
        if (!slot_.isOpen()) return;
        showOwnRank(slot_.need(kROPOwnRank), slot_.need(kROPNotRanked), ownRank);
        setText(slot_.need(kROPOwnName), ownName());
        const auto [first, second] = own_();
        setText(slot_.need(kROPOwnFirst), first);
        // The second column is optional: pages built with one() pass an empty text for it, and a
        // layout without the widget is skipped.
        if (engine::Node* n = slot_.find(kROPOwnSecond)) setText(n, second);
        buildList(slot_.need<engine::Widget>(kROPList), rows_, list);
    }
    // Neither this nor cls() checks that the page is open; both rely on the helpers ignoring a
    // null or unbuilt list.
    void fresh(const std::vector<Rank_ListData>& list) { refreshList(slot_.find<engine::Widget>(kROPList), list); }
    void cls() { clearList(slot_.find<engine::Widget>(kROPList)); }
    void close() {
        if (!slot_.isOpen()) return;
        // The list is torn down while its widget can still be found in the open slot.
        cls();
        slot_.close();
    }
    void setVisible(bool visible) { slot_.setVisible(visible); }
    std::optional<bool> visible() const { return slot_.visible(); }

private:
    int type_;
    ScreenSlot slot_;
    ListFunction rows_;
    OwnColumns own_;
};

std::pair<std::string, std::string> one(std::string first) { return {std::move(first), {}}; }
// The kind is not a Rank_Type: the pet page has type 0 but asks for kind 5, the treasure page type
// 1 but kind 2.
std::pair<std::string, std::string> fightValue(int kind) { return one(number(GetFightValue_TypeSystem(kind))); }

OldPage& lvlPage() {
    static OldPage p(Rank_Type::Level, "总排行榜03", ListView_R_And_L_Item,
                     [] { return std::make_pair(rankOldOwnClan(), number(rankOwnAttribute(&Actor_Attribute::Level))); });
    return p;
}
OldPage& leiTaiPage() {
    static OldPage p(Rank_Type::ArenaMerit, "总排行榜02", ListView_R_And_L_LeiTai, [] {
        // Read once, so that the merit shown and the grade worked out from it belong to the same
        // value.
        const int64_t merit = me() ? me()->dwARBattlePoint : 0;
        return std::make_pair(number(merit), rankOldArenaGrade(merit));
    });
    return p;
}
OldPage& dhPage() {
    static OldPage p(Rank_Type::DuelPoints, "总排行榜04", ListView_Rank_DAOHULIST, [] { return one(getChengHaoString()); });
    return p;
}
OldPage& petPage() {
    static OldPage p(Rank_Type::Pet, "总排行榜07", ListView_Rank_DAOHULIST, [] { return fightValue(5); });
    return p;
}
OldPage& wxzPage() {
    static OldPage p(Rank_Type::Treasure, "总排行榜08", ListView_Rank_DAOHULIST, [] { return fightValue(2); });
    return p;
}
OldPage& zfPage() {
    static OldPage p(Rank_Type::Formation, "总排行榜10", ListView_Rank_DAOHULIST, [] { return fightValue(7); });
    return p;
}
OldPage& cbPage() {
    static OldPage p(Rank_Type::Wing, "总排行榜09", ListView_Rank_DAOHULIST, [] { return fightValue(8); });
    return p;
}
OldPage& mtPage() {
    static OldPage p(Rank_Type::WarGodTower, "总排行榜11", ListView_R_And_L_Item, [] {
        // Without a recorded time the column shows 0 seconds as Return_BigTime_All writes them.
        return std::make_pair(number(getTopFloor()), Return_BigTime_All(static_cast<double>(getTopFloorTime().value_or(0))));
    });
    return p;
}

// The eight pages in the order they are added to the window.
const std::array<OldPage*, 8>& pages() {
    // The first call creates every page object, but no layout is opened until open() runs.
    static const std::array<OldPage*, 8> all = {&lvlPage(), &leiTaiPage(), &dhPage(), &petPage(),
                                                &wxzPage(), &zfPage(),     &cbPage(), &mtPage()};
    return all;
}
// Null for the total fight score, which the window shows itself, and for a type without a page.
OldPage* pageOf(int type) {
    for (OldPage* p : pages())
        if (p->type() == type) return p;
    return nullptr;
}

// Moves the tab image, drops the selection and asks the server for the ranking. The part on
// display is not switched here; that is the work of UpdateUI_Rank_Main.
void tabTap(int type) {
    showRankTabs(window(), kROFirstTab, type);
    board().shownType = type;
    board().selected = -1;
    sendMsg_QueryRank(type);
}

void refreshTap() {
    netData::stRankFush msg;
    // Asks for the type on display, which tabTap and the opening keep in shownType.
    msg.set_ranktype(board().shownType);
    send_msg(make_cmd(22, 9), msg);
}

void showHeader(bool shown) {
    for (int tag : {kROHeader, kROList})
        if (engine::Node* n = window().need(tag)) n->setVisible(shown);
}

}  // namespace

void CallBack_22_7(const netData::stQueryMyRank_Ret& msg) {
    std::vector<int64_t>& ranks = board().ownRanks;
    // The list only grows, with new places starting as not ranked. With 7 stored for type 2, a
    // reply of {3, -1} sets types 0 and 1 to 3 and 999 and leaves the 7.
    if (static_cast<size_t>(msg.ranks_size()) > ranks.size())
        ranks.resize(static_cast<size_t>(msg.ranks_size()), kRankNotRanked);
    for (int k = 0; k < msg.ranks_size(); ++k) {
        const int64_t rank = msg.ranks(k);
        ranks[static_cast<size_t>(k)] = rank == -1 ? kRankNotRanked : rank;
    }
    engine::logDebug(kTag, "22-7: own ranks of ", msg.ranks_size(), " types");
}

// While the window's timer runs it goes on from the new value: with 4 s left, a cdtime of 30 makes
// it count down from 30. An opening later sets it back to 10.
void CallBack_22_13(const netData::stRankFushTime& msg) { board().countdown = msg.cdtime(); }

int64_t Get_Rank_Index_Sel() { return board().selected; }

void Set_Rank_Index_Sel(int64_t rank) {
    // Stored before the refill, because each row compares its own rank with this value while it is
    // being filled.
    board().selected = rank;
    FreshUI_Rank_Main();
}

engine::Node* UI_Rank_Main(std::optional<int> type) {
    if (window().isOpen()) return nullptr;
    // A locked function shows the lock's message and leaves the board untouched.
    if (const FunctionLock lock = worldMsgHudHooks().functionLock(kRankFunction); !lock.Learned) {
        pushMsg(lock.msg);
        return nullptr;
    }
    // The board is set before the window opens, since InitUI_Rank_Main reads the type from it for
    // the tab image and the request.
    board().shownType = type.value_or(kRankDefaultType);
    board().lists.clear();
    board().selected = -1;
    engine::Layout* root = window().open("the older leaderboard does not open");
    if (!root) return nullptr;
    InitUI_Rank_Main();
    return root;
}

void InitUI_Rank_Main() {
    engine::Node* root = window().root();
    if (!root) return;
    const auto& tabs = rankTabs();
    for (size_t i = 0; i < tabs.size(); ++i) {
        const int t = tabs[i].type;
        // The type is captured by value because the handler runs long after this loop. Tab i sits
        // at tag 2 + i, so the ninth has tag 10, just below the close button's 11.
        window().onTap(kROFirstTab + static_cast<int>(i), [t] { tabTap(t); });
    }
    window().onTap(kRORefresh, refreshTap);
    window().onTap(kROClose, CloseUI_Rank_Main);
    showRankTabs(window(), kROFirstTab, board().shownType);
    sendMsg_QueryRank(board().shownType);
    for (OldPage* p : pages()) {
        engine::Node* page = p->open();
        // Null for a page that was already open or whose layout did not open; the window then goes
        // on without adding it.
        if (!page) continue;
        page->setPosition(kRankOldPageX, kRankOldPageY);
        // Hidden until UpdateUI_Rank_Main shows the page of the selected type.
        page->setVisible(false);
        root->addChild(page);
    }
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    // Set before the timer starts, which takes the variable by reference. The board is static, so
    // the reference holds for as long as the timer runs.
    board().countdown = kRankRefreshSeconds;
    startRankRefreshCountdown(window(), board().countdown, kRORefresh, kRORefreshCaption, kROCountdown);
}

void UpdateUI_Rank_Main() {
    if (!window().isOpen()) return;
    // Two parts share a row module, so only the shown part keeps a list.
    Cls_All_Item_RANK();
    // Everything is hidden first and only the shown type's part turned on again, so the previous
    // tab's part needs no tracking.
    showHeader(false);
    for (OldPage* p : pages()) p->setVisible(false);
    const int type = board().shownType;
    if (type == Rank_Type::FightScore) {
        showHeader(true);
        showOwnRank(window().need(kROOwnRank), window().need(kRONotRanked), rankOldOwnRank(type));
        setText(window().need(kROOwnName), ownName());
        setText(window().need(kROOwnClan), rankOldOwnClan());
        setText(window().need(kROOwnScore), number(rankOwnAttribute(&Actor_Attribute::FightScore)));
        buildList(window().need<engine::Widget>(kROList), ListView_R_And_L_Item, listOf(type));
        return;
    }
    // A type with neither header nor page leaves the window with just its tabs and buttons.
    if (OldPage* p = pageOf(type)) {
        p->setVisible(true);
        p->update(listOf(type), rankOldOwnRank(type));
    }
}

void FreshUI_Rank_Main() {
    if (!window().isOpen()) return;
    const int type = board().shownType;
    if (type == Rank_Type::FightScore) {
        refreshList(window().find<engine::Widget>(kROList), listOf(type));
    } else if (OldPage* p = pageOf(type)) {
        p->fresh(listOf(type));
    }
}

void CloseUI_Rank_Main() {
    // Without this check, closing a window that is not open would still switch full-screen mode
    // off.
    if (!window().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    Cls_All_Item_RANK();
    // The pages close before the window, because their roots hang under the window's root.
    for (OldPage* p : pages()) p->close();
    window().close();
}

void SetVisibleUI_Rank_Main(bool visible) { window().setVisible(visible); }
std::optional<bool> GetVisibleUI_Rank_Main() { return window().visible(); }

// Reaches the pages' lists as well as the window's own; lists that were never built are skipped by
// clearList.
void Cls_All_Item_RANK() {
    clearList(window().find<engine::Widget>(kROList));
    for (OldPage* p : pages()) p->cls();
}

// Writes one page's eight public functions as plain forwards to its static OldPage. Name forms the
// function names, page is the accessor, so a new page needs an accessor, a line here and its
// declaration in the header.
#define CLIENT_RANK_OLD_PAGE(Name, page)                                                                    \
    engine::Node* UI_##Name() { return page().open(); }                                                    \
    void InitUI_##Name() { page().init(); }                                                                \
    void UpdateUI_##Name(const std::vector<Rank_ListData>& list, int64_t ownRank) { page().update(list, ownRank); } \
    void FreshUI_##Name(const std::vector<Rank_ListData>& list) { page().fresh(list); }                   \
    void ClsUI_##Name() { page().cls(); }                                                                  \
    void CloseUI_##Name() { page().close(); }                                                              \
    void SetVisibleUI_##Name(bool visible) { page().setVisible(visible); }                                 \
    std::optional<bool> GetVisibleUI_##Name() { return page().visible(); }
CLIENT_RANK_OLD_PAGE(Rank_LVL, lvlPage)
CLIENT_RANK_OLD_PAGE(Rank_LeiTai, leiTaiPage)
CLIENT_RANK_OLD_PAGE(Rank_DH, dhPage)
CLIENT_RANK_OLD_PAGE(Rand_Pet, petPage)
CLIENT_RANK_OLD_PAGE(Rank_WXZ, wxzPage)
CLIENT_RANK_OLD_PAGE(Rank_ZF, zfPage)
CLIENT_RANK_OLD_PAGE(Rank_CB, cbPage)
CLIENT_RANK_OLD_PAGE(Rank_MT, mtPage)
#undef CLIENT_RANK_OLD_PAGE

std::string rankOldOwnClan() {
    // The own clan as shown: kNoClanName stands in without a role, without a clan or for
    // kPhoneClan.
    const std::string clan = me() ? me()->ClanName : std::string();
    return clan.empty() || clan == kPhoneClan ? std::string(kNoClanName) : clan;
}

int64_t rankOldOwnRank(int type) {
    const auto& ranks = board().ownRanks;
    // Types outside the stored list count as not ranked, which covers negative types and the time
    // before the first 22-7.
    if (type < 0 || static_cast<size_t>(type) >= ranks.size()) return kRankNotRanked;
    return ranks[static_cast<size_t>(type)];
}
int64_t rankOldCountdown() { return board().countdown; }
int rankOldShownType() { return board().shownType; }

void loadRankOldModule() {
    registerHandler("CallBack_22_7", CallBack_22_7);
    registerHandler("CallBack_22_13", CallBack_22_13);
}

// Assigns over the static board instead of replacing it, so a countdown reference held by a timer
// stays valid.
void resetRankOld() { board() = OldBoard{}; }

}  // namespace client
