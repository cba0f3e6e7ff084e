/*
 * Sweeps one personal row again and again: sweepPressed() checks the conditions and sends 7-61,
 * CallBack_7_62 counts the result and starts revealing its items, and rowDone() sends the next
 * request or ends the loop. The loop therefore advances when a reveal finishes, not on a clock of
 * its own. In the shared state, running says the loop should go on, inFlight that a reply is
 * awaited, and revealing that a result row is still being filled. extraMode separates free sweeps,
 * which run until the free count is used, from ticket sweeps, which run the counter down.
 */
#include "client/instances/SingleFuBenSweep.h"

#include <algorithm>
#include <string>
#include <vector>

#include "about_fight_2.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SingleFuBenEnter.h"
#include "client/instances/SinglePersonal.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/kit/Dialogs.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/action/Action.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMallTable = "mydb_ShopMall_tbl";
constexpr int kInsideInstance = 380139, kInFlight = 380124, kCounterEmpty = 380095;
constexpr int kNoExtraAtTop = 380094, kExtraRanOut = 380091, kTicketsRanOut = 380092;
constexpr int kStopped = 380093;
constexpr int kSweepReplyBase = 43000;
constexpr int kSlots = 5, kDropCells = 4;
constexpr float kLineWidth = 200, kTicketScale = 0.7f;
// Both the height added to a result row for a second line of items and the distance of that line
// below the first.
constexpr float kSecondLine = 100;
// The reveal: one item every 0.31 s, each shrinking from 2 to 1 in 0.3 s.
constexpr double kRevealStep = 0.31;
constexpr float kRevealStart = 2, kRevealShrink = 0.3f;
constexpr double kHoldRepeat = 0.2;
constexpr const char* kVipAskSweep = "您今日额外次数不足是否提高VIP等级获取更多的额外次数?";
constexpr const char* kVipAskPlus = "您今日额外次数不足,是否提高VIP等级获取更多的额外次数?";
constexpr const char* kConfirm =
    "</F01,20,220-169-64-255,noneF/>确定消耗%d张</F01,20,0-132-255-255,noneF/>[%s]"
    "</F01,20,220-169-64-255,noneF/>扫荡%d次？";

ScreenSlot& page() {
    static ScreenSlot slot(kSingleSweepLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("sweep screen control")});
    return slot;
}

// Progress of the result row being filled. The reply is kept by value, because the items appear
// long after the callback has returned. The row is held by handle, since the list can be emptied
// meanwhile.
struct Reveal {
    netData::stSweepPerCopyRet reply;
    engine::NodeHandle row;
    size_t next = 0;
    double elapsed = 0;
};

struct State {
    SingleSweepState shown;
    // The row passed at opening. The arrows change shown.shown but not this, and the back button
    // returns to it.
    int64_t openedWith = 0;
    int64_t held = 0;
    // This screen's own copy of the day's extra entries, written by update_SingleFBSweep().
    int64_t extraUsed = 0, extraMax = 0;
    // The ask-before-sweeping-with-tickets flag: true at start, changed only by the box.
    bool askTickets = true;
    std::vector<int64_t> normals;
    Reveal reveal;
    // 0 means that no such timer is running.
    int pacingTimer = 0, holdTimer = 0;
    // The ticket confirmation is kept so that closing the screen can remove it; the prompt handle
    // below keeps ask() from opening a second one.
    engine::NodeHandle confirm;
    engine::NodeHandle prompt;
};
State& state() {
    static State s;
    return s;
}

int64_t shownRow() { return state().shown.shown; }
int64_t need() { return instanceInteger(shownRow(), "needItemNum"); }
int64_t ticket() { return instanceInteger(shownRow(), "needItemId"); }
// A row without a record counts as unused. The result never drops below 0: nStoryTime 3 with a
// ccnt of 5 gives 0, which the == 0 tests for ticket mode depend on.
int64_t freeLeft(int64_t row) {
    const auto& infos = g_Getcpinfos();
    auto it = infos.find(row);
    const int64_t used = it == infos.end() ? 0 : it->second.ccnt;
    return std::max<int64_t>(0, instanceInteger(row, "nStoryTime") - used);
}
int64_t extraLeft() { return state().extraMax - state().extraUsed; }

