/*
 * Opens, redraws, shows or hides and closes the realm stage pages through one set of functions
 * that take a realm number. A number is first looked up in the page table, and the row found leads
 * to a slot that holds the page's layout between calls. Opening wires the node buttons to the tip
 * and then runs the same redraw that later refreshes use, which reads the player's realm and node
 * from the realm model each time. The named functions made by the macro at the end only forward a
 * fixed realm number.
 */
#include "client/realm/RealmPages.h"

#include <memory>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmTags.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace client {
namespace {

constexpr const char* kTag = "realm";

// Slots are made on first use and kept for the rest of the run, so each call for a realm reaches
// the same one. The index is realm - 1, so the page must be a row of the table.
ScreenSlot& slotOf(const RealmStagePage& page) {
    static std::array<std::unique_ptr<ScreenSlot>, kRealmStagePages.size()> slots;
    auto& s = slots[static_cast<size_t>(page.realm - 1)];
    if (!s) {
        s = std::make_unique<ScreenSlot>(
            page.layout, SlotOptions{.logTag = kTag, .emptyOnClose = true,
                                     .missing = SlotMissingLine::layoutHasNo(page.layout, "node")});
    }
    return *s;
}

engine::Button* nodeButton(const RealmStagePage& page, int n) {
    return slotOf(page).find<engine::Button>(realmtag::kPageNodeBase + n);
}

void refresh(const RealmStagePage& page, bool trialPassed) {
    ScreenSlot& slot = slotOf(page);
    if (!slot.isOpen()) return;
    const auto [current, node] = getData_JingJie();
    for (int n = 1; n <= page.nodes; ++n) {
        engine::Button* button = nodeButton(page, n);
        if (!button) continue;
        // A page of a realm other than the current one counts all its nodes as done. On the
        // current page only those before the current node are: at realm 3, node 3, nodes 1 and 2
        // get the done image.
        const bool done = current != page.realm || n < node;
        if (done) button->loadTextureNormal(kRealmDoneImage);
    }
    // The last node never pulses: with the 3 nodes of realm 1, only node 1 or 2 can.
    if (trialPassed && current == page.realm && node < page.nodes) {
        if (engine::Button* pulse = nodeButton(page, static_cast<int>(node))) {
            FUN_Shader_Shine(pulse, 99999, 0.05);
            return;
        }
    }
    // Reached when no pulse is due or its button is missing, so a refresh with trialPassed false
    // stops a running pulse.
    for (int n = 1; n <= page.nodes; ++n) {
        if (engine::Button* button = nodeButton(page, n)) FUN_Shader_Close(button);
    }
}

void onNodeTouch(int realm, int n, engine::Widget* button, int phase) {
    if (phase == engine::kTouchBegan) {
        PushUI(UI_JingJie_Tips(button, realm, n));
    } else if (phase == engine::kTouchEnded || phase == engine::kTouchCancelled) {
        // A cancelled touch closes the tip too, otherwise it would stay up after a press that
        // never gets its end event.
        CloseUI_JingJie_Tips();
    }
}

}  // namespace

// The range check comes before the cast and the index, so realm 0 gives null instead of wrapping
// to a huge index.
const RealmStagePage* realmStagePage(int64_t realm) {
    if (!isRealmWithPage(realm)) return nullptr;
    return &kRealmStagePages[static_cast<size_t>(realm - 1)];
}

// Null means no page, already open or failed to open; a caller that needs the root of an open page
// asks realmStagePageRoot.
engine::Node* openRealmStagePage(int64_t realm, bool trialPassed) {
    const RealmStagePage* page = realmStagePage(realm);
    if (!page) {
        engine::logWarn(kTag, "realm ", realm, " has no stage page");
        return nullptr;
    }
    ScreenSlot& slot = slotOf(*page);
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the stage page does not open");
    if (!root) return nullptr;
    for (int n = 1; n <= page->nodes; ++n) {
        auto* button = slot.need<engine::Button>(realmtag::kPageNodeBase + n);
        if (!button) continue;
        button->setTouchEnabled(true);
        const int r = page->realm;
        // Realm and node are captured by value, because the listener runs long after this loop's
        // variables are gone.
        button->addTouchEventListener(
            [r, n](engine::Widget* sender, int phase) { onNodeTouch(r, n, sender, phase); });
    }
    // Must follow the open, since refresh does nothing on a closed slot.
    refresh(*page, trialPassed);
    return root;
}

