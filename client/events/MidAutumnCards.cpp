// The mid-autumn card game: the card page of the current level with its three cards, the flip
// asked for and its answer with the card's turn, the level reset after the passing card, the
// price of the next flip, and the prize window.
#include <array>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/events/EventOrders.h"
#include "client/events/FestivalParts.h"
#include "client/events/MidAutumnEvents.h"
#include "client/frame/DataTables.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "midautumn";
constexpr const char* kLayout = "中秋03";
constexpr const char* kPrizeLayout = "幻境04";
constexpr const char* kPriceTable = "mydb_midcardpricetbl_tbl";
constexpr const char* kPrizeTable = "mydb_midcardprizetbl_tbl";
constexpr int kFlipCmd = 247;
constexpr int64_t kLastLevel = 20;
// Levels 1 to 10 are paid in bound yuanbao and later ones in yuanbao; UpdateMidcardprice picks the
// icon, the price column and the hint by this limit.
constexpr int64_t kLastBoundLevel = 10;
constexpr float kTurnRate = 4;  // of the card's width a second
constexpr double kPassSeconds = 3;
constexpr float kLightTurn = 3;  // degrees a frame

constexpr const char* kFaceDown = "res/UIEditor/zerarurezudare/mission/hj_02_03.png";
constexpr const char* kFaceUp = "res/UIEditor/zerarurezudare/mission/hj_02_02.png";
constexpr const char* kPassMark = "res/UIEditor/zerarurezudare/huodong/zq_11_1.png";
constexpr const char* kPrizeMark = "res/UIEditor/zerarurezudare/huodong/zq_11_2.png";
constexpr const char* kBoundIcon = "res/UIEditor/zerarurezudare/shop/ssh_07.png";
constexpr const char* kYbIcon = "res/UIEditor/zerarurezudare/shop/ssh_07_2.png";
constexpr const char* kBoundHint = "本次翻牌消耗绑定元宝，每次翻牌的价格递增!";
constexpr const char* kYbHint = "本次翻牌消耗元宝，每次翻牌的价格递增!";
constexpr const char* kOpeningHint = "本次翻牌消耗绑定元宝，每次翻牌的价格递增！";

constexpr int kCard = 85601, kMark = 85611, kClose = 85620, kLevel = 85621, kHint = 85622, kPrice = 85623, kIcon = 85624;
constexpr int kCards = 3;

// The prize window's widgets of "幻境04".
constexpr int kPrizeClose = 57604, kPrizeLight = 57603, kPrizeSlot = 57611;

// The card page and the prize window are separate slots, so the prize window can open over the
// cards and close without touching their state.
ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "widget")});
    return slot;
}
ScreenSlot& prize() {
    static ScreenSlot slot(kPrizeLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kPrizeLayout, "widget")});
    return slot;
}

// The game as last told by the server, plus the flip under way. level and flipsDone come from the
// info message, prizeIndex from the flip answer, and tappedCard is set from the tap until its
// answer is used. filled marks that the page has been painted once since it opened.
struct State {
    std::optional<int64_t> level, flipsDone, firstCard, secondCard;
    bool filled = false;
    std::optional<int64_t> tappedCard;
    std::optional<int64_t> prizeIndex;
    std::array<bool, kCards> flipped{};
};

State& state() {
    static State s;
    return s;
}

// Card positions run from 1 to 3. The check comes before a server position is used, because the
// position also indexes the flipped array as pos - 1.
bool validCard(std::optional<int64_t> pos) { return pos && *pos >= 1 && *pos <= kCards; }
// Position 3 is widget 85601 + 3 - 1 = 85603, and its mark is 85613.
engine::Node* card(int64_t pos) { return page().find(kCard + static_cast<int>(pos) - 1); }
engine::Node* mark(int64_t pos) { return page().find(kMark + static_cast<int>(pos) - 1); }

void setTouch(engine::Node* node, bool on) {
    // The cast gives null for a missing node as well as for one that is not a widget, so both are
    // skipped.
    if (auto* widget = dynamic_cast<engine::Widget*>(node)) widget->setTouchEnabled(on);
}

void levelLabel(int64_t level) {
    eventText(page().need(kLevel), eventRunF0(g_rich_color.PaleGold, "第" + std::to_string(level) + "层"), 85, true);
}

// The cards not flipped at the level and the close button take touches again.
void ready() {
    for (int p = 1; p <= kCards; ++p) setTouch(card(p), !state().flipped[static_cast<size_t>(p - 1)]);
    setTouch(page().find(kClose), true);
}

