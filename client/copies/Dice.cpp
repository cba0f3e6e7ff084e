/*
 * Shows item offers as rows on a copy's HUD and sends the player's roll or refusal for each. An
 * offer message adds a row, which counts down from then on and slides into the lowest free slot,
 * or waits off screen while the slots are taken. An answer or an expired count removes the row,
 * frees its slot and calls Insert_Empty to seat the next one waiting. Timers and taps know a row
 * by its serial, not by pointer, because the row list moves its elements. The result messages
 * become chat lines.
 */
#include "client/copies/Dice.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "client/copies/CopyHud.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopies.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";
constexpr const char* kRowLayout = "多人副本03";
// "多人副本03".
constexpr int kInner = 67101, kIconHolder = 67102, kItemName = 67103, kBar = 67104, kTimeText = 67105,
              kGiveUp = 67106, kRoll = 67107;
constexpr int kSoulBannerMark = 33;
constexpr double kCountdownStep = 0.1, kSlideStep = 0.02, kPopStep = 0.01;
// Distances in px per slide step of 0.02 s, not per second.
constexpr float kSlideSpeed = 80, kSlideSlowZone = 50, kSlideSlowSpeed = 60;
constexpr double kPopTop = 1.3, kPopGrow = 0.1, kPopShrink = 0.2;
constexpr int kNearChannel = 2;
constexpr int kOthersWinMsg = 380007;
// The slots' places on the HUD, slot 1 at the top.
constexpr float kSlotX = 20;
constexpr float kSlotY[kDiceSlots] = {400, 315, 230};

// Rows stay in order of arrival and may outnumber the slots. A slot's state is true exactly while
// a listed row occupies it, so removal must go through dropRow, or resetDice for all.
struct DiceState {
    std::array<Dice_Slot_Data, kDiceSlots> slots{};
    std::vector<Dice_Row_Data> rows;
    // Last serial handed out; the first row gets 1.
    int serial = 0;
    // Rows answered and popping out, with their pop timers.
    std::vector<int> popTimers;
};

// The slots' places are filled in once, when the state is first used; later resets touch only
// their taken flags.
DiceState& dice() {
    static DiceState s = [] {
        DiceState d;
        for (int i = 0; i < kDiceSlots; ++i) d.slots[static_cast<size_t>(i)].Pos = {kSlotX, kSlotY[i]};
        return d;
    }();
    return s;
}

// The serial is stored in TotalTime, which holds no time here. The pointer is good only until a
// row is added or erased; null means the row has gone, which late timers and taps must expect.
Dice_Row_Data* findRow(int serial) {
    auto& rows = dice().rows;
    auto found = std::find_if(rows.begin(), rows.end(), [serial](const Dice_Row_Data& r) { return r.TotalTime == serial; });
    return found == rows.end() ? nullptr : &*found;
}

engine::Node* rowWidget(const Dice_Row_Data& row, int tag) {
    engine::Node* root = row.Main_Node.get();
    return root ? FindWidByTag(root, tag) : nullptr;
}

void freeSlot(const Dice_Row_Data& row) {
    // NowInSort counts from 1, the array from 0. The range check lets a row that holds no slot
    // pass without touching the array.
    if (row.NowInSort >= 1 && row.NowInSort <= kDiceSlots) dice().slots[static_cast<size_t>(row.NowInSort - 1)].state = false;
}

// Takes the row out of the list; its countdown and slide end.
void dropRow(int serial) {
    auto& rows = dice().rows;
    auto found = std::find_if(rows.begin(), rows.end(), [serial](const Dice_Row_Data& r) { return r.TotalTime == serial; });
    if (found == rows.end()) return;
    freeSlot(*found);
    Timer_Delete(found->countdownTimer);
    Timer_Delete(found->slideTimer);
    rows.erase(found);
}

// Bands of ten seconds; outside 1 to 30 the bar keeps the colour it has.
engine::Color3B barColour(int whole, engine::Color3B current) {
    if (whole >= 21 && whole <= 30) return g_color.Green;
    if (whole >= 11 && whole <= 20) return g_color.Yellow;
    if (whole >= 1 && whole <= 10) return g_color.Red;
    return current;
}