// Falls back to the id as text when the item table has no entry.
std::string ticketName() {
    const Item_Base_Data* base = findItemBase(ticket());
    return base ? base->szName : std::to_string(ticket());
}

void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}
void setLabel(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}
// Look and touch are set separately, and both on each call, so a later call with grey false fully
// undoes an earlier one.
void greyed(int tag, bool grey, bool touchable) {
    auto* w = page().find<engine::Widget>(tag);
    if (!w) return;
    if (grey) {
        FUN_Shader_HD(w);
    } else {
        FUN_Shader_Close(w);
    }
    w->setTouchEnabled(touchable);
}

// The one VIP or ticket prompt at a time, without box.
void ask(const std::string& text, std::function<void()> onOk) {
    // While a prompt is open a further request is dropped, so repeated taps do not stack prompts.
    // The handle reads null once the node is gone, which lets the next one through.
    if (state().prompt.get()) return;
    engine::Ref<engine::Node> root = UI_TipsOnceAsk(text, std::move(onOk));
    if (!root) return;
    state().prompt = engine::NodeHandle(root.get());
    PushUI(root.get());
}
void askVip(const char* text) {
    ask(personalRun(1, 22, g_rich_color.ShiningGold, text), [] { PushUI(UI_VIP_Info()); });
}
void askTicket() {
    const int64_t item = ticket();
    // The shop wants the mall row's key, not the item id. The first row that sells the ticket
    // gives it, and the item id itself is used if none does.
    int64_t goods = item;
    if (const DataTable* mall = findDataTable(kMallTable)) {
        for (const auto& [key, row] : mall->rows) {
            if (row.integer("nItemID") == item) {
                goods = key;
                break;
            }
        }
    }
    // The goods key is captured now, so a later change of the shown row does not change what is
    // offered.
    ask(personalRun(1, 22, g_rich_color.ShiningGold, "您背包" + ticketName() + "不足,是否前往快捷购买?"),
        [goods] { PushUI(UI_ConvenienceBuy(g_shopType.SHOP, goods)); });
}

void drawLines() {
    const int64_t row = shownRow();
    const auto pale = g_rich_color.PaleGold, green = g_rich_color.Green;
    if (engine::Node* n = page().find(kSSFree)) {
        MMR_EditRichText_Plus(n,
                              personalRun(1, 20, pale, "免费次数:") +
                                  personalRun(1, 20, green, std::to_string(freeLeft(row)) + "/" +
                                                                std::to_string(instanceInteger(row, "nStoryTime"))),
                              "", 0, std::nullopt, kLineWidth);
    }
    if (engine::Node* n = page().find(kSSExtra)) {
        MMR_EditRichText_Plus(n, personalRun(1, 20, pale, "额外次数:") + personalRun(1, 20, green, std::to_string(extraLeft())),
                              "", 0, std::nullopt, kLineWidth);
    }
    // The bag is counted again on each drawing, so a ticket bought or spent shows without being
    // passed in.
    state().held = singleHeld(ticket());
    setLabel(kSSTicketCount, std::to_string(state().held) + " / " + std::to_string(need()));
}

void drawLook() {
    const SingleSweepState& s = state().shown;
    // Back is shaded during a run but, unlike the controls below, its touch is left as it is.
    if (auto* back = page().find<engine::Widget>(kSSBack)) {
        if (s.running) {
            FUN_Shader_HD(back);
        } else {
            FUN_Shader_Close(back);
        }
    }
    setLabel(kSSSweepLabel, s.running ? kSweepStopLabel : kSweepStartLabel);
    for (const int tag : {kSSTicketSource, kSSMinus, kSSPlus}) greyed(tag, s.running, !s.running);
    show(kSSPrev, !s.running);
    show(kSSNext, !s.running);
    // After a stop the last row still finishes its reveal. The sweep button stays locked until
    // then, and rowDone() unlocks it through this function.
    const bool waiting = s.revealing && !s.running;
    greyed(kSSSweep, waiting, !waiting);
}

