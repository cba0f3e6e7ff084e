/*
 * Draws the blessing screen and its result popup and answers their taps. Opening the screen asks
 * the server for the day's counts and shows nothing as used until the reply comes; the reply
 * stores the counts in one shared state and marks the screen for a redraw. A tap on incense or
 * tribute is checked against those held counts before its message goes out, and the result reply
 * then pushes a refusal or opens the popup with the granted item. Reply handlers are bound by
 * name, so loadBlessingModule has to run before g_LuckyCatMsg.
 */
#include "client/lottery/Blessing.h"

#include "about_activities_5.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoLooks.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";

ScreenSlot& page() {
    static ScreenSlot slot("祈福01", {.logTag = kTag,
                                      .namedLookups = true,
                                      .missing = SlotMissingLine::isMissing("blessing widget"),
                                      .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& popup() {
    static ScreenSlot slot("祈福02", {.logTag = kTag,
                                      .namedLookups = true,
                                      .missing = SlotMissingLine::isMissing("blessing popup widget"),
                                      .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& tips() {
    static ScreenSlot slot("祈福03", {.logTag = kTag,
                                      .namedLookups = true,
                                      .missing = SlotMissingLine::isMissing("blessing tips widget"),
                                      .tap = {.enableTouch = true}});
    return slot;
}

// The data row's four values, read at each opening.
struct BlessingRow {
    int64_t BurnIncenseYB = 0;
    int64_t BurnIncenseTimes = 0;
    int64_t PayTributeRmb = 0;
    int64_t PayTributeTimes = 0;
};
struct Blessing {
    BlessingCounts counts;
    BlessingRow row;
    // The popup's item, from the result that opens it.
    int64_t itemId = 0;
    int64_t count = 0;
};
// One instance serves the screen, the popup and the reply handlers. It outlives the page, so a
// count reply that comes after closing is still stored.
Blessing& state() {
    static Blessing b;
    return b;
}

// A missing table and a missing row end alike: all four values are 0, so neither action has a turn
// left.
BlessingRow readRow() {
    const DataTable* table = findDataTable(kEnterTreasureTable);
    const DataRow* r = table ? table->row(1) : nullptr;
    if (!r) {
        engine::logWarn(kTag, kEnterTreasureTable, " has no row 1; the blessing's prices and counts read 0");
        return {};
    }
    return {r->integer("BurnIncenseYB"), r->integer("BurnIncenseTimes"), r->integer("PayTributeRmb"),
            r->integer("PayTributeTimes")};
}

// Neither difference is clamped: a limit of 5 with 3 burnt gives 2, but a missing row with 3 burnt
// gives -3. The tap checks therefore compare with zero by sign, not by equality.
int64_t incenseLeft() { return state().row.BurnIncenseTimes - state().counts.burntimes; }
int64_t tributesLeft() { return state().row.PayTributeTimes - state().counts.paytimes; }

void write(int tag, const std::string& text) {
    if (engine::Node* widget = page().need(tag)) MMR_EditRichText_Plus(widget, "/dj" + text, "居中");
}

void showCode(int base, int64_t code) {
    // A code that maps to no message id shows nothing.
    if (const std::optional<int> id = sysMsgIdOfCode(base, code)) pushMsg(*id);
}

void burnIncense() {
    if (incenseLeft() > 0) {
        // The held count is not lowered here; it changes with the next 28-232 reply or the next
        // opening.
        send_msg(make_cmd(28, 233));
        return;
    }
    pushMsg(kNoIncenseLeftMsg);
}

void payTribute() {
    if (tributesLeft() <= 0) {
        pushMsg(kNoTributeLeftMsg);
        return;
    }
    // The recharge figure has to exceed the tributes already paid: with 2 paid, a figure of 3
    // sends the request and a figure of 2 leads to the recharge question.
    if (state().counts.dayrechargeyb > state().counts.paytimes) {
        send_msg(make_cmd(28, 229));
        return;
    }
    // Without the message row the question still opens, with an empty text.
    const SysMsgRow* row = findSysMsgRow(kTributeRechargeMsg);
    PushUI(UI_FuBen_Trips(
        row ? row->CONTENT : std::string(),
        [] {
            // The recharge screen is pushed first, and the blessing screen closes only if that one
            // then reports itself visible. If it did not open, the player keeps the blessing
            // screen.
            PushUI(UI_PayUi());
            if (GetVisibleUI_PayUi().value_or(false)) CloseUI_Lucky_Cat_Main();
        },
        nullptr));
}

// A result: the popup with its first item, or the refusal of its base.
template <class Reply>
void result(const Reply& msg, int base, const char* what) {
    // Serves both reply types, which only need thecode and mygetitem in common. Code 0 is a
    // success; any other code goes to showCode with the caller's base.
    engine::logDebug(kTag, what, " result ", msg.thecode());
    if (msg.thecode() != 0) {
        showCode(base, msg.thecode());
        return;
    }
    if (msg.mygetitem_size() == 0) {
        engine::logWarn(kTag, what, " granted no item; no popup");
        return;
    }
    // Further items are not shown. If a popup is still open, UI_Lucky_Cat_Sucesse returns null
    // before it stores anything, so the earlier item and count stay.
    const auto& item = msg.mygetitem(0);
    PushUI(UI_Lucky_Cat_Sucesse(item.itemid(), item.itemcount()));
}

}  // namespace

engine::Node* UI_Lucky_Cat_Main() {
    engine::logDebug(kTag, "UI_Lucky_Cat_Main");
    if (page().isOpen()) return nullptr;
    // Comes after the open check, so a second call on an open screen sends nothing. It goes out
    // even when the layout then fails to open.
    send_msg(make_cmd(28, 231));
    engine::Layout* root = page().open("the blessing screen does not open");
    if (!root) return nullptr;
    page().onTap(kLCClose, CloseUI_Lucky_Cat_Main);
    page().onTap(kLCIncense, burnIncense);
    page().onTap(kLCTribute, payTribute);
    InitUI_Lucky_Cat_Main();
    return root;
}

void InitUI_Lucky_Cat_Main() {
    // Drops the usage held from an earlier opening. Until the 28-232 reply arrives the screen
    // shows the row's full limits as the remaining turns.
    state().counts.burntimes = 0;
    state().counts.paytimes = 0;
    state().row = readRow();
    UpdateUI_Lucky_Cat_Main();
}

void UpdateUI_Lucky_Cat_Main() {
    if (!page().isOpen()) return;
    const BlessingRow& r = state().row;
    write(kLCIncensePrice, std::to_string(r.BurnIncenseYB));
    write(kLCIncenseLeft, "剩余次数:" + std::to_string(incenseLeft()) + "次");
    write(kLCTributeAmount, "充值￥" + std::to_string(r.PayTributeRmb));
    write(kLCTributeLeft, "剩余次数:" + std::to_string(tributesLeft()) + "次");
}

void CloseUI_Lucky_Cat_Main() { page().close(); }
void SetVisibleUI_Lucky_Cat_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Lucky_Cat_Main() { return page().visible(); }

engine::Node* UI_Lucky_Cat_Sucesse(int64_t itemId, int64_t count) {
    if (popup().isOpen()) return nullptr;
    engine::Layout* root = popup().open("the blessing popup does not open");
    if (!root) return nullptr;
    popup().onTap(kLCSClose, CloseUI_Lucky_Cat_Sucesse);
    // Both values must be in the state before the init call below, which takes them from there and
    // not as arguments.
    state().itemId = itemId;
    state().count = count;
    InitUI_Lucky_Cat_Sucesse();
    return root;
}

void InitUI_Lucky_Cat_Sucesse() {
    if (!popup().isOpen()) return;
    turnHaloForever(popup(), popup().need(kLCSHalo));
    if (engine::Node* holder = popup().need(kLCSCell)) {
        // Makes a repeated init replace the cell instead of stacking a second one on it.
        holder->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(state().itemId);
        cell->setTouchEvent();
        if (cell->num()) cell->num()->setString(std::to_string(state().count));
        cell->setNumVisible(true);
        holder->addChild(cell.get());
    }
}

void UpdateUI_Lucky_Cat_Sucesse() {}
void CloseUI_Lucky_Cat_Sucesse() { popup().close(); }
void SetVisibleUI_Lucky_Cat_Sucesse(bool visible) { popup().setVisible(visible); }
std::optional<bool> GetVisibleUI_Lucky_Cat_Sucesse() { return popup().visible(); }

engine::Node* UI_Lucky_Cat_Tips() {
    if (tips().isOpen()) return nullptr;
    engine::Layout* root = tips().open("the blessing tips do not open");
    if (!root) return nullptr;
    // Its one button does nothing.
    tips().onTap(kLCTButton, [] {});
    InitUI_Lucky_Cat_Tips();
    return root;
}
void InitUI_Lucky_Cat_Tips() {}
void UpdateUI_Lucky_Cat_Tips() {}
void CloseUI_Lucky_Cat_Tips() { tips().close(); }
void SetVisibleUI_Lucky_Cat_Tips(bool visible) { tips().setVisible(visible); }
std::optional<bool> GetVisibleUI_Lucky_Cat_Tips() { return tips().visible(); }

void g_LuckyCatMsg() {
    // Each handler's name is built from its command and looked up in the registry, so the names
    // given in loadBlessingModule have to match what handlerName returns.
    for (int b : {234, 230, 232}) {
        const std::string name = handlerName(make_cmd(28, b));
        bindMsg(28, b, findHandler(name), {name, std::string("B:") + kBlessingRegistrar});
    }
}

void CallBack_28_232(const netData::stAskBlessingInfo_Ret& msg) {
    BlessingCounts& c = state().counts;
    c.burntimes = msg.burntimes();
    c.paytimes = msg.paytimes();
    c.dayrechargeyb = msg.dayrechargeyb();
    engine::logDebug(kTag, "blessing counts: incense ", c.burntimes, ", tribute ", c.paytimes);
    if (page().isOpen()) markScreenChanged("UpdateUI_Lucky_Cat_Main", UpdateUI_Lucky_Cat_Main);
}

void CallBack_28_234(const netData::stAskBurnIncenseBlessing_Ret& msg) {
    result(msg, kIncenseRefusedBase, "incense");
}

void CallBack_28_230(const netData::stAskPayTributeBlessing_Ret& msg) {
    result(msg, kTributeRefusedBase, "tribute");
}

const BlessingCounts& blessingCounts() { return state().counts; }

void loadBlessingModule() {
    registerHandler("CallBack_28_232", CallBack_28_232);
    registerHandler("CallBack_28_234", CallBack_28_234);
    registerHandler("CallBack_28_230", CallBack_28_230);
    registerRegistrar(kBlessingRegistrar, g_LuckyCatMsg);
}

// The names here have to stay the same as those readRow asks the row for.
void declareBlessingFields() {
    declareTableFields(kEnterTreasureTable, {{"BurnIncenseYB", FieldType::Integer},
                                             {"BurnIncenseTimes", FieldType::Integer},
                                             {"PayTributeRmb", FieldType::Integer},
                                             {"PayTributeTimes", FieldType::Integer}});
}

// Clears the counts, the row and the popup's item only; a screen that is open stays open.
void resetBlessing() { state() = Blessing{}; }

engine::Node* luckyCatMainRoot() { return page().root(); }
engine::Node* luckyCatSucesseRoot() { return popup().root(); }

}  // namespace client
