// The reward popup ("幻境04") that every 2-157 opens: what the event gave in items and
// experience. A card record that arrived meanwhile waits here; the close opens the card
// screen with it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"

namespace client {
namespace {

constexpr const char* kLayout = "幻境04";
constexpr int kText = 57601, kExp = 57602, kGlow = 57603, kClose = 57604;
constexpr int kSlot = 57610;  // + 1..3
constexpr int kSlots = 3;
constexpr float kTextWidth = 394;
constexpr float kGlowTurn = 3;  // degrees a frame
constexpr const char* kFledText = "逃跑成功，虽然获得了很多经验，但是跟宝物无缘了，努力提升自己吧！";
constexpr const char* kChestText = "打开宝箱，获得以下奖励";
constexpr const char* kFightText = "经过一番苦战，终于获得了宝物，并获得大量经验！";
constexpr const char* kCaveText = "你找到了一个无主的藏宝洞，激动地打开了洞中的大宝箱，获得了";
constexpr const char* kExpCaption = "获得经验：";

// The slot is built on the first call and shared by every function here.
ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout));
    return slot;
}

// What the popup shows, plus the card record, which has a longer life: closing the popup leaves it
// in place.
struct State {
    std::vector<DreamlandRewardItem> items;
    int64_t exp = 0;
    int eventId = 0;
    std::function<void()> onClose;
    std::optional<DreamlandCardRecord> cards;
};

State& state() {
    static State s;
    return s;
}

// Picks the caption and, for fights, also marks the fuben as passed, so calling it is not a pure
// lookup. The order of tests matters: 0 and ids above 100 are settled before dreamlandEventKind is
// asked. Id 101 is a chest, while 100 still goes by its kind. An unknown kind gives an empty
// string.
std::string eventText(int eventId) {
    if (eventId == 0) return kFledText;
    if (eventId > 100) return kChestText;
    const int kind = dreamlandEventKind(eventId);
    if (kind == 1 || kind == 2 || kind == 4) {
        g_setFubenHavePassed(true);
        checkPointer();
        return kFightText;
    }
    if (kind == 3) return kCaveText;
    return {};
}

void tapClose() {
    // Copied because CloseUI_DreamlandPassReward clears the stored callback, which must not be
    // destroyed while it is running.
    const std::function<void()> onClose = state().onClose;
    if (onClose) onClose();
    // Also a copy, so the record stays whole for PushUI even if the stored one is reset meanwhile.
    // With no record waiting, the popup simply closes.
    if (const std::optional<DreamlandCardRecord> cards = state().cards) {
        g_rewardClosed(false);
        PushUI(UI_DreamlandReward(cards->items, cards->flipsLeft, cards->record));
    }
    CloseUI_DreamlandPassReward();
}

}  // namespace

engine::Node* UI_DreamlandPassReward(const std::vector<DreamlandRewardItem>& items, int64_t exp,
                                     int eventId, std::function<void()> onClose) {
    // A second call while the popup is up returns null and leaves the items, experience and
    // callback of the first untouched.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("no dreamland reward popup");
    if (!root) return nullptr;
    State& s = state();
    // The state must be filled before InitUI_DreamlandPassReward, which takes no arguments and
    // reads everything from it.
    s.items = items;
    s.exp = exp;
    s.eventId = eventId;
    s.onClose = std::move(onClose);
    page().onTap(kClose, tapClose);
    InitUI_DreamlandPassReward();
    return root;
}

void InitUI_DreamlandPassReward() {
    const State& s = state();
    const std::string text = eventText(s.eventId);
    // With no caption the widget keeps what the layout gave it.
    if (!text.empty()) {
        dreamlandText(page().need(kText), dreamlandRun(g_rich_color.PaleGold, text), kTextWidth);
    }
    for (int i = 1; i <= kSlots; ++i) {
        engine::Node* slot = page().need(kSlot + i);
        if (!slot) continue;
        // Visibility depends on the whole list, not on the single slot: two items show all three
        // slots, with a cell put in the first two. Items past the third are not drawn.
        slot->setVisible(!s.items.empty());
        if (i <= static_cast<int>(s.items.size())) {
            const DreamlandRewardItem& item = s.items[static_cast<size_t>(i - 1)];
            dreamlandCell(slot, item.itemID, item.itemNum);
        }
    }
    if (s.exp != 0) {
        dreamlandText(page().need(kExp),
                      dreamlandRun(g_rich_color.Green, kExpCaption + std::to_string(s.exp)),
                      kTextWidth);
    }
    if (engine::Node* glow = page().need(kGlow)) {
        // The timer holds a handle instead of the raw pointer, because the node may be gone by a
        // later tick. The callback then returns false without touching it.
        const engine::NodeHandle handle(glow);
        page().timer(
            [handle] {
                engine::Node* node = handle.get();
                if (!node) return false;
                node->setRotation(node->getRotation() + kGlowTurn);
                return true;
            },
            "幻境奖励光");
    }
}

void UpdateUI_DreamlandPassReward() {}

// Clears the items and the callback but not the card record, which goes only through g_setDataNil
// or the reset.
void CloseUI_DreamlandPassReward() {
    page().close();
    State& s = state();
    s.items.clear();
    s.onClose = nullptr;
}

void SetVisibleUI_DreamlandPassReward(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamlandPassReward() { return page().visible(); }

// A later record replaces the one still waiting, so only the newest is kept.
void setDateAndWaitAppear(const std::vector<DreamlandFlopItem>& items, int flipsLeft,
                          int64_t record) {
    state().cards = DreamlandCardRecord{items, flipsLeft, record};
}

void g_setDataNil() { state().cards.reset(); }
// Returns a reference to the live state, so its contents change with the next store or reset.
const std::optional<DreamlandCardRecord>& dreamlandStoredCards() { return state().cards; }
// Unlike the close, this drops the waiting card record too. It does not close the page.
void resetDreamlandPassReward() { state() = State(); }

}  // namespace client