void drawCounter() {
    const int64_t free = freeLeft(shownRow());
    show(kSSMinus, free == 0);
    show(kSSPlus, free == 0);
    // While free sweeps are left the counter simply shows them and the minus and plus are hidden:
    // 2 left shows 2. At 0 the last value stays, so after the final free sweep the counter stands
    // at 1.
    if (free > 0) state().shown.counter = free;
    setLabel(kSSCounter, std::to_string(state().shown.counter));
}

// Without a message the plain "stopped" one is pushed. running is cleared first, because the
// update draws the buttons from it.
void stopLoop(std::optional<int> message) {
    state().shown.running = false;
    UpdateUI_Single_FuBenSweep();
    pushMsg(message.value_or(kStopped));
}

// The row's reveal is over: the loop goes on or stops.
void rowDone() {
    State& st = state();
    SingleSweepState& s = st.shown;
    // Cleared before drawLook(), which would otherwise still see a stopped loop as waiting and
    // keep the button locked.
    s.revealing = false;
    st.pacingTimer = 0;
    drawLook();
    if (!s.running) {
        stopLoop(std::nullopt);
        return;
    }
    // A free run ends when the free sweeps do; it does not slide into spending tickets. That takes
    // a new tap, with its own checks and confirmation.
    if (!s.extraMode) {
        if (freeLeft(s.shown) > 0) {
            senMsg_SweepSingleFB(s.shown);
        } else {
            stopLoop(std::nullopt);
        }
        return;
    }
    // The order decides the message: a counter that has run out is a normal stop, and the two
    // shortages are reported just when sweeps were still wanted.
    if (s.counter <= 0) {
        stopLoop(std::nullopt);
    } else if (extraLeft() <= 0) {
        stopLoop(kExtraRanOut);
    } else if (singleHeld(ticket()) < need()) {
        stopLoop(kTicketsRanOut);
    } else {
        senMsg_SweepSingleFB(s.shown);
    }
}

void revealItem(engine::Node* row, size_t k, const netData::stItem& item) {
    // Slots 1 to 5, then below them for 6 to 10, then on slot 1.
    const size_t slot = k < 10 ? k % kSlots : 0;
    // A missing marker skips the item's icon; the reveal still moves on to the next item.
    engine::Node* marker = FindWidByTag(row, kSRSlot1 + static_cast<int>(slot));
    if (!marker) return;
    engine::Ref<engine::ImageView> icon;
    const Item_Data* held = Item_GetItem(item.i64itemid(), std::nullopt, true);
    const int64_t id = item.i64itemid();
    const int64_t base = item.dwbaseid();
    // An item found in the bag is drawn from its own data by its id, otherwise from its template
    // with the count of the reply.
    if (held) {
        icon = Item_GetSender(id);
    } else {
        icon = Item_GetSender_ModelID(base, true, item.dwcount());
    }
    if (!icon) return;
    const engine::Size box = marker->getContentSize();
    // The icon is centred on the marker in the coordinates of the marker's parent, to which it is
    // added below. Item index 7 goes to slot index 2, 100 lower; index 12 goes to slot 0 without
    // the drop.
    icon->setPosition(marker->getPositionX() + box.width / 2,
                      marker->getPositionY() + box.height / 2 - (k >= kSlots && k < 10 ? kSecondLine : 0));
    icon->setScale(kRevealStart);
    engine::runAction(icon.get(), engine::ScaleTo(kRevealShrink, 1));
    // The tap keeps a flag and the ids, not the item pointer, because the bag may have changed by
    // the time the icon is tapped.
    ScreenSlot::bindTap(icon.get(), [held = held != nullptr, id, base] {
        if (held) {
            g_Item_ClickEvent(id);
        } else {
            Item_ClickEvent_Model(base);
        }
    }, {.enableTouch = true, .sound = playButtonSound});
    if (marker->getParent()) marker->getParent()->addChild(icon.get());
}

