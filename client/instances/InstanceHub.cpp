// The instance hub: five tabs over the page records, a horizontal list of their cards, the
// personal list built at each opening, and the closes at once or with the effect.
#include "client/instances/InstanceHub.h"

#include <algorithm>

#include "client/effects/Fades.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kTitles[] = {"FB_03.png", "FB_04.png", "FB_05.png", "TTT_07.png",
                                   "wh_01.png"};
constexpr int kPlaceholderTabMsg = 34020;
constexpr int kPersonalFunction = 6, kTowerFunction = 16;
constexpr int kFadeStep = 10;
constexpr float kCardGap = 30;

ScreenSlot& page() {
    static ScreenSlot slot(kHubLayout, {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("hub control")});
    return slot;
}

// drawn is 0 while nothing is drawn and otherwise holds the tab on screen; a difference between
// tab and drawn is what makes UpdateUI_Main_FuBen redraw. onClose stays stored after a close,
// until the next UI_Main_FuBen call replaces it or resetMainFuBen drops it.
struct HubState {
    int tab = 1;
    int drawn = 0;
    std::function<void()> onClose;
};
HubState& state() {
    static HubState s;
    return s;
}

void buildPersonalList() {
    std::vector<FuBen_PageEntry>& list = FuBen_Page1_Data();
    list.clear();
    if (const DataTable* table = findDataTable(kInstanceTable)) {
        for (const auto& [id, row] : table->rows) {
            // Keeps at most one record per ten ids, the one ending in 1: an id ending in 31 passes
            // this part of the test, one ending in 32 does not.
            if (!isPersonalRow(id) || id % 10 != 1) continue;
            FuBen_PageEntry e;
            e.Name = kPersonalType;
            e.indexID = id;
            e.DropItems = splitDropList(row.text("DropList"));
            // Only a stored "0" clears the flag; any other answer leaves the record flagged with
            // 1.
            e.bCanEnter = Load_Local_Data(1, "SingleFB_" + std::to_string(id)) == "0" ? 0 : 1;
            list.push_back(std::move(e));
        }
    }
    if (list.size() >= 3) {
        // The sort is stable, so records with the same LimitLevel keep their table order.
        std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return instanceInteger(a.indexID, "LimitLevel") < instanceInteger(b.indexID, "LimitLevel");
        });
    }
}

// The first flagged record decides: shown when the role's level reaches its LimitLevel.
bool firstFlaggedReached(const std::vector<FuBen_PageEntry>& records) {
    for (const FuBen_PageEntry& r : records) {
        if (r.bCanEnter == 1) return mainRoleLevel() >= instanceInteger(r.indexID, "LimitLevel");
    }
    return false;
}

// Only lights dots and never hides one, so it relies on UI_Main_FuBen having hidden both before
// the first drawing.
void showDots() {
    if (firstFlaggedReached(FuBen_Page1_Data())) {
        if (engine::Node* dot = page().find(kHubTabDot1)) dot->setVisible(true);
    }
    if (firstFlaggedReached(FuBen_Page2_Data())) {
        if (engine::Node* dot = page().find(kHubTabDot2)) dot->setVisible(true);
    }
}

void fillList() {
    auto* list = page().need<engine::Widget>(kHubList);
    if (!list) return;
    CleanList_UI_Main_FuBen();
    const int tab = state().tab;
    // Tab 3 has no records, so its count stays 0.
    size_t count = 0;
    if (tab == 1) count = FuBen_Page1_Data().size();
    if (tab == 2) count = FuBen_Page2_Data().size();
    if (tab == 4) count = FuBen_Page4_Data().size();
    if (tab == 5) count = FuBen_Page5_Data().size();
    MMR_ListView_Plus(list, ListView_Sub_FuBen, 0, hubCardRecords(tab, count), 1, 1, kCardGap,
                      page().find(kHubScrollBar));
}

void chooseTab(int tab) {
    state().tab = tab;
    UpdateUI_Main_FuBen();
}

// Expects a root already taken out of page(), and puts tab and drawn back to their starting values
// for the next opening.
void destroy(engine::Ref<engine::Node> root) {
    CleanList_UI_Main_FuBen();
    if (root) root->removeFromParent();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    state().drawn = 0;
    state().tab = 1;
}

}  // namespace

