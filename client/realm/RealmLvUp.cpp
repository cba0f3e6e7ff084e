/*
 * Shows the gains of a completed break-through in a popup that counts down and closes itself, and
 * runs the prompt that leads from the talent screen to the current realm's page. The popup is
 * opened with the new step, but everything it prints comes from the row one key earlier, compared
 * with the row two keys earlier. Its position is kept in one Popup record, which must be filled
 * before InitUI_JingJie_LvUp reads it. Both windows live in their own ScreenSlot, which also
 * carries the popup's timers.
 */
#include "client/realm/RealmLvUp.h"

#include <string>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/realm/RealmTalent.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace realmtag;

constexpr const char* kTag = "realm";
constexpr const char* kPopupLayout = "突破境界";
constexpr const char* kRowLayout = "突破境界02";
constexpr const char* kPromptLayout = "境界界面02";
constexpr const char* kLineEffect = "Effect_Action/JJ_line";
constexpr const char* kBurstEffect = "Effect_Action/JJ_tupo";
constexpr float kRowWidth = 129, kRowHeight = 25;
constexpr float kRingStep = 3;
constexpr float kRingTurn = 360;
constexpr int kAutoCloseFrom = 3;
constexpr float kLineWidth = 200;
constexpr float kCountdownWidth = 567;

// Valid for one opening of the popup: realm and subLevel name the new current step, not the one
// just completed.
struct Popup {
    int64_t realm = 0, subLevel = 0;
    int ringTimer = 0;
    int countdown = kAutoCloseFrom;
};

Popup& popup() {
    static Popup p;
    return p;
}

ScreenSlot& popupSlot() {
    static ScreenSlot s(kPopupLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kPopupLayout, "widget")});
    return s;
}

ScreenSlot& promptSlot() {
    static ScreenSlot s(kPromptLayout, {.logTag = kTag,
                                        .missing = SlotMissingLine::layoutHasNo(kPromptLayout, "button"),
                                        .tap = {.sound = playButtonSound}});
    return s;
}

// Centres the effect on its holder. If the holder or the effect is missing, the popup goes on
// without it.
void playIn(int holderTag, const char* name, double loops) {
    engine::Node* holder = popupSlot().need(holderTag);
    if (!holder) return;
    engine::Ref<engine::Layout> play = loadAnimation_Plus(name, 0.5, 0.5, loops, {}, AnimationOwner(int64_t{1}));
    if (!play) return;
    const engine::Size size = holder->getContentSize();
    play->setPosition(size.width / 2, size.height / 2);
    holder->addChild(play.get());
}

void richLine(int tag, const std::string& text, const std::string& align, float width) {
    if (engine::Node* w = popupSlot().need(tag)) MMR_EditRichText_Plus(w, text, align, std::nullopt, std::nullopt, width);
}

// The row layout has three widgets, but this popup needs one line of text, so the second is
// emptied and the third hidden.
void addRow(engine::ListView* list, const std::string& text) {
    engine::Ref<engine::Layout> row = LoadUI(kRowLayout);
    if (!row) {
        engine::logError(kTag, "layout \"", kRowLayout, "\" is missing; the popup lists no attribute");
        return;
    }
    row->setContentSize({kRowWidth, kRowHeight});
    if (auto* label = FindWidByTag<engine::Text>(row.get(), kLvUpRowText, kRowLayout)) label->setString(text);
    if (auto* second = FindWidByTag<engine::Text>(row.get(), kLvUpRowSecond, kRowLayout)) second->setString("");
    if (engine::Node* third = FindWidByTag(row.get(), kLvUpRowThird, kRowLayout)) third->setVisible(false);
    list->pushBackCustomItem(row.get());
}

// Runs once for each second of the countdown. Starting from 3, the ticks print 3, 2 and 1, and the
// fourth finds 0 and closes the popup. Returning false ends the timer.
bool autoCloseTick() {
    Popup& p = popup();
    if (!popupSlot().isOpen()) return false;
    if (p.countdown <= 0) {
        CloseUI_JingJie_LvUp();
        return false;
    }
    richLine(kLvUpCountdown,
             "</F00,20,22-210-53-255,noneF/>" + std::to_string(p.countdown) +
                 "</F00,20,246-208-162-255,noneF/>秒后自动关闭",
             "居中", kCountdownWidth);
    --p.countdown;
    return true;
}

}  // namespace

engine::Node* UI_JingJie_LvUp(int64_t realm, int64_t subLevel) {
    ScreenSlot& slot = popupSlot();
    if (slot.isOpen()) return nullptr;
    const DataRow* step = realmRow(realm, subLevel);
    // Keys follow the order of progression, so key - 1 also crosses a realm border: for the new
    // step (3, 1) it is the last row of realm 2.
    const DataRow* achieved = step ? realmRowOfKey(step->id - 1) : nullptr;
    if (!achieved) {
        engine::logWarn(kTag, kRealmTable, " has no row before realm ", realm, " sub-level ", subLevel,
                        "; no break-through popup");
        return nullptr;
    }
    engine::Node* root = slot.open("the break-through popup does not open");
    if (!root) return nullptr;
    Popup& p = popup();
    // Starts the countdown at 3 again and drops the previous opening's timer id.
    p = Popup();
    p.realm = realm;
    p.subLevel = subLevel;
    InitUI_JingJie_LvUp();
    return root;
}