void startReveal(const netData::stSweepPerCopyRet& msg) {
    State& st = state();
    SingleSweepState& s = st.shown;
    // Numbers the rows from 1, since InitUI_Single_FuBenSweep sets it to 0.
    ++s.rowNumber;
    auto* list = page().find<engine::ListView>(kSSList);
    engine::Ref<engine::Layout> layout = LoadUI(kSingleSweepRowLayout);
    engine::Ref<engine::Widget> row(layout ? dynamic_cast<engine::Widget*>(FindWidByTag(layout.get(), kSRRow)) : nullptr);
    if (!list || !row) {
        engine::logError(kTag, "the sweep's result row is not shown");
        return;
    }
    // The row is taken out of its loaded layout so that the list can adopt it; the reference held
    // here keeps it alive in between.
    row->removeFromParent();
    if (auto* exp = dynamic_cast<engine::Text*>(FindWidByTag(row.get(), kSRExp))) {
        exp->setString("经验+" + std::to_string(msg.ncopyexp()));
    }
    if (auto* number = dynamic_cast<engine::Text*>(FindWidByTag(row.get(), kSRNumber))) {
        number->setString(std::to_string(s.rowNumber));
    }
    for (int k = 0; k < kSlots; ++k) {
        // The markers only give positions, so they are made invisible while the icons are added
        // beside them.
        if (engine::Node* marker = FindWidByTag(row.get(), kSRSlot1 + k)) marker->setOpacity(0);
    }
    if (msg.itemdata_size() > kSlots) {
        // A second line of five below the first: the row grows and its content moves up.
        const engine::Size size = row->getContentSize();
        row->setContentSize({size.width, size.height + kSecondLine});
        for (const auto& child : row->getChildren()) child->setPositionY(child->getPositionY() + kSecondLine);
    }
    list->pushBackCustomItem(row.get());
    list->refreshView();
    // Starts the reveal from item 0 and replaces what was left of the previous row.
    st.reveal = Reveal{msg, engine::NodeHandle(row.get()), 0, 0};
    s.revealing = true;
    drawLook();
    auto step = [] {
        Reveal& r = state().reveal;
        engine::Node* node = r.row.get();
        if (!node) return false;
        // Item k is due at k * 0.31 s. The loop, not a single test, catches up when a long frame
        // passes several due times, and the 1e-9 absorbs rounding in the summed time.
        while (r.next < static_cast<size_t>(r.reply.itemdata_size()) &&
               r.elapsed + 1e-9 >= static_cast<double>(r.next) * kRevealStep) {
            revealItem(node, r.next, r.reply.itemdata(static_cast<int>(r.next)));
            ++r.next;
        }
        return true;
    };
    // Called once directly, so that the first item appears at 0 s instead of a frame later.
    step();
    st.pacingTimer = page().timer(
        [step](double dt) {
            Reveal& r = state().reveal;
            if (!r.row.get()) return false;
            r.elapsed += dt;
            step();
            const size_t n = static_cast<size_t>(r.reply.itemdata_size());
            // The row ends one step after its last item: three items appear at 0, 0.31 and 0.62 s,
            // and it is done at 0.93 s. A reply without items is done on the first tick.
            if (r.next >= n && r.elapsed + 1e-9 >= static_cast<double>(n) * kRevealStep) {
                rowDone();
                return false;
            }
            return true;
        },
        "个人副本扫荡显示");
}

void sendAndRefresh() {
    senMsg_SweepSingleFB(shownRow());
    UpdateUI_Single_FuBenSweep();
}