// Draws a card as already flipped, without the turn. It restores the cards that were flipped at
// this level before the page opened.
void showFlipped(int64_t pos) {
    eventPicture(card(pos), kFaceUp);
    eventPicture(mark(pos), kPrizeMark);
    eventShow(mark(pos), true);
    setTouch(card(pos), false);
    state().flipped[static_cast<size_t>(pos - 1)] = true;
}

// The cards and the close button stop taking touches until the answer, so a second flip cannot be
// asked for or the page closed by its button in between. ready, the price update or the level
// reset turns them on again.
void tapCard(int pos) {
    for (int p = 1; p <= kCards; ++p) setTouch(card(p), false);
    setTouch(page().find(kClose), false);
    state().tappedCard = pos;
    netData::stAskMidCardTrap ask;
    ask.set_cardpos(pos);
    send_msg(make_cmd(28, kFlipCmd), ask);
}

// What the flipped card's kind does once the card shows its face.
void flipDone(int64_t pos, int64_t kind) {
    State& s = state();
    if (kind == 1) {
        eventPicture(mark(pos), kPrizeMark);
        eventShow(mark(pos), true);
        UpdateMidcardprice(s.level.value_or(0), s.flipsDone.value_or(0));
        PushUI(UI_MidAutumnDefeatAward(s.prizeIndex.value_or(0)));
        ready();
    } else if (kind == 2) {
        eventShow(mark(pos), true);
        // The stored level comes from the latest info message. Once it is past 20 there is no
        // further level to lay out, so the prize window opens and just the close button comes
        // back.
        if (s.level.value_or(0) > kLastLevel) {
            PushUI(UI_MidAutumnDefeatAward(s.prizeIndex.value_or(0)));
            setTouch(page().find(kClose), true);
        } else {
            // The passing card stays in view for three seconds before the reset. The close button
            // has no touch during that time; the price update inside DelayRunUpdateFunc gives it
            // back.
            page().timer(
                [] {
                    DelayRunUpdateFunc();
                    return false;
                },
                kPassSeconds, 1, "中秋翻牌过关");
        }
    } else {
        engine::logWarn(kTag, "card kind ", kind, " is neither a prize nor the passing card");
        ready();
    }
}

void flip(int64_t pos, int64_t kind) {
    // Marked before the turn starts, so that ready leaves this card without touch when the turn
    // ends.
    state().flipped[static_cast<size_t>(pos - 1)] = true;
    engine::Node* image = card(pos);
    if (!image) {
        // With no card widget to turn, the result is applied at once; otherwise the touches that
        // tapCard turned off would stay off.
        flipDone(pos, kind);
        return;
    }
    const engine::NodeHandle handle(image);
    // The flag is shared through a pointer because the timer's function cannot change its own
    // captures, and any copy of the function must see the same value.
    auto turned = std::make_shared<bool>(false);
    page().timer(
        [handle, turned, pos, kind](double dt) {
            engine::Node* node = handle.get();
            if (!node) return false;
            float scale = node->getScaleX();
            // The card narrows to nothing, swaps its picture while it cannot be seen, and widens
            // again. At 0.1 seconds a frame the width goes 1, 0.6, 0.2, 0, then 0.4, 0.8, 1. The
            // clamp at 0 keeps it from turning into a mirror image.
            if (!*turned) {
                scale -= kTurnRate * static_cast<float>(dt);
                if (scale <= 0) {
                    scale = 0;
                    *turned = true;
                    eventPicture(node, kFaceUp);
                }
                node->setScaleX(scale);
                return true;
            }
            scale += kTurnRate * static_cast<float>(dt);
            if (scale < 1) {
                node->setScaleX(scale);
                return true;
            }
            node->setScaleX(1);
            flipDone(pos, kind);
            return false;
        },
        "中秋翻牌");
}

// Gives an empty list when the table or the row is missing, which UI_MidAutumnDefeatAward takes as
// no prize to show.
std::vector<OAItemCount> prizeItems(int64_t index) {
    const DataTable* table = findDataTable(kPrizeTable);
    const DataRow* row = table ? table->row(index) : nullptr;
    if (!row) return {};
    return readItemCounts(row->text("item"), kTag);
}

}  // namespace