void drawTime(const Dice_Row_Data& row) {
    // Rounded up, so 10.1 s left reads 11 and is still yellow, and 0 does not show while time
    // remains.
    const int whole = static_cast<int>(std::ceil(row.left));
    if (auto* text = dynamic_cast<engine::Text*>(rowWidget(row, kTimeText))) {
        text->setString("剩余" + std::to_string(whole) + "秒");
    }
    if (engine::Node* bar = rowWidget(row, kBar)) {
        // Offers longer than kDiceFullSeconds show a full bar until the time left falls below it.
        const double width = std::min(row.left / kDiceFullSeconds * kDiceBarWidth, static_cast<double>(kDiceBarWidth));
        bar->setContentSize({static_cast<float>(std::max(width, 0.0)), kDiceBarHeight});
        bar->setColor(barColour(whole, bar->getColor()));
    }
}

// Runs for waiting rows too, so an offer can expire before a slot is free for it.
void countdown(int serial, double elapsed) {
    Dice_Row_Data* row = findRow(serial);
    if (!row) return;
    row->left -= elapsed;
    if (row->left <= 0) {
        // Copied before dropRow erases the row and leaves the pointer dangling. The HUD may be
        // gone by then; a null parent does no harm, as Insert_Empty merely passes it to MoveToPos,
        // which ignores it.
        const engine::NodeHandle parent = row->parent;
        if (engine::Node* widget = row->Main_Node.get()) widget->removeFromParent();
        dropRow(serial);
        Insert_Empty(parent.get());
        return;
    }
    drawTime(*row);
}

// Plays after the row has left the list, so it works from handles alone and ends early if the
// widget dies with its HUD. The inner panel grows to 1.1, 1.2, 1.3, then shrinks by 0.2 a step to
// 0.1; the tenth step falls below 0, is drawn as 0, and removes the widget.
void popOut(engine::NodeHandle widget, engine::NodeHandle inner) {
    auto growing = std::make_shared<bool>(true);
    auto scale = std::make_shared<double>(1);
    Timer_Create(
        [widget, inner, growing, scale](double) {
            engine::Node* panel = inner.get();
            if (!widget.alive()) return false;
            if (*growing) {
                *scale += kPopGrow;
                if (*scale >= kPopTop) *growing = false;
            } else {
                *scale -= kPopShrink;
            }
            if (panel) panel->setScale(static_cast<float>(std::max(*scale, 0.0)));
            if (*scale > 0) return true;
            if (engine::Node* w = widget.get()) w->removeFromParent();
            return false;
        },
        kPopStep, std::nullopt, std::string("骰子弹出"));
}

// A second tap during the pop-out finds no row and sends nothing, so an offer is answered once at
// most. The row's kind picks the message: 28-204 for the new copies, 28-107 otherwise.
void answer(int serial, bool giveUp) {
    Dice_Row_Data* row = findRow(serial);
    if (!row) return;
    const int giveup = giveUp ? 1 : 0;
    if (row->kind == kDiceAnswerNew) {
        SendMsg_28_204(row->Senditemindex, giveup);
    } else {
        SendMsg_28_107(row->Senditemindex, giveup);
    }
    // All three handles are taken now because dropRow destroys the row they come from.
    const engine::NodeHandle widget = row->Main_Node;
    const engine::NodeHandle inner(rowWidget(*row, kInner));
    const engine::NodeHandle parent = row->parent;
    // The answered row stops counting at once: it has freed its slot already.
    dropRow(serial);
    Insert_Empty(parent.get());
    popOut(widget, inner);
}

std::string itemName(const Item_Base_Data* item) { return item ? item->szName : std::string(); }

std::string richQuality(const Item_Base_Data* item) {
    // No item counts as quality 0, and a quality without a colour falls back to entry 0. That
    // entry must hold a value, since it is read on every call.
    const auto colour = g_rich_quality_color[item ? item->dwMaterialType : 0];
    return std::string(colour.value_or(*g_rich_quality_color[0]));
}

}  // namespace