// The same button starts and stops the loop. The refusals come first and leave running unchanged;
// after them the flag is flipped, and a request goes out just when the loop is switched on with no
// row being revealed.
void sweepPressed() {
    State& st = state();
    SingleSweepState& s = st.shown;
    const int64_t row = s.shown;
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    if (map && map->InstanceType == 1) {
        pushMsg(kInsideInstance);
        return;
    }
    // One request at a time: until the reply has come, a tap neither starts nor stops the loop.
    if (s.inFlight) {
        pushMsg(kInFlight);
        return;
    }
    if (instanceInteger(row, "LimitLevel") > mainRoleLevel()) {
        pushModeLevelRefusal(row);
        return;
    }
    if (!sweepGate().met()) {
        pushSweepGateRefusal();
        return;
    }
    const auto& infos = g_Getcpinfos();
    auto record = infos.find(row);
    if (record == infos.end()) return;
    if (!record->second.firstP) {
        pushMsg(kNoFirstClear);
        return;
    }
    if (s.counter <= 0) {
        pushMsg(kCounterEmpty);
        return;
    }
    // The mode is fixed by this tap. CallBack_7_62 and rowDone() read it to know whether the
    // counter goes down and which limits apply.
    s.extraMode = freeLeft(row) == 0;
    if (s.extraMode) {
        if (st.extraMax <= st.extraUsed) {
            if (hasHigherVip()) {
                askVip(kVipAskSweep);
            } else {
                pushMsg(kNoExtraAtTop);
            }
            return;
        }
        // The whole run has to be covered: a counter of 3 at 2 tickets each needs 6, so with 5
        // held the purchase is offered.
        if (s.counter * need() > singleHeld(ticket())) {
            askTicket();
            return;
        }
    }
    s.running = !s.running;
    // Switched off, the loop ends when rowDone() finds running false. Switched on during a reveal,
    // nothing is sent here, because rowDone() sends the next request and two would overlap.
    if (!s.running || s.revealing) {
        UpdateUI_Single_FuBenSweep();
        return;
    }
    if (!s.extraMode || !st.askTickets) {
        sendAndRefresh();
        return;
    }
    // For a counter of 3 and 2 tickets each the text names 6 tickets, the ticket's name and 3
    // sweeps.
    const std::string text = fillPlaceholders(
        kConfirm, {std::to_string(s.counter * need()), ticketName(), std::to_string(s.counter)});
    engine::Ref<engine::Node> root = UI_TipsOnceAsk(
        text, sendAndRefresh,
        {.onCancel =
             [] {
                 // running was set before the question was asked, so a refusal has to take it back
                 // and redraw the button.
                 state().shown.running = false;
                 UpdateUI_Single_FuBenSweep();
             },
         .box = [] {
             // The box is ticked when the question is switched off, so it returns the opposite of
             // the flag. The change stays even if the confirmation is cancelled.
             state().askTickets = !state().askTickets;
             return !state().askTickets;
         }});
    if (!root) return;
    st.confirm = engine::NodeHandle(root.get());
    PushUI(root.get());
}

// One step of the counter; false at a limit. Only the tap says why.
bool plusStep(bool tapped) {
    State& st = state();
    SingleSweepState& s = st.shown;
    // The extra entries limit the counter before the tickets do. With 3 left, the step from 3 to 4
    // is refused however many tickets are held.
    if (s.counter >= extraLeft()) {
        if (tapped) {
            if (hasHigherVip()) {
                askVip(kVipAskPlus);
            } else {
                pushMsg(kNoExtraAtTop);
            }
        }
        return false;
    }
    // With 1 ticket a sweep and 5 held the counter stops at 5.
    if (s.counter * need() >= singleHeld(ticket())) {
        if (tapped) askTicket();
        return false;
    }
    ++s.counter;
    setLabel(kSSCounter, std::to_string(s.counter));
    return true;
}
bool minusStep() {
    SingleSweepState& s = state().shown;
    // The minus never goes below 1; a counter of 0 comes from finished ticket sweeps.
    if (s.counter <= 1) return false;
    --s.counter;
    setLabel(kSSCounter, std::to_string(s.counter));
    return true;
}

void stopHold() {
    page().deleteTimer(state().holdTimer);
    state().holdTimer = 0;
}

// Minus and plus: a tap steps once, a hold steps every 0.2 s from the touch's start.
void bindCounter(int tag, bool plus) {
    auto* w = page().find<engine::Widget>(tag);
    if (!w) return;
    w->setTouchEnabled(true);
    // A touch start (phase 0) begins the repeat; its end (2) or cancel (3) stops it.
    w->addTouchEventListener([plus](engine::Widget*, int phase) {
        if (state().shown.running) return;
        if (phase == 0) {
            // Ends a repeat left over from an earlier touch, so that two timers never step the
            // counter together.
            stopHold();
            state().holdTimer = page().timer(
                [plus](double) {
                    // Repeats pass false for tapped, so a limit reached while holding ends the
                    // timer without a message.
                    if (plus ? plusStep(false) : minusStep()) return true;
                    state().holdTimer = 0;
                    return false;
                },
                kHoldRepeat, std::nullopt, "个人副本扫荡连按");
        } else if (phase == 2 || phase == 3) {
            stopHold();
            // The release steps once itself and, for the plus, is where a limit is explained. A
            // cancelled touch does neither.
            if (phase == 2) {
                if (plus) {
                    plusStep(true);
                } else {
                    minusStep();
                }
            }
        }
    });
}