engine::Node* UI_Mid_autumnFestiva_03() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the card page does not open");
    if (!root) return nullptr;
    for (int p = 1; p <= kCards; ++p) {
        // The turn scales the width, and the middle anchor makes the card shrink towards its own
        // centre and not to one side.
        SetAnchor(card(p), 0.5f, 0.5f);
        page().onTap(kCard + p - 1, [p] { tapCard(p); }, {.enableTouch = true});
    }
    page().onTap(kClose, CloseUI_Mid_autumnFestiva_03, {.enableTouch = true});
    // Level 1 and the bound yuanbao hint stand in until the first info message writes the real
    // level, price and hint.
    levelLabel(1);
    eventText(page().need(kHint), eventRunF0(g_rich_color.PaleGold, kOpeningHint), 469, true);
    return root;
}

void UpdateUI_Mid_autumnFestiva_03(const netData::stAskMidCardTrapInfo& info) {
    State& s = state();
    if (!page().isOpen()) return;
    s.level = info.thelevel();
    s.flipsDone = info.hastimes();
    s.firstCard = info.firstcardpos();
    s.secondCard = info.secondcardpos();
    // The first info after opening paints the page; later ones are stored and nothing more. That
    // keeps a level change from redrawing cards that are still turning: flipDone and
    // DelayRunUpdateFunc pick the new values up when the turn is over.
    if (s.filled) return;
    s.filled = true;
    // The two positions count only as far as the number of flips reaches, so with one flip done
    // the second position is not looked at.
    if (*s.flipsDone >= 1) {
        if (validCard(s.firstCard)) {
            showFlipped(*s.firstCard);
        } else {
            engine::logWarn(kTag, "first flipped card ", *s.firstCard, " is not a card position; ignored");
        }
    }
    if (*s.flipsDone >= 2) {
        if (validCard(s.secondCard)) {
            showFlipped(*s.secondCard);
        } else {
            engine::logWarn(kTag, "second flipped card ", *s.secondCard, " is not a card position; ignored");
        }
    }
    levelLabel(*s.level);
    UpdateMidcardprice(*s.level, *s.flipsDone);
}

void CloseUI_Mid_autumnFestiva_03() {
    page().close();
    // Clearing the state also clears filled, so the next opening paints its cards from the first
    // info again.
    state() = State();
}

void SetVisibleUI_Mid_autumnFestiva_03(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mid_autumnFestiva_03() { return page().visible(); }

void UpdateMidcardprice(int64_t level, int64_t flipsDone) {
    if (!page().isOpen()) return;
    const DataRow* found = nullptr;
    if (const DataTable* table = findDataTable(kPriceTable)) {
        for (const auto& [id, row] : table->rows) {
            // The row wanted is that of the next flip, so at level 3 with one flip done it is
            // Checkpointid 3 and Clearancetimes 2. The table is searched because its key is
            // neither of these, and the first match is used.
            if (row.integer("Checkpointid") == level && row.integer("Clearancetimes") == flipsDone + 1) {
                found = &row;
                break;
            }
        }
    }
    if (found) {
        // Level 10 still reads AcerPrice1 and shows the bound icon; level 11 reads AcerPrice and
        // shows the yuanbao icon.
        const bool bound = level <= kLastBoundLevel;
        eventPicture(page().need(kIcon), bound ? kBoundIcon : kYbIcon);
        eventText(page().need(kPrice),
                  eventRunF0(g_rich_color.PaleGold, std::to_string(found->integer(bound ? "AcerPrice1" : "AcerPrice"))), 62, true);
        eventText(page().need(kHint), eventRunF0(g_rich_color.PaleGold, bound ? kBoundHint : kYbHint), 469, true);
    } else {
        engine::logWarn(kTag, "no flip price for level ", level, " flip ", flipsDone + 1, "; the price stays");
    }
    // The close button takes touches again even when no price was found, so a gap in the table
    // does not hold the player on the page.
    setTouch(page().find(kClose), true);
}

// Lays out the level stored by the last info message: no card flipped, the faces down, and the
// marks hidden and set back to the pass picture, which flipDone later shows as it is for a passing
// card. It does nothing if the page closed during the pause.
void DelayRunUpdateFunc() {
    if (!page().isOpen()) return;
    State& s = state();
    s.flipped = {};
    UpdateMidcardprice(s.level.value_or(0), s.flipsDone.value_or(0));
    levelLabel(s.level.value_or(0));
    for (int p = 1; p <= kCards; ++p) {
        eventPicture(card(p), kFaceDown);
        setTouch(card(p), true);
        eventShow(mark(p), false);
        eventPicture(mark(p), kPassMark);
    }
}

// The answer to tapCard's request. The prize index is kept first, because flipDone needs it after
// the turn. A failure shows its message and gives the touches back, so the player can try again.
void CallBack_28_248(const netData::stAskMidCardTrap_Ret& msg) {
    State& s = state();
    s.prizeIndex = msg.prizeindex();
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(196000, msg.thecode()));
        if (page().isOpen()) ready();
        return;
    }
    if (!page().isOpen()) return;
    if (!validCard(s.tappedCard)) {
        engine::logWarn(kTag, "a flip result with no card asked for; nothing flips");
        return;
    }
    const int64_t pos = *s.tappedCard;
    // Cleared once used, so a repeated answer without a new tap flips nothing.
    s.tappedCard.reset();
    // The answer's level field is what the code uses as the card kind, 1 for a prize and 2 for the
    // passing card; the real level comes with message 250.
    flip(pos, msg.level());
}

