// The card screen ("幻境05"): five face-down cards over the slots of places 0 to 4. The player
// turns one at a time (2-132 for a place) as far as the server grants, or buys all of them
// for yuanbao (2-132 with bGetAll); each 2-142 brings the items revealed so far.
#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kLayout = "幻境05";
constexpr int kFinish = 57701, kBuyAll = 57702, kPrice = 57703, kCompanion = 57704;
constexpr int kTurning = 57705;
constexpr int kCard = 57710, kSlot = 57720;  // + place 1..5 (place 0..4 + 1)
constexpr int kPlaces = 5;
constexpr int kGlowTag = 57730;
constexpr int kRecordBits = 32;
constexpr float kPriceWidth = 92;
constexpr double kTurnSpeed = 4;          // scale a second
constexpr double kTurningEffectSpeed = 100;  // degrees a second
constexpr const char* kCardFace = "res/UIEditor/zerarurezudare/mission/hj_02_02.png";
constexpr const char* kGlow = "Effect_Action/44067_start";
constexpr const char* kGlowOwner = "dreamland-cards";
constexpr int kShortOfYuanbao = 200014;
constexpr int kNothingTurned = 380238;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout));
    return slot;
}

struct State {
    bool getAllChosen = false;
    bool mostRevealed = false;
    std::array<bool, kPlaces> turning{};
    // The glow plays once per slot.
    std::array<bool, kPlaces> glowed{};
};

State& state() {
    static State s;
    return s;
}

engine::Widget* card(int place) { return page().find<engine::Widget>(kCard + place + 1); }
engine::Node* slotAt(int place) { return page().find(kSlot + place + 1); }

// The first and the last item of each place, by index in the list (-1 for none). A later item
// of a place replaces the earlier one's cell, and a card turns once, so these two are all that
// a list can show. Items at places outside 0 to 4 are left out, with one line for the list.
struct PlaceItems {
    std::array<int, kPlaces> first;
    std::array<int, kPlaces> last;
};

PlaceItems itemsByPlace(const std::vector<DreamlandFlopItem>& items) {
    PlaceItems out;
    out.first.fill(-1);
    out.last.fill(-1);
    size_t outside = 0;
    int firstOutside = 0;
    for (size_t k = 0; k < items.size(); ++k) {
        const int place = items[k].nPos;
        if (place < 0 || place >= kPlaces) {
            if (outside++ == 0) firstOutside = place;
            continue;
        }
        const size_t p = static_cast<size_t>(place);
        if (out.first[p] < 0) out.first[p] = static_cast<int>(k);
        out.last[p] = static_cast<int>(k);
    }
    if (outside > 0) {
        engine::logWarn(kDreamlandTag, outside, " card(s) at places outside 0 to 4 (the first at ",
                        firstOutside, "); left out");
    }
    return out;
}

// The places that hold an item, in the order of their first item in the list.
std::vector<int> placesInListOrder(const PlaceItems& byPlace) {
    std::vector<int> places;
    for (int place = 0; place < kPlaces; ++place) {
        if (byPlace.first[static_cast<size_t>(place)] >= 0) places.push_back(place);
    }
    std::sort(places.begin(), places.end(), [&byPlace](int a, int b) {
        return byPlace.first[static_cast<size_t>(a)] < byPlace.first[static_cast<size_t>(b)];
    });
    return places;
}

void glowSlot(int place) {
    engine::Node* slot = slotAt(place);
    if (!slot || state().glowed[static_cast<size_t>(place)]) return;
    state().glowed[static_cast<size_t>(place)] = true;
    engine::Ref<engine::Node> glow =
        loadAnimation_Plus_s(kGlow, 0.5, 0.5, 0, {}, AnimationOwner(kGlowOwner));
    if (!glow) return;
    const engine::Size size = slot->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    slot->addChild(glow.get(), 2, kGlowTag);
}

void turnCard(int place, bool glow) {
    engine::Widget* c = card(place);
    if (!c || state().turning[static_cast<size_t>(place)]) return;
    state().turning[static_cast<size_t>(place)] = true;
    c->setTouchEnabled(false);
    const engine::NodeHandle handle(c);
    auto falling = std::make_shared<bool>(true);
    page().timer(
        [handle, falling, place, glow](double dt) {
            engine::Node* node = handle.get();
            if (!node) return false;
            if (*falling) {
                const double scale = node->getScaleX() - kTurnSpeed * dt;
                if (scale > 0) {
                    node->setScaleX(static_cast<float>(scale));
                    return true;
                }
                node->setScaleX(0);
                dreamlandPicture(node, kCardFace);
                *falling = false;
                return true;
            }
            const double scale = node->getScaleX() + kTurnSpeed * dt;
            if (scale < 1) {
                node->setScaleX(static_cast<float>(scale));
                return true;
            }
            node->setScaleX(1);
            state().turning[static_cast<size_t>(place)] = false;
            if (engine::Node* slot = slotAt(place)) {
                slot->setVisible(true);
                if (glow) glowSlot(place);
            }
            return false;
        },
        "幻境翻牌");
}