// The walk normal 1, hard 1, normal 2, ... over the normal rows by level, wrapping.
void move(int direction) {
    const std::vector<int64_t>& normals = state().normals;
    if (normals.empty()) return;
    std::vector<int64_t> order;
    // Rows 1001 and 1011 give the order 1001, 1002, 1011, 1012.
    for (const int64_t n : normals) {
        order.push_back(n);
        order.push_back(n + 1);
    }
    const auto at = std::find(order.begin(), order.end(), shownRow());
    const long size = static_cast<long>(order.size());
    // A shown row that is not in the order counts as the first.
    const long i = at == order.end() ? 0 : at - order.begin();
    // The size is added because the remainder of a negative number is negative in C++: one back
    // from index 0 of 4 gives -1, then 3, the last row.
    const int64_t target = order[static_cast<size_t>(((i + direction) % size + size) % size)];
    // Into the next normal row or back into the previous hard row: the level is checked.
    const bool checked = direction > 0 ? isPersonalNormal(target) : isPersonalHard(target);
    // A refused move leaves the shown row and its results as they are. The step between the two
    // modes of one instance is not checked here; sweepPressed() tests the level before it sends.
    if (checked && instanceInteger(target, "LimitLevel") > mainRoleLevel()) {
        pushModeLevelRefusal(target);
        return;
    }
    InitUI_Single_FuBenSweep(target);
}

void backPressed() {
    const int64_t row = state().openedWith;
    CloseUI_Single_FuBenSweep();
    // UI_Single_FuBen_Enter() returns null while its page is open, so the old entry screen has to
    // be closed before the new one is made.
    CloseUI_Single_FuBen_Enter();
    // The entry screen takes the normal row's id and a flag, so a hard row 1002 becomes 1001 with
    // true.
    PushUI(isPersonalHard(row) ? UI_Single_FuBen_Enter(row - 1, true) : UI_Single_FuBen_Enter(row, false));
}

void bindButtons() {
    ScreenSlot& s = page();
    const SlotTap quiet{.enableTouch = true};
    s.onTap(kSSSweep, sweepPressed, quiet);
    s.onTap(kSSPrev, [] { move(-1); }, quiet);
    s.onTap(kSSNext, [] { move(+1); }, quiet);
    s.onTap(kSSBack, backPressed, quiet);
    s.onTap(kSSTicketSource, [] {
        g_resourceEnterJumper(g_BagInfoType.BattleSingle, CloseUI_Single_FuBenSweep);
    }, quiet);
    bindCounter(kSSMinus, false);
    bindCounter(kSSPlus, true);
}

std::vector<int64_t> normalRows() {
    std::vector<int64_t> out;
    if (const DataTable* table = findDataTable(kInstanceTable)) {
        for (auto it = table->rows.lower_bound(kFirstPersonalRow);
             it != table->rows.end() && it->first <= kLastPersonalRow; ++it) {
            if (isPersonalNormal(it->first)) out.push_back(it->first);
        }
    }
    // The rows arrive in id order and the sort is stable, so rows with the same level stay in id
    // order.
    std::stable_sort(out.begin(), out.end(), [](int64_t a, int64_t b) {
        return instanceInteger(a, "LimitLevel") < instanceInteger(b, "LimitLevel");
    });
    return out;
}

}  // namespace

engine::Node* UI_Single_FuBenSweep(int64_t id) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the sweep screen does not open");
    if (!root) return nullptr;
    State& st = state();
    st.openedWith = id;
    // Collected and sorted once at each opening; move() walks this list.
    st.normals = normalRows();
    bindButtons();
    InitUI_Single_FuBenSweep(id);
    return root;
}

