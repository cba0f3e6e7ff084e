/*
 * Runs the welfare hall: a column of tabs at the side and one page at a time in the content area.
 * Opening builds the pages hidden, then selectWelfareTab shows one and fills it from the shared
 * welfare state. Dots, removed tabs and the signed count change that state first and redraw
 * through a mark handled at the frame. The tab list lives longer than the screen, so changes made
 * while the hall is closed appear at the next opening. Closing releases the calendar and the
 * column before the pages and the hall itself.
 */
#include "client/activities/WelfareHall.h"

#include <algorithm>
#include <memory>

#include "about_activities.pb.h"
#include "client/activities/ContinuousCharge.h"
#include "client/activities/Funds.h"
#include "client/activities/GiftList.h"
#include "client/activities/LoginLottery.h"
#include "client/activities/SignIn.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareState.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr const char* kHallLayout = "签到01";
constexpr int kHallClose = 36288, kHallMakeUp = 36289, kHallTabs = 36290, kHallContent = 36291,
              kHallSignPanel = 36292, kHallCalendar = 36293, kHallSignedCount = 36294;
constexpr int kTabIconTag = 1, kTabDotTag = 2;

ScreenSlot& hall() {
    static ScreenSlot slot(kHallLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("welfare hall widget")});
    return slot;
}

// The order here is the order of the column. A tab taken out by removeWelfareTabs comes back only
// when resetWelfareHall builds this list anew.
std::vector<Welfare_TabEntry> startTabs() {
    const std::string base = kScreenImages;
    return {{kTabSignIn, base + "qiandao/qd_02_2.png", false},      {kTabLottery, base + "huodong/dr_06.png", false},
            {kTabLoginDays, base + "qiandao/qd_02_1.png", false},   {kTabDailyCharge, base + "qiandao/qd_02_4.png", false},
            {kTabContinuous, base + "huodong/cz_08.png", false},    {kTabFunds, base + "qiandao/qd_02_8.png", false},
            {kTabLevel, base + "qiandao/qd_02_6.png", false},       {kTabOnline, base + "qiandao/qd_02_3.png", false}};
}

struct Hall {
    std::vector<Welfare_TabEntry> tabs = startTabs();
    // Empty while no tab is selected, which selectWelfareTab relies on to tell a first selection
    // from a repeated one.
    std::optional<int> current;
    LocalDate today;
    std::function<void()> onClose;
    // Exists from the first drawing of the column until the hall closes, because it is tied to
    // that opening's holder widget.
    std::unique_ptr<AutoListViewHandler<Welfare_TabEntry>> column;
    std::vector<GiftRow> onlineRows, loginRows, levelRows;
};

Hall& state() {
    static Hall h;
    static ReleaseHook hook([] { h.column.reset(); });
    return h;
}

// Collects the reward table's rows of one kind, sorted by the named column. Pointers are sorted,
// not rows, and rows with equal values keep the table's order. A missing table gives an empty
// list.
std::vector<GiftRow> rewardRows(int64_t kind, const char* order) {
    std::vector<const DataRow*> rows;
    if (const DataTable* table = findDataTable(kRewardTable))
        for (const auto& [id, row] : table->rows)
            if (row.integer("Atype") == kind) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [order](const DataRow* a, const DataRow* b) { return a->integer(order) < b->integer(order); });
    return {rows.begin(), rows.end()};
}

void redrawColumn();

// Builds a blank button and ignores the entry. drawTab writes the tab number into the button's
// name and the tap reads it from there, so a button acts for the entry it was last drawn with.
engine::Ref<engine::Widget> makeTab(const Welfare_TabEntry&) {
    engine::Ref<engine::Button> button = engine::Button::create(std::string(kScreenImages) + "vip/V_06.png");
    engine::Ref<engine::ImageView> icon = engine::ImageView::create();
    icon->setTag(kTabIconTag);
    button->addChild(icon.get());
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(std::string(kScreenImages) + "mission/FB_02.png");
    dot->setTag(kTabDotTag);
    button->addChild(dot.get());
    // The tap captures a plain pointer: a counted reference held by the button's own callback
    // would keep the button alive forever.
    engine::Button* self = button.get();
    ScreenSlot::bindTap(
        self,
        [self] {
            // A button not drawn yet has an empty name and gives 0, which selects nothing.
            const int tab = self->getName().empty() ? 0 : std::atoi(self->getName().c_str());
            if (tab > 0) selectWelfareTab(tab);
            // Needed after the selection because the highlight is part of each button's texture.
            redrawColumn();
        },
        {.enableTouch = true});
    return button;
}