engine::Node* UI_Main_FuBen(std::optional<int> tab, bool flag, std::function<void()> onClose) {
    engine::logDebug(kTag, "UI_Main_FuBen ", tab.value_or(state().tab), " ", flag);
    HubState& s = state();
    s.onClose = std::move(onClose);
    if (page().isOpen()) {
        // An empty tab never equals s.tab, so a call without a tab rebuilds an open hub. The close
        // has then reset the tab to 1, and the hub comes back on tab 1.
        if (tab == s.tab) return nullptr;
        CloseUI_Main_FuBen(true);
    }
    // Must follow the close above, which would otherwise overwrite the requested tab with 1.
    if (tab) s.tab = *tab;
    // Only a tab named by the caller is checked: 1 against function 6, 4 against function 16. A
    // call without a tab skips both checks.
    for (const auto& [given, function] : {std::pair{1, kPersonalFunction}, {4, kTowerFunction}}) {
        if (tab == given && !functionOpenOrSay(function)) return nullptr;
    }
    engine::Node* root = page().open("the instance hub does not open");
    if (!root) return nullptr;
    page().onTap(kHubClose, [] { CloseUI_Main_FuBen(true); }, {.sound = playButtonSound});
    for (int k = 1; k <= 5; ++k) {
        const int tag = kHubTabs[k - 1];
        // Tab 3 only pushes a message; the current tab and its list stay as they are.
        if (k == 3) {
            page().onTap(tag, [] { pushMsg(kPlaceholderTabMsg); }, {.sound = playButtonSound});
        } else {
            page().onTap(tag, [k] { chooseTab(k); }, {.sound = playButtonSound});
        }
    }
    for (int dot : {kHubTabDot1, kHubTabDot2}) {
        if (engine::Node* n = page().find(dot)) n->setVisible(false);
    }
    Check_FuBen_IS_Able();
    InitUI_Main_FuBen(flag);
    UI_ShowMode_1(root);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

engine::Node* UI_Main_FuBen() { return UI_Main_FuBen(std::nullopt, false, nullptr); }

void InitUI_Main_FuBen(bool flag) {
    openingSoundLater(page());
    // Has to run before the update, which counts these records for the cards and reads them for
    // the first dot.
    buildPersonalList();
    UpdateUI_Main_FuBen(flag);
}

void UpdateUI_Main_FuBen(bool) {
    HubState& s = state();
    // Tapping the tab already on screen ends here, as does any call while the hub is closed.
    if (!page().isOpen() || s.tab == s.drawn) return;
    for (int k = 1; k <= 5; ++k) {
        engine::Node* button = page().find(kHubTabs[k - 1]);
        if (!button) continue;
        // The first drawing darkens every tab button but the chosen one. Later only two buttons
        // change: going from 1 to 4 lights 4, darkens 1 and leaves 2, 3 and 5 alone.
        if (s.drawn == 0) {
            if (k != s.tab) FUN_To_Dark(button, kFadeStep);
        } else if (k == s.tab) {
            FUN_To_Normal(button, kFadeStep);
        } else if (k == s.drawn) {
            FUN_To_Dark(button, kFadeStep);
        }
    }
    s.drawn = s.tab;
    showDots();
    fillList();
    // UI_Main_FuBen stores the caller's tab without a range check, so this guard keeps the index
    // inside the five titles; tab 5 reads kTitles[4].
    if (s.tab >= 1 && s.tab <= 5) {
        if (auto* title = page().find<engine::ImageView>(kHubTitle))
            title->loadTexture(std::string(kMission) + kTitles[s.tab - 1]);
    }
}

void CleanList_UI_Main_FuBen() {
    if (auto* list = page().find<engine::Widget>(kHubList)) Cls_MMR_ListView(list);
    CloseUI_Sub_FuBen();
}

void CloseUI_Main_FuBen(bool atOnce) {
    if (!page().isOpen()) return;
    if (atOnce) {
        CloseUI_Main_FuBen_Enter();
        CloseUI_Single_FuBen_Enter();
        CloseUI_ChallengeBoss();
        // The list is found through page(), so it has to be emptied before take() detaches the
        // root.
        CleanList_UI_Main_FuBen();
        destroy(page().take());
    } else {
        // The hub counts as closed from here; its root goes when the effect ends.
        CleanList_UI_Main_FuBen();
        engine::Ref<engine::Node> root = page().take();
        Set_FULLSCREEN_UI_OPEN_MODE(false);
        state().drawn = 0;
        state().tab = 1;
        if (root) {
            engine::Node* held = root.get();
            // The callback's own copy of root keeps the node alive until the effect ends, although
            // the slot no longer holds it.
            UI_HideMode_1(held, [root] { root->removeFromParent(); });
        }
    }
    setInitSingleFuBenData(false);
    setZeroTempBuyTicketTime();
    // Runs last, with the hub already closed and its state reset, so the callback may open the hub
    // again. It runs from a copy because such an opening replaces state().onClose during the call.
    if (const std::function<void()> onClose = state().onClose) onClose();
}

// Accepts 1 to 4; anything else, 5 included, becomes 1. It draws nothing: with the hub closed, the
// next opening without a tab starts there.
void setFBSelect(int tab) { state().tab = tab >= 1 && tab <= 4 ? tab : 1; }
int getFBSelect() { return state().tab; }
int mainFuBenTab() { return state().tab; }
int mainFuBenDrawnTab() { return state().drawn; }
engine::Node* getMainFuBenNode() { return page().root(); }

void redrawMainFuBen() {
    // Zeroing drawn gets past the same-tab check in UpdateUI_Main_FuBen.
    state().drawn = 0;
    UpdateUI_Main_FuBen();
}

// Changes the records in memory even while the hub is closed, but not the stored SingleFB_ value,
// from which the next opening rebuilds the flags.
void setSingleFBCanEnter(int64_t id, int flag) {
    std::vector<FuBen_PageEntry>& list = FuBen_Page1_Data();
    for (FuBen_PageEntry& r : list) {
        if (r.indexID == id) r.bCanEnter = flag;
    }
    if (!page().isOpen()) return;
    const int64_t level = mainRoleLevel();
    // Looks at every record, so the dot can go out as well as light up. With flagged records at
    // levels 30 and 50, a role of level 40 gets the dot.
    const bool any = std::any_of(list.begin(), list.end(), [level](const FuBen_PageEntry& r) {
        return r.bCanEnter == 1 && level >= instanceInteger(r.indexID, "LimitLevel");
    });
    if (engine::Node* dot = page().find(kHubTabDot1)) dot->setVisible(any);
}

void loadMainFuBenModule() {}

// Leaves an open page standing and drops the stored onClose without running it.
void resetMainFuBen() { state() = HubState(); }

}  // namespace client