void refreshRealmStagePage(int64_t realm, bool trialPassed) {
    if (const RealmStagePage* page = realmStagePage(realm)) refresh(*page, trialPassed);
}

void closeRealmStagePage(int64_t realm) {
    const RealmStagePage* page = realmStagePage(realm);
    if (!page) return;
    ScreenSlot& slot = slotOf(*page);
    if (!slot.isOpen()) return;
    // The shine is stopped before the slot closes, while the buttons can still be found through
    // it.
    for (int n = 1; n <= page->nodes; ++n) {
        if (engine::Button* button = nodeButton(*page, n)) FUN_Shader_Close(button);
    }
    slot.close();
}

void setRealmStagePageVisible(int64_t realm, bool visible) {
    if (const RealmStagePage* page = realmStagePage(realm)) slotOf(*page).setVisible(visible);
}

std::optional<bool> realmStagePageVisible(int64_t realm) {
    const RealmStagePage* page = realmStagePage(realm);
    return page ? slotOf(*page).visible() : std::nullopt;
}

engine::Node* realmStagePageRoot(int64_t realm) {
    const RealmStagePage* page = realmStagePage(realm);
    return page ? slotOf(*page).root() : nullptr;
}

void closeAllRealmStagePages() {
    for (const RealmStagePage& page : kRealmStagePages) closeRealmStagePage(page.realm);
}

// Passing false also ends the pulse on an open page, until a refresh with true starts it again.
void refreshAllRealmStagePages() {
    for (const RealmStagePage& page : kRealmStagePages) refresh(page, false);
}

void defineRealmStagePageModules() {
    for (const RealmStagePage& page : kRealmStagePages) {
        // The module body is empty: loading one runs nothing, the name just has to be registered.
        defineModule(std::string(kScreenModules) + "JingJie_" + page.suffix, [] {});
    }
}

#define REALM_STAGE_PAGE_DEFINITIONS(Suffix, Realm)                                            \
    engine::Node* UI_JingJie_##Suffix(bool f) { return openRealmStagePage(Realm, f); }         \
    void InitUI_JingJie_##Suffix(bool f) { refreshRealmStagePage(Realm, f); }                  \
    void UpdateUI_JingJie_##Suffix(bool f) { refreshRealmStagePage(Realm, f); }                \
    void CloseUI_JingJie_##Suffix() { closeRealmStagePage(Realm); }                            \
    void SetVisibleUI_JingJie_##Suffix(bool v) { setRealmStagePageVisible(Realm, v); }         \
    std::optional<bool> GetVisibleUI_JingJie_##Suffix() { return realmStagePageVisible(Realm); }

// Each number must equal the realm of the table row with the same suffix; the compiler doesn't
// check this, and a mismatch would open another realm's page.
REALM_STAGE_PAGE_DEFINITIONS(NingQi, 1)
REALM_STAGE_PAGE_DEFINITIONS(ZhuJi, 2)
REALM_STAGE_PAGE_DEFINITIONS(JieDan, 3)
REALM_STAGE_PAGE_DEFINITIONS(YuanYing, 4)
REALM_STAGE_PAGE_DEFINITIONS(ZhanLing, 5)
REALM_STAGE_PAGE_DEFINITIONS(WenDao, 6)
REALM_STAGE_PAGE_DEFINITIONS(ShengXian, 7)
REALM_STAGE_PAGE_DEFINITIONS(ZhenXian, 8)
REALM_STAGE_PAGE_DEFINITIONS(GuJing, 9)
REALM_STAGE_PAGE_DEFINITIONS(DaoJing, 10)
REALM_STAGE_PAGE_DEFINITIONS(ZhuZai, 11)
REALM_STAGE_PAGE_DEFINITIONS(ZhiZun, 12)
REALM_STAGE_PAGE_DEFINITIONS(ChaoTuo, 13)
REALM_STAGE_PAGE_DEFINITIONS(DaoYuan, 14)

#undef REALM_STAGE_PAGE_DEFINITIONS

}  // namespace client