engine::Widget* drawTab(engine::Widget* row, const Welfare_TabEntry& entry) {
    auto* button = dynamic_cast<engine::Button*>(row);
    if (!button) return row;
    button->setName(std::to_string(entry.index));
    const bool current = state().current == entry.index;
    button->loadTextureNormal(std::string(kScreenImages) + (current ? "vip/V_07.png" : "vip/V_06.png"));
    // Read after the texture is loaded, since icon and dot are placed by the button's size.
    const engine::Size size = button->getContentSize();
    if (auto* icon = dynamic_cast<engine::ImageView*>(button->getChildByTag(kTabIconTag))) {
        icon->loadTexture(entry.res);
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(size.width / 2, size.height / 2);
    }
    if (engine::Node* dot = button->getChildByTag(kTabDotTag)) {
        // Anchored by its own upper right corner to that of the button.
        dot->setAnchorPoint({1, 1});
        dot->setPosition(size.width, size.height);
        dot->setVisible(entry.bDot);
    }
    return row;
}

// The first call of an opening creates the handler and later ones refresh it with the current
// list. It can also run from a frame mark after the hall was closed, hence the open check.
void redrawColumn() {
    Hall& h = state();
    if (!hall().isOpen()) return;
    if (!h.column) {
        auto* holder = hall().need<engine::Widget>(kHallTabs);
        if (!holder) return;
        h.column = std::make_unique<AutoListViewHandler<Welfare_TabEntry>>();
        h.column->set_items_margin(1);
        h.column->init(holder, engine::ScrollDirection::Vertical, drawTab, makeTab, h.tabs);
    } else {
        h.column->refresh_all_item(h.tabs);
    }
}

void drawSignedCount() {
    if (!hall().isOpen()) return;
    MMR_EditRichText_Plus(hall().need(kHallSignedCount),
                          run(kLabelColour, "累计签到") + run(kValueColour, std::to_string(welfareState().signedCount)) +
                              run(kLabelColour, "天"));
}

// Dots and removed tabs redraw an open hall's column at the frame, once for a burst.
void markColumnChanged() {
    if (hall().isOpen()) markScreenChanged("Encouragement_Tabs", redrawColumn);
}

bool hasDot(int tab) { return welfareState().tabDots[static_cast<size_t>(tab)]; }

// Without kept masks for the kind the list starts at position 1.
int giftTarget(int kind) {
    const std::optional<RewardMasks> masks = keptMasks(kind);
    return masks ? firstClaimablePosition(*masks) : 1;
}

// Counts the leading rows with state -1, plus the row after them if its state is 0. States -1, -1,
// 0, 1 give 3; -1, 1 gives 1; a list starting with 1 gives 0.
int chargeTarget() {
    int n = 0;
    for (const DailyCharge_Row& row : welfareState().chargeRows) {
        if (row.btState == -1) {
            ++n;
            continue;
        }
        if (row.btState == 0) ++n;
        break;
    }
    return n;
}

}  // namespace

const std::vector<Welfare_TabEntry>& welfareTabs() { return state().tabs; }

// By the century rule 2000 and 2024 have 29 days in February and 1900 has 28. A month outside 1 to
// 12 falls to the default of 31.
int daysInMonth(int year, int month) {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return (year % 400 == 0 || (year % 4 == 0 && year % 100 != 0)) ? 29 : 28;
        default: return 31;
    }
}