void CallBack_28_250(const netData::stAskMidCardTrapInfo& msg) {
    if (msg.thelevel() <= kLastLevel) {
        PushUI(UI_Mid_autumnFestiva_03());
    } else {
        pushMsg(196002);
    }
    // Runs after the page was pushed, since the update ignores the message while the page is
    // closed. Past level 20 no page is opened here, but a page already open still takes in the new
    // level.
    UpdateUI_Mid_autumnFestiva_03(msg);
}

engine::Node* UI_MidAutumnDefeatAward(int64_t prizeIndex) {
    // Index 0 stands for no prize, and a window already open is left as it is.
    if (prize().isOpen() || prizeIndex == 0) return nullptr;
    const std::vector<OAItemCount> items = prizeItems(prizeIndex);
    if (items.empty()) {
        engine::logWarn(kTag, "prize ", prizeIndex, " has no rewards in the table; no prize window");
        return nullptr;
    }
    engine::Node* root = prize().open("the prize window does not open");
    if (!root) return nullptr;
    prize().onTap(kPrizeClose, CloseUI_MidAutumnDefeatAward, {.enableTouch = true});
    std::array<engine::Node*, 3> slots{};
    for (int i = 0; i < 3; ++i) {
        slots[static_cast<size_t>(i)] = prize().need(kPrizeSlot + i);
        eventShow(slots[static_cast<size_t>(i)], false);
    }
    // Fewer than three prizes are centred on the middle slot. With slots 80 wide at 0, 100 and
    // 200, the middle is 140: one prize goes to 100, two go to 50 and 150. The distances are read
    // before any slot is moved.
    if (slots[0] && slots[1]) {
        const float width = slots[0]->getContentSize().width;
        const float middle = slots[1]->getPositionX() + width / 2;
        const float step = slots[1]->getPositionX() - slots[0]->getPositionX();
        if (items.size() == 1) slots[0]->setPositionX(middle - width / 2);
        if (items.size() == 2) {
            slots[0]->setPositionX(middle - step / 2 - width / 2);
            slots[1]->setPositionX(middle + step / 2 - width / 2);
        }
    }
    // Stops at three slots, so further prizes in the table row are not shown; unused slots stay
    // hidden.
    for (size_t i = 0; i < items.size() && i < slots.size(); ++i) {
        eventShow(slots[i], true);
        eventCell(slots[i], items[i].id, std::to_string(items[i].count));
    }
    if (engine::Node* light = prize().need(kPrizeLight)) {
        // The handle gives null once the light is gone, and the timer then ends. At 3 degrees a
        // frame a full turn takes 120 frames.
        const engine::NodeHandle handle(light);
        prize().timer(
            [handle] {
                engine::Node* node = handle.get();
                if (!node) return false;
                node->setRotation(node->getRotation() + kLightTurn);
                return true;
            },
            "中秋奖励光");
    }
    return root;
}

void UpdateUI_MidAutumnDefeatAward() {}
void CloseUI_MidAutumnDefeatAward() { prize().close(); }
void SetVisibleUI_MidAutumnDefeatAward(bool visible) { prize().setVisible(visible); }
std::optional<bool> GetVisibleUI_MidAutumnDefeatAward() { return prize().visible(); }

void loadMidAutumnCardModule() {
    bindMsg(28, 248, CallBack_28_248, {"CallBack_28_248", "events"});
    bindMsg(28, 250, CallBack_28_250, {"CallBack_28_250", "events"});
}

void addMidAutumnCardView(MidAutumnView& view) {
    const State& s = state();
    view.level = s.level;
    view.flipsDone = s.flipsDone;
    view.tappedCard = s.tappedCard;
    view.prizeIndex = s.prizeIndex;
    view.flipped.assign(s.flipped.begin(), s.flipped.end());
}

// Clears the game's state alone; neither the card page nor the prize window is closed here.
void resetMidAutumnCards() { state() = State(); }

}  // namespace client