// Builds the row and its widget, then lets Insert_Empty seat it. An item missing from the table is
// only logged: the offer still appears, with an empty name and quality 0's colour, and can be
// answered.
void Add_UIDice_Test(int64_t itemId, int rollIndex, double seconds, engine::Node* parent, int kind) {
    if (!parent) return;
    engine::Ref<engine::Layout> widget = LoadUI(kRowLayout);
    if (!widget) {
        engine::logError(kTag, "layout \"", kRowLayout, "\" is missing; the offer of item ", itemId, " is not shown");
        return;
    }
    DiceState& d = dice();
    Dice_Row_Data row;
    row.TotalTime = ++d.serial;
    row.index = static_cast<int>(d.rows.size()) + 1;
    row.Itemid = itemId;
    row.Senditemindex = rollIndex;
    row.kind = kind;
    row.left = seconds;
    row.Main_Node = engine::NodeHandle(widget.get());
    row.parent = engine::NodeHandle(parent);
    const int serial = row.TotalTime;
    // Captures the serial and not the local row, which is copied into the list below and then goes
    // out of scope.
    row.countdownTimer =
        Timer_Create([serial](double dt) { countdown(serial, dt); }, kCountdownStep, std::nullopt, std::string("骰子倒计时"));
    d.rows.push_back(row);
    if (auto* text = dynamic_cast<engine::Text*>(FindWidByTag(widget.get(), kTimeText))) {
        text->setString("剩余" + std::to_string(static_cast<int64_t>(seconds)) + "秒");
    }
    const Item_Base_Data* item = findItemBase(itemId);
    if (!item) engine::logWarn(kTag, "offer of item ", itemId, ": mydb_item_base_tbl has no row");
    if (engine::Node* holder = FindWidByTag(widget.get(), kIconHolder)) {
        if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(itemId)) {
            const engine::Size size = holder->getContentSize();
            cell->setPosition(size.width / 2, size.height / 2);
            holder->addChild(cell.get());
        }
    }
    if (auto* name = dynamic_cast<engine::Text*>(FindWidByTag(widget.get(), kItemName))) {
        name->setString(itemName(item));
        name->setColor(g_quality_color[item ? item->dwMaterialType : 0].value_or(*g_quality_color[0]));
    }
    ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(FindWidByTag(widget.get(), kGiveUp)),
                        [serial] { answer(serial, true); }, {.enableTouch = true});
    ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(FindWidByTag(widget.get(), kRoll)),
                        [serial] { answer(serial, false); }, {.enableTouch = true});
    // Parked far left, where the row stays out of sight until MoveToPos gives it a slot.
    widget->setPosition(-1000, 0);
    Insert_Empty(parent);
    parent->addChild(widget.get());
}

// Slots are numbered from 1 at the top; the lowest free one is returned.
int Select_Empty() {
    for (int i = 0; i < kDiceSlots; ++i) {
        if (!dice().slots[static_cast<size_t>(i)].state) return i + 1;
    }
    return kNoDiceSlot;
}

void MoveToPos(int slot, int serial, engine::Node*) {
    Dice_Row_Data* row = findRow(serial);
    if (!row || slot < 1 || slot > kDiceSlots) return;
    Dice_Slot_Data& place = dice().slots[static_cast<size_t>(slot - 1)];
    // Slot and row are marked together, before the slide starts, so that the next Select_Empty
    // skips this slot and Insert_Empty skips this row.
    place.state = true;
    row->state = true;
    row->NowInSort = slot;
    // The row keeps its own starting x and takes only its height from the slot, so the movement is
    // purely sideways.
    row->Pos = {row->Pos.x, place.Pos.y};
    engine::Node* widget = row->Main_Node.get();
    if (!widget) return;
    widget->setPosition(row->Pos);
    const float targetX = place.Pos.x;
    const engine::NodeHandle handle(widget);
    row->slideTimer = Timer_Create(
        [handle, targetX](double) {
            engine::Node* n = handle.get();
            if (!n) return false;
            const engine::Vec2 at = n->getPosition();
            const float left = targetX - at.x;
            // With the target at 20, a row at -100 has 120 to go and moves 80 to -20; the 40 left
            // lie in the slow zone and are covered in one step. With 70 left the step is 80, and
            // the min below stops it at the target.
            const float step = left <= kSlideSlowZone ? std::min(left, kSlideSlowSpeed) : kSlideSpeed;
            n->setPosition(std::min(at.x + step, targetX), at.y);
            return n->getPosition().x < targetX;
        },
        kSlideStep, std::nullopt, std::string("骰子滑入"));
}

// Seats waiting rows in order of arrival until the slots run out. With four offers the fourth
// waits; when slot 2 comes free it goes there, and the others do not move up.
void Insert_Empty(engine::Node* parent) {
    for (size_t i = 0; i < dice().rows.size(); ++i) {
        const Dice_Row_Data& row = dice().rows[i];
        if (row.state) continue;
        const int slot = Select_Empty();
        if (slot == kNoDiceSlot) return;
        MoveToPos(slot, row.TotalTime, parent);
    }
}