bool welfareHallOpen() { return hall().isOpen(); }
std::optional<int> welfareCurrentTab() { return hall().isOpen() ? state().current : std::nullopt; }

void removeWelfareTabs() {
    const WelfareState& s = welfareState();
    // Nothing is judged before this message is kept, as the facts below would still be unset.
    if (!s.last28_7) return;
    std::vector<int> gone;
    if (const std::optional<RewardMasks> login = keptMasks(kRewardLoginDays)) {
        int done = 0;
        // A day counts when both masks have its bit, and the tab goes once all 31 do.
        for (size_t k = 0; k < 31; ++k)
            if (login->first[k] == 1 && login->second[k] == 1) ++done;
        if (done >= 31) gone.push_back(kTabLoginDays);
    }
    const int64_t start = localMidnight(localDate(s.createtime));
    const int64_t now = localMidnight(today());
    // The day of creation is day 1. Created on the 1st, the role still has the tab on the 5th (4 +
    // 1 = 5) and loses it on the 6th.
    if ((now - start) / 86400 + 1 > 5) gone.push_back(kTabContinuous);
    if (!s.lotteryOpen) gone.push_back(kTabLottery);
    auto& tabs = state().tabs;
    const size_t before = tabs.size();
    tabs.erase(std::remove_if(tabs.begin(), tabs.end(),
                              [&](const Welfare_TabEntry& e) {
                                  return std::find(gone.begin(), gone.end(), e.index) != gone.end();
                              }),
               tabs.end());
    // A call that removes nothing causes no redraw.
    if (tabs.size() != before) markColumnChanged();
}

// Slots are indexed by tab number, so slot 0 is not used. Entries already removed are simply not
// there to receive a dot.
void setWelfareTabDots(const std::array<bool, 9>& dots) {
    for (Welfare_TabEntry& e : state().tabs)
        if (e.index >= 1 && e.index <= 8) e.bDot = dots[static_cast<size_t>(e.index)];
    markColumnChanged();
}

void writeSignedCount() {
    if (!hall().isOpen()) return;
    // The text is composed when the frame handles the mark, so it shows the count of that moment.
    markScreenChanged("Encouragement_SignedCount", drawSignedCount);
}

// Returns null when the hall is already open or its layout fails; the close callback passed in is
// then not kept.
engine::Node* UI_Encouragement(std::optional<int> tab, bool keepTab, std::function<void()> onClose) {
    engine::logDebug("activities", "UI_Encouragement ", tab.value_or(0), keepTab ? " kept" : "");
    if (hall().isOpen()) return nullptr;
    engine::Layout* root = hall().open("the welfare hall does not open");
    if (!root) return nullptr;
    // Stored only after a successful opening, so a failed one leaves the earlier callback alone.
    state().onClose = std::move(onClose);
    hall().onTap(kHallClose, CloseUI_Encouragement, {.enableTouch = true});
    hall().onTap(kHallMakeUp, [] { PushUI(UI_Encouragement_SignIn2()); }, {.enableTouch = true});
    int start = tab.value_or(kTabSignIn);
    if (start < 1 || start > 8) {
        engine::logWarn(kTag, "welfare hall asked for tab ", start, "; opens on tab 1");
        start = kTabSignIn;
    }
    InitUI_Encouragement(start, keepTab);
    return root;
}