// Call it once per opening: a second call would add the effects, list rows and timers again.
void InitUI_JingJie_LvUp() {
    ScreenSlot& slot = popupSlot();
    if (!slot.isOpen()) return;
    Popup& p = popup();
    playIn(kLvUpEffect1, kLineEffect, -1.0);
    playIn(kLvUpEffect2, kBurstEffect, 0.0);
    if (engine::Node* ring = slot.need(kLvUpRing)) {
        // The timer keeps a handle and not the bare pointer, so it can tell when the ring is gone
        // and stop.
        engine::NodeHandle held(ring);
        ring->setAnchorPoint({0.5f, 0.5f});
        p.ringTimer = slot.timer(
            [held]() -> bool {
                engine::Node* r = held.get();
                if (!r) return false;
                float angle = r->getRotation() + kRingStep;
                // Keeps the angle within one turn: 357 goes to 360, and the next step, 363,
                // becomes 0.
                if (angle > kRingTurn) angle = 0;
                r->setRotation(angle);
                return true;
            },
            "突破光环");
    }
    const DataRow* step = realmRow(p.realm, p.subLevel);
    const DataRow* a = step ? realmRowOfKey(step->id - 1) : nullptr;
    // The table's values are cumulative, so this row is what the gain is measured from. After the
    // very first step (new step key 2, achieved key 1) there is no key 0, and the whole first row
    // counts as gain.
    const DataRow* prior = step ? realmRowOfKey(step->id - 2) : nullptr;
    const RealmBonuses av = bonusesOfRow(a), pv = bonusesOfRow(prior);
    const std::string run = std::string("</F1,20,") + std::string(g_rich_color.Purple) + ",noneF/>";
    richLine(kLvUpTalent, run + "天赋点数+" + std::to_string(a ? a->integer("dwPoint") : 0), "左对齐", kLineWidth);
    // A difference of running totals: 2 in the achieved row and 1 in the row before it print +1.
    // The talent points above are printed as the row has them.
    const int64_t reincarnations =
        (a ? a->integer("ArrReincarnation") : 0) - (prior ? prior->integer("ArrReincarnation") : 0);
    richLine(kLvUpReincarnation, run + "转生次数+" + std::to_string(reincarnations), "左对齐", kLineWidth);
    if (auto* power = slot.need<engine::Text>(kLvUpPower)) {
        // Rates both rows and subtracts the results instead of rating the gain, so the number
        // equals the change between two realmPower readings.
        power->setString(std::to_string(realmPower(av) - realmPower(pv)));
        power->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    if (auto* list = slot.need<engine::ListView>(kLvUpList)) {
        const RealmBonuses gain = av - pv;
        for (const auto& [label, value] :
             {std::pair{"生命：", gain.life}, {"防御：", gain.defence}, {"攻击：", gain.attack},
              {"命中：", gain.hit}, {"闪避：", gain.dodge}, {"暴击：", gain.critical}, {"抗暴：", gain.resist}}) {
            addRow(list, std::string(label) + std::to_string(value));
        }
    }
    slot.timer([] { return autoCloseTick(); }, 1.0, std::nullopt, "突破自动关闭");
}

void UpdateUI_JingJie_LvUp() {}

// Also reached from the countdown's own tick. The second of two calls finds the slot closed and
// does nothing.
void CloseUI_JingJie_LvUp() {
    ScreenSlot& slot = popupSlot();
    if (!slot.isOpen()) return;
    if (auto* list = slot.find<engine::ListView>(kLvUpList)) list->removeAllItems();
    slot.deleteTimer(popup().ringTimer);
    // Cleared so that the id is not used again after its timer is gone.
    popup().ringTimer = 0;
    slot.close();
}

void SetVisibleUI_JingJie_LvUp(bool visible) { popupSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_JingJie_LvUp() { return popupSlot().visible(); }

engine::Node* UI_GoToJingJie() {
    ScreenSlot& slot = promptSlot();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the no-talent-point prompt does not open");
    if (!root) return nullptr;
    slot.onTap(kPromptClose1, CloseUI_GoToJingJie);
    slot.onTap(kPromptClose2, CloseUI_GoToJingJie);
    // Both windows above the realm screen close first. The jump then works only if the realm
    // screen is open and has had its 2-101 answer, since Click_Btns checks both.
    slot.onTap(kPromptGo, [] {
        CloseUI_GoToJingJie();
        CloseUI_TianFu();
        JumpToJingJiePage();
    });
    return root;
}

void InitUI_GoToJingJie() {}
void UpdateUI_GoToJingJie() {}
void CloseUI_GoToJingJie() { promptSlot().close(); }
void SetVisibleUI_GoToJingJie(bool visible) { promptSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_GoToJingJie() { return promptSlot().visible(); }

void resetRealmLvUp() { popup() = Popup(); }

}  // namespace client