// Timers are deleted before the rows are cleared, since their ids are kept only there. This also
// matters for the serial: it restarts at 0, and an old countdown left running would act on a new
// row with the same number.
void resetDice() {
    DiceState& d = dice();
    for (const Dice_Row_Data& row : d.rows) {
        Timer_Delete(row.countdownTimer);
        Timer_Delete(row.slideTimer);
        if (engine::Node* widget = row.Main_Node.get()) widget->removeFromParent();
    }
    d.rows.clear();
    for (auto& slot : d.slots) slot.state = false;
    d.serial = 0;
}

// giveup is 1 to refuse the item and 0 to roll for it; index is the one that came with the offer.
void SendMsg_28_107(int index, int giveup) {
    netData::stKillFlagQueryRoll msg;
    msg.set_index(index);
    msg.set_giveup(giveup);
    send_msg(make_cmd(28, 107), msg);
}

void SendMsg_28_204(int index, int giveup) {
    netData::stMulCopyGotRollItem msg;
    msg.set_index(index);
    msg.set_giveup(giveup);
    send_msg(make_cmd(28, 204), msg);
}

const std::array<Dice_Slot_Data, kDiceSlots>& diceSlots() { return dice().slots; }
const std::vector<Dice_Row_Data>& diceRows() { return dice().rows; }
void answerDiceRow(int serial, bool giveUp) { answer(serial, giveUp); }

// The map decides which HUD receives the offer and which kind, and so which answer message, the
// row gets. On other maps, or with the HUD not open, the offer is dropped.
void CallBack_28_106(const netData::stKillFlagRollItem& msg) {
    const MapInfo_Data* map = findMapInfo(frameServices().nowMapId());
    if (map && map->nSpecialMark == kSoulBannerMark) {
        engine::Node* hud = multiplayerFightIsFlagCopy() ? getMultiplayerFightNode() : nullptr;
        if (!hud) return;
        Add_UIDice_Test(msg.itemid(), msg.index(), msg.time(), hud, kDiceAnswerFlag);
        Insert_Empty(hud);
        return;
    }
    if (NewMultiFuBen_bMap()) {
        engine::Node* hud = getNewMultiFightNode();
        if (!hud) return;
        Add_UIDice_Test(msg.itemid(), msg.index(), msg.time(), hud, kDiceAnswerNew);
        Insert_Empty(hud);
    }
}

void CallBack_28_108(const netData::stKillFlagGotRollItem& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kRollErrBase, msg.thecode()));
        return;
    }
    const Item_Base_Data* item = findItemBase(msg.itemid());
    const std::string q = richQuality(item);
    const std::string name = Return_UTF8_Name(msg.name());
    // The escaped form is for display only; the comparison with the player's own name uses the
    // plain one, as escaping could make equal names differ.
    const std::string n = RichText_Escape(name);
    const std::string link = "</I" + std::to_string(msg.itemid()) + "I/>";
    const std::string gold = "</F1,20,255-173-0-255,noneF/>";
    const std::string point = std::to_string(msg.point());
    const std::optional<std::string> me = frameServices().mainRoleName();
    const bool mine = me && *me == name;
    // Not yet the winner but a single throw: a point of 0 gives no line, while the player's own 87
    // reads "您掷出87点" after the item link.
    if (msg.finalgot() == 0) {
        if (msg.point() == 0) return;
        All_DisplayerInfo_Near(kNearChannel, "</F1,20," + q + ",noneF/>" + link + gold + " " +
                                                 (mine ? std::string("您") : n) + "掷出" + point + "点");
        return;
    }
    // A winner with 0 points gets the wording without a number. Everyone's win goes to the near
    // channel; another player's is also pushed as a system message.
    const std::string text = msg.point() == 0
                                 ? gold + n + "最终获得" + "</F1,20," + q + ",noneF/>" + link
                                 : "</F1,20," + q + ",noneF/>" + link + gold + "被" + n + "以" + point + "点赢得";
    All_DisplayerInfo_Near(kNearChannel, text);
    if (!mine) pushMsg(kOthersWinMsg, text);
}

void CallBack_28_204(const netData::stMulCopyGotRollItem& msg) {
    engine::logDebug(kTag, "the roll answer came back with code ", msg.thecode());
}

void registerDiceHandlers() {
    registerHandler("CallBack_28_106", CallBack_28_106);
    registerHandler("CallBack_28_108", CallBack_28_108);
    registerHandler("CallBack_28_204", CallBack_28_204);
}

}  // namespace client