// Prepares what selectWelfareTab reads, so the selection has to come after the row lists and the
// pages.
void InitUI_Encouragement(int tab, bool keepTab) {
    if (!hall().isOpen()) return;
    Hall& h = state();
    removeWelfareTabs();
    const LocalDate now = today();
    buildSignInRows(now);
    h.onlineRows = rewardRows(kRewardOnline, "Timestamp");
    h.loginRows = rewardRows(kRewardLoginDays, "index");
    h.levelRows = rewardRows(kRewardLevel, "index");
    drawSignedCount();
    engine::Node* content = hall().need(kHallContent);
    engine::Node* signPanel = hall().need(kHallSignPanel);
    // The embedded pages take the position of the sign-in panel, which they replace on the screen.
    const engine::Vec2 at = signPanel ? signPanel->getPosition() : engine::Vec2{0, 0};
    auto embed = [&](engine::Node* page) {
        if (!page || !content) return;
        page->setPosition(at);
        // Pages start hidden, and the selection further down reveals the one that belongs to the
        // tab.
        page->setVisible(false);
        content->addChild(page);
    };
    embed(UI_Encouragement_Part());
    embed(UI_NewFoud());
    buildContinuousCharge(content);
    embed(UI_LoginLottery(at.x, at.y));
    // Without keepTab the requested tab is overridden: the lowest of tabs 1 to 7 with a dot wins,
    // otherwise sign-in. Dots on 3 and 5 open tab 3.
    if (!keepTab) {
        tab = kTabSignIn;
        for (int n = 1; n <= 7; ++n)
            if (hasDot(n)) {
                tab = n;
                break;
            }
    }
    // Cleared so that selecting the same tab again is not taken for a repeat and skipped.
    h.current.reset();
    selectWelfareTab(tab);
    // Comes last so that the column is drawn with the final selection highlighted.
    redrawColumn();
}

// Sets the visibility of all pages first and then fills the one shown. A repeated tap on the
// current tab returns early and keeps the page as it is.
void selectWelfareTab(int n) {
    Hall& h = state();
    if (!hall().isOpen() || h.current == n) return;
    h.today = today();
    h.current = n;
    show(hall().find(kHallSignPanel), n == kTabSignIn);
    // One gift-list page serves a run of tabs, so the numbers between these two constants must all
    // belong to tabs that use it.
    SetVisibleUI_Encouragement_Part(n >= kTabLoginDays && n <= kTabLevel);
    SetVisibleUI_NewFoud(n == kTabFunds);
    showContinuousCharge(n == kTabContinuous);
    SetVisibleUI_LoginLottery(n == kTabLottery);
    if (n != kTabSignIn) dropSignGuideNode();
    switch (n) {
        case kTabSignIn: showCalendar(hall().need(kHallCalendar), h.today); break;
        case kTabFunds: UpdateUI_NewFoud(); break;
        case kTabContinuous: drawContinuousChargeWithPeriod(); break;
        case kTabLottery: UpdateUI_LoginLottery(std::nullopt); break;
        case kTabLoginDays: setEncouragementSelectTag(n, h.loginRows, giftTarget(kRewardLoginDays)); break;
        case kTabOnline: setEncouragementSelectTag(n, h.onlineRows, giftTarget(kRewardOnline)); break;
        case kTabLevel: setEncouragementSelectTag(n, h.levelRows, giftTarget(kRewardLevel)); break;
        case kTabDailyCharge: {
            const auto& rows = welfareState().chargeRows;
            // The rows are copied into the common gift-row form, so the page shows them as they
            // were at selection.
            setEncouragementSelectTag(n, std::vector<GiftRow>(rows.begin(), rows.end()), chargeTarget());
            break;
        }
        default: break;
    }
}

void UpdateUI_Encouragement() {}

void CloseUI_Encouragement() {
    if (!hall().isOpen()) return;
    Hall& h = state();
    dropSignGuideNode();
    releaseCalendar();
    if (h.column) h.column->release();
    // Dropped so that the next opening creates a handler for its new holder.
    h.column.reset();
    // The callback is moved out first and runs while the hall and its pages are still open.
    if (std::function<void()> done = std::move(h.onClose)) done();
    h.onClose = nullptr;
    CloseUI_Encouragement_Part();
    CloseUI_NewFoud();
    CloseUI_LoginLottery();
    closeContinuousCharge();
    hall().close();
    h.current.reset();
}

void SetVisibleUI_Encouragement(bool visible) { hall().setVisible(visible); }
std::optional<bool> GetVisibleUI_Encouragement() { return hall().visible(); }

// Closes nothing: it drops the column, then replaces the state, which brings back the full list of
// tabs without dots.
void resetWelfareHall() {
    state().column.reset();
    state() = Hall();
}

}  // namespace client