void drawPrice() {
    const Actor_Data* role = Player_GetPlayers();
    const std::optional<int64_t> cost = dreamlandFlopAllCost(role ? role->VIPLevel : 0);
    dreamlandText(page().find(kPrice),
                  dreamlandRun(g_rich_color.ShiningGold, cost ? std::to_string(*cost) : ""),
                  kPriceWidth);
}

void tapCard(int place) {
    sendDreamlandFlop(place);
    turnCard(place, true);
}

void buyAll() {
    const Actor_Data* role = Player_GetPlayers();
    const std::optional<int64_t> cost = dreamlandFlopAllCost(role ? role->VIPLevel : 0);
    if (!cost) return;
    if (!role || role->yb < *cost) {
        pushMsg(kShortOfYuanbao);
        return;
    }
    for (int tag : {kBuyAll, kCompanion}) {
        if (engine::Node* n = page().find(tag)) n->setVisible(false);
    }
    sendDreamlandFlopAll();
    state().getAllChosen = true;
    if (state().mostRevealed) {
        for (int place = 0; place < kPlaces; ++place) glowSlot(place);
    }
}

void finish() {
    for (int place = 0; place < kPlaces; ++place) {
        engine::Node* slot = slotAt(place);
        if (slot && slot->isVisible()) {
            sendDreamlandFlopDone();
            CloseUI_DreamlandReward();
            return;
        }
    }
    pushMsg(kNothingTurned);
}

}  // namespace

engine::Node* UI_DreamlandReward(const std::vector<DreamlandFlopItem>& items, int flipsLeft,
                                 int64_t record) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("no dreamland card screen");
    if (!root) return nullptr;
    (void)flipsLeft;  // shown nowhere
    InitUI_DreamlandReward();
    // Each place shows its last item's cell; its card turns once, with the glow its first
    // item's record bit gives.
    const PlaceItems byPlace = itemsByPlace(items);
    for (int place : placesInListOrder(byPlace)) {
        const size_t k = static_cast<size_t>(byPlace.first[static_cast<size_t>(place)]);
        const DreamlandFlopItem& shown = items[static_cast<size_t>(byPlace.last[static_cast<size_t>(place)])];
        dreamlandCell(slotAt(place), shown.nItemID, shown.nNum);
        const bool glow = items.size() == 1 ||
                          (k < static_cast<size_t>(kRecordBits) && ((record >> k) & 1) != 0);
        turnCard(place, glow);
    }
    return root;
}

void InitUI_DreamlandReward() {
    state() = State();
    for (int place = 0; place < kPlaces; ++place) {
        if (engine::Node* slot = slotAt(place)) slot->setVisible(false);
        page().onTap(kCard + place + 1, [place] { tapCard(place); });
    }
    page().onTap(kFinish, finish);
    page().onTap(kBuyAll, buyAll);
    drawPrice();
    if (engine::Node* turning = page().find(kTurning)) {
        const engine::NodeHandle handle(turning);
        page().timer(
            [handle](double dt) {
                engine::Node* node = handle.get();
                if (!node) return false;
                node->setRotation(node->getRotation() + static_cast<float>(kTurningEffectSpeed * dt));
                return true;
            },
            "幻境翻牌特效");
    }
}

void UpdateUI_DreamlandReward(const std::vector<DreamlandFlopItem>& items, int flipsLeft,
                              int64_t record) {
    if (!page().isOpen()) return;
    (void)flipsLeft;
    (void)record;
    if (items.size() >= 4) state().mostRevealed = true;
    // A slot that holds no cell takes the first item of its place; the place's later items
    // then meet a cell and change nothing.
    const PlaceItems byPlace = itemsByPlace(items);
    for (int place : placesInListOrder(byPlace)) {
        const DreamlandFlopItem& item = items[static_cast<size_t>(byPlace.first[static_cast<size_t>(place)])];
        engine::Node* slot = slotAt(place);
        if (!slot || dreamlandCellOf(slot)) continue;
        dreamlandCell(slot, item.nItemID, item.nNum);
        if (engine::Widget* c = card(place)) c->setTouchEnabled(false);
        turnCard(place, state().getAllChosen);
    }
    drawPrice();
}

void CloseUI_DreamlandReward() {
    page().close();
    state() = State();
    g_setDataNil();
    g_rewardClosed(true);
}

void SetVisibleUI_DreamlandReward(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamlandReward() { return page().visible(); }
void resetDreamlandCards() { state() = State(); }

}  // namespace client