// Puts the open screen on a row and drops what belonged to the previous one: reveal, held button,
// loop and result rows. It is called at opening and by the arrows.
void InitUI_Single_FuBenSweep(int64_t id) {
    if (!page().isOpen()) return;
    State& st = state();
    SingleSweepState& s = st.shown;
    // A row still being revealed is dropped with its pacing timer.
    page().deleteTimer(st.pacingTimer);
    st.pacingTimer = 0;
    st.reveal = Reveal{};
    stopHold();
    s.running = false;
    s.revealing = false;
    s.shown = id;
    // drawCounter() replaces this with the number of free sweeps if there are some, so 1 is the
    // starting value for ticket sweeps.
    s.counter = 1;
    s.rowNumber = 0;
    UpdateUI_Single_FuBenSweep();
    if (auto* list = page().find<engine::ListView>(kSSList)) list->removeAllItems();
    // Comes after the update, which hides the hint. The hint thus shows on a fresh row until the
    // first later update.
    show(kSSHint, true);
}

// Redraws everything that depends on the row and the loop's flags, so callers change the state
// first and then call this.
void UpdateUI_Single_FuBenSweep() {
    if (!page().isOpen()) return;
    const int64_t row = shownRow();
    setLabel(kSSName, instanceText(row, "InsName"));
    drawLines();
    putItemCell(page().find(kSSTicketCell), ticket(), std::nullopt, kTicketScale);
    drawCounter();
    const auto drops = splitDropList(instanceText(row, "DropList"));
    for (int k = 0; k < kDropCells; ++k) {
        const bool filled = static_cast<size_t>(k) < drops.size();
        putItemCell(page().find(kSSDrop1 + k), filled ? dropTemplate(drops[static_cast<size_t>(k)]) : 0);
    }
    drawLook();
    show(kSSHint, false);
}

void CloseUI_Single_FuBenSweep() {
    State& st = state();
    st.shown.running = false;
    st.shown.revealing = false;
    st.pacingTimer = 0;
    st.holdTimer = 0;
    // Empties the row handle, so a pacing step that still ran would end itself without sending
    // another sweep.
    st.reveal = Reveal{};
    if (engine::Node* confirm = st.confirm.get()) confirm->removeFromParent();
    st.confirm = engine::NodeHandle();
    page().close();
}
void SetVisibleUI_Single_FuBenSweep(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Single_FuBenSweep() { return page().visible(); }

void senMsg_SweepSingleFB(int64_t id) {
    netData::stSweepPerCopy msg;
    msg.set_cpno(static_cast<int32_t>(id));
    send_msg(make_cmd(7, 61), msg);
    // Set with each request and cleared by 7-62; sweepPressed() refuses taps in between.
    state().shown.inFlight = true;
}

void CallBack_7_62(const netData::stSweepPerCopyRet& msg) {
    if (const auto id = sysMsgIdOfCode(kSweepReplyBase, msg.retcode())) pushMsg(*id);
    SingleSweepState& s = state().shown;
    // Cleared before the check for an open page. A reply that arrives after closing would
    // otherwise leave the flag set and block the button at the next opening.
    s.inFlight = false;
    if (!page().isOpen()) return;
    if (msg.retcode() != 0) {
        s.running = false;
        UpdateUI_Single_FuBenSweep();
        return;
    }
    // Counted before the update, so that the free line and the counter show the new number. After
    // a ticket sweep the free count is already at its limit and stays there.
    g_Setcpinfos_times(s.shown);
    // A ticket sweep uses up one step: a counter of 3 shows 2 while the first result is revealed,
    // and rowDone() stops at 0.
    if (s.extraMode) --s.counter;
    UpdateUI_Single_FuBenSweep();
    startReveal(msg);
}

void update_SingleFBSweep(std::optional<int64_t> used, std::optional<int64_t> max) {
    // Stored even while the screen is closed, so that the next opening has the day's numbers.
    // Called without arguments, it just redraws the lines, as after a ticket purchase.
    if (used && max) {
        state().extraUsed = *used;
        state().extraMax = *max;
    }
    if (!page().isOpen()) return;
    drawLines();
}

const SingleSweepState& singleSweepState() { return state().shown; }

void loadSingleFuBenSweepModule() { registerHandler("CallBack_7_62", CallBack_7_62); }

void resetSingleFuBenSweep() { state() = State(); }

}  // namespace client
